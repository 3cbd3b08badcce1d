#pragma once
// Angle units and the wrapping of angles, shared by the astronomy library.
#include <cmath>

namespace astro {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kRadiansPerArcsec = kRadiansPerDegree / 3600.0;

// Given an angle in degrees; returned: the same angle in [0, 360).
inline double NormalizedDegrees(double degrees) {
    double result = std::fmod(degrees, 360.0);
    if (result < 0.0) result += 360.0;
    return result >= 360.0 ? 0.0 : result;
}

// Given an angle in degrees; returned: the same angle in (-180, 180].
inline double SignedDegrees(double degrees) {
    const double result = NormalizedDegrees(degrees);
    return result > 180.0 ? result - 360.0 : result;
}

}  // namespace astro
