#pragma once
#include "host/HostOptions.h"

// Fills the host context from the options: version text, absolute settings
// path, the settings of this run, the "CNAME" and "SNAME" catalogues. Throws
// on an unreadable star-names file.
void SetUpHost(const HostOptions& options);
