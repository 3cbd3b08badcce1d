#pragma once
// Loading the star table from the data files, and releasing it.
#include <cstdint>

#include "catalog/CatalogStore.h"
#include "plugin/Plugin.h"

// Both are refused (false; nothing changes) while a chart pass or a drawing
// walks the table: a host may call them from inside the services those call.
bool InitCatalog(Plugin& plugin, CatalogStore& store);
void FreeCatalog(Plugin& plugin, CatalogStore& store);
// Copies the 60 bytes of CatalogInfo, with the store's star count and loaded flag.
void GetCatalogInfo(const Plugin& plugin, const CatalogStore& store, void* info);
