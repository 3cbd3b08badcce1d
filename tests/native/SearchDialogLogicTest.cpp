// What the search dialog shows and how its Find button turns the controls
// into search criteria: the lists, the constellation walk, the HR number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "TestTexts.h"
#include "dialogs/FindCriteria.h"
#include "dialogs/SearchLists.h"

namespace {

class SearchDialogLogic : public ::testing::Test {
protected:
    FakeHost host;
    FakePlatform platform;
    Plugin plugin{host, platform};

    void SetUp() override { StartPlugin(plugin, TestStringLoader()); }

    void SetConstellations(const std::vector<std::pair<const char*, const char*>>& records) {
        host.constellations.clear();
        for (const auto& [name, code] : records)
            host.constellations.push_back(MakeConstellation(name, code));
    }
};

TEST_F(SearchDialogLogic, FixedListContents) {
    EXPECT_EQ(std::string(kGreekLetterKeys), "abgdezhqiklmnxoprstujcyw");
    const std::vector<std::string> indices = BayerIndexEntries();
    EXPECT_EQ(indices, (std::vector<std::string>{"-", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const std::vector<std::string> numbers = FlamsteedNumberEntries();
    ASSERT_EQ(numbers.size(), 255u);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), "255");
}

TEST_F(SearchDialogLogic, ConstellationListLeavesOutTheSecondPartOfSerpens) {
    // "Ser2" must match all five bytes: "Ser" and "Ser23" are not it.
    SetConstellations({{"Andromeda", "And"}, {"Serpens", "Ser1"}, {"Serpens", "Ser2"},
                       {"Sextans", "Ser"}, {"Taurus", "Tau"}});
    EXPECT_EQ(ConstellationListEntries(plugin),
              (std::vector<std::string>{"Andromeda", "Serpens", "Sextans", "Taurus"}));
    EXPECT_EQ(plugin.serpensSecondIndex, 3);

    // A later fill without such a record keeps the number once learnt.
    SetConstellations({{"Andromeda", "And"}, {"Taurus", "Tau"}});
    EXPECT_EQ(ConstellationListEntries(plugin).size(), 2u);
    EXPECT_EQ(plugin.serpensSecondIndex, 3);
}

TEST_F(SearchDialogLogic, ConstellationListSkipsRecordsTheHostDoesNotDeliver) {
    // A host that counts more records than it has: the walk goes on past the
    // gaps, and stops at 255, the last number a star can carry.
    SetConstellations({{"Andromeda", "And"}, {"Taurus", "Tau"}});
    host.constellationCountOverride = 100000;
    host.missingConstellation = 1;
    EXPECT_EQ(ConstellationListEntries(plugin), (std::vector<std::string>{"Taurus"}));
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject CNAME").size(), 255u);
}

TEST_F(SearchDialogLogic, ConstellationListWithoutTheHostsCatalogueHoldsNumbers) {
    host.hasConstellationCatalogue = false;
    const std::vector<std::string> list = ConstellationListEntries(plugin);
    ASSERT_EQ(list.size(), 88u);
    EXPECT_EQ(list.front(), "1");
    EXPECT_EQ(list.back(), "88");
    EXPECT_EQ(plugin.serpensSecondIndex, -1);

    // The number chosen is the constellation number itself.
    EXPECT_EQ(FindConstellationNumber(plugin, "17"), 17);
    EXPECT_EQ(FindConstellationNumber(plugin, "88"), 88);
}

TEST_F(SearchDialogLogic, ConstellationNameTakesTheFirstRecordWithIt) {
    SetConstellations({{"Lyra", "Lyr"}, {"Orion", "Ori"}, {"Lyra", "Lyx"}});
    EXPECT_EQ(FindConstellationNumber(plugin, "Lyra"), 1);
    EXPECT_EQ(FindConstellationNumber(plugin, "Orion"), 2);
    EXPECT_EQ(FindConstellationNumber(plugin, "orion"), 4);  // exact bytes only
    EXPECT_EQ(FindConstellationNumber(plugin, "Nowhere"), 4);  // one past the last
}

TEST_F(SearchDialogLogic, ConstellationWalkEndsAfterRecord255) {
    host.constellations.assign(400, MakeConstellation("Same", "Sam"));
    host.calls.clear();
    EXPECT_EQ(FindConstellationNumber(plugin, "Other"), 0);
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject CNAME").size(), 255u);
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject CNAME").back(),
              "GetAnotherCatalogObject CNAME 255 45");
}

TEST_F(SearchDialogLogic, UnsignedDecimalNumbers) {
    struct Case {
        const char* text;
        bool valid;
        uint32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},          {"42", true, 42},        {"  42  ", true, 42},
        {"65537", true, 65537},  {"4294967295", true, 4294967295u},
        {"", false, 0},          {"   ", false, 0},      {"abc", false, 0},
        {"12a", false, 0},       {"1 2", false, 0},      {"-1", false, 0},
        {"+1", false, 0},        {"4294967296", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t value = 7;
        EXPECT_EQ(ParseUnsignedDecimal(c.text, value), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(value, c.valid ? c.value : 7u) << '"' << c.text << '"';
    }
}

TEST_F(SearchDialogLogic, FindInHrModeChecksTheNumber) {
    FindInput input;
    input.mode = SearchDialogMode::hrNumber;
    input.hrNumber = "70000";
    ASSERT_TRUE(ApplyFindInput(plugin, input));
    EXPECT_EQ(plugin.searchRequest.searchMode, 0);
    EXPECT_EQ(plugin.searchRequest.hrNumber, 70000 & 0xFFFF);

    for (const char* bad : {"", "abc"}) {
        plugin.searchRequest = SearchRequest{};
        plugin.searchRequest.searchMode = 2;
        input.hrNumber = bad;
        EXPECT_FALSE(ApplyFindInput(plugin, input)) << bad;
        EXPECT_EQ(plugin.searchRequest.searchMode, 2) << bad;  // untouched
    }
}

TEST_F(SearchDialogLogic, FindInDesignationModes) {
    SetConstellations({{"Orion", "Ori"}, {"Serpens", "Ser1"}, {"Serpens", "Ser2"}, {"Lyra", "Lyr"}});

    FindInput bayer;
    bayer.mode = SearchDialogMode::bayer;
    bayer.letterOrNumber = "q";
    bayer.bayerIndex = "-";
    bayer.constellation = "Orion";
    // Before any fill has met the "Ser2" record the Serpens rule is off.
    ASSERT_TRUE(ApplyFindInput(plugin, bayer));
    EXPECT_EQ(plugin.searchRequest.searchMode, 2);
    EXPECT_EQ(plugin.searchRequest.bayerLetter, 'q');
    EXPECT_EQ(plugin.searchRequest.bayerIndex, ' ');
    EXPECT_EQ(plugin.searchRequest.constellation, 1);
    EXPECT_FALSE(plugin.searchRequest.serpensBothParts);
    bayer.constellation = "Serpens";
    ASSERT_TRUE(ApplyFindInput(plugin, bayer));
    EXPECT_FALSE(plugin.searchRequest.serpensBothParts);

    ConstellationListEntries(plugin);  // learns that record 3 is "Ser2"
    bayer.bayerIndex = "3";
    ASSERT_TRUE(ApplyFindInput(plugin, bayer));
    EXPECT_EQ(plugin.searchRequest.bayerIndex, '3');
    EXPECT_EQ(plugin.searchRequest.constellation, 2);
    EXPECT_TRUE(plugin.searchRequest.serpensBothParts);

    FindInput flamsteed;
    flamsteed.mode = SearchDialogMode::flamsteed;
    flamsteed.letterOrNumber = "255";
    flamsteed.constellation = "Lyra";
    flamsteed.hrNumber = "not read";
    ASSERT_TRUE(ApplyFindInput(plugin, flamsteed));
    EXPECT_EQ(plugin.searchRequest.searchMode, 1);
    EXPECT_EQ(plugin.searchRequest.flamsteedNumber, 255);
    EXPECT_EQ(plugin.searchRequest.constellation, 4);
    EXPECT_FALSE(plugin.searchRequest.serpensBothParts);
}

}  // namespace
