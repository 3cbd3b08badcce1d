#include "host/ChartCaption.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

const std::string kSeparator = " \xC2\xB7 ";  // a middle dot
const char kDegree[] = "\xC2\xB0";

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string RaHoursText(double raDeg) {
    // Tenths of a minute of time, folded into one day.
    long tenths = std::lround(raDeg * 40) % (24 * 600);
    if (tenths < 0) tenths += 24 * 600;
    char text[32];
    std::snprintf(text, sizeof text, "%ldh%02ld.%ldm", tenths / 600, tenths % 600 / 10, tenths % 10);
    return text;
}

std::string DecDegreesText(double decDeg) {
    const long arcmin = std::lround(std::fabs(decDeg) * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld%s%02ld'",
                  decDeg < 0 && arcmin > 0 ? "\xE2\x88\x92" : "+", arcmin / 60, kDegree,
                  arcmin % 60);
    return text;
}

std::string RegionTitle(const std::string& regionName) {
    std::string title;
    bool wordStart = true;
    for (char c : regionName) {
        if (c == '-') {
            title += ' ';
            wordStart = true;
            continue;
        }
        title += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return title;
}

std::string CaptionText(const CaptionFacts& facts) {
    std::string text;
    if (!facts.title.empty()) text += facts.title + kSeparator;
    text += "centre " + RaHoursText(facts.centreRaDeg) + " " + DecDegreesText(facts.centreDecDeg);
    text += kSeparator;
    text += "field " + Fixed(facts.fieldWidthDeg, 1) + kDegree + " \xC3\x97 " +
            Fixed(facts.fieldHeightDeg, 1) + kDegree;
    text += kSeparator + facts.isoDate;
    text += kSeparator;
    text += "stars to mag " + Fixed(facts.limitMagnitude / 100.0, 2);
    text += kSeparator;
    text += "labels to mag " + Fixed(facts.labelMagnitude / 100.0, 2);
    text += kSeparator;
    text += "J2000";
    return text;
}
