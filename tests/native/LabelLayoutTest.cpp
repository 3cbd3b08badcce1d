// The host's placement of star labels: asked place when free, another side
// of the symbol when not, always inside the picture, never on what the
// chart draws over the stars.
#include <gtest/gtest.h>

#include "host/LabelLayout.h"

namespace {

constexpr int32_t kLabelHeightPx = 15;
const PixelBox kFrame = {0, 0, 400, 300};

// A star with a symbol `diameter` across centred at (x, y) and a label of
// `width` that the plug-in asks for to its right, bottoms aligned.
LabelRequest Star(int32_t x, int32_t y, int32_t diameter, int32_t width) {
    LabelRequest label;
    label.symbol = {x - diameter / 2, y - diameter / 2, x - diameter / 2 + diameter,
                    y - diameter / 2 + diameter};
    label.askedXPx = label.symbol.right + 1;
    label.askedYPx = label.symbol.bottom - kLabelHeightPx;
    label.widthPx = width;
    label.heightPx = kLabelHeightPx;
    return label;
}

PixelBox BoxOf(const LabelRequest& label, const LabelPlacement& placement) {
    return {placement.xPx, placement.yPx, placement.xPx + label.widthPx,
            placement.yPx + label.heightPx};
}

LabelLayoutInput Input(std::vector<LabelRequest> labels) {
    LabelLayoutInput input;
    input.frame = kFrame;
    input.labels = std::move(labels);
    for (const LabelRequest& label : input.labels) input.symbols.push_back(label.symbol);
    return input;
}

bool Inside(const PixelBox& box, const PixelBox& frame, int32_t marginPx) {
    return box.left >= frame.left + marginPx && box.top >= frame.top + marginPx &&
           box.right <= frame.right - marginPx && box.bottom <= frame.bottom - marginPx;
}

TEST(LabelLayout, FreeLabelStaysWhereThePluginAsked) {
    const LabelLayoutInput input = Input({Star(200, 150, 9, 60)});
    const std::vector<LabelPlacement> placed = PlaceLabels(input);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].xPx, input.labels[0].askedXPx);
    EXPECT_EQ(placed[0].yPx, input.labels[0].askedYPx);
    EXPECT_EQ(placed[0].collisionPx, 0);
}

// Stars near each edge and corner: the label, halo included, stays inside
// the picture and off its own symbol.
TEST(LabelLayout, LabelsNearTheEdgesStayInside) {
    const struct {
        const char* where;
        int32_t x, y;
    } cases[] = {
        {"top-left corner", 2, 2},      {"top edge", 200, 3},      {"right edge", 396, 150},
        {"bottom-right corner", 397, 297}, {"bottom edge", 200, 298}, {"left edge", 1, 150},
    };
    for (const auto& c : cases) {
        LabelLayoutInput input = Input({Star(c.x, c.y, 7, 80)});
        input.haloPx = 2;
        const LabelPlacement placed = PlaceLabels(input)[0];
        const PixelBox box = BoxOf(input.labels[0], placed);
        EXPECT_TRUE(Inside(box, kFrame, input.haloPx))
            << c.where << ": " << box.left << " " << box.top << " " << box.right << " "
            << box.bottom;
        EXPECT_EQ(OverlapAreaPx(Inflated(box, input.haloPx), input.labels[0].symbol), 0)
            << c.where;
    }
}

// Close pairs: Rigil Kentaurus and Toliman fall on one pixel, Shaula and
// Lesath a few pixels apart side by side; neither label covers the other
// nor the other star.
TEST(LabelLayout, ClosePairsGetSeparateLabels) {
    const struct {
        const char* pair;
        LabelRequest first, second;
    } cases[] = {
        {"one pixel", Star(200, 150, 19, 95), Star(200, 150, 13, 50)},
        {"side by side", Star(200, 150, 11, 45), Star(212, 153, 9, 40)},
        {"one above the other", Star(200, 150, 11, 45), Star(201, 160, 9, 40)},
    };
    for (const auto& c : cases) {
        LabelLayoutInput input = Input({c.first, c.second});
        const std::vector<LabelPlacement> placed = PlaceLabels(input);
        const PixelBox first = BoxOf(c.first, placed[0]);
        const PixelBox second = BoxOf(c.second, placed[1]);
        EXPECT_EQ(OverlapAreaPx(Inflated(first, 1), Inflated(second, 1)), 0) << c.pair;
        EXPECT_EQ(OverlapAreaPx(Inflated(first, 1), c.second.symbol), 0) << c.pair;
        EXPECT_EQ(OverlapAreaPx(Inflated(second, 1), c.first.symbol), 0) << c.pair;
        EXPECT_EQ(placed[0].collisionPx + placed[1].collisionPx, 0) << c.pair;
    }
}

TEST(LabelLayout, BrighterStarKeepsTheAskedPlace) {
    // Both labels want the same place; the first (brighter) one gets it.
    const LabelLayoutInput input = Input({Star(200, 150, 11, 45), Star(200, 150, 7, 45)});
    const std::vector<LabelPlacement> placed = PlaceLabels(input);
    EXPECT_EQ(placed[0].xPx, input.labels[0].askedXPx);
    EXPECT_EQ(placed[0].yPx, input.labels[0].askedYPx);
    EXPECT_FALSE(placed[1].xPx == input.labels[1].askedXPx &&
                 placed[1].yPx == input.labels[1].askedYPx);
}

TEST(LabelLayout, PanelsOfTheChartAreKeptClear) {
    LabelLayoutInput input = Input({Star(200, 150, 9, 60)});
    // A legend just right of the star.
    input.keepClear.push_back({206, 100, 400, 200});
    const PixelBox box = BoxOf(input.labels[0], PlaceLabels(input)[0]);
    EXPECT_EQ(OverlapAreaPx(Inflated(box, input.haloPx), input.keepClear[0]), 0);
}

