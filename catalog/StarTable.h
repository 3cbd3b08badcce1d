#pragma once
// The in-memory catalogue: one star per STARSA.DAT record, in file order,
// reached only through StarTable's interface. What the load gives a star
// (StarEntry), what the chart pass works out for it (ChartPlacement) and its
// label are three things to the callers; where they lie in memory is the
// table's own business.
//
// The table is one allocation of three parts, sized before the load:
//
//   | StarSlot x capacity | label bytes (10 per star at most) | ChartPlacement x capacity |
//     22 bytes each,        each plain label once with its      32 bytes each, zeroed only
//     written by the load   terminator; all empty ones share    as a pass first reaches them
//                           one zero byte
//
// A load writes only the front of it: each star's slot, which holds its facts
// at the widths the file gives them, and its label's characters, about 23
// bytes a star in the real catalogue. The placements, at the end, are memory
// the load never touches; a placement reads as zero until the first pass
// that reaches its star zeroes it. Labels with a proper name merged in, and
// any other label that is not the end of the star's plain label, are kept
// apart from the slots, one for each star that has one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "catalog/ColourClasses.h"
#include "catalog/DataFileRecords.h"
#include "plugin/HostRecords.h"

// Room for a label with a proper name merged in: codes 1 and 5, up to 29
// name characters, code 6, code 0, the plain label (up to 9), a terminator.
constexpr int kMergedNameMax = 29;
constexpr int kLabelSlot = 2 + kMergedNameMax + 2 + kPlainLabelMax + 1;

// A star as the load read it; nothing here changes until the next load. The
// table hands out a copy, widened from the widths the file gives.
struct StarEntry {
    int32_t raArcsec = 0;          // J2000, 0..1296000
    int32_t decArcsec = 0;         // J2000
    int32_t pmRaMasPerYear = 0;    // rate of the coordinate itself
    int32_t pmDecMasPerYear = 0;
    int32_t magnitude = 0;         // hundredths
    int16_t hrNumber = 0;
    uint8_t colourClass = kDefaultColourClass;  // of kColourClassTable, from B-V

    int32_t Colour() const { return ColourOfClass(colourClass); }  // Windows RGB
};

// Where the last calculation pass put a star; zero until the first pass.
struct ChartPlacement {
    bool visible = false;          // on the current chart
    PixelRect hitRect = {};
    int32_t x = 0;                 // top-left corner of the symbol box
    int32_t y = 0;
    int32_t symbolSize = 0;        // size code for DrawSymbol
};
static_assert(std::is_trivially_copyable<ChartPlacement>::value, "placements are zeroed as bytes");

// Stars are numbered from 1, as at the host boundary: star i is the table's
// i-th, record i - 1 of STARSA.DAT. Star, Placement and the label calls take
// an index for which Contains holds.
class StarTable {
public:
    StarTable() = default;
    // The moved-from table is empty, as a new one.
    StarTable(StarTable&& other) noexcept : storage_(std::exchange(other.storage_, Storage{})) {}
    StarTable& operator=(StarTable&& other) noexcept {
        storage_ = std::exchange(other.storage_, Storage{});
        return *this;
    }
    StarTable(const StarTable&) = delete;
    StarTable& operator=(const StarTable&) = delete;

    int32_t Count() const { return storage_.count; }
    bool Contains(int32_t index) const { return index >= 1 && index <= storage_.count; }
    // The star's record in STARSA.DAT (0-based): the table keeps file order.
    static int32_t RecordIndex(int32_t index) { return index - 1; }

    StarEntry Star(int32_t index) const {
        const StarSlot& slot = storage_.slots[index - 1];
        StarEntry star;
        star.raArcsec = slot.raArcsec;
        star.decArcsec = slot.decArcsec;
        star.pmRaMasPerYear = slot.pmRaMasPerYear;
        star.pmDecMasPerYear = slot.pmDecMasPerYear;
        star.magnitude = slot.magnitude;
        star.hrNumber = slot.hrNumber;
        star.colourClass = slot.colourClass;
        return star;
    }

    // A star no pass has reached yet has the zero placement.
    const ChartPlacement& Placement(int32_t index) const {
        return index <= storage_.placed ? storage_.placements[index - 1] : kNoPlacement;
    }
    ChartPlacement& Placement(int32_t index) {
        if (index > storage_.placed) ZeroPlacementsUpTo(index);
        return storage_.placements[index - 1];
    }
    // Every star off the chart, without touching the placements no pass has
    // reached (they read as off already).
    void HideAll() {
        for (int32_t i = 0; i < storage_.placed; ++i) storage_.placements[i].visible = false;
    }

    // The label as the host draws and measures it: up to its first code 0.
    const char* Label(int32_t index) const {
        const StarSlot& slot = storage_.slots[index - 1];
        return slot.labelKept ? KeptLabel(index).text : storage_.labels + slot.labelOffset;
    }
    // Every byte of the label, a merged name and the plain label behind it
    // included (at most kLabelSlot - 1).
    std::string_view LabelBytes(int32_t index) const {
        const StarSlot& slot = storage_.slots[index - 1];
        if (slot.labelKept) {
            const KeptLabelText& kept = KeptLabel(index);
            return {kept.text, kept.length};
        }
        return {storage_.labels + slot.labelOffset, slot.labelLength};
    }
    // Replaces the label's bytes, cut to kLabelSlot - 1.
    void SetLabel(int32_t index, std::string_view bytes);
    // How many labels are kept apart from the slots: those with a proper
    // name merged in, and any other that is not the end of its plain label.
    size_t KeptLabelCount() const { return storage_.kept.size(); }
    bool LabelKept(int32_t index) const { return storage_.slots[index - 1].labelKept; }

