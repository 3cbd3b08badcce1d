// The catalogue store's exports.
#include "catalog/CatalogLifecycle.h"
#include "catalog/RecordAccess.h"
#include "plugin/ExportGuard.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"

BSC_EXPORT bool BSC_STDCALL InitCatalog() {
    return Guarded(false, [] { return InitCatalog(ThePlugin()); });
}

BSC_EXPORT void BSC_STDCALL FreeCatalog() {
    GuardedVoid([] { FreeCatalog(ThePlugin()); });
}

BSC_EXPORT int32_t BSC_STDCALL GetCatalogObject(int32_t index, void* object, int32_t size) {
    return Guarded(int32_t(0), [&] { return GetCatalogObject(ThePlugin(), index, object, size); });
}