// What the chart draws over the stars, each where it takes the place the
// plug-in asked for (a star at 200,150, 9 across, its label 60 wide): the
// label goes elsewhere and keeps the clearance from it.
TEST(LabelLayout, ChartOverlayIsNeverCovered) {
    const LabelRequest star = Star(200, 150, 9, 60);
    const PixelBox asked = {star.askedXPx, star.askedYPx, star.askedXPx + 60,
                            star.askedYPx + kLabelHeightPx};
    const struct {
        const char* what;
        std::vector<PixelBox> boxes;
        std::vector<PixelDisc> discs;
    } cases[] = {
        {"legend over the asked place", {{240, 120, 400, 300}}, {}},
        {"legend just below it", {{150, asked.bottom + 1, 400, 300}}, {}},
        {"caption across its top", {{0, asked.top - 10, 400, asked.top + 3}}, {}},
        // Rim to rim with the asked label: touching is not clear.
        {"grid label at its end", {{asked.right + 1, asked.top, asked.right + 30, asked.bottom}}, {}},
        {"compass over its corner", {{asked.right - 10, 100, asked.right + 50, asked.top + 2}}, {}},
        {"ring round the star", {}, {{200, 150, 4 + 5 + 2}}},
        {"ring round a neighbour", {}, {{star.askedXPx + 20, 150, 8}}},
        {"all at once",
         {{asked.right + 1, asked.top, asked.right + 30, asked.bottom}, {0, 170, 400, 185}},
         {{200, 150, 11}}},
    };
    for (const auto& c : cases) {
        LabelLayoutInput input = Input({star});
        input.keepClear = c.boxes;
        input.keepClearDiscs = c.discs;
        const LabelPlacement placed = PlaceLabels(input)[0];
        ASSERT_TRUE(placed.shown) << c.what;
        const PixelBox near =
            Inflated(BoxOf(star, placed), input.haloPx + input.clearancePx);
        for (const PixelBox& box : c.boxes)
            EXPECT_EQ(OverlapAreaPx(near, box), 0)
                << c.what << ": " << near.left << " " << near.top << " " << near.right << " "
                << near.bottom;
        for (const PixelDisc& disc : c.discs) EXPECT_EQ(OverlapAreaPx(near, disc), 0) << c.what;
        EXPECT_TRUE(Inside(BoxOf(star, placed), kFrame, input.haloPx)) << c.what;
    }
}

// A star under the legend, or boxed in on every side: no place is clear, so
// the label is left out rather than drawn under or over the chart's panels;
// the labels after it are placed as usual.
TEST(LabelLayout, LabelWithNoClearPlaceIsLeftOut) {
    const struct {
        const char* what;
        std::vector<PixelBox> boxes;
    } cases[] = {
        {"under the legend", {{150, 100, 400, 300}}},
        {"boxed in",
         {{150, 120, 250, 145}, {150, 156, 250, 180}, {150, 120, 195, 180}, {206, 120, 250, 180}}},
    };
    for (const auto& c : cases) {
        LabelLayoutInput input = Input({Star(200, 150, 9, 60), Star(40, 40, 5, 30)});
        input.keepClear = c.boxes;
        const std::vector<LabelPlacement> placed = PlaceLabels(input);
        EXPECT_FALSE(placed[0].shown) << c.what;
        EXPECT_TRUE(placed[1].shown) << c.what;
    }
}

TEST(LabelLayout, CrowdedLabelReportsItsCollisionAndStaysInside) {
    // A frame too small for two labels side by side or stacked.
    LabelLayoutInput input = Input({Star(20, 10, 5, 30), Star(22, 11, 5, 30)});
    input.frame = {0, 0, 40, 20};
    const std::vector<LabelPlacement> placed = PlaceLabels(input);
    EXPECT_EQ(placed[0].collisionPx, 0);
    EXPECT_GT(placed[1].collisionPx, 0);
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_TRUE(Inside(BoxOf(input.labels[i], placed[i]), input.frame, input.haloPx)) << i;
}

TEST(LabelLayout, OverlapArea) {
    EXPECT_EQ(OverlapAreaPx({0, 0, 10, 10}, {5, 5, 20, 20}), 25);
    EXPECT_EQ(OverlapAreaPx({0, 0, 10, 10}, {10, 0, 20, 10}), 0);  // touching edges
    EXPECT_EQ(OverlapAreaPx({0, 0, 10, 10}, {2, 2, 4, 4}), 4);
}

// Pixels of a box whose centres lie in a disc round a pixel's centre.
TEST(LabelLayout, OverlapAreaWithADisc) {
    const struct {
        PixelBox box;
        PixelDisc disc;
        int64_t area;
    } cases[] = {
        {{0, 0, 20, 20}, {10, 10, 0}, 1},    // the one pixel
        {{0, 0, 20, 20}, {10, 10, 1}, 5},    // a plus
        {{0, 0, 20, 20}, {10, 10, 2}, 13},   // rows of 1, 3, 5, 3, 1
        {{0, 0, 20, 20}, {10, 10, 5}, 81},   // 1, 7, 9, 9, 9, 11, 9, 9, 9, 7, 1
        {{10, 0, 20, 20}, {10, 10, 2}, 9},   // the right half and the middle column
        {{13, 0, 20, 20}, {10, 10, 2}, 0},   // beyond the disc's right end
        {{12, 10, 20, 11}, {10, 10, 2}, 1},  // its right end, on the middle row
        {{0, 0, 20, 20}, {10, 10, -1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OverlapAreaPx(c.box, c.disc), c.area)
            << c.box.left << " " << c.box.top << " r " << c.disc.radiusPx;
}

}  // namespace
