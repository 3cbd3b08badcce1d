#pragma once
// The two searches behind the star search dialog: by designation (Bayer or
// Flamsteed, read from the data files) and by HR number (from the table).
// Both read the search request and stop at the first star that matches.
#include <cstdint>

#include "catalog/StarTable.h"
#include "dialogs/SearchState.h"
#include "plugin/Plugin.h"

struct SearchOutcome {
    bool filesMapped = true;  // false: a data file could not be mapped
    bool found = false;
    int32_t starIndex = 0;    // from 1, in STARSA.DAT order
    double raDegrees = 0;     // J2000, as stored, no proper motion
    double decDegrees = 0;
};

// searchMode 1 (Flamsteed) or 2 (Bayer): one pass over read-only mappings of
// STARSA.DAT and STARSB.DAT, up to the table's star count.
SearchOutcome SearchByDesignation(Plugin& plugin, const StarTable& table,
                                  const SearchState& search);

// searchMode 0: the first table entry with the request's HR number.
SearchOutcome SearchByHrNumber(Plugin& plugin, const StarTable& table, const SearchState& search);
