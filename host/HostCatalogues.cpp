// GetAnotherCatalogInfo and GetAnotherCatalogObject over the host's
// catalogues, and the building of "CNAME" and "SNAME".
#include "host/HostCatalogues.h"

#include <algorithm>
#include <cstring>

#include "constellations/Constellations.h"
#include "host/AnsiText.h"
#include "plugin/HostExports.h"
#include "plugin/HostVocabulary.h"

namespace {

// Stores a record as its raw bytes, so Record must be a plain struct, and the catalogue's
// recordSize must be the sizeof of that same type: Count and the lookup by number both divide the
// bytes up by it.
template <typename Record>
void Append(HostCatalogue& catalogue, const Record& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    catalogue.records.insert(catalogue.records.end(), bytes, bytes + sizeof record);
}

// Copies text into a fixed zero-terminated field, cut to fit.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
    // Zeroing the whole field first ends the text and leaves no stray bytes behind it. At most N -
    // 1 characters are copied, so the last byte stays zero even when the text is cut.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

HostCatalogue ConstellationCatalogue(bool russian) {
    HostCatalogue catalogue;
    catalogue.code = kConstellationCatalogue;
    catalogue.displayName = "Constellations";
    catalogue.recordSize = sizeof(ConstellationRecord);
    for (const Constellation& constellation : kConstellations) {
        ConstellationRecord record = {};
        CopyField(record.name, russian ? Utf8ToAnsi(constellation.russianName)
                                       : std::string(constellation.englishName));
        CopyField(record.code, constellation.code);
        Append(catalogue, record);
    }
    return catalogue;
}

HostCatalogue StarNameCatalogue(const std::vector<StarNameRecord>& names) {
    HostCatalogue catalogue;
    catalogue.code = kStarNameCatalogue;
    catalogue.displayName = "Star names";
    catalogue.recordSize = sizeof(StarNameRecord);
    for (const StarNameRecord& record : names) Append(catalogue, record);
    return catalogue;
}

BSC_HOST_API bool BSC_STDCALL GetAnotherCatalogInfo(const char* catalogCode, CatalogInfo* info) {
    const HostCatalogue* catalogue = TheHostContext().FindCatalogue(catalogCode);
    if (!catalogue || !info) return false;
    CatalogInfo filled = {};
    CopyField(filled.catalogCode, catalogue->code);
    CopyField(filled.displayName, catalogue->displayName);
    // Only the number told to the caller changes here; GetAnotherCatalogObject still goes by
    // Count.
    filled.starCount = catalogue->reportedCount.value_or(catalogue->Count());
    filled.loaded = 1;
    // The answer is built aside and copied whole, so a failed call leaves the caller's struct
    // untouched.
    std::memcpy(info, &filled, sizeof filled);
    return true;
}

BSC_HOST_API int32_t BSC_STDCALL GetAnotherCatalogObject(const char* catalogCode, int32_t number,
                                                         void* buffer, int32_t size) {
    const HostCatalogue* catalogue = TheHostContext().FindCatalogue(catalogCode);
    // Numbers start at 1 and are checked against the records really held, not against
    // reportedCount, so a larger reported count cannot lead a read past the end. With 40-byte
    // records, number 3 starts at byte 80.
    if (!catalogue || !buffer || number < 1 || number > catalogue->Count() ||
        size < catalogue->recordSize)
        return 0;
    std::memcpy(buffer, &catalogue->records[size_t(number - 1) * size_t(catalogue->recordSize)],
                size_t(catalogue->recordSize));
    return catalogue->recordSize;
}
