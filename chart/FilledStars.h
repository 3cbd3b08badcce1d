#pragma once
// How many entries of the star table hold stars: `count`, but never more than
// the entries that exist.
#include <cstdint>

#include "catalog/StarTable.h"

inline int32_t FilledStarCount(const StarTable& table) {
    if (table.count <= 0) return 0;
    const size_t size = table.entries.size();
    return size_t(table.count) < size ? table.count : int32_t(size);
}
