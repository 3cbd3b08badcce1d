/*
 * Holds the centre and field of the sky view and changes them for panning, zooming and scrolling a
 * place into sight. Each movement turns a pixel into a sky position with the current projection
 * and then chooses a new centre, directly when panning and through an iterative search when a
 * place must land on a given pixel. Every change of centre goes through CentreOn, which keeps
 * right ascension in range and declination between the poles. The magnitude limits are not stored
 * but derived from the field on request.
 */
#include "host/view/SkyViewState.h"

#include <algorithm>
#include <cmath>

namespace {

// fmod keeps the sign of its argument, so -30 stays -30 and needs the added turn to become 330.
double NormalisedRaDeg(double raDeg) {
    double ra = std::fmod(raDeg, 360.0);
    if (ra < 0) ra += 360.0;
    return ra;
}

double ClampedField(double fieldDeg) {
    return std::min(kSkyWindowMaxFieldDeg, std::max(kSkyWindowMinFieldDeg, fieldDeg));
}

}  // namespace

SkyViewState::SkyViewState(double centreRaDeg, double centreDecDeg, double fieldDeg,
                           int32_t openingLimitMagnitude, int32_t labelMagnitude)
    : centreRaDeg_(NormalisedRaDeg(centreRaDeg)),
      centreDecDeg_(std::min(90.0, std::max(-90.0, centreDecDeg))),
      fieldDeg_(ClampedField(fieldDeg)),
      openingFieldDeg_(fieldDeg_),
      openingLimitMagnitude_(openingLimitMagnitude),
      labelMagnitude_(labelMagnitude) {}

StereographicProjection SkyViewState::Projection(int32_t widthPx, int32_t heightPx) const {
    StereographicProjection projection;
    projection.centreRaDeg = centreRaDeg_;
    projection.centreDecDeg = centreDecDeg_;
    projection.fieldDeg = fieldDeg_;
    // A minimised window can have a size of zero; one pixel keeps the projection's scale usable.
    projection.widthPx = std::max<int32_t>(1, widthPx);
    projection.heightPx = std::max<int32_t>(1, heightPx);
    return projection;
}

bool SkyViewState::PositionAt(int32_t widthPx, int32_t heightPx, double xPx, double yPx,
                              double& raDeg, double& decDeg) const {
    if (!std::isfinite(xPx) || !std::isfinite(yPx)) return false;
    Projection(widthPx, heightPx).Unproject(xPx, yPx, raDeg, decDeg);
    return std::isfinite(raDeg) && std::isfinite(decDeg);
}

// The sky follows the pointer: in an 800 pixel wide view, a drag of 100 to the right makes the
// place at x = 300 the new centre. If that pixel has no position, the view stays as it was.
void SkyViewState::PanByPixels(int32_t widthPx, int32_t heightPx, double dxPx, double dyPx) {
    double ra = 0, dec = 0;
    if (!PositionAt(widthPx, heightPx, widthPx / 2.0 - dxPx, heightPx / 2.0 - dyPx, ra, dec))
        return;
    CentreOn(ra, dec);
}

