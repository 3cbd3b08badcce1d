#include "info/RiseSet.h"

#include <cstring>

#include "chart/ChartArithmetic.h"

int32_t GetAdvancedInfoStrings(Plugin& plugin, char* buffer, int32_t size) {
    const char* text = plugin.texts.Get(textRisingSetting);
    const size_t length = std::strlen(text);
    if (!buffer || size <= 0 || length >= size_t(size)) return 0;
    std::memcpy(buffer, text, length + 1);
    return 1;
}

void AdvancedInfo(Plugin& plugin, int32_t index, RiseSetPositionCallbackFn callback) {
    if (!plugin.table.AtIndex(index) || plugin.commonParams.catalogShown == 0) return;
    plugin.riseSetStar = index;
    plugin.host.ShowRiseSettDialog(kRiseSetAltitudeDegrees, plugin.catalogInfo.riseSetValue,
                                   callback);
}

// The star's place at the epoch of the last pass, by the same formula as the
// chart's full-precision positions, so the dialog and the chart agree to the
// last bit.
void RiseSetPosition(const Plugin& plugin, double* raDegrees, double* decDegrees) {
    const StarEntry* star = plugin.table.AtIndex(plugin.riseSetStar);
    if (!star || !raDegrees || !decDegrees) return;
    const SkyPosition at = PositionAtEpoch(*star, plugin.epochYears);
    *raDegrees = at.raDegrees;
    *decDegrees = at.decDegrees;
}
