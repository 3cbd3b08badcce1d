// The star search: the designation scan over the data files, the HR search
// over the table, and SearchObjDialog's caption query and search flow.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "catalog/DataFileCodec.h"
#include "catalog/Real48.h"
#include "dialogs/FindCriteria.h"
#include "dialogs/SearchLists.h"
#include "dialogs/SearchObjDialog.h"
#include "dialogs/StarSearch.h"

namespace {

// One star of the made-up catalogue, with its position in degrees. Its place in the vector,
// counted from 1, is the star index a search reports.
struct FixtureStar {
    uint8_t flamsteedNumber;
    char bayerLetter;
    char bayerIndex;
    uint8_t constellation;
    double raDegrees;
    double decDegrees;
};

// STARSA.DAT and STARSB.DAT for `stars`, in that order; each STARSB.DAT
// record is the 14-byte form without spectrum or second designation.
void WriteDataFiles(FakePlatform& platform, const std::vector<FixtureStar>& stars) {
    // Clearing both files lets a test call this again and get exactly the new stars. A file erased
    // before comes back.
    std::vector<uint8_t>& starsA = platform.files[kStarsAFileName];
    std::vector<uint8_t>& starsB = platform.files[kStarsBFileName];
    starsA.clear();
    starsB.clear();
    for (const FixtureStar& star : stars) {
        StarsARecord a = {};
        // The same HR number for every star: the designation scan goes by the details in
        // STARSB.DAT, and the HR search reads the table instead.
        a.hrNumber = 1;
        const Real48 ra = EncodeReal48(star.raDegrees);
        const Real48 dec = EncodeReal48(star.decDegrees);
        std::memcpy(a.ra, ra.data(), 6);
        std::memcpy(a.dec, dec.data(), 6);
        // Taken before the detail record is appended, so it is the position where that record will
        // start. With 14-byte records the first three stars get 0, 14 and 28.
        a.detailOffset = int32_t(starsB.size());
        AppendStarsARecord(starsA, a);

        StarsBRecord b;  // no spectrum, no B-V, no second designation
        b.flamsteedNumber = star.flamsteedNumber;
        b.bayerLetter = star.bayerLetter;
        b.bayerIndex = star.bayerIndex;
        b.constellation = star.constellation;
        AppendStarsBRecord(starsB, b);
    }
}

// Points one STARSA.DAT record at another place in STARSB.DAT. recordIndex counts from 0, unlike
// star indices, and must name a record already written, as nothing checks it here. memcpy is used
// because the field may lie unaligned in the byte vector.
void SetDetailOffset(FakePlatform& platform, int recordIndex, int32_t offset) {
    std::memcpy(platform.files[kStarsAFileName].data() + recordIndex * kStarsARecordSize +
                    offsetof(StarsARecord, detailOffset),
                &offset, sizeof offset);
}

// Constellation numbers of the fixture: 12 and 13 are the two parts of Serpens.
constexpr uint8_t kOrion = 3, kTaurus = 4, kSerpens = 12, kSerpensCauda = 13;

const std::vector<FixtureStar>& DesignationFixture() {
    // The order is part of the tests: expected star indices are the row numbers on the right.
    // Adding a row in the middle shifts them, and stars 1 and 7 must keep their order to show that
    // the first match wins.
    static const std::vector<FixtureStar> stars = {
        {5, 'a', ' ', kOrion, 10.5, 20.25},         // 1
        {7, 'b', '2', kOrion, 11.0, -5.0},          // 2: index 2 before index 1
        {8, 'b', '1', kOrion, 12.0, -6.0},          // 3
        {5, 'a', ' ', kTaurus, 60.0, 15.0},         // 4
        {9, 'g', ' ', kSerpens, 236.0, 6.4},        // 5
        {10, 'd', ' ', kSerpensCauda, 265.0, -15},  // 6: the second part only
        {5, 'a', ' ', kOrion, 99.0, 9.0},           // 7: same as 1, stored later
        {1, 'e', ' ', 0, 1.0, 1.0},                 // 8: constellation 0
    };
    return stars;
}

// Holds the two inputs of the searches: data files for the designation scan and a table for the HR
// search. SetUp makes the table as long as the files, and a test that changes one has to see to
// the other.
class SearchFixture : public ::testing::Test, protected PluginParts {
protected:

