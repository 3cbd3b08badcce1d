// The synthetic catalogue generator: its files follow every rule of the data
// files (the checker finds nothing), load into the plug-in, and are the same
// bytes for the same seed; bad counts, folders and command lines are refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/DataFileCodec.h"
#include "tools/datatool/DataChecker.h"
#include "tools/synthetic/SyntheticCatalogue.h"
#include "tools/synthetic/SyntheticCommand.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and removes it with its contents at the end of the scope,
// also when an ASSERT leaves the test early.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // path is taken from that string only afterwards.
        std::string pattern = (fs::temp_directory_path() / "bscsynth-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty vector, so it shows up as a wrong size or wrong
// contents in the calling test.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename());
    // directory_iterator gives its entries in no set order, so they are sorted to compare with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

struct Written {
    std::vector<uint8_t> starsA, starsB;
};

// The result holds the bytes themselves, read before the folder is removed on return. The check is
// an EXPECT because gtest's ASSERT macros work only in functions that return void.
Written Generate(int64_t stars, uint64_t seed) {
    TemporaryFolder folder;
    SyntheticSummary summary;
    std::string error;
    EXPECT_TRUE(WriteSyntheticCatalogue(folder.Str(), stars, seed, summary, error)) << error;
    return {ReadBytes(folder.Path() / kStarsAFileName), ReadBytes(folder.Path() / kStarsBFileName)};
}

StarsARecord RecordAt(const std::vector<uint8_t>& starsA, size_t index) {
    return StarsARecordAt({starsA.data(), starsA.size()}, int64_t(index)).value();
}

// More than 10,000 stars, so the HR numbers wrap around once.
constexpr int64_t kStars = 10050;

TEST(SyntheticCatalogue, FilesFollowEveryRuleOfTheDataFiles) {
    TemporaryFolder folder;
    SyntheticSummary summary;
    std::string error;
    ASSERT_TRUE(WriteSyntheticCatalogue(folder.Str(), kStars, 7, summary, error)) << error;
    // Only the two files: the temporary names were renamed away.
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"STARSA.DAT", "STARSB.DAT"}));
    const std::vector<uint8_t> starsA = ReadBytes(folder.Path() / kStarsAFileName);
    const std::vector<uint8_t> starsB = ReadBytes(folder.Path() / kStarsBFileName);
    EXPECT_EQ(summary.stars, kStars);
    EXPECT_EQ(summary.starsABytes, starsA.size());
    EXPECT_EQ(summary.starsBBytes, starsB.size());

    // Each breach is reported as a failure of its own, so one run shows every broken rule with its
    // text.
    const CheckReport report = CheckDataFiles(starsA, starsB);
    EXPECT_EQ(report.recordCount, kStars);
    for (const Breach& breach : report.breaches) ADD_FAILURE() << breach.text;

    // The number is the record index modulo 10000, plus 1: record 9999 has 10000, record 10000
    // starts again at 1, and record 10049 has 50.
    struct HrCase { size_t record; int16_t hrNumber; };
    for (const HrCase& c : {HrCase{0, 1}, HrCase{9999, 10000}, HrCase{10000, 1}, HrCase{10049, 50}})
        EXPECT_EQ(RecordAt(starsA, c.record).hrNumber, c.hrNumber) << "record " << c.record;

    int bayer = 0, flamsteed = 0, secondDesignations = 0;
    for (size_t i = 0; i < size_t(kStars); ++i) {
        const StarsARecord a = RecordAt(starsA, i);
        const double ra = DecodeReal48(a.ra), dec = DecodeReal48(a.dec);
        // Right ascension excludes 360, which has to be written as 0, while both poles are allowed
        // as declinations.
        ASSERT_TRUE(ra >= 0 && ra < 360 && dec >= -90 && dec <= 90) << "record " << i;
        StarsBRecord b;
        // Every detailOffset must lead to a whole record in the second file. A failure stops the
        // test, since the counts below would mean nothing with records left out.
        ASSERT_EQ(DecodeStarsBRecord({starsB.data(), starsB.size()}, a.detailOffset, b),
                  StarsBDecoding::ok)
            << "record " << i;
        bayer += b.bayerLetter != 0;
        flamsteed += b.flamsteedNumber != 0;
        secondDesignations += b.variableDesignationLength != 0;
    }
    // With 10050 stars the limits are 2010, 2010 and 201. They are lower bounds, so the exact mix
    // may change, but a field that is hardly ever filled is noticed.
    EXPECT_GT(bayer, kStars / 5);
    EXPECT_GT(flamsteed, kStars / 5);
    EXPECT_GT(secondDesignations, kStars / 50);
    // A wide range of magnitudes, brightest first.
    EXPECT_LT(RecordAt(starsA, 0).magnitude, 0);
    // The records run from brightest to faintest, so the first and the last are enough to show the
    // range.
    EXPECT_GT(RecordAt(starsA, size_t(kStars) - 1).magnitude, 600);

    PluginParts parts;
    // The fake platform serves the files from memory by name, so they must be in place before
    // InitCatalog looks for them.
    parts.platform.files[kStarsAFileName] = starsA;
    parts.platform.files[kStarsBFileName] = starsB;
    StartPlugin(parts.plugin, TestStringLoader());
    ASSERT_TRUE(InitCatalog(parts.plugin, parts.store));
    const int32_t loaded = InfoOf(parts.plugin, parts.store).starCount;  // packed: copied, not bound
    EXPECT_EQ(loaded, kStars);
    EXPECT_TRUE(parts.platform.messages.empty());
}

