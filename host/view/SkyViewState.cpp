#include "host/view/SkyViewState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;

double NormalisedRaDeg(double raDeg) {
    double ra = std::fmod(raDeg, 360.0);
    if (ra < 0) ra += 360.0;
    return ra;
}

double ClampedField(double fieldDeg) {
    return std::min(kSkyWindowMaxFieldDeg, std::max(kSkyWindowMinFieldDeg, fieldDeg));
}

}  // namespace

bool UnprojectPixel(const StereographicProjection& projection, double xPx, double yPx,
                    double& raDeg, double& decDeg) {
    const double scale = projection.PixelsPerUnit();
    if (!(scale > 0) || !std::isfinite(xPx) || !std::isfinite(yPx)) return false;
    // The plane's east runs to the left, north up (ChartProjection.cpp).
    const double east = (projection.widthPx / 2.0 - xPx) / scale;
    const double north = (projection.heightPx / 2.0 - yPx) / scale;
    const double dec0 = projection.centreDecDeg * kRadiansPerDegree;
    const double rho = std::hypot(east, north);
    if (rho == 0.0) {
        raDeg = projection.centreRaDeg;
        decDeg = projection.centreDecDeg;
        return true;
    }
    const double c = 2.0 * std::atan(rho / 2.0);
    const double sinDec = std::cos(c) * std::sin(dec0) + north * std::sin(c) * std::cos(dec0) / rho;
    const double dec = std::asin(std::max(-1.0, std::min(1.0, sinDec)));
    const double dRa = std::atan2(east * std::sin(c), rho * std::cos(dec0) * std::cos(c) -
                                                          north * std::sin(dec0) * std::sin(c));
    raDeg = NormalisedRaDeg(projection.centreRaDeg + dRa / kRadiansPerDegree);
    decDeg = dec / kRadiansPerDegree;
    return true;
}

SkyViewState::SkyViewState(double centreRaDeg, double centreDecDeg, double fieldDeg,
                           int32_t openingLimitMagnitude, int32_t openingLabelMagnitude)
    : centreRaDeg_(NormalisedRaDeg(centreRaDeg)),
      centreDecDeg_(std::min(90.0, std::max(-90.0, centreDecDeg))),
      fieldDeg_(ClampedField(fieldDeg)),
      openingFieldDeg_(fieldDeg_),
      openingLimitMagnitude_(openingLimitMagnitude),
      openingLabelMagnitude_(openingLabelMagnitude) {}

StereographicProjection SkyViewState::Projection(int32_t widthPx, int32_t heightPx) const {
    StereographicProjection projection;
    projection.centreRaDeg = centreRaDeg_;
    projection.centreDecDeg = centreDecDeg_;
    projection.fieldDeg = fieldDeg_;
    projection.widthPx = std::max<int32_t>(1, widthPx);
    projection.heightPx = std::max<int32_t>(1, heightPx);
    return projection;
}

bool SkyViewState::PositionAt(int32_t widthPx, int32_t heightPx, double xPx, double yPx,
                              double& raDeg, double& decDeg) const {
    return UnprojectPixel(Projection(widthPx, heightPx), xPx, yPx, raDeg, decDeg);
}

void SkyViewState::PanByPixels(int32_t widthPx, int32_t heightPx, double dxPx, double dyPx) {
    double ra = 0, dec = 0;
    if (!PositionAt(widthPx, heightPx, widthPx / 2.0 - dxPx, heightPx / 2.0 - dyPx, ra, dec))
        return;
    CentreOn(ra, dec);
}

void SkyViewState::ZoomAbout(int32_t widthPx, int32_t heightPx, double xPx, double yPx,
                             double factor) {
    double ra = 0, dec = 0;
    const bool anchored = PositionAt(widthPx, heightPx, xPx, yPx, ra, dec);
    fieldDeg_ = ClampedField(fieldDeg_ * factor);
    if (!anchored) return;
    // Where the anchor fell after the zoom, and back under the pointer.
    double x = 0, y = 0;
    if (!Projection(widthPx, heightPx).ProjectToPlane(ra, dec, x, y)) return;
    PanByPixels(widthPx, heightPx, xPx - x, yPx - y);
}

void SkyViewState::CentreOn(double raDeg, double decDeg) {
    centreRaDeg_ = NormalisedRaDeg(raDeg);
    centreDecDeg_ = std::min(90.0, std::max(-90.0, decDeg));
}

double SkyViewState::MagnitudeShift() const {
    return kMagnitudesPerFieldHalving * std::log2(openingFieldDeg_ / fieldDeg_);
}

int32_t SkyViewState::LimitMagnitude() const {
    const long limit = std::lround(openingLimitMagnitude_ + 100.0 * MagnitudeShift());
    return int32_t(std::min<long>(kFaintestLimitMagnitude,
                                  std::max<long>(kBrightestLimitMagnitude, limit)));
}

int32_t SkyViewState::LabelMagnitude() const {
    const long label = std::lround(openingLabelMagnitude_ + 100.0 * MagnitudeShift());
    return int32_t(std::min<long>(LimitMagnitude(), label));
}
