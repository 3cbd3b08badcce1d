#pragma once
// Rising, transit and setting of a star for an observer on one day.
//
// What the times mean: the star's J2000 mean place (proper motion already
// applied) is carried to the mean equator and equinox of the moment by the
// IAU 2006 precession, and its hour angle is taken from Greenwich mean
// sidereal time (IAU 2006). A rising or setting is the moment the star's
// geometric altitude crosses the altitude asked for (-34 arc minutes for a
// star: refraction at the horizon); the transit is the upper culmination,
// hour angle 0. Nutation, aberration and polar motion are left out: together
// they move the times by a few seconds at most, below what the host shows.
// Times are UT, taken as UT1 = UTC and TT = UT; the differences move the
// times by under a millisecond for the precession and sidereal time.
#include "astro/Direction.h"

namespace astro {

struct Observer {
    double latitudeDegrees = 0.0;       // north positive
    double longitudeEastDegrees = 0.0;  // east positive
};

enum class RiseSetKind {
    RisesAndSets,
    AlwaysAbove,  // circumpolar at this altitude: no rising or setting
    NeverRises,
};

struct RiseSetTimes {
    RiseSetKind kind = RiseSetKind::RisesAndSets;
    // Hours after the start of the day, in [0, 24): the first event of each
    // sort in the 24 hours (a star culminates every 23 h 56 min, so a second
    // one may follow just before the day ends). Rise and set are meaningful
    // only for RisesAndSets; the transit is always given.
    double riseHours = 0.0;
    double transitHours = 0.0;
    double setHours = 0.0;
};

// Given the start of the day as an MJD in UT (0h UT of a date, or the local
// midnight of a time zone expressed in UT), the observer, the star's J2000
// mean place in degrees and the altitude of rising and setting in degrees
// (negative below the horizon); returned: the times of that day.
RiseSetTimes ComputeRiseSetTimes(double dayStartMjdUt, const Observer& observer,
                                 const EquatorialDegrees& j2000Place, double altitudeDegrees);

// Whether an event of the day (its hours: the transit or the setting) comes
// before the day's rising, and so ends the time above the horizon that began
// with the rising of the day before. False unless the star rises and sets.
bool BeforeTheDaysRising(const RiseSetTimes& times, double eventHours);

}  // namespace astro
