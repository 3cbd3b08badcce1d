#pragma once
// The host's own words in its two languages, one table per language
// (HostTexts.cpp): what it writes on a chart, in the PNG charts and the sky
// window alike (ChartTexts, UTF-8), and the sky window's menus, panel and
// dialogs (ViewTexts, wide strings). English, or Russian when the host's
// version text ends in "R".
#include <string>

#include "host/view/ViewTexts.h"

struct RegionTitleEntry {
    const char* regionName;  // as --region takes it
    const char* title;
};

struct ChartTexts {
    // The caption: "centre 5h34.0m +0°00' · field 36.0° × 27.1° · ... ·
    // stars to mag 6.00 · labels to mag 3.50 · J2000".
    const char* centre;
    const char* field;
    const char* limitBefore;  // round the faintest magnitude drawn
    const char* limitAfter;
    const char* labelsBefore;  // round the faintest magnitude labelled
    const char* labelsAfter;
    const char* frame;
    const char* detailTitle;  // the detail view's chart, in place of a region
    // Hours and minutes of right ascension: "5h34.0m", "5h30m".
    const char* hours;
    const char* minutes;
    char decimalPoint;
    // The legend's two headings and the compass's letters.
    const char* legendMagnitude;
    const char* legendColour;
    const char* north;
    const char* east;
    // Regions by their own titles, ending with a null name; a region not
    // listed is titled by its name, capitalised ("ursa-major": "Ursa Major").
    const RegionTitleEntry* regionTitles;
};

struct HostTexts {
    ChartTexts chart;
    ViewTexts view;
};

const HostTexts& HostTextsIn(bool russian);
// In the host's language (HostIsRussian).
const HostTexts& TheHostTexts();
const ChartTexts& TheChartTexts();

// A number with `decimals` decimals and the language's decimal point.
std::string FixedText(double value, int decimals, const ChartTexts& texts);
