#include "host/ChartDecorations.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/AnsiText.h"
#include "host/ChartGridLayout.h"
#include "host/HostTexts.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kEdgeGapPx = 3;          // between the picture's edge and a text
constexpr int32_t kCompassSizePx = 60;     // the N/E marker's square
constexpr int32_t kCompassArmPx = 20;

int32_t Clamped(int32_t value, int32_t low, int32_t high) {
    return high < low ? low : std::min(std::max(value, low), high);
}

PlacedText TextAt(HDC dc, HFONT font, const std::string& text, int32_t x, int32_t y) {
    const SIZE size = MeasureText(dc, font, text);
    return {text, x, y, {x, y, x + int32_t(size.cx), y + int32_t(size.cy)}};
}

bool Collides(const PixelBox& box, const std::vector<PixelBox>& taken) {
    for (const PixelBox& other : taken)
        if (OverlapAreaPx(box, other) > 0) return true;
    return false;
}

// A grid label beside the point where its line meets the edge, inside the
// picture: declinations just above the line, right ascensions just right of it.
PlacedText GridLabelAt(HDC dc, HFONT font, const GridTick& tick, const PixelBox& frame) {
    const SIZE size = MeasureText(dc, font, tick.text);
    const int32_t w = int32_t(size.cx), h = int32_t(size.cy);
    int32_t x = 0, y = 0;
    switch (tick.edge) {
    case FrameEdge::kLeft: x = frame.left + kEdgeGapPx; y = int32_t(std::lround(tick.yPx)) - h; break;
    case FrameEdge::kRight: x = frame.right - kEdgeGapPx - w; y = int32_t(std::lround(tick.yPx)) - h; break;
    case FrameEdge::kTop: x = int32_t(std::lround(tick.xPx)) + kEdgeGapPx; y = frame.top + 1; break;
    case FrameEdge::kBottom: x = int32_t(std::lround(tick.xPx)) + kEdgeGapPx; y = frame.bottom - 1 - h; break;
    }
    x = Clamped(x, frame.left + 1, frame.right - 1 - w);
    y = Clamped(y, frame.top + 1, frame.bottom - 1 - h);
    return TextAt(dc, font, tick.text, x, y);
}

// The unit direction on the picture of a small step north (or east) from the
// sky position at pixel (x, y); false where it is not defined (at a pole).
bool DirectionAt(const StereographicProjection& projection, double x, double y, bool north,
                 double& dx, double& dy) {
    double ra = 0, dec = 0;
    projection.Unproject(x, y, ra, dec);
    const double stepDeg = std::max(projection.fieldDeg / 200.0, 0.01);
    const double cosDec = std::cos(dec * kPi / 180.0);
    if (cosDec < 1e-6) return false;
    double toRa = ra, toDec = dec, sign = 1;
    if (north) {
        toDec = dec + stepDeg;
        if (toDec > 90) {
            toDec = dec - stepDeg;
            sign = -1;
        }
    } else {
        toRa = ra + stepDeg / cosDec;
    }
    double x1 = 0, y1 = 0, x0 = 0, y0 = 0;
    if (!projection.ProjectToPlane(ra, dec, x0, y0) ||
        !projection.ProjectToPlane(toRa, toDec, x1, y1))
        return false;
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (!(length > 0)) return false;
    dx = sign * (x1 - x0) / length;
    dy = sign * (y1 - y0) / length;
    return true;
}

void DrawArm(HDC dc, HFONT font, int32_t cx, int32_t cy, double dx, double dy,
             const char* letter) {
    const int32_t tipX = cx + int32_t(std::lround(dx * kCompassArmPx));
    const int32_t tipY = cy + int32_t(std::lround(dy * kCompassArmPx));
    MoveToEx(dc, cx, cy, nullptr);
    LineTo(dc, tipX, tipY);
    // A filled arrow head at the tip.
    POINT head[3] = {{tipX, tipY}, {}, {}};
    for (int side = 0; side < 2; ++side) {
        const double turn = side == 0 ? 2.7 : -2.7;
        const double hx = dx * std::cos(turn) - dy * std::sin(turn);
        const double hy = dx * std::sin(turn) + dy * std::cos(turn);
        head[side + 1] = {tipX + LONG(std::lround(hx * 7)), tipY + LONG(std::lround(hy * 7))};
    }
    Polygon(dc, head, 3);
    const SIZE size = MeasureText(dc, font, letter);
    const int32_t letterX = cx + int32_t(std::lround(dx * (kCompassArmPx + 8))) - size.cx / 2;
    const int32_t letterY = cy + int32_t(std::lround(dy * (kCompassArmPx + 8))) - size.cy / 2;
    DrawHaloText(dc, font, letter, letterX, letterY, kCaptionColour);
}

