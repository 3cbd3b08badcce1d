#pragma once
// The RA/Dec grid of the chart as geometry: the spacing of its lines for a
// field, the lines as pieces of polyline in pixels, and where each line
// meets the picture's edge, with the text that names it there. Portable: no
// drawing here.
#include <cstdint>
#include <string>
#include <vector>

#include "astro/Direction.h"
#include "host/ChartProjection.h"
#include "host/HostTexts.h"

struct PlanePoint {
    double xPx;
    double yPx;
};

// Lines of declination every DecStepDeg, of right ascension every RaStepDeg:
// a handful across the field.
double DecStepDeg(double fieldDeg);
double RaStepDeg(double fieldDeg);

// A line of the sky sampled at `samples` + 1 points of `pointAt(t)`, t from 0
// to 1, in pixels; split where it leaves the near hemisphere or runs far off
// the picture, so every piece can be drawn as a polyline.
template <typename PointAt>
std::vector<std::vector<PlanePoint>> SkyLinePieces(const StereographicProjection& projection,
                                                   int samples, PointAt pointAt);

// A polyline of sky positions in pixels, split as SkyLinePieces splits.
std::vector<std::vector<PlanePoint>> ProjectedPieces(const StereographicProjection& projection,
                                                     const std::vector<astro::EquatorialDegrees>& line);

// Every line of the grid for the projection's field, as pieces of polyline.
std::vector<std::vector<PlanePoint>> GridLinePieces(const StereographicProjection& projection);

enum class FrameEdge { kLeft, kTop, kRight, kBottom };

struct GridTick {
    bool declination;  // a line of declination; otherwise of right ascension
    double valueDeg;   // its declination, or its right ascension in [0, 360)
    FrameEdge edge;
    double xPx;  // where the line meets the edge
    double yPx;
    std::string text;  // UTF-8: "+10°", "5h", "5h30m"
};

// Where the grid's lines meet the picture's edges: lines of declination on
// the left edge (the right one when they miss it), lines of right ascension
// on the top edge (the bottom one when they miss it).
std::vector<GridTick> GridTicks(const StereographicProjection& projection);

// The names of grid lines: "+10°", "−5°30'" for declination; "5h", "5h30m"
// for right ascension (its units in the host's language).
std::string DecLineText(double decDeg, double stepDeg);
std::string RaLineText(double raDeg, double stepDeg, const ChartTexts& texts = TheChartTexts());

// ---- implementation of the template

template <typename PointAt>
std::vector<std::vector<PlanePoint>> SkyLinePieces(const StereographicProjection& projection,
                                                   int samples, PointAt pointAt) {
    const double limit = 4.0 * (projection.widthPx + projection.heightPx);
    std::vector<std::vector<PlanePoint>> pieces(1);
    for (int i = 0; i <= samples; ++i) {
        double ra = 0, dec = 0, x = 0, y = 0;
        pointAt(double(i) / samples, ra, dec);
        const bool usable = projection.ProjectToPlane(ra, dec, x, y) && x > -limit &&
                            x < limit && y > -limit && y < limit;
        if (usable)
            pieces.back().push_back({x, y});
        else if (!pieces.back().empty())
            pieces.emplace_back();
    }
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}
