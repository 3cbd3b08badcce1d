// The catalogue store's exports, and the identity record that reports the
// store's star count and loaded flag.
#include "catalog/CatalogLifecycle.h"
#include "catalog/RecordAccess.h"
#include "plugin/ExportGuard.h"
#include "plugin/ModuleState.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"

BSC_EXPORT void BSC_STDCALL GetCatalogInfo(CatalogInfo* info) {
    GuardedVoid([&] {
        // The three-argument call picks the overload in CatalogLifecycle, which copies into info
        // unchecked, hence the null test here.
        if (info) GetCatalogInfo(ThePlugin(), ModuleState<CatalogStore>(), info);
    });
}

BSC_EXPORT bool BSC_STDCALL InitCatalog() {
    // A failed load returns false and leaves the table already in the store as it was.
    return Guarded(false, [] { return InitCatalog(ThePlugin(), ModuleState<CatalogStore>()); });
}

BSC_EXPORT void BSC_STDCALL FreeCatalog() {
    // Does nothing unless a catalogue is loaded, so a repeated call does not save the colour
    // option again.
    GuardedVoid([] { FreeCatalog(ThePlugin(), ModuleState<CatalogStore>()); });
}

BSC_EXPORT int32_t BSC_STDCALL GetCatalogObject(int32_t index, void* object, int32_t size) {
    return Guarded(int32_t(0), [&] {
        // Only the table is passed, not the loaded flag; after FreeCatalog that table is empty.
        return GetCatalogObject(ThePlugin(), ModuleState<CatalogStore>().table, index, object,
                                size);
    });
}