    // Whether the labels carry proper names (the star-name setting last
    // applied to them); false in a fresh table.
    bool NamesMerged() const { return storage_.namesMerged; }
    void SetNamesMerged(bool merged) { storage_.namesMerged = merged; }

    // Building: room for `stars` in one allocation, then one star added per
    // record; a new star has no placement yet. Throws std::bad_alloc when the
    // memory cannot be had, std::length_error when no allocation can be that
    // large.
    void Reserve(size_t stars);
    // The load's form, once per record: the record's facts at its own widths,
    // its colour class, and its label field, of which the first labelLength
    // characters (at most 9) count. The field is copied whole (a fixed-size
    // copy, without a call or a branch) where the labels end, and the
    // terminator ends the label there; an empty label takes no room.
    void AddFromRecord(const StarsARecord& record, uint8_t colourClass) {
        if (storage_.count == storage_.capacity) Grow();
        size_t length = record.labelLength;
        if (length > size_t(kPlainLabelMax)) length = kPlainLabelMax;
        // Room for 10 is kept per star.
        char* const text = storage_.labels + storage_.labelBytesUsed;
        std::memcpy(text, record.label, kPlainLabelMax);
        text[length] = 0;
        new (storage_.slots + storage_.count)
            StarSlot{RaArcsecOfReal48(record.ra),
                     DecArcsecOfReal48(record.dec),
                     record.hrNumber,
                     record.magnitude,
                     record.pmRaMasPerYear,
                     record.pmDecMasPerYear,
                     length > 0 ? storage_.labelBytesUsed : 0,
                     uint8_t(length),
                     0,
                     colourClass};
        ++storage_.count;
        storage_.labelBytesUsed += length > 0 ? uint32_t(length) + 1 : 0;
    }
    // The form for tests and benchmarks: a star and its plain label (cut to
    // 9 characters). Throws std::out_of_range for a value the slot cannot
    // hold at the file's widths (a magnitude or proper motion beyond 16
    // bits, a colour class that is none): a data file cannot carry it.
    void Add(const StarEntry& star, std::string_view plainLabel);

private:
    // A star's slot: its facts at the widths STARSA.DAT gives them, its
    // colour class and where its plain label lies; 22 bytes.
    //
    //   0          4           8     10    12     14      16            20      21
    //  +----------+-----------+-----+-----+------+-------+-------------+-------+-------+
    //  | raArcsec | decArcsec | HR  | mag | pmRa | pmDec | labelOffset |length | colour|
    //  |  int32   |   int32   |int16|int16| int16| int16 |   uint32    |4 bits,| class |
    //  |          |           |     |     |      |       |             |kept 1 | uint8 |
    //  +----------+-----------+-----+-----+------+-------+-------------+-------+-------+
#pragma pack(push, 2)
    struct StarSlot {
        int32_t raArcsec;
        int32_t decArcsec;
        int16_t hrNumber;
        int16_t magnitude;          // hundredths
        int16_t pmRaMasPerYear;
        int16_t pmDecMasPerYear;
        uint32_t labelOffset;       // of its plain label in the labels; 0: the empty label
        uint8_t labelLength : 4;    // characters of the plain label, 0..9
        uint8_t labelKept : 1;      // the label is the kept one, not the plain label
        uint8_t colourClass;        // of kColourClassTable
    };
#pragma pack(pop)
    static_assert(sizeof(StarSlot) == 22, "what a load writes per star, labels aside");
    static_assert(offsetof(StarSlot, raArcsec) == 0, "");
    static_assert(offsetof(StarSlot, decArcsec) == 4, "");
    static_assert(offsetof(StarSlot, hrNumber) == 8, "");
    static_assert(offsetof(StarSlot, magnitude) == 10, "");
    static_assert(offsetof(StarSlot, pmRaMasPerYear) == 12, "");
    static_assert(offsetof(StarSlot, pmDecMasPerYear) == 14, "");
    static_assert(offsetof(StarSlot, labelOffset) == 16, "");
    static_assert(offsetof(StarSlot, colourClass) == 21, "");
    static_assert(kPlainLabelMax < 16, "a plain label's length fits 4 bits");
    static_assert(std::is_trivially_copyable<StarSlot>::value, "slots move as bytes");
    // Room for the longest label and its terminator; text[length] is 0.
    struct KeptLabelText {
        uint8_t length = 0;
        char text[kLabelSlot] = {};
    };
    struct FreeBlock {
        void operator()(void* block) const { std::free(block); }
    };
    // Everything the table holds, moved as one.
    struct Storage {
        std::unique_ptr<void, FreeBlock> block;
        StarSlot* slots = nullptr;
        char* labels = nullptr;
        ChartPlacement* placements = nullptr;
        int32_t capacity = 0;
        int32_t count = 0;
        int32_t placed = 0;            // placements zeroed so far, from the first
        uint32_t labelBytesUsed = 0;   // of labels, its shared zero byte included
        std::unordered_map<int32_t, KeptLabelText> kept;  // by star index
        bool namesMerged = false;
    };
    static constexpr size_t kLabelBytesPerStar = kPlainLabelMax + 1;
    static constexpr int32_t kPlacementsZeroedAtOnce = 1024;
    static const ChartPlacement kNoPlacement;

    const KeptLabelText& KeptLabel(int32_t index) const {
        return storage_.kept.find(index)->second;
    }
    void ZeroPlacementsUpTo(int32_t index);
    // Moves everything into a block for `capacity` stars (at least Count()).
    void Relocate(size_t capacity);
    void Grow() { Relocate(storage_.capacity < 8 ? 8 : size_t(storage_.capacity) * 2); }

    Storage storage_;
};
