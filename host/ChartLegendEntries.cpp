/*
 * Builds the legend's entries as plain data, without drawing: magnitudes with their symbol sizes,
 * and colour classes with the B-V range each covers.
 */
#include "host/ChartLegendEntries.h"

#include <cstdio>

#include "catalog/ColourClasses.h"
#include "chart/ChartArithmetic.h"

namespace {

// The sign is written apart because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
std::string Hundredths(int32_t value, const ChartTexts& texts) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d%c%02d", value < 0 ? "-" : "",
                  (value < 0 ? -value : value) / 100, texts.decimalPoint,
                  (value < 0 ? -value : value) % 100);
    return text;
}

}  // namespace

std::vector<LegendSize> LegendSizes(int32_t limitMagnitude, int32_t maxSymbolSize) {
    std::vector<LegendSize> sizes;
    constexpr int32_t kBrightest = -1;
    // Rounds down for negative limits too: 650 gives 6, -150 gives -2. A result below -1 leaves
    // the list empty.
    const int32_t faintest = limitMagnitude >= 0 ? limitMagnitude / 100 : -((-limitMagnitude + 99) / 100);
    // More than nine entries switch to every second magnitude: a faintest of 8 lists -1, 1, 3, 5,
    // 7.
    const int32_t step = faintest - kBrightest + 1 > 9 ? 2 : 1;
    for (int32_t m = kBrightest; m <= faintest; m += step)
        sizes.push_back({m * 100, SymbolSizeForMagnitude(m * 100, limitMagnitude, maxSymbolSize),
                         std::to_string(m)});
    return sizes;
}

std::vector<LegendColour> LegendColours(const ChartTexts& texts) {
    std::vector<LegendColour> colours;
    constexpr size_t kClasses = sizeof kColourClassTable / sizeof kColourClassTable[0];
    for (size_t i = 0; i < kClasses; ++i) {
        // A threshold is the first value beyond its class, so thresholds of 30 and 60 would read
        // "0.30–0.59". This relies on the table being in ascending order.
        const ColourClass& colourClass = kColourClassTable[i];
        std::string text;
        if (i == 0)
            text = "< " + Hundredths(colourClass.threshold, texts);
        else if (i + 1 == kClasses)
            // The last class ends at a B-V no star reaches.
            text = "\xE2\x89\xA5 " + Hundredths(kColourClassTable[i - 1].threshold, texts);
        else
            text = Hundredths(kColourClassTable[i - 1].threshold, texts) + "\xE2\x80\x93" +
                   Hundredths(colourClass.threshold - 1, texts);
        colours.push_back({colourClass.colour, text});
    }
    return colours;
}
