#pragma once
// What the host's chart shows and how: the part of the sky, the picture, and
// the chart parameters handed to the plug-in through GetCommonParameters.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plugin/HostRecords.h"

struct ChartOptions {
    std::string regionName = "orion";  // empty after --centre
    double centreRaDeg = 83.5;
    double centreDecDeg = 0.0;
    double fieldDeg = 36.0;  // across the picture's width
    bool fieldGiven = false; // --field wins over the region's field
    int32_t widthPx = 800;
    int32_t heightPx = 600;
    std::string date;  // YYYY-MM-DD; empty: today (UTC)

    bool catalogueShown = true;
    int32_t limitMagnitude = 600;  // hundredths
    int32_t labelMagnitude = 350;  // hundredths, for a 36-degree field (FieldDepth.h)
    int32_t maxSymbolSize = 10;
    int32_t labelFontHeight = 12;  // pixels
    bool starNames = true;
    int32_t defaultColour = 0xFFFFFF;  // Windows RGB value: white
    bool oneBitDevice = false;         // GetDrawDeviceBitDepth answers 1
    bool grid = true;                  // faint RA/Dec lines under the stars
    // The IAU constellation boundaries: empty for constbnd.dat beside the
    // host when it is there, "off" for none.
    std::string boundariesPath;

    std::vector<std::string> fontFiles;  // registered for this run only
    std::string outPath = "chart.png";
    bool listStars = false;
    std::vector<int32_t> objectRects;  // stars whose GetObjectRect is printed
};

// "on" or "off" as the value of `option`; throws UsageError otherwise.
bool OnOffValue(const std::string& option, const std::string& text);

// Takes `option` if it is a chart option, reading its values with
// `nextValue`; false when it is not one. Throws UsageError on a bad value.
bool ParseChartOption(const std::string& option, const std::function<std::string()>& nextValue,
                      ChartOptions& chart);

// What a chart option is for, so that each command takes the part it needs.
enum class ChartOptionRole {
    Place,    // where the chart looks (--region, --centre, --field)
    Drawing,  // how it is drawn and written
    Tool,     // what only a tool driving the plug-in asks for (a hidden catalogue, ...)
};

// One chart option for the help text and the parser: its name, the words of
// its value ("" for a switch), what it does and what it is for.
struct ChartOptionHelp {
    const char* name;
    const char* argument;
    const char* summary;
    ChartOptionRole role;
};

const std::vector<ChartOptionHelp>& ChartOptionHelpTable();

// Modified Julian date of 0h UTC on a calendar date "YYYY-MM-DD"; throws
// UsageError when the text is not such a date.
double ModifiedJulianDate(const std::string& isoDate);

// Today's date (UTC) as "YYYY-MM-DD".
std::string TodayIsoDate();

// The chart's date: the option, or today.
std::string ChartIsoDate(const ChartOptions& chart);

// The parameter block that GetCommonParameters hands out for these options.
CommonParams ChartCommonParams(const ChartOptions& chart);
