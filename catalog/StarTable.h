#pragma once
// The in-memory catalogue: one star per STARSA.DAT record, in file order,
// reached only through StarTable's interface. What the load gives a star
// (StarEntry), what the chart pass works out for it (ChartPlacement) and its
// label are three things to the callers; where they lie in memory is the
// table's own business.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "catalog/DataFileRecords.h"
#include "plugin/HostRecords.h"

// Room for a label with a proper name merged in: codes 1 and 5, up to 29
// name characters, code 6, code 0, the plain label (up to 9), a terminator.
constexpr int kMergedNameMax = 29;
constexpr int kLabelSlot = 2 + kMergedNameMax + 2 + kPlainLabelMax + 1;

// A star as the load reads it; nothing here changes until the next load.
struct StarEntry {
    int32_t raArcsec = 0;          // J2000, 0..1296000
    int32_t decArcsec = 0;         // J2000
    int32_t pmRaMasPerYear = 0;    // rate of the coordinate itself
    int32_t pmDecMasPerYear = 0;
    int32_t magnitude = 0;         // hundredths
    int16_t hrNumber = 0;
    int32_t recordIndex = 0;       // 0-based record number in STARSA.DAT
    int32_t colour = 0;            // Windows RGB from the B-V colour class
};

// Where the last calculation pass put a star; zero until the first pass.
struct ChartPlacement {
    bool visible = false;          // on the current chart
    PixelRect hitRect = {};
    int32_t x = 0;                 // top-left corner of the symbol box
    int32_t y = 0;
    int32_t symbolSize = 0;        // size code for DrawSymbol
};

// Stars are numbered from 1, as at the host boundary: star i is the table's
// i-th. Star, Placement and the label calls take an index for which
// Contains holds.
class StarTable {
public:
    int32_t Count() const { return int32_t(slots_.size()); }
    bool Contains(int32_t index) const { return index >= 1 && index <= Count(); }

    const StarEntry& Star(int32_t index) const { return Slot(index).star; }
    StarEntry& Star(int32_t index) { return Slot(index).star; }
    const ChartPlacement& Placement(int32_t index) const { return Slot(index).placement; }
    ChartPlacement& Placement(int32_t index) { return Slot(index).placement; }

    // The label as the host draws and measures it: up to its first code 0.
    const char* Label(int32_t index) const { return Slot(index).label; }
    // Every byte of the label, a merged name and the plain label behind it
    // included (at most kLabelSlot - 1).
    std::string_view LabelBytes(int32_t index) const {
        const StarSlot& slot = Slot(index);
        return {slot.label, slot.labelLength};
    }
    // Replaces the label's bytes, cut to kLabelSlot - 1.
    void SetLabel(int32_t index, std::string_view bytes) {
        StarSlot& slot = Slot(index);
        const size_t length = bytes.size() < size_t(kLabelSlot) ? bytes.size() : kLabelSlot - 1;
        std::memcpy(slot.label, bytes.data(), length);
        std::memset(slot.label + length, 0, sizeof slot.label - length);
        slot.labelLength = uint8_t(length);
    }

    // Whether the labels carry proper names (the star-name setting last
    // applied to them); false in a fresh table.
    bool NamesMerged() const { return namesMerged_; }
    void SetNamesMerged(bool merged) { namesMerged_ = merged; }

    // Building: room for `stars` in one allocation, then one Add per star;
    // a new star has no placement yet.
    void Reserve(size_t stars) { slots_.reserve(stars); }
    void Add(const StarEntry& star, std::string_view plainLabel) {
        StarSlot& slot = slots_.emplace_back();
        slot.star = star;
        const size_t length =
            plainLabel.size() < size_t(kPlainLabelMax) ? plainLabel.size() : kPlainLabelMax;
        std::memcpy(slot.label, plainLabel.data(), length);
        slot.labelLength = uint8_t(length);
    }
    // The load's form, once per record: a new star with the record's whole
    // label field, of which the first `length` characters (at most 9) count;
    // the load fills in the entry it returns. The field is copied whole, a
    // fixed-size copy without a call, and the terminator ends the label.
    StarEntry& AddFromRecord(const char (&labelField)[kPlainLabelMax], size_t length) {
        StarSlot& slot = slots_.emplace_back();
        if (length > size_t(kPlainLabelMax)) length = kPlainLabelMax;
        std::memcpy(slot.label, labelField, kPlainLabelMax);
        slot.label[length] = 0;
        slot.labelLength = uint8_t(length);
        return slot.star;
    }

private:
    // All of a star in one place: a pass touches one slot per star, its
    // first 64 bytes for a star without a label.
    struct StarSlot {
        StarEntry star;
        ChartPlacement placement;
        uint8_t labelLength = 0;       // all characters, a merged name included
        char label[kLabelSlot] = {};   // label[labelLength] is always 0
    };
    const StarSlot& Slot(int32_t index) const { return slots_[size_t(index) - 1]; }
    StarSlot& Slot(int32_t index) { return slots_[size_t(index) - 1]; }

    std::vector<StarSlot> slots_;
    bool namesMerged_ = false;
};
