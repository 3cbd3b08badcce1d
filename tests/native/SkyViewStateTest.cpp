// The sky window's view arithmetic: a drag keeps the sky under the pointer,
// a zoom keeps it under the anchor, the field stays within the window's
// limits, and the limiting and label magnitudes follow the field by the
// host's rule (0.75 magnitudes per halving: the limit from the opening
// field's, the labels as on every chart, FieldDepth.h).
#include <gtest/gtest.h>

#include <cmath>

#include "host/view/SkyViewState.h"

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 600;

// Where a sky position falls on the view's chart, as the host projects it.
void PixelOf(const SkyViewState& view, double ra, double dec, double& x, double& y) {
    ASSERT_TRUE(view.Projection(kWidth, kHeight).ProjectToPlane(ra, dec, x, y));
}

struct Place {
    double ra, dec, field;
    // The pole lies on the 800 x 600 chart: nearer the centre than half the
    // diagonal, which is 1.25 times half the width.
    bool NearPole() const { return 90 - std::fabs(dec) < field / 2 * 1.25; }
};

// Centres across the sky: the equator, near a pole, either side of RA 0.
// With north kept up the centre cannot pass a pole, so near one a point
// beyond it cannot always be brought to a given pixel: there the view only
// has to stay a view (finite, field as asked) and say it did not get there.
const Place kPlaces[] = {
    {83.5, 0.0, 36},  {170, 54, 50},   {15, 88.5, 20},
    {359.5, -30, 10}, {0.2, -20, 100}, {56.8, 24.1, 1.5},
};

TEST(SkyViewStateTest, DragKeepsTheGrabbedSkyUnderThePointer) {
    for (const Place& place : kPlaces) {
        for (const auto& drag :
             {std::pair<double, double>{40, 0}, {0, -25}, {-30, 18}, {300, 200}}) {
            SCOPED_TRACE(testing::Message() << place.ra << " " << place.dec << " " << place.field
                                            << " drag " << drag.first << "," << drag.second);
            SkyViewState view(place.ra, place.dec, place.field, 600, 350);
            const double startX = kWidth / 2.0 - drag.first / 2;
            const double startY = kHeight / 2.0 - drag.second / 2;
            double ra = 0, dec = 0;
            ASSERT_TRUE(view.PositionAt(kWidth, kHeight, startX, startY, ra, dec));
            // The pointer moves in steps, as the window sees it.
            const int steps = 10;
            bool placed = true;
            for (int i = 1; i <= steps; ++i)
                placed = view.PlaceUnder(kWidth, kHeight, ra, dec,
                                         startX + drag.first * i / steps,
                                         startY + drag.second * i / steps) && placed;
            EXPECT_TRUE(placed || place.NearPole());
            EXPECT_TRUE(std::isfinite(view.CentreRaDeg()) && std::isfinite(view.CentreDecDeg()));
            EXPECT_EQ(view.FieldDeg(), place.field);
            if (!placed) continue;
            double x = 0, y = 0;
            PixelOf(view, ra, dec, x, y);
            EXPECT_NEAR(x, startX + drag.first, 0.01);
            EXPECT_NEAR(y, startY + drag.second, 0.01);
        }
    }
}

TEST(SkyViewStateTest, ArrowPanBringsTheSkyBesideTheCentreToIt) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(testing::Message() << place.ra << " " << place.dec << " " << place.field);
        SkyViewState view(place.ra, place.dec, place.field, 600, 350);
        double ra = 0, dec = 0;
        ASSERT_TRUE(
            view.PositionAt(kWidth, kHeight, kWidth / 2.0 - 100, kHeight / 2.0 + 75, ra, dec));
        view.PanByPixels(kWidth, kHeight, 100, -75);
        double x = 0, y = 0;
        PixelOf(view, ra, dec, x, y);
        EXPECT_NEAR(x, kWidth / 2.0, 1e-6);
        EXPECT_NEAR(y, kHeight / 2.0, 1e-6);
    }
}

TEST(SkyViewStateTest, BringIntoViewPansTheLeastThatPutsThePixelInside) {
    constexpr double kMargin = 40;
    const struct {
        double x, y;        // where the star is drawn
        double toX, toY;    // where it has to come; the same: no pan
    } cases[] = {
        {400, 300, 400, 300},  {40, 560, 40, 560},  // inside, on the margin
        {3, 300, 40, 300},     {797, 120, 760, 120}, {250, 2, 250, 40},
        {600, 596, 600, 560},  {-6, 605, 40, 560},   {812, -9, 760, 40},
    };
    for (const Place& place : kPlaces) {
        if (place.NearPole()) continue;  // no pan reaches every pixel there
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << place.ra << " " << place.dec << " star at "
                                            << c.x << "," << c.y);
            SkyViewState view(place.ra, place.dec, place.field, 600, 350);
            double ra = 0, dec = 0;
            ASSERT_TRUE(view.PositionAt(kWidth, kHeight, c.x, c.y, ra, dec));
            const bool pans = c.toX != c.x || c.toY != c.y;
            const double before[2] = {view.CentreRaDeg(), view.CentreDecDeg()};
            EXPECT_EQ(view.BringIntoView(kWidth, kHeight, c.x, c.y, kMargin), pans);
            if (!pans) {
                EXPECT_EQ(view.CentreRaDeg(), before[0]);
                EXPECT_EQ(view.CentreDecDeg(), before[1]);
            }
            double x = 0, y = 0;
            PixelOf(view, ra, dec, x, y);
            EXPECT_NEAR(x, c.toX, 0.02);
            EXPECT_NEAR(y, c.toY, 0.02);
            EXPECT_EQ(view.FieldDeg(), place.field);
        }
    }
    // A chart narrower than two margins: to the middle.
    SkyViewState view(83.5, 0, 36, 600, 350);
    double ra = 0, dec = 0;
    ASSERT_TRUE(view.PositionAt(60, 600, 5, 300, ra, dec));
    EXPECT_TRUE(view.BringIntoView(60, 600, 5, 300, kMargin));
    double x = 0, y = 0;
    ASSERT_TRUE(view.Projection(60, 600).ProjectToPlane(ra, dec, x, y));
    EXPECT_NEAR(x, 30, 0.02);
    EXPECT_NEAR(y, 300, 0.02);
}

