#pragma once
// The host's commands. Each lives in its own Command*.cpp file and is listed
// once in CommandTable.cpp; main picks one by name and checks the number of
// its arguments.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/PluginLibrary.h"

class CommandContext {
public:
    CommandContext(const HostOptions& options, std::vector<std::string> arguments)
        : options(options), arguments(std::move(arguments)) {}

    const HostOptions& options;
    const std::vector<std::string> arguments;  // after the command name

    // BSC5P.dll, loaded when a command first asks for it, so commands that
    // only exercise the host run without the plug-in.
    PluginLibrary& Plugin();

private:
    std::unique_ptr<PluginLibrary> plugin_;
};

// Returns the process exit code.
using CommandFn = int (*)(CommandContext& context);

struct HostCommand {
    const char* name;
    const char* arguments;  // for the help text, e.g. "SECTION KEY DEFAULT"
    const char* summary;
    int minArguments;
    int maxArguments;
    CommandFn run;
};

const std::vector<HostCommand>& HostCommands();

// Null when no command has this name.
const HostCommand* FindHostCommand(const std::string& name);

// A decimal command argument; throws UsageError otherwise.
int32_t IntegerArgument(const std::string& text);

// The commands, one definition per Command*.cpp file.
int RunHelpCommand(CommandContext& context);
int RunIdentityCommand(CommandContext& context);
int RunVersionCommand(CommandContext& context);
int RunCatalogCommand(CommandContext& context);
int RunCatalogObjectCommand(CommandContext& context);
int RunIniGetCommand(CommandContext& context);
int RunIniSetCommand(CommandContext& context);
int RunHostExportCommand(CommandContext& context);
int RunFaultCommand(CommandContext& context);
int RunChartCommand(CommandContext& context);
int RunDetailCommand(CommandContext& context);
int RunLoadCommand(CommandContext& context);
int RunLoadFreeCycleCommand(CommandContext& context);
int RunObjectCommand(CommandContext& context);
int RunDescribeCommand(CommandContext& context);
int RunRiseSetCommand(CommandContext& context);
int RunAdvancedTextCommand(CommandContext& context);
int RunTimingCommand(CommandContext& context);
int RunSearchCommand(CommandContext& context);
int RunSearchCaptionCommand(CommandContext& context);
int RunOptionsCommand(CommandContext& context);
int RunMisuseCommand(CommandContext& context);
int RunHoldOpenCommand(CommandContext& context);
int RunReadAfterSignalCommand(CommandContext& context);
int RunSoakCommand(CommandContext& context);
int RunFpTrapCommand(CommandContext& context);
int RunReloadSoakCommand(CommandContext& context);
