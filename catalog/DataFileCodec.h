#pragma once
// The one codec of STARSA.DAT and STARSB.DAT: records to bytes and back, and
// single fields of a record read in place with their bounds checked. The
// plug-in's readers, the data tool, the checker, the generator, the tests and
// the benchmarks all go through it; the layout itself is declared once, in
// DataFileRecords.h.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "catalog/DataFileRecords.h"

// The records are packed structs in the files' own byte order: on a
// little-endian machine copying bytes in or out is the whole conversion.
#if defined(__BYTE_ORDER__)
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the data files are little-endian");
#endif

// The bytes of a whole data file or of a mapped view of it. No read leaves them.
struct DataFileBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// The `fieldSize` bytes at `fieldOffset` within the record that starts at byte
// `recordOffset` of `file`; null when any of them lies outside the file.
inline const uint8_t* FieldAt(DataFileBytes file, int64_t recordOffset, size_t fieldOffset,
                              size_t fieldSize) {
    if (recordOffset < 0 || uint64_t(recordOffset) > file.size) return nullptr;
    const size_t available = file.size - size_t(recordOffset);
    if (fieldOffset > available || fieldSize > available - fieldOffset) return nullptr;
    return file.data + size_t(recordOffset) + fieldOffset;
}

inline int16_t Int16At(const uint8_t* bytes) {
    return int16_t(uint16_t(bytes[0] | bytes[1] << 8));
}

// ---- STARSA.DAT --------------------------------------------------------

inline StarsARecord DecodeStarsARecord(const uint8_t* bytes) {
    StarsARecord record;
    std::memcpy(&record, bytes, sizeof record);
    return record;
}

// Record `recordIndex` (from 0); nothing when it does not lie wholly inside.
std::optional<StarsARecord> StarsARecordAt(DataFileBytes starsA, int64_t recordIndex);

// Appends the record's 34 bytes.
void AppendStarsARecord(std::vector<uint8_t>& file, const StarsARecord& record);

// ---- STARSB.DAT --------------------------------------------------------

enum class StarsBDecoding { ok, cut, spectrumTooLong, designationTooLong };

// Decodes one StarsBRecord part by part, in file order: head, spectrum,
// middle, second designation, tail. `readPart(at, out, count)` copies the
// `count` bytes at `at` from the record's first byte into `out` and says
// whether they were all there. A length beyond its slot stops the decoding
// before anything is read into the slot.
template <typename ReadPart>
StarsBDecoding DecodeStarsBRecord(ReadPart&& readPart, StarsBRecord& record) {
    StarsBHead head;
    if (!readPart(StarsBLayout::Head(), &head, sizeof head)) return StarsBDecoding::cut;
    record.flamsteedNumber = head.flamsteedNumber;
    record.bayerLetter = head.bayerLetter;
    record.bayerIndex = head.bayerIndex;
    record.constellation = head.constellation;
    record.magnitudeNote = head.magnitudeNote;
    record.spectrumLength = head.spectrumLength;
    if (record.spectrumLength > kSpectrumMax) return StarsBDecoding::spectrumTooLong;
    StarsBLayout layout{record.spectrumLength, 0};
    if (!readPart(layout.Spectrum(), record.spectrum, layout.spectrumLength))
        return StarsBDecoding::cut;

    StarsBMiddle middle;
    if (!readPart(layout.Middle(), &middle, sizeof middle)) return StarsBDecoding::cut;
    record.parallaxMas = middle.parallaxMas;
    record.colourIndex = middle.colourIndex;
    record.colourIndexNote = middle.colourIndexNote;
    record.variableDesignationLength = middle.variableDesignationLength;
    if (record.variableDesignationLength > kVariableDesignationMax)
        return StarsBDecoding::designationTooLong;
    layout.variableDesignationLength = record.variableDesignationLength;
    if (!readPart(layout.VariableDesignation(), record.variableDesignation,
                  layout.variableDesignationLength))
        return StarsBDecoding::cut;

    StarsBTail tail;
    if (!readPart(layout.Tail(), &tail, sizeof tail)) return StarsBDecoding::cut;
    record.binary = tail.binary;
    record.spectroscopicBinary = tail.spectroscopicBinary;
    return StarsBDecoding::ok;
}

// The StarsBRecord at byte `offset` of the file in memory.
StarsBDecoding DecodeStarsBRecord(DataFileBytes starsB, int64_t offset, StarsBRecord& record);

// Appends the record's 14 + L1 + L2 bytes.
void AppendStarsBRecord(std::vector<uint8_t>& file, const StarsBRecord& record);

// The B-V of the StarsBRecord at byte `offset`: the length L1 at offset 5,
// then B-V at 8 + L1. Nothing when either lies outside the file. The loader
// calls it once per star.
inline std::optional<int16_t> ColourIndexAt(DataFileBytes starsB, int64_t offset) {
    // One test for the head, one for the field behind the spectrum: the
    // head holds L1, and B-V lies at most 8 + 255 bytes into the record.
    if (offset < 0 || uint64_t(offset) > starsB.size) return std::nullopt;
    const size_t available = starsB.size - size_t(offset);
    if (available < sizeof(StarsBHead)) return std::nullopt;
    const uint8_t* record = starsB.data + size_t(offset);
    const size_t colourIndex =
        StarsBLayout{record[offsetof(StarsBHead, spectrumLength)], 0}.ColourIndex();
    if (available < colourIndex + sizeof(int16_t)) return std::nullopt;
    return Int16At(record + colourIndex);
}
