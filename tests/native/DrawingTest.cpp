// Drawing the placed stars, the colour rule and hit rectangles.
#include <gtest/gtest.h>

#include <climits>
#include <deque>

#include "CaseNames.h"
#include "ChartFixture.h"
#include "catalog/ColourClasses.h"
#include "chart/ColourCapability.h"
#include "chart/StarDrawing.h"

namespace {

// A star's colour is that of its B-V class; yellow is not the default colour.
constexpr uint8_t kStarColourClass = 2;
// Taken from the table, so the tests follow a change of its entries.
constexpr int32_t kStarColour = kColourClassTable[kStarColourClass].colour;
static_assert(kStarColour != kDefaultStarColour, "the star's colour must be told apart");
// Shows up in recorded calls in decimal, as 8421504.
constexpr int32_t kDefaultColour = 0x808080;
const PixelRect kChart = {0, 0, 640, 480};

// The ranges the RangeCallback hands out, then false.
std::deque<std::pair<int32_t, int32_t>>& Ranges() {
    // NextRange gets only its two out pointers, so the queue cannot be a fixture member. A static
    // outlives the test, so it has to be cleared or assigned before drawing.
    static std::deque<std::pair<int32_t, int32_t>> ranges;
    return ranges;
}
int& RangeRequests() {
    static int requests = 0;
    return requests;
}
uint8_t BSC_STDCALL NextRange(int32_t* first, int32_t* last) {
    // Counted before the queue is checked, so the refusal at the end is included: n ranges read to
    // the end give n + 1 requests.
    ++RangeRequests();
    if (Ranges().empty()) return 0;
    *first = Ranges().front().first;
    *last = Ranges().front().second;
    Ranges().pop_front();
    return 1;
}

// Stars placed as a pass would: symbol 8x8 at (10 i, 20), hit rectangle of the
// symbol, shown under the fixture's parameters (magnitudes 100 to 1.00 + n).
class Drawing : public ::testing::Test, public ChartFixture {
protected:
    // ChartFixture is a base, so host, store and chart exist before this body runs. The parameters
    // are copied as a whole, so the default colour has to be set after the copy or it would be
    // overwritten.
    Drawing() {
        Ranges().clear();
        RangeRequests() = 0;
        chart.commonParams = host.params;
        chart.commonParams.defaultColour = kDefaultColour;
        store.starColoursEnabled = true;
        host.versionText = "5.00";  // the device context decides
    }
    ChartPlacement& Placed(int32_t magnitude, const std::string& label = "") {
        StarEntry star = MakeStar(magnitude);
        star.colourClass = kStarColourClass;
        return Placed(star, label);
    }
    // Indices from AddStar start at 1: the first star gets x 10 and the hit rectangle {10, 20, 18,
    // 28}, the second x 20. The returned reference lets a test change single fields afterwards.
    ChartPlacement& Placed(const StarEntry& entry, const std::string& label = "") {
        const int32_t index = AddStar(entry, label);
        ChartPlacement& star = Placement(index);
        star.visible = true;
        star.x = 10 * index;
        star.y = 20;
        star.symbolSize = 3;
        star.hitRect = PixelRect{star.x, star.y, star.x + 8, star.y + 8};
        return star;
    }
    std::vector<std::string> Symbols() const { return host.CallsStartingWith("DrawSymbol"); }
    // Matches the line FakeHost records for a star made by Placed. Code 3 and y 20 are fixed
    // there, so x tells which star was drawn.
    static std::string SymbolAt(int32_t x, int32_t colour = kStarColour) {
        return "DrawSymbol 3 " + std::to_string(x) + " 20 " + std::to_string(colour);
    }
};

TEST_F(Drawing, DrawAllDrawsEveryRangeInOrderAndSkipsIndicesOutsideTheTable) {
    for (int i = 0; i < 4; ++i) Placed(300 + i);
    Placement(3).visible = false;  // DrawAll does not look at the flags
    // {2, 3} draws stars 2 and 3, {4, 1} runs backwards and draws none, {0, 1} is cut to star 1
    // and {4, 9} to star 4. Ranges are not sorted, so star 1 comes after star 3.
    Ranges() = {{2, 3}, {4, 1}, {0, 1}, {4, 9}};

    DrawAll(plugin, store, chart, nullptr, kChart, NextRange);

    EXPECT_EQ(Symbols(), (std::vector<std::string>{SymbolAt(20), SymbolAt(30), SymbolAt(10),
                                                   SymbolAt(40)}));
    EXPECT_EQ(RangeRequests(), 5);
}

TEST_F(Drawing, WildRangeCostsNoMoreThanTheTable) {
    Placed(300);
    Placed(301);
    // The first range covers the table; the second is reversed and the third starts behind the
    // last star, so they add nothing. Bounds must be cut to the table before looping, as an
    // int32_t counter stepping past INT_MAX would overflow.
    Ranges() = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}};
    DrawAll(plugin, store, chart, nullptr, kChart, NextRange);
    EXPECT_EQ(Symbols(), (std::vector<std::string>{SymbolAt(10), SymbolAt(20)}));
}

