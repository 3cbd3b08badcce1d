// The caption query and the search flow behind the host's search command.
#include "dialogs/SearchObjDialog.h"

#include <cstring>

#include "dialogs/StarSearch.h"
#include "plugin/HostBuffer.h"
#include "plugin/HostVocabulary.h"

bool SearchObjDialog(Plugin& plugin, const StarTable& table, const SearchState& search,
                     int32_t action, void* buffer, int32_t size,
                     const RunSearchDialogFn& runDialog) {
    if (action == kSearchActionCaption)
        return CopyTextToHost(plugin.texts.Get(textSearchItem), buffer, size);

    // The size is tested before the dialog runs, so nobody types criteria whose result could not
    // be handed over. The cast keeps the comparison signed: a negative size is refused instead of
    // turning into a huge unsigned one.
    if (!buffer || size < int32_t(sizeof(SearchResult))) return false;
    // Cancel (0) and a dialog that could not be made (-1) both leave the buffer untouched.
    if (runDialog() <= 0) return false;

    const SearchOutcome outcome = search.request.searchMode == SearchMode::hrNumber
                                      ? SearchByHrNumber(plugin, table, search)
                                      : SearchByDesignation(plugin, table, search);
    // Tested before `found`, which is false here too and would bring up the message about an
    // absent star. SearchByHrNumber leaves filesMapped true.
    if (!outcome.filesMapped) {
        // The host learns the catalogue, but no star.
        std::memcpy(buffer, kCatalogCode, sizeof kCatalogCode);
        return false;
    }
    if (!outcome.found) {
        plugin.platform.ShowErrorMessage(plugin.texts.Get(textStarAbsent),
                                         plugin.texts.Get(textError));
        return false;  // the buffer holds nothing the host could use
    }

    SearchResult result;
    static_assert(sizeof result.catalogCode == sizeof kCatalogCode, "");
    std::memcpy(result.catalogCode, kCatalogCode, sizeof result.catalogCode);
    result.starIndex = outcome.starIndex;
    result.ra = outcome.raDegrees;
    result.dec = outcome.decDegrees;
    // Copied as bytes, since the host's pointer need not be aligned for a SearchResult.
    std::memcpy(buffer, &result, sizeof result);
    return true;
}
