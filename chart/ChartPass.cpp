#include "chart/ChartPass.h"

#include <new>

#include "chart/ChartArithmetic.h"
#include "chart/FilledStars.h"
#include "chart/StarNames.h"
#include "plugin/FloatingPointControl.h"

namespace {

// Chart pass: integer arc minutes through the host's quick projection.
bool ProjectForChart(Plugin& plugin, StarEntry& star) {
    const ArcminPosition at = ArcminAtEpoch(star, plugin.epochYears);
    return plugin.host.QuickRaDecToXY(at.raArcmin, at.decArcmin, &star.x, &star.y);
}

bool InsideWindow(const DetailWindow& window, long double raDegrees, double decDegrees) {
    return window.decFrom <= decDegrees && decDegrees <= window.decTo &&
           window.raFrom <= raDegrees && raDegrees <= window.raTo;
}

// Detail pass: only stars inside the window are projected, with the star's
// own right ascension even when the window test needed it shifted by 360.
bool ProjectForDetail(Plugin& plugin, StarEntry& star) {
    const DetailWindow& window = plugin.detailWindow;
    const SkyPosition at = PositionAtEpoch(star, plugin.epochYears);
    bool inside = InsideWindow(window, at.raDegrees, at.decDegrees);
    if (!inside && window.raTo > 360)
        inside = InsideWindow(window, static_cast<long double>(at.raDegrees) + 360, at.decDegrees);
    if (!inside) return false;
    return plugin.host.RaDecToXY(at.raDegrees, at.decDegrees, &star.x, &star.y);
}

// What placing a star needs from the pass's parameters, worked out once per
// pass. The table is brightest first, so neighbours often share a magnitude:
// the symbol size is worked out again only when the magnitude changes.
class Placer {
public:
    explicit Placer(Plugin& plugin)
        : host_(plugin.host),
          params_(plugin.commonParams),
          labelHeight_(LabelHeightPixels(params_.labelFontHeight)) {}

    // Symbol size, the symbol box's top-left corner and the hit rectangle of
    // a star the projection put on the chart; labelled stars add their label.
    void Place(StarEntry& star) {
        if (star.magnitude != sizedMagnitude_ || !sized_) {
            sizedMagnitude_ = star.magnitude;
            sizedCode_ = SymbolSizeForMagnitude(star.magnitude, params_.limitMagnitude,
                                                params_.maxSymbolSize);
            sized_ = true;
        }
        star.symbolSize = sizedCode_;
        int32_t width = 0, height = 0;
        host_.GetSymbolSize(star.symbolSize, &width, &height);

        star.x = ClampToInt32(star.x - HalfRoundedDown(width));
        star.y = ClampToInt32(star.y - HalfRoundedDown(height));
        star.hitRect.left = star.x;
        star.hitRect.top = star.y;
        star.hitRect.right = ClampToInt32(int64_t(star.x) + width);
        star.hitRect.bottom = ClampToInt32(int64_t(star.y) + height);

        if (star.magnitude > params_.labelMagnitude) return;
        // The label box ends at the symbol's bottom edge; a label taller
        // than the symbol reaches above it.
        if (labelHeight_ > height) star.hitRect.top = ClampToInt32(star.y - (labelHeight_ - height));
        // The label starts one pixel right of the symbol box.
        const int32_t textWidth = host_.DrawString(star.label, 0, 0, 0);
        star.hitRect.right = ClampToInt32(int64_t(star.hitRect.right) + textWidth + 1);
    }

private:
    HostServices& host_;
    const CommonParams& params_;
    const int64_t labelHeight_;
    bool sized_ = false;
    int32_t sizedMagnitude_ = 0;
    int32_t sizedCode_ = 0;
};

void ReportRun(RunCallbackFn callback, int32_t first, int32_t last) {
    if (!callback) return;
    const HostFloatingPoint hostSetting;
    callback(first, last);
}

// Brings the labels in line with the host's star-name setting. The flag is
// set after the labels changed, so a merge that could not get the memory for
// its name table leaves the plain labels, the pass goes on with them, and the
// next pass tries again.
void ApplyStarNameSetting(Plugin& plugin) {
    const bool showStarNames = plugin.commonParams.showStarNames != 0;
    if (showStarNames == plugin.table.namesMerged) return;
    if (showStarNames) {
        try {
            MergeStarNames(plugin);
        } catch (const std::bad_alloc&) {
            return;
        }
    } else {
        RemoveStarNames(plugin.table);
    }
    plugin.table.namesMerged = showStarNames;
}

// Clears the detail flag however the nested pass ends.
struct DetailModeScope {
    explicit DetailModeScope(Plugin& plugin) : plugin_(plugin) { plugin_.detailMode = true; }
    ~DetailModeScope() { plugin_.detailMode = false; }
    DetailModeScope(const DetailModeScope&) = delete;
    DetailModeScope& operator=(const DetailModeScope&) = delete;

private:
    Plugin& plugin_;
};

}  // namespace

void Calculate(Plugin& plugin, RunCallbackFn callback) {
    plugin.host.GetCommonParameters(&plugin.commonParams);
    const CommonParams& params = plugin.commonParams;
    StarTable& table = plugin.table;
    const int32_t count = FilledStarCount(table);

    if (params.catalogShown == 0) {
        for (int32_t i = 0; i < count; ++i) table.entries[size_t(i)].visible = false;
        return;
    }
    ApplyStarNameSetting(plugin);
    plugin.epochYears = EpochYearsForMjd(params.chartMjd);

    // The table is brightest first: the walk ends at the first star fainter
    // than the limit, and the stars after it keep their old flags.
    Placer placer(plugin);
    int32_t first = -1, last = -1;
    for (int32_t index = 1; index <= count; ++index) {
        StarEntry& star = table.entries[size_t(index) - 1];
        star.visible = star.magnitude <= params.limitMagnitude;
        if (!star.visible) break;
        star.visible = plugin.detailMode ? ProjectForDetail(plugin, star)
                                         : ProjectForChart(plugin, star);
        if (star.visible) {
            placer.Place(star);
            if (first < 0) first = index;
            last = index;
        } else if (first > 0) {
            ReportRun(callback, first, last);
            first = -1;
        }
    }
    if (first > 0) ReportRun(callback, first, last);
}

void DetailCalculate(Plugin& plugin, double raFrom, double raTo, double decFrom, double decTo,
                     RunCallbackFn callback) {
    plugin.detailWindow = DetailWindow{raFrom, raTo, decFrom, decTo};
    DetailModeScope detail(plugin);
    Calculate(plugin, callback);
}
