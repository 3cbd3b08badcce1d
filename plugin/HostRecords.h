#pragma once
// Records exchanged with the host: packed, little-endian, 8-bit characters.
// Each is declared once here and shared by the plug-in, the reference host,
// the tools and the tests.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "plugin/HostVocabulary.h"

#pragma pack(push, 1)

// Identity record of a catalogue (GetCatalogInfo, GetAnotherCatalogInfo).
struct CatalogInfo {
    char catalogCode[6];     // "BSC5P\0"
    char displayName[31];    // zero-terminated, at most 30 characters
    char versionText[4];     // "1.2\0"
    char twoSpaces[2];       // "  ", no terminator
    int32_t starCount;       // object count
    uint8_t byte47;          // 1
    uint8_t byte48;          // 0
    double riseSetValue;     // 0.0, handed to ShowRiseSettDialog
    uint8_t byte57;          // 123
    uint8_t byte58;          // 0
    uint8_t loaded;          // 1 while the catalogue is loaded
};
static_assert(sizeof(CatalogInfo) == 60, "CatalogInfo is 60 bytes");
static_assert(offsetof(CatalogInfo, displayName) == 6, "");
static_assert(offsetof(CatalogInfo, versionText) == 37, "");
static_assert(offsetof(CatalogInfo, starCount) == 43, "");
static_assert(offsetof(CatalogInfo, riseSetValue) == 49, "");
static_assert(offsetof(CatalogInfo, loaded) == 59, "");

// The host's chart parameters, filled by GetCommonParameters. Only the named
// fields are read; the rest of the 148 bytes belongs to the host.
struct CommonParams {
    uint8_t reserved0[57];
    uint8_t catalogShown;       // non-zero while the host shows this catalogue
    uint8_t reserved58[7];
    int32_t limitMagnitude;     // hundredths
    int32_t labelMagnitude;     // hundredths
    int32_t maxSymbolSize;      // largest symbol size code
    int32_t labelFontHeight;    // pixels
    uint8_t reserved81[4];
    uint8_t showStarNames;      // non-zero: labels carry proper names
    uint8_t reserved86[21];
    int32_t defaultColour;      // Windows RGB value
    uint8_t reserved111[20];
    double chartMjd;            // modified Julian date of the chart
    uint8_t reserved139[9];
};
static_assert(sizeof(CommonParams) == 148, "CommonParams is 148 bytes");
static_assert(offsetof(CommonParams, catalogShown) == 57, "");
static_assert(offsetof(CommonParams, limitMagnitude) == 65, "");
static_assert(offsetof(CommonParams, labelMagnitude) == 69, "");
static_assert(offsetof(CommonParams, maxSymbolSize) == 73, "");
static_assert(offsetof(CommonParams, labelFontHeight) == 77, "");
static_assert(offsetof(CommonParams, showStarNames) == 85, "");
static_assert(offsetof(CommonParams, defaultColour) == 107, "");
static_assert(offsetof(CommonParams, chartMjd) == 131, "");

// One star's data as GetCatalogObject hands it out, brief or full.
struct CatalogObject {
    int16_t hrNumber;
    double ra;                    // degrees, J2000
    double dec;                   // degrees, J2000
    int16_t magnitude;            // hundredths
    uint8_t fullDetail;           // set by the caller, never written
    uint8_t flamsteedNumber;
    char bayerLetter;             // Symbol-font key, 0 = none
    char bayerIndex;              // '1'..'9', ' ' = none
    uint8_t constellation;        // "CNAME" record number
    char magnitudeNote;
    int16_t pmRaMasPerYear;
    int16_t pmDecMasPerYear;
    char spectrum[19];            // zero-terminated
    int16_t parallaxMas;          // 0 = none
    int16_t colourIndex;          // B-V hundredths, -1000 = none
    char colourIndexNote;
    char variableDesignation[10]; // zero-terminated
    uint8_t binary;
    uint8_t spectroscopicBinary;
};
static_assert(sizeof(CatalogObject) == 66, "CatalogObject is 66 bytes");
static_assert(offsetof(CatalogObject, magnitude) == 18, "");
static_assert(offsetof(CatalogObject, fullDetail) == 20, "");
static_assert(offsetof(CatalogObject, pmRaMasPerYear) == 26, "");
static_assert(offsetof(CatalogObject, spectrum) == 30, "");
static_assert(offsetof(CatalogObject, parallaxMas) == 49, "");
static_assert(offsetof(CatalogObject, colourIndexNote) == 53, "");
static_assert(offsetof(CatalogObject, variableDesignation) == 54, "");
static_assert(offsetof(CatalogObject, binary) == 64, "");

// A record of the host's constellation catalogue "CNAME".
struct ConstellationRecord {
    uint8_t hostData[20];   // the host's own, not read by the plug-in
    char name[20];          // zero-terminated
    char code[5];           // zero-terminated, e.g. "Ori", "Ser2"
};
static_assert(sizeof(ConstellationRecord) == 45, "ConstellationRecord is 45 bytes");
static_assert(offsetof(ConstellationRecord, name) == 20, "");
static_assert(offsetof(ConstellationRecord, code) == 40, "");

// A record of the host's proper-name catalogue "SNAME".
struct StarNameRecord {
    int32_t hrNumber;
    char name[30];          // zero-terminated
};
static_assert(sizeof(StarNameRecord) == 34, "StarNameRecord is 34 bytes");

// What SearchObjDialog writes for the star found.
struct SearchResult {
    char catalogCode[6];
    int32_t starIndex;      // from 1
    double ra;              // degrees, J2000
    double dec;             // degrees, J2000
};
static_assert(sizeof(SearchResult) == 26, "SearchResult is 26 bytes");
static_assert(offsetof(SearchResult, ra) == 10, "");
static_assert(offsetof(SearchResult, dec) == 18, "");

// A rectangle in chart pixels: left, top, right, bottom.
struct PixelRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(PixelRect) == 16, "PixelRect is 16 bytes");

#pragma pack(pop)

// The text of a fixed-size slot of a host record: its characters up to the
// first zero byte, or every character when the host left none.
template <size_t Size>
std::string_view SlotText(const char (&slot)[Size]) {
    const void* end = std::memchr(slot, 0, Size);
    return {slot, end ? size_t(static_cast<const char*>(end) - slot) : Size};
}
