/*
 * Turns the position into a unit vector, rotates it by the precession matrix and turns it back
 * into angles.
 */
#include "tools/datatool/Precession.h"

#include <erfa.h>
#include <erfam.h>

EquatorialDegrees PrecessJ2000ToB1875(double raDegrees, double decDegrees) {
    double besselianDate1 = 0, besselianDate2 = 0;
    eraEpb2jd(1875.0, &besselianDate1, &besselianDate2);
    double precession[3][3];
    eraPmat76(besselianDate1, besselianDate2, precession);  // J2000 -> mean of date

    double j2000[3], b1875[3];
    eraS2c(raDegrees * ERFA_DD2R, decDegrees * ERFA_DD2R, j2000);
    eraRxp(precession, j2000, b1875);
    double ra = 0, dec = 0;
    eraC2s(b1875, &ra, &dec);
    // eraC2s gives right ascension from -pi to pi; eraAnp moves it into 0 to 2 pi, so -90 degrees
    // becomes 270.
    return {eraAnp(ra) * ERFA_DR2D, dec * ERFA_DR2D};
}
