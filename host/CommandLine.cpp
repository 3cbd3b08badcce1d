// The host's command line on CLI11: commands as subcommands, options before
// or after the command's name, help on stdout per command.
#include <CLI/CLI.hpp>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "host/HelpFormatter.h"
#include "host/HostCommands.h"

// Ties one CLI11 option to the entry it came from and the function that stores its values. An
// option of a command can have two of these, one on the command and one on the program, and Parse
// tells them apart by owner and where.
struct HostCommandLine::Registration {
    OptionEntry entry;
    OptionApplier apply;
    CLI::Option* option;
    CLI::App* owner;  // the program itself, or the command
    // On the program: an option of every command, or a command's option given
    // before the command's name.
    enum class Where { Global, BeforeCommand, Command } where;
};

struct HostCommandLine::Command {
    CLI::App* app;
    CommandFn run;
    CommandKind kind;
    // CLI11 writes the positional words straight into this vector, so a Command must not move once
    // its option has been added.
    std::vector<std::string> words;
    std::string wordsHelp;  // "RA_FROM RA_TO DEC_FROM DEC_TO": what the words stand for
};

namespace {

// The name of the option that takes a command's positional words.
constexpr const char* kWordsOption = "ARGUMENTS";

constexpr const char* kExitCodes =
    "Exit codes: 0 done, 1 failed (a star or data file not found, the catalogue did not"
    " load), 2 bad command line, 3 plug-in missing or lacking an export, 4 crash.";

// Adds one entry to the program or to a command. An entry without values becomes a flag; the
// others take a fixed number of values each time they are given.
CLI::Option* AddEntry(CLI::App& app, const OptionEntry& entry, const std::string& group) {
    const int values = OptionValueCount(entry);
    CLI::Option* option;
    if (values == 0) {
        option = app.add_flag(entry.name, entry.summary);
    } else {
        option = app.add_option(entry.name, entry.summary);
        // TakeAll keeps the values of every occurrence in one flat list, which Apply later cuts
        // into sets of this size.
        option->type_size(values)->type_name(entry.argument)->multi_option_policy(
            CLI::MultiOptionPolicy::TakeAll);
        // Without this the option could also swallow the words after its values, such as the
        // command's name.
        option->allow_extra_args(false);
    }
    option->group(group);
    return option;
}

}  // namespace

HostCommandLine::HostCommandLine(const std::string& programName, const std::string& description,
                                 const SessionRules& rules)
    : rules_(rules), app_(std::make_unique<CLI::App>(description, programName)) {
    app_->set_help_flag("-h,--help", "this text; COMMAND --help: the command's options");
    // At most one command; main says which word was not one.
    app_->require_subcommand(0, 1);
    // Words that nothing claims are collected instead of making CLI11 throw, so Parse can word the
    // error itself.
    app_->allow_extras();
    app_->footer(kExitCodes);
    // Before any command is added: each command takes the program's formatter.
    app_->formatter(std::make_shared<HostHelpFormatter>());
    AddCommand("help", "list options and commands", [this](CommandContext&) {
        // Asks the formatter directly: app_->help() would descend to the command just parsed,
        // which is "help" itself, and print that command's page.
        std::fputs(app_->get_formatter()->make_help(app_.get(), app_->get_name(),
                                                    CLI::AppFormatMode::Normal)
                       .c_str(),
                   stdout);
        return 0;
    });
}

// Defined here because unique_ptr can only delete a Command where its type is complete.
HostCommandLine::~HostCommandLine() = default;

// Returns the CLI11 command so that the caller can add its own options to it. With maxWords 0 the
// command has no positional words.
CLI::App& HostCommandLine::AddCommand(const char* name, const char* summary, CommandFn run,
                                      const char* wordsHelp, int minWords, int maxWords,
                                      CommandKind kind) {
    // Held by pointer so that its words keep their address while commands_ grows.
    auto command = std::make_unique<Command>();
    command->app = app_->add_subcommand(name, summary);
    command->run = std::move(run);
    command->kind = kind;
    command->wordsHelp = wordsHelp;
    CLI::App& app = *command->app;
    app.group("Commands");
    app.set_help_flag("-h,--help", "this text");
    // Options of the program itself may follow the command's name.
    app.fallthrough();
    app.footer(std::string("Host options (--ini, --star-names, ...) go with every command: see ") +
               app_->get_name() + " --help.");
    if (maxWords > 0) {
        CLI::Option* words = app.add_option(kWordsOption, command->words);
        words->expected(minWords, maxWords)->type_name("")->option_text(wordsHelp);
        // With minWords 0 the words may be left out, and the command then runs with an empty list.
        if (minWords > 0) words->required();
    }
    commands_.push_back(std::move(command));
    return app;
}

void HostCommandLine::AddGlobalGroup(const OptionGroup& group) {
    for (const OptionEntry& entry : group.entries)
        registrations_.push_back({entry, group.apply, AddEntry(*app_, entry, group.title),
                                  app_.get(), Registration::Where::Global});
}

// Registers each entry on the command and, hidden, on the program, so that it is also understood
// before the command's name.
void HostCommandLine::AddGroup(CLI::App& command, const OptionGroup& group) {
    for (const OptionEntry& entry : group.entries) {
        registrations_.push_back({entry, group.apply, AddEntry(command, entry, group.title),
                                  &command, Registration::Where::Command});
        // CLI11 refuses a second option of the same name. When two commands share an entry, the
        // copy made for the first serves both, and Parse checks that the chosen command has the
        // option.
        if (!app_->get_option_no_throw(entry.name))
            // An empty group keeps the copy out of the program's help.
            registrations_.push_back({entry, group.apply, AddEntry(*app_, entry, ""), app_.get(),
                                      Registration::Where::BeforeCommand});
    }
}

