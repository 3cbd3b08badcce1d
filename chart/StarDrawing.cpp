/*
 * Draws stars from the placements the last calculation pass left in the table, and answers hit
 * tests from the same data. DrawAll asks the host for index ranges until it answers 0, while
 * DrawObject takes one index; both end in DrawStar, which draws the symbol and, for bright enough
 * stars, the label. Both hold a TableWalk meanwhile, so a pass the host starts from a callback is
 * refused and cannot move placements or labels in use. The colour flag must be refreshed before
 * drawing.
 */
#include "chart/StarDrawing.h"

#include <algorithm>

#include "chart/ChartArithmetic.h"
#include "chart/ColourCapability.h"
#include "plugin/HostCall.h"

namespace {

constexpr int32_t kTextColourSlot = 2;
constexpr int32_t kDrawStringDraw = 1;

// Only `visible` and the magnitude together say that a star is shown: the
// pass leaves the flags of stars past the magnitude limit as they were.
bool IsShown(const ChartState& chart, const StarTable& table, int32_t index) {
    // After a limit of 700 is lowered to 600, a star of magnitude 650 may still carry its old
    // flag; the second test rules it out.
    return table.Placement(index).visible &&
           table.Star(index).magnitude <= chart.commonParams.limitMagnitude;
}

bool Meets(const PixelRect& a, const PixelRect& b) {
    // Edges that only touch count as meeting: a right edge of 10 meets a left edge of 10.
    return !(a.left > b.right || a.right < b.left || a.bottom < b.top || a.top > b.bottom);
}

}  // namespace

// Does not test whether the star is shown: DrawObject checks that first, DrawAll relies on the
// host's ranges.
void DrawStar(Plugin& plugin, const CatalogStore& store, const ChartState& chart, int32_t index,
              const PixelRect& chartRect) {
    const StarTable& table = store.table;
    if (!table.Contains(index)) return;
    const StarEntry star = table.Star(index);
    const ChartPlacement& placement = table.Placement(index);
    if (!Meets(placement.hitRect, chartRect)) return;
    const CommonParams& params = chart.commonParams;
    HostServices& host = plugin.host;

    const bool inColour = chart.colourDisplay && store.starColoursEnabled;
    host.DrawSymbol(placement.symbolSize, placement.x, placement.y,
                    inColour ? star.Colour() : params.defaultColour);
    if (star.magnitude > params.labelMagnitude) return;

    int32_t width = 0, height = 0;
    host.GetSymbolSize(placement.symbolSize, &width, &height);
    // Labels are always in the default colour, whatever the symbol's.
    host.SetDrawColor(kTextColourSlot, params.defaultColour);
    // The pass already moved x to the symbol's left edge: x 100 and width 7 put the label at 108,
    // matching the hit rectangle's extra pixel.
    host.DrawString(table.Label(index), ClampToInt32(int64_t(placement.x) + width + 1),
                    placement.hitRect.top, kDrawStringDraw);
}

void DrawAll(Plugin& plugin, CatalogStore& store, ChartState& chart, DeviceContext dc,
             const PixelRect& chartRect, RangeCallbackFn nextRange) {
    const TableWalk walk(store);
    UpdateColourCapability(plugin, chart, dc);
    if (!nextRange) return;
    const int32_t count = store.table.Count();
    for (;;) {
        // Zeroed each round, so a callback that answers nonzero but writes nothing gives the empty
        // range 1 to 0.
        int32_t first = 0, last = 0;
        if (CallHost(nextRange, &first, &last) == 0) return;
        // Only indices of the table are drawn; a wild range costs no more
        // than the table is long.
        const int32_t from = std::max(first, int32_t(1));
        const int32_t to = std::min(last, count);
        for (int32_t index = from; index <= to; ++index)
            DrawStar(plugin, store, chart, index, chartRect);
    }
}

void DetailBeginDraw(Plugin& plugin, ChartState& chart, DeviceContext dc) {
    UpdateColourCapability(plugin, chart, dc);
}

bool DrawObject(Plugin& plugin, CatalogStore& store, const ChartState& chart, DeviceContext,
                const PixelRect& chartRect, int32_t index) {
    if (!store.table.Contains(index) || chart.commonParams.catalogShown == 0 ||
        !IsShown(chart, store.table, index))
        return false;
    const TableWalk walk(store);
    DrawStar(plugin, store, chart, index, chartRect);
    // True means the star is shown, even if its hit rectangle missed `chartRect` and nothing was
    // drawn.
    return true;
}

void DetailEndDraw(const ChartState&) {}

bool GetObjectRect(Plugin& plugin, const StarTable& table, const ChartState& chart, int32_t index,
                   PixelRect* rect) {
    // On this return `rect` is not written.
    if (!table.Contains(index) || !rect || chart.commonParams.catalogShown == 0) return false;
    if (IsShown(chart, table, index)) {
        *rect = table.Placement(index).hitRect;
        return true;
    }
    // Not shown: one pixel at the star's place on the chart, if it has one.
    const SkyPosition at = PositionAtEpoch(table.Star(index), chart.epochYears);
    // Projected afresh, because the stored placement of a star not shown may date from an earlier
    // pass.
    int32_t x = 0, y = 0;
    if (plugin.host.RaDecToXY(at.raDegrees, at.decDegrees, &x, &y))
        *rect = PixelRect{x, y, ClampToInt32(int64_t(x) + 1), ClampToInt32(int64_t(y) + 1)};
    else
        *rect = PixelRect{0, 0, 0, 0};
    return false;
}