void DrawCompass(HDC dc, HFONT font, const StereographicProjection& projection,
                 const PixelBox& box) {
    const int32_t cx = (box.left + box.right) / 2;
    const int32_t cy = (box.top + box.bottom) / 2;
    const ScopedPen pen(CreatePen(PS_SOLID, 1, kCaptionColour));
    const ScopedSelection penSelected(dc, pen.Get());
    const ScopedBrush brush(CreateSolidBrush(kCaptionColour));
    const ScopedSelection brushSelected(dc, brush.Get());
    const ChartTexts& texts = TheChartTexts();
    double dx = 0, dy = 0;
    if (DirectionAt(projection, cx, cy, true, dx, dy)) DrawArm(dc, font, cx, cy, dx, dy, texts.north);
    if (DirectionAt(projection, cx, cy, false, dx, dy)) DrawArm(dc, font, cx, cy, dx, dy, texts.east);
}

void DrawPieces(HDC dc, const std::vector<std::vector<PlanePoint>>& pieces) {
    for (const auto& piece : pieces)
        for (size_t i = 0; i < piece.size(); ++i) {
            const int x = int(std::lround(piece[i].xPx)), y = int(std::lround(piece[i].yPx));
            if (i == 0)
                MoveToEx(dc, x, y, nullptr);
            else
                LineTo(dc, x, y);
        }
}

}  // namespace

DecorationFont::DecorationFont(int32_t heightPx)
    : font_(CreateFontA(-heightPx, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, "Tahoma")) {
    if (!font_.Valid()) throw std::runtime_error("CreateFont failed");
}

SIZE MeasureText(HDC dc, HFONT font, const std::string& utf8) {
    const ScopedSelection selected(dc, font);
    const std::wstring wide = Utf8ToWide(utf8);
    SIZE size = {};
    if (!GetTextExtentPoint32W(dc, wide.data(), int(wide.size()), &size)) size = {};
    if (wide.empty()) {
        TEXTMETRICW metrics = {};
        GetTextMetricsW(dc, &metrics);
        size.cy = metrics.tmHeight;
    }
    return size;
}

void DrawHaloText(HDC dc, HFONT font, const std::string& utf8, int32_t xPx, int32_t yPx,
                  COLORREF ink) {
    const ScopedSelection selected(dc, font);
    const std::wstring wide = Utf8ToWide(utf8);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextHaloColour);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) TextOutW(dc, xPx + dx, yPx + dy, wide.data(), int(wide.size()));
    SetTextColor(dc, ink);
    TextOutW(dc, xPx, yPx, wide.data(), int(wide.size()));
}

void DrawGridLines(HDC dc, const StereographicProjection& projection) {
    const ScopedPen pen(CreatePen(PS_SOLID, 1, kGridColour));
    const ScopedSelection penSelected(dc, pen.Get());
    DrawPieces(dc, GridLinePieces(projection));
}

void DrawBoundaryLines(HDC dc, const StereographicProjection& projection,
                       const std::vector<std::vector<astro::EquatorialDegrees>>& lines) {
    // Dotted, so that they do not read as grid lines; one polyline per piece
    // keeps the dots even along it.
    const ScopedPen pen(CreatePen(PS_DOT, 1, kBoundaryColour));
    const ScopedSelection penSelected(dc, pen.Get());
    SetBkMode(dc, TRANSPARENT);
    std::vector<POINT> points;
    for (const auto& line : lines)
        for (const auto& piece : ProjectedPieces(projection, line)) {
            points.clear();
            for (const PlanePoint& p : piece)
                points.push_back({LONG(std::lround(p.xPx)), LONG(std::lround(p.yPx))});
            Polyline(dc, points.data(), int(points.size()));
        }
}

