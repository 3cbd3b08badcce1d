// Proper names from "SNAME" merged into the labels and removed again.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "ChartFixture.h"
#include "chart/ChartPass.h"

namespace {

// A merged label is the bytes 1 and 5, the name, the byte 6, a zero byte, then the plain label.
// The explicit length and the one-character string are needed because a zero inside a C string
// would end it early.
const std::string kMergedXyzAbc = std::string("\x01\x05Xyz\x06", 6) + std::string(1, '\0') + "abc";

// The test framework builds a new fixture for each test, so every test starts with names not yet
// merged, while passes within one test share the same table.
class StarNames : public ::testing::Test, public ChartFixture {
protected:
    // Runs one whole calculation with the setting given. Store and chart persist between calls, so
    // a second call shows what changes from the state the first one left.
    void Pass(bool showStarNames) {
        host.params.showStarNames = showStarNames ? 1 : 0;
        Calculate(plugin, store, chart, RecordRun);
    }
    // The refusal that ends a walk counts as a read too: n records read to the end give n + 1.
    size_t NameReads() const { return host.CallsStartingWith("GetAnotherCatalogObject").size(); }
};

TEST_F(StarNames, MergeThenRemovalGivesBackEveryLabel) {
    AddStar(100, 0, 0, "abc", 5);
    AddStar(110, 0, 0, "", 6);
    AddStar(120, 0, 0, "def", 7);       // no name
    AddStar(130, 0, 0, "9 Lyr", 8);     // not reached by the walk, still merged
    // The limit lies between the third star (120) and the fourth (130), so the fourth is merged
    // without being drawn.
    host.params.limitMagnitude = 125;
    host.starNames = {MakeStarName(5, "Xyz"), MakeStarName(6, "Sirius"),
                      MakeStarName(8, "Vega")};

    Pass(true);
    EXPECT_TRUE(table.NamesMerged());
    EXPECT_EQ(Label(1), kMergedXyzAbc);
    // 2 codes + 3 letters + 1 code + 1 zero + 3 letters = 10: the zero counts as part of the label
    // and does not end it.
    EXPECT_EQ(Label(1).size(), 10);
    // With an empty plain label the separating zero is still there, as the last byte.
    EXPECT_EQ(Label(2), std::string("\x01\x05Sirius\x06", 9) + std::string(1, '\0'));
    EXPECT_EQ(Label(3), "def");
    EXPECT_EQ(Label(4), std::string("\x01\x05Vega\x06", 7) + std::string(1, '\0') + "9 Lyr");
    // The host measures only the name part.
    EXPECT_EQ(host.CallsStartingWith("DrawString")[0], "DrawString \x01\x05Xyz\x06 0 0 0");
    // Every record, then the first refusal.
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject").back(),
              "GetAnotherCatalogObject SNAME 4 34");

    Pass(false);
    EXPECT_FALSE(table.NamesMerged());
    const char* plain[] = {"abc", "", "def", "9 Lyr"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Label(i), plain[i - 1]) << i;
        // The byte after the restored label must be zero, or reading it as a C string would run on
        // into remains of the longer merged text.
        EXPECT_EQ(table.Label(i)[table.LabelBytes(i).size()], 0) << i;
    }
}

TEST_F(StarNames, LabelsChangeOnlyWhenTheSettingDoes) {
    AddStar(100, 0, 0, "abc", 5);
    host.starNames = {MakeStarName(5, "Xyz")};
    Pass(true);
    Pass(true);
    EXPECT_EQ(Label(1), kMergedXyzAbc);  // not merged twice
    // One record and one refusal, both from the first pass; a second walk would make it 4.
    EXPECT_EQ(NameReads(), 2u);
}

TEST_F(StarNames, SettingChangedWhileHiddenWaitsUntilShown) {
    AddStar(100, 0, 0, "abc", 5);
    host.starNames = {MakeStarName(5, "Xyz")};
    host.params.catalogShown = 0;
    Pass(true);
    EXPECT_EQ(Label(1), "abc");
    // The flag must stay false while hidden, since the later pass has only the difference between
    // flag and setting to tell it that a merge is due.
    EXPECT_FALSE(table.NamesMerged());
    EXPECT_EQ(NameReads(), 0u);

    host.params.catalogShown = 1;
    Pass(true);
    EXPECT_EQ(Label(1), kMergedXyzAbc);
}

TEST_F(StarNames, EmptyCatalogueStillTakesTheSetting) {
    AddStar(100, 0, 0, "abc", 5);
    Pass(true);
    Pass(true);
    EXPECT_EQ(Label(1), "abc");
    // The flag tells that the setting was applied, not that a name was found.
    EXPECT_TRUE(table.NamesMerged());
    EXPECT_EQ(NameReads(), 1u);  // asked once, not on every pass
}

