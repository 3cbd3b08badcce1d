/*
 * Lays out the help page of the program or of one command as text wrapped to a fixed width.
 * make_help gathers sections in order: description with usage line, arguments, option groups,
 * command groups and footer. Entry sets each name beside its description, and WrapWords does the
 * line breaking for them all. An empty group name hides an option or a command, which is how the
 * command line keeps its duplicate options off the page.
 */
#include "host/HelpFormatter.h"

#include <sstream>

namespace {

constexpr size_t kEntryIndent = 2;

// The indent goes before every line but the first, which the caller has already placed; no newline
// is added at the end.
std::string Joined(const std::vector<std::string>& lines, const std::string& indent) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" + indent : "") + lines[i];
    return text;
}

// "  NAME        description" with the description wrapped from the column
// on; a name that reaches the column puts the description under it.
std::string Entry(const std::string& name, const std::string& description) {
    std::string text = std::string(kEntryIndent, ' ') + name;
    const std::string column(kHelpDescriptionColumn, ' ');
    if (!description.empty()) {
        // At least one space must remain between name and description. A four-letter name takes 6
        // characters with its indent and is padded from there to the column.
        if (text.size() + 1 > kHelpDescriptionColumn) text += "\n" + column;
        else text += std::string(kHelpDescriptionColumn - text.size(), ' ');
        text += Joined(WrapWords(description, kHelpWidth - kHelpDescriptionColumn), column);
    }
    return text + "\n";
}

// What a person types for a positional: the words it stands for (its
// option text, "RA_FROM RA_TO ...") or else its name.
std::string PositionalWords(const CLI::Option* option) {
    const std::string& words = option->get_option_text();
    return words.empty() ? option->get_name(true) : words;
}

// The option's names and the words of its value ("--centre RA DEC").
std::string OptionWords(const CLI::Option* option) {
    std::string words = option->get_name(false, true);
    // A flag has type size 0 and shows its names alone.
    if (option->get_type_size() != 0 && !option->get_type_name().empty())
        words += " " + option->get_type_name();
    return words;
}

std::string Wrapped(const std::string& text) {
    std::string wrapped;
    for (const std::string& line : WrapWords(text, kHelpWidth)) wrapped += line + "\n";
    return wrapped;
}

}  // namespace

// Breaks at spaces and keeps the text's own line breaks. At width 10, "open the star dialog" gives
// "open the", "star" and "dialog". An empty text gives no lines, and a blank line stays as an
// empty one.
std::vector<std::string> WrapWords(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            // The test for an empty line lets a word longer than the width stand on a line of its
            // own, unbroken.
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string HostHelpFormatter::make_usage(const CLI::App* app, std::string name) const {
    std::string usage = "Usage: " + name;
    // Hidden options do not count, so [OPTIONS] appears only when the page has some to list.
    if (!app->get_options([](const CLI::Option* option) {
                 return option->nonpositional() && !option->get_group().empty();
             }).empty())
        usage += " [OPTIONS]";
    for (const CLI::Option* positional :
         app->get_options([](const CLI::Option* option) { return option->get_positional(); })) {
        const std::string words = PositionalWords(positional);
        // Square brackets mark words that may be left out.
        usage += " " + (positional->get_required() ? words : "[" + words + "]");
    }
    // CLI11 keeps its option groups as subcommands without a name; those are not commands to type.
    if (!app->get_subcommands([](const CLI::App* command) { return !command->get_name().empty(); })
             .empty())
        usage += " COMMAND";
    // Continuation lines of a long usage are indented by two spaces.
    return Joined(WrapWords(usage, kHelpWidth), "  ") + "\n";
}

// The format mode is ignored, so the page is the same in every mode.
std::string HostHelpFormatter::make_help(const CLI::App* app, std::string name,
                                         CLI::AppFormatMode) const {
    std::vector<std::string> sections;
    std::string head;
    if (!app->get_description().empty()) head += Wrapped(app->get_description());
    sections.push_back(head + make_usage(app, name));

    std::string arguments;
    for (const CLI::Option* positional :
         app->get_options([](const CLI::Option* option) { return option->get_positional(); })) {
        const std::string words = PositionalWords(positional);
        const std::string description = positional->get_description();
        // A description that only repeats the words is not printed a second time.
        arguments += Entry(words, description == words ? "" : description);
    }
    if (!arguments.empty()) sections.push_back("Arguments:\n" + arguments);

    for (const std::string& group : app->get_groups()) {
        if (group.empty()) continue;  // hidden
        std::string entries;
        for (const CLI::Option* option : app->get_options([&group](const CLI::Option* option) {
                 return option->nonpositional() && option->get_group() == group;
             }))
            entries += Entry(OptionWords(option), option->get_description());
        if (!entries.empty()) sections.push_back(group + ":\n" + entries);
    }

    std::vector<std::string> commandGroups;
    // The empty filter asks for all subcommands; without an argument CLI11 would return only those
    // parsed.
    for (const CLI::App* command : app->get_subcommands({})) {
        const std::string group = command->get_group();
        if (command->get_name().empty() || group.empty()) continue;
        bool seen = false;
        // A plain search keeps the groups in the order in which their first commands were added,
        // where a sorted set would not.
        for (const std::string& known : commandGroups) seen = seen || known == group;
        if (!seen) commandGroups.push_back(group);
    }
    for (const std::string& group : commandGroups) {
        std::string entries;
        for (const CLI::App* command : app->get_subcommands(
                 [&group](const CLI::App* command) { return command->get_group() == group; }))
            entries += Entry(command->get_name(), command->get_description());
        sections.push_back(group + ":\n" + entries);
    }

    if (!app->get_footer().empty()) sections.push_back(Wrapped(app->get_footer()));

    std::string help;
    // Each section ends with its own newline, so one more between them makes a blank line.
    for (size_t i = 0; i < sections.size(); ++i) help += (i ? "\n" : "") + sections[i];
    return help;
}
