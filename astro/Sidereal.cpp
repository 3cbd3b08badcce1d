#include "astro/Sidereal.h"

#include <cmath>

#include "astro/Angles.h"
#include "astro/JulianDate.h"

namespace astro {

double EarthRotationAngleDegrees(double mjdUt1) {
    // ERA = 2 pi (0.7790572732640 + 1.00273781191135448 Du), Du = UT1 days
    // from J2000.0. The whole days of Du turn the Earth whole times and are
    // dropped first, which keeps the fraction's digits.
    const double du = mjdUt1 - kJ2000Mjd;
    const double wholeDays = std::floor(du);
    const double turns = (du - wholeDays) + 0.7790572732640 + 0.00273781191135448 * du;
    return NormalizedDegrees(360.0 * (turns - std::floor(turns)));
}

double GreenwichMeanSiderealDegrees(double mjdUt1, double mjdTt) {
    // GMST = ERA + the accumulated precession in right ascension (arc
    // seconds, t in Julian centuries of TT from J2000.0).
    const double t = JulianCenturiesSinceJ2000(mjdTt);
    const double precessionArcsec =
        0.014506 +
        (4612.156534 +
         (1.3915817 + (-0.00000044 + (-0.000029956 + (-0.0000000368) * t) * t) * t) * t) * t;
    return NormalizedDegrees(EarthRotationAngleDegrees(mjdUt1) + precessionArcsec / 3600.0);
}

}  // namespace astro
