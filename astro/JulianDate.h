#pragma once
// Calendar dates, Julian days and epochs. Dates are proleptic Gregorian;
// times are modified Julian dates (MJD = JD - 2400000.5), which keep more
// of a double's digits for the fraction of the day than a Julian day does.
#include <cstdint>

namespace astro {

constexpr double kMjdZeroJd = 2400000.5;      // JD of MJD 0 (1858-11-17 0h)
constexpr double kJ2000Mjd = 51544.5;         // J2000.0: 2000-01-01 12h TT
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kDaysPerJulianCentury = 36525.0;
constexpr double kDaysPerTropicalYear = 365.242198781;  // of the Besselian epochs

struct CalendarDate {
    int32_t year = 2000;   // astronomical numbering: 0 is 1 BC
    int32_t month = 1;     // 1..12
    int32_t day = 1;       // 1..31
};

// Given a year, month (1..12) and day (1..31); returned: true when that
// day exists in the Gregorian calendar.
bool IsCalendarDate(int32_t year, int32_t month, int32_t day);

// Given a Gregorian date (checked with IsCalendarDate by the caller);
// returned: the MJD of its 0h, a whole number of days.
int64_t MjdForCalendarDate(const CalendarDate& date);

// Given an MJD (days; the fraction is the time of day); returned: the
// Gregorian date of the day it falls in.
CalendarDate CalendarDateForMjd(double mjd);

// Given a Julian epoch (years, J2000.0 = 2000.0); returned: its MJD.
double MjdForJulianEpoch(double julianEpochYears);

// Given a Besselian epoch (years, B1875.0 = 1875.0); returned: its MJD.
double MjdForBesselianEpoch(double besselianEpochYears);

// Given an MJD; returned: Julian centuries from J2000.0.
double JulianCenturiesSinceJ2000(double mjd);

}  // namespace astro
