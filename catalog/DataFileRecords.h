#pragma once
// The records of the two data files, byte for byte.
#include <cstddef>
#include <cstdint>

#include "catalog/Real48.h"
#include "plugin/HostVocabulary.h"

constexpr int kPlainLabelMax = 9;          // characters of a STARSA.DAT label
constexpr int kSpectrumMax = 18;           // characters of a spectrum
constexpr int kVariableDesignationMax = 9; // characters of a second designation
constexpr int16_t kNoColourIndex = -1000;  // B-V absent
constexpr int kHrNumberMax = 10000;

#pragma pack(push, 1)

// STARSA.DAT: one per star, brightest first.
struct StarsARecord {
    uint8_t labelLength;          // 0..9
    char label[kPlainLabelMax];
    int16_t hrNumber;             // 1..10000
    uint8_t ra[6];                // Real48, degrees J2000
    uint8_t dec[6];               // Real48, degrees J2000
    int16_t magnitude;            // hundredths
    int16_t pmRaMasPerYear;       // rate of the coordinate itself, no cos(dec)
    int16_t pmDecMasPerYear;
    int32_t detailOffset;         // byte offset of the StarsBRecord
};
static_assert(sizeof(StarsARecord) == 34, "StarsARecord is 34 bytes");
static_assert(offsetof(StarsARecord, hrNumber) == 10, "");
static_assert(offsetof(StarsARecord, ra) == 12, "");
static_assert(offsetof(StarsARecord, dec) == 18, "");
static_assert(offsetof(StarsARecord, magnitude) == 24, "");
static_assert(offsetof(StarsARecord, pmRaMasPerYear) == 26, "");
static_assert(offsetof(StarsARecord, pmDecMasPerYear) == 28, "");
static_assert(offsetof(StarsARecord, detailOffset) == 30, "");

// The fixed head of a StarsBRecord (its first six bytes), as the
// designation search and the loader see it.
struct StarsBHead {
    uint8_t flamsteedNumber;      // 0 = none
    char bayerLetter;             // Symbol-font key, 0 = none
    char bayerIndex;              // '1'..'9', ' ' = none
    uint8_t constellation;        // "CNAME" record number
    char magnitudeNote;
    uint8_t spectrumLength;       // L1, 0..18
};
static_assert(sizeof(StarsBHead) == 6, "StarsBHead is 6 bytes");

#pragma pack(pop)

// A StarsBRecord in memory, fixed size, read field by field. Only the first
// spectrumLength and variableDesignationLength characters are meaningful.
struct StarsBRecord {
    uint8_t flamsteedNumber = 0;
    char bayerLetter = 0;
    char bayerIndex = ' ';
    uint8_t constellation = 0;
    char magnitudeNote = ' ';
    uint8_t spectrumLength = 0;
    char spectrum[kSpectrumMax] = {};
    int16_t parallaxMas = 0;
    int16_t colourIndex = kNoColourIndex;
    char colourIndexNote = ' ';
    uint8_t variableDesignationLength = 0;
    char variableDesignation[kVariableDesignationMax] = {};
    uint8_t binary = 0;
    uint8_t spectroscopicBinary = 0;
};

// Size on disk of a StarsBRecord: 14 + L1 + L2.
constexpr size_t StarsBRecordSize(size_t spectrumLength, size_t variableDesignationLength) {
    return 14 + spectrumLength + variableDesignationLength;
}
