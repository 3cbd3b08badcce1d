// IAU 2006 precession against ERFA's eraPmat06, and the move of a place
// between equinoxes against ERFA's own composition and the IAU 1976 model
// (eraPmat76) that the data tool uses for the constellation boundaries.
#include <gtest/gtest.h>

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "AstroTimes.h"
#include "astro/JulianDate.h"
#include "astro/Precession.h"

namespace {

using astro::EquatorialDegrees;

double ArcsecApart(const EquatorialDegrees& a, double raRadians, double decRadians) {
    double v[3], w[3];
    eraS2c(a.raDegrees * ERFA_DD2R, a.decDegrees * ERFA_DD2R, v);
    eraS2c(raRadians, decRadians, w);
    return eraSepp(v, w) * ERFA_DR2AS;
}

// Places over the whole sky: both poles' neighbourhoods, the equator, RA 0.
const EquatorialDegrees kPlaces[] = {
    {0.0, 0.0},      {88.7929, 7.4070}, {101.2872, -16.7161}, {37.9529, 89.2641},
    {359.99, -89.9}, {279.2347, 38.7837}, {186.6496, -63.0991}, {180.0, 45.0},
};

TEST(Precession, MatrixMatchesErfaPmat06From1800To2200) {
    std::vector<double> mjds = SampleMjds();
    mjds.push_back(astro::MjdForCalendarDate({1800, 1, 1}));
    mjds.push_back(astro::MjdForCalendarDate({2200, 1, 1}));
    mjds.push_back(astro::MjdForBesselianEpoch(1875.0));
    double worst = 0.0;
    for (double mjd : mjds) {
        double erfa[3][3];
        eraPmat06(ERFA_DJM0, mjd, erfa);
        const astro::Matrix3 ours = astro::PrecessionMatrixFromJ2000(mjd);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) worst = std::fmax(worst, std::fabs(ours.rows[i][j] - erfa[i][j]));
    }
    // 1e-14 of a radian: 2 microarcseconds.
    EXPECT_LT(worst, 1e-14);
}

TEST(Precession, PlaceOfDateMatchesErfa) {
    // A J2000 (GCRS) direction straight to the mean equinox of date, as the
    // rising and setting use it; and from the mean equinox of J2000, which
    // differs from the GCRS by the frame bias (about 0.02").
    double bias[3][3], unbias[3][3];
    eraPmat06(ERFA_DJ00, 0.0, bias);
    eraTr(bias, unbias);
    for (double mjd : SampleMjds()) {
        double p[3][3], fromMeanJ2000[3][3];
        eraPmat06(ERFA_DJM0, mjd, p);
        eraRxr(p, unbias, fromMeanJ2000);
        for (const EquatorialDegrees& place : kPlaces) {
            double v[3], w[3], ra = 0, dec = 0;
            eraS2c(place.raDegrees * ERFA_DD2R, place.decDegrees * ERFA_DD2R, v);
            eraRxp(p, v, w);
            eraC2s(w, &ra, &dec);
            const EquatorialDegrees fromGcrs = astro::PlaceForDirection(astro::Rotate(
                astro::PrecessionMatrixFromJ2000(mjd), astro::DirectionForPlace(place)));
            ASSERT_LT(ArcsecApart(fromGcrs, ra, dec), 1e-6) << mjd << " " << place.raDegrees;

            eraRxp(fromMeanJ2000, v, w);
            eraC2s(w, &ra, &dec);
            const EquatorialDegrees ours = astro::PrecessPlace(place, astro::kJ2000Mjd, mjd);
            ASSERT_GE(ours.raDegrees, 0.0);
            ASSERT_LT(ours.raDegrees, 360.0);
            ASSERT_LT(ArcsecApart(ours, ra, dec), 1e-6) << mjd << " " << place.raDegrees;
        }
    }
}

TEST(Precession, B1875ToJ2000AndBack) {
    // The constellation boundaries' equinox. ERFA's composition of the
    // same model to the microarcsecond; the IAU 1976 model, which the
    // data tool uses, to half an arc second: IAU 2000 slowed the precession
    // in longitude by 0.3" a century, and the frame bias adds 0.02".
    const double b1875 = astro::MjdForBesselianEpoch(1875.0);
    double b1, b2, p06[3][3], p76[3][3];
    eraEpb2jd(1875.0, &b1, &b2);
    eraPmat06(b1, b2, p06);
    eraPmat76(b1, b2, p76);
    double bias[3][3];
    eraPmat06(ERFA_DJ00, 0.0, bias);  // the IAU 2006 matrix at J2000: the frame bias
    for (const EquatorialDegrees& place : kPlaces) {
        const EquatorialDegrees j2000 = astro::PrecessPlace(place, b1875, astro::kJ2000Mjd);
        double v[3], w[3], u[3], ra = 0, dec = 0;
        eraS2c(place.raDegrees * ERFA_DD2R, place.decDegrees * ERFA_DD2R, v);
        eraTrxp(p06, v, w);  // to the GCRS
        eraRxp(bias, w, u);  // to the mean equinox of J2000
        eraC2s(u, &ra, &dec);
        EXPECT_LT(ArcsecApart(j2000, ra, dec), 1e-6) << place.raDegrees;
        eraTrxp(p76, v, w);  // IAU 1976: straight to J2000
        eraC2s(w, &ra, &dec);
        EXPECT_LT(ArcsecApart(j2000, ra, dec), 0.5) << place.raDegrees;

        const EquatorialDegrees back = astro::PrecessPlace(j2000, astro::kJ2000Mjd, b1875);
        EXPECT_LT(ArcsecApart(back, place.raDegrees * ERFA_DD2R, place.decDegrees * ERFA_DD2R), 1e-6);
    }
}

}  // namespace
