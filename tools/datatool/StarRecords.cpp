#include "tools/datatool/StarRecords.h"

#include "plugin/HostVocabulary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

void AppendInt16(std::vector<uint8_t>& file, int16_t value) {
    const uint16_t bits = uint16_t(value);
    file.push_back(uint8_t(bits));
    file.push_back(uint8_t(bits >> 8));
}

void AppendInt32(std::vector<uint8_t>& file, int32_t value) {
    const uint32_t bits = uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8) file.push_back(uint8_t(bits >> shift));
}

void AppendBytes(std::vector<uint8_t>& file, const void* bytes, size_t count) {
    const uint8_t* begin = static_cast<const uint8_t*>(bytes);
    file.insert(file.end(), begin, begin + count);
}

// Copies a text into a length-prefixed slot; the caller keeps it short enough.
uint8_t CopyText(const std::string& text, char* slot, size_t slotSize) {
    const size_t length = std::min(text.size(), slotSize);
    std::memcpy(slot, text.data(), length);
    return uint8_t(length);
}

}  // namespace

std::string StarLabel(const CatalogEntry& entry) {
    std::string label;
    if (entry.bayerLetter != 0) {
        label += kCodeSymbolFont;
        label += entry.bayerLetter;
        if (entry.bayerIndex != ' ') {
            label += kCodeSuperscriptBegin;
            label += entry.bayerIndex;
            label += kCodeSuperscriptEnd;
        }
    } else if (entry.flamsteedNumber != 0) {
        label = std::to_string(entry.flamsteedNumber);
    }
    return label;
}

int16_t CoordinatePmRaMasPerYear(int pmRaGreatCircleMasPerYear, double decDegrees) {
    const double cosDec = std::cos(decDegrees * kRadiansPerDegree);
    double rate = pmRaGreatCircleMasPerYear;
    if (pmRaGreatCircleMasPerYear != 0) {
        rate = cosDec > 0 ? std::round(pmRaGreatCircleMasPerYear / cosDec)
                          : std::copysign(INT16_MAX, pmRaGreatCircleMasPerYear);
    }
    return int16_t(std::clamp(rate, double(INT16_MIN), double(INT16_MAX)));
}

StarsARecord MakeStarsARecord(const CatalogEntry& entry, int32_t detailOffset) {
    StarsARecord record{};
    record.labelLength = CopyText(StarLabel(entry), record.label, sizeof record.label);
    record.hrNumber = int16_t(entry.hrNumber);
    const Real48 ra = EncodeReal48(entry.raDegrees);
    const Real48 dec = EncodeReal48(entry.decDegrees);
    std::memcpy(record.ra, ra.data(), 6);
    std::memcpy(record.dec, dec.data(), 6);
    record.magnitude = int16_t(entry.magnitude);
    record.pmRaMasPerYear = CoordinatePmRaMasPerYear(entry.pmRaGreatCircleMasPerYear,
                                                     entry.decDegrees);
    record.pmDecMasPerYear = int16_t(entry.pmDecMasPerYear);
    record.detailOffset = detailOffset;
    return record;
}

StarsBRecord MakeStarsBRecord(const CatalogEntry& entry, int constellation) {
    StarsBRecord record;
    record.flamsteedNumber = uint8_t(entry.flamsteedNumber);
    record.bayerLetter = entry.bayerLetter;
    record.bayerIndex = entry.bayerIndex;
    record.constellation = uint8_t(constellation);
    record.magnitudeNote = entry.magnitudeNote;
    record.spectrumLength = CopyText(entry.spectrum, record.spectrum, sizeof record.spectrum);
    record.parallaxMas = int16_t(entry.parallaxMas);
    record.colourIndex = int16_t(entry.colourIndex);
    record.colourIndexNote = entry.colourIndexNote;
    record.variableDesignationLength = CopyText(entry.variableDesignation,
                                                record.variableDesignation,
                                                sizeof record.variableDesignation);
    record.binary = entry.binary ? 1 : 0;
    record.spectroscopicBinary = entry.spectroscopicBinary ? 1 : 0;
    return record;
}

void AppendStarsARecord(std::vector<uint8_t>& file, const StarsARecord& record) {
    AppendBytes(file, &record.labelLength, 1);
    AppendBytes(file, record.label, sizeof record.label);
    AppendInt16(file, record.hrNumber);
    AppendBytes(file, record.ra, 6);
    AppendBytes(file, record.dec, 6);
    AppendInt16(file, record.magnitude);
    AppendInt16(file, record.pmRaMasPerYear);
    AppendInt16(file, record.pmDecMasPerYear);
    AppendInt32(file, record.detailOffset);
}

void AppendStarsBRecord(std::vector<uint8_t>& file, const StarsBRecord& record) {
    const uint8_t head[6] = {record.flamsteedNumber,       uint8_t(record.bayerLetter),
                             uint8_t(record.bayerIndex),   record.constellation,
                             uint8_t(record.magnitudeNote), record.spectrumLength};
    AppendBytes(file, head, sizeof head);
    AppendBytes(file, record.spectrum, record.spectrumLength);
    AppendInt16(file, record.parallaxMas);
    AppendInt16(file, record.colourIndex);
    AppendBytes(file, &record.colourIndexNote, 1);
    AppendBytes(file, &record.variableDesignationLength, 1);
    AppendBytes(file, record.variableDesignation, record.variableDesignationLength);
    AppendBytes(file, &record.binary, 1);
    AppendBytes(file, &record.spectroscopicBinary, 1);
}
