// What the search dialog shows and how its Find button turns the controls
// into search criteria: the lists, the constellation walk, the HR number.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "dialogs/FindCriteria.h"
#include "dialogs/SearchLists.h"

namespace {

// Each test runs on a fixture object of its own, so what a list fill leaves in `search` in one
// test cannot reach the next.
class SearchDialogLogic : public ::testing::Test, protected PluginParts {
protected:

    void SetUp() override { StartPlugin(plugin, TestStringLoader()); }

    // Replaces the whole host catalogue. A record's place in the list, counted from 1, is its
    // constellation number: in {Orion, Lyra}, Lyra is 2. The count override and the refused record
    // stay as they were.
    void SetConstellations(const std::vector<std::pair<const char*, const char*>>& records) {
        host.constellations.clear();
        for (const auto& [name, code] : records)
            host.constellations.push_back(MakeConstellation(name, code));
    }
};

TEST_F(SearchDialogLogic, FixedListContents) {
    // The keys go into the request as they are: 'q' chosen in FindInDesignationModes arrives there
    // as bayerLetter 'q'.
    EXPECT_EQ(std::string(kGreekLetterKeys), "abgdezhqiklmnxoprstujcyw");
    const std::vector<std::string> indices = BayerIndexEntries();
    EXPECT_EQ(indices, (std::vector<std::string>{"-", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const std::vector<std::string> numbers = FlamsteedNumberEntries();
    // Ends the test on a wrong size, since front() and back() of an empty vector are undefined.
    ASSERT_EQ(numbers.size(), 255u);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), "255");
}

TEST_F(SearchDialogLogic, ConstellationListLeavesOutTheSecondPartOfSerpens) {
    // "Ser2" must match all five bytes: "Ser" and "Ser23" are not it.
    SetConstellations({{"Andromeda", "And"}, {"Serpens", "Ser1"}, {"Serpens", "Ser2"},
                       {"Sextans", "Ser"}, {"Taurus", "Tau"}});
    // Sextans is third in the list but record 4 in the host. The hidden record shifts all later
    // rows, so a row position must not be used as a constellation number.
    EXPECT_EQ(ReadConstellationList(plugin, search),
              (std::vector<std::string>{"Andromeda", "Serpens", "Sextans", "Taurus"}));
    EXPECT_EQ(search.serpensSecondIndex, 3);

    // A later fill without such a record keeps the number once learnt.
    SetConstellations({{"Andromeda", "And"}, {"Taurus", "Tau"}});
    // Record 3 no longer exists here, yet the number 3 stays: a fill sets it on meeting "Ser2" and
    // does not reset it otherwise.
    EXPECT_EQ(ReadConstellationList(plugin, search).size(), 2u);
    EXPECT_EQ(search.serpensSecondIndex, 3);
}

// The ten records of the host in the walks below.
const char* const kTenConstellations[] = {"Andromeda", "Aquila", "Canis Major", "Cetus", "Gemini",
                                          "Orion",     "Taurus", "Virgo",       "Lyra",  "Pisces"};

// A refused read counts as a read but gives no name, so a walk cut short by a refusal shows one
// read more than names. A walk that ends at the reported count or at record 255 shows as many
// reads as names.
TEST_F(SearchDialogLogic, ConstellationListEndsAtTheFirstRecordTheHostRefuses) {
    struct Case {
        const char* what;
        int32_t records;   // records the host has, named "C1", "C2", ... past the ten
        std::optional<int32_t> declared;  // the count the host reports; none: `records`
        int32_t refused;   // a record the host will not deliver; 0: none
        size_t names;      // names listed
        size_t reads;      // records asked for
    };
    // In the second row the host reports 10 but holds 7 records: reads 1 to 7 deliver, read 8
    // fails, and 9 and 10 are not tried. In the INT_MAX row with a refusal, read 255 fails, which
    // leaves 254 names.
    const Case cases[] = {
        {"ten records, the fourth refused", 10, {}, 4, 3, 4},
        {"ten counted, seven delivered", 7, 10, 0, 7, 8},
        {"a huge count, the first refused", 10, 100000, 1, 0, 1},
        {"a huge count past the last record", 10, 100000, 0, 10, 11},
        // A star's constellation is one byte: records past 255 are never read.
        {"300 records, the first 255 shown", 300, {}, 0, 255, 255},
        {"INT_MAX counted, every record delivered", 300, INT32_MAX, 0, 255, 255},
        {"INT_MAX counted, the last readable refused", 300, INT32_MAX, 255, 254, 255},
        {"a count of 0", 10, 0, 0, 0, 0},
        {"a negative count", 10, -5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        host.constellations.clear();
        for (int32_t n = 1; n <= c.records; ++n) {
            const std::string name = n <= 10 ? kTenConstellations[n - 1] : "C" + std::to_string(n);
            // The code "Xxx" is not "Ser2", so no record is hidden and the names listed equal the
            // records delivered.
            host.constellations.push_back(MakeConstellation(name.c_str(), "Xxx"));
        }
        // Assigned in each round, also when empty, so that a count from the row before does not
        // carry over.
        host.constellationCountOverride = c.declared;
        host.missingConstellation = c.refused;
        host.calls.clear();
        std::vector<std::string> expected;
        for (size_t n = 1; n <= c.names; ++n)
            expected.push_back(n <= 10 ? kTenConstellations[n - 1] : "C" + std::to_string(n));
        EXPECT_EQ(ReadConstellationList(plugin, search), expected) << c.what;
        // The prefix keeps only the record reads, whatever else the host was asked during the
        // fill.
        const std::vector<std::string> reads = host.CallsStartingWith("GetAnotherCatalogObject CNAME");
        EXPECT_EQ(reads.size(), c.reads) << c.what;
        // Rows with a count of 0 or below read nothing, and back() needs at least one element. The
        // walk starts at record 1 and goes up by one, so the last number asked for equals the
        // number of reads.
        if (!reads.empty()) {
            EXPECT_EQ(reads.back(), "GetAnotherCatalogObject CNAME " + std::to_string(c.reads) + " 45")
                << c.what;
        }
    }
}

TEST_F(SearchDialogLogic, SerpensIndexOnlyFromTheRecordsListed) {
    struct Case {
        int32_t secondPart;      // the record with code "Ser2"
        size_t names;
        int32_t serpensSecondIndex;
    };
    // With "Ser2" at 255 the record is read, hidden and remembered, giving 254 names. At 256 or
    // 300 it lies past the last record read, so 255 names are listed and the index stays -1.
    const Case cases[] = {{255, 254, 255}, {256, 255, -1}, {300, 255, -1}};
    for (const Case& c : cases) {
        host.constellations.assign(300, MakeConstellation("Same", "Sam"));
        // Record numbers start at 1 and the vector at 0, hence the minus one.
        host.constellations[size_t(c.secondPart) - 1] = MakeConstellation("Serpens", "Ser2");
        host.constellationCountOverride = INT32_MAX;
        // A learnt index survives later fills, so with a shared state the 255 of the first row
        // would still be there in the second, where -1 is expected.
        SearchState fresh;
        EXPECT_EQ(ReadConstellationList(plugin, fresh).size(), c.names) << c.secondPart;
        EXPECT_EQ(fresh.serpensSecondIndex, c.serpensSecondIndex) << c.secondPart;
    }
}

TEST_F(SearchDialogLogic, FindAsksTheHostOnlyForTheRecordsOfItsWalk) {
    SetConstellations({{"Orion", "Ori"}, {"Serpens", "Ser1"}, {"Serpens", "Ser2"}, {"Lyra", "Lyr"}});
    FindInput input;
    input.mode = SearchMode::flamsteed;
    input.letterOrNumber = "3";
    input.constellation = "Lyra";

    ReadConstellationList(plugin, search);
    // Drops the calls made by the fill, so that the comparison below sees those of Find alone.
    host.calls.clear();
    ASSERT_TRUE(ApplyFindInput(plugin, search, input));
    // Lyra is the third name shown, because the second Serpens record is hidden, but its number is
    // 4. Find gets it by walking the records again.
    EXPECT_EQ(search.request.constellation, 4);
    // The whole call list is compared, not just the record reads: Find makes no other host call
    // and stops at the record that matches.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"GetAnotherCatalogObject CNAME 1 45",
                                                    "GetAnotherCatalogObject CNAME 2 45",
                                                    "GetAnotherCatalogObject CNAME 3 45",
                                                    "GetAnotherCatalogObject CNAME 4 45"}));

