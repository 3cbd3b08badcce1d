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
// Reads list 106 from the host, and notes in the search state what the Find
// will need of it. The entries: the names of the host's "CNAME" records 1 to
// the count it reports (at most 255), up to the first record it refuses,
// without the "Ser2" record, whose number becomes serpensSecondIndex
// (SerpensRule.h); "1" to "88" when the host has no "CNAME" catalogue
// (constellationListHoldsNumbers).
std::vector<std::string> ReadConstellationList(Plugin& plugin, SearchState& search);
