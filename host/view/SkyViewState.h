#pragma once
// Where the sky window looks and how deep: centre, field, chart date, and
// the limiting and label magnitudes that follow the field. Pure arithmetic
// on the host's stereographic projection; the window turns mouse and keys
// into these calls.
#include <cstdint>

#include "host/ChartProjection.h"
#include "host/FieldDepth.h"

// Fields the window zooms between, degrees across the chart's width: below
// one degree the catalogue is too sparse to show anything; the widest is the
// charts' own (ChartProjection.h).
constexpr double kSkyWindowMinFieldDeg = 1.0;
constexpr double kSkyWindowMaxFieldDeg = kLargestFieldDeg;

// The host's depth rule (FieldDepth.h): the star limit from the one the
// chart options give for the opening field, within these bounds; the label
// limit as on every chart.
constexpr int32_t kFaintestLimitMagnitude = 800;   // hundredths: below the catalogue's end
constexpr int32_t kBrightestLimitMagnitude = 250;  // hundredths

class SkyViewState {
public:
    // The opening view, the star limit (hundredths) that goes with its field
    // and the label magnitude of the chart options.
    SkyViewState(double centreRaDeg, double centreDecDeg, double fieldDeg,
                 int32_t openingLimitMagnitude, int32_t labelMagnitude);

    double CentreRaDeg() const { return centreRaDeg_; }
    double CentreDecDeg() const { return centreDecDeg_; }
    double FieldDeg() const { return fieldDeg_; }

    // The projection for a chart of this many pixels.
    StereographicProjection Projection(int32_t widthPx, int32_t heightPx) const;

    // The sky position at (unrounded) chart pixel coordinates; false for
    // coordinates that are not numbers.
    bool PositionAt(int32_t widthPx, int32_t heightPx, double xPx, double yPx, double& raDeg,
                    double& decDeg) const;

    // Moves the sky with the pointer: what was at the chart's centre goes
    // (dxPx, dyPx) pixels across.
    void PanByPixels(int32_t widthPx, int32_t heightPx, double dxPx, double dyPx);

    // Moves the centre so that the sky position (raDeg, decDeg) falls on the
    // chart pixel (xPx, yPx), north staying up: what a drag does with the
    // point it grabbed. Pans in steps until it is there within a hundredth
    // of a pixel; false when that is not reached (a point on the far side).
    bool PlaceUnder(int32_t widthPx, int32_t heightPx, double raDeg, double decDeg, double xPx,
                    double yPx);

    // Pans the least that puts the chart pixel (xPx, yPx) at least
    // `marginPx` inside every edge (the middle, for a chart narrower than
    // two margins): how a star picked from the keyboard comes into view.
    // False when it is there already, or cannot be brought there.
    bool BringIntoView(int32_t widthPx, int32_t heightPx, double xPx, double yPx,
                       double marginPx);

    // Multiplies the field by `factor` (below 1 zooms in), within the window's
    // limits, keeping the sky point under (xPx, yPx) where it is.
    void ZoomAbout(int32_t widthPx, int32_t heightPx, double xPx, double yPx, double factor);

    void CentreOn(double raDeg, double decDeg);

    // Hundredths of a magnitude, for the current field.
    int32_t LimitMagnitude() const;
    int32_t LabelMagnitude() const;

private:
    double centreRaDeg_;
    double centreDecDeg_;
    double fieldDeg_;
    double openingFieldDeg_;
    int32_t openingLimitMagnitude_;
    int32_t labelMagnitude_;
};