TEST_F(Drawing, NoRangeDrawsNothingButTheColourCapabilityIsWorkedOut) {
    Placed(300);
    platform.bitsPerPixel = 24;
    // Makes sure that the true expected below was set by DrawAll.
    ASSERT_FALSE(chart.colourDisplay);
    DrawAll(plugin, store, chart, nullptr, kChart, NextRange);
    EXPECT_TRUE(Symbols().empty());
    EXPECT_TRUE(chart.colourDisplay);
    EXPECT_EQ(RangeRequests(), 1);
}

TEST_F(Drawing, LabelledStarDrawsItsLabelInTheDefaultColourRightOfTheSymbol) {
    ChartPlacement& star = Placed(200, "Ab");  // magnitude equal to labelMagnitude
    star.hitRect.top = 14;                // label box above the symbol
    // With a width of 9 the label is expected at x 20, which is 10 + 9 + 1.
    host.symbolWidth = 9;
    Placed(201, "Cd");                     // a hundredth fainter: no label
    // DrawStar uses the flag as it finds it, so a test that calls it directly has to set the flag
    // itself.
    chart.colourDisplay = true;

    DrawStar(plugin, store, chart, 1, kChart);
    DrawStar(plugin, store, chart, 2, kChart);

    // The whole list is compared, so order counts: the symbol is drawn before its size is asked
    // for. The label's y is the top of the hit rectangle, 14, not the star's y of 20.
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              SymbolAt(10), "GetSymbolSize 3",
                              "SetDrawColor 2 " + std::to_string(kDefaultColour),
                              "DrawString Ab 20 14 1", SymbolAt(20)}));
}

struct ClipCase {
    PixelRect hitRect;
    bool drawn;
};

class Clip : public ::testing::TestWithParam<ClipCase> {};

// Against the chart (0, 0, 640, 480): touching an edge counts as meeting.
TEST_P(Clip, DrawsWhenTheHitRectangleMeetsTheChart) {
    ChartFixture f;
    f.AddStar(300);
    f.Last().hitRect = GetParam().hitRect;
    DrawStar(f.plugin, f.store, f.chart, 1, kChart);
    // A star off the chart must cause no host call at all, not just no DrawSymbol.
    EXPECT_EQ(f.host.calls.empty(), !GetParam().drawn);
}

