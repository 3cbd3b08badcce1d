#pragma once
// The help text of the host's command line, for a terminal of 80 columns:
// the description, the usage line, then one section per kind of entry
// (arguments, each option group, the commands) and the footer, one empty
// line between them. An entry is its name (and the words of its value) with
// its description beside it from column 28, every line wrapped at 80
// columns. Only the words a person types are shown: no value types,
// "Excludes" or counts of CLI11's own. A positional shows its option text
// (the words it stands for) when it has one, else its name.
#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <vector>

constexpr size_t kHelpWidth = 80;
constexpr size_t kHelpDescriptionColumn = 28;

// `text` in lines of at most `width` characters, broken between words; a
// word longer than `width` stands on a line of its own. A "\n" in `text`
// starts a new line.
std::vector<std::string> WrapWords(const std::string& text, size_t width);

class HostHelpFormatter : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
};
