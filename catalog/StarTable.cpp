/*
 * Keeps the star table in one malloc block: slots first, then chart placements, then label
 * characters, all sized for the same capacity. Growing copies the used part of each into a new
 * block. Labels are found by offset, so they survive the move; texts that the block does not hold
 * go to kept_, keyed by the star's index.
 */
#include "catalog/StarTable.h"

#include <climits>
#include <new>
#include <stdexcept>

const ChartPlacement StarTable::kNoPlacement{};

StarTable& StarTable::operator=(StarTable&& other) noexcept {
    if (this == &other) return *this;
    block_ = std::move(other.block_);
    slots_ = other.slots_;
    placements_ = other.placements_;
    labels_ = other.labels_;
    capacity_ = other.capacity_;
    count_ = other.count_;
    placed_ = other.placed_;
    labelBytesUsed_ = other.labelBytesUsed_;
    kept_ = std::move(other.kept_);
    namesMerged_ = other.namesMerged_;
    // The raw pointers lead into the block that has just moved, so the source gives them up. Its
    // zero counts make a later Reserve start afresh, empty label included.
    other.slots_ = nullptr;
    other.placements_ = nullptr;
    other.labels_ = nullptr;
    other.capacity_ = other.count_ = other.placed_ = 0;
    other.labelBytesUsed_ = 0;
    other.kept_.clear();
    other.namesMerged_ = false;
    return *this;
}

void StarTable::Reserve(size_t stars) {
    if (stars > size_t(capacity_)) Relocate(stars);
}

void StarTable::Relocate(size_t capacity) {
    constexpr size_t kBytesPerStar = sizeof(StarSlot) + sizeof(ChartPlacement) + kLabelBytesPerStar;
    // The count must fit the int32_t capacity_, and the byte size plus one must not wrap. Both
    // throws come before any member changes, so a failed growth leaves the table as it was.
    if (capacity > size_t(INT32_MAX) || capacity > (SIZE_MAX - 1) / kBytesPerStar)
        throw std::length_error("star table");
    // Not zeroed: the slots and labels are written as stars are added, the
    // placements as passes reach them.
    void* block = std::malloc(capacity * kBytesPerStar + 1);
    if (!block) throw std::bad_alloc();
    StarSlot* slots = static_cast<StarSlot*>(block);
    ChartPlacement* placements = reinterpret_cast<ChartPlacement*>(slots + capacity);
    char* labels = reinterpret_cast<char*>(placements + capacity);
    if (count_ > 0) std::memcpy(static_cast<void*>(slots), slots_, size_t(count_) * sizeof(StarSlot));
    if (placed_ > 0) std::memcpy(static_cast<void*>(placements), placements_, size_t(placed_) * sizeof(ChartPlacement));
    if (labelBytesUsed_ > 0) {
        std::memcpy(labels, labels_, labelBytesUsed_);
    } else {
        labels[0] = 0;  // the one empty label
        labelBytesUsed_ = 1;
    }
    // Only now may the old block go, as the copies above read from it.
    block_.reset(block);
    slots_ = slots;
    placements_ = placements;
    labels_ = labels;
    capacity_ = int32_t(capacity);
}

void StarTable::Add(const StarEntry& star, std::string_view plainLabel) {
    // Cuts the label at 9 characters; the zero-filled field lets AddFromRecord receive a
    // full-width label even for a shorter string.
    const size_t length = plainLabel.size() < size_t(kPlainLabelMax) ? plainLabel.size() : kPlainLabelMax;
    char field[kPlainLabelMax] = {};
    std::memcpy(field, plainLabel.data(), length);
    AddFromRecord(field, length) = star;
}

void StarTable::SetLabel(int32_t index, std::string_view bytes) {
    if (bytes.size() > size_t(kLabelSlot) - 1) bytes = bytes.substr(0, size_t(kLabelSlot) - 1);
    StarSlot& slot = slots_[index - 1];
    // The plain label, or the end of it (what follows a code 0 in it): the
    // table holds those bytes already, terminated.
    const char* const plain = labels_ + slot.labelOffset;
    // Compares with the tail of the plain label: for the 5 bytes A, B, 0, C, D, the new label CD
    // matches, so the offset moves on by 3 and the length becomes 2.
    if (bytes.size() <= slot.labelLength &&
        std::memcmp(plain + (slot.labelLength - bytes.size()), bytes.data(), bytes.size()) == 0) {
        slot.labelOffset += uint32_t(slot.labelLength - bytes.size());
        slot.labelLength = uint8_t(bytes.size());
        if (slot.kept) {
            kept_.erase(index);
            slot.kept = false;
        }
        return;
    }
    // The slot's offset and length still describe the plain label, so a later call can return to
    // it.
    KeptLabelText text;
    text.length = uint8_t(bytes.size());
    std::memcpy(text.text, bytes.data(), bytes.size());
    kept_[index] = text;
    slot.kept = true;
}

void StarTable::ZeroPlacementsUpTo(int32_t index) {
    // A few pages at a time, so that a pass pays one call per thousand stars.
    int64_t upTo = int64_t(placed_) + kPlacementsZeroedAtOnce;
    // A far index is reached in one call, while capacity_ caps the result; placed_ then marks the
    // end of the initialised placements.
    if (upTo < index) upTo = index;
    if (upTo > capacity_) upTo = capacity_;
    for (int64_t i = placed_; i < upTo; ++i) new (placements_ + i) ChartPlacement();
    placed_ = int32_t(upTo);
}
