#pragma once
// The host's chart projection: stereographic around a centre, north up and
// east to the left, as a sky chart is seen from below.
#include <cstdint>

struct StereographicProjection {
    double centreRaDeg = 0;
    double centreDecDeg = 0;
    double fieldDeg = 1;  // across the width
    int32_t widthPx = 1;
    int32_t heightPx = 1;

    // Pixels per unit of the projection plane (2 tan(c/2) at distance c).
    double PixelsPerUnit() const;

    // Pixel coordinates, unrounded, of a position on the near hemisphere;
    // false on the far one (the projection's point at infinity side).
    bool ProjectToPlane(double raDeg, double decDeg, double& xPx, double& yPx) const;

    // The pixel (floor of the plane coordinates) if it lies on the picture.
    bool Project(double raDeg, double decDeg, int32_t& xPx, int32_t& yPx) const;

    // The sky position (RA in [0, 360)) at unrounded pixel coordinates: the
    // inverse of ProjectToPlane.
    void Unproject(double xPx, double yPx, double& raDeg, double& decDeg) const;

    // Degrees of sky across the picture's height through the centre.
    double FieldAcrossHeightDeg() const;
};

// The widest field, across the picture's longer side, that the chart shows
// without stretching the edges out of shape.
constexpr double kLargestFieldDeg = 120.0;
