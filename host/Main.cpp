// Tavorlin.exe: reads the options, sets up the host's services, hides an
// export if asked, then runs one command. Every failure ends here with a
// message and an exit code: 1 bad command line, 2 plug-in missing or lacking
// an export, 3 anything else, crashes included.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>

#include "host/ExportHiding.h"
#include "host/HostCommands.h"
#include "host/HostSetup.h"
#include "host/MainWindow.h"
#include "host/MessageBoxWatcher.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int kExitUsage = 1;
constexpr int kExitPlugin = 2;
constexpr int kExitFailure = 3;

// A structured exception nobody handled (an access violation in the plug-in,
// say): report it and end with the failure code instead of Wine's debugger.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    std::fflush(stdout);
    std::fprintf(stderr, "Tavorlin: crash: exception 0x%08lx at address %p\n",
                 exception->ExceptionRecord->ExceptionCode,
                 exception->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kExitFailure);
    return EXCEPTION_EXECUTE_HANDLER;
}

int Run(int argc, char** argv) {
    const HostOptions options = ParseHostOptions(argc, argv);
    if (options.help) {
        CommandContext context(options, {});
        return RunHelpCommand(context);
    }
    if (options.command.empty()) throw UsageError("no command given");

    const HostCommand* command = FindHostCommand(options.command[0]);
    if (!command) throw UsageError("unknown command " + options.command[0]);
    std::vector<std::string> arguments(options.command.begin() + 1, options.command.end());
    if (int(arguments.size()) < command->minArguments ||
        int(arguments.size()) > command->maxArguments)
        throw UsageError(std::string("usage: ") + command->name + " " + command->arguments);

    SetUpHost(options);
    // Before the plug-in loads: it looks the optional service up at load time.
    if (options.withoutBitDepth && !HideOwnExport(kOptionalBitDepthService))
        throw std::runtime_error(std::string("cannot hide ") + kOptionalBitDepthService);

    if (options.answerMessageBoxes) StartMessageBoxWatcher();

    // Shown for the plug-in's dialogs, which look for it; outlives the plug-in.
    const std::unique_ptr<MainWindow> mainWindow = OpenMainWindowFor(options, command->name);
    CommandContext context(options, std::move(arguments));
    return command->run(context);
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    SetUnhandledExceptionFilter(ReportCrash);
    int exitCode = kExitFailure;
    try {
        exitCode = Run(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "Tavorlin: %s (see Tavorlin --help)\n", error.what());
        exitCode = kExitUsage;
    } catch (const PluginError& error) {
        std::fprintf(stderr, "Tavorlin: %s\n", error.what());
        exitCode = kExitPlugin;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Tavorlin: failed: %s\n", error.what());
        exitCode = kExitFailure;
    } catch (...) {
        std::fprintf(stderr, "Tavorlin: failed: unknown exception\n");
        exitCode = kExitFailure;
    }
    std::fflush(stdout);
    return exitCode;
}
