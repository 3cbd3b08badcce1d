#include "chart/NameMerge.h"

#include <cstring>
#include <limits>
#include <new>
#include <string_view>
#include <vector>

#include "catalog/DataFileRecords.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int kNameCodes = 4;  // 1, 5, 6 and the 0 before the plain label

// One name per HR number, for the duration of a merge.
struct NameSlot {
    uint8_t length = 0;
    char text[kMergedNameMax] = {};
};

bool IsCatalogueHrNumber(int32_t hrNumber) { return hrNumber >= 1 && hrNumber <= kHrNumberMax; }

// Slot n holds the last name that "SNAME" gave for HR n.
std::vector<NameSlot> ReadProperNames(HostServices& host) {
    std::vector<NameSlot> names(size_t(kHrNumberMax) + 1);
    for (int32_t index = 1;; ++index) {
        StarNameRecord record = {};
        if (host.GetAnotherCatalogObject(kStarNameCatalogue, index, &record, int32_t(sizeof record)) < 1)
            break;
        if (IsCatalogueHrNumber(record.hrNumber)) {
            // The name field need not hold its terminator; longer names are cut.
            size_t length = SlotText(record.name).size();
            if (length > size_t(kMergedNameMax)) length = kMergedNameMax;
            NameSlot& slot = names[size_t(record.hrNumber)];
            slot.length = uint8_t(length);
            std::memcpy(slot.text, record.name, length);
        }
        if (index == std::numeric_limits<int32_t>::max()) break;
    }
    return names;
}

// Puts `name` in front of the plain label, cut so that the plain label and
// the terminator still fit the slot.
void PrependName(StarTable& table, int32_t index, const NameSlot& name) {
    const std::string_view plain = table.LabelBytes(index);
    const size_t room = size_t(kLabelSlot) - 1 - plain.size();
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
    std::memcpy(merged + at, plain.data(), plain.size());
    at += plain.size();
    table.SetLabel(index, std::string_view(merged, at));
}

// The label of star `index` from behind its first code 0, if it has one.
// Gives the table back a label it holds already: takes no memory.
void RestorePlainLabel(StarTable& table, int32_t index) {
    const std::string_view label = table.LabelBytes(index);
    const size_t end = label.find('\0');
    if (end == std::string_view::npos) return;
    // Copied out first: the label's bytes are about to be replaced.
    char plain[kLabelSlot];
    const size_t plainLength = label.size() - end - 1;
    std::memcpy(plain, label.data() + end + 1, plainLength);
    table.SetLabel(index, std::string_view(plain, plainLength));
}

}  // namespace

void MergeStarNames(HostServices& host, StarTable& table) {
    const std::vector<NameSlot> names = ReadProperNames(host);
    const int32_t count = table.Count();
    int32_t index = 1;
    try {
        for (; index <= count; ++index) {
            const int32_t hrNumber = table.Star(index).hrNumber;
            if (!IsCatalogueHrNumber(hrNumber)) continue;
            const NameSlot& name = names[size_t(hrNumber)];
            if (name.length > 0) PrependName(table, index, name);
        }
    } catch (const std::bad_alloc&) {
        // No room for star `index`'s merged label (that label is unchanged):
        // the names merged before it come out again, so the table is as it
        // was and the next merge starts from plain labels.
        for (int32_t merged = 1; merged < index; ++merged)
            if (table.LabelKept(merged)) RestorePlainLabel(table, merged);
        throw;
    }
}

void RemoveStarNames(StarTable& table) {
    const int32_t count = table.Count();
    for (int32_t index = 1; index <= count; ++index) RestorePlainLabel(table, index);
}