    // A list of numbers, filled while the host had no "CNAME": Find takes the
    // number and asks the host nothing, even once the host has the catalogue.
    host.hasConstellationCatalogue = false;
    // This fill decides how the next Find reads the constellation text. The catalogue comes back
    // right after it, so asking the host anew would give a different answer: none of its four
    // records is named "17".
    ReadConstellationList(plugin, search);
    host.hasConstellationCatalogue = true;
    host.calls.clear();
    input.constellation = "17";
    ASSERT_TRUE(ApplyFindInput(plugin, search, input));
    EXPECT_EQ(search.request.constellation, 17);
    EXPECT_EQ(host.calls, std::vector<std::string>{});
}

TEST_F(SearchDialogLogic, ConstellationPastARefusedRecordNamesNoStar) {
    // The walk stops at the refused record 4, whose number stars of another
    // constellation carry: the name found nowhere gives 0, not 4.
    host.constellations.clear();
    for (const char* name : kTenConstellations)
        host.constellations.push_back(MakeConstellation(name, "Xxx"));
    host.missingConstellation = 4;
    // Record 3 comes before the refusal and is still found. Taurus is record 7 and out of reach,
    // and Cetus is the refused record itself.
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Canis Major"), 3);
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Taurus"), 0);
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Cetus"), 0);
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject CNAME").back(),
              "GetAnotherCatalogObject CNAME 4 45");
}

