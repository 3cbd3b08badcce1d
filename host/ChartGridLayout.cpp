/*
 * Turns the sky's coordinate lines into pixel polylines and finds where they meet the picture's
 * border. The field width picks the two spacings, these give the list of lines, and each line is
 * sampled and split by SkyLinePieces. GridLinePieces hands the pieces on for drawing; GridTicks
 * samples the same lines again, intersects them with the frame edges and names each crossing. Both
 * start from one list, so labels and drawn lines agree. No state is kept between calls.
 */
#include "host/ChartGridLayout.h"

#include <cmath>
#include <cstdio>

namespace {

// Steps of 0.5° along a line of declination and just under 0.25° along one of right ascension.
constexpr int kSamplesPerLine = 720;

struct Line {
    bool declination;
    double valueDeg;
};

// The poles are left out, since a circle of declination shrinks to a point there, and so is 360°,
// which would repeat 0°. A step of 10° gives -80° to +80°. Multiplying the index avoids the drift
// of repeated addition.
std::vector<Line> GridLines(double fieldDeg) {
    std::vector<Line> lines;
    const double decStep = DecStepDeg(fieldDeg);
    const double raStep = RaStepDeg(fieldDeg);
    for (int i = 1; -90 + i * decStep < 90 - 1e-9; ++i) lines.push_back({true, -90 + i * decStep});
    for (int i = 0; i * raStep < 360 - 1e-9; ++i) lines.push_back({false, i * raStep});
    return lines;
}

std::vector<std::vector<PlanePoint>> LinePieces(const StereographicProjection& projection,
                                                const Line& line) {
    if (line.declination)
        return SkyLinePieces(projection, kSamplesPerLine, [&](double t, double& ra, double& dec) {
            ra = 360 * t;
            dec = line.valueDeg;
        });
    return SkyLinePieces(projection, kSamplesPerLine, [&](double t, double& ra, double& dec) {
        ra = line.valueDeg;
        // Meridians stop half a degree short of both poles, where they would all run together.
        dec = -89.5 + 179 * t;
    });
}

// Points where a polyline crosses one edge of the picture, inside the edge.
std::vector<PlanePoint> Crossings(const std::vector<PlanePoint>& piece, FrameEdge edge,
                                  const StereographicProjection& projection) {
    const bool vertical = edge == FrameEdge::kLeft || edge == FrameEdge::kRight;
    const double at = edge == FrameEdge::kLeft || edge == FrameEdge::kTop ? 0.0
                      : vertical                                         ? projection.widthPx
                                                                         : projection.heightPx;
    const double length = vertical ? projection.heightPx : projection.widthPx;
    std::vector<PlanePoint> found;
    for (size_t i = 1; i < piece.size(); ++i) {
        const double a = (vertical ? piece[i - 1].xPx : piece[i - 1].yPx) - at;
        const double b = (vertical ? piece[i].xPx : piece[i].yPx) - at;
        // Zero counts as the positive side, so a vertex exactly on the edge gives one crossing,
        // not two: -5, 0, 5 changes side only in its first segment.
        if ((a < 0) == (b < 0) || a == b) continue;
        // The fraction of the segment before the edge: a = -3 and b = 1 give 0.75.
        const double t = a / (a - b);
        const PlanePoint p = {piece[i - 1].xPx + t * (piece[i].xPx - piece[i - 1].xPx),
                              piece[i - 1].yPx + t * (piece[i].yPx - piece[i - 1].yPx)};
        const double along = vertical ? p.yPx : p.xPx;
        if (along >= 0 && along < length) found.push_back(p);
    }
    return found;
}

}  // namespace

double DecStepDeg(double fieldDeg) {
    if (fieldDeg >= 30) return 10;
    if (fieldDeg >= 12) return 5;
    if (fieldDeg >= 4) return 1;
    return 0.5;
}

