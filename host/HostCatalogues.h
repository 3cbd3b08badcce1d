#pragma once
// The catalogues the host serves through GetAnotherCatalogInfo and
// GetAnotherCatalogObject.
#include <vector>

#include "host/HostContext.h"

// "CNAME": the 89 constellation records, names in the host's language.
HostCatalogue ConstellationCatalogue(bool russian);

// "SNAME": proper names, in the order given (increasing HR number).
HostCatalogue StarNameCatalogue(const std::vector<StarNameRecord>& names);
