/*
 * Turns records of the two star files into bytes and back, over files held in memory. Reading goes
 * through FieldAt, so a record that runs past the end gives no result instead of a stray read.
 * Writing appends to a growing vector, so the caller's order of calls becomes the order on disk.
 */
#include "catalog/DataFileCodec.h"

namespace {

void AppendBytes(std::vector<uint8_t>& file, const void* bytes, size_t count) {
    const uint8_t* begin = static_cast<const uint8_t*>(bytes);
    file.insert(file.end(), begin, begin + count);
}

}  // namespace

std::optional<StarsARecord> StarsARecordAt(DataFileBytes starsA, int64_t recordIndex) {
    // Bounds the index before the multiplication by 34, which could otherwise overflow; FieldAt
    // then tests the offset against the file's size.
    if (recordIndex < 0 || recordIndex > INT64_MAX / int64_t(kStarsARecordSize))
        return std::nullopt;
    const uint8_t* bytes =
        FieldAt(starsA, recordIndex * int64_t(kStarsARecordSize), 0, kStarsARecordSize);
    if (!bytes) return std::nullopt;
    return DecodeStarsARecord(bytes);
}

void AppendStarsARecord(std::vector<uint8_t>& file, const StarsARecord& record) {
    AppendBytes(file, &record, sizeof record);
}

StarsBDecoding DecodeStarsBRecord(DataFileBytes starsB, int64_t offset, StarsBRecord& record) {
    return DecodeStarsBRecord(
        [&](size_t at, void* out, size_t count) {
            const uint8_t* part = FieldAt(starsB, offset, at, count);
            if (!part) return false;
            if (count > 0) std::memcpy(out, part, count);
            return true;
        },
        record);
}

void AppendStarsBRecord(std::vector<uint8_t>& file, const StarsBRecord& record) {
    // Each length is capped at its slot, and the capped value is both stored and used as the
    // character count, so the two agree: a length of 25 writes L1 = 18 and 18 characters.
    const uint8_t spectrumLength =
        record.spectrumLength < kSpectrumMax ? record.spectrumLength : uint8_t(kSpectrumMax);
    const uint8_t designationLength = record.variableDesignationLength < kVariableDesignationMax
                                          ? record.variableDesignationLength
                                          : uint8_t(kVariableDesignationMax);
    const StarsBHead head{record.flamsteedNumber, record.bayerLetter, record.bayerIndex,
                          record.constellation,   record.magnitudeNote, spectrumLength};
    const StarsBMiddle middle{record.parallaxMas, record.colourIndex, record.colourIndexNote,
                              designationLength};
    const StarsBTail tail{record.binary, record.spectroscopicBinary};
    AppendBytes(file, &head, sizeof head);
    AppendBytes(file, record.spectrum, spectrumLength);
    AppendBytes(file, &middle, sizeof middle);
    AppendBytes(file, record.variableDesignation, designationLength);
    AppendBytes(file, &tail, sizeof tail);
}
