// InitCatalog and FreeCatalog: the star table's life between the host's
// opening and closing of the catalogue.
#include "catalog/CatalogLifecycle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr const char* kOptionSection = "BSC Color";
constexpr const char* kOptionKey = "StarColorsEnable";
constexpr int kRecordsPerBlock = 200;
constexpr int32_t kFullCircleArcsec = 1296000;

// Whole arc seconds, halves to the even neighbour. The product of a six-byte
// real and 3600 is exact in a double; out-of-range values are clamped so the
// conversion to int32 stays defined for damaged files.
int32_t RoundArcsec(double degrees) {
    double arcsec = std::nearbyint(degrees * 3600.0);
    if (!(arcsec > -2e9)) arcsec = -2e9;  // also catches NaN, which Real48 cannot hold
    if (arcsec > 2e9) arcsec = 2e9;
    return int32_t(arcsec);
}

void ReadColourOption(Plugin& plugin) {
    char value[6] = {};
    int32_t length = plugin.host.RestoreIniString(kOptionSection, kOptionKey, "1", value, 5);
    if (length < 0) length = 0;
    if (length > 5) length = 5;
    plugin.starColoursEnabled = !(length == 1 && value[0] == '0');
}

// B-V of the StarsBRecord at `offset`, from the mapped view. A record whose
// fields lie outside the file counts as having no B-V.
int32_t ColourIndexAt(const MappedFile& view, int32_t offset) {
    const size_t size = view.Size();
    if (offset < 0 || size_t(offset) + 6 > size) return kNoColourIndex;
    const uint8_t spectrumLength = view.Data()[size_t(offset) + 5];
    const size_t field = size_t(offset) + 8 + spectrumLength;
    if (field + 2 > size) return kNoColourIndex;
    int16_t colourIndex;
    std::memcpy(&colourIndex, view.Data() + field, sizeof colourIndex);
    return colourIndex;
}

void FillEntry(StarEntry& entry, const StarsARecord& record, int32_t recordIndex,
               const MappedFile& starsB) {
    entry.raArcsec = RaDegreesToArcsec(DecodeReal48(record.ra));
    entry.decArcsec = DecDegreesToArcsec(DecodeReal48(record.dec));
    entry.magnitude = record.magnitude;
    entry.pmRaMasPerYear = record.pmRaMasPerYear;
    entry.pmDecMasPerYear = record.pmDecMasPerYear;
    // A length byte above 9 reads the 9 characters the record has.
    const uint8_t length = record.labelLength > kPlainLabelMax ? kPlainLabelMax : record.labelLength;
    std::memcpy(entry.label, record.label, length);
    entry.label[length] = 0;
    entry.labelLength = length;
    entry.hrNumber = record.hrNumber;
    entry.recordIndex = recordIndex;
    entry.visible = false;
    entry.colour = ColourForColourIndex(ColourIndexAt(starsB, record.detailOffset));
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
    const int64_t recordCount = fileSize > 0 ? fileSize / int64_t(sizeof(StarsARecord)) : 0;
    if (recordCount > INT32_MAX) return kStarsAFileName;
    table.entries.assign(size_t(recordCount), StarEntry{});
    table.count = 0;

    std::vector<StarsARecord> block(kRecordsPerBlock);
    while (table.count < recordCount) {
        const int64_t wanted = std::min<int64_t>(kRecordsPerBlock, recordCount - table.count);
        const size_t bytes = starsA->ReadAt(int64_t(table.count) * int64_t(sizeof(StarsARecord)),
                                            block.data(), size_t(wanted) * sizeof(StarsARecord));
        const size_t records = bytes / sizeof(StarsARecord);
        for (size_t i = 0; i < records; ++i) {
            FillEntry(table.entries[size_t(table.count)], block[i], table.count, *starsB);
            ++table.count;
        }
        // A file that shrank under us, or a failed read, ends the load with
        // the stars read so far: the table never holds unread entries.
        if (records < size_t(wanted)) break;
    }
    table.entries.resize(size_t(table.count));
    table.namesMerged = false;
    return nullptr;
}

}  // namespace

int32_t RaDegreesToArcsec(double raDegrees) {
    int32_t arcsec = RoundArcsec(raDegrees);
    if (arcsec < 0) arcsec += kFullCircleArcsec;
    else if (arcsec > kFullCircleArcsec) arcsec -= kFullCircleArcsec;
    return arcsec;
}

int32_t DecDegreesToArcsec(double decDegrees) { return RoundArcsec(decDegrees); }

bool InitCatalog(Plugin& plugin) {
    ReadColourOption(plugin);
    StarTable fresh;
    const char* failedFile = nullptr;
    try {
        failedFile = LoadTable(plugin, fresh);
    } catch (const std::bad_alloc&) {
        failedFile = kStarsAFileName;  // no memory for the table: the load is refused
    }
    if (failedFile) {
        // The message names the file that failed.
        const std::string text = std::string(plugin.texts.Get(textCannotOpenFile)) + failedFile;
        plugin.platform.ShowErrorMessage(text.c_str(), plugin.texts.Get(textError));
        return false;
    }
    plugin.table = std::move(fresh);
    plugin.catalogInfo.loaded = 1;
    plugin.catalogInfo.starCount = plugin.table.count;
    return true;
}

void FreeCatalog(Plugin& plugin) {
    if (plugin.catalogInfo.loaded == 0) return;
    plugin.table = StarTable{};
    plugin.catalogInfo.starCount = 0;
    plugin.host.SaveIniString(kOptionSection, kOptionKey, plugin.starColoursEnabled ? "1" : "0");
    plugin.catalogInfo.loaded = 0;
}
