#include "chart/ChartPass.h"

#include <new>

#include "chart/ChartArithmetic.h"
#include "chart/NameMerge.h"
#include "plugin/HostCall.h"

namespace {

// Chart pass: integer arc minutes through the host's quick projection.
bool ProjectForChart(HostServices& host, int32_t epochYears, const StarEntry& star,
                     ChartPlacement& placement) {
    const ArcminPosition at = ArcminAtEpoch(star, epochYears);
    return host.QuickRaDecToXY(at.raArcmin, at.decArcmin, &placement.x, &placement.y);
}

bool InsideWindow(const DetailWindow& window, long double raDegrees, double decDegrees) {
    return window.decFrom <= decDegrees && decDegrees <= window.decTo &&
           window.raFrom <= raDegrees && raDegrees <= window.raTo;
}

// Detail pass: only stars inside the window are projected, with the star's
// own right ascension even when the window test needed it shifted by 360.
bool ProjectForDetail(HostServices& host, const DetailWindow& window, int32_t epochYears,
                      const StarEntry& star, ChartPlacement& placement) {
    const SkyPosition at = PositionAtEpoch(star, epochYears);
    bool inside = InsideWindow(window, at.raDegrees, at.decDegrees);
    if (!inside && window.raTo > 360)
        inside = InsideWindow(window, static_cast<long double>(at.raDegrees) + 360, at.decDegrees);
    if (!inside) return false;
    return host.RaDecToXY(at.raDegrees, at.decDegrees, &placement.x, &placement.y);
}

// What placing a star needs from the pass's parameters, worked out once per
// pass. The table is brightest first, so neighbours often share a magnitude:
// the symbol size is worked out again only when the magnitude changes.
class Placer {
public:
    Placer(HostServices& host, const CommonParams& params)
        : host_(host),
          params_(params),
          labelHeight_(LabelHeightPixels(params_.labelFontHeight)) {}

    // Symbol size, the symbol box's top-left corner and the hit rectangle of
    // a star the projection put on the chart; labelled stars add their label.
    void Place(int32_t magnitude, const char* label, ChartPlacement& placement) {
        if (magnitude != sizedMagnitude_ || !sized_) {
            sizedMagnitude_ = magnitude;
            sizedCode_ = SymbolSizeForMagnitude(magnitude, params_.limitMagnitude,
                                                params_.maxSymbolSize);
            sized_ = true;
        }
        placement.symbolSize = sizedCode_;
        int32_t width = 0, height = 0;
        host_.GetSymbolSize(placement.symbolSize, &width, &height);

        placement.x = ClampToInt32(placement.x - HalfRoundedDown(width));
        placement.y = ClampToInt32(placement.y - HalfRoundedDown(height));
        PixelRect& hitRect = placement.hitRect;
        hitRect.left = placement.x;
        hitRect.top = placement.y;
        hitRect.right = ClampToInt32(int64_t(placement.x) + width);
        hitRect.bottom = ClampToInt32(int64_t(placement.y) + height);

        if (magnitude > params_.labelMagnitude) return;
        // The label box ends at the symbol's bottom edge; a label taller
        // than the symbol reaches above it.
        if (labelHeight_ > height)
            hitRect.top = ClampToInt32(placement.y - (labelHeight_ - height));
        // The label starts one pixel right of the symbol box.
        const int32_t textWidth = host_.DrawString(label, 0, 0, 0);
        hitRect.right = ClampToInt32(int64_t(hitRect.right) + textWidth + 1);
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
    if (callback) CallHost(callback, first, last);
}

// Brings the labels in line with the host's star-name setting. The flag is
// set after the labels changed, so a merge that could not get the memory it
// needs leaves the plain labels (MergeStarNames takes back what it merged),
// the pass goes on with them, and the next pass tries again.
void ApplyStarNameSetting(HostServices& host, const CommonParams& params, StarTable& table) {
    const bool showStarNames = params.showStarNames != 0;
    if (showStarNames == table.NamesMerged()) return;
    if (showStarNames) {
        try {
            MergeStarNames(host, table);
        } catch (const std::bad_alloc&) {
            return;
        }
    } else {
        RemoveStarNames(table);
    }
    table.SetNamesMerged(showStarNames);
}

// Clears the detail flag however the nested pass ends.
struct DetailModeScope {
    explicit DetailModeScope(ChartState& chart) : chart_(chart) { chart_.detailMode = true; }
    ~DetailModeScope() { chart_.detailMode = false; }
    DetailModeScope(const DetailModeScope&) = delete;
    DetailModeScope& operator=(const DetailModeScope&) = delete;

private:
    ChartState& chart_;
};

// The pass itself, with the table marked as walked.
void RunPass(Plugin& plugin, StarTable& table, ChartState& chart, RunCallbackFn callback) {
    HostServices& host = plugin.host;
    host.GetCommonParameters(&chart.commonParams);
    const CommonParams& params = chart.commonParams;
    const int32_t count = table.Count();

    if (params.catalogShown == 0) {
        table.HideAll();  // stars no pass reached are off the chart already
        return;
    }
    ApplyStarNameSetting(host, params, table);
    chart.epochYears = EpochYearsForMjd(params.chartMjd);

    // The table is brightest first: the walk ends at the first star fainter
    // than the limit, and the stars after it keep their old flags. What the
    // walk reads of the pass is fixed for its length: taken once.
    const bool detailMode = chart.detailMode;
    const DetailWindow window = chart.detailWindow;
    const int32_t epochYears = chart.epochYears;
    Placer placer(host, params);
    int32_t first = -1, last = -1;
    for (int32_t index = 1; index <= count; ++index) {
        // Taken before the host is called: the compiler cannot know that the
        // host leaves the table where it is. The star is a copy that the
        // chart pass keeps in registers; only the detail pass, whose
        // position is worked out by a call, has one written out for it.
        const StarEntry star = table.Star(index);
        ChartPlacement& placement = table.Placement(index);
        const char* const label = table.Label(index);
        placement.visible = star.magnitude <= params.limitMagnitude;
        if (!placement.visible) break;
        placement.visible =
            detailMode ? ProjectForDetail(host, window, epochYears, table.Star(index), placement)
                       : ProjectForChart(host, epochYears, star, placement);
        if (placement.visible) {
            placer.Place(star.magnitude, label, placement);
            if (first < 0) first = index;
            last = index;
        } else if (first > 0) {
            ReportRun(callback, first, last);
            first = -1;
        }
    }
    if (first > 0) ReportRun(callback, first, last);
}

}  // namespace

// A pass asked for from inside a pass or a drawing (by a host that calls
// back from its services) would rewrite the placements and labels that the
// outer call holds: it is refused and changes nothing.
void Calculate(Plugin& plugin, CatalogStore& store, ChartState& chart, RunCallbackFn callback) {
    if (store.Walked()) return;
    const TableWalk walk(store);
    RunPass(plugin, store.table, chart, callback);
}

void DetailCalculate(Plugin& plugin, CatalogStore& store, ChartState& chart, double raFrom,
                     double raTo, double decFrom, double decTo, RunCallbackFn callback) {
    if (store.Walked()) return;
    const TableWalk walk(store);
    chart.detailWindow = DetailWindow{raFrom, raTo, decFrom, decTo};
    DetailModeScope detail(chart);
    RunPass(plugin, store.table, chart, callback);
}
