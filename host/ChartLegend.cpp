// The legend panel: the symbol size of each whole magnitude, and the B-V
// colour classes when the stars are drawn in colour.
#include <algorithm>

#include "host/ChartDecorations.h"
#include "host/ChartServiceState.h"
#include "host/HostTexts.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr int32_t kPaddingPx = 6;
constexpr int32_t kCellGapPx = 6;
constexpr int32_t kRowGapPx = 4;
constexpr int32_t kColourSampleSizeCode = 4;  // a disc 9 pixels across

// Lays the legend out from its box's top-left corner; draws it when `draw`.
// Returns the size it takes, so measuring and drawing always agree.
SIZE LayOutLegend(HDC dc, HFONT font, LegendPanel& legend, bool draw) {
    const int32_t left = legend.box.left + kPaddingPx;
    int32_t y = legend.box.top + kPaddingPx;
    int32_t widest = 0;
    const int32_t textH = int32_t(MeasureText(dc, font, "0").cy);

    auto title = [&](const char* text) {
        if (draw) DrawHaloText(dc, font, text, left, y, kCaptionColour);
        widest = std::max(widest, int32_t(MeasureText(dc, font, text).cx));
        y += textH + 2;
    };

    // The magnitudes: a disc of each size over its magnitude.
    if (draw) legend.sizeCentres.clear();
    title(TheChartTexts().legendMagnitude);
    int32_t largest = 1;
    for (const LegendSize& size : legend.sizes) largest = std::max(largest, SymbolDiameterPx(size.sizeCode));
    int32_t x = left;
    for (const LegendSize& size : legend.sizes) {
        const int32_t diameter = SymbolDiameterPx(size.sizeCode);
        const int32_t textW = int32_t(MeasureText(dc, font, size.text).cx);
        const int32_t cell = std::max(diameter, textW);
        const int32_t cx = x + cell / 2;
        const int32_t cy = y + largest / 2;
        if (draw) {
            DrawSymbolDisc(dc, size.sizeCode, cx - diameter / 2, cy - diameter / 2,
                           kCaptionColour);
            legend.sizeCentres.push_back({cx, cy});
            DrawHaloText(dc, font, size.text, cx - textW / 2, y + largest + 1, kCaptionColour);
        }
        x += cell + kCellGapPx;
    }
    widest = std::max(widest, x - kCellGapPx - left);
    y += largest + 1 + textH;

    // The colour classes, as many to a row as fit under the magnitudes.
    if (draw) legend.colourCentres.clear();
    if (!legend.colours.empty()) {
        y += kRowGapPx;
        title(TheChartTexts().legendColour);
        const int32_t diameter = SymbolDiameterPx(kColourSampleSizeCode);
        const int32_t rowWidth = std::max(widest, int32_t(150));
        x = left;
        for (const LegendColour& colour : legend.colours) {
            const int32_t textW = int32_t(MeasureText(dc, font, colour.text).cx);
            const int32_t item = diameter + 3 + textW;
            if (x > left && x - left + item > rowWidth) {
                x = left;
                y += textH + 2;
            }
            if (draw) {
                const int32_t top = y + (textH - diameter) / 2;
                DrawSymbolDisc(dc, kColourSampleSizeCode, x, top, COLORREF(colour.colour));
                legend.colourCentres.push_back({x + diameter / 2, top + diameter / 2});
                DrawHaloText(dc, font, colour.text, x + diameter + 3, y, kCaptionColour);
            }
            x += item + kCellGapPx + 2;
            widest = std::max(widest, x - kCellGapPx - 2 - left);
        }
        y += textH;
    }
    return {widest + 2 * kPaddingPx, y + kPaddingPx - legend.box.top};
}

}  // namespace

void MeasureLegend(HDC dc, HFONT font, LegendPanel& legend) {
    legend.box = {0, 0, 0, 0};
    const SIZE size = LayOutLegend(dc, font, legend, false);
    legend.box = {0, 0, int32_t(size.cx), int32_t(size.cy)};
}

void DrawLegend(HDC dc, HFONT font, LegendPanel& legend) {
    const RECT panel = {legend.box.left, legend.box.top, legend.box.right, legend.box.bottom};
    const ScopedBrush fill(CreateSolidBrush(kPanelColour));
    FillRect(dc, &panel, fill.Get());
    const ScopedBrush edge(CreateSolidBrush(kPanelEdgeColour));
    FrameRect(dc, &panel, edge.Get());
    LayOutLegend(dc, font, legend, true);
}
