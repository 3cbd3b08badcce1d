#include "astro/Precession.h"

#include "astro/Angles.h"
#include "astro/JulianDate.h"

namespace astro {

namespace {

// The Fukushima-Williams angles of the IAU 2006 precession at t Julian
// centuries (TT) from J2000.0, in radians: gamma-bar and phi-bar place the
// ecliptic of date in the GCRS, psi-bar is the precession in longitude and
// epsilon-A the mean obliquity of date.
struct FukushimaWilliamsAngles {
    double gammaRadians, phiRadians, psiRadians, epsilonRadians;
};

FukushimaWilliamsAngles AnglesAt(double t) {
    FukushimaWilliamsAngles a;
    a.gammaRadians =
        (-0.052928 +
         (10.556378 + (0.4932044 + (-0.00031238 + (-0.000002788 + (0.0000000260) * t) * t) * t) * t) *
             t) *
        kRadiansPerArcsec;
    a.phiRadians =
        (84381.412819 +
         (-46.811016 + (0.0511268 + (0.00053289 + (-0.000000440 + (-0.0000000176) * t) * t) * t) * t) *
             t) *
        kRadiansPerArcsec;
    a.psiRadians =
        (-0.041775 +
         (5038.481484 + (1.5584175 + (-0.00018522 + (-0.000026452 + (-0.0000000148) * t) * t) * t) * t) *
             t) *
        kRadiansPerArcsec;
    a.epsilonRadians =
        (84381.406 +
         (-46.836769 + (-0.0001831 + (0.00200340 + (-0.000000576 + (-0.0000000434) * t) * t) * t) * t) *
             t) *
        kRadiansPerArcsec;
    return a;
}

}  // namespace

Matrix3 PrecessionMatrixFromJ2000(double mjdTt) {
    const FukushimaWilliamsAngles a = AnglesAt(JulianCenturiesSinceJ2000(mjdTt));
    // P = R1(-epsilon) R3(-psi) R1(phi) R3(gamma), applied right to left.
    Matrix3 m = FrameRotationZ(a.gammaRadians);
    m = Product(FrameRotationX(a.phiRadians), m);
    m = Product(FrameRotationZ(-a.psiRadians), m);
    return Product(FrameRotationX(-a.epsilonRadians), m);
}

Matrix3 PrecessionMatrixBetween(double fromMjdTt, double toMjdTt) {
    return Product(PrecessionMatrixFromJ2000(toMjdTt),
                   Transposed(PrecessionMatrixFromJ2000(fromMjdTt)));
}

EquatorialDegrees PrecessPlace(const EquatorialDegrees& place, double fromMjdTt, double toMjdTt) {
    return PlaceForDirection(
        Rotate(PrecessionMatrixBetween(fromMjdTt, toMjdTt), DirectionForPlace(place)));
}

}  // namespace astro
