#pragma once
// The IAU Catalog of Star Names as the host's "SNAME" catalogue: one
// StarNameRecord per row designated "HR n", in increasing HR order, names in
// the ANSI code page.
#include <string>
#include <vector>

#include "plugin/HostRecords.h"

// The names file that the build puts beside Tavorlin.exe; the host reads it
// unless told otherwise (--star-names, --no-star-names).
#ifndef BSC5P_STAR_NAMES_FILE
#error "BSC5P_STAR_NAMES_FILE must name the star-names file shipped beside the host"
#endif
constexpr const char* kStarNamesFileName = BSC5P_STAR_NAMES_FILE;

// Throws std::runtime_error when the file cannot be read or has no header row.
std::vector<StarNameRecord> ReadStarNames(const std::string& path);