    void SetUp() override {
        StartPlugin(plugin, TestStringLoader());
        WriteDataFiles(platform, DesignationFixture());
        SetStarCount(int32_t(DesignationFixture().size()));
        // The table is filled by hand here, so the flag is set by hand as well.
        store.loaded = true;
    }

    // A table of `stars` empty stars: what the designation search takes from
    // the table is the count.
    void SetStarCount(int32_t stars) {
        // Starts from an empty table, so the count is replaced and not added to.
        store.table = StarTable{};
        for (int32_t i = 0; i < stars; ++i) store.table.Add(StarEntry{}, "");
    }

    // The table of the HR search: the first `stars` of three stars, the
    // first and the last with HR 100.
    void FillTable(int32_t stars = 3) {
        // `stars` must not exceed 3, the length of this array. Positions are in arc seconds and
        // differ per row: star 1 has 5400 and -7200, that is 1.5 and -2 degrees, and star 2 has
        // 9000 and -14400, that is 2.5 and -4.
        const int16_t hrNumbers[] = {100, 4464, 100};
        store.table = StarTable{};
        for (int32_t i = 0; i < stars; ++i) {
            StarEntry star;
            star.hrNumber = hrNumbers[i];
            star.raArcsec = 3600 * (i + 1) + 1800;
            star.decArcsec = -7200 * (i + 1);
            store.table.Add(star, "");
        }
    }

