#pragma once
// The IAU Catalog of Star Names as the host's "SNAME" catalogue: one
// StarNameRecord per row designated "HR n", in increasing HR order, names in
// the ANSI code page.
#include <string>
#include <vector>

#include "plugin/HostRecords.h"

// Throws std::runtime_error when the file cannot be read or has no header row.
std::vector<StarNameRecord> ReadStarNames(const std::string& path);
