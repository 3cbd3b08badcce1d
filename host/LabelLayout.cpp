#include "host/LabelLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Costs per pixel of overlap: two labels over each other are hard to read,
// a label over a symbol only hides a star.
constexpr int64_t kLabelOverlapCost = 1000;
constexpr int64_t kSymbolOverlapCost = 20;
// Each step away from the asked place, so equal overlaps keep the nearest.
constexpr int64_t kCandidateStepCost = 1;

int32_t Clamped(int32_t value, int32_t low, int32_t high) {
    return high < low ? low : std::min(std::max(value, low), high);
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The label's symbol together with the symbols it touches, and the rings
// round it with their clearance: a star drawn on top of another (a close
// double) labels beside the pair, not inside it; a ringed star beside its
// ring.
PixelBox Anchor(const PixelBox& symbol, const LabelLayoutInput& input) {
    PixelBox anchor = symbol;
    for (const PixelBox& other : input.symbols)
        if (OverlapAreaPx(symbol, other) > 0) anchor = Union(anchor, other);
    for (const PixelDisc& ring : input.keepClearDiscs)
        if (OverlapAreaPx(symbol, ring) > 0)
            anchor = Union(anchor, Inflated(ring.Bounds(), input.clearancePx));
    return anchor;
}

// Whether a label drawn over `drawn` (its rim included) would come within
// the clearance of anything the chart keeps clear.
bool Blocked(const PixelBox& drawn, const LabelLayoutInput& input) {
    const PixelBox near = Inflated(drawn, input.clearancePx);
    for (const PixelBox& panel : input.keepClear)
        if (OverlapAreaPx(near, panel) > 0) return true;
    for (const PixelDisc& disc : input.keepClearDiscs)
        if (OverlapAreaPx(near, disc) > 0) return true;
    return false;
}

// The places tried, nearest first: the asked one, then right, left, above
// and below the symbol, each at its middle and at its two corners.
std::vector<PixelBox> Candidates(const LabelRequest& label, const PixelBox& s, int32_t gapPx) {
    const int32_t w = label.widthPx;
    const int32_t h = label.heightPx;
    const int32_t middleY = (s.top + s.bottom) / 2 - h / 2;
    const int32_t middleX = (s.left + s.right) / 2 - w / 2;
    const int32_t rightX = s.right + gapPx;
    const int32_t leftX = s.left - gapPx - w;
    const int32_t aboveY = s.top - gapPx - h;
    const int32_t belowY = s.bottom + gapPx;
    const int32_t corners[][2] = {
        {label.askedXPx, label.askedYPx},
        {rightX, middleY},
        {leftX, middleY},
        {leftX, label.askedYPx},
        {rightX, aboveY + gapPx},
        {rightX, belowY - gapPx},
        {leftX, aboveY + gapPx},
        {leftX, belowY - gapPx},
        {middleX, aboveY},
        {middleX, belowY},
        {s.left, aboveY},
        {s.right - w, aboveY},
        {s.left, belowY},
        {s.right - w, belowY},
    };
    std::vector<PixelBox> boxes;
    for (const auto& corner : corners) boxes.push_back({corner[0], corner[1], corner[0] + w, corner[1] + h});
    return boxes;
}

// Moves a box inside the frame, halo included, as far as it fits.
PixelBox ShiftedInside(PixelBox box, const PixelBox& frame, int32_t haloPx) {
    const int32_t w = box.WidthPx();
    const int32_t h = box.HeightPx();
    const int32_t x = Clamped(box.left, frame.left + haloPx, frame.right - haloPx - w);
    const int32_t y = Clamped(box.top, frame.top + haloPx, frame.bottom - haloPx - h);
    return {x, y, x + w, y + h};
}

}  // namespace

int64_t OverlapAreaPx(const PixelBox& a, const PixelBox& b) {
    const int64_t w = int64_t(std::min(a.right, b.right)) - std::max(a.left, b.left);
    const int64_t h = int64_t(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

int64_t OverlapAreaPx(const PixelBox& box, const PixelDisc& disc) {
    if (disc.radiusPx < 0) return 0;
    const int64_t r = disc.radiusPx;
    int64_t area = 0;
    const int64_t top = std::max<int64_t>(box.top, disc.yPx - r);
    const int64_t bottom = std::min<int64_t>(box.bottom, disc.yPx + r + 1);
    for (int64_t y = top; y < bottom; ++y) {
        // The widest half-chord h of this row: h * h + dy * dy <= r * r.
        const int64_t dy = y - disc.yPx;
        int64_t h = int64_t(std::sqrt(double(r * r - dy * dy)));
        while (h * h + dy * dy > r * r) --h;
        while ((h + 1) * (h + 1) + dy * dy <= r * r) ++h;
        const int64_t left = std::max<int64_t>(box.left, disc.xPx - h);
        const int64_t right = std::min<int64_t>(box.right, disc.xPx + h + 1);
        if (right > left) area += right - left;
    }
    return area;
}

PixelBox Inflated(const PixelBox& box, int32_t marginPx) {
    return {box.left - marginPx, box.top - marginPx, box.right + marginPx, box.bottom + marginPx};
}

std::vector<LabelPlacement> PlaceLabels(const LabelLayoutInput& input) {
    std::vector<LabelPlacement> placements;
    std::vector<PixelBox> taken;  // labels placed so far, halo included
    const int32_t gapPx = 1 + input.haloPx;
    for (const LabelRequest& label : input.labels) {
        int64_t bestCost = std::numeric_limits<int64_t>::max();
        PixelBox best = {};
        int64_t bestCollision = 0;
        int64_t step = 0;
        const PixelBox anchor = Anchor(label.symbol, input);
        for (const PixelBox& candidate : Candidates(label, anchor, gapPx)) {
            const PixelBox box = ShiftedInside(candidate, input.frame, input.haloPx);
            const PixelBox drawn = Inflated(box, input.haloPx);
            const int64_t shift = int64_t(std::abs(box.left - candidate.left)) +
                                  std::abs(box.top - candidate.top);
            const int64_t thisStep = step++;
            if (Blocked(drawn, input)) continue;
            int64_t collision = 0;
            for (const PixelBox& other : taken) collision += OverlapAreaPx(drawn, other);
            int64_t covered = 0;
            for (const PixelBox& symbol : input.symbols) covered += OverlapAreaPx(drawn, symbol);
            const int64_t cost = collision * kLabelOverlapCost + covered * kSymbolOverlapCost +
                                 (thisStep + shift) * kCandidateStepCost;
            if (cost < bestCost) {
                bestCost = cost;
                best = box;
                bestCollision = collision;
            }
        }
        if (bestCost == std::numeric_limits<int64_t>::max()) {
            placements.push_back({false, 0, 0, 0});
            continue;
        }
        placements.push_back({true, best.left, best.top, bestCollision});
        taken.push_back(Inflated(best, input.haloPx));
    }
    return placements;
}
