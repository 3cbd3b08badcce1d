/*
 * Scores a panel at each corner of the frame by the full area of the symbols it would overlap, and
 * picks the corner with the lowest score.
 */
#include "host/PanelPlacement.h"

PixelBox BoxInCorner(const PixelBox& frame, int32_t widthPx, int32_t heightPx, int32_t gapPx,
                     FrameCorner corner) {
    const bool right = corner == FrameCorner::kBottomRight || corner == FrameCorner::kTopRight;
    const bool bottom = corner == FrameCorner::kBottomRight || corner == FrameCorner::kBottomLeft;
    // With frame.right 800, a gap of 10 and a width of 200 the box runs from 590 to 790.
    const int32_t left = right ? frame.right - gapPx - widthPx : frame.left + gapPx;
    const int32_t top = bottom ? frame.bottom - gapPx - heightPx : frame.top + gapPx;
    return {left, top, left + widthPx, top + heightPx};
}

int64_t HiddenStarlight(const PixelBox& box, const std::vector<PixelBox>& symbols) {
    int64_t hidden = 0;
    for (const PixelBox& symbol : symbols)
        if (OverlapAreaPx(box, symbol) > 0) hidden += int64_t(symbol.WidthPx()) * symbol.HeightPx();
    return hidden;
}

FrameCorner LegendCorner(const PixelBox& frame, int32_t widthPx, int32_t heightPx, int32_t gapPx,
                         const std::vector<PixelBox>& symbols) {
    FrameCorner best = FrameCorner::kBottomRight;
    // Negative means no corner has been scored yet, so the first one is taken whatever it hides.
    int64_t least = -1;
    for (FrameCorner corner : kFrameCorners) {
        const int64_t hidden =
            HiddenStarlight(BoxInCorner(frame, widthPx, heightPx, gapPx, corner), symbols);
        // Strictly less, so hidden areas of 50, 30, 30 and 40 choose the second corner, not the
        // third.
        if (least < 0 || hidden < least) {
            least = hidden;
            best = corner;
        }
    }
    return best;
}