// Calls the applier once per occurrence, in the order given. An option of two values given twice
// has four results, which go out as results 0 and 1, then 2 and 3.
void HostCommandLine::Apply(const Registration& registration) {
    CLI::Option& option = *registration.option;
    const int values = OptionValueCount(registration.entry);
    const std::string name = registration.entry.name;
    if (values == 0) {
        // A flag has no values to pass on, so the applier gets its name and an empty list, as
        // often as the flag was given.
        for (size_t i = 0; i < option.count(); ++i) registration.apply(name, {}, options_);
        return;
    }
    const std::vector<std::string>& results = option.results();
    for (size_t first = 0; first + size_t(values) <= results.size(); first += size_t(values))
        registration.apply(name,
                           std::vector<std::string>(results.begin() + long(first),
                                                    results.begin() + long(first) + values),
                           options_);
}

// True means the options are applied and Run may follow. False means help was printed and exitCode
// is set. A wrong command line throws UsageError.
bool HostCommandLine::Parse(int argc, char** argv, int& exitCode) {
    try {
        app_->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The help of the command given, or of the program.
        std::fputs(app_->help().c_str(), stdout);
        exitCode = 0;
        return false;
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app_->help("", CLI::AppFormatMode::All).c_str(), stdout);
        exitCode = 0;
        return false;
    } catch (const CLI::ParseError& error) {
        // Needed on failure too: the message below and UsageHint both name the command if one was
        // reached.
        FindChosenCommand();
        // CLI11 names the words by their option; a person knows them by what
        // they stand for.
        const std::string prefix = std::string(kWordsOption) + ": ";
        const std::string message = error.what();
        // For a command whose wordsHelp is "RA DEC", "ARGUMENTS: text" becomes the command's name
        // followed by " takes RA DEC: text".
        if (chosen_ && message.compare(0, prefix.size(), prefix) == 0)
            throw UsageError(chosen_->app->get_name() + " takes " + chosen_->wordsHelp + ": " +
                             message.substr(prefix.size()));
        throw UsageError(message);
    }
    FindChosenCommand();
    // Commands fall through to the program, so stray words after a command's name end up here as
    // well.
    const std::vector<std::string> extras = app_->remaining();
    if (!chosen_)
        throw UsageError(extras.empty() ? std::string("no command given")
                                        : "unknown command " + extras.front());
    if (!extras.empty()) {
        const std::string& word = extras.front();
        // A dash before a digit is a negative number, so "-5" is reported as an unexpected word,
        // but "-x" as an unknown option. A lone "-" counts as a word.
        const bool looksLikeOption =
            word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
        throw UsageError(looksLikeOption
                             ? chosen_->app->get_name() + " has no option " + word
                             : "unexpected " + word + " after " + chosen_->app->get_name());
    }
    // Help runs here, before any option is applied, and returns false so that the caller does not
    // go on to Run.
    if (chosen_->app->get_name() == "help") {
        exitCode = chosen_->run(*std::make_unique<CommandContext>(options_, rules_,
                                                                 std::vector<std::string>()));
        return false;
    }

    // Before the command first, then the command's own: a value given later wins.
    for (const Registration& registration : registrations_) {
        // First pass: the program's own options and the copies given before the command's name, in
        // order of registration, not of the command line.
        if (registration.owner != app_.get() || registration.option->count() == 0) continue;
        // CLI11 accepts the hidden copy whichever command follows, so an option that belongs to
        // another command has to be refused here.
        if (registration.where == Registration::Where::BeforeCommand &&
            !chosen_->app->get_option_no_throw(registration.entry.name))
            throw UsageError(std::string(registration.entry.name) + " is not an option of " +
                             chosen_->app->get_name());
        Apply(registration);
    }
    // Second pass: what was typed after the command's name overrides the same option given before
    // it.
    for (const Registration& registration : registrations_)
        if (registration.owner == chosen_->app && registration.option->count() > 0)
            Apply(registration);
    return true;
}

// Leaves chosen_ as it was when no command was parsed.
void HostCommandLine::FindChosenCommand() {
    for (const std::unique_ptr<Command>& command : commands_)
        if (command->app->parsed()) chosen_ = command.get();
}

// Needs a chosen command, as Kind and Run do; UsageHint alone copes without one.
const std::string& HostCommandLine::CommandName() const { return chosen_->app->get_name(); }

std::string HostCommandLine::UsageHint() const {
    if (!chosen_ || chosen_->app->get_name() == "help")
        return "Run 'Tavorlin --help' for the commands and options.";
    return "Run 'Tavorlin " + chosen_->app->get_name() + " --help' for its options.";
}

CommandKind HostCommandLine::Kind() const { return chosen_->kind; }

// Call after Parse has returned true. The context lives only for this call, and a plug-in opened
// through it goes with it.
int HostCommandLine::Run() {
    CommandContext context(options_, rules_, chosen_->words);
    return chosen_->run(context);
}

// Created at the first request and shared by later ones, so a command that never asks for the
// plug-in does not need it.
PluginLibrary& CommandContext::Plugin() {
    if (!plugin_) plugin_ = std::make_unique<PluginLibrary>(kPluginFileName);
    return *plugin_;
}

int32_t IntegerArgument(const std::string& text) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // An empty text leaves end on the terminator and would otherwise pass as 0. "12x" stops at the
    // x and is refused. Where long has 32 bits, only ERANGE reveals an overflow; where it is
    // wider, the two comparisons do.
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throw UsageError("not a number: " + text);
    return int32_t(value);
}