    void RequestBayer(char letter, char index, uint8_t constellation, bool serpens = false) {
        // A new request each time, so that no field of an earlier case, such as the Serpens flag,
        // takes part in the next one.
        search.request = SearchRequest{};
        search.request.searchMode = SearchMode::bayer;
        search.request.bayerLetter = letter;
        search.request.bayerIndex = index;
        search.request.constellation = constellation;
        search.request.serpensBothParts = serpens;
    }
    void RequestFlamsteed(uint8_t number, uint8_t constellation) {
        search.request = SearchRequest{};
        search.request.searchMode = SearchMode::flamsteed;
        search.request.flamsteedNumber = number;
        search.request.constellation = constellation;
    }
};

// One query and the star it should find. A blank index means any index in the query, while in a
// stored star it means that the star has none.
struct DesignationCase {
    const char* what;
    uint8_t mode;  // 1 Flamsteed, 2 Bayer
    uint8_t number;
    char letter;
    char index;
    uint8_t constellation;
    bool serpensBothParts;
    int32_t expectedIndex;  // 0: no match
};

TEST_F(SearchFixture, DesignationScanFindsTheFirstMatchingStar) {
    // With the Serpens flag a query for 12 accepts 12 and 13, so 'd' finds star 6. A query for 13
    // accepts 13 and 14, so 'g' of constellation 12 is not found. For 255 the next number is 256,
    // which no stored byte equals; wrapped to 0 it would find star 8.
    const DesignationCase cases[] = {
        {"Flamsteed: the first of two equal stars", 1, 5, 0, ' ', kOrion, false, 1},
        {"Flamsteed: the constellation decides", 1, 5, 0, ' ', kTaurus, false, 4},
        {"Flamsteed: no such number there", 1, 5, 0, ' ', kSerpens, false, 0},
        {"Bayer, any index: the first stored of indices 2 and 1", 2, 0, 'b', ' ', kOrion, false, 2},
        {"Bayer, index 1", 2, 0, 'b', '1', kOrion, false, 3},
        {"Bayer, index 1: a star without index does not match", 2, 0, 'a', '1', kOrion, false, 0},
        {"Bayer without index", 2, 0, 'a', ' ', kOrion, false, 1},
        {"Serpens: the second part alone is not searched", 2, 0, 'd', ' ', kSerpens, false, 0},
        {"Serpens: both parts", 2, 0, 'd', ' ', kSerpens, true, 6},
        {"Serpens: the first part still matches", 2, 0, 'g', ' ', kSerpens, true, 5},
        {"Serpens: only the next number, not the one before", 2, 0, 'g', ' ', kSerpensCauda, true, 0},
        {"Constellation 255 + 1 does not wrap to 0", 2, 0, 'e', ' ', 255, true, 0},
        {"A name that matched no record (0) matches no star", 2, 0, 'e', ' ', 0, false, 0},
    };
    for (const DesignationCase& c : cases) {
        if (c.mode == 1) RequestFlamsteed(c.number, c.constellation);
        else RequestBayer(c.letter, c.index, c.constellation, c.serpensBothParts);
        const SearchOutcome outcome = SearchByDesignation(plugin, store.table, search);
        EXPECT_TRUE(outcome.filesMapped) << c.what;
        EXPECT_EQ(outcome.found, c.expectedIndex != 0) << c.what;
        // The index is looked at only after a match; 0 can stand for none because star indices
        // start at 1.
        EXPECT_EQ(outcome.found ? outcome.starIndex : 0, c.expectedIndex) << c.what;
        // Checked for hits and misses alike: the scan has to release its views on both ways out.
        EXPECT_EQ(platform.live, 0) << c.what << ": views left mapped";
    }
}

TEST_F(SearchFixture, DesignationScanGivesTheStoredJ2000Position) {
    RequestBayer('a', ' ', kTaurus);
    const SearchOutcome outcome = SearchByDesignation(plugin, store.table, search);
    ASSERT_TRUE(outcome.found);
    EXPECT_EQ(outcome.starIndex, 4);
    // The stars in the table are empty, so this position can only come from STARSA.DAT. 60 and 15
    // survive the six-byte format without rounding, which allows an exact comparison.
    EXPECT_EQ(outcome.raDegrees, 60.0);
    EXPECT_EQ(outcome.decDegrees, 15.0);
}

TEST_F(SearchFixture, DesignationScanStopsAtStarCount) {
    RequestFlamsteed(5, kTaurus);  // star 4
    // One short of the star asked for: the files still hold all eight records, but the scan goes
    // no further than the table's count.
    SetStarCount(3);
    EXPECT_FALSE(SearchByDesignation(plugin, store.table, search).found);
    SetStarCount(0);  // catalogue not loaded
    RequestFlamsteed(5, kOrion);
    EXPECT_FALSE(SearchByDesignation(plugin, store.table, search).found);
}

TEST_F(SearchFixture, DesignationScanNeverReadsOutsideTheViews) {
    // Every StarsARecord points at a Bayer alpha of Orion, but not one of the
    // four bytes lies wholly inside STARSB.DAT; then starCount claims more
    // records than STARSA.DAT holds, and a partial record follows the last.
    WriteDataFiles(platform, {{5, 'a', ' ', kOrion, 1, 1}, {5, 'a', ' ', kOrion, 2, 2},
                              {5, 'a', ' ', kOrion, 3, 3}, {5, 'a', ' ', kOrion, 4, 4}});
    // Four records of 14 bytes make 56. The offsets below are before the start, at 53 with one of
    // four bytes past the end, at the end itself, and so large that adding the length in 32 bits
    // would overflow.
    const int32_t bSize = int32_t(platform.files[kStarsBFileName].size());
    SetDetailOffset(platform, 0, -1);
    SetDetailOffset(platform, 1, bSize - 3);
    SetDetailOffset(platform, 2, bSize);
    SetDetailOffset(platform, 3, INT32_MAX);
    std::vector<uint8_t>& starsA = platform.files[kStarsAFileName];
    // A copy, because inserting a range of a vector into that same vector is undefined.
    const std::vector<uint8_t> cutRecord(starsA.begin(), starsA.begin() + 20);
    starsA.insert(starsA.end(), cutRecord.begin(), cutRecord.end());
    // Far more than the four whole records, so the size of the file has to end the scan.
    SetStarCount(1000);

    RequestBayer('a', ' ', kOrion);
    const SearchOutcome outcome = SearchByDesignation(plugin, store.table, search);
    EXPECT_TRUE(outcome.filesMapped);
    EXPECT_FALSE(outcome.found);

    // The same files with the last record mended: its star is found.
    SetDetailOffset(platform, 3, bSize - 4);
    platform.files[kStarsBFileName][size_t(bSize) - 4] = 5;
    platform.files[kStarsBFileName][size_t(bSize) - 3] = 'a';
    platform.files[kStarsBFileName][size_t(bSize) - 2] = ' ';
    platform.files[kStarsBFileName][size_t(bSize) - 1] = kOrion;
    EXPECT_EQ(SearchByDesignation(plugin, store.table, search).starIndex, 4);
}

TEST_F(SearchFixture, DesignationScanWithoutDataFiles) {
    RequestFlamsteed(5, kOrion);
    for (const char* missing : {kStarsAFileName, kStarsBFileName}) {
        // Written anew in each round, since the round before erased one of the two files.
        WriteDataFiles(platform, DesignationFixture());
        platform.files.erase(missing);
        const SearchOutcome outcome = SearchByDesignation(plugin, store.table, search);
        // filesMapped separates missing files from a star that is not there, a difference
        // SearchObjDialog needs when it decides whether to show a message.
        EXPECT_FALSE(outcome.filesMapped) << missing;
        EXPECT_FALSE(outcome.found) << missing;
        // With one file missing, a view of the other must not stay behind.
        EXPECT_EQ(platform.live, 0) << missing;
    }
}

TEST_F(SearchFixture, HrSearchTakesTheFirstEntryAndItsTablePosition) {
    FillTable();
    search.request.searchMode = SearchMode::hrNumber;
    search.request.hrNumber = 100;
    SearchOutcome outcome = SearchByHrNumber(plugin, store.table, search);
    ASSERT_TRUE(outcome.found);
    // Entries 1 and 3 both have HR 100 and the first one wins. Its 5400 arc seconds are 1.5
    // degrees.
    EXPECT_EQ(outcome.starIndex, 1);
    EXPECT_EQ(outcome.raDegrees, 1.5);
    EXPECT_EQ(outcome.decDegrees, -2.0);

    // 70000 typed keeps its low 16 bits, 4464.
    search.request.hrNumber = uint16_t(70000);
    EXPECT_EQ(SearchByHrNumber(plugin, store.table, search).starIndex, 2);

    search.request.hrNumber = 0;
    EXPECT_FALSE(SearchByHrNumber(plugin, store.table, search).found);

    search.request.hrNumber = 4464;
    // HR 4464 sits in the second entry, so a table cut to one entry no longer has it.
    FillTable(1);  // only the loaded stars count
    EXPECT_FALSE(SearchByHrNumber(plugin, store.table, search).found);
}

// SearchObjDialog with a scripted dialog: `play` sets the criteria as the
// Find handler would and the dialog's end code is returned.
class SearchFlow : public SearchFixture {
protected:
    int dialogRuns = 0;
    // 1 stands for the Find button; CancelledDialogWritesNothing uses 0 and -1.
    int32_t endCode = 1;
    std::function<void()> play = [] {};
    // Larger than the 26 bytes of a result, so that a write past the stated size lands in the
    // buffer and is seen.
    uint8_t buffer[40];

