/*
 * Lays out and moves the star table's single block, adds stars through the record path, replaces
 * labels and zeroes placements on demand. Reserve and Grow both reach Relocate, which copies the
 * filled front of each of the three parts and then swaps the block. Slots hold label offsets, not
 * pointers, so they survive the move, but references to slots or placements do not.
 */
#include "catalog/StarTable.h"

#include <climits>
#include <new>
#include <stdexcept>

// The const Placement returns a reference to this for a star beyond `placed`, so reading through a
// const table writes nothing.
const ChartPlacement StarTable::kNoPlacement{};

namespace {

// Three stars with 4-byte alignment: 66 slot bytes + 30 label bytes + 1 shared zero = 97, rounded
// up to 100.
size_t RoundedUp(size_t bytes, size_t alignment) {
    return (bytes + alignment - 1) / alignment * alignment;
}

bool FitsInt16(int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }

}  // namespace

void StarTable::Reserve(size_t stars) {
    if (stars > size_t(storage_.capacity)) Relocate(stars);
}

void StarTable::Relocate(size_t capacity) {
    constexpr size_t kBytesPerStar = sizeof(StarSlot) + kLabelBytesPerStar + sizeof(ChartPlacement);
    // The label offsets are 32-bit: every star's room for its label included.
    if (capacity > size_t(INT32_MAX) || capacity > (UINT32_MAX - 1) / kLabelBytesPerStar ||
        capacity > (SIZE_MAX - alignof(ChartPlacement) - 1) / kBytesPerStar)
        throw std::length_error("star table");
    const size_t labelsAt = capacity * sizeof(StarSlot);
    const size_t placementsAt =
        RoundedUp(labelsAt + capacity * kLabelBytesPerStar + 1, alignof(ChartPlacement));
    // Not zeroed: the slots and labels are written as stars are added, the
    // placements as passes reach them.
    void* block = std::malloc(placementsAt + capacity * sizeof(ChartPlacement));
    // Thrown before storage_ is touched, so a failed growth leaves the table as it was.
    if (!block) throw std::bad_alloc();
    char* const bytes = static_cast<char*>(block);
    StarSlot* const slots = reinterpret_cast<StarSlot*>(bytes);
    char* const labels = bytes + labelsAt;
    ChartPlacement* const placements = reinterpret_cast<ChartPlacement*>(bytes + placementsAt);
    Storage& s = storage_;
    if (s.count > 0)
        std::memcpy(static_cast<void*>(slots), s.slots, size_t(s.count) * sizeof(StarSlot));
    if (s.placed > 0)
        std::memcpy(static_cast<void*>(placements), s.placements,
                    size_t(s.placed) * sizeof(ChartPlacement));
    if (s.labelBytesUsed > 0) {
        std::memcpy(labels, s.labels, s.labelBytesUsed);
    } else {
        labels[0] = 0;  // the one empty label
        s.labelBytesUsed = 1;
    }
    // Frees the old block, so it must follow the copies, whose sources lie in it.
    s.block.reset(block);
    s.slots = slots;
    s.labels = labels;
    s.placements = placements;
    s.capacity = int32_t(capacity);
}

void StarTable::Add(const StarEntry& star, std::string_view plainLabel) {
    if (!FitsInt16(star.magnitude) || !FitsInt16(star.pmRaMasPerYear) ||
        !FitsInt16(star.pmDecMasPerYear) || star.colourClass >= kColourClassCount)
        throw std::out_of_range("a star the data file cannot hold");
    StarsARecord record = {};
    const size_t length =
        plainLabel.size() < size_t(kPlainLabelMax) ? plainLabel.size() : kPlainLabelMax;
    record.labelLength = uint8_t(length);
    std::memcpy(record.label, plainLabel.data(), length);
    record.hrNumber = star.hrNumber;
    record.magnitude = int16_t(star.magnitude);
    record.pmRaMasPerYear = int16_t(star.pmRaMasPerYear);
    record.pmDecMasPerYear = int16_t(star.pmDecMasPerYear);
    AddFromRecord(record, star.colourClass);
    // The position as given, not through a six-byte real.
    StarSlot& slot = storage_.slots[storage_.count - 1];
    slot.raArcsec = star.raArcsec;
    slot.decArcsec = star.decArcsec;
}

void StarTable::SetLabel(int32_t index, std::string_view bytes) {
    if (bytes.size() > size_t(kLabelSlot) - 1) bytes = bytes.substr(0, size_t(kLabelSlot) - 1);
    StarSlot& slot = storage_.slots[index - 1];
    // The plain label, or the end of it (what follows a code 0 in it): the
    // table holds those bytes already, terminated.
    const char* const plain = storage_.labels + slot.labelOffset;
    const size_t plainLength = slot.labelLength;
    if (bytes.size() <= plainLength &&
        std::memcmp(plain + (plainLength - bytes.size()), bytes.data(), bytes.size()) == 0) {
        // With plain label "ABCDE" at offset 40, setting "DE" gives offset 43 and length 2. The
        // dropped front is no longer part of the plain label: setting "ABCDE" again makes a kept
        // label.
        slot.labelOffset += uint32_t(plainLength - bytes.size());
        slot.labelLength = uint8_t(bytes.size());
        if (slot.labelKept) {
            // Erased last, as `bytes` may be a view into this very entry.
            storage_.kept.erase(index);
            slot.labelKept = 0;
        }
        return;
    }
    KeptLabelText text;
    text.length = uint8_t(bytes.size());
    std::memcpy(text.text, bytes.data(), bytes.size());
    // The slot keeps its plain label's offset and length, so a later SetLabel can return to it.
    storage_.kept[index] = text;
    slot.labelKept = 1;
}

void StarTable::ZeroPlacementsUpTo(int32_t index) {
    // A few pages at a time, so that a pass pays one call per thousand stars.
    Storage& s = storage_;
    // From placed 0, index 5 zeroes 1024 placements and index 3000 zeroes 3000, capacity
    // permitting. This may run past `count`, so stars added later there already read as zero.
    int64_t upTo = int64_t(s.placed) + kPlacementsZeroedAtOnce;
    if (upTo < index) upTo = index;
    if (upTo > s.capacity) upTo = s.capacity;
    for (int64_t i = s.placed; i < upTo; ++i) new (s.placements + i) ChartPlacement();
    s.placed = int32_t(upTo);
}
