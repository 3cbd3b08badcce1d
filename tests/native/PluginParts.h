#pragma once
// A plug-in on a recording host and in-memory files, with every subsystem's
// state beside the frame, as the DLL holds one of each; and the identity
// record as the host reads it. Tests derive their fixtures from PluginParts
// (or hold one), so a new state costs one line here.
#include "FakeHost.h"
#include "FakePlatform.h"
#include "catalog/CatalogLifecycle.h"
#include "chart/ChartState.h"
#include "dialogs/SearchState.h"
#include "info/RiseSet.h"
#include "plugin/Plugin.h"

// Not started: a test sets the host's version text and the files first, then
// calls StartPlugin.
struct PluginParts {
    FakeHost host;
    FakePlatform platform;
    Plugin plugin{host, platform};
    CatalogStore store;
    ChartState chart;
    RiseSetState riseSet;
    SearchState search;
};

inline CatalogInfo InfoOf(const Plugin& plugin, const CatalogStore& store) {
    CatalogInfo info;
    GetCatalogInfo(plugin, store, &info);
    return info;
}
