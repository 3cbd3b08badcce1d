#pragma once
// Where the chart's panels go (the legend, the N/E marker): into the corner
// of the picture where they hide the least starlight. Portable: pixel boxes
// only.
#include <cstdint>
#include <vector>

#include "host/LabelLayout.h"

// The corners in the order they are preferred when they hide as much.
enum class FrameCorner { kBottomRight, kBottomLeft, kTopLeft, kTopRight };
constexpr FrameCorner kFrameCorners[] = {FrameCorner::kBottomRight, FrameCorner::kBottomLeft,
                                         FrameCorner::kTopLeft, FrameCorner::kTopRight};

// A box of the size at a corner, `gapPx` in from the frame's edges there.
PixelBox BoxInCorner(const PixelBox& frame, int32_t widthPx, int32_t heightPx, int32_t gapPx,
                     FrameCorner corner);

// How much of the sky a panel over `box` hides: the area of every symbol it
// meets, whole (a disc half hidden is lost all the same), so a bright
// star's large disc counts for many faint ones.
int64_t HiddenStarlight(const PixelBox& box, const std::vector<PixelBox>& symbols);

// The corner where a legend of the size hides the least (HiddenStarlight);
// on a tie the one first in kFrameCorners.
FrameCorner LegendCorner(const PixelBox& frame, int32_t widthPx, int32_t heightPx, int32_t gapPx,
                         const std::vector<PixelBox>& symbols);
