#pragma once
// The in-memory catalogue: one StarEntry per STARSA.DAT record, in file order.
#include <cstdint>
#include <vector>

#include "catalog/DataFileRecords.h"
#include "plugin/HostRecords.h"

// Room for a label with a proper name merged in: codes 1 and 5, up to 29
// name characters, code 6, code 0, the plain label (up to 9), a terminator.
constexpr int kMergedNameMax = 29;
constexpr int kLabelSlot = 2 + kMergedNameMax + 2 + kPlainLabelMax + 1;

struct StarEntry {
    int32_t raArcsec = 0;          // J2000, 0..1296000
    int32_t decArcsec = 0;         // J2000
    int32_t pmRaMasPerYear = 0;    // rate of the coordinate itself
    int32_t pmDecMasPerYear = 0;
    int32_t magnitude = 0;         // hundredths
    uint8_t labelLength = 0;       // all characters, a merged name included
    char label[kLabelSlot] = {};   // label[labelLength] is always 0
    int16_t hrNumber = 0;
    int32_t recordIndex = 0;       // 0-based record number in STARSA.DAT
    bool visible = false;          // on the current chart
    PixelRect hitRect = {};
    int32_t x = 0;                 // top-left corner of the symbol box
    int32_t y = 0;
    int32_t symbolSize = 0;        // size code for DrawSymbol
    int32_t colour = 0;            // Windows RGB from the B-V colour class
};

struct StarTable {
    std::vector<StarEntry> entries;  // one allocation, sized from the file
    int32_t count = 0;               // entries filled
    bool namesMerged = false;        // labels carry proper names

    // Star index from 1, as at the host boundary; null when out of range.
    StarEntry* AtIndex(int32_t index) {
        return (index >= 1 && index <= count) ? &entries[size_t(index) - 1] : nullptr;
    }
    const StarEntry* AtIndex(int32_t index) const {
        return (index >= 1 && index <= count) ? &entries[size_t(index) - 1] : nullptr;
    }
};