    void SetUp() override {
        // The override replaces the base SetUp, so without this call there would be no plugin,
        // files or table.
        SearchFixture::SetUp();
        std::memset(buffer, 0xCC, sizeof buffer);
    }
    // `size` is the size the caller claims, not that of `buffer`, and must stay within 40. Action
    // 0 runs the search and 1 asks for the caption. The dialog runs `play` before it returns the
    // end code, so even a cancelled dialog has already set its criteria.
    bool Search(int32_t size, int32_t action = 0) {
        return SearchObjDialog(plugin, store.table, search, action, buffer, size, [this] {
            ++dialogRuns;
            play();
            return endCode;
        });
    }
    // The SearchResult in the buffer, its packed fields copied out.
    struct Written {
        std::string catalogCode;
        int32_t starIndex;
        double ra, dec;
    };
    Written Result() const {
        SearchResult result;
        // Copied because the byte buffer need not be aligned for the struct.
        std::memcpy(&result, buffer, sizeof result);
        // The code is built with its full length, so the closing null counts too: "BSC5P" compares
        // as six characters.
        return {std::string(result.catalogCode, sizeof result.catalogCode), result.starIndex,
                result.ra, result.dec};
    }
    // Checks the bytes from `from` up to but not including `to` for the fill value given in SetUp.
    bool Untouched(size_t from, size_t to) const {
        for (size_t i = from; i < to; ++i)
            if (buffer[i] != 0xCC) return false;
        return true;
    }
};

TEST_F(SearchFlow, CaptionQueryCopiesTheTextOnlyWhenItFits) {
    const std::string caption = "star in ''Bright Star Catalog''";
    // Exactly the length of the text, with no room for the closing null: nothing is written, not
    // even a shortened caption.
    EXPECT_FALSE(Search(int32_t(caption.size()), 1));
    EXPECT_TRUE(Untouched(0, sizeof buffer));
    EXPECT_TRUE(Search(int32_t(caption.size()) + 1, 1));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), caption);
    EXPECT_TRUE(Untouched(caption.size() + 1, sizeof buffer));
    EXPECT_EQ(dialogRuns, 0);
}

