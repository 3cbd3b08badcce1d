#include "chart/StarDrawing.h"

#include <algorithm>

#include "chart/ChartArithmetic.h"
#include "chart/ColourCapability.h"
#include "chart/FilledStars.h"
#include "plugin/FloatingPointControl.h"

namespace {

constexpr int32_t kTextColourSlot = 2;
constexpr int32_t kDrawStringDraw = 1;

const StarEntry* StarAt(const Plugin& plugin, int32_t index) {
    if (index < 1 || index > FilledStarCount(plugin.table)) return nullptr;
    return &plugin.table.entries[size_t(index) - 1];
}

// Only `visible` and the magnitude together say that a star is shown: the
// pass leaves the flags of stars past the magnitude limit as they were.
bool IsShown(const Plugin& plugin, const StarEntry& star) {
    return star.visible && star.magnitude <= plugin.commonParams.limitMagnitude;
}

bool Meets(const PixelRect& a, const PixelRect& b) {
    return !(a.left > b.right || a.right < b.left || a.bottom < b.top || a.top > b.bottom);
}

}  // namespace

void DrawStar(Plugin& plugin, int32_t index, const PixelRect& chartRect) {
    const StarEntry* star = StarAt(plugin, index);
    if (!star || !Meets(star->hitRect, chartRect)) return;
    const CommonParams& params = plugin.commonParams;
    HostServices& host = plugin.host;

    const bool inColour = plugin.colourDisplay && plugin.starColoursEnabled;
    host.DrawSymbol(star->symbolSize, star->x, star->y,
                    inColour ? star->colour : params.defaultColour);
    if (star->magnitude > params.labelMagnitude) return;

    int32_t width = 0, height = 0;
    host.GetSymbolSize(star->symbolSize, &width, &height);
    // Labels are always in the default colour, whatever the symbol's.
    host.SetDrawColor(kTextColourSlot, params.defaultColour);
    host.DrawString(star->label, ClampToInt32(int64_t(star->x) + width + 1), star->hitRect.top,
                    kDrawStringDraw);
}

namespace {

// The host's callback, under the host's floating-point setting.
bool NextRange(RangeCallbackFn nextRange, int32_t& first, int32_t& last) {
    const HostFloatingPoint hostSetting;
    return nextRange(&first, &last) != 0;
}

}  // namespace

void DrawAll(Plugin& plugin, DeviceContext dc, const PixelRect& chartRect,
             RangeCallbackFn nextRange) {
    UpdateColourCapability(plugin, dc);
    if (!nextRange) return;
    const int32_t count = FilledStarCount(plugin.table);
    for (;;) {
        int32_t first = 0, last = 0;
        if (!NextRange(nextRange, first, last)) return;
        // Only indices of the table are drawn; a wild range costs no more
        // than the table is long.
        const int32_t from = std::max(first, int32_t(1));
        const int32_t to = std::min(last, count);
        for (int32_t index = from; index <= to; ++index) DrawStar(plugin, index, chartRect);
    }
}

void DetailBeginDraw(Plugin& plugin, DeviceContext dc) { UpdateColourCapability(plugin, dc); }

bool DrawObject(Plugin& plugin, DeviceContext, const PixelRect& chartRect, int32_t index) {
    const StarEntry* star = StarAt(plugin, index);
    if (!star || plugin.commonParams.catalogShown == 0 || !IsShown(plugin, *star)) return false;
    DrawStar(plugin, index, chartRect);
    return true;
}

void DetailEndDraw(Plugin&) {}

bool GetObjectRect(Plugin& plugin, int32_t index, PixelRect* rect) {
    const StarEntry* star = StarAt(plugin, index);
    if (!star || !rect || plugin.commonParams.catalogShown == 0) return false;
    if (IsShown(plugin, *star)) {
        *rect = star->hitRect;
        return true;
    }
    // Not shown: one pixel at the star's place on the chart, if it has one.
    const SkyPosition at = PositionAtEpoch(*star, plugin.epochYears);
    int32_t x = 0, y = 0;
    if (plugin.host.RaDecToXY(at.raDegrees, at.decDegrees, &x, &y))
        *rect = PixelRect{x, y, ClampToInt32(int64_t(x) + 1), ClampToInt32(int64_t(y) + 1)};
    else
        *rect = PixelRect{0, 0, 0, 0};
    return false;
}
