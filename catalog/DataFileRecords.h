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

// STARSA.DAT: one per star, brightest first, 34 bytes.
//
//   0    1         10     12     18     24     26      28       30           34
//  +----+---------+------+------+------+------+-------+--------+------------+
//  | n  | label   | HR   | ra   | dec  | mag  | pmRa  | pmDec  |detailOffset|
//  |    | 9 chars | int16|Real48|Real48| int16| int16 | int16  |   int32    |
//  +----+---------+------+------+------+------+-------+--------+------------+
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
constexpr size_t kStarsARecordSize = 34;
static_assert(sizeof(StarsARecord) == kStarsARecordSize, "StarsARecord is 34 bytes");
static_assert(offsetof(StarsARecord, labelLength) == 0, "");
static_assert(offsetof(StarsARecord, label) == 1, "");
static_assert(offsetof(StarsARecord, hrNumber) == 10, "");
static_assert(offsetof(StarsARecord, ra) == 12, "");
static_assert(offsetof(StarsARecord, dec) == 18, "");
static_assert(offsetof(StarsARecord, magnitude) == 24, "");
static_assert(offsetof(StarsARecord, pmRaMasPerYear) == 26, "");
static_assert(offsetof(StarsARecord, pmDecMasPerYear) == 28, "");
static_assert(offsetof(StarsARecord, detailOffset) == 30, "");

// A StarsBRecord on disk is 14 + L1 + L2 bytes in five parts: a fixed head,
// the spectrum, a fixed middle, the second designation and a fixed tail.
//
//   0     1     2     3     4     5     6        6+L1  8+L1  10+L1 11+L1 12+L1     12+L1+L2    13+L1+L2
//  +-----+-----+-----+-----+-----+-----+--------+-----+-----+-----+-----+---------+-----------+-----------+
//  |flam |bayer|bayer|con- |mag  | L1  |spectrum|para-| B-V |B-V  | L2  |second   |binary     |spectro-   |
//  |num  |lettr|index|stel.|note |     |L1 chars|llax |     |note |     |desig. L2|           |scopic bin.|
//  +-----+-----+-----+-----+-----+-----+--------+-----+-----+-----+-----+---------+-----------+-----------+
//  '------------ StarsBHead -----------'         '------ StarsBMiddle ---'          '------ StarsBTail ----'
struct StarsBHead {
    uint8_t flamsteedNumber;      // 0 = none
    char bayerLetter;             // Symbol-font key, 0 = none
    char bayerIndex;              // '1'..'9', ' ' = none
    uint8_t constellation;        // "CNAME" record number
    char magnitudeNote;
    uint8_t spectrumLength;       // L1, 0..18
};
static_assert(sizeof(StarsBHead) == 6, "StarsBHead is 6 bytes");
static_assert(offsetof(StarsBHead, flamsteedNumber) == 0, "");
static_assert(offsetof(StarsBHead, bayerLetter) == 1, "");
static_assert(offsetof(StarsBHead, bayerIndex) == 2, "");
static_assert(offsetof(StarsBHead, constellation) == 3, "");
static_assert(offsetof(StarsBHead, magnitudeNote) == 4, "");
static_assert(offsetof(StarsBHead, spectrumLength) == 5, "");

// After the spectrum.
struct StarsBMiddle {
    int16_t parallaxMas;          // 0 = none
    int16_t colourIndex;          // B-V hundredths, -1000 = none
    char colourIndexNote;
    uint8_t variableDesignationLength;  // L2, 0..9
};
static_assert(sizeof(StarsBMiddle) == 6, "StarsBMiddle is 6 bytes");
static_assert(offsetof(StarsBMiddle, parallaxMas) == 0, "");
static_assert(offsetof(StarsBMiddle, colourIndex) == 2, "");
static_assert(offsetof(StarsBMiddle, colourIndexNote) == 4, "");
static_assert(offsetof(StarsBMiddle, variableDesignationLength) == 5, "");

// After the second designation.
struct StarsBTail {
    uint8_t binary;               // non-zero: a binary
    uint8_t spectroscopicBinary;  // non-zero: a spectroscopic binary
};
static_assert(sizeof(StarsBTail) == 2, "StarsBTail is 2 bytes");

#pragma pack(pop)

// Where each part and field of a StarsBRecord lies, counted from the record's
// first byte, for any two lengths (also lengths above their slots, which a
// damaged file may hold).
struct StarsBLayout {
    size_t spectrumLength = 0;             // L1
    size_t variableDesignationLength = 0;  // L2

    static constexpr size_t Head() { return 0; }
    static constexpr size_t Spectrum() { return sizeof(StarsBHead); }
    constexpr size_t Middle() const { return Spectrum() + spectrumLength; }
    constexpr size_t Parallax() const { return Middle() + offsetof(StarsBMiddle, parallaxMas); }
    constexpr size_t ColourIndex() const { return Middle() + offsetof(StarsBMiddle, colourIndex); }
    constexpr size_t ColourIndexNote() const {
        return Middle() + offsetof(StarsBMiddle, colourIndexNote);
    }
    constexpr size_t VariableDesignationLength() const {
        return Middle() + offsetof(StarsBMiddle, variableDesignationLength);
    }
    constexpr size_t VariableDesignation() const { return Middle() + sizeof(StarsBMiddle); }
    constexpr size_t Tail() const { return VariableDesignation() + variableDesignationLength; }
    constexpr size_t Binary() const { return Tail() + offsetof(StarsBTail, binary); }
    constexpr size_t SpectroscopicBinary() const {
        return Tail() + offsetof(StarsBTail, spectroscopicBinary);
    }
    constexpr size_t Size() const { return Tail() + sizeof(StarsBTail); }
};
static_assert(StarsBLayout{0, 0}.Size() == 14, "the shortest StarsBRecord is 14 bytes");
static_assert(StarsBLayout{0, 0}.Parallax() == 6, "");
static_assert(StarsBLayout{0, 0}.ColourIndex() == 8, "");
static_assert(StarsBLayout{0, 0}.ColourIndexNote() == 10, "");
static_assert(StarsBLayout{0, 0}.VariableDesignationLength() == 11, "");
static_assert(StarsBLayout{0, 0}.Binary() == 12, "");
static_assert(StarsBLayout{0, 0}.SpectroscopicBinary() == 13, "");
static_assert(StarsBLayout{kSpectrumMax, kVariableDesignationMax}.Size() == 41,
              "the longest StarsBRecord is 41 bytes");
static_assert(StarsBLayout{kSpectrumMax, kVariableDesignationMax}.Binary() == 39, "");
static_assert(StarsBLayout{kSpectrumMax, kVariableDesignationMax}.SpectroscopicBinary() == 40, "");

// Size on disk of a StarsBRecord: 14 + L1 + L2.
constexpr size_t StarsBRecordSize(size_t spectrumLength, size_t variableDesignationLength) {
    return StarsBLayout{spectrumLength, variableDesignationLength}.Size();
}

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
