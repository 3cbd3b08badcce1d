#pragma once
// The host's commands and the command line that picks one. Tavorlin.exe and
// the test driver (hostcheck/) each make a HostCommandLine and add the
// commands they offer: a command is a function plus one Add*Command call in
// the program's Main.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/PluginLibrary.h"

namespace CLI {
class App;
}

// How a program's commands meet whoever runs them. The defaults are the
// user's host: it checks what a person types and explains a failure. A tool
// that drives the plug-in (the test driver) hands every value to the plug-in
// as given and reads each result from the output instead.
struct SessionRules {
    // The data files are looked for before the plug-in loads, and a star's
    // index is checked against the catalogue.
    bool checkInput = true;
    // Results are printed as fields ("init", the rising/setting dialog's
    // openings, every star drawn with its label's bytes) rather than a
    // failed one ending the command.
    bool printResults = false;
    // The rising/setting dialog keeps the callback's exact doubles rather
    // than a person's title and rounded times.
    bool exactRiseSetValues = false;
    // The commands offer what only a tool asks for: riseset takes the
    // chart's sky options (a hidden catalogue, ...), not only its day, and a
    // chart may have a hidden catalogue and a 1-bit device.
    bool toolOptions = false;
};

class CommandContext {
public:
    CommandContext(const HostOptions& options, const SessionRules& rules,
                   std::vector<std::string> arguments)
        : options(options), rules(rules), arguments(std::move(arguments)) {}

    const HostOptions& options;
    const SessionRules rules;
    const std::vector<std::string> arguments;  // the command's positional words

    // BSC5P.dll, loaded when a command first asks for it, so commands that
    // only exercise the host run without the plug-in.
    PluginLibrary& Plugin();

private:
    std::unique_ptr<PluginLibrary> plugin_;
};

// Returns the process exit code.
using CommandFn = std::function<int(CommandContext& context)>;

// Dialog commands show one of the plug-in's dialogs: the host opens its main
// window for them and leaves message boxes to the person at the screen. A
// window command (the sky window) is that main window itself and opens it.
enum class CommandKind { Plain, Dialog, Window };

class HostCommandLine {
public:
    HostCommandLine(const std::string& programName, const std::string& description,
                    const SessionRules& rules = SessionRules());
    ~HostCommandLine();
    HostCommandLine(const HostCommandLine&) = delete;
    HostCommandLine& operator=(const HostCommandLine&) = delete;

    // A command taking from `minWords` to `maxWords` positional words
    // (`wordsHelp` names them, e.g. "SECTION KEY DEFAULT [CAPACITY]"), handed
    // to it as CommandContext::arguments. Returns the command, for its own
    // options and option groups.
    CLI::App& AddCommand(const char* name, const char* summary, CommandFn run,
                         const char* wordsHelp = "", int minWords = 0, int maxWords = 0,
                         CommandKind kind = CommandKind::Plain);

    // Options of every command (given before or after the command's name).
    void AddGlobalGroup(const OptionGroup& group);
    // Options of one command. They may also stand before the command's name;
    // there they are refused for a command that does not take them.
    void AddGroup(CLI::App& command, const OptionGroup& group);

    // Reads the command line. Returns true when a command is to run; false
    // when the run is over (help printed), with `exitCode` set. Throws
    // UsageError on a wrong command line.
    bool Parse(int argc, char** argv, int& exitCode);

    const SessionRules& Rules() const { return rules_; }
    const HostOptions& Options() const { return options_; }
    const std::string& CommandName() const;
    // The line after a usage error: where to read the help of the command
    // given, or of the program.
    std::string UsageHint() const;
    CommandKind Kind() const;
    // Runs the chosen command.
    int Run();

private:
    struct Registration;
    struct Command;

    void Apply(const Registration& registration);
    void FindChosenCommand();

    SessionRules rules_;
    HostOptions options_;
    std::unique_ptr<CLI::App> app_;
    std::vector<std::unique_ptr<Command>> commands_;
    std::vector<Registration> registrations_;
    Command* chosen_ = nullptr;
};

// A decimal command argument; throws UsageError otherwise.
int32_t IntegerArgument(const std::string& text);
