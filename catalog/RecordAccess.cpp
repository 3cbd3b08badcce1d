// GetCatalogObject and the two single-record readers behind its full form.
#include "catalog/RecordAccess.h"

#include "catalog/CannotOpenMessage.h"
#include "catalog/DataFileCodec.h"

#include <cstring>

namespace {

// Reads `count` bytes at `offset` into `out`; false when the file ends first.
bool ReadExactly(ReadableFile& file, int64_t offset, void* out, size_t count) {
    return file.ReadAt(offset, out, count) == count;
}

void FillBrief(const StarEntry& entry, CatalogObject& object) {
    object.hrNumber = entry.hrNumber;
    object.ra = entry.raArcsec / 3600.0;
    object.dec = entry.decArcsec / 3600.0;
    object.magnitude = int16_t(entry.magnitude);
    object.pmRaMasPerYear = int16_t(entry.pmRaMasPerYear);
    object.pmDecMasPerYear = int16_t(entry.pmDecMasPerYear);
}

void FillFull(const StarsARecord& a, const StarsBRecord& b, CatalogObject& object) {
    object.hrNumber = a.hrNumber;
    object.ra = DecodeReal48(a.ra);
    object.dec = DecodeReal48(a.dec);
    object.magnitude = a.magnitude;
    object.pmRaMasPerYear = a.pmRaMasPerYear;
    object.pmDecMasPerYear = a.pmDecMasPerYear;
    object.flamsteedNumber = b.flamsteedNumber;
    object.bayerLetter = b.bayerLetter;
    object.bayerIndex = b.bayerIndex;
    object.constellation = b.constellation;
    object.magnitudeNote = b.magnitudeNote;
    // Only the characters and one terminator: the rest of each slot keeps
    // what the caller had there.
    std::memcpy(object.spectrum, b.spectrum, b.spectrumLength);
    object.spectrum[b.spectrumLength] = 0;
    object.parallaxMas = b.parallaxMas;
    object.colourIndex = b.colourIndex;
    object.colourIndexNote = b.colourIndexNote;
    std::memcpy(object.variableDesignation, b.variableDesignation, b.variableDesignationLength);
    object.variableDesignation[b.variableDesignationLength] = 0;
    object.binary = b.binary;
    object.spectroscopicBinary = b.spectroscopicBinary;
}

}  // namespace

RecordRead ReadStarsARecord(Plugin& plugin, int32_t recordIndex, StarsARecord& record) {
    std::unique_ptr<ReadableFile> file = plugin.platform.OpenForReading(kStarsAFileName);
    if (!file) return RecordRead::cannotOpen;
    if (recordIndex < 0) return RecordRead::damaged;
    uint8_t bytes[kStarsARecordSize];
    const int64_t offset = int64_t(recordIndex) * int64_t(kStarsARecordSize);
    if (!ReadExactly(*file, offset, bytes, sizeof bytes)) return RecordRead::damaged;
    record = DecodeStarsARecord(bytes);
    return RecordRead::ok;
}

RecordRead ReadStarsBRecord(Plugin& plugin, int64_t offset, StarsBRecord& record) {
    std::unique_ptr<ReadableFile> file = plugin.platform.OpenForReading(kStarsBFileName);
    if (!file) return RecordRead::cannotOpen;
    if (offset < 0) return RecordRead::damaged;
    // Part by part, as stored; a length byte beyond its slot, or a record
    // that runs past the end of the file, makes the record unreadable.
    const StarsBDecoding decoding = DecodeStarsBRecord(
        [&](size_t at, void* out, size_t count) {
            return ReadExactly(*file, offset + int64_t(at), out, count);
        },
        record);
    return decoding == StarsBDecoding::ok ? RecordRead::ok : RecordRead::damaged;
}

int32_t GetCatalogObject(Plugin& plugin, const StarTable& table, int32_t index, void* object,
                         int32_t size) {
    if (!table.Contains(index) || size < kCatalogObjectSize || !object) return 0;
    const StarEntry entry = table.Star(index);

    // The caller's record is read and written through a local copy, so its
    // bytes that a form leaves alone keep their values and a failed read
    // changes nothing.
    CatalogObject record;
    std::memcpy(&record, object, sizeof record);
    if (record.fullDetail == 0) {
        FillBrief(entry, record);
        std::memcpy(object, &record, sizeof record);
        return kCatalogObjectSize;
    }

    StarsARecord a;
    if (ReadStarsARecord(plugin, StarTable::RecordIndex(index), a) != RecordRead::ok) {
        ShowCannotOpenFile(plugin, kStarsAFileName);
        return 0;
    }
    StarsBRecord b;
    if (ReadStarsBRecord(plugin, a.detailOffset, b) != RecordRead::ok) {
        ShowCannotOpenFile(plugin, kStarsBFileName);
        return 0;
    }
    FillFull(a, b, record);
    std::memcpy(object, &record, sizeof record);
    return kCatalogObjectSize;
}