TEST(SyntheticCatalogue, TheSeedAloneDecidesTheBytes) {
    // Each call writes into a new folder, so equal bytes also show that the path has no influence.
    // The other seed must change both files, not just one.
    const Written first = Generate(500, 1);
    const Written again = Generate(500, 1);
    const Written other = Generate(500, 2);
    EXPECT_EQ(first.starsA, again.starsA);
    EXPECT_EQ(first.starsB, again.starsB);
    EXPECT_NE(first.starsA, other.starsA);
    EXPECT_NE(first.starsB, other.starsB);
}

TEST(SyntheticCatalogue, RefusesCountsOutOfRangeAndFoldersThatCannotBeMade) {
    TemporaryFolder folder, blocked;
    // An ordinary file sits where the third case needs a parent folder, so "file/below" cannot be
    // created.
    std::ofstream(blocked.Path() / "file") << "a file";
    struct Case { const char* what; std::string folder; int64_t stars; };
    const Case cases[] = {
        {"no stars", folder.Str(), 0},
        {"too many stars", folder.Str(), kSyntheticStarsMax + 1},
        {"a file where the folder goes", blocked.Str() + "/file/below", 10},
    };
    for (const Case& c : cases) {
        // A new error text for each case keeps a message from an earlier case from passing the
        // check below.
        SyntheticSummary summary;
        std::string error;
        EXPECT_FALSE(WriteSyntheticCatalogue(c.folder, c.stars, 1, summary, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Both refused counts were aimed at this folder, so it must hold neither data files nor
    // temporary ones.
    EXPECT_TRUE(FolderNames(folder.Path()).empty()) << "nothing written, nothing left behind";
    EXPECT_EQ(FolderNames(blocked.Path()), std::vector<std::string>{"file"});
}

TEST(SyntheticCatalogue, MakesAMissingFolder) {
    TemporaryFolder folder;
    SyntheticSummary summary;
    std::string error;
    // Two levels are missing, so the parent has to be made as well as the folder itself.
    ASSERT_TRUE(WriteSyntheticCatalogue(folder.Str() + "/new/deeper", 10, 1, summary, error))
        << error;
    EXPECT_EQ(FolderNames(folder.Path() / "new" / "deeper"),
              (std::vector<std::string>{"STARSA.DAT", "STARSB.DAT"}));
}

TEST(SyntheticCatalogue, CommandLine) {
    TemporaryFolder folder;
    std::ofstream(folder.Path() / "taken") << "a file";
    struct Case { std::vector<std::string> arguments; int status; };
    // Status 2 is for a command line that is wrong in itself, including a missing or zero star
    // count. Status 1 is for a valid one whose output folder cannot be made.
    const Case cases[] = {
        {{"--help"}, 0},
        {{}, 2},
        {{"--stars"}, 2},
        {{"--stars", "12x"}, 2},
        {{"--stars", "-5"}, 2},
        {{"--stars", "0"}, 2},
        {{"--stars", "10", "--colour", "red"}, 2},
        {{"--stars", "10", "--out", folder.Str() + "/taken/below"}, 1},
        {{"--stars", "25", "--seed", "9", "--out", folder.Str()}, 0},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunSyntheticTool(c.arguments, out, err), c.status)
            << ::testing::PrintToString(c.arguments) << ": " << err.str();
    }
    // Only the last case writes here. The size must be exactly 25 records, with no header or
    // trailer.
    EXPECT_EQ(ReadBytes(folder.Path() / kStarsAFileName).size(), 25 * kStarsARecordSize);
}

}  // namespace
