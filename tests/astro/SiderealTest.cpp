// Earth rotation angle and Greenwich mean sidereal time against ERFA's
// eraEra00 and eraGmst06 (and the older eraGmst82 as a sanity bound).
#include <gtest/gtest.h>

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "AstroTimes.h"
#include "astro/Angles.h"
#include "astro/Sidereal.h"

namespace {

// Degrees apart on the circle.
double AngleApartDegrees(double a, double b) { return std::fabs(astro::SignedDegrees(a - b)); }

// One microarcsecond of time per unit is far below anything the host uses;
// what is left is the double's rounding of a 60000-day MJD.
constexpr double kToleranceDegrees = 1e-8;  // 36 microarcseconds, 2.4 microseconds of time

TEST(Sidereal, EarthRotationAngleMatchesErfa) {
    for (double mjd : SampleMjds()) {
        const double erfa = eraEra00(ERFA_DJM0, mjd) * ERFA_DR2D;
        const double ours = astro::EarthRotationAngleDegrees(mjd);
        ASSERT_GE(ours, 0.0);
        ASSERT_LT(ours, 360.0);
        ASSERT_LE(AngleApartDegrees(ours, erfa), kToleranceDegrees) << mjd;
    }
}

TEST(Sidereal, MeanSiderealTimeMatchesErfaIau2006) {
    for (double mjd : SampleMjds()) {
        // TT some 69 seconds ahead of UT1, as in 2026, and TT = UT1.
        for (double ttAheadDays : {0.0, 69.2 / 86400.0}) {
            const double erfa =
                eraGmst06(ERFA_DJM0, mjd, ERFA_DJM0, mjd + ttAheadDays) * ERFA_DR2D;
            const double ours = astro::GreenwichMeanSiderealDegrees(mjd, mjd + ttAheadDays);
            ASSERT_GE(ours, 0.0);
            ASSERT_LT(ours, 360.0);
            ASSERT_LE(AngleApartDegrees(ours, erfa), kToleranceDegrees) << mjd;
        }
    }
}

TEST(Sidereal, TakingTtForUt1CostsUnderAMillisecond) {
    for (double mjd : SampleMjds()) {
        const double apart = AngleApartDegrees(astro::GreenwichMeanSiderealDegrees(mjd, mjd),
                                               astro::GreenwichMeanSiderealDegrees(mjd, mjd + 0.0008));
        ASSERT_LT(apart / 15.0 * 3600.0, 0.001) << mjd;  // seconds of time
    }
}

TEST(Sidereal, AgreesWithTheIau1982ExpressionToTensOfMilliseconds) {
    // The 1982 expression (eraGmst82) is a different model of the same
    // quantity; over two centuries the two stay within a few hundredths of
    // a second of time, which catches a wrong polynomial or unit.
    for (double mjd : SampleMjds()) {
        const double old = eraGmst82(ERFA_DJM0, mjd) * ERFA_DR2D;
        const double apartSeconds =
            AngleApartDegrees(astro::GreenwichMeanSiderealDegrees(mjd, mjd), old) / 15.0 * 3600.0;
        ASSERT_LT(apartSeconds, 0.05) << mjd;
    }
}

TEST(Sidereal, RateIsTheSiderealDay) {
    // One sidereal day of UT1 later the rotation angle is back where it was.
    const double day = 360.0 / astro::kSiderealDegreesPerUt1Day;
    for (double mjd : {40000.25, 51544.5, 61396.0}) {
        EXPECT_LE(AngleApartDegrees(astro::EarthRotationAngleDegrees(mjd),
                                    astro::EarthRotationAngleDegrees(mjd + day)),
                  1e-8);
    }
}

}  // namespace
