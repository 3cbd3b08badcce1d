/*
 * Plans and draws what lies over the chart besides the stars. PlanChartOverlay places the legend,
 * the caption, the N/E marker and the grid labels in that order; each one placed adds its box to a
 * list that the later ones must avoid, so the order is also the priority. DrawChartOverlay then
 * paints the plan, and KeepClear gives its boxes to whoever places more text. Planning and drawing
 * need the same font, since the boxes come from measured text. Grid and boundary lines are not
 * part of the plan and are drawn straight from the projection.
 */
#include "host/ChartDecorations.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/AnsiText.h"
#include "host/ChartGridLayout.h"
#include "host/HostTexts.h"
#include "host/PanelPlacement.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr int32_t kEdgeGapPx = 3;          // between the picture's edge and a text
constexpr int32_t kCompassSizePx = 60;     // the N/E marker's square
constexpr int32_t kEdgeTextRowPx = 14;     // the grid labels' row along an edge

// If the range is empty, as for a text wider than the picture, the low end wins: the text starts
// at the left or top edge and runs off the other side.
int32_t Clamped(int32_t value, int32_t low, int32_t high) {
    return high < low ? low : std::min(std::max(value, low), high);
}

// The box's right and bottom are exclusive: 40 pixels of text at x 5 give a right edge of 45.
PlacedText TextAt(HDC dc, HFONT font, const std::string& text, int32_t x, int32_t y) {
    const SIZE size = MeasureText(dc, font, text);
    return {text, x, y, {x, y, x + int32_t(size.cx), y + int32_t(size.cy)}};
}

// Boxes that merely touch share no area and do not collide.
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
    // With the line at y 100 and a text 13 high, the label starts at 87 and its box ends at 100,
    // just above the line.
    case FrameEdge::kLeft: x = frame.left + kEdgeGapPx; y = int32_t(std::lround(tick.yPx)) - h; break;
    case FrameEdge::kRight: x = frame.right - kEdgeGapPx - w; y = int32_t(std::lround(tick.yPx)) - h; break;
    case FrameEdge::kTop: x = int32_t(std::lround(tick.xPx)) + kEdgeGapPx; y = frame.top + 1; break;
    case FrameEdge::kBottom: x = int32_t(std::lround(tick.xPx)) + kEdgeGapPx; y = frame.bottom - 1 - h; break;
    }
    // Near a corner the label slides along the edge, away from its line, to stay inside. In a
    // picture 800 wide, a label of 40 starts at 759 at most.
    x = Clamped(x, frame.left + 1, frame.right - 1 - w);
    y = Clamped(y, frame.top + 1, frame.bottom - 1 - h);
    return TextAt(dc, font, tick.text, x, y);
}

void DrawPieces(HDC dc, const std::vector<std::vector<PlanePoint>>& pieces) {
    for (const auto& piece : pieces)
        for (size_t i = 0; i < piece.size(); ++i) {
            const int x = int(std::lround(piece[i].xPx)), y = int(std::lround(piece[i].yPx));
            // The first point only moves the pen, so separate pieces are not joined by a stray
            // line.
            if (i == 0)
                MoveToEx(dc, x, y, nullptr);
            else
                LineTo(dc, x, y);
        }
}

}  // namespace

// The negative height asks GDI for a character height, without the font's internal leading.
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
    // A failed measurement counts as zero size, so the caller gets no error.
    if (!GetTextExtentPoint32W(dc, wide.data(), int(wide.size()), &size)) size = {};
    // Empty text has no width but keeps the font's line height. The metrics are those of the
    // selected font, so this must stay within the selection's scope.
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
    // With an opaque background each of the nine passes would fill its text's rectangle, wiping
    // out the picture and the passes before it. The mode and the last text colour stay set in the
    // DC.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextHaloColour);
    // Eight copies, each shifted by one pixel, form the rim, and the ink goes over them. The text
    // therefore reaches one pixel beyond its measured box on every side, which the planning code
    // allows for by inflating boxes.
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
    // Lets the picture show through the gaps of the dotted pen, which GDI would otherwise fill
    // with the background colour.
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

// Caption and grid labels are widened by one pixel for their rim. The marker's ink box already
// includes its rims, and the legend's box is used as it stands.
std::vector<PixelBox> ChartOverlay::KeepClear() const {
    std::vector<PixelBox> boxes;
    if (!caption.empty()) boxes.push_back(Inflated(captionText.box, 1));
    if (legend.shown) boxes.push_back(legend.box);
    if (compass.shown) boxes.push_back(compass.inkBox);
    for (const PlacedText& label : gridLabels) boxes.push_back(Inflated(label.box, 1));
    return boxes;
}

