#include "info/RiseSet.h"

#include <cstring>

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

// J2000 place plus proper motion over the whole years since J2000. The
// products are formed in 64 bits: a fast star over a remote epoch must not
// overflow.
void RiseSetPosition(const Plugin& plugin, double* raDegrees, double* decDegrees) {
    const StarEntry* star = plugin.table.AtIndex(plugin.riseSetStar);
    if (!star || !raDegrees || !decDegrees) return;
    const int64_t raShiftMas = int64_t(star->pmRaMasPerYear) * plugin.epochYears;
    const int64_t decShiftMas = int64_t(star->pmDecMasPerYear) * plugin.epochYears;
    *raDegrees = star->raArcsec / 3600.0 + double(raShiftMas) / 3600000.0;
    *decDegrees = star->decArcsec / 3600.0 + double(decShiftMas) / 3600000.0;
}
