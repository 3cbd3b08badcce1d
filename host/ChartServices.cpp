// The chart services: projection, symbols, colours, text and the drawing
// device. They draw on the canvas that the chart command has set up
// (ChartServiceState.h); without one, text is only measured and symbols go
// nowhere.
#include <windows.h>

#include <cstring>

#include "host/ChartServiceState.h"
#include "host/HostContext.h"
#include "plugin/HostExports.h"

namespace {

bool ProjectAndStore(double raDeg, double decDeg, int32_t* x, int32_t* y) {
    const ChartServiceState& state = TheChartServiceState();
    if (state.projectionAnswer) return state.projectionAnswer(raDeg, decDeg, x, y);
    int32_t px = 0, py = 0;
    if (!state.projection.Project(raDeg, decDeg, px, py)) return false;
    // Off-chart positions leave the caller's variables alone.
    if (x) *x = px;
    if (y) *y = py;
    return true;
}

}  // namespace

BSC_HOST_API bool BSC_STDCALL RaDecToXY(double raDegrees, double decDegrees, int32_t* x,
                                        int32_t* y) {
    return ProjectAndStore(raDegrees, decDegrees, x, y);
}

BSC_HOST_API bool BSC_STDCALL QuickRaDecToXY(int32_t raArcmin, int32_t decArcmin, int32_t* x,
                                             int32_t* y) {
    if (TheChartServiceState().quickProjectionAnswer)
        return TheChartServiceState().quickProjectionAnswer(raArcmin, decArcmin, x, y);
    return ProjectAndStore(raArcmin / 60.0, decArcmin / 60.0, x, y);
}

BSC_HOST_API void BSC_STDCALL GetSymbolSize(int32_t sizeCode, int32_t* width, int32_t* height) {
    const int32_t diameter = SymbolDiameterPx(sizeCode);
    if (width) *width = diameter;
    if (height) *height = diameter;
}

BSC_HOST_API void BSC_STDCALL DrawSymbol(int32_t sizeCode, int32_t x, int32_t y, int32_t colour) {
    ChartServiceState& host = TheChartServiceState();
    DrawnStar star;
    star.sizeCode = sizeCode;
    star.x = x;
    star.y = y;
    star.colour = COLORREF(colour) & 0xFFFFFF;
    host.drawn.push_back(star);
    if (host.canvas) DrawSymbolDisc(host.canvas->Dc(), sizeCode, x, y, star.colour);
}

BSC_HOST_API void BSC_STDCALL SetDrawColor(int32_t slot, int32_t colour) {
    if (slot < 0 || slot >= kDrawColourSlots) return;
    TheChartServiceState().drawColours[slot] = COLORREF(colour) & 0xFFFFFF;
}

BSC_HOST_API int32_t BSC_STDCALL DrawString(const char* text, int32_t x, int32_t y, int32_t mode) {
    if (!text) return 0;
    ChartServiceState& host = TheChartServiceState();
    // A drawn label belongs to the symbol drawn just before it.
    DrawnStar* star =
        mode == 1 && !host.drawn.empty() && !host.drawn.back().labelled ? &host.drawn.back() : nullptr;
    int32_t width = 0;
    if (host.labelWidthAnswer) {
        width = host.labelWidthAnswer(text);
    } else {
        const bool defer = star && host.deferLabels;
        const bool draw = mode == 1 && host.canvas && !defer;
        const HDC dc = host.TextDc();
        if (draw) SetTextColor(dc, host.drawColours[kTextColourSlot]);
        width = LayOutLabel(dc, host.Fonts(), text, x, y, draw,
                            draw ? &host.missingGlyphs : nullptr);
    }
    if (star) {
        star->labelled = true;
        star->label = text;
        star->labelX = x;
        star->labelY = y;
        star->labelWidth = width;
        star->labelColour = host.drawColours[kTextColourSlot];
    }
    return width;
}

// Not declared in HostExports.h: the plug-in finds it with GetProcAddress.
extern "C" __declspec(dllexport) int32_t BSC_STDCALL GetDrawDeviceBitDepth() {
    return TheChartServiceState().deviceBitDepth;
}