std::vector<PixelBox> ChartOverlay::KeepClear() const {
    std::vector<PixelBox> boxes;
    if (!caption.empty()) boxes.push_back(Inflated(captionText.box, 1));
    if (legend.shown) boxes.push_back(legend.box);
    if (compassShown) boxes.push_back(compassBox);
    for (const PlacedText& label : gridLabels) boxes.push_back(Inflated(label.box, 1));
    return boxes;
}

ChartOverlay PlanChartOverlay(HDC dc, HFONT font, const StereographicProjection& projection,
                              const std::string& caption, std::vector<LegendSize> legendSizes,
                              std::vector<LegendColour> legendColours) {
    ChartOverlay overlay;
    overlay.frame = {0, 0, projection.widthPx, projection.heightPx};
    const PixelBox& frame = overlay.frame;
    std::vector<PixelBox> taken;

    // The legend in the bottom-right corner, the caption in the bottom-left.
    overlay.legend.sizes = std::move(legendSizes);
    overlay.legend.colours = std::move(legendColours);
    MeasureLegend(dc, font, overlay.legend);
    const int32_t legendW = overlay.legend.box.WidthPx(), legendH = overlay.legend.box.HeightPx();
    overlay.legend.box = {frame.right - kEdgeGapPx - legendW, frame.bottom - kEdgeGapPx - legendH,
                          frame.right - kEdgeGapPx, frame.bottom - kEdgeGapPx};
    overlay.legend.shown = !overlay.legend.sizes.empty() &&
                           legendW + 2 * kEdgeGapPx <= frame.WidthPx() / 2 &&
                           legendH + 2 * kEdgeGapPx <= frame.HeightPx() / 2;
    if (overlay.legend.shown) taken.push_back(overlay.legend.box);

    overlay.caption = caption;
    if (!caption.empty()) {
        const SIZE size = MeasureText(dc, font, caption);
        PlacedText text = TextAt(dc, font, caption, frame.left + kEdgeGapPx + 2,
                                 frame.bottom - kEdgeGapPx - int32_t(size.cy));
        // Where it would run into the legend, it goes to the top instead.
        if (Collides(text.box, taken)) text = TextAt(dc, font, caption, frame.left + kEdgeGapPx + 2, frame.top + kEdgeGapPx);
        overlay.captionText = text;
        taken.push_back(Inflated(text.box, 1));
    }

    // The N/E marker in the top-right corner, if the picture has room.
    overlay.compassBox = {frame.right - kEdgeGapPx - kCompassSizePx, frame.top + kEdgeGapPx + 14,
                          frame.right - kEdgeGapPx, frame.top + kEdgeGapPx + 14 + kCompassSizePx};
    overlay.compassShown = frame.WidthPx() >= 4 * kCompassSizePx &&
                           frame.HeightPx() >= 4 * kCompassSizePx &&
                           !Collides(overlay.compassBox, taken);
    if (overlay.compassShown) taken.push_back(overlay.compassBox);

    // Grid labels where they fit; one that would cover another text is left out.
    for (const GridTick& tick : GridTicks(projection)) {
        PlacedText label = GridLabelAt(dc, font, tick, frame);
        const PixelBox rim = Inflated(label.box, 2);
        if (Collides(rim, taken)) continue;
        taken.push_back(rim);
        overlay.gridLabels.push_back(std::move(label));
    }
    return overlay;
}

void DrawChartOverlay(HDC dc, HFONT font, const StereographicProjection& projection,
                      ChartOverlay& overlay) {
    for (const PlacedText& label : overlay.gridLabels)
        DrawHaloText(dc, font, label.text, label.xPx, label.yPx, kGridLabelColour);
    if (overlay.compassShown) DrawCompass(dc, font, projection, overlay.compassBox);
    if (!overlay.caption.empty())
        DrawHaloText(dc, font, overlay.captionText.text, overlay.captionText.xPx,
                     overlay.captionText.yPx, kCaptionColour);
    if (overlay.legend.shown) DrawLegend(dc, font, overlay.legend);
}
