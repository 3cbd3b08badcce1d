#include "catalog/StarTable.h"

#include <climits>
#include <new>
#include <stdexcept>

const ChartPlacement StarTable::kNoPlacement{};

void StarTable::Reserve(size_t stars) {
    if (stars > size_t(storage_.capacity)) Relocate(stars);
}

void StarTable::Relocate(size_t capacity) {
    constexpr size_t kBytesPerStar = sizeof(StarSlot) + sizeof(ChartPlacement) + kLabelBytesPerStar;
    if (capacity > size_t(INT32_MAX) || capacity > (SIZE_MAX - 1) / kBytesPerStar)
        throw std::length_error("star table");
    // Not zeroed: the slots and labels are written as stars are added, the
    // placements as passes reach them.
    void* block = std::malloc(capacity * kBytesPerStar + 1);
    if (!block) throw std::bad_alloc();
    StarSlot* slots = static_cast<StarSlot*>(block);
    ChartPlacement* placements = reinterpret_cast<ChartPlacement*>(slots + capacity);
    char* labels = reinterpret_cast<char*>(placements + capacity);
    Storage& s = storage_;
    if (s.count > 0) std::memcpy(static_cast<void*>(slots), s.slots, size_t(s.count) * sizeof(StarSlot));
    if (s.placed > 0)
        std::memcpy(static_cast<void*>(placements), s.placements, size_t(s.placed) * sizeof(ChartPlacement));
    if (s.labelBytesUsed > 0) {
        std::memcpy(labels, s.labels, s.labelBytesUsed);
    } else {
        labels[0] = 0;  // the one empty label
        s.labelBytesUsed = 1;
    }
    s.block.reset(block);
    s.slots = slots;
    s.placements = placements;
    s.labels = labels;
    s.capacity = int32_t(capacity);
}

void StarTable::Add(const StarEntry& star, std::string_view plainLabel) {
    const size_t length = plainLabel.size() < size_t(kPlainLabelMax) ? plainLabel.size() : kPlainLabelMax;
    char field[kPlainLabelMax] = {};
    std::memcpy(field, plainLabel.data(), length);
    AddFromRecord(field, length) = star;
}

void StarTable::SetLabel(int32_t index, std::string_view bytes) {
    if (bytes.size() > size_t(kLabelSlot) - 1) bytes = bytes.substr(0, size_t(kLabelSlot) - 1);
    StarSlot& slot = storage_.slots[index - 1];
    // The plain label, or the end of it (what follows a code 0 in it): the
    // table holds those bytes already, terminated.
    const char* const plain = storage_.labels + slot.labelOffset;
    if (bytes.size() <= slot.labelLength &&
        std::memcmp(plain + (slot.labelLength - bytes.size()), bytes.data(), bytes.size()) == 0) {
        slot.labelOffset += uint32_t(slot.labelLength - bytes.size());
        slot.labelLength = uint8_t(bytes.size());
        if (slot.kept) {
            storage_.kept.erase(index);
            slot.kept = false;
        }
        return;
    }
    KeptLabelText text;
    text.length = uint8_t(bytes.size());
    std::memcpy(text.text, bytes.data(), bytes.size());
    storage_.kept[index] = text;
    slot.kept = true;
}

void StarTable::ZeroPlacementsUpTo(int32_t index) {
    // A few pages at a time, so that a pass pays one call per thousand stars.
    int64_t upTo = int64_t(storage_.placed) + kPlacementsZeroedAtOnce;
    if (upTo < index) upTo = index;
    if (upTo > storage_.capacity) upTo = storage_.capacity;
    for (int64_t i = storage_.placed; i < upTo; ++i) new (storage_.placements + i) ChartPlacement();
    storage_.placed = int32_t(upTo);
}
