#pragma once
// The description of one star as lines of text for the host.
#include <cstdint>

#include "catalog/StarTable.h"
#include "chart/ChartState.h"
#include "plugin/Plugin.h"

// Writes the description of star `index` (from 1) into `buffer` when it fits
// in `size` bytes: exactly the text's characters, each line ending in a
// code 0. Returns the number of lines (6, or 7 with a proper name; fewer when
// the text had to be cut at 255 characters), or 0 with the buffer untouched.
int32_t GetObjectStrings(Plugin& plugin, const StarTable& table, const ChartState& chart,
                         int32_t index, char* buffer, int32_t size);
