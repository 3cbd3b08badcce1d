// Where the chart's legend goes: the corner where it hides the least
// starlight, a bright star's disc counting for many faint ones.
#include <gtest/gtest.h>

#include <vector>

#include "host/PanelPlacement.h"

namespace {

const PixelBox kFrame = {0, 0, 800, 600};
constexpr int32_t kWidth = 150, kHeight = 120, kGap = 3;

// A star's symbol, `diameter` across, centred at (x, y).
PixelBox Disc(int32_t x, int32_t y, int32_t diameter) {
    return {x - diameter / 2, y - diameter / 2, x - diameter / 2 + diameter,
            y - diameter / 2 + diameter};
}

const char* Name(FrameCorner corner) {
    switch (corner) {
    case FrameCorner::kBottomRight: return "bottom right";
    case FrameCorner::kBottomLeft: return "bottom left";
    case FrameCorner::kTopLeft: return "top left";
    case FrameCorner::kTopRight: return "top right";
    }
    return "?";
}

TEST(PanelPlacement, BoxesSitInTheirCorners) {
    const struct {
        FrameCorner corner;
        PixelBox box;
    } cases[] = {
        {FrameCorner::kBottomRight, {647, 477, 797, 597}},
        {FrameCorner::kBottomLeft, {3, 477, 153, 597}},
        {FrameCorner::kTopLeft, {3, 3, 153, 123}},
        {FrameCorner::kTopRight, {647, 3, 797, 123}},
    };
    for (const auto& c : cases) {
        const PixelBox box = BoxInCorner(kFrame, kWidth, kHeight, kGap, c.corner);
        EXPECT_EQ(OverlapAreaPx(box, c.box), int64_t(kWidth) * kHeight) << Name(c.corner);
    }
}

TEST(PanelPlacement, LegendGoesWhereItHidesTheLeastStarlight) {
    const PixelBox bottomRight = Disc(720, 540, 9), bottomLeft = Disc(80, 540, 9);
    const PixelBox topLeft = Disc(80, 60, 9), topRight = Disc(720, 60, 9);
    const struct {
        const char* sky;
        std::vector<PixelBox> symbols;
        FrameCorner corner;
    } cases[] = {
        {"empty: the first corner", {}, FrameCorner::kBottomRight},
        {"a star bottom right", {bottomRight}, FrameCorner::kBottomLeft},
        {"stars in three corners", {bottomRight, bottomLeft, topLeft}, FrameCorner::kTopRight},
        {"one in each but the top left's fainter",
         {bottomRight, bottomLeft, Disc(80, 60, 3), topRight},
         FrameCorner::kTopLeft},
        // A first-magnitude disc hides more than a handful of faint stars.
        {"a bright star against five faint ones",
         {Disc(700, 500, 21), Disc(60, 520, 3), Disc(70, 530, 3), Disc(80, 540, 3),
          Disc(90, 550, 3), Disc(100, 560, 3), topLeft, topRight},
         FrameCorner::kBottomLeft},
        // A disc half under the panel is lost as much as one wholly under it.
        {"a disc on the panel's edge",
         {Disc(647, 480, 21), bottomLeft, topLeft, topRight},
         FrameCorner::kBottomLeft},
        {"stars away from the corners", {Disc(400, 300, 21), Disc(400, 560, 21)},
         FrameCorner::kBottomRight},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Name(LegendCorner(kFrame, kWidth, kHeight, kGap, c.symbols)), Name(c.corner))
            << c.sky;
}

TEST(PanelPlacement, HiddenStarlightCountsWholeDiscs) {
    const PixelBox panel = {100, 100, 200, 200};
    EXPECT_EQ(HiddenStarlight(panel, {}), 0);
    EXPECT_EQ(HiddenStarlight(panel, {Disc(150, 150, 9)}), 81);
    EXPECT_EQ(HiddenStarlight(panel, {Disc(100, 150, 9), Disc(150, 150, 1)}), 82);
    EXPECT_EQ(HiddenStarlight(panel, {Disc(95, 150, 9)}), 0);  // beside it
}

}  // namespace
