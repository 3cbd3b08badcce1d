#pragma once
// Proper names from the host's "SNAME" catalogue in the star labels. A merged
// label is code 1, code 5, the name, code 6, code 0, then the plain label: the
// host draws and measures only up to the code 0, and the plain label survives
// behind it, so removal gives back every label exactly.
#include "catalog/StarTable.h"
#include "plugin/HostServices.h"

// Reads every "SNAME" record and puts its name in front of the label of the
// star with that HR number. Labels must be plain (no names merged). When the
// memory for a merged label cannot be had, every label is plain again and
// std::bad_alloc is thrown.
void MergeStarNames(HostServices& host, StarTable& table);

// Gives every label back its plain text.
void RemoveStarNames(StarTable& table);
