#pragma once
// What the star search keeps between the dialog's calls: the criteria its
// Find button set, and where the second "CNAME" record of Serpens stands.
#include <cstdint>

// A star's constellation is one byte: no "CNAME" record past this number can
// be found, so neither the list nor the Find's walk goes beyond it.
constexpr int32_t kLastConstellationNumber = 255;

// What the search looks for: the dialog's radio button, and the request's
// byte (any value but these three searches as Flamsteed).
enum class SearchMode : uint8_t { hrNumber = 0, flamsteed = 1, bayer = 2 };

// Criteria of the star search, set by the dialog's Find handler.
struct SearchRequest {
    SearchMode searchMode = SearchMode::hrNumber;
    uint16_t hrNumber = 0;
    uint8_t constellation = 0;
    uint8_t flamsteedNumber = 0;
    char bayerLetter = 0;
    char bayerIndex = ' ';
    bool serpensBothParts = false;
};

struct SearchState {
    SearchRequest request;
    // The number of the "Ser2" record that the constellation list leaves
    // out; -1 until a list was filled from a host that has one.
    int32_t serpensSecondIndex = -1;
    // How the last fill of the constellation list went: true when the host
    // had no "CNAME" catalogue and the list holds the numbers themselves.
    // Find reads its constellation by the same rule, without asking the host
    // again.
    bool constellationListHoldsNumbers = false;
};
