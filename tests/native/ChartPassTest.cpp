// The calculation pass: runs, the magnitude limit, projection, placement and
// the epoch of proper motion.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "CaseNames.h"
#include "ChartFixture.h"
#include "chart/ChartArithmetic.h"
#include "chart/ChartPass.h"

namespace {

using RunList = std::vector<std::pair<int32_t, int32_t>>;

// GoogleTest builds a new object for each test, and the ChartFixture constructor empties the run
// list. That matters because the list is static: RecordRun is a plain function with no object to
// write to.
class ChartPass : public ::testing::Test, public ChartFixture {};

TEST_F(ChartPass, EachMaximalRunIsReportedOnceAndTheWalkStopsAtTheLimit) {
    // The right ascension in degrees equals the star's index, so the projection below can tell the
    // stars apart: star 3 arrives as 3 * 60 arc minutes.
    AddStar(100, 1);
    AddStar(150, 2);
    AddStar(200, 3);  // rejected by the projection
    AddStar(300, 4);
    AddStar(601, 5);  // fainter than the limit: the walk ends here
    AddStar(650, 6);
    Last().visible = true;  // left over from an earlier pass
    host.quickProject = [](int32_t ra, int32_t, int32_t* x, int32_t* y) {
        *x = *y = 100;
        return ra != 3 * 60;
    };

    Calculate(plugin, store, chart, RecordRun);

    // The rejected star 3 closes the run 1 to 2, and star 4 forms a run of its own, closed by the
    // star past the limit.
    EXPECT_EQ(Runs(), (RunList{{1, 2}, {4, 4}}));
    // Stars 1 to 4 are projected, the rejected one included; star 5 is stopped by its magnitude
    // before the host is asked.
    EXPECT_EQ(host.CallsStartingWith("QuickRaDecToXY").size(), 4u);
    EXPECT_FALSE(Placement(3).visible);
    EXPECT_FALSE(Placement(5).visible);
    // Star 6 keeps its old flag since the walk never reaches it. A flag beyond the stopping star
    // therefore says nothing about the current pass.
    EXPECT_TRUE(Placement(6).visible);
}

// No rejected or faint star ends this run, so the pass has to report it when the table itself
// ends.
TEST_F(ChartPass, AllStarsShownGiveOneRun) {
    for (int i = 0; i < 5; ++i) AddStar(100 * i);
    Calculate(plugin, store, chart, RecordRun);
    EXPECT_EQ(Runs(), (RunList{{1, 5}}));
}

TEST_F(ChartPass, FirstStarTooFaintEndsThePassAtOnce) {
    AddStar(700);
    AddStar(800);
    // Marks the second star so that the test can show the walk ended at the first and left it
    // alone.
    Last().visible = true;
    Calculate(plugin, store, chart, RecordRun);
    EXPECT_TRUE(Runs().empty());
    EXPECT_FALSE(Placement(1).visible);
    EXPECT_TRUE(Placement(2).visible);
    EXPECT_TRUE(host.CallsStartingWith("QuickRaDecToXY").empty());
}

TEST_F(ChartPass, HiddenCatalogueClearsEveryFlagAndKeepsTheEpoch) {
    AddStar(100);
    Last().visible = true;
    AddStar(900);
    Last().visible = true;  // past the limit: still cleared
    chart.epochYears = 7;
    host.params.catalogShown = 0;
    // Ten Julian years after J2000: had the hidden pass worked out the epoch, the 7 set above
    // would have become 10.
    host.params.chartMjd = 51544 + 3652.5;

    Calculate(plugin, store, chart, RecordRun);

    EXPECT_TRUE(Runs().empty());
    EXPECT_FALSE(Placement(1).visible);
    EXPECT_FALSE(Placement(2).visible);
    EXPECT_EQ(chart.epochYears, 7);
    // The whole call log is compared, so a hidden catalogue costs the host one parameter request
    // and no projection or drawing.
    EXPECT_EQ(host.calls, std::vector<std::string>{"GetCommonParameters"});
}

TEST_F(ChartPass, ParametersAreFetchedOncePerPassAndKept) {
    AddStar(100);
    host.params.labelMagnitude = 123;
    Calculate(plugin, store, chart, RecordRun);
    EXPECT_EQ(host.CallsStartingWith("GetCommonParameters").size(), 1u);
    EXPECT_EQ(int32_t{chart.commonParams.labelMagnitude}, 123);
}

// Positions are in arc seconds and motions in milliarcseconds a year; the last two fields are the
// whole arc minutes expected. One minute is 60 arc seconds, or 60000 milliarcseconds of motion.
struct ArcminCase {
    int32_t raArcsec, decArcsec, pmRa, pmDec;
    double chartMjd;
    int32_t raArcmin, decArcmin;
};

StarEntry StarOf(const ArcminCase& c) {
    // Magnitude 1.00 lies within the fixture's limit of 6.00, so the pass does project this star.
    StarEntry star = ChartFixture::MakeStar(100);
    star.raArcsec = c.raArcsec;
    star.decArcsec = c.decArcsec;
    star.pmRaMasPerYear = c.pmRa;
    star.pmDecMasPerYear = c.pmDec;
    return star;
}

class QuickProjection : public ::testing::TestWithParam<ArcminCase> {};

// Integer arc minutes, each division truncating towards zero on its own.
TEST_P(QuickProjection, PassesWholeArcMinutesWithProperMotion) {
    // The test class carries only the parameter, so the fixture is a local object, new for each
    // case.
    ChartFixture f;
    const ArcminCase& c = GetParam();
    f.AddStar(StarOf(c));
    f.host.params.chartMjd = c.chartMjd;

    Calculate(f.plugin, f.store, f.chart, ChartFixture::RecordRun);

    EXPECT_EQ(f.host.CallsStartingWith("QuickRaDecToXY"),
              std::vector<std::string>{"QuickRaDecToXY " + std::to_string(c.raArcmin) + " " +
                                       std::to_string(c.decArcmin)});
}

// The same arithmetic at the epoch the pass takes from the date, on its own:
// also for rates beyond the 16 bits of a data file, which the table cannot
// carry.
class QuickProjectionArithmetic : public ::testing::TestWithParam<ArcminCase> {};

TEST_P(QuickProjectionArithmetic, TruncatesEachTermAndSaturatesTheSum) {
    const ArcminCase& c = GetParam();
    // The date is first turned into whole years, then position and motion are divided separately
    // and added. For 3599 arc seconds and 29999 mas over two years: 3599 / 60 = 59, 59998 / 60000
    // = 0, sum 59.
    const ArcminPosition at = ArcminAtEpoch(StarOf(c), EpochYearsForMjd(c.chartMjd));
    EXPECT_EQ(at.raArcmin, c.raArcmin);
    EXPECT_EQ(at.decArcmin, c.decArcmin);
}

constexpr double kJ2000 = 51544;
constexpr double kYear = 365.25;

// Rates a data file holds.
const ArcminCase kFileCases[] = {
        ArcminCase{119, -119, 0, 0, kJ2000, 1, -1},
        ArcminCase{1296000, -324000, 0, 0, kJ2000, 21600, -5400},
        // 30" + 30" of motion: each term alone is below a minute.
        ArcminCase{30, -30, 30000, -30000, kJ2000 + kYear, 0, 0},
        // Just under a minute of motion each way, over two years (59999 and
        // -60001 mas in one would need 17 bits).
        ArcminCase{3599, 0, 29999, -30001, kJ2000 + 2 * kYear, 59, -1},
        ArcminCase{600, 600, 1000, -1000, kJ2000 - 120 * kYear, 8, 12},
        // Sirius as the data file holds it, 40000 years on: the 32-bit
        // products do not overflow, so no epoch limit may cut the motion.
        ArcminCase{364634, -60178, -577, -1205, kJ2000 + 40000 * kYear, 5693, -1805},
        // The largest rates a file holds over 65535 years: the 32-bit
        // products just fit.
        ArcminCase{0, 0, 32767, -32768, kJ2000 + 65535 * kYear, 35789, -35790},
        // Over 10^6 years the 32-bit products of a file's rates overflow; not here.
        ArcminCase{0, 0, 32767, -32768, kJ2000 + 1e6 * kYear, 546116, -546133},
        ArcminCase{0, 0, 32767, -32768, kJ2000 - 1e6 * kYear, -546116, 546133}};
// Rates of more than 16 bits: no data file holds them, so the table cannot
// either, but the arithmetic takes any int32 rate.
const ArcminCase kBeyondFileCases[] = {
        ArcminCase{3599, 0, 59999, -60001, kJ2000 + kYear, 59, -1},
        // Motion over 32767 and 10^6 years overflows 32-bit products; not here.
        ArcminCase{0, 0, 100000, -100000, kJ2000 + 32767 * kYear, 54611, -54611},
        ArcminCase{0, 0, 100000, -100000, kJ2000 + 1e6 * kYear, 1666666, -1666666},
        ArcminCase{60, 0, INT_MAX, INT_MIN, kJ2000 + 32767 * kYear, 1172776612, -1172776611},
        // Sums past the int32 range saturate.
        ArcminCase{60, 0, INT_MAX, INT_MIN, kJ2000 + 1e6 * kYear, INT_MAX, INT_MIN}};

// The years are part of the name because several cases share position and rates and differ only in
// date, and GoogleTest needs unique names within a suite.
std::string ArcminCaseName(const ::testing::TestParamInfo<ArcminCase>& info) {
    const ArcminCase& c = info.param;
    return CaseName("ra", c.raArcsec, "dec", c.decArcsec, "pm", c.pmRa, c.pmDec, "years",
                    (c.chartMjd - kJ2000) / kYear);
}

// The file's rates run both through the whole pass and through the arithmetic alone; the larger
// rates further down can run only through the latter.
INSTANTIATE_TEST_SUITE_P(FileRates, QuickProjection, ::testing::ValuesIn(kFileCases),
                         ArcminCaseName);
INSTANTIATE_TEST_SUITE_P(FileRates, QuickProjectionArithmetic, ::testing::ValuesIn(kFileCases),
                         ArcminCaseName);
INSTANTIATE_TEST_SUITE_P(BeyondTheFile, QuickProjectionArithmetic,
                         ::testing::ValuesIn(kBeyondFileCases), ArcminCaseName);

// All values are degrees. A window across 0h is written with raTo above 360, as in 350 to 370.
struct WindowCase {
    double raFrom, raTo, decFrom, decTo;
    double raDegrees, decDegrees;
    bool inside;
};

class DetailWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Stars inside the window are projected with their own right ascension.
TEST_P(DetailWindowTest, ProjectsOnlyStarsInsideTheWindow) {
    ChartFixture f;
    const WindowCase& c = GetParam();
    f.AddStar(100, c.raDegrees, c.decDegrees);

    DetailCalculate(f.plugin, f.store, f.chart, c.raFrom, c.raTo, c.decFrom, c.decTo,
                    ChartFixture::RecordRun);

    EXPECT_EQ(f.Placement(1).visible, c.inside);
    char expected[96];
    // Nine significant digits match the text in the host's log, so 19.98 is compared without the
    // noise of its last binary digits.
    std::snprintf(expected, sizeof expected, "RaDecToXY %.9g %.9g", c.raDegrees, c.decDegrees);
    EXPECT_EQ(f.host.CallsStartingWith("RaDecToXY"),
              c.inside ? std::vector<std::string>{expected} : std::vector<std::string>{});
    // A detail pass uses the host's projection in degrees instead of the quick one in arc minutes,
    // and it leaves detail mode switched off when it returns.
    EXPECT_TRUE(f.host.CallsStartingWith("QuickRaDecToXY").empty());
    EXPECT_FALSE(f.chart.detailMode);
}

// A star below the window is also tried one turn higher: for 350 to 370, 5 becomes 365 and is
// inside, 11 becomes 371 and is outside. Nothing is tried one turn lower, so 355 misses -10 to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetailWindowTest,
    ::testing::Values(WindowCase{350, 370, -90, 90, 355, 10, true},
                      WindowCase{350, 370, -90, 90, 5, 10, true},  // projected at 5, not 365
                      WindowCase{350, 370, -90, 90, 11, 10, false},
                      WindowCase{-10, 10, -90, 90, 355, 10, false},  // no unwrap below 0
                      WindowCase{-10, 10, -90, 90, 5, 10, true},
                      // Every bound is inside.
                      WindowCase{10, 20, -5, 5, 10, 0, true},
                      WindowCase{10, 20, -5, 5, 20, 0, true},
                      WindowCase{10, 20, -5, 5, 15, -5, true},
                      WindowCase{10, 20, -5, 5, 15, 5, true},
                      WindowCase{350, 365, -5, 5, 5, 0, true},
                      WindowCase{10, 20, -5, 5, 15, 5.01, false},
                      WindowCase{350, 370, -5, 5, 5, 6, false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        const WindowCase& c = info.param;
        return CaseName("ra", c.raFrom, c.raTo, "dec", c.decFrom, c.decTo, "star", c.raDegrees,
                        c.decDegrees);
    });

TEST_F(ChartPass, DetailPositionCarriesProperMotionAndAChartPassIgnoresTheWindow) {
    StarEntry star = MakeStar(100, 10, 20);
    star.pmRaMasPerYear = 3600;   // 0.001 degree a year
    star.pmDecMasPerYear = -7200;
    AddStar(star);
    // Ten years of motion make +0.01 degree in right ascension and -0.02 in declination, hence
    // 10.01 and 19.98 below.
    host.params.chartMjd = kJ2000 + 10 * kYear;

    DetailCalculate(plugin, store, chart, 0, 20, 0, 30, RecordRun);
    EXPECT_EQ(host.CallsStartingWith("RaDecToXY"),
              std::vector<std::string>{"RaDecToXY 10.01 19.98"});
    // The window stays in the chart state after the detail pass has returned.
    EXPECT_EQ(chart.detailWindow.raTo, 20);

    host.calls.clear();
    Calculate(plugin, store, chart, RecordRun);
    // The same motion in whole minutes: 36000 / 60000 gives 0, so 600 stays, and -72000 / 60000
    // gives -1, so 1200 becomes 1199.
    EXPECT_EQ(host.CallsStartingWith("QuickRaDecToXY"),
              std::vector<std::string>{"QuickRaDecToXY 600 1199"});
}

struct EpochCase {
    double chartMjd;
    int32_t epochYears;
};

class EpochYears : public ::testing::TestWithParam<EpochCase> {};

// Dividing by 365.25 turns 547.875 days into 1.5 and 913.125 into 2.5, and both round to 2. NaN
// gives 0, and dates out of range stop at plus or minus INT_MAX, so INT_MIN does not occur.
TEST_P(EpochYears, WholeJulianYearsHalvesToEvenWithinRange) {
    EXPECT_EQ(EpochYearsForMjd(GetParam().chartMjd), GetParam().epochYears);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpochYears,
    ::testing::Values(EpochCase{kJ2000, 0}, EpochCase{kJ2000 + 547.875, 2},
                      EpochCase{kJ2000 + 913.125, 2}, EpochCase{kJ2000 + 182.625, 0},
                      EpochCase{kJ2000 - 547.875, -2}, EpochCase{kJ2000 - 182.625, 0},
                      EpochCase{kJ2000 + 548, 2}, EpochCase{kJ2000 + 547.75, 1},
                      EpochCase{kJ2000 + 32767 * kYear, 32767},
                      EpochCase{kJ2000 + 40000 * kYear, 40000},
                      EpochCase{kJ2000 - 65535 * kYear, -65535},
                      EpochCase{kJ2000 + 1e6 * kYear, 1000000},
                      EpochCase{kJ2000 + 2147483646.5 * kYear, 2147483646},
                      EpochCase{std::numeric_limits<double>::quiet_NaN(), 0},
                      EpochCase{1e300, INT_MAX}, EpochCase{-1e300, -INT_MAX},
                      EpochCase{std::numeric_limits<double>::infinity(), INT_MAX},
                      EpochCase{-std::numeric_limits<double>::infinity(), -INT_MAX}),
    [](const ::testing::TestParamInfo<EpochCase>& info) {
        return CaseName("mjd", info.param.chartMjd);
    });

TEST_F(ChartPass, EpochIsWorkedOutByEveryShownPass) {
    AddStar(100);
    // Exactly 2.5 years after J2000, which rounds to the even 2.
    host.params.chartMjd = kJ2000 + 913.125;
    Calculate(plugin, store, chart, RecordRun);
    EXPECT_EQ(chart.epochYears, 2);
}

// Magnitudes are in hundredths and sizes in pixels.
struct SymbolCase {
    int32_t magnitude, limitMagnitude, maxSymbolSize, size;
};

class SymbolSize : public ::testing::TestWithParam<SymbolCase> {};

// With limit 600 and largest size 10 the size drops by about 1.2 a magnitude: 8 at 0, 5 at 300, 1
// at 600. Brighter stars stay at 10 and fainter ones at 1. The result is 1 even when the host's
// largest size is 0 or its limit lies at the bright end.
TEST_P(SymbolSize, FallsLinearlyFromTheBrightestToTheLimit) {
    const SymbolCase& c = GetParam();
    EXPECT_EQ(SymbolSizeForMagnitude(c.magnitude, c.limitMagnitude, c.maxSymbolSize), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolSize,
    ::testing::Values(SymbolCase{-146, 600, 10, 10}, SymbolCase{0, 600, 10, 8},
                      SymbolCase{100, 600, 10, 7}, SymbolCase{200, 600, 10, 6},
                      SymbolCase{300, 600, 10, 5}, SymbolCase{400, 600, 10, 3},
                      SymbolCase{500, 600, 10, 2}, SymbolCase{600, 600, 10, 1},
                      SymbolCase{700, 600, 10, 1}, SymbolCase{-300, 600, 10, 10},
                      SymbolCase{-146, -150, 10, 1}, SymbolCase{600, -150, 10, 1},
                      SymbolCase{-146, -400, 10, 1}, SymbolCase{100, 600, 0, 1},
                      // Host values that overflow 32-bit arithmetic.
                      SymbolCase{INT_MAX, INT_MAX, INT_MAX, 1},
                      SymbolCase{-150, INT_MAX, INT_MAX, INT_MAX},
                      SymbolCase{INT_MIN, 600, INT_MAX, INT_MAX}),
    [](const ::testing::TestParamInfo<SymbolCase>& info) {
        const SymbolCase& c = info.param;
        return CaseName("mag", c.magnitude, "limit", c.limitMagnitude, "max", c.maxSymbolSize);
    });

struct PlacementCase {
    int32_t symbolWidth, symbolHeight, magnitude;
    PixelRect hitRect;  // for a star projected to (100, 200)
    bool measured;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// 12-pixel font: a 15-pixel label box ending at the symbol's bottom edge;
// the label "Ab" measures 12 pixels and starts one pixel right of the symbol.
TEST_P(Placement, SymbolBoxAndLabelBox) {
    // For a 9-pixel symbol at (100, 200), half the size truncates to 4: left 96, top 196, bottom
    // 205. The label raises the top to 205 - 15 = 190 and adds 1 + 12 pixels on the right. A
    // 16-pixel symbol is taller than the label box, so its own top, 192, stays.
    ChartFixture f;
    const PlacementCase& c = GetParam();
    f.AddStar(c.magnitude, 0, 0, "Ab");
    f.host.symbolWidth = c.symbolWidth;
    f.host.symbolHeight = c.symbolHeight;
    f.host.quickProject = [](int32_t, int32_t, int32_t* x, int32_t* y) {
        *x = 100;
        *y = 200;
        return true;
    };

    Calculate(f.plugin, f.store, f.chart, ChartFixture::RecordRun);

    const ChartPlacement& star = f.Placement(1);
    EXPECT_EQ(star.symbolSize, SymbolSizeForMagnitude(c.magnitude, 600, 10));
    // The braces copy the field out of the packed rectangle, as EXPECT_EQ takes its arguments by
    // reference.
    EXPECT_EQ(star.x, int32_t{c.hitRect.left});
    // The symbol's top is worked out from the bottom edge, because a label can lift the top of the
    // hit rectangle above the symbol: 205 - 9 = 196, not 190.
    EXPECT_EQ(star.y, c.hitRect.bottom - c.symbolHeight);
    EXPECT_EQ(CornersOf(star.hitRect), CornersOf(c.hitRect));
    // The label is measured through a DrawString call. A star at the label limit, 200, still gets
    // one; at 201 there is no call and the hit rectangle is the symbol alone.
    EXPECT_EQ(f.host.CallsStartingWith("DrawString"),
              c.measured ? std::vector<std::string>{"DrawString Ab 0 0 0"}
                         : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{9, 9, 100, {96, 190, 96 + 9 + 13, 205}, true},
                      PlacementCase{16, 16, 100, {92, 192, 92 + 16 + 13, 208}, true},
                      PlacementCase{9, 9, 200, {96, 190, 96 + 9 + 13, 205}, true},
                      PlacementCase{9, 9, 201, {96, 196, 105, 205}, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        const PlacementCase& c = info.param;
        return CaseName("symbol", c.symbolWidth, c.symbolHeight, "mag", c.magnitude);
    });

TEST_F(ChartPass, PlacementSaturatesInsteadOfOverflowing) {
    AddStar(100, 0, 0, "Ab");
    // Together with the projected point and the text width below, this pushes the label's top
    // under the int32 range and its right edge over it.
    host.params.labelFontHeight = INT_MAX;
    host.symbolWidth = 4;
    host.symbolHeight = 4;
    host.quickProject = [](int32_t, int32_t, int32_t* x, int32_t* y) {
        *x = INT_MAX;
        *y = INT_MIN + 10;
        return true;
    };
    host.measure = [](const char*) { return INT_MAX; };

    Calculate(plugin, store, chart, RecordRun);

    const ChartPlacement& star = Placement(1);
    EXPECT_EQ(star.x, INT_MAX - 2);
    EXPECT_EQ(star.y, INT_MIN + 8);
    // Left and bottom are ordinary sums, INT_MAX - 4 / 2 and INT_MIN + 8 + 4. Top and right would
    // leave the range, so they stop at INT_MIN and INT_MAX instead of wrapping to the opposite
    // side.
    EXPECT_EQ(CornersOf(star.hitRect), (Corners{INT_MAX - 2, INT_MIN, INT_MAX, INT_MIN + 12}));
}

}  // namespace
