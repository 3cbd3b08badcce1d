// InitCatalog and FreeCatalog: the star table's life between the host's
// opening and closing of the catalogue.
#include "catalog/CatalogLifecycle.h"

#include "catalog/CannotOpenMessage.h"
#include "catalog/ColourClasses.h"
#include "catalog/DataFileCodec.h"
#include "plugin/HostVocabulary.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <exception>
#include <vector>

namespace {

constexpr int kRecordsPerBlock = 200;

void ReadColourOption(Plugin& plugin, CatalogStore& store) {
    char value[6] = {};
    int32_t length = plugin.host.RestoreIniString(kStarColoursSection, kStarColoursKey, "1", value, 5);
    if (length < 0) length = 0;
    if (length > 5) length = 5;
    store.starColoursEnabled = !(length == 1 && value[0] == '0');
}

// The star of `record`, written once, where it lies in the table.
void AddStar(StarTable& table, const StarsARecord& record, DataFileBytes starsB) {
    // A StarsBRecord whose B-V lies outside the file counts as having none.
    const int16_t colourIndex = ColourIndexAt(starsB, record.detailOffset).value_or(kNoColourIndex);
    table.AddFromRecord(record, ColourClassOfColourIndex(colourIndex));
}

// Builds a complete table from the two files. Returns the name of the file
// that could not be opened or mapped, or null on success; the table in use is
// not touched either way. Both files are released before this returns.
const char* LoadTable(Plugin& plugin, StarTable& table) {
    std::unique_ptr<ReadableFile> starsA = plugin.platform.OpenForReading(kStarsAFileName);
    if (!starsA) return kStarsAFileName;
    std::unique_ptr<MappedFile> starsB = plugin.platform.MapForReading(kStarsBFileName);
    if (!starsB) return kStarsBFileName;

    const int64_t fileSize = starsA->Size();
    const int64_t recordCount = fileSize > 0 ? fileSize / int64_t(kStarsARecordSize) : 0;
    if (recordCount > INT32_MAX) return kStarsAFileName;
    // One allocation for every star; each star is added as its record is
    // read, so the table is written once and only while in cache, and it
    // never holds a star that was not read.
    table.Reserve(size_t(recordCount));

    const DataFileBytes view{starsB->Data(), starsB->Size()};
    // The block is read straight into its records: in the files' byte order
    // the packed StarsARecord is the decoded form (DataFileCodec.h), and the
    // loader reads each field where it lies.
    std::vector<StarsARecord> block(kRecordsPerBlock);
    int32_t read = 0;  // records read so far: the table's count
    while (read < recordCount) {
        const int64_t wanted = std::min<int64_t>(kRecordsPerBlock, recordCount - read);
        const size_t bytes = starsA->ReadAt(int64_t(read) * int64_t(kStarsARecordSize),
                                            block.data(), size_t(wanted) * kStarsARecordSize);
        const size_t records = bytes / kStarsARecordSize;
        for (size_t i = 0; i < records; ++i) AddStar(table, block[i], view);
        read += int32_t(records);
        // A file that shrank under us, or a failed read, ends the load with
        // the stars read so far: the table never holds unread entries.
        if (records < size_t(wanted)) break;
    }
    return nullptr;
}

}  // namespace

bool InitCatalog(Plugin& plugin, CatalogStore& store) {
    if (store.Walked()) return false;  // a pass or a drawing holds the table
    ReadColourOption(plugin, store);
    StarTable fresh;
    const char* failedFile = nullptr;
    try {
        failedFile = LoadTable(plugin, fresh);
    } catch (const std::exception&) {
        // No memory for a table of that many stars (bad_alloc, or length_error
        // for more than a 32-bit process can hold): the load is refused.
        failedFile = kStarsAFileName;
    }
    if (failedFile) {
        ShowCannotOpenFile(plugin, failedFile);  // names the file that failed
        return false;
    }
    store.table = std::move(fresh);
    store.loaded = true;
    return true;
}

void FreeCatalog(Plugin& plugin, CatalogStore& store) {
    if (!store.loaded || store.Walked()) return;
    store.table = StarTable{};
    plugin.host.SaveIniString(kStarColoursSection, kStarColoursKey,
                              store.starColoursEnabled ? "1" : "0");
    store.loaded = false;
}

void GetCatalogInfo(const Plugin& plugin, const CatalogStore& store, void* info) {
    const CatalogInfo packed = PackCatalogInfo(plugin, store.table.Count(), store.loaded);
    std::memcpy(info, &packed, sizeof packed);
}
