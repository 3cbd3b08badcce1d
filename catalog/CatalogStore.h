#pragma once
// The catalogue store's state: the star table from InitCatalog to FreeCatalog,
// whether a catalogue is loaded, and the star-colour option that InitCatalog
// reads, the option dialog changes and FreeCatalog saves.
#include <cstdint>

#include "catalog/StarTable.h"

struct CatalogStore {
    StarTable table;
    bool loaded = false;
    bool starColoursEnabled = false;
    // Chart passes and drawings walking the table now. They call the host
    // with references into the table held, so a host that calls back into
    // the plug-in from there must not have the table rebuilt, freed or
    // rewritten under them: InitCatalog, FreeCatalog and another pass are
    // refused while this is not zero.
    int32_t walks = 0;

    bool Walked() const { return walks > 0; }
};

// Marks the store's table as walked for the scope's duration.
class TableWalk {
public:
    explicit TableWalk(CatalogStore& store) : store_(store) { ++store_.walks; }
    ~TableWalk() { --store_.walks; }
    TableWalk(const TableWalk&) = delete;
    TableWalk& operator=(const TableWalk&) = delete;

private:
    CatalogStore& store_;
};
