// From the search dialog's controls to the search criteria.
#include "dialogs/FindCriteria.h"

#include "dialogs/SearchLists.h"
#include "dialogs/SerpensRule.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ParseUnsignedDecimal(const std::string& text, uint32_t& value) {
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    uint64_t number = 0;
    size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        number = number * 10 + uint64_t(text[at] - '0');
        if (number > UINT32_MAX) return false;
    }
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (digits == 0 || at != text.size()) return false;
    value = uint32_t(number);
    return true;
}

uint8_t FindConstellationNumber(Plugin& plugin, const SearchState& search,
                                const std::string& name) {
    if (search.constellationListHoldsNumbers) {
        uint32_t number = 0;
        return ParseUnsignedDecimal(name, number) ? uint8_t(number) : 0;
    }
    for (int number = 1; number <= kLastConstellationNumber; ++number) {
        ConstellationRecord record = {};
        if (plugin.host.GetAnotherCatalogObject(kConstellationCatalogue, number, &record,
                                                int32_t(sizeof record)) <= 0)
            // No record by that name up to the host's last or to one it
            // refused: the refused record's number may well be a star's.
            return 0;
        if (ConstellationName(record) == name) return uint8_t(number);
    }
    return 0;  // no match among 255 records; 0 names no record
}

bool ApplyFindInput(Plugin& plugin, SearchState& search, const FindInput& input) {
    SearchRequest& request = search.request;
    switch (input.mode) {
    case SearchMode::bayer:
        request.searchMode = SearchMode::bayer;
        request.bayerLetter = input.letterOrNumber.empty() ? 0 : input.letterOrNumber[0];
        request.bayerIndex = input.bayerIndex.empty() ? 0 : input.bayerIndex[0];
        if (request.bayerIndex == '-') request.bayerIndex = ' ';  // any index
        break;
    case SearchMode::flamsteed: {
        // The list holds only the numbers 1 to 255.
        uint32_t number = 0;
        ParseUnsignedDecimal(input.letterOrNumber, number);
        request.searchMode = SearchMode::flamsteed;
        request.flamsteedNumber = uint8_t(number);
        break;
    }
    case SearchMode::hrNumber: {
        uint32_t number = 0;
        if (!ParseUnsignedDecimal(input.hrNumber, number)) return false;
        request.searchMode = SearchMode::hrNumber;
        request.hrNumber = uint16_t(number);  // low 16 bits, as typed above 65535
        return true;
    }
    }
    request.constellation = FindConstellationNumber(plugin, search, input.constellation);
    request.serpensBothParts = StandsForBothSerpensParts(search, request.constellation);
    return true;
}
