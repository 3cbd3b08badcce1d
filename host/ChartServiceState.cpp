/*
 * Keeps the one state object that the chart services and the chart commands share, and defines the
 * star symbol's geometry. SetUpChartServiceState fills in projection, bit depth and colours from
 * the options; fonts and the measuring DC are made on first use. Size, box and disc all go through
 * SymbolDiameterPx, so they agree.
 */
#include "host/ChartServiceState.h"

#include <stdexcept>

#include "host/HostContext.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr int32_t kLargestSizeCode = 50;

}  // namespace

ChartServiceState& TheChartServiceState() {
    static ChartServiceState host;
    return host;
}

HDC ChartServiceState::TextDc() {
    if (canvas) return canvas->Dc();
    if (!measuringDc_.Valid()) measuringDc_.Reset(CreateCompatibleDC(nullptr));
    if (!measuringDc_.Valid()) throw std::runtime_error("CreateCompatibleDC failed");
    return measuringDc_.Get();
}

const ChartFonts& ChartServiceState::Fonts() {
    const int32_t height = TheHostContext().commonParams.labelFontHeight;
    // Clamped for the comparison, so a height of 0 matches fonts of 1 pixel instead of rebuilding
    // them at each call.
    if (!fonts_ || fonts_->HeightPx() != (height < 1 ? 1 : height))
        fonts_ = std::make_unique<ChartFonts>(height);
    return *fonts_;
}

void SetUpChartServiceState(const ChartOptions& chart) {
    ChartServiceState& host = TheChartServiceState();
    host.projection.centreRaDeg = chart.centreRaDeg;
    host.projection.centreDecDeg = chart.centreDecDeg;
    host.projection.fieldDeg = chart.fieldDeg;
    host.projection.widthPx = chart.widthPx;
    host.projection.heightPx = chart.heightPx;
    host.deviceBitDepth = chart.oneBitDevice ? 1 : 24;
    for (COLORREF& colour : host.drawColours) colour = COLORREF(chart.defaultColour);
}

// Always odd: code 3 gives 7 pixels, code 0 gives 1, and 60 is cut to 50, giving 101.
int32_t SymbolDiameterPx(int32_t sizeCode) {
    if (sizeCode < 0) sizeCode = 0;
    if (sizeCode > kLargestSizeCode) sizeCode = kLargestSizeCode;
    return 2 * sizeCode + 1;
}

PixelBox SymbolBox(const DrawnStar& star) {
    const int32_t diameter = SymbolDiameterPx(star.sizeCode);
    return {star.x, star.y, star.x + diameter, star.y + diameter};
}

void DrawSymbolDisc(HDC dc, int32_t sizeCode, int32_t x, int32_t y, COLORREF colour) {
    const int32_t diameter = SymbolDiameterPx(sizeCode);
    if (diameter == 1) {
        SetPixel(dc, x, y, colour);
        return;
    }
    const ScopedBrush brush(CreateSolidBrush(colour));
    const ScopedPen pen(CreatePen(PS_SOLID, 1, colour));
    // Declared after brush and pen, so the selections end before those are deleted.
    const ScopedSelection brushSelected(dc, brush.Get());
    const ScopedSelection penSelected(dc, pen.Get());
    // Ellipse leaves out the right and bottom edges, so the disc spans exactly `diameter` pixels.
    Ellipse(dc, x, y, x + diameter, y + diameter);
}
