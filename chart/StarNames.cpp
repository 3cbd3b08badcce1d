/*
 * Puts proper names from the host's star name catalogue in front of the labels in the star table,
 * and takes them off again. Merging first gathers the names by HR number, then rewrites the label
 * of each filled entry that has one. Removal relies on the zero byte that merging leaves between
 * name and plain label. A second merge without a removal between them would treat the named label
 * as plain and put the name in front again.
 */
#include "chart/StarNames.h"

#include <cstring>
#include <limits>
#include <vector>

#include "catalog/DataFileRecords.h"
#include "chart/FilledStars.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int kNameCodes = 4;  // 1, 5, 6 and the 0 before the plain label

// One name per HR number, for the duration of a merge.
struct NameSlot {
    uint8_t length = 0;
    // Not terminated when the name fills it; length alone marks the end.
    char text[kMergedNameMax] = {};
};

bool IsCatalogueHrNumber(int32_t hrNumber) { return hrNumber >= 1 && hrNumber <= kHrNumberMax; }

// Slot n holds the last name that "SNAME" gave for HR n.
std::vector<NameSlot> ReadProperNames(HostServices& host) {
    // One extra slot lets an HR number serve directly as the index.
    std::vector<NameSlot> names(size_t(kHrNumberMax) + 1);
    for (int32_t index = 1;; ++index) {
        StarNameRecord record = {};
        if (host.GetAnotherCatalogObject(kStarNameCatalogue, index, &record, int32_t(sizeof record)) < 1)
            break;
        if (IsCatalogueHrNumber(record.hrNumber)) {
            // The name field need not hold its terminator; longer names are cut.
            const void* end = std::memchr(record.name, 0, sizeof record.name);
            size_t length = end ? size_t(static_cast<const char*>(end) - record.name)
                                : sizeof record.name;
            if (length > size_t(kMergedNameMax)) length = kMergedNameMax;
            NameSlot& slot = names[size_t(record.hrNumber)];
            slot.length = uint8_t(length);
            std::memcpy(slot.text, record.name, length);
        }
        // Stops before ++index would overflow, should the host never refuse a record.
        if (index == std::numeric_limits<int32_t>::max()) break;
    }
    return names;
}

size_t LabelLength(const StarEntry& star) {
    // The clamp keeps the subtraction for room in PrependName from wrapping below zero.
    return star.labelLength < kLabelSlot ? star.labelLength : size_t(kLabelSlot) - 1;
}

// Puts `name` in front of the plain label, cut so that the plain label and
// the terminator still fit the slot.
void PrependName(StarEntry& star, const NameSlot& name) {
    const size_t plainLength = LabelLength(star);
    const size_t room = size_t(kLabelSlot) - 1 - plainLength;
    // Without space for the codes and at least one name character, the label stays plain.
    if (room <= size_t(kNameCodes)) return;
    size_t nameLength = name.length;
    if (nameLength > room - kNameCodes) nameLength = room - kNameCodes;

    char merged[kLabelSlot] = {};
    size_t at = 0;
    merged[at++] = kCodeNormal;
    merged[at++] = kCodeNameBegin;
    std::memcpy(merged + at, name.text, nameLength);
    at += nameLength;
    merged[at++] = kCodeNameEnd;
    merged[at++] = 0;
    std::memcpy(merged + at, star.label, plainLength);
    at += plainLength;
    merged[at] = 0;

    std::memcpy(star.label, merged, sizeof merged);
    // The length counts the inner zero: a 6-character name before a 3-character label gives 2 + 6
    // + 2 + 3 = 13.
    star.labelLength = uint8_t(at);
}

}  // namespace

void MergeStarNames(Plugin& plugin) {
    const std::vector<NameSlot> names = ReadProperNames(plugin.host);
    StarTable& table = plugin.table;
    const size_t count = size_t(FilledStarCount(table));
    for (size_t i = 0; i < count; ++i) {
        StarEntry& star = table.entries[i];
        if (!IsCatalogueHrNumber(star.hrNumber)) continue;
        const NameSlot& name = names[size_t(star.hrNumber)];
        if (name.length > 0) PrependName(star, name);
    }
}

void RemoveStarNames(StarTable& table) {
    const size_t count = size_t(FilledStarCount(table));
    for (size_t i = 0; i < count; ++i) {
        StarEntry& star = table.entries[i];
        const size_t length = LabelLength(star);
        const void* end = std::memchr(star.label, 0, length);
        // No zero within the counted length means no name was merged.
        if (!end) continue;
        const size_t plainStart = size_t(static_cast<const char*>(end) - star.label) + 1;
        const size_t plainLength = length - plainStart;
        // Source and destination can overlap, hence memmove.
        std::memmove(star.label, star.label + plainStart, plainLength);
        std::memset(star.label + plainLength, 0, sizeof star.label - plainLength);
        star.labelLength = uint8_t(plainLength);
    }
}
