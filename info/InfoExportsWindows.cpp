// The star information exports, and the position callback that the host's
// rising/setting dialog calls.
#include "info/Description.h"
#include "info/RiseSet.h"
#include "plugin/ExportGuard.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"

namespace {

void BSC_STDCALL RiseSetPositionCallback(double ignored, double* raDegrees, double* decDegrees) {
    GuardedVoid([&] { RiseSetPosition(ThePlugin(), raDegrees, decDegrees); });
}

}  // namespace

BSC_EXPORT int32_t BSC_STDCALL GetObjectStrings(int32_t index, char* buffer, int32_t size) {
    return Guarded(int32_t(0), [&] { return GetObjectStrings(ThePlugin(), index, buffer, size); });
}

BSC_EXPORT int32_t BSC_STDCALL GetAdvancedInfoStrings(char* buffer, int32_t size) {
    return Guarded(int32_t(0), [&] { return GetAdvancedInfoStrings(ThePlugin(), buffer, size); });
}

BSC_EXPORT void BSC_STDCALL AdvancedInfo(int32_t index, int32_t unused) {
    GuardedVoid([&] { AdvancedInfo(ThePlugin(), index, &RiseSetPositionCallback); });
}
