/*
 * Converts between sky positions in degrees and picture pixels with a stereographic projection.
 * Both directions go through a plane touching the sphere at the chart's centre, measured in units
 * where a point at distance c lies 2 tan(c/2) out. PixelsPerUnit ties that plane to the picture's
 * width, and the other methods share its scale, so positions and pixels stay consistent.
 */
#include "host/ChartProjection.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;

}  // namespace

double StereographicProjection::PixelsPerUnit() const {
    // Half the width spans half the field: a distance of fieldDeg / 2 from
    // the centre lands on the picture's left and right edges.
    const double halfFieldPlane = 2.0 * std::tan(fieldDeg * kRadiansPerDegree / 4.0);
    // With 800 pixels and a 36 degree field this is 400 / (2 tan 9°), about 1263 pixels per unit.
    return (widthPx / 2.0) / halfFieldPlane;
}

bool StereographicProjection::ProjectToPlane(double raDeg, double decDeg, double& xPx,
                                             double& yPx) const {
    const double dRa = (raDeg - centreRaDeg) * kRadiansPerDegree;
    const double dec = decDeg * kRadiansPerDegree;
    const double dec0 = centreDecDeg * kRadiansPerDegree;
    const double cosDistance =
        std::sin(dec0) * std::sin(dec) + std::cos(dec0) * std::cos(dec) * std::cos(dRa);
    // Written as a negated test so that a NaN, which fails every comparison, is refused too. It
    // also keeps the divisor below above 1.
    if (!(cosDistance > 0.0)) return false;  // far hemisphere (or not a number)
    const double k = 2.0 / (1.0 + cosDistance);
    const double east = k * std::cos(dec) * std::sin(dRa);
    const double north =
        k * (std::cos(dec0) * std::sin(dec) - std::sin(dec0) * std::cos(dec) * std::cos(dRa));
    const double scale = PixelsPerUnit();
    // Subtracted because east lies to the left and pixel rows count downwards.
    xPx = widthPx / 2.0 - east * scale;
    yPx = heightPx / 2.0 - north * scale;
    return true;
}

bool StereographicProjection::Project(double raDeg, double decDeg, int32_t& xPx,
                                      int32_t& yPx) const {
    double x = 0, y = 0;
    if (!ProjectToPlane(raDeg, decDeg, x, y)) return false;
    // Floor, not a cast: -0.3 must become -1 and be refused, where a cast would give pixel 0.
    const double px = std::floor(x);
    const double py = std::floor(y);
    // Tested while still double, so the casts below cannot overflow. The outputs stay untouched on
    // failure.
    if (px < 0 || py < 0 || px >= widthPx || py >= heightPx) return false;
    xPx = int32_t(px);
    yPx = int32_t(py);
    return true;
}

void StereographicProjection::Unproject(double xPx, double yPx, double& raDeg,
                                        double& decDeg) const {
    const double scale = PixelsPerUnit();
    const double east = (widthPx / 2.0 - xPx) / scale;
    const double north = (heightPx / 2.0 - yPx) / scale;
    const double rho = std::hypot(east, north);
    const double dec0 = centreDecDeg * kRadiansPerDegree;
    // At the exact centre the formulas below would divide by zero.
    if (rho == 0.0) {
        raDeg = centreRaDeg;
        decDeg = centreDecDeg;
        return;
    }
    const double c = 2.0 * std::atan(rho / 2.0);  // distance from the centre
    const double sinDec = std::cos(c) * std::sin(dec0) + north * std::sin(c) * std::cos(dec0) / rho;
    // Rounding can push the sine just past 1, where asin would give NaN.
    decDeg = std::asin(std::fmax(-1.0, std::fmin(1.0, sinDec))) / kRadiansPerDegree;
    const double dRa = std::atan2(east * std::sin(c), rho * std::cos(dec0) * std::cos(c) -
                                                          north * std::sin(dec0) * std::sin(c));
    // The added turns keep fmod's argument positive: centre 10 and offset -20 give 710, hence 350.
    raDeg = std::fmod(centreRaDeg + dRa / kRadiansPerDegree + 720.0, 360.0);
}

double StereographicProjection::FieldAcrossHeightDeg() const {
    // The inverse of the width's scale: 600 rows at 1263 pixels per unit give about 27.1 degrees.
    const double halfHeightPlane = (heightPx / 2.0) / PixelsPerUnit();
    return 4.0 * std::atan(halfHeightPlane / 2.0) / kRadiansPerDegree;
}
