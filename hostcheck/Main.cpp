// The test driver: the reference host's services and the user's commands
// (the same code as Tavorlin.exe, host/), with the instruments the Wine suite
// needs on top: the plug-in's exports called one at a time with chosen
// buffers, misuse, soak, timing, the crash report, a hidden export, message
// boxes answered and printed, the search dialog's probe.
//
// Its file is named Tavorlin.exe too, in a folder of its own
// (build/windows/hostcheck/): the plug-in imports the services from the module
// "Tavorlin.exe", and the loader resolves that name to the running program
// only when the program has that name.
#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include "host/HostProgram.h"
#include "host/MessageBoxWatcher.h"
#include "host/UserCommands.h"
#include "hostcheck/CheckCommands.h"
#include "hostcheck/ExportHiding.h"
#include "plugin/HostVocabulary.h"

namespace {

OptionGroup CheckOptions() {
    return {"Test options",
            {
                {"--without-bit-depth", "", "hide the GetDrawDeviceBitDepth export from the"
                                            " plug-in"},
                {"--answer-message-boxes", "", "press OK on every message box and print its"
                                               " caption and text"},
                {"--title", "TEXT", "title of the main window, shown during dialog commands"
                                    " (default Tavorlin)"},
            },
            [](const std::string& name, const std::vector<std::string>& values,
               HostOptions& options) {
                if (name == "--without-bit-depth") options.withoutBitDepth = true;
                else if (name == "--answer-message-boxes") options.answerMessageBoxes = true;
                else if (name == "--title") options.mainWindowTitle = values[0];
            }};
}

}  // namespace

int main(int argc, char** argv) {
    // Every value goes to the plug-in as given, and every result is printed.
    SessionRules rules;
    rules.checkInput = false;
    rules.printResults = true;
    rules.exactRiseSetValues = true;
    rules.riseSetTakesSkyOptions = true;
    HostCommandLine commandLine(
        "Tavorlin", "The test driver of the BSC5P reference host: the user's commands and the"
                    " test instruments.",
        rules);
    AddChartCommands(commandLine);
    AddRiseSetCommand(commandLine);
    AddOptionsCommand(commandLine);
    AddViewCommand(commandLine);
    AddCheckCommands(commandLine);
    commandLine.AddGlobalGroup(HostSetupOptions());
    commandLine.AddGlobalGroup(CheckOptions());
    return RunHostProgram(argc, argv, commandLine, [](const HostCommandLine& line) {
        const HostOptions& options = line.Options();
        // Before the plug-in loads: it looks the optional service up at load time.
        if (options.withoutBitDepth && !HideOwnExport(kOptionalBitDepthService))
            throw std::runtime_error(std::string("cannot hide ") + kOptionalBitDepthService);
        if (options.answerMessageBoxes) StartMessageBoxWatcher(stdout, "message-box: ");
    });
}
