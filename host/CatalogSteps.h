#pragma once
// Steps that the catalogue commands share: opening the catalogue and the
// calculation pass after which the plug-in answers for shown stars.
#include "host/HostCommands.h"
#include "plugin/HostRecords.h"

// With SessionRules::checkInput: throws std::runtime_error, saying where the
// files belong, when STARSA.DAT or STARSB.DAT is not in the current folder,
// so the plug-in never has to report it in a message box; warns on stderr
// when their sizes do not fit the offsets they hold (host/DataFileSizes.h).
// Otherwise the plug-in finds out for itself.
void RequireDataFiles(const CommandContext& context);

// InitCatalog, after RequireDataFiles. With SessionRules::printResults it
// prints "init: 1" or "init: 0" and returns the result; otherwise it throws
// std::runtime_error when the catalogue does not load.
bool InitCatalogForCommand(CommandContext& context);

// A Calculate pass that leaves the plug-in with the chart's `catalogShown`
// (shown unless --catalogue-hidden) and date (--date, default today).
// GetObjectStrings, GetObjectRect, DrawObject and AdvancedInfo answer only
// after such a pass.
void CalculateForCommand(CommandContext& context);

// The star a search found: its index, HR number (from the brief record) and
// position, one field each.
void PrintFoundStar(CommandContext& context, const SearchResult& result);
