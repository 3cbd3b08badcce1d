/*
 * Works out the numbers a calculation pass needs: the epoch in whole years, a symbol size code and
 * a star's position at that epoch. The year count from the chart date is the multiplier for each
 * star's proper motion. No function here keeps state, so they can be called in any order.
 */
#include "chart/ChartArithmetic.h"

#include <cmath>

namespace {

constexpr double kJ2000Mjd = 51544.0;
constexpr double kDaysPerJulianYear = 365.25;

// Proper motion in milliarcseconds over `epochYears` years.
int64_t MotionMas(int32_t masPerYear, int32_t epochYears) {
    return int64_t(masPerYear) * epochYears;
}

}  // namespace

int32_t EpochYearsForMjd(double chartMjd) {
    const double years = (chartMjd - kJ2000Mjd) / kDaysPerJulianYear;
    // NaN compares false with both limits below and would reach the int32_t conversion, which is
    // undefined for it.
    if (std::isnan(years)) return 0;
    if (years >= kEpochYearsMax) return kEpochYearsMax;
    if (years <= -kEpochYearsMax) return -kEpochYearsMax;
    // Round half to even, independent of the floating-point rounding mode.
    const double below = std::floor(years);
    const double fraction = years - below;
    double rounded = below;
    // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and becomes 4.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    return int32_t(rounded);
}

int32_t SymbolSizeForMagnitude(int32_t magnitude, int32_t limitMagnitude,
                               int32_t maxSymbolSize) {
    const int64_t span = int64_t(limitMagnitude) + 150;
    if (span <= 0) return 1;
    // |(m + 150) * (max - 1)| < 2^62, so the numerator fits in 64 bits.
    const int64_t steps =
        ((int64_t(magnitude) + 150) * (int64_t(maxSymbolSize) - 1) + span / 2) / span;
    // With limit 600, largest size 10 and magnitude 225, the span is 750, steps are (375 * 9 +
    // 375) / 750 = 5, and the size is 5.
    const int64_t size = int64_t(maxSymbolSize) - steps;
    if (size < 1) return 1;
    return size < maxSymbolSize ? int32_t(size) : maxSymbolSize;
}

SkyPosition PositionAtEpoch(const StarEntry& star, int32_t epochYears) {
    const long double ra = static_cast<long double>(star.raArcsec) / 3600 +
                           static_cast<long double>(MotionMas(star.pmRaMasPerYear, epochYears)) /
                               3600000;
    const long double dec = static_cast<long double>(star.decArcsec) / 3600 +
                            static_cast<long double>(MotionMas(star.pmDecMasPerYear, epochYears)) /
                                3600000;
    return {double(ra), double(dec)};
}

