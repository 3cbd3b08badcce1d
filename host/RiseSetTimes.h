#pragma once
// Rising, transit and setting of a star for an observer on one day: the
// astronomy behind the host's rising/setting dialog. Plain C++, no Windows.
#include <cstdint>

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
    // Hours after the start of the day, in [0, 24). Rise and set are only
    // meaningful for RisesAndSets; the transit is always given.
    double riseHours = 0.0;
    double transitHours = 0.0;
    double setHours = 0.0;
};

// The Gregorian calendar date of modified Julian date `mjd` (its integer part).
void DateForMjd(double mjd, int32_t* year, int32_t* month, int32_t* day);

// Greenwich mean sidereal time in degrees [0, 360) at modified Julian date
// `mjd` (UT).
double GreenwichSiderealDegrees(double mjd);

// The times within the 24 hours from `dayStartMjd` (UT; 0h UT of a date, or
// local midnight of a time zone) when a star at a fixed place (`raDegrees`,
// `decDegrees`) crosses the meridian and the altitude `altitudeDegrees`
// (negative below the horizon).
RiseSetTimes ComputeRiseSetTimes(double dayStartMjd, const Observer& observer, double raDegrees,
                                 double decDegrees, double altitudeDegrees);
