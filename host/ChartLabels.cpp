/*
 * Measures, places and draws the star labels in one pass over stars whose symbols are already laid
 * down. DrawStarLabels collects every symbol and label request first, lets PlaceLabels settle them
 * together, then writes the outcome back to the stars and draws the labels that found room.
 */
#include "host/ChartLabels.h"

int32_t DrawHaloLabel(HDC dc, const ChartFonts& fonts, const char* text, int32_t x, int32_t y,
                      COLORREF ink, COLORREF halo, int32_t* missingGlyphs) {
    // The rim must come first, as the ink pass has to cover its middle. Rim passes leave out
    // `missingGlyphs`, so a missing character is counted once, not nine times.
    SetTextColor(dc, halo);
    for (int32_t dy = -kLabelHaloPx; dy <= kLabelHaloPx; ++dy)
        for (int32_t dx = -kLabelHaloPx; dx <= kLabelHaloPx; ++dx)
            if (dx != 0 || dy != 0) LayOutLabel(dc, fonts, text, x + dx, y + dy, true);
    SetTextColor(dc, ink);
    return LayOutLabel(dc, fonts, text, x, y, true, missingGlyphs);
}

int32_t LabelBoxHeightPx(HDC dc, const ChartFonts& fonts) {
    // The earlier font is selected back before returning, so the caller's device context is
    // unchanged. If measuring fails, the nominal font height stands in.
    const HGDIOBJ previous = SelectObject(dc, fonts.Font(ChartFonts::kNormal, false));
    TEXTMETRICA metrics = {};
    const bool measured = GetTextMetricsA(dc, &metrics) != 0;
    SelectObject(dc, previous);
    return measured && metrics.tmHeight > 0 ? metrics.tmHeight : fonts.HeightPx();
}

void DrawStarLabels(HDC dc, const ChartFonts& fonts, std::vector<DrawnStar>& stars,
                    const PixelBox& frame, const std::vector<PixelBox>& keepClear,
                    const std::vector<PixelDisc>& keepClearDiscs, int32_t* missingGlyphs) {
    LabelLayoutInput layout;
    layout.frame = frame;
    layout.keepClear = keepClear;
    layout.keepClearDiscs = keepClearDiscs;
    layout.haloPx = kLabelHaloPx;
    const int32_t heightPx = LabelBoxHeightPx(dc, fonts);
    // Runs parallel to layout.labels, so placed[i] belongs to labelled[i]; push to both or
    // neither. The pointers hold only while `stars` is not resized.
    std::vector<DrawnStar*> labelled;
    for (DrawnStar& star : stars) {
        const PixelBox symbol = SymbolBox(star);
        // Stars without a label count too: their symbols are also passed to the layout.
        layout.symbols.push_back(symbol);
        if (!star.labelled) continue;
        labelled.push_back(&star);
        LabelRequest request;
        request.symbol = symbol;
        request.askedXPx = star.labelX;
        request.askedYPx = star.labelY;
        request.widthPx = star.labelWidth;
        request.heightPx = heightPx;
        layout.labels.push_back(request);
    }
    const std::vector<LabelPlacement> placed = PlaceLabels(layout);
    for (size_t i = 0; i < labelled.size(); ++i) {
        DrawnStar& star = *labelled[i];
        star.labelLeftOut = !placed[i].shown;
        if (star.labelLeftOut) continue;
        star.labelPlaced = true;
        star.placedX = placed[i].xPx;
        star.placedY = placed[i].yPx;
        star.placedHeight = heightPx;
        DrawHaloLabel(dc, fonts, star.label.c_str(), star.placedX, star.placedY, star.labelColour,
                      kTextHaloColour, missingGlyphs);
    }
}
