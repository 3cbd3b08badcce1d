#include "astro/JulianDate.h"

#include <cmath>

namespace astro {

namespace {

// JD 2400000.5 is MJD 0; the Julian day number of 1858-11-17 is 2400001.
constexpr int64_t kMjdZeroDayNumber = 2400001;
constexpr double kB1900Mjd = 15019.81352;  // B1900.0 (JD 2415020.31352)

bool IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Floor division, so that years before 0 count like the rest.
int64_t FloorDivide(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

bool IsCalendarDate(int32_t year, int32_t month, int32_t day) {
    static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    return day <= kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int64_t MjdForCalendarDate(const CalendarDate& date) {
    // Days from 1 March of year 0 (a year starting in March puts the leap
    // day last), then to the Julian day number at noon of the date.
    const int64_t a = date.month <= 2 ? 1 : 0;
    const int64_t y = int64_t(date.year) + 4800 - a;
    const int64_t m = date.month + 12 * a - 3;
    const int64_t dayNumber = date.day + (153 * m + 2) / 5 + 365 * y + FloorDivide(y, 4) -
                              FloorDivide(y, 100) + FloorDivide(y, 400) - 32045;
    return dayNumber - kMjdZeroDayNumber;
}

CalendarDate CalendarDateForMjd(double mjd) {
    // Julian day number to calendar, after E. G. Richards (Explanatory
    // Supplement, 3rd ed., 15.11), with floor division throughout.
    const int64_t j = int64_t(std::floor(mjd)) + kMjdZeroDayNumber;
    const int64_t f = j + 1401 + FloorDivide(FloorDivide(4 * j + 274277, 146097) * 3, 4) - 38;
    const int64_t e = 4 * f + 3;
    const int64_t g = FloorDivide(e - 1461 * FloorDivide(e, 1461), 4);  // e mod 1461, / 4
    const int64_t h = 5 * g + 2;
    CalendarDate date;
    date.day = int32_t(h % 153 / 5 + 1);
    date.month = int32_t((h / 153 + 2) % 12 + 1);
    date.year = int32_t(FloorDivide(e, 1461) - 4716 + (14 - date.month) / 12);
    return date;
}

double MjdForJulianEpoch(double julianEpochYears) {
    return kJ2000Mjd + (julianEpochYears - 2000.0) * kDaysPerJulianYear;
}

double MjdForBesselianEpoch(double besselianEpochYears) {
    return kB1900Mjd + (besselianEpochYears - 1900.0) * kDaysPerTropicalYear;
}

double JulianCenturiesSinceJ2000(double mjd) { return (mjd - kJ2000Mjd) / kDaysPerJulianCentury; }

}  // namespace astro