TEST_F(SearchDialogLogic, ConstellationListWithoutTheHostsCatalogueHoldsNumbers) {
    host.hasConstellationCatalogue = false;
    const std::vector<std::string> list = ReadConstellationList(plugin, search);
    ASSERT_EQ(list.size(), 88u);
    EXPECT_EQ(list.front(), "1");
    EXPECT_EQ(list.back(), "88");
    // No record is read here, so there is no "Ser2" to learn and the rule that joins the two parts
    // of Serpens stays off.
    EXPECT_EQ(search.serpensSecondIndex, -1);

    // The number chosen is the constellation number itself.
    EXPECT_EQ(FindConstellationNumber(plugin, search, "17"), 17);
    EXPECT_EQ(FindConstellationNumber(plugin, search, "88"), 88);
}

TEST_F(SearchDialogLogic, ConstellationNameTakesTheFirstRecordWithIt) {
    SetConstellations({{"Lyra", "Lyr"}, {"Orion", "Ori"}, {"Lyra", "Lyx"}});
    // The codes differ but the lookup compares names only, so record 3 can never be chosen by
    // name. The two Serpens records share a name in the same way, which is why the second part
    // needs its own index.
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Lyra"), 1);
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Orion"), 2);
    EXPECT_EQ(FindConstellationNumber(plugin, search, "orion"), 0);  // exact bytes only
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Nowhere"), 0);  // past the last: no star
}

