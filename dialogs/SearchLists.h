#pragma once
// What the search dialog's lists hold. The Windows dialog only puts these
// texts into its combo boxes.
#include <string>
#include <vector>

#include "dialogs/SearchState.h"
#include "plugin/HostVocabulary.h"
#include "plugin/Plugin.h"

// The name of a "CNAME" record; the host's name need not carry its
// terminator inside the field.
std::string ConstellationName(const ConstellationRecord& record);

// List 104 in Flamsteed mode: "1" to "255".
std::vector<std::string> FlamsteedNumberEntries();
// List 105: "-" (any index), then "1" to "9".
std::vector<std::string> BayerIndexEntries();
// List 106: the names of the host's "CNAME" records 1 to the count it
// reports (at most 255), up to the first record it refuses, without the
// "Ser2" record, whose number goes into the search's serpensSecondIndex;
// "1" to "88" when the host has no "CNAME" catalogue. Notes in the search
// state which of the two the list holds.
std::vector<std::string> ConstellationListEntries(Plugin& plugin, SearchState& search);
