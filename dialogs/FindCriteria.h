#pragma once
// The search dialog's Find button: turns what the dialog shows into the
// search criteria (the search request).
#include <cstdint>
#include <string>

#include "dialogs/SearchState.h"
#include "plugin/Plugin.h"

// The texts of the dialog's controls when Find is pressed.
struct FindInput {
    SearchMode mode = SearchMode::bayer;
    std::string letterOrNumber;  // list 104: a Symbol-font key or "1".."255"
    std::string bayerIndex;      // list 105: "-" or "1".."9"
    std::string constellation;   // list 106: a "CNAME" name, or a number
    std::string hrNumber;        // edit field 107, as typed
};

// A dialog field's unsigned decimal number: blanks around at most, at least
// one digit, nothing else, and no more than 4294967295. False otherwise.
bool ParseUnsignedDecimal(const std::string& text, uint32_t& value);

// The number of the first "CNAME" record named `name` (exact bytes), counted
// from 1: the host sees only the record fetches. The walk ends at the first
// record the host does not deliver and after record 255 (numbers are 8 bits
// wide); a name not met before either gives 0, which matches no star. When
// the last fill of the list found no "CNAME" catalogue, `name` is the number
// itself.
uint8_t FindConstellationNumber(Plugin& plugin, const SearchState& search,
                                const std::string& name);

// Sets the search request from `input`. False when the HR text is not a
// valid number: the dialog then says so and stays open, and the request is
// left as it was.
bool ApplyFindInput(Plugin& plugin, SearchState& search, const FindInput& input);
