// bscdata's command line: options, the files it writes, and that bad or
// missing input leaves the output folder as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/datatool/DataToolCommand.h"
#include "tools/datatool/ToolFiles.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed afterwards.
class TemporaryFolder {
public:
    // mkdtemp replaces the X characters inside pattern and creates the folder in one step, so each
    // test has a folder of its own even when several run at once. It needs a writable buffer,
    // hence the string; path_ takes the name after the call, when it is final.
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "bscdata-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // The error_code overload keeps a failed removal from throwing, which in a destructor would
    // end the whole test program.
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // An empty name gives the folder itself with a trailing separator, since appending an empty
    // path adds one. A name with slashes reaches into subfolders. Nothing is created here.
    std::string Path(const std::string& name = "") const { return (path_ / name).string(); }
    // Lists the top level, files and folders alike. Directory order is unspecified, so the names
    // are sorted; by byte value capitals come first, which puts STARSA.DAT before catalog in the
    // expected lists.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(path_))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

// The temporary stream is destroyed at the end of the statement, so the text is flushed and the
// file closed before the tool opens it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A failed read comes back as text with the reason in it, so a comparison that fails shows why.
std::string ReadText(const std::string& path) {
    std::string text, error;
    return ReadWholeFile(path, text, error) ? text : "<unreadable: " + error + ">";
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process with string streams for its output and errors, so the
// two can be checked apart.
ToolRun RunTool(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunDataTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Fills columns 1-4 (number), 76-90 (position) and 103-107 (magnitude) and leaves the rest blank.
// With minutes "01" the position is 0h 1m 0.0s, +10 degrees. hr must have four characters and
// raMinutes two, or the columns after them shift.
std::string StarLine(const char* hr, const char* raMinutes) {
    std::string line(107, ' ');
    line.replace(0, 4, hr);
    line.replace(75, 15, std::string("00") + raMinutes + "00.0+100000");
    line.replace(102, 5, " 4.00");
    return line + "\n";
}

TEST(DataToolCommand, WritesBothFilesAndTheSummary) {
    TemporaryFolder folder;
    WriteText(folder.Path("catalog"), StarLine("   1", "01") + StarLine("   2", "02"));
    // One option takes its value as the next argument, the other after an equals sign; both forms
    // must work.
    const ToolRun run = RunTool({"--catalog", folder.Path("catalog"), "--out=" + folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"STARSA.DAT", "STARSB.DAT", "catalog"}));
    // A STARSA.DAT record has a fixed 34 bytes. A STARSB.DAT record grows with its texts: 14 bytes
    // is one with neither spectrum nor variable designation, both blank in StarLine.
    EXPECT_EQ(ReadText(folder.Path("STARSA.DAT")).size(), 2u * 34u);
    EXPECT_EQ(ReadText(folder.Path("STARSB.DAT")).size(), 2u * 14u);
    EXPECT_NE(run.out.find("Stars written: 2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Constellation from the position (no name in the catalogue): 2 stars"),
              std::string::npos)
        << run.out;
}

// The bad line comes second, so a tool that wrote records while reading would already have
// replaced STARSA.DAT when it met x7.
TEST(DataToolCommand, BadLineLeavesTheOutputFolderAsItWas) {
    TemporaryFolder folder;
    WriteText(folder.Path("catalog"), StarLine("   1", "01") + StarLine("   2", "x7"));
    WriteText(folder.Path("STARSA.DAT"), "old A");
    const ToolRun run = RunTool({"--catalog", folder.Path("catalog"), "--out", folder.Path()});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("catalog:2: field RAm: 'x7' is not a number"), std::string::npos)
        << run.err;
    // No new file, no temporary left behind, the old file untouched.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"STARSA.DAT", "catalog"}));
    EXPECT_EQ(ReadText(folder.Path("STARSA.DAT")), "old A");
}

TEST(DataToolCommand, MissingInputIsNamed) {
    TemporaryFolder folder;
    const ToolRun noCatalog =
        RunTool({"--catalog", folder.Path("nothing-here"), "--out", folder.Path()});
    EXPECT_EQ(noCatalog.status, 1);
    EXPECT_NE(noCatalog.err.find("cannot read the catalogue file '" + folder.Path("nothing-here") +
                                 "': No such file or directory"),
              std::string::npos)
        << noCatalog.err;

    // With a readable catalogue in place, the boundary file is the one input left that can fail.
    WriteText(folder.Path("catalog"), StarLine("   1", "01"));
    const ToolRun noBoundaries = RunTool({"--catalog", folder.Path("catalog"), "--boundaries",
                                      folder.Path("nothing-here"), "--out", folder.Path()});
    EXPECT_EQ(noBoundaries.status, 1);
    EXPECT_NE(noBoundaries.err.find("cannot read the boundary file"), std::string::npos)
        << noBoundaries.err;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"catalog"});
}

