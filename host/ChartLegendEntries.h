#pragma once
// What the chart's legend shows: the symbol sizes that the plug-in gives to
// whole magnitudes for this chart's limit, and its five B-V colour classes.
// Both come from the plug-in's own tables, so the legend cannot drift from
// the drawing. Portable: no drawing here.
#include <cstdint>
#include <string>
#include <vector>

#include "host/HostTexts.h"

struct LegendSize {
    int32_t magnitude;  // hundredths
    int32_t sizeCode;   // as the plug-in's chart pass gives it
    std::string text;   // "-1", "0", "6"
};

struct LegendColour {
    int32_t colour;    // Windows RGB value
    std::string text;  // UTF-8 B-V range: "< 0.00", "0.00–0.49", "≥ 1.50"
};

// Whole magnitudes from -1 to the limit, every one (every second when there
// would be more than nine).
std::vector<LegendSize> LegendSizes(int32_t limitMagnitude, int32_t maxSymbolSize);

// The colour classes in the plug-in's order, bluest first; their ranges
// written with the language's decimal point.
std::vector<LegendColour> LegendColours(const ChartTexts& texts = TheChartTexts());
