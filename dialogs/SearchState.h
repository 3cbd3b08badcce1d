#pragma once
// What the star search keeps between the dialog's calls: the criteria its
// Find button set, and where the second "CNAME" record of Serpens stands.
#include <cstdint>

// Criteria of the star search, set by the dialog's Find handler.
struct SearchRequest {
    uint8_t searchMode = 0;  // 0 HR number, 1 Flamsteed, 2 Bayer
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
};
