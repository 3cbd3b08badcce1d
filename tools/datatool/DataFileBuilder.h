#pragma once
// The whole conversion: the catalogue's text in, the bytes of STARSA.DAT and
// STARSB.DAT out, with an account of what was left out and what looked odd.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datatool/ConstellationBoundaries.h"

// A star whose name gives one constellation and whose position another.
struct ConstellationDisagreement {
    int hrNumber;
    std::string nameField;  // bytes 5-14 of the catalogue line
    int namedConstellation;     // record numbers of the shared table
    int positionConstellation;
};

struct BuildSummary {
    int catalogueLines = 0;
    int starsWritten = 0;
    std::vector<int> skippedWithoutPosition;  // HR numbers
    int constellationFromPosition = 0;        // stars without a named constellation
    std::vector<ConstellationDisagreement> disagreements;
};

struct DataFiles {
    std::vector<uint8_t> starsA;
    std::vector<uint8_t> starsB;
    BuildSummary summary;
};

// Builds both files: records brightest first (ties in HR order), each
// StarsBRecord once in the same order. The same input gives the same bytes.
// `catalogName` names the catalogue in messages. Throws InputError listing
// every malformed line (one message a line, joined by newlines).
DataFiles BuildDataFiles(std::string_view catalogText, const std::string& catalogName,
                         const ConstellationBoundaries& boundaries);

// The summary for a person to check, several lines.
std::string FormatSummary(const BuildSummary& summary);
