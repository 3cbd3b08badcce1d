#pragma once
// The arithmetic of the calculation pass and of hit rectangles, done in 64-bit
// intermediates so that no value the host hands over can overflow a signed
// 32-bit integer. Wherever the plain 32-bit arithmetic would not overflow the
// results are the same; where it would, the result saturates at the int32
// limits (a pixel far off the chart stays far off the chart).
#include <cstdint>
#include <limits>

#include "catalog/StarTable.h"

// The epoch is held to the int32 range only (a chart date of 2^31 Julian
// years is far past any use). The products of a rate and the epoch are
// formed in 64 bits: for the rates a data file can hold (16 bits) and
// |epochYears| <= 65535 they equal the 32-bit products, and beyond that,
// where a 32-bit product would overflow, they still give the exact motion.
constexpr int32_t kEpochYearsMax = std::numeric_limits<int32_t>::max();

inline int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

// Whole Julian years from 2000 January 1.0 (MJD 51544) to `chartMjd`, halves
// rounded to even. A date that is not a number gives 0; the result is held to
// -kEpochYearsMax..kEpochYearsMax.
int32_t EpochYearsForMjd(double chartMjd);

// Symbol size code for a magnitude (hundredths): falls linearly from
// `maxSymbolSize` at -1.50 to 1 at `limitMagnitude`, never below 1.
int32_t SymbolSizeForMagnitude(int32_t magnitude, int32_t limitMagnitude,
                               int32_t maxSymbolSize);

// Half a symbol's width or height, rounded down (towards minus infinity).
inline int64_t HalfRoundedDown(int32_t pixels) {
    const int64_t half = int64_t(pixels) / 2;
    return (pixels < 0 && pixels % 2 != 0) ? half - 1 : half;
}

// Height of the label box: 5/4 of the font height, the division truncating.
inline int64_t LabelHeightPixels(int32_t labelFontHeight) {
    return int64_t(labelFontHeight) * 5 / 4;
}

// A star's position at the chart's epoch, in degrees: J2000 position plus
// proper motion over `epochYears`. The sums are formed in extended precision
// and stored as doubles.
struct SkyPosition {
    double raDegrees;
    double decDegrees;
};
SkyPosition PositionAtEpoch(const StarEntry& star, int32_t epochYears);

// The same position as whole arc minutes for the quick projection; each
// division truncates towards zero, position and motion each on their own.
struct ArcminPosition {
    int32_t raArcmin;
    int32_t decArcmin;
};
inline ArcminPosition ArcminAtEpoch(const StarEntry& star, int32_t epochYears) {
    // |rate x epoch| < 2^62: the products fit in 64 bits for any int32
    // rate and epoch; a sum past the int32 range saturates.
    const int64_t ra = star.raArcsec / 60 + int64_t(star.pmRaMasPerYear) * epochYears / 60000;
    const int64_t dec = star.decArcsec / 60 + int64_t(star.pmDecMasPerYear) * epochYears / 60000;
    return {ClampToInt32(ra), ClampToInt32(dec)};
}
