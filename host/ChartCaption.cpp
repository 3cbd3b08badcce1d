/*
 * Composes the chart's caption from its facts, with the wording and decimal point taken from
 * ChartTexts. Angles are rounded to the smallest unit shown before they are split, so a minutes
 * field never reads 60. CaptionText uses the title as given; a caller can get one from
 * RegionTitle.
 */
#include "host/ChartCaption.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

const std::string kSeparator = " \xC2\xB7 ";  // a middle dot
const char kDegree[] = "\xC2\xB0";

}  // namespace

std::string RaHoursText(double raDeg, const ChartTexts& texts) {
    // Tenths of a minute of time, folded into one day.
    long tenths = std::lround(raDeg * 40) % (24 * 600);
    // The remainder keeps the sign of a negative input: -1 degree is -40 tenths, becomes 14360 and
    // reads 23h56.0m. At the other end, 359.99 rounds to 14400 and wraps to 0h00.0m.
    if (tenths < 0) tenths += 24 * 600;
    char text[48];
    std::snprintf(text, sizeof text, "%ld%s%02ld%c%ld%s", tenths / 600, texts.hours,
                  tenths % 600 / 10, texts.decimalPoint, tenths % 10, texts.minutes);
    return text;
}

std::string DecDegreesText(double decDeg) {
    const long arcmin = std::lround(std::fabs(decDeg) * 60);
    char text[32];
    // The minus is written only if something other than zero is left after rounding: -0.005
    // degrees gives +0°00'.
    std::snprintf(text, sizeof text, "%s%ld%s%02ld'",
                  decDeg < 0 && arcmin > 0 ? "\xE2\x88\x92" : "+", arcmin / 60, kDegree,
                  arcmin % 60);
    return text;
}

std::string RegionTitle(const std::string& regionName, const ChartTexts& texts) {
    // The table ends at an entry with a null name. A region not listed there gets a title built
    // from its own name.
    for (const RegionTitleEntry* entry = texts.regionTitles; entry->regionName; ++entry)
        if (regionName == entry->regionName) return entry->title;
    std::string title;
    bool wordStart = true;
    for (char c : regionName) {
        if (c == '-') {
            title += ' ';
            wordStart = true;
            continue;
        }
        // std::toupper is undefined for negative values, hence the cast to unsigned char.
        title += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return title;
}

std::string CaptionText(const CaptionFacts& facts, const ChartTexts& texts) {
    std::string text;
    if (!facts.title.empty()) text += facts.title + kSeparator;
    text += std::string(texts.centre) + " " + RaHoursText(facts.centreRaDeg, texts) + " " +
            DecDegreesText(facts.centreDecDeg);
    text += kSeparator;
    text += std::string(texts.field) + " " + FixedText(facts.fieldWidthDeg, 1, texts) + kDegree +
            " \xC3\x97 " + FixedText(facts.fieldHeightDeg, 1, texts) + kDegree;
    text += kSeparator + facts.isoDate;
    text += kSeparator;
    // Dividing by 100.0 keeps the fraction: 350 becomes 3.50.
    text += texts.limitBefore + FixedText(facts.limitMagnitude / 100.0, 2, texts) +
            texts.limitAfter;
    text += kSeparator;
    text += texts.labelsBefore + FixedText(facts.labelMagnitude / 100.0, 2, texts) +
            texts.labelsAfter;
    text += kSeparator;
    text += texts.frame;
    return text;
}
