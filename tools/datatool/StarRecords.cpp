/*
 * Fills the two fixed-layout records of a star from one catalogue entry. The first record carries
 * the label, position, motion and the offset that leads to the second; the second carries the
 * details and the constellation, which the caller supplies. Texts go into slots with a separate
 * length, and numbers are narrowed by plain casts, so the entry's values must already fit the
 * field widths.
 */
#include "tools/datatool/StarRecords.h"

#include "plugin/HostVocabulary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Copies a text into a length-prefixed slot; the caller keeps it short enough.
uint8_t CopyText(const std::string& text, char* slot, size_t slotSize) {
    // No terminating zero is written, so readers must use the returned length. Slots must not
    // exceed 255 bytes, or the length would not fit its byte.
    const size_t length = std::min(text.size(), slotSize);
    std::memcpy(slot, text.data(), length);
    return uint8_t(length);
}

}  // namespace

// A Bayer letter wins over a Flamsteed number when the entry has both. Zero marks either as
// absent, and a blank marks a missing index; with neither designation the label is empty.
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
        // Dividing by cos(dec) undoes the great-circle factor: 100 at declination 60 becomes 100 /
        // 0.5 = 200. Close to a pole the quotient can be huge, and the branch for a cosine of zero
        // or less avoids dividing by it, giving the largest rate with the sign kept. A zero motion
        // skips all this and stays zero.
        rate = cosDec > 0 ? std::round(pmRaGreatCircleMasPerYear / cosDec)
                          : std::copysign(INT16_MAX, pmRaGreatCircleMasPerYear);
    }
    // The clamp must come before the cast, since converting an out-of-range double to int16_t is
    // undefined.
    return int16_t(std::clamp(rate, double(INT16_MIN), double(INT16_MAX)));
}

StarsARecord MakeStarsARecord(const CatalogEntry& entry, int32_t detailOffset) {
    // The braces zero the record, so label bytes past the text have a fixed value.
    StarsARecord record{};
    record.labelLength = CopyText(StarLabel(entry), record.label, sizeof record.label);
    record.hrNumber = int16_t(entry.hrNumber);
    const Real48 ra = EncodeReal48(entry.raDegrees);
    const Real48 dec = EncodeReal48(entry.decDegrees);
    static_assert(sizeof ra == sizeof record.ra && sizeof dec == sizeof record.dec,
                  "a Real48 fills its field");
    std::memcpy(record.ra, ra.data(), sizeof record.ra);
    std::memcpy(record.dec, dec.data(), sizeof record.dec);
    record.magnitude = int16_t(entry.magnitude);
    record.pmRaMasPerYear = CoordinatePmRaMasPerYear(entry.pmRaGreatCircleMasPerYear,
                                                     entry.decDegrees);
    record.pmDecMasPerYear = int16_t(entry.pmDecMasPerYear);
    // Position in bytes of this star's StarsBRecord within the second file.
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
