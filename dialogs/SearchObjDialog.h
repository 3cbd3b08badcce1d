#pragma once
// SearchObjDialog: the host's command to find a star in this catalogue.
#include <cstdint>
#include <functional>

#include "catalog/StarTable.h"
#include "dialogs/SearchState.h"
#include "plugin/Plugin.h"

// Runs the modal search dialog and returns its end code: 1 Find, 0 Cancel or
// close, -1 when the dialog could not be made. The dialog leaves its criteria
// in the search request.
using RunSearchDialogFn = std::function<int32_t()>;

// action 1: copies the command's caption text into `buffer` when it fits
// `size` with its terminator. Any other action: runs the dialog, searches,
// and writes a SearchResult (26 bytes) for the star found. True when the
// buffer received what was asked for.
bool SearchObjDialog(Plugin& plugin, const StarTable& table, const SearchState& search,
                     int32_t action, void* buffer, int32_t size,
                     const RunSearchDialogFn& runDialog);
