#pragma once
// The chart's caption: what part of the sky, how wide, for which date, to
// which magnitude, in which frame, in the host's language. Portable text,
// UTF-8.
#include <cstdint>
#include <string>

#include "host/HostTexts.h"

struct CaptionFacts {
    std::string title;  // "Orion", or empty for a chart by centre
    double centreRaDeg = 0;
    double centreDecDeg = 0;
    double fieldWidthDeg = 0;
    double fieldHeightDeg = 0;
    std::string isoDate;             // YYYY-MM-DD
    int32_t limitMagnitude = 0;      // hundredths
    int32_t labelMagnitude = 0;      // hundredths: the faintest star labelled
};

// "Orion · centre 5h34.0m +0°00' · field 36.0° × 27.3° · 2026-12-22 ·
// stars to mag 6.00 · labels to mag 3.50 · J2000"
std::string CaptionText(const CaptionFacts& facts, const ChartTexts& texts = TheChartTexts());

// A region's name as a title: "ursa-major" -> "Ursa Major" (in Russian
// "Большая Медведица").
std::string RegionTitle(const std::string& regionName, const ChartTexts& texts = TheChartTexts());

// Right ascension as hours and minutes of time, "5h34.0m"; declination as
// degrees and arc minutes, "+7°24'", "−8°12'".
std::string RaHoursText(double raDeg, const ChartTexts& texts = TheChartTexts());
std::string DecDegreesText(double decDeg);
