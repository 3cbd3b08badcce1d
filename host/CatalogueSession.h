#pragma once
// Steps that the catalogue commands share: opening the catalogue and the
// calculation pass after which the plug-in answers for shown stars.
#include "host/HostCommands.h"

// InitCatalog; prints "init: 1" or "init: 0" and returns the result.
bool InitCatalogForCommand(CommandContext& context);

// A Calculate pass that leaves the plug-in with the chart's `catalogShown`
// (shown unless --catalogue-hidden) and date (--date, default today).
// GetObjectStrings, GetObjectRect, DrawObject and AdvancedInfo answer only
// after such a pass.
void CalculateForCommand(CommandContext& context);
