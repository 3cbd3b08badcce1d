// The contents of the search dialog's lists.
#include "dialogs/SearchLists.h"

#include <algorithm>
#include <cstring>

#include "dialogs/SerpensRule.h"

namespace {

constexpr int kFlamsteedNumberMax = 255;
constexpr int kBayerIndexMax = 9;
// Without the host's catalogue the list offers the numbers of the 88
// constellations.
constexpr int kConstellationCount = 88;

std::vector<std::string> NumberTexts(int last) {
    std::vector<std::string> texts;
    texts.reserve(size_t(last));
    for (int n = 1; n <= last; ++n) texts.push_back(std::to_string(n));
    return texts;
}

}  // namespace

std::string ConstellationName(const ConstellationRecord& record) {
    return std::string(SlotText(record.name));
}

std::vector<std::string> FlamsteedNumberEntries() { return NumberTexts(kFlamsteedNumberMax); }

std::vector<std::string> BayerIndexEntries() {
    std::vector<std::string> texts = NumberTexts(kBayerIndexMax);
    texts.insert(texts.begin(), "-");
    return texts;
}

std::vector<std::string> ReadConstellationList(Plugin& plugin, SearchState& search) {
    CatalogInfo info = {};
    search.constellationListHoldsNumbers =
        !plugin.host.GetAnotherCatalogInfo(kConstellationCatalogue, &info);
    if (search.constellationListHoldsNumbers) return NumberTexts(kConstellationCount);

    // Records 1 to the count the host reports, and no further than a star's
    // constellation byte reaches; the first record the host refuses ends the
    // list, so every name shown lies before any refusal and the Find's walk,
    // which stops at the same places, reaches it.
    const int32_t count = std::min(int32_t(info.starCount), kLastConstellationNumber);
    std::vector<std::string> names;
    for (int32_t number = 1; number <= count; ++number) {
        ConstellationRecord record = {};
        if (plugin.host.GetAnotherCatalogObject(kConstellationCatalogue, number, &record,
                                                int32_t(sizeof record)) <= 0)
            break;
        if (LeaveOutOfConstellationList(search, record, number)) continue;
        names.push_back(ConstellationName(record));
    }
    return names;
}