bool SkyViewState::PlaceUnder(int32_t widthPx, int32_t heightPx, double raDeg, double decDeg,
                              double xPx, double yPx) {
    // Newton's method on the centre: the point's pixel as a function of the
    // centre's RA and Dec, its derivatives taken numerically. Near a pole the
    // chart turns as the centre moves (north stays up), so a plain shift by
    // the pointer's offset would not get there.
    constexpr int kSteps = 20;
    constexpr double kClosePx = 0.01;
    constexpr double kDeltaDeg = 1e-5;
    auto pixelFor = [&](double ra0, double dec0, double& x, double& y) {
        StereographicProjection projection = Projection(widthPx, heightPx);
        projection.centreRaDeg = ra0;
        projection.centreDecDeg = dec0;
        return projection.ProjectToPlane(raDeg, decDeg, x, y);
    };
    // The search runs on copies, so a failure at any step leaves the view's centre untouched.
    double ra0 = centreRaDeg_, dec0 = centreDecDeg_;
    for (int step = 0; step < kSteps; ++step) {
        double x = 0, y = 0, xRa = 0, yRa = 0, xDec = 0, yDec = 0;
        if (!pixelFor(ra0, dec0, x, y)) return false;
        const double errorX = xPx - x, errorY = yPx - y;
        if (std::hypot(errorX, errorY) < kClosePx) {
            CentreOn(ra0, dec0);
            return true;
        }
        // A centre on the pole has no RA to vary: step off it.
        const double decProbe =
            std::fabs(dec0) > 90 - 2 * kDeltaDeg ? -std::copysign(kDeltaDeg, dec0) : kDeltaDeg;
        if (!pixelFor(ra0 + kDeltaDeg, dec0, xRa, yRa) ||
            !pixelFor(ra0, dec0 + decProbe, xDec, yDec))
            return false;
        // Pixels moved per degree of centre movement: the first column for right ascension, the
        // second for declination. Dividing by the signed probe keeps the slope right when it steps
        // back from a pole.
        const double a = (xRa - x) / kDeltaDeg, c = (yRa - y) / kDeltaDeg;
        const double b = (xDec - x) / decProbe, d = (yDec - y) / decProbe;
        const double determinant = a * d - b * c;
        // A determinant near zero means that both movements shift the point along one line, so the
        // step below would be meaningless or huge.
        if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12) return false;
        ra0 += (d * errorX - b * errorY) / determinant;
        dec0 = std::min(90.0, std::max(-90.0, dec0 + (a * errorY - c * errorX) / determinant));
    }
    return false;
}

bool SkyViewState::BringIntoView(int32_t widthPx, int32_t heightPx, double xPx, double yPx,
                                 double marginPx) {
    // With length 800 and margin 50, a point at 820 moves to 750. If the margins overlap, as with
    // length 80, the middle, 40, is used.
    auto inside = [&](double at, int32_t length) {
        if (length < 2 * marginPx) return length / 2.0;
        return std::min(length - marginPx, std::max(marginPx, at));
    };
    const double toX = inside(xPx, widthPx), toY = inside(yPx, heightPx);
    // Nothing to move; false therefore means that the view did not change, not that something
    // failed.
    if (toX == xPx && toY == yPx) return false;
    double ra = 0, dec = 0;
    return PositionAt(widthPx, heightPx, xPx, yPx, ra, dec) &&
           PlaceUnder(widthPx, heightPx, ra, dec, toX, toY);
}

void SkyViewState::ZoomAbout(int32_t widthPx, int32_t heightPx, double xPx, double yPx,
                             double factor) {
    double ra = 0, dec = 0;
    // The place under the pointer has to be read before the field changes, since afterwards the
    // same pixel shows another place. Without one, the zoom keeps the current centre.
    const bool anchored = PositionAt(widthPx, heightPx, xPx, yPx, ra, dec);
    fieldDeg_ = ClampedField(fieldDeg_ * factor);
    if (anchored) PlaceUnder(widthPx, heightPx, ra, dec, xPx, yPx);
}

void SkyViewState::CentreOn(double raDeg, double decDeg) {
    centreRaDeg_ = NormalisedRaDeg(raDeg);
    centreDecDeg_ = std::min(90.0, std::max(-90.0, decDeg));
}

// Derived from the opening values and not from the previous limit, so zooming in and back out
// returns to the same limit with no rounding drift. The factor 100 turns the shift into hundredths
// of a magnitude.
int32_t SkyViewState::LimitMagnitude() const {
    const long limit = std::lround(openingLimitMagnitude_ +
                                   100.0 * FieldDepthShift(openingFieldDeg_, fieldDeg_));
    return int32_t(std::min<long>(kFaintestLimitMagnitude,
                                  std::max<long>(kBrightestLimitMagnitude, limit)));
}

int32_t SkyViewState::LabelMagnitude() const {
    // Uses the limit after clamping, so the labels follow the depth actually shown.
    return LabelMagnitudeForField(labelMagnitude_, fieldDeg_, LimitMagnitude());
}
