#pragma once
// The calculation pass: which stars of the table fall on the host's chart (or
// on a detail view of it), where, how large, and what rectangle each covers.
// Runs of consecutive shown stars are reported through the RunCallback.
#include "catalog/CatalogStore.h"
#include "chart/ChartState.h"
#include "plugin/Plugin.h"

// Writes each star's placement in the store's table and keeps the pass's
// values in `chart`. Refused, changing nothing, while the table is walked (a
// host calling back from inside a pass or a drawing).
void Calculate(Plugin& plugin, CatalogStore& store, ChartState& chart, RunCallbackFn callback);

// The same pass for a detail view: only stars inside the RA/Dec window
// (degrees, bounds inclusive; raTo may pass 360 for a window across RA 0) are
// projected, at full precision.
void DetailCalculate(Plugin& plugin, CatalogStore& store, ChartState& chart, double raFrom,
                     double raTo, double decFrom, double decTo, RunCallbackFn callback);
