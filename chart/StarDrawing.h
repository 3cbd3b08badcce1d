#pragma once
// Drawing the stars that the last calculation pass placed, and their hit
// rectangles. Nothing here asks the host for its parameters: the values of the
// last pass hold.
#include "catalog/CatalogStore.h"
#include "chart/ChartState.h"
#include "plugin/Plugin.h"

// Draws every star of every range that `nextRange` hands out, until it
// returns false. Indices outside 1..star count are skipped. The table counts
// as walked meanwhile, as in DrawObject (CatalogStore::walks).
void DrawAll(Plugin& plugin, CatalogStore& store, ChartState& chart, DeviceContext dc,
             const PixelRect& chartRect, RangeCallbackFn nextRange);

// A detail view: DetailBeginDraw, DrawObject for each star, DetailEndDraw.
void DetailBeginDraw(Plugin& plugin, ChartState& chart, DeviceContext dc);
// True when the star is shown and was handed to DrawStar (which may still
// clip it away).
bool DrawObject(Plugin& plugin, CatalogStore& store, const ChartState& chart,
                DeviceContext dc, const PixelRect& chartRect, int32_t index);
void DetailEndDraw(const ChartState& chart);

// True with the star's hit rectangle when it is shown. Otherwise false, with a
// one-pixel rectangle at its projected position or an empty one when it is off
// the chart; for an index outside 1..star count, or while the catalogue is
// hidden, false and `rect` untouched.
bool GetObjectRect(Plugin& plugin, const StarTable& table, const ChartState& chart, int32_t index,
                   PixelRect* rect);

// Symbol and, for a labelled star, label; nothing when the star's hit
// rectangle misses `chartRect` (touching edges meet).
void DrawStar(Plugin& plugin, const CatalogStore& store, const ChartState& chart, int32_t index,
              const PixelRect& chartRect);
