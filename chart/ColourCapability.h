#pragma once
// Whether the device being drawn on shows colour (more than 1 bit per pixel).
#include "chart/ChartState.h"
#include "plugin/Plugin.h"

// Host versions above 5 report their drawing device's depth themselves;
// older ones draw straight on the device context they hand over.
void UpdateColourCapability(Plugin& plugin, ChartState& chart, DeviceContext dc);

// The version text up to its fourth character, trimmed of codes 32 and
// below, read as a plain decimal number ("5.10"): true when above 5. A text
// that is no such number is not above 5.
bool VersionAboveFive(const char* versionText);