TEST_F(StarNames, LaterRecordForTheSameStarWins) {
    AddStar(100, 0, 0, "abc", 5);
    host.starNames = {MakeStarName(5, "Old"), MakeStarName(5, "Xyz")};
    Pass(true);
    EXPECT_EQ(Label(1), kMergedXyzAbc);
}

TEST_F(StarNames, UnterminatedNameIsCutToFitBeforeThePlainLabel) {
    AddStar(100, 0, 0, "123456789", 5);
    StarNameRecord record = {};
    record.hrNumber = 5;
    std::memset(record.name, 'N', sizeof record.name);  // 30 characters, no zero
    host.starNames = {record};

    Pass(true);
    const std::string expected = std::string("\x01\x05", 2) + std::string(kMergedNameMax, 'N') +
                                 std::string("\x06\0", 2) + "123456789";
    EXPECT_EQ(Label(1), expected);
    // The longest name and a nine-character plain label fill the slot up to its last byte: 2 +
    // kMergedNameMax + 2 + 9 = kLabelSlot - 1.
    EXPECT_EQ(Label(1).size(), kLabelSlot - 1);

    Pass(false);
    EXPECT_EQ(Label(1), "123456789");
}

// The walk goes on while the host's result is 1 or more: -1 ends it as 0
// does, though the record was written, and 1 counts as a record written.
TEST(StarNameWalk, EndsAtTheFirstResultBelowOne) {
    struct Case {
        int32_t secondResult;  // the host's result for record 2 (Sirius)
        bool sirius, vega;     // merged
        // Includes the read whose result ends the walk.
        size_t reads;
    };
    // With 34 or 1 the walk takes three records and a refusal, 4 reads; with 0 or -1 it stops at
    // record 2, so Vega is never asked for.
    const Case cases[] = {{34, true, true, 4}, {1, true, true, 4}, {0, false, false, 2},
                          {-1, false, false, 2}};
    for (const Case& c : cases) {
        // A new fixture for each case, so that no names merged by the case before remain.
        ChartFixture f;
        f.AddStar(100, 0, 0, "abc", 5);
        f.AddStar(110, 0, 0, "", 6);
        f.AddStar(120, 0, 0, "9 Lyr", 8);
        f.host.starNames = {MakeStarName(5, "Xyz"), MakeStarName(6, "Sirius"),
                            MakeStarName(8, "Vega")};
        f.host.starNameResults[2] = c.secondResult;
        f.host.params.showStarNames = 1;
        Calculate(f.plugin, f.store, f.chart, ChartFixture::RecordRun);
        EXPECT_EQ(f.Label(1), kMergedXyzAbc) << c.secondResult;
        EXPECT_EQ(f.Label(2), c.sirius ? std::string("\x01\x05Sirius\x06", 9) + std::string(1, '\0')
                                       : std::string())
            << c.secondResult;
        EXPECT_EQ(f.Label(3), c.vega ? std::string("\x01\x05Vega\x06", 7) + std::string(1, '\0') + "9 Lyr"
                                     : std::string("9 Lyr"))
            << c.secondResult;
        EXPECT_EQ(f.host.CallsStartingWith("GetAnotherCatalogObject SNAME").size(), c.reads)
            << c.secondResult;
    }
}

struct HrCase {
    int32_t recordHr;
    int16_t starHr;
    bool merged;
};

class NameNumbers : public ::testing::TestWithParam<HrCase> {};

// Only HR numbers 1 to 10000 take part, on either side.
TEST_P(NameNumbers, OnlyCatalogueNumbersTakePart) {
    ChartFixture f;
    f.AddStar(100, 0, 0, "abc", GetParam().starHr);
    f.host.starNames = {MakeStarName(GetParam().recordHr, "Xyz")};
    f.host.params.showStarNames = 1;
    Calculate(f.plugin, f.store, f.chart, ChartFixture::RecordRun);
    // In the last case both numbers are in range but differ, so the label stays plain.
    EXPECT_EQ(f.Label(1), GetParam().merged ? kMergedXyzAbc : "abc");
}

INSTANTIATE_TEST_SUITE_P(Cases, NameNumbers,
                         ::testing::Values(HrCase{1, 1, true}, HrCase{10000, 10000, true},
                                           HrCase{0, 0, false}, HrCase{10001, 10001, false},
                                           HrCase{-5, -5, false}, HrCase{10001, 10000, false},
                                           HrCase{5, 6, false}),
                         [](const ::testing::TestParamInfo<HrCase>& info) {
                             // Test names must be unique within the suite; the two numbers
                             // together tell the cases apart, as 10001 occurs twice as a record.
                             return CaseName("record", info.param.recordHr, "star",
                                             info.param.starHr);
                         });

}  // namespace
