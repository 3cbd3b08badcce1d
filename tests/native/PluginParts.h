#pragma once
// Every subsystem's state beside the frame, as the DLL holds one of each,
// and the identity record as the host reads it.
#include "catalog/CatalogLifecycle.h"
#include "chart/ChartState.h"
#include "dialogs/SearchState.h"
#include "info/RiseSet.h"
#include "plugin/Plugin.h"

inline CatalogInfo InfoOf(const Plugin& plugin, const CatalogStore& store) {
    CatalogInfo info;
    GetCatalogInfo(plugin, store, &info);
    return info;
}
