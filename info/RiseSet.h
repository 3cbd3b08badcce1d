#pragma once
// Rising and setting: the command text, the hand-off to the host's dialog and
// the star's position that the dialog asks for.
#include <cstdint>

#include "catalog/StarTable.h"
#include "chart/ChartState.h"
#include "plugin/Plugin.h"

// The star last handed to the host's rising/setting dialog (from 1; 0 none).
struct RiseSetState {
    int32_t riseSetStar = 0;
};

// The altitude at which a star counts as rising or setting: -34 arc minutes.
constexpr double kRiseSetAltitudeDegrees = -34.0 / 60.0;

// Writes "Rising/Setting" (or its Russian text) and a zero when it fits in
// `size` bytes and returns 1; otherwise 0, the buffer untouched.
int32_t GetAdvancedInfoStrings(Plugin& plugin, char* buffer, int32_t size);

// Opens the host's rising/setting dialog for star `index` (from 1), which
// reads the position through `callback`. Does nothing for an index outside
// the table or while the host does not show the catalogue.
void AdvancedInfo(Plugin& plugin, const StarTable& table, const ChartState& chart,
                  RiseSetState& riseSet, int32_t index, RiseSetPositionCallbackFn callback);

// The position of the star last handed to the dialog, at the epoch of the
// last calculation pass, in degrees. Leaves both doubles as they are when
// that star is no longer in the table (for instance after FreeCatalog).
void RiseSetPosition(const StarTable& table, const ChartState& chart, const RiseSetState& riseSet,
                     double* raDegrees, double* decDegrees);
