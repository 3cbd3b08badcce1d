#pragma once
// The Serpens rule, the one part of the search that is not a plain
// comparison. The host's "CNAME" catalogue holds Serpens twice, the record of
// its second part (code "Ser2") right after the first. The constellation list
// leaves the second out, and choosing the first finds the stars of both.
#include <cstdint>
#include <cstring>

#include "dialogs/SearchState.h"
#include "plugin/HostRecords.h"
#include "plugin/HostVocabulary.h"

// A fill of the list: true for the record of Serpens's second part, which the
// list leaves out; its number `number` is kept for the Find.
inline bool LeaveOutOfConstellationList(SearchState& search, const ConstellationRecord& record,
                                        int32_t number) {
    if (std::memcmp(record.code, kSerpensSecondCode, sizeof record.code) != 0) return false;
    search.serpensSecondIndex = number;
    return true;
}

// The Find: whether the chosen record is the one just before Serpens's second
// part, so that it stands for both (the request's serpensBothParts).
inline bool StandsForBothSerpensParts(const SearchState& search, uint8_t constellation) {
    return search.serpensSecondIndex >= 0 &&
           int32_t(constellation) == search.serpensSecondIndex - 1;
}

// The search: whether a star's constellation byte `starConstellation` is the
// request's constellation, or the record after it when that one stands for
// both parts. Compared as integers: 255 + 1 matches no byte.
inline bool ConstellationMatches(const SearchRequest& request, int32_t starConstellation) {
    if (starConstellation == request.constellation) return true;
    return request.serpensBothParts && starConstellation == int32_t(request.constellation) + 1;
}