// The edges are tested in pairs one pixel apart: a left edge at 640 still meets the chart, 641
// does not. In the last rectangle right - left would overflow an int32_t, so corners have to be
// compared rather than subtracted.
INSTANTIATE_TEST_SUITE_P(Cases, Clip,
                         ::testing::Values(ClipCase{{640, 10, 700, 20}, true},
                                           ClipCase{{641, 10, 700, 20}, false},
                                           ClipCase{{-50, 10, 0, 20}, true},
                                           ClipCase{{-50, 10, -1, 20}, false},
                                           ClipCase{{10, -20, 20, 0}, true},
                                           ClipCase{{10, -20, 20, -1}, false},
                                           ClipCase{{10, 480, 20, 500}, true},
                                           ClipCase{{10, 481, 20, 500}, false},
                                           ClipCase{{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                             const PixelRect& r = info.param.hitRect;
                             // gtest needs a different name for each case of a suite; the four
                             // corners together give one.
                             return CaseName("rect", r.left, r.top, r.right, r.bottom);
                         });

// bitsPerPixel is the depth of the device context, colour the one DrawSymbol is expected to
// receive.
struct ColourCase {
    int32_t bitsPerPixel;
    bool starColoursEnabled;
    int32_t colour;
};

class ColourRule : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourRule, StarColourOnlyOnAColourDeviceWithColoursEnabled) {
    ChartFixture f;
    StarEntry star = ChartFixture::MakeStar(300);
    star.colourClass = kStarColourClass;
    f.AddStar(star);
    // Lies inside the chart, so clipping cannot hide the star.
    f.Last().hitRect = PixelRect{1, 1, 2, 2};
    f.chart.commonParams.defaultColour = kDefaultColour;
    f.store.starColoursEnabled = GetParam().starColoursEnabled;
    // Makes the depth come from platform.bitsPerPixel. With FakeHost's default of 5.10 the host's
    // own 24 bits would be used, and the 1-bit and 0-bit cases with colours enabled would fail.
    f.host.versionText = "5.00";
    f.platform.bitsPerPixel = GetParam().bitsPerPixel;
    // Assigning replaces whatever another test left in the shared queue.
    Ranges() = {{1, 1}};

    DrawAll(f.plugin, f.store, f.chart, nullptr, kChart, NextRange);

    EXPECT_EQ(f.host.CallsStartingWith("DrawSymbol"),
              std::vector<std::string>{"DrawSymbol 0 0 0 " + std::to_string(GetParam().colour)});
}

// The limit lies between 1 and 2 bits: 2 already counts as colour, while 1 and 0 give the default
// colour even with star colours enabled.
INSTANTIATE_TEST_SUITE_P(Cases, ColourRule,
                         ::testing::Values(ColourCase{1, true, kDefaultColour},
                                           ColourCase{1, false, kDefaultColour},
                                           ColourCase{24, true, kStarColour},
                                           ColourCase{24, false, kDefaultColour},
                                           ColourCase{2, true, kStarColour},
                                           ColourCase{0, true, kDefaultColour}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) {
                             return CaseName("bits", info.param.bitsPerPixel, "colours",
                                             info.param.starColoursEnabled);
                         });

// asksHost is the expected outcome; it takes both a version above 5 and a host that has the
// service.
struct VersionCase {
    const char* version;
    bool hostService;     // GetDrawDeviceBitDepth found at start-up
    bool asksHost;        // bits from GetDrawDeviceBitDepth
};

class DeviceDepth : public ::testing::TestWithParam<VersionCase> {};

// The host reports 1 bit, the device context 24: the source shows in the result.
TEST_P(DeviceDepth, HostsAboveVersion5ReportTheirDrawingDevice) {
    ChartFixture f;
    f.host.versionText = GetParam().version;
    f.host.hasBitDepthService = GetParam().hostService;
    f.host.bitDepth = 1;
    f.platform.bitsPerPixel = 24;

    DetailBeginDraw(f.plugin, f.chart, nullptr);

    // The host's 1 bit gives false and the context's 24 bits give true, so the flag is the
    // opposite of asksHost.
    EXPECT_EQ(f.chart.colourDisplay, !GetParam().asksHost);
    EXPECT_EQ(f.host.CallsStartingWith("GetDrawDeviceBitDepth").size(),
              GetParam().asksHost ? 1u : 0u);
    // A buffer of six characters, and 6 as its size.
    EXPECT_EQ(f.host.CallsStartingWith("GetTavorlinVersion").back(), "GetTavorlinVersion 6");
}

// "5.10" without the service falls back to the device context, and so does an empty version.
// "5.10R" passes because the letter is the fifth character and only four are read.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceDepth,
                         ::testing::Values(VersionCase{"5.00", true, false},
                                           VersionCase{"5.01", true, true},
                                           VersionCase{"5.10R", true, true},
                                           VersionCase{"5.10", false, false},
                                           VersionCase{"6", true, true},
                                           VersionCase{"", true, false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             // gtest names may hold only letters, digits and underscores, while
                             // versions have dots or are empty, so the text goes through
                             // ExactNameWord.
                             return CaseName("version", ExactNameWord(info.param.version),
                                             "service", info.param.hostService);
                         });

struct ParseCase {
    const char* text;
    bool aboveFive;
};

class VersionNumber : public ::testing::TestWithParam<ParseCase> {};

// The cut comes before the trimming: the first four characters of "    6" are blanks, so nothing
// is left to read. The comparison is numeric, which puts "10.0" above 5 although it sorts lower as
// text.
TEST_P(VersionNumber, FirstFourCharactersTrimmedAsADecimalNumber) {
    EXPECT_EQ(VersionAboveFive(GetParam().text), GetParam().aboveFive) << GetParam().text;
}

// Trimming works on the ends only, so the blank inside "6 .1" spoils the number. A sign does too,
// even in "+6". A bare strtod would not do here, as it accepts signs and stops quietly at the
// first character it cannot use.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionNumber,
    ::testing::Values(ParseCase{"5.00", false}, ParseCase{"5", false}, ParseCase{"5.", false},
                      ParseCase{"5.01", true}, ParseCase{"5.10", true}, ParseCase{"5.1R", false},  // the letter is read too
                      ParseCase{"5.001", false},  // only "5.00" is read
                      ParseCase{" 6 ", true}, ParseCase{"\t6\x01", true},
                      ParseCase{"10.0", true}, ParseCase{".6", false}, ParseCase{"4.99", false},
                      ParseCase{"R5.1", false}, ParseCase{"5,10", false},
                      ParseCase{"6 .1", false}, ParseCase{"+6", false}, ParseCase{"-6", false},
                      ParseCase{".", false}, ParseCase{"", false}, ParseCase{"    6", false}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        return CaseName("text", ExactNameWord(info.param.text));
    });

