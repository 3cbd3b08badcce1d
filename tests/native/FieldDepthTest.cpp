// The host's one rule for how deep a chart labels: the label magnitude of
// the chart options holds at a 36-degree field, 0.75 magnitudes fainter for
// each halving of the field, never fainter than the chart's star limit.
#include <gtest/gtest.h>

#include "host/FieldDepth.h"
#include "host/view/SkyViewState.h"

namespace {

TEST(FieldDepth, LabelMagnitudeFollowsTheField) {
    const struct {
        int32_t label;  // hundredths, for a 36-degree field
        double field;
        int32_t limit;
        int32_t labelled;  // to this, hundredths
    } cases[] = {
        {350, 36, 600, 350},   // the default chart: as given
        {420, 36, 600, 420},   // the README's Orion
        {350, 18, 600, 425},   {350, 72, 600, 275},
        {350, 5, 650, 564},    // the Pleiades example: Atlas (3.63) to Celaeno (5.45)
        {350, 40, 600, 339},   // Scorpius
        {350, 50, 600, 314},   // Ursa Major
        {350, 120, 600, 220},  // the widest chart
        {350, 1, 600, 600},    // held at the star limit
        {700, 36, 600, 600},
        {-100, 0.5, 800, 363},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelMagnitudeForField(c.label, c.field, c.limit), c.labelled)
            << c.label << " at " << c.field << " degrees";
}

// The sky window labels by the same rule as the PNG charts, whatever field
// it opened at.
TEST(FieldDepth, TheSkyWindowLabelsAsThePngCharts) {
    for (double opening : {5.0, 36.0, 90.0})
        for (double field : {2.0, 5.0, 20.0, 36.0, 100.0}) {
            SkyViewState view(83.5, 0, opening, 800, 350);
            view.ZoomAbout(800, 600, 400, 300, field / opening);
            EXPECT_EQ(view.LabelMagnitude(),
                      LabelMagnitudeForField(350, view.FieldDeg(), view.LimitMagnitude()))
                << "opened at " << opening << ", at " << field;
        }
}

}  // namespace
