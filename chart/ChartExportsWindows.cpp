// The chart drawing exports: the calculation passes and the drawing calls.
#include "chart/ChartPass.h"
#include "chart/StarDrawing.h"
#include "plugin/ExportGuard.h"
#include "plugin/ModuleState.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"

namespace {

// The exports here share one store and one chart state through these two accessors, so drawing and
// hit tests read what the last pass wrote.
CatalogStore& Store() { return ModuleState<CatalogStore>(); }
ChartState& Chart() { return ModuleState<ChartState>(); }

}  // namespace

BSC_EXPORT void BSC_STDCALL Calculate(RunCallbackFn callback) {
    // The argument list alone picks the four-parameter Calculate of the chart code over this
    // export; the exports below forward the same way.
    GuardedVoid([&] { Calculate(ThePlugin(), Store(), Chart(), callback); });
}

// The four words between the window and the callback carry nothing we use.
BSC_EXPORT void BSC_STDCALL DetailCalculate(double raFrom, double raTo, double decFrom,
                                            double decTo, int32_t, int32_t, int32_t, int32_t,
                                            RunCallbackFn callback) {
    // The window goes on in degrees, unchanged. With raFrom 350 and raTo 370, a star at RA 5 fails
    // the first test, is tried again as 365 and falls inside.
    GuardedVoid([&] {
        DetailCalculate(ThePlugin(), Store(), Chart(), raFrom, raTo, decFrom, decTo,
                        callback);
    });
}

BSC_EXPORT void BSC_STDCALL DrawAll(void* dc, int32_t left, int32_t top, int32_t right,
                                    int32_t bottom, RangeCallbackFn callback) {
    // Both DrawAll functions take six arguments, so here only their types decide the overload.
    GuardedVoid([&] {
        DrawAll(ThePlugin(), Store(), Chart(), dc, PixelRect{left, top, right, bottom}, callback);
    });
}

// Belongs before the DrawObject calls of a detail view, which read the colour flag but do not
// refresh it.
BSC_EXPORT void BSC_STDCALL DetailBeginDraw(void* dc, int32_t, int32_t, int32_t, int32_t) {
    GuardedVoid([&] { DetailBeginDraw(ThePlugin(), Chart(), dc); });
}

BSC_EXPORT bool BSC_STDCALL DrawObject(void* dc, int32_t left, int32_t top, int32_t right,
                                       int32_t bottom, int32_t index) {
    return Guarded(false, [&] {
        return DrawObject(ThePlugin(), Store(), Chart(), dc, PixelRect{left, top, right, bottom},
                          index);
    });
}

BSC_EXPORT void BSC_STDCALL DetailEndDraw() {
    GuardedVoid([] { DetailEndDraw(Chart()); });
}

// False can still come with a filled rectangle, for a star that is in the table but not shown.
BSC_EXPORT bool BSC_STDCALL GetObjectRect(int32_t index, PixelRect* rect) {
    return Guarded(false,
                   [&] { return GetObjectRect(ThePlugin(), Store().table, Chart(), index, rect); });
}
