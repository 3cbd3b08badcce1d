// The host's help text: wrapped at 80 columns, descriptions from column 28,
// one empty line between sections, and only the words a person types.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/HelpFormatter.h"

namespace {

// The line ends are dropped, and a final newline adds no entry. An empty last entry therefore
// means that the text ends in an empty line, and an empty text gives no entries at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(HelpFormatter, WrapsBetweenWords) {
    struct Case {
        const char* text;
        size_t width;
        std::vector<std::string> lines;
    };
    // The width is the longest line allowed, counted inclusively: "exactly ten" has 11 characters,
    // so it stays whole at 11 and splits at 10. Runs of spaces shrink to one, a newline always
    // breaks, and a word longer than the width keeps a line to itself instead of being cut.
    const Case cases[] = {
        {"", 10, {}},
        {"short", 10, {"short"}},
        {"exactly ten", 11, {"exactly ten"}},
        {"exactly ten", 10, {"exactly", "ten"}},
        {"a   b  c", 10, {"a b c"}},
        {"unbreakableword after", 5, {"unbreakableword", "after"}},
        {"one\ntwo three", 20, {"one", "two three"}},
        {"fits on one line and then wraps", 16, {"fits on one line", "and then wraps"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << c.text;
}

// A command as the host builds one: a long description, a positional with
// the words it stands for, options that exclude each other, a hidden copy.
std::string HelpOfACommand() {
    CLI::App program("The program, with a description long enough to need a second line when"
                     " the terminal has eighty columns.",
                     "Prog");
    // Set before the subcommand is added, since CLI11 hands the parent's formatter and footer to a
    // subcommand when it is created. Set later, they would not reach the help asked for below.
    program.formatter(std::make_shared<HostHelpFormatter>());
    program.footer("Exit codes: 0 done, 1 failed, 2 bad command line, and a few more words to"
                   " make the footer wrap.");
    CLI::App* command = program.add_subcommand("draw", "draw it");
    command->group("Commands");
    std::vector<std::string> words;
    std::string star, hr, hidden;
    // One option takes two words, and the option text replaces what CLI11 would show for it, so
    // the help reads FROM TO and not ARGUMENTS.
    command->add_option("ARGUMENTS", words)->expected(2, 2)->required()->type_name("")->option_text(
        "FROM TO");
    command->add_option("STAR", star, "the star: its proper name or its place in the catalogue's"
                                      " order, brightest first (1 is Sirius)");
    // The exclusion looks STAR up by name, so that option must already have been added.
    command->add_option("--hr", hr, "the star by its HR number, instead of STAR")
        ->type_name("N")
        ->excludes("STAR");
    command->add_option("--a-rather-long-option-name", hr, "beside it")
        ->type_name("VALUE")
        ->group("Chart options");
    // An empty group name is how CLI11 hides an option from the help.
    command->add_option("--hidden", hidden, "not shown")->group("");
    return command->help();
}

TEST(HelpFormatter, EveryLineFitsAndSectionsAreApartByOneEmptyLine) {
    const std::vector<std::string> lines = Lines(HelpOfACommand());
    ASSERT_FALSE(lines.empty());
    // With the check for neighbouring empty lines below, this also rules out an empty line left
    // over after the footer.
    EXPECT_NE(lines.back(), "");
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), kHelpWidth) << lines[i];
        if (i > 0) {
            EXPECT_FALSE(lines[i].empty() && lines[i - 1].empty()) << "line " << i;
        }
    }
}

TEST(HelpFormatter, ShowsOnlyTheWordsAPersonTypes) {
    const std::string help = HelpOfACommand();
    // The required pair stands bare and the optional STAR in brackets; the options are summed up
    // as [OPTIONS].
    EXPECT_NE(help.find("Usage: draw [OPTIONS] FROM TO [STAR]\n"), std::string::npos) << help;
    EXPECT_NE(help.find("Arguments:\n  FROM TO\n  STAR                      the star:"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\n  --hr N                    the star by its HR number"),
              std::string::npos)
        << help;
    // A name that reaches the description's column puts it under the name.
    EXPECT_NE(help.find("\n  --a-rather-long-option-name VALUE\n" +
                        std::string(kHelpDescriptionColumn, ' ') + "beside it\n"),
              std::string::npos)
        << help;
    // These are the marks CLI11's own formatter would add: the exclusion, the type name of a
    // string, the required flag and the count of expected words, then the hidden option.
    for (const char* clutter : {"Excludes", "TEXT", "REQUIRED", " x 2", "--hidden"})
        EXPECT_EQ(help.find(clutter), std::string::npos) << clutter << "\n" << help;
}

TEST(HelpFormatter, ContinuationLinesStartAtTheDescriptionColumn) {
    const std::vector<std::string> lines = Lines(HelpOfACommand());
    // Looks for the line that begins with the STAR entry; the usage line also holds the word but
    // does not start with it. If there is no such line, the index ends at the size and the
    // assertion below stops the test before anything is read past the end.
    size_t star = 0;
    while (star < lines.size() && lines[star].rfind("  STAR ", 0) != 0) ++star;
    ASSERT_LT(star + 1, lines.size());
    // Positions count from zero, so a line with 28 leading spaces has its first character at 28.
    EXPECT_EQ(lines[star + 1].find_first_not_of(' '), kHelpDescriptionColumn) << lines[star + 1];
}

}  // namespace