TEST_F(SearchFlow, FoundStarIsWrittenAsSearchResult) {
    play = [this] { RequestBayer('b', '1', kOrion); };
    // One byte less than a result needs. The size is checked before the dialog opens, so the user
    // is not asked for a star that could not be returned.
    EXPECT_FALSE(Search(25));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_TRUE(Untouched(0, sizeof buffer));

    ASSERT_TRUE(Search(26));
    EXPECT_EQ(dialogRuns, 1);
    const Written result = Result();
    EXPECT_EQ(result.catalogCode, std::string("BSC5P", 6));
    EXPECT_EQ(result.starIndex, 3);
    EXPECT_EQ(result.ra, 12.0);
    EXPECT_EQ(result.dec, -6.0);
    // A result takes 6 bytes for the code, 4 for the index and 8 for each coordinate, 26 in all.
    EXPECT_TRUE(Untouched(26, sizeof buffer));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SearchFlow, HrModeSearchesTheTable) {
    FillTable();
    play = [this] {
        FindInput input;
        input.mode = SearchMode::hrNumber;
        input.hrNumber = "4464";
        // ASSERT_TRUE leaves only this lambda on failure, not the test; the checks after Search
        // must catch the rest.
        ASSERT_TRUE(ApplyFindInput(plugin, search, input));
    };
    ASSERT_TRUE(Search(26));
    const Written result = Result();
    EXPECT_EQ(result.starIndex, 2);
    // Entry 2 of the table: 9000 / 3600 = 2.5, and below -14400 / 3600 = -4.
    EXPECT_EQ(result.ra, 2.5);
    EXPECT_EQ(result.dec, -4.0);
}

TEST_F(SearchFlow, CancelledDialogWritesNothing) {
    // These criteria would find star 1, so it is the end code alone that stops the search.
    play = [this] { RequestFlamsteed(5, kOrion); };
    for (int32_t code : {0, -1}) {
        endCode = code;
        EXPECT_FALSE(Search(26)) << code;
    }
    EXPECT_TRUE(Untouched(0, sizeof buffer));
    EXPECT_TRUE(platform.messages.empty());
    // No file was mapped at any time, which `live` being 0 could not show.
    EXPECT_EQ(platform.mappings, 0);
}

TEST_F(SearchFlow, StarNotFoundIsReportedAndFails) {
    for (bool hrMode : {false, true}) {
        FillTable();
        play = [this, hrMode] {
            if (hrMode) {
                search.request.searchMode = SearchMode::hrNumber;
                // No entry of the table has HR 0, just as no fixture star has the Flamsteed number
                // 200 used in the other round.
                search.request.hrNumber = 0;
            } else {
                RequestFlamsteed(200, kOrion);
            }
        };
        platform.messages.clear();
        EXPECT_FALSE(Search(26)) << hrMode;
        // Ends the test if there is no message, since messages[0] is read next.
        ASSERT_EQ(platform.messages.size(), 1u) << hrMode;
        EXPECT_EQ(platform.messages[0].first, "This star is absent in catalog");
        EXPECT_EQ(platform.messages[0].second, "Error");
        // The catalogue code is not written either, unlike in the case of missing data files.
        EXPECT_TRUE(Untouched(0, sizeof buffer)) << hrMode;
    }
}