double RaStepDeg(double fieldDeg) {
    if (fieldDeg >= 60) return 30;  // two hours
    if (fieldDeg >= 30) return 15;  // one hour
    if (fieldDeg >= 12) return 7.5;
    if (fieldDeg >= 4) return 1.25;  // five minutes of time
    return 0.25;
}

std::string DecLineText(double decDeg, double stepDeg) {
    // Rounding to whole minutes comes before the choice of sign, so a value that rounds to zero
    // gets no sign. 5.5° becomes 330, split below into 5° and 30'.
    const long arcmin = std::lround(std::fabs(decDeg) * 60);
    const char* sign = arcmin == 0 ? "" : decDeg < 0 ? "\xE2\x88\x92" : "+";  // U+2212 minus
    char text[32];
    if (stepDeg >= 1 || arcmin % 60 == 0)
        std::snprintf(text, sizeof text, "%s%ld\xC2\xB0", sign, arcmin / 60);
    else
        std::snprintf(text, sizeof text, "%s%ld\xC2\xB0%02ld'", sign, arcmin / 60,
                      arcmin % 60);
    return text;
}

std::string RaLineText(double raDeg, double stepDeg, const ChartTexts& texts) {
    // One degree is four minutes of time: 82.5° gives 330, or 5h30m. The remainder turns 24h back
    // into 0h.
    const long minutes = std::lround(raDeg * 4) % (24 * 60);  // of time
    char text[48];
    if (stepDeg >= 15 && minutes % 60 == 0)
        std::snprintf(text, sizeof text, "%ld%s", minutes / 60, texts.hours);
    else
        std::snprintf(text, sizeof text, "%ld%s%02ld%s", minutes / 60, texts.hours, minutes % 60,
                      texts.minutes);
    return text;
}

std::vector<std::vector<PlanePoint>> ProjectedPieces(const StereographicProjection& projection,
                                                     const std::vector<astro::EquatorialDegrees>& line) {
    // One point makes no line, and would have SkyLinePieces divide by zero samples.
    if (line.size() < 2) return {};
    const double last = double(line.size() - 1);
    return SkyLinePieces(projection, int(line.size() - 1), [&](double t, double& ra, double& dec) {
        // With one sample per vertex, t * last is the vertex index apart from floating-point
        // error; rounding keeps a value just under 3 from reading vertex 2.
        const auto& point = line[size_t(std::lround(t * last))];
        ra = point.raDegrees;
        dec = point.decDegrees;
    });
}

std::vector<std::vector<PlanePoint>> GridLinePieces(const StereographicProjection& projection) {
    std::vector<std::vector<PlanePoint>> all;
    for (const Line& line : GridLines(projection.fieldDeg))
        for (auto& piece : LinePieces(projection, line)) all.push_back(std::move(piece));
    return all;
}

std::vector<GridTick> GridTicks(const StereographicProjection& projection) {
    std::vector<GridTick> ticks;
    // The same steps as in GridLines; they decide whether a text shows minutes.
    const double decStep = DecStepDeg(projection.fieldDeg);
    const double raStep = RaStepDeg(projection.fieldDeg);
    for (const Line& line : GridLines(projection.fieldDeg)) {
        const auto pieces = LinePieces(projection, line);
        const FrameEdge edges[2] = {line.declination ? FrameEdge::kLeft : FrameEdge::kTop,
                                    line.declination ? FrameEdge::kRight : FrameEdge::kBottom};
        for (FrameEdge edge : edges) {
            bool any = false;
            for (const auto& piece : pieces)
                for (const PlanePoint& p : Crossings(piece, edge, projection)) {
                    ticks.push_back({line.declination, line.valueDeg, edge, p.xPx, p.yPx,
                                     line.declination ? DecLineText(line.valueDeg, decStep)
                                                      : RaLineText(line.valueDeg, raStep)});
                    any = true;
                }
            // The second edge is tried only when the first has no crossing. A line that bends
            // across one edge twice gets a tick at both places.
            if (any) break;
        }
    }
    return ticks;
}
