// The test driver: the reference host's services and the user's commands
// (the same code as Tavorlin.exe, host/), with the instruments the Wine suite
// needs on top: the plug-in's exports called one at a time with chosen
// buffers, misuse, soak, timing, the crash report, a hidden export, message
// boxes answered and printed, the search dialog's probe, the plug-in's
// system calls recorded, a hostile host.
//
// Its file is named Tavorlin.exe too, in a folder of its own
// (build/windows/hostcheck/): the plug-in imports the services from the module
// "Tavorlin.exe", and the loader resolves that name to the running program
// only when the program has that name.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/HostProgram.h"
#include "hostcheck/MessageBoxWatcher.h"
#include "host/UserCommands.h"
#include "hostcheck/CheckCommands.h"
#include "hostcheck/ExportHiding.h"
#include "hostcheck/HostileHost.h"
#include "hostcheck/SystemCallRecorder.h"
#include "plugin/HostVocabulary.h"

namespace {

// The test options that HostOptions, the user's host's, has no place for.
struct CheckSettings {
    bool recordSystemCalls = false;
    std::optional<std::pair<int, int>> screen;
    std::optional<int32_t> constellationRecords;
    std::optional<int32_t> constellationCount;
    std::string hostRequests;
};

CheckSettings g_check;

int32_t NonNegativeArgument(const std::string& option, const std::string& text) {
    const int32_t value = IntegerArgument(text);
    if (value < 0) throw UsageError(option + " takes a number of 0 or more");
    return value;
}

OptionGroup CheckOptions() {
    return {"Test options",
            {
                {"--without-bit-depth", "", "hide the GetDrawDeviceBitDepth export from the"
                                            " plug-in"},
                {"--answer-message-boxes", "", "press OK on every message box and print its"
                                               " caption and text"},
                {"--title", "TEXT", "title of the main window, shown during dialog commands"
                                    " (default Tavorlin)"},
                {"--record-system-calls", "", "print the plug-in's dialog, window, font and"
                                              " message box calls (\"system-call: ...\")"},
                {"--screen-size", "WIDTH HEIGHT", "the screen size GetSystemMetrics tells the"
                                                  " plug-in (implies --record-system-calls)"},
                {"--constellation-records", "N", "\"CNAME\" holds N records: the"
                                                 " constellations, cut or followed by \"Extra"
                                                 " 90\", ..."},
                {"--constellation-count", "N", "\"CNAME\" reports N records, whatever it"
                                               " holds"},
                {"--host-requests", "PATH", "while a message loop runs, do what PATH asks (quit,"
                                            " end-dialog N, title TEXT); print quit-pending at"
                                            " the end"},
            },
            [](const std::string& name, const std::vector<std::string>& values,
               HostOptions& options) {
                if (name == "--without-bit-depth") options.withoutBitDepth = true;
                else if (name == "--answer-message-boxes") options.answerMessageBoxes = true;
                else if (name == "--title") options.mainWindowTitle = values[0];
                else if (name == "--record-system-calls") g_check.recordSystemCalls = true;
                else if (name == "--screen-size")
                    g_check.screen = {NonNegativeArgument(name, values[0]),
                                      NonNegativeArgument(name, values[1])};
                else if (name == "--constellation-records")
                    g_check.constellationRecords = NonNegativeArgument(name, values[0]);
                else if (name == "--constellation-count")
                    g_check.constellationCount = IntegerArgument(values[0]);
                else if (name == "--host-requests") g_check.hostRequests = values[0];
            }};
}

}  // namespace

int main(int argc, char** argv) {
    // Every value goes to the plug-in as given, and every result is printed.
    SessionRules rules;
    rules.checkInput = false;
    rules.printResults = true;
    rules.exactRiseSetValues = true;
    rules.toolOptions = true;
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
    const int exitCode = RunHostProgram(argc, argv, commandLine, [](const HostCommandLine& line) {
        const HostOptions& options = line.Options();
        // Before the plug-in loads: it looks the optional service up at load time.
        if (options.withoutBitDepth && !HideOwnExport(kOptionalBitDepthService))
            throw std::runtime_error(std::string("cannot hide ") + kOptionalBitDepthService);
        if (options.answerMessageBoxes) StartMessageBoxWatcher(stdout, "message-box: ");
        if (g_check.constellationRecords || g_check.constellationCount)
            ReshapeConstellations(g_check.constellationRecords, g_check.constellationCount);
        if (!g_check.hostRequests.empty()) StartHostRequests(g_check.hostRequests);
        // Last: this loads the plug-in.
        if (g_check.recordSystemCalls || g_check.screen) RecordPluginSystemCalls(g_check.screen);
    });
    if (!g_check.hostRequests.empty()) PrintPendingQuit();
    return exitCode;
}
