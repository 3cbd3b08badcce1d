// The frame's export: the catalogue identity record.
#include "plugin/ExportGuard.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"

BSC_EXPORT void BSC_STDCALL GetCatalogInfo(CatalogInfo* info) {
    GuardedVoid([&] {
        if (info) GetCatalogInfo(ThePlugin(), info);
    });
}
