/*
 * Prints the host's help page to stdout: a usage line, the options through PrintOptionsHelp, one
 * line for each entry of HostCommands(), and the exit codes. It reads nothing from its context and
 * returns 0.
 */
#include <cstdio>
#include <string>

#include "host/HostCommands.h"

int RunHelpCommand(CommandContext&) {
    std::printf("Usage: Tavorlin [OPTIONS] COMMAND [ARGUMENTS]\n"
                "Reference host for the BSC5P catalogue plug-in; loads BSC5P.dll from its own"
                " folder.\n\nOptions:\n");
    PrintOptionsHelp();
    std::printf("\nCommands:\n");
    for (const HostCommand& command : HostCommands()) {
        // An empty arguments text adds no trailing space. The name and arguments are joined first
        // so that the summaries line up in one column; a longer left part pushes its summary to
        // the right.
        std::string left = std::string(command.name) +
                           (command.arguments[0] ? std::string(" ") + command.arguments : "");
        std::printf("  %-40s %s\n", left.c_str(), command.summary);
    }
    std::printf("\nExit codes: 0 done, 1 bad command line, 2 plug-in missing or lacking an"
                " export, 3 failure or crash.\n");
    return 0;
}
