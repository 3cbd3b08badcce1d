// The chart services: projection, symbols, colours, text and the drawing
// device. For now the host has no chart: nothing is on it and nothing is
// drawn.
#include <windows.h>

#include "plugin/HostExports.h"

BSC_HOST_API bool BSC_STDCALL RaDecToXY(double raDegrees, double decDegrees, int32_t* x,
                                        int32_t* y) {
    return false;
}

BSC_HOST_API bool BSC_STDCALL QuickRaDecToXY(int32_t raArcmin, int32_t decArcmin, int32_t* x,
                                             int32_t* y) {
    return false;
}

BSC_HOST_API void BSC_STDCALL GetSymbolSize(int32_t sizeCode, int32_t* width, int32_t* height) {
    if (width) *width = 0;
    if (height) *height = 0;
}

BSC_HOST_API void BSC_STDCALL DrawSymbol(int32_t sizeCode, int32_t x, int32_t y, int32_t colour) {}

BSC_HOST_API void BSC_STDCALL SetDrawColor(int32_t slot, int32_t colour) {}

BSC_HOST_API int32_t BSC_STDCALL DrawString(const char* text, int32_t x, int32_t y, int32_t mode) {
    return 0;
}

// Not declared in HostExports.h: the plug-in finds it with GetProcAddress.
extern "C" __declspec(dllexport) int32_t BSC_STDCALL GetDrawDeviceBitDepth() { return 24; }
