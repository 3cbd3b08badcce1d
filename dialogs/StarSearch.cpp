// Designation and HR-number search.
#include "dialogs/StarSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "catalog/DataFileCodec.h"
#include "catalog/RecordAccess.h"
#include "dialogs/SerpensRule.h"

namespace {

// The search reads only the first four bytes of a StarsBRecord: Flamsteed
// number, Bayer letter, Bayer index and constellation.
constexpr size_t kDesignationBytes = offsetof(StarsBHead, constellation) + 1;

bool DesignationMatches(const SearchRequest& request, const uint8_t* head) {
    const uint8_t flamsteedNumber = head[offsetof(StarsBHead, flamsteedNumber)];
    const char bayerLetter = char(head[offsetof(StarsBHead, bayerLetter)]);
    const char bayerIndex = char(head[offsetof(StarsBHead, bayerIndex)]);
    const int constellation = head[offsetof(StarsBHead, constellation)];
    bool match;
    if (request.searchMode == SearchMode::bayer) {
        match = bayerLetter == request.bayerLetter;
        // A space asks for any index, a star without one included.
        if (match && request.bayerIndex != ' ') match = bayerIndex == request.bayerIndex;
    } else {
        match = flamsteedNumber == request.flamsteedNumber;
    }
    // Constellation records count from 1: the 0 of a name that matched no
    // record matches no star, not even one whose byte is 0.
    if (!match || request.constellation == 0) return false;
    return ConstellationMatches(request, constellation);
}

}  // namespace

SearchOutcome SearchByDesignation(Plugin& plugin, const StarTable& table,
                                  const SearchState& search) {
    // Released in reverse order: STARSB.DAT's view first, then STARSA.DAT's.
    const std::unique_ptr<MappedFile> starsA = plugin.platform.MapForReading(kStarsAFileName);
    const std::unique_ptr<MappedFile> starsB = plugin.platform.MapForReading(kStarsBFileName);
    SearchOutcome outcome;
    if (!starsA || !starsB) {
        outcome.filesMapped = false;
        return outcome;
    }

    // Whatever the star count says, only whole records inside the view are read.
    const size_t recordsInView = starsA->Size() / kStarsARecordSize;
    const int32_t starCount = table.Count();
    const size_t scanned = starCount > 0 ? std::min(size_t(starCount), recordsInView) : 0;
    const uint8_t* const aData = starsA->Data();
    const DataFileBytes bFile{starsB->Data(), starsB->Size()};
    const SearchRequest& request = search.request;

    for (size_t i = 0; i < scanned; ++i) {
        const uint8_t* record = aData + i * kStarsARecordSize;
        int32_t detailOffset;
        std::memcpy(&detailOffset, record + offsetof(StarsARecord, detailOffset),
                    sizeof detailOffset);
        // A second record out of the view's reach cannot match.
        const uint8_t* designation =
            FieldAt(bFile, detailOffset, StarsBLayout::Head(), kDesignationBytes);
        if (!designation || !DesignationMatches(request, designation)) continue;

        const StarsARecord star = DecodeStarsARecord(record);
        outcome.found = true;
        outcome.starIndex = int32_t(i + 1);
        outcome.raDegrees = DecodeReal48(star.ra);
        outcome.decDegrees = DecodeReal48(star.dec);
        break;
    }
    return outcome;
}

SearchOutcome SearchByHrNumber(Plugin& plugin, const StarTable& table, const SearchState& search) {
    SearchOutcome outcome;
    const int32_t count = table.Count();
    for (int32_t index = 1; index <= count; ++index) {
        // The request keeps the low 16 bits of what was typed; so does the
        // comparison.
        if (uint16_t(table.Star(index).hrNumber) != search.request.hrNumber) continue;
        CatalogObject object = {};
        object.fullDetail = 0;  // the brief form: position from the table
        if (GetCatalogObject(plugin, table, index, &object, kCatalogObjectSize) == 0) break;
        outcome.found = true;
        outcome.starIndex = index;
        outcome.raDegrees = object.ra;
        outcome.decDegrees = object.dec;
        break;
    }
    return outcome;
}