ChartOverlay PlanChartOverlay(HDC dc, HFONT font, const StereographicProjection& projection,
                              const std::string& caption, std::vector<LegendSize> legendSizes,
                              std::vector<LegendColour> legendColours,
                              const std::vector<PixelBox>& symbols) {
    ChartOverlay overlay;
    overlay.frame = {0, 0, projection.widthPx, projection.heightPx};
    const PixelBox& frame = overlay.frame;
    std::vector<PixelBox> taken;

    // The legend where it hides the fewest stars, if it takes at most a
    // quarter of the picture.
    LegendPanel& legend = overlay.legend;
    legend.sizes = std::move(legendSizes);
    legend.colours = std::move(legendColours);
    // Sizes and colours must be in the panel before it is measured; the width and height read next
    // come from this call.
    MeasureLegend(dc, font, legend);
    const int32_t legendW = legend.box.WidthPx(), legendH = legend.box.HeightPx();
    // Half the width and half the height at most, margins included: in a picture of 800 by 600 the
    // legend may be up to 394 by 294.
    legend.shown = !legend.sizes.empty() && legendW + 2 * kEdgeGapPx <= frame.WidthPx() / 2 &&
                   legendH + 2 * kEdgeGapPx <= frame.HeightPx() / 2;
    if (legend.shown) {
        legend.box = BoxInCorner(frame, legendW, legendH, kEdgeGapPx,
                                 LegendCorner(frame, legendW, legendH, kEdgeGapPx, symbols));
        taken.push_back(legend.box);
    }

    // The caption along the bottom edge, else the top, from the left or from
    // the legend's right: the first place inside the picture and off the legend.
    overlay.caption = caption;
    if (!caption.empty()) {
        const int32_t h = int32_t(MeasureText(dc, font, caption).cy);
        const int32_t left = frame.left + kEdgeGapPx + 2;
        // Without a legend this equals `left`, and the second and fourth places merely repeat the
        // first and third.
        const int32_t besideLegend = legend.shown ? legend.box.right + kEdgeGapPx + 2 : left;
        const PixelPoint places[] = {{left, frame.bottom - kEdgeGapPx - h},
                                     {besideLegend, frame.bottom - kEdgeGapPx - h},
                                     {left, frame.top + kEdgeGapPx},
                                     {besideLegend, frame.top + kEdgeGapPx}};
        // The fallback: when no place passes the test below, the caption stays at the first one,
        // even if it runs off the picture or over the legend.
        overlay.captionText = TextAt(dc, font, caption, places[0].xPx, places[0].yPx);
        for (const PixelPoint& place : places) {
            const PlacedText text = TextAt(dc, font, caption, place.xPx, place.yPx);
            if (text.box.right <= frame.right - kEdgeGapPx && !Collides(text.box, taken)) {
                overlay.captionText = text;
                break;
            }
        }
        // Recorded for the fallback too, so the marker and the grid labels keep off the caption
        // wherever it ended up.
        taken.push_back(Inflated(overlay.captionText.box, 1));
    }

    // The N/E marker top right, below the row of grid labels along the edge;
    // where the legend is, in the free corner where it hides the least. Only
    // if the picture has room.
    if (frame.WidthPx() >= 4 * kCompassSizePx && frame.HeightPx() >= 4 * kCompassSizePx) {
        const PixelBox belowAndAbove = {frame.left, frame.top + kEdgeTextRowPx, frame.right,
                                        frame.bottom - kEdgeTextRowPx};
        // Negative until a corner has been accepted.
        int64_t least = -1;
        for (FrameCorner corner : {FrameCorner::kTopRight, FrameCorner::kTopLeft,
                                   FrameCorner::kBottomRight, FrameCorner::kBottomLeft}) {
            const PixelBox inCorner = BoxInCorner(belowAndAbove, kCompassSizePx, kCompassSizePx,
                                                  kEdgeGapPx, corner);
            // Planned anew for each corner, because the directions of north and east change across
            // the picture.
            CompassMarker compass = PlanCompass(dc, font, projection, inCorner);
            const PixelBox& ink = compass.inkBox;
            // The ink is tested and not the square, since a letter may reach beyond the square's
            // edge.
            if (ink.left < frame.left || ink.top < frame.top || ink.right > frame.right ||
                ink.bottom > frame.bottom || Collides(ink, taken))
                continue;
            const int64_t hidden = HiddenStarlight(ink, symbols);
            // Only a strictly smaller amount replaces the earlier choice, so on a tie the corner
            // listed first stays.
            if (least >= 0 && hidden >= least) continue;
            least = hidden;
            compass.shown = true;
            overlay.compass = compass;
            // Top right is tried first and taken as soon as it fits, whatever it hides. The other
            // corners compete only when it does not. If none fits, the overlay's marker stays
            // hidden.
            if (corner == FrameCorner::kTopRight) break;
        }
        if (overlay.compass.shown) taken.push_back(overlay.compass.inkBox);
    }

    // Grid labels where they fit; one that would cover another text is left out.
    for (const GridTick& tick : GridTicks(projection)) {
        PlacedText label = GridLabelAt(dc, font, tick, frame);
        // One pixel for the halo and one to spare. Accepted labels are stored with this margin as
        // well, so two of them stand at least four pixels apart, and of two that clash the earlier
        // tick keeps its label.
        const PixelBox rim = Inflated(label.box, 2);
        if (Collides(rim, taken)) continue;
        taken.push_back(rim);
        overlay.gridLabels.push_back(std::move(label));
    }
    return overlay;
}

void DrawChartOverlay(HDC dc, HFONT font, ChartOverlay& overlay) {
    for (const PlacedText& label : overlay.gridLabels)
        DrawHaloText(dc, font, label.text, label.xPx, label.yPx, kGridLabelColour);
    DrawCompass(dc, font, overlay.compass);
    if (!overlay.caption.empty())
        DrawHaloText(dc, font, overlay.captionText.text, overlay.captionText.xPx,
                     overlay.captionText.yPx, kCaptionColour);
    // Drawn last, so the legend stays readable where a caption had to fall back onto it.
    if (overlay.legend.shown) DrawLegend(dc, font, overlay.legend);
}