TEST_F(SearchFlow, MissingDataFilesWriteOnlyTheCatalogueCode) {
    platform.files.erase(kStarsBFileName);
    play = [this] { RequestFlamsteed(5, kOrion); };
    EXPECT_FALSE(Search(26));
    // Missing files fail silently; the message is kept for a scan that ran and found nothing.
    EXPECT_TRUE(platform.messages.empty());
    // The code is in the buffer although the call failed, so a caller has to go by the return
    // value and not by the buffer.
    EXPECT_EQ(std::memcmp(buffer, "BSC5P", 6), 0);
    EXPECT_TRUE(Untouched(6, sizeof buffer));
    EXPECT_EQ(platform.live, 0);
}

// From the dialog's lists to the star: the host's catalogue has Serpens in
// two records, and the list shows the name of the first only.
TEST_F(SearchFlow, SerpensChosenFromTheListFindsBothParts) {
    host.constellations.clear();
    // Thirteen records, so that the host's numbers agree with those in the fixture stars: Orion 3,
    // Serpens 12 and 13.
    for (int n = 1; n <= 13; ++n) {
        const std::string name = n == kOrion ? "Orion" : "C" + std::to_string(n);
        host.constellations.push_back(MakeConstellation(name.c_str(), "Xxx"));
    }
    host.constellations[kSerpens - 1] = MakeConstellation("Serpens", "Ser1");
    host.constellations[kSerpensCauda - 1] = MakeConstellation("Serpens", "Ser2");
    const std::vector<std::string> list = ReadConstellationList(plugin, search);
    // One less than the records, as the "Ser2" record is hidden. This fill also learns its number,
    // and without it the search below would miss the star.
    EXPECT_EQ(list.size(), 12u);
    EXPECT_EQ(search.serpensSecondIndex, kSerpensCauda);

    play = [this] {
        FindInput input;
        input.mode = SearchMode::bayer;
        input.letterOrNumber = "d";
        input.bayerIndex = "-";
        input.constellation = "Serpens";
        ASSERT_TRUE(ApplyFindInput(plugin, search, input));
    };
    ASSERT_TRUE(Search(26));
    const Written result = Result();
    // The name leads to record 12, but Delta is stored under 13 only, so star 6 is reached through
    // the flag for both parts.
    EXPECT_EQ(result.starIndex, 6);
}

// The host has ten "CNAME" records and refuses record 4; stars number their
// constellation as those records do. 19 Ori is stored before 19 Tau.
TEST_F(SearchFlow, ConstellationPastARefusedRecordFindsNoStar) {
    constexpr uint8_t kCetus = 4, kTaurusRecord = 7;
    WriteDataFiles(platform, {{19, 'x', ' ', kCetus, 1.0, 1.0},          // 1: 19 Cet
                              {19, 'x', ' ', kTaurusRecord, 2.0, 2.0}}); // 2: 19 Tau
    // SetUp left a count of 8; it now matches the two stars just written.
    SetStarCount(2);
    const char* const names[] = {"Andromeda", "Aquila", "Canis Major", "Cetus", "Gemini",
                                 "Orion",     "Taurus", "Virgo",       "Lyra",  "Pisces"};
    host.constellations.clear();
    for (const char* name : names) host.constellations.push_back(MakeConstellation(name, "Xxx"));
    host.missingConstellation = kCetus;
    EXPECT_EQ(ReadConstellationList(plugin, search),
              (std::vector<std::string>{"Andromeda", "Aquila", "Canis Major"}));

    // Taurus, as a list that went on past the refusal would have offered it.
    play = [this] {
        FindInput input;
        input.mode = SearchMode::flamsteed;
        input.letterOrNumber = "19";
        input.constellation = "Taurus";
        ASSERT_TRUE(ApplyFindInput(plugin, search, input));
    };
    // Had the lookup returned 4, where its walk stopped, 19 Cet would match and be reported as the
    // star asked for. It returns 0, which no star matches.
    EXPECT_FALSE(Search(26));
    EXPECT_TRUE(Untouched(0, sizeof buffer));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].first, "This star is absent in catalog");

    // Once the host delivers record 4, Taurus is listed and found.
    host.missingConstellation = 0;
    EXPECT_EQ(ReadConstellationList(plugin, search).size(), 10u);
    // The same `play` runs again. Taurus now resolves to 7, so the scan passes over star 1 and
    // takes star 2.
    ASSERT_TRUE(Search(26));
    EXPECT_EQ(Result().starIndex, 2);
}

}  // namespace
