#pragma once
// A star as a person names it on the command line: its place in the
// catalogue's order ("10"), its proper name from the host's "SNAME"
// catalogue ("Betelgeuse", any case), or its HR number (--hr 2061).
#include <cstdint>
#include <string>

#include "host/HostCommands.h"

struct StarChoice {
    std::string word;    // an index or a name; empty with --hr
    std::string hrText;  // --hr as given; empty when not given
};

// Adds the STAR word and --hr to `command`.
void AddStarChoice(CLI::App& command, StarChoice& choice);

// The star's index (from 1), once the catalogue is loaded. With
// SessionRules::checkInput a star that is not in the catalogue is an error
// (std::runtime_error saying why); without, an index word goes to the
// plug-in as given, refused ones included.
int32_t FindStarIndex(CommandContext& context, const StarChoice& choice);
