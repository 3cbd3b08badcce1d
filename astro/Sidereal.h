#pragma once
// The Earth's rotation: the Earth rotation angle and Greenwich mean sidereal
// time of the IAU 2006 resolutions (Capitaine et al. 2003, 2005).
namespace astro {

// Sidereal degrees that the Earth turns per day of UT1 (the first
// derivative of the rotation angle), for stepping along a day.
constexpr double kSiderealDegreesPerUt1Day = 360.0 * 1.00273781191135448;

// Given the MJD in UT1 (days); returned: the Earth rotation angle, degrees
// in [0, 360).
double EarthRotationAngleDegrees(double mjdUt1);

// Given the MJD in UT1 and the same instant in TT (days); returned:
// Greenwich mean sidereal time, degrees in [0, 360), consistent with the
// IAU 2006 precession (Precession.h). TT enters only through a small
// polynomial: taking TT = UT1 changes the result by under 0.1 ms of time.
double GreenwichMeanSiderealDegrees(double mjdUt1, double mjdTt);

}  // namespace astro
