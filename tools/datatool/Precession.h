#pragma once
// The IAU constellation boundaries run along B1875.0 meridians and parallels;
// a J2000 position is carried back to that equinox before the lookup.

struct EquatorialDegrees {
    double ra;   // 0 <= ra < 360
    double dec;
};

// Precesses a J2000 (FK5) position to the mean equinox of B1875.0 with the
// IAU 1976 precession model. Proper motion is not applied: the position is
// the star's present one, referred to the old equinox.
EquatorialDegrees PrecessJ2000ToB1875(double raDegrees, double decDegrees);
