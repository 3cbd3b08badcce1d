// Rising and setting after J. Meeus, Astronomical Algorithms (2nd ed.),
// chapters 12 and 15:
//
//   GMST (degrees) = 280.46061837 + 360.98564736629 (JD - 2451545)
//                    + 0.000387933 T^2 - T^3 / 38710000,  T = (JD - 2451545) / 36525
//   cos H0 = (sin h0 - sin(lat) sin(dec)) / (cos(lat) cos(dec))
//   transit m0 = (ra - lon_east - GMST0) / 360,  rise m0 - H0/360,  set m0 + H0/360
//
// m are fractions of the day; GMST0 is the sidereal time at its start. Each
// estimate is then corrected for the sidereal rate (360.985647 degrees per
// day): at time m the local hour angle is H = GMST0 + 360.985647 m + lon - ra,
// the transit moves by -H/360 and a rising or setting by
// (h - h0) / (360 cos(dec) cos(lat) sin H). The star's place is fixed, so two
// corrections reach well below a second. The place is taken as given: no
// precession, nutation or aberration, which is what a J2000 place at the
// chart's epoch means for dates near 2000.
#include "host/RiseSetTimes.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kMjdToJd = 2400000.5;
constexpr double kJ2000Jd = 2451545.0;
constexpr double kSiderealDegreesPerDay = 360.985647;
constexpr int kCorrections = 2;

double Sin(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double Cos(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

// Into [0, 360).
double NormalizeDegrees(double degrees) {
    double result = std::fmod(degrees, 360.0);
    if (result < 0) result += 360.0;
    return result >= 360.0 ? 0.0 : result;
}

// Into (-180, 180].
double SignedDegrees(double degrees) {
    const double result = NormalizeDegrees(degrees);
    return result > 180.0 ? result - 360.0 : result;
}

// Into [0, 1).
double DayFraction(double m) {
    double result = m - std::floor(m);
    return result >= 1.0 ? 0.0 : result;
}

struct Sky {
    double gmst0Degrees;
    Observer observer;
    double raDegrees;
    double decDegrees;

    double HourAngleAt(double m) const {
        return SignedDegrees(gmst0Degrees + kSiderealDegreesPerDay * m +
                             observer.longitudeEastDegrees - raDegrees);
    }
    double AltitudeAt(double m) const {
        const double phi = observer.latitudeDegrees;
        const double sinAltitude =
            Sin(phi) * Sin(decDegrees) + Cos(phi) * Cos(decDegrees) * Cos(HourAngleAt(m));
        return std::asin(std::fmax(-1.0, std::fmin(1.0, sinAltitude))) / kRadiansPerDegree;
    }
};

double CorrectTransit(const Sky& sky, double m) {
    for (int i = 0; i < kCorrections; ++i) m = DayFraction(m - sky.HourAngleAt(m) / 360.0);
    return m;
}

double CorrectCrossing(const Sky& sky, double m, double altitudeDegrees) {
    const double phi = sky.observer.latitudeDegrees;
    for (int i = 0; i < kCorrections; ++i) {
        const double denominator =
            360.0 * Cos(sky.decDegrees) * Cos(phi) * Sin(sky.HourAngleAt(m));
        if (denominator == 0.0) break;
        m = DayFraction(m + (sky.AltitudeAt(m) - altitudeDegrees) / denominator);
    }
    return m;
}

}  // namespace

void DateForMjd(double mjd, int32_t* year, int32_t* month, int32_t* day) {
    // Julian day number to calendar (E. G. Richards), integer division.
    const int64_t j = int64_t(std::floor(mjd)) + 2400001;
    const int64_t f = j + 1401 + (((4 * j + 274277) / 146097) * 3) / 4 - 38;
    const int64_t e = 4 * f + 3;
    const int64_t h = 5 * ((e % 1461) / 4) + 2;
    const int64_t m = (h / 153 + 2) % 12 + 1;
    *day = int32_t((h % 153) / 5 + 1);
    *month = int32_t(m);
    *year = int32_t(e / 1461 - 4716 + (14 - m) / 12);
}

double GreenwichSiderealDegrees(double mjd) {
    const double days = mjd + kMjdToJd - kJ2000Jd;
    const double t = days / 36525.0;
    return NormalizeDegrees(280.46061837 + 360.98564736629 * days + 0.000387933 * t * t -
                            t * t * t / 38710000.0);
}

RiseSetTimes ComputeRiseSetTimes(double dayStartMjd, const Observer& observer, double raDegrees,
                                 double decDegrees, double altitudeDegrees) {
    const Sky sky{GreenwichSiderealDegrees(dayStartMjd), observer, raDegrees, decDegrees};
    RiseSetTimes times;
    const double transit =
        CorrectTransit(sky, DayFraction((raDegrees - observer.longitudeEastDegrees -
                                         sky.gmst0Degrees) / 360.0));
    times.transitHours = transit * 24.0;

    const double phi = observer.latitudeDegrees;
    const double denominator = Cos(phi) * Cos(decDegrees);
    const double numerator = Sin(altitudeDegrees) - Sin(phi) * Sin(decDegrees);
    // At a pole or for a star at a pole the hour angle plays no part: the
    // altitude stays where it is all day.
    const double cosH0 = denominator != 0.0 ? numerator / denominator
                                            : (numerator < 0.0 ? -2.0 : 2.0);
    if (cosH0 < -1.0) {
        times.kind = RiseSetKind::AlwaysAbove;
        return times;
    }
    if (cosH0 > 1.0) {
        times.kind = RiseSetKind::NeverRises;
        return times;
    }
    const double h0Fraction = std::acos(cosH0) / kRadiansPerDegree / 360.0;
    times.riseHours =
        CorrectCrossing(sky, DayFraction(transit - h0Fraction), altitudeDegrees) * 24.0;
    times.setHours =
        CorrectCrossing(sky, DayFraction(transit + h0Fraction), altitudeDegrees) * 24.0;
    return times;
}