TEST(SkyViewStateTest, ZoomKeepsTheSkyUnderTheAnchor) {
    const double anchors[][2] = {{200, 150}, {700, 520}, {400, 300}, {10, 590}};
    for (const Place& place : kPlaces) {
        for (const auto& anchor : anchors) {
            for (double factor : {0.8, 1.25, 0.5}) {
                SCOPED_TRACE(testing::Message() << place.ra << " " << place.dec << " "
                                                << place.field << " at " << anchor[0] << ","
                                                << anchor[1] << " x" << factor);
                SkyViewState view(place.ra, place.dec, place.field, 600, 350);
                double ra = 0, dec = 0;
                ASSERT_TRUE(view.PositionAt(kWidth, kHeight, anchor[0], anchor[1], ra, dec));
                view.ZoomAbout(kWidth, kHeight, anchor[0], anchor[1], factor);
                if (view.FieldDeg() != place.field * factor) continue;  // held at a limit
                EXPECT_TRUE(std::isfinite(view.CentreRaDeg()) &&
                            std::isfinite(view.CentreDecDeg()));
                if (place.NearPole()) continue;
                double x = 0, y = 0;
                PixelOf(view, ra, dec, x, y);
                EXPECT_NEAR(x, anchor[0], 0.01);
                EXPECT_NEAR(y, anchor[1], 0.01);
            }
        }
    }
}

TEST(SkyViewStateTest, FieldStaysWithinTheWindowsLimits) {
    SkyViewState view(83.5, 0, 36, 600, 350);
    for (int i = 0; i < 20; ++i) view.ZoomAbout(kWidth, kHeight, 400, 300, 1.5);
    EXPECT_EQ(view.FieldDeg(), kSkyWindowMaxFieldDeg);
    EXPECT_EQ(kSkyWindowMaxFieldDeg, kLargestFieldDeg);
    for (int i = 0; i < 40; ++i) view.ZoomAbout(kWidth, kHeight, 400, 300, 0.5);
    EXPECT_EQ(view.FieldDeg(), kSkyWindowMinFieldDeg);
    // An opening field beyond the limits is brought inside them.
    EXPECT_EQ(SkyViewState(0, 0, 0.1, 600, 350).FieldDeg(), kSkyWindowMinFieldDeg);
}

TEST(SkyViewStateTest, CentreWrapsRightAscensionAndHoldsDeclination) {
    SkyViewState view(83.5, 0, 36, 600, 350);
    view.CentreOn(-10, 95);
    EXPECT_DOUBLE_EQ(view.CentreRaDeg(), 350);
    EXPECT_DOUBLE_EQ(view.CentreDecDeg(), 90);
    view.CentreOn(725, -100);
    EXPECT_DOUBLE_EQ(view.CentreRaDeg(), 5);
    EXPECT_DOUBLE_EQ(view.CentreDecDeg(), -90);
}

TEST(SkyViewStateTest, MagnitudesFollowTheField) {
    struct Case {
        double openingField, field;
        int32_t openingLimit, openingLabel, limit, label;
    };
    // Hundredths; 0.75 magnitudes per halving of the field, limit within
    // 2.50..8.00 from the opening field's, label from the one given for a
    // 36-degree field whatever the opening field, never fainter than the
    // limit.
    const Case cases[] = {
        {36, 36, 600, 350, 600, 350},  {36, 18, 600, 350, 675, 425},
        {36, 72, 600, 350, 525, 275},  {36, 9, 600, 350, 750, 500},
        {36, 4.5, 600, 350, 800, 575}, {36, 120, 600, 350, 470, 220},
        {10, 120, 400, 300, 250, 170}, {36, 1, 650, 790, 800, 800},
        {36, 28.8, 600, 350, 624, 374}, {5, 5, 600, 350, 600, 564},
        {5, 10, 650, 350, 575, 489},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openingField << " -> " << c.field);
        SkyViewState view(83.5, 0, c.openingField, c.openingLimit, c.openingLabel);
        view.ZoomAbout(kWidth, kHeight, 400, 300, c.field / c.openingField);
        EXPECT_NEAR(view.FieldDeg(), c.field, 1e-9);
        EXPECT_EQ(view.LimitMagnitude(), c.limit);
        EXPECT_EQ(view.LabelMagnitude(), c.label);
    }
}

}  // namespace
