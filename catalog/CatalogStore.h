#pragma once
// The catalogue store's state: the star table from InitCatalog to FreeCatalog,
// whether a catalogue is loaded, and the star-colour option that InitCatalog
// reads, the option dialog changes and FreeCatalog saves.
#include "catalog/StarTable.h"

struct CatalogStore {
    StarTable table;
    bool loaded = false;
    bool starColoursEnabled = false;
};