TEST_F(Drawing, DrawObjectRefusesStarsThatAreNotShown) {
    Placed(300);
    Placed(300).visible = false;
    Placed(601);  // visible left over from a pass with a fainter limit
    // 0, 4 and INT_MIN are outside the table of three. Star 2 has its flag off; star 3 has it on
    // but is too faint, so the flag alone must not decide.
    const struct {
        int32_t index;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}, {INT_MIN, false}};
    for (const auto& c : cases) {
        // Without this the count below would include symbols of earlier indices.
        host.calls.clear();
        EXPECT_EQ(DrawObject(plugin, store, chart, nullptr, kChart, c.index), c.shown) << c.index;
        EXPECT_EQ(Symbols().size(), c.shown ? 1u : 0u) << c.index;
    }

    // Star 1 was drawn in the loop above, so only the switched-off catalogue can cause this
    // refusal, and it comes before any host call.
    chart.commonParams.catalogShown = 0;
    host.calls.clear();
    EXPECT_FALSE(DrawObject(plugin, store, chart, nullptr, kChart, 1));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Drawing, DrawObjectOffTheChartIsShownButNotDrawn) {
    Placed(300).hitRect = PixelRect{700, 10, 710, 20};
    // The result says that the star is shown, not that something was drawn: its left edge, 700, is
    // beyond the chart's 640.
    EXPECT_TRUE(DrawObject(plugin, store, chart, nullptr, kChart, 1));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Drawing, GetObjectRectOfAShownStarIsItsHitRectangle) {
    Placed(150).hitRect = PixelRect{10, 14, 40, 28};
    PixelRect rect = {-1, -1, -1, -1};
    EXPECT_TRUE(GetObjectRect(plugin, table, chart, 1, &rect));
    EXPECT_EQ(CornersOf(rect), (Corners{10, 14, 40, 28}));
    EXPECT_TRUE(host.calls.empty());  // not projected again
}

TEST_F(Drawing, GetObjectRectOfAStarNotShownIsOnePixelAtItsPlaceOrEmpty) {
    StarEntry stale = MakeStar(601);
    stale.raArcsec = 36000;  // 10 degrees, 0.01 more after 10 years
    stale.decArcsec = 72000;
    // 3600 mas a year for 10 years are 36 arcseconds, or 0.01 degree, added to the right ascension
    // as they are. Dividing by the cosine of declination 20 first would give about 10.0106 instead
    // of 10.01.
    stale.pmRaMasPerYear = 3600;
    Placed(stale);
    chart.epochYears = 10;
    host.project = [](double, double, int32_t* x, int32_t* y) {
        *x = 300;
        *y = 200;
        return true;
    };
    PixelRect rect = {};
    EXPECT_FALSE(GetObjectRect(plugin, table, chart, 1, &rect));
    // Right and bottom lie one past the pixel. The call still returns false, so the place is told
    // by the rectangle alone.
    EXPECT_EQ(CornersOf(rect), (Corners{300, 200, 301, 201}));
    EXPECT_EQ(host.calls, std::vector<std::string>{"RaDecToXY 10.01 20"});

    host.project = [](double, double, int32_t*, int32_t*) { return false; };
    // Filled with fives so that the zeros below must have been written by the call.
    rect = PixelRect{5, 5, 5, 5};
    EXPECT_FALSE(GetObjectRect(plugin, table, chart, 1, &rect));
    EXPECT_EQ(CornersOf(rect), (Corners{0, 0, 0, 0}));
}

TEST_F(Drawing, GetObjectRectRefusalsLeaveTheRectangleUntouched) {
    Placed(300);
    Placed(300);
    // With two stars, 0 and 3 are the nearest indices outside the table. Unlike a star that is
    // merely not shown, they produce no rectangle.
    for (int32_t index : {0, 3, -1}) {
        PixelRect rect = {7, 8, 9, 10};
        EXPECT_FALSE(GetObjectRect(plugin, table, chart, index, &rect)) << index;
        EXPECT_EQ(CornersOf(rect), (Corners{7, 8, 9, 10})) << index;
    }
    chart.commonParams.catalogShown = 0;
    PixelRect rect = {7, 8, 9, 10};
    EXPECT_FALSE(GetObjectRect(plugin, table, chart, 1, &rect));
    EXPECT_EQ(CornersOf(rect), (Corners{7, 8, 9, 10}));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Drawing, DetailDrawingUsesTheCapabilityOfItsBegin) {
    Placed(300);
    platform.bitsPerPixel = 24;
    DetailBeginDraw(plugin, chart, nullptr);
    platform.bitsPerPixel = 1;  // not asked again per star
    EXPECT_TRUE(DrawObject(plugin, store, chart, nullptr, kChart, 1));
    DetailEndDraw(chart);
    // The star colour shows that the 24 bits seen by DetailBeginDraw still count; at 1 bit the
    // default colour would be expected.
    EXPECT_EQ(Symbols(), std::vector<std::string>{SymbolAt(10)});
}

}  // namespace
