// The star information exports, and the position callback that the host's
// rising/setting dialog calls.
#include "catalog/CatalogStore.h"
#include "info/Description.h"
#include "info/RiseSet.h"
#include "plugin/ExportGuard.h"
#include "plugin/ModuleState.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"

namespace {

const StarTable& Table() { return ModuleState<CatalogStore>().table; }
const ChartState& Chart() { return ModuleState<ChartState>(); }

// The host passes no star number, so the star comes from the RiseSetState that AdvancedInfo
// filled. If the work throws, GuardedVoid swallows the exception and the callback returns
// normally.
void BSC_STDCALL RiseSetPositionCallback(double ignored, double* raDegrees, double* decDegrees) {
    GuardedVoid([&] {
        RiseSetPosition(Table(), Chart(), ModuleState<RiseSetState>(), raDegrees, decDegrees);
    });
}

}  // namespace

BSC_EXPORT int32_t BSC_STDCALL GetObjectStrings(int32_t index, char* buffer, int32_t size) {
    // ThePlugin throws after a failed start-up, so it is called inside the lambda, where Guarded
    // turns the exception into 0. The six arguments select the C++ overload, not this export
    // again.
    return Guarded(int32_t(0), [&] {
        return GetObjectStrings(ThePlugin(), Table(), Chart(), index, buffer, size);
    });
}

BSC_EXPORT int32_t BSC_STDCALL GetAdvancedInfoStrings(char* buffer, int32_t size) {
    return Guarded(int32_t(0), [&] { return GetAdvancedInfoStrings(ThePlugin(), buffer, size); });
}

BSC_EXPORT void BSC_STDCALL AdvancedInfo(int32_t index, int32_t unused) {
    GuardedVoid([&] {
        AdvancedInfo(ThePlugin(), Table(), Chart(), ModuleState<RiseSetState>(), index,
                     &RiseSetPositionCallback);
    });
}
