#include "info/RiseSet.h"

#include <cstring>

#include "chart/ChartArithmetic.h"
#include "plugin/HostBuffer.h"

int32_t GetAdvancedInfoStrings(Plugin& plugin, char* buffer, int32_t size) {
    return CopyTextToHost(plugin.texts.Get(textRisingSetting), buffer, size) ? 1 : 0;
}

void AdvancedInfo(Plugin& plugin, const StarTable& table, const ChartState& chart,
                  RiseSetState& riseSet, int32_t index, RiseSetPositionCallbackFn callback) {
    if (!table.Contains(index) || chart.commonParams.catalogShown == 0) return;
    riseSet.riseSetStar = index;
    plugin.host.ShowRiseSettDialog(kRiseSetAltitudeDegrees, kCatalogRiseSetValue, callback);
}

// The star's place at the epoch of the last pass, by the same formula as the
// chart's full-precision positions, so the dialog and the chart agree to the
// last bit.
void RiseSetPosition(const StarTable& table, const ChartState& chart, const RiseSetState& riseSet,
                     double* raDegrees, double* decDegrees) {
    if (!table.Contains(riseSet.riseSetStar) || !raDegrees || !decDegrees) return;
    const SkyPosition at = PositionAtEpoch(table.Star(riseSet.riseSetStar), chart.epochYears);
    *raDegrees = at.raDegrees;
    *decDegrees = at.decDegrees;
}