TEST(DataToolCommand, CatalogueWithoutStarsWritesNothing) {
    TemporaryFolder folder;
    // The line ends long before the position columns. Such an entry is not malformed, but a
    // catalogue holding nothing else is an error.
    WriteText(folder.Path("catalog"), "1057 NOVA 1901\n");
    const ToolRun run = RunTool({"--catalog", folder.Path("catalog"), "--out", folder.Path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no star with a position"), std::string::npos) << run.err;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"catalog"});
}

TEST(DataToolCommand, MissingOutputFolderIsMade) {
    TemporaryFolder folder;
    WriteText(folder.Path("catalog"), StarLine("   1", "01"));
    // Neither missing nor deeper exists, so two levels have to be created.
    const ToolRun run =
        RunTool({"--catalog", folder.Path("catalog"), "--out", folder.Path("missing/deeper")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(folder.Path("missing/deeper/STARSA.DAT")).size(), 34u);
    EXPECT_EQ(ReadText(folder.Path("missing/deeper/STARSB.DAT")).size(), 14u);
}

TEST(DataToolCommand, OutputFolderThatCannotBeMade) {
    TemporaryFolder folder;
    WriteText(folder.Path("catalog"), StarLine("   1", "01"));
    WriteText(folder.Path("taken"), "a file");
    // (--out, what the error must say)
    const std::pair<std::string, std::string> cases[] = {
        {folder.Path("taken"), "Not a directory"},
        {folder.Path("taken/below"), "Not a directory"},
    };
    // A plain file stands in the way first as the folder itself, then as its parent. Both give the
    // same system reason, after the path as it was given to --out.
    for (const auto& [out, reason] : cases) {
        const ToolRun run = RunTool({"--catalog", folder.Path("catalog"), "--out", out});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.err.find("bscdata: cannot create the folder '" + out + "': " + reason),
                  std::string::npos)
            << run.err;
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"catalog", "taken"}));
    EXPECT_EQ(ReadText(folder.Path("taken")), "a file");
}

// A wrong command line gives status 2, while the failed runs above, whose arguments were well
// formed, give 1.
TEST(DataToolCommand, CommandLine) {
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: bscdata"), std::string::npos);
    EXPECT_NE(help.out.find(BSC5P_SHARED_DATA "/bsc5/catalog"), std::string::npos);

    EXPECT_EQ(help.err, "");

    // (arguments, the word the error must name)
    const std::pair<std::vector<std::string>, std::string> wrong[] = {
        {{"--catalogue", "x"}, "--catalogue"},
        {{"--out"}, "--out"},
        {{"stray"}, "stray"},
        {{"--catalog="}, "--catalog"},
    };
    // Each case breaks one rule: an unknown option that merely begins with --catalog, an option
    // without its value, a stray argument, and an empty value after the equals sign.
    for (const auto& [arguments, named] : wrong) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << named;
        // rfind with position 0 can match only at the very start, so this checks the prefix of the
        // message.
        EXPECT_EQ(run.err.rfind("bscdata: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("bscdata --help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << named;
    }
}

TEST(DataToolCommand, DefaultsPointAtThePublicData) {
    const DataToolOptions options = DefaultDataToolOptions();
    EXPECT_EQ(options.catalogPath, BSC5P_SHARED_DATA "/bsc5/catalog");
    EXPECT_EQ(options.boundariesPath, BSC5P_SHARED_DATA "/constellations/constbnd.dat");
    EXPECT_EQ(options.outputFolder, ".");
}

// The real catalogue through the command, twice: identical files.
TEST(DataToolCommand, RealCatalogueGivesTheSameFilesEveryTime) {
    // Separate folders keep the first run's files from being overwritten before they are compared.
    // Without --catalog and --boundaries the default paths apply, so the shared data must be
    // installed.
    TemporaryFolder first, second;
    const ToolRun a = RunTool({"--out", first.Path()});
    const ToolRun b = RunTool({"--out", second.Path()});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_NE(a.out.find("Stars written: 9096"), std::string::npos) << a.out;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
    for (const char* name : {"STARSA.DAT", "STARSB.DAT"})
        EXPECT_TRUE(ReadText(first.Path(name)) == ReadText(second.Path(name))) << name;
}

}  // namespace