TEST_F(SearchDialogLogic, ConstellationWalkEndsAfterRecord255) {
    // No name matches, so only the limit can end the walk, 145 records before the end of the
    // host's list.
    host.constellations.assign(400, MakeConstellation("Same", "Sam"));
    host.calls.clear();
    EXPECT_EQ(FindConstellationNumber(plugin, search, "Other"), 0);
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
    // Blanks are dropped at the ends but not between digits, and a sign is refused, even a plus.
    // 4294967295 is the largest uint32_t; one more is refused rather than wrapped to 0.
    const Case cases[] = {
        {"0", true, 0},          {"42", true, 42},        {"  42  ", true, 42},
        {"65537", true, 65537},  {"4294967295", true, 4294967295u},
        {"", false, 0},          {"   ", false, 0},      {"abc", false, 0},
        {"12a", false, 0},       {"1 2", false, 0},      {"-1", false, 0},
        {"+1", false, 0},        {"4294967296", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // 7 is not the value of any row, so finding it afterwards proves that a refused text
        // leaves the output alone.
        uint32_t value = 7;
        EXPECT_EQ(ParseUnsignedDecimal(c.text, value), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(value, c.valid ? c.value : 7u) << '"' << c.text << '"';
    }
}

TEST_F(SearchDialogLogic, FindInHrModeChecksTheNumber) {
    FindInput input;
    input.mode = SearchMode::hrNumber;
    input.hrNumber = "70000";
    ASSERT_TRUE(ApplyFindInput(plugin, search, input));
    EXPECT_EQ(int(search.request.searchMode), 0);
    // The number is cut to 16 bits, not refused: 70000 - 65536 = 4464.
    EXPECT_EQ(search.request.hrNumber, 70000 & 0xFFFF);

    for (const char* bad : {"", "abc"}) {
        search.request = SearchRequest{};
        // A mode other than the one asked for, so that a handler writing the mode before checking
        // the number would be noticed.
        search.request.searchMode = SearchMode::bayer;
        input.hrNumber = bad;
        EXPECT_FALSE(ApplyFindInput(plugin, search, input)) << bad;
        EXPECT_EQ(int(search.request.searchMode), 2) << bad;  // untouched
    }
}

TEST_F(SearchDialogLogic, FindInDesignationModes) {
    SetConstellations({{"Orion", "Ori"}, {"Serpens", "Ser1"}, {"Serpens", "Ser2"}, {"Lyra", "Lyr"}});

    FindInput bayer;
    bayer.mode = SearchMode::bayer;
    bayer.letterOrNumber = "q";
    bayer.bayerIndex = "-";
    bayer.constellation = "Orion";
    // Before any fill has met the "Ser2" record the Serpens rule is off.
    ASSERT_TRUE(ApplyFindInput(plugin, search, bayer));
    EXPECT_EQ(int(search.request.searchMode), 2);
    EXPECT_EQ(search.request.bayerLetter, 'q');
    // The "-" entry of the index list becomes a blank in the request, which the scan takes as any
    // index.
    EXPECT_EQ(search.request.bayerIndex, ' ');
    EXPECT_EQ(search.request.constellation, 1);
    EXPECT_FALSE(search.request.serpensBothParts);
    bayer.constellation = "Serpens";
    ASSERT_TRUE(ApplyFindInput(plugin, search, bayer));
    // The name alone does not switch the rule on: the lookup finds Serpens, but no index of a
    // second part is known yet.
    EXPECT_FALSE(search.request.serpensBothParts);

    ReadConstellationList(plugin, search);  // learns that record 3 is "Ser2"
    bayer.bayerIndex = "3";
    ASSERT_TRUE(ApplyFindInput(plugin, search, bayer));
    EXPECT_EQ(search.request.bayerIndex, '3');
    EXPECT_EQ(search.request.constellation, 2);
    // The request holds record 2, and the flag lets the scan also accept the next number, 3.
    EXPECT_TRUE(search.request.serpensBothParts);

    FindInput flamsteed;
    flamsteed.mode = SearchMode::flamsteed;
    flamsteed.letterOrNumber = "255";
    flamsteed.constellation = "Lyra";
    // Text that would fail as an HR number: Find succeeds only because this mode does not look at
    // the field.
    flamsteed.hrNumber = "not read";
    ASSERT_TRUE(ApplyFindInput(plugin, search, flamsteed));
    EXPECT_EQ(int(search.request.searchMode), 1);
    EXPECT_EQ(search.request.flamsteedNumber, 255);
    EXPECT_EQ(search.request.constellation, 4);
    // The flag was true after the previous Find, so it is worked out anew each time.
    EXPECT_FALSE(search.request.serpensBothParts);
}

}  // namespace
