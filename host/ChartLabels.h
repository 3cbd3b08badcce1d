#pragma once
// Star labels as the host draws them: after every symbol, so no fainter
// star's disc covers a brighter star's label; placed by the label layout
// (LabelLayout.h) inside the frame and clear of each other; each on a dark
// rim (a halo) that keeps it readable across discs and lines; clear of the
// chart's own drawing or left out.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "host/ChartDecorations.h"
#include "host/ChartServiceState.h"
#include "host/ChartText.h"
#include "host/LabelLayout.h"

constexpr int32_t kLabelHaloPx = 1;

// Draws a label text (with its formatting codes) with its top-left corner at
// (x, y): first in `halo` shifted by one pixel in the eight directions, then
// in `ink` on top. Returns its width in pixels; adds the characters without a
// glyph to `missingGlyphs`, if given.
int32_t DrawHaloLabel(HDC dc, const ChartFonts& fonts, const char* text, int32_t x, int32_t y,
                      COLORREF ink, COLORREF halo, int32_t* missingGlyphs = nullptr);

// The height of a label's box: the cell height of the normal face.
int32_t LabelBoxHeightPx(HDC dc, const ChartFonts& fonts);

// Places the labels that the plug-in asked for while `stars` were drawn and
// draws them on `dc`, brightest (first drawn) first; sets each labelled
// star's placedX, placedY, or labelLeftOut. `keepClear` are the chart's own
// panels and texts, `keepClearDiscs` the rings drawn over it.
void DrawStarLabels(HDC dc, const ChartFonts& fonts, std::vector<DrawnStar>& stars,
                    const PixelBox& frame, const std::vector<PixelBox>& keepClear,
                    const std::vector<PixelDisc>& keepClearDiscs, int32_t* missingGlyphs);
