#pragma once
// The five B-V colour classes, bluest first: a star is drawn in its class's
// colour. The table keeps a star's class (one byte); the colour is looked up
// where it is drawn.
#include <cstdint>

#include "catalog/DataFileRecords.h"

struct ColourClass {
    int32_t threshold;  // B-V, hundredths: the class holds the values below it
    int32_t colour;     // Windows RGB
};
constexpr int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int kColourClassCount = 5;
constexpr ColourClass kColourClassTable[kColourClassCount] = {
    {0, Rgb(0, 255, 255)},      // cyan
    {50, Rgb(255, 255, 255)},   // white
    {100, Rgb(255, 255, 0)},    // yellow
    {150, Rgb(255, 128, 0)},    // orange
    {1000, Rgb(255, 0, 0)},     // red
};
// The default colour is the white class's: a star without B-V, or of 10.00
// and redder, is kept as of that class.
constexpr uint8_t kDefaultColourClass = 1;
constexpr int32_t kDefaultStarColour = kColourClassTable[kDefaultColourClass].colour;

// The class of a B-V value (hundredths); inline, as the load calls it per star.
inline uint8_t ColourClassOfColourIndex(int32_t colourIndex) {
    // The first class whose threshold lies above the value: count the
    // thresholds at or below it (without branches: B-V values come in no
    // order the processor could guess).
    int classIndex = 0;
    for (const ColourClass& colourClass : kColourClassTable)
        classIndex += int(colourClass.threshold <= colourIndex);
    // 10.00 and redder fall past the last class.
    const bool isDefault = colourIndex == kNoColourIndex || classIndex == kColourClassCount;
    return isDefault ? kDefaultColourClass : uint8_t(classIndex);
}

// Windows RGB of a class; a byte that is no class reads as the default.
inline int32_t ColourOfClass(uint8_t colourClass) {
    return kColourClassTable[colourClass < kColourClassCount ? colourClass : kDefaultColourClass]
        .colour;
}

inline int32_t ColourForColourIndex(int32_t colourIndex) {
    return ColourOfClass(ColourClassOfColourIndex(colourIndex));
}
