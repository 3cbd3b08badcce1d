// The reference host's chart geometry: the inverse projection, where grid
// lines meet the picture's edge, and the texts of grid and caption.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/ChartCaption.h"
#include "host/ChartGridLayout.h"
#include "host/ChartProjection.h"

namespace {

// The arguments are right ascension, declination and field width in degrees, then the picture's
// size in pixels. The field belongs to the width; the field across the height follows from it.
StereographicProjection View(double ra, double dec, double field, int32_t w, int32_t h) {
    StereographicProjection projection;
    projection.centreRaDeg = ra;
    projection.centreDecDeg = dec;
    projection.fieldDeg = field;
    projection.widthPx = w;
    projection.heightPx = h;
    return projection;
}

// Degrees between two sky positions.
double SeparationDeg(double ra1, double dec1, double ra2, double dec2) {
    const double r = 3.14159265358979323846 / 180;
    // The spherical law of cosines: only the cosine of the right ascension difference enters, so
    // 359 and 1 degree come out 2 degrees apart at the equator with no unwrapping.
    const double c = std::sin(dec1 * r) * std::sin(dec2 * r) +
                     std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((ra1 - ra2) * r);
    // Rounding can lift the cosine of two equal positions just above 1, where acos would return
    // NaN and fail the comparison.
    return std::acos(std::fmin(1.0, c)) / r;
}

// The views are shared by the tests below, and OrionTicks takes the first by its index, so a new
// view belongs at the end.
const StereographicProjection kViews[] = {
    View(83.5, 0, 36, 800, 600),     // Orion
    View(15, 61, 36, 800, 600),      // Cassiopeia
    View(0, 89, 60, 640, 640),       // round the pole, across 0h
    View(188, -60, 120, 1000, 500),  // the widest field
};

TEST(ChartProjection, UnprojectUndoesTheProjection) {
    // Eighths of these picture sizes are exact in a double, so the loops reach the far edges: 9 by
    // 9 points for each view, corners included.
    for (const StereographicProjection& view : kViews)
        for (double x = 0; x <= view.widthPx; x += view.widthPx / 8.0)
            for (double y = 0; y <= view.heightPx; y += view.heightPx / 8.0) {
                double ra = 0, dec = 0, backX = 0, backY = 0;
                view.Unproject(x, y, ra, dec);
                ASSERT_TRUE(ra >= 0 && ra < 360) << ra;
                // An assertion that stops the test, because backX and backY mean nothing when the
                // projection rejects the position.
                ASSERT_TRUE(view.ProjectToPlane(ra, dec, backX, backY));
                EXPECT_NEAR(backX, x, 1e-6) << view.centreRaDeg << " " << x << " " << y;
                EXPECT_NEAR(backY, y, 1e-6) << view.centreRaDeg << " " << x << " " << y;
            }
}

TEST(ChartProjection, FieldAcrossTheHeight) {
    // The picture's top and bottom middle are half that field from the centre.
    for (const StereographicProjection& view : kViews) {
        double ra = 0, dec = 0;
        view.Unproject(view.widthPx / 2.0, 0, ra, dec);
        // A stereographic picture stretches away from its centre, so the height's field is not the
        // width's field scaled by the sides: for the first view that would give 27 degrees.
        EXPECT_NEAR(SeparationDeg(ra, dec, view.centreRaDeg, view.centreDecDeg),
                    view.FieldAcrossHeightDeg() / 2, 1e-9);
        view.Unproject(0, view.heightPx / 2.0, ra, dec);
        EXPECT_NEAR(SeparationDeg(ra, dec, view.centreRaDeg, view.centreDecDeg), view.fieldDeg / 2,
                    1e-9);
    }
}

TEST(ChartGridLayout, TicksLieOnTheirLinesAtTheEdge) {
    for (const StereographicProjection& view : kViews) {
        const std::vector<GridTick> ticks = GridTicks(view);
        int decTicks = 0, raTicks = 0;
        for (const GridTick& tick : ticks) {
            // On the edge it names...
            switch (tick.edge) {
            case FrameEdge::kLeft: EXPECT_NEAR(tick.xPx, 0, 1e-9); break;
            case FrameEdge::kRight: EXPECT_NEAR(tick.xPx, view.widthPx, 1e-9); break;
            case FrameEdge::kTop: EXPECT_NEAR(tick.yPx, 0, 1e-9); break;
            case FrameEdge::kBottom: EXPECT_NEAR(tick.yPx, view.heightPx, 1e-9); break;
            }
            // ...and on its line: within a thousandth of the field's width.
            double ra = 0, dec = 0;
            view.Unproject(tick.xPx, tick.yPx, ra, dec);
            // A right ascension tick is compared at its own declination as a true angle on the
            // sky. A plain difference would be too strict near the pole and wrong across 0h.
            const double off = tick.declination
                                   ? std::fabs(dec - tick.valueDeg)
                                   : SeparationDeg(ra, dec, tick.valueDeg, dec);
            EXPECT_LT(off, view.fieldDeg / 1000) << tick.text << " centre " << view.centreRaDeg;
            (tick.declination ? decTicks : raTicks) += 1;
        }
        // Without a minimum of each kind, an empty tick list would pass the loop above.
        EXPECT_GE(decTicks, 2) << view.centreRaDeg;
        EXPECT_GE(raTicks, 2) << view.centreRaDeg;
    }
}

TEST(ChartGridLayout, OrionTicks) {
    std::vector<std::string> texts;
    // The order counts as well: declinations ascending, then right ascensions. A line that crosses
    // the frame twice still gives one text.
    for (const GridTick& tick : GridTicks(kViews[0])) texts.push_back(tick.text);
    const std::vector<std::string> expected = {"\xE2\x88\x92" "10\xC2\xB0", "0\xC2\xB0",
                                               "+10\xC2\xB0", "5h", "6h"};
    EXPECT_EQ(texts, expected);
}

TEST(ChartGridLayout, LineTexts) {
    const struct {
        bool declination;
        double valueDeg, stepDeg;
        const char* text;
    } cases[] = {
        {true, 10, 10, "+10\xC2\xB0"},
        {true, 0, 5, "0\xC2\xB0"},
        {true, -20, 10, "\xE2\x88\x92" "20\xC2\xB0"},
        {true, -0.5, 0.5, "\xE2\x88\x92" "0\xC2\xB0" "30'"},
        {true, 24.5, 0.5, "+24\xC2\xB0" "30'"},
        {false, 0, 15, "0h"},
        {false, 82.5, 7.5, "5h30m"},
        {false, 90, 7.5, "6h00m"},
        {false, 56.25, 0.25, "3h45m"},
        {false, 345, 30, "23h"},
    };
    // The step decides whether minutes appear: 90 degrees is "6h00m" at a step of 7.5, half an
    // hour, while 345 is "23h" at a step of 30.
    for (const auto& c : cases)
        EXPECT_EQ(c.declination ? DecLineText(c.valueDeg, c.stepDeg) : RaLineText(c.valueDeg, c.stepDeg),
                  c.text)
            << c.valueDeg;
}

TEST(ChartCaption, NamesCentreFieldDateLimitAndFrame) {
    CaptionFacts facts;
    facts.title = RegionTitle("ursa-major");
    facts.centreRaDeg = 165.9;   // 11h03.6m
    facts.centreDecDeg = -7.41;  // 7°24.6' south
    facts.fieldWidthDeg = 50;
    facts.fieldHeightDeg = 37.83;
    facts.isoDate = "2026-12-22";
    facts.limitMagnitude = 550;
    facts.labelMagnitude = 314;
    EXPECT_EQ(CaptionText(facts),
              "Ursa Major \xC2\xB7 centre 11h03.6m \xE2\x88\x92" "7\xC2\xB0" "25' \xC2\xB7 field 50.0\xC2\xB0 "
              "\xC3\x97 37.8\xC2\xB0 \xC2\xB7 2026-12-22 \xC2\xB7 stars to mag 5.50 \xC2\xB7 "
              "labels to mag 3.14 \xC2\xB7 J2000");
    // 359.999 degrees is 23h59.996m. Rounded to a tenth that is 60.0 minutes, which has to carry
    // through the hour and wrap to 0h.
    EXPECT_EQ(RaHoursText(359.999), "0h00.0m");  // rounds into the next day
    EXPECT_EQ(DecDegreesText(0.001), "+0\xC2\xB0" "00'");
}

}  // namespace
