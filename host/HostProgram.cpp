/*
 * Wraps a whole run of the host: it readies stdout and the crash filter, then parses, sets up,
 * prepares and runs the command. Failures inside travel up as exceptions, and each kind becomes a
 * message on stderr and an exit code here.
 */
#include "host/HostProgram.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "host/HostSetup.h"
#include "host/MainWindow.h"

namespace {

// A structured exception nobody handled (an access violation in the plug-in,
// say): report it and end with the crash code instead of Wine's debugger.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    // TerminateProcess does not flush stdio buffers, so what the command printed before the crash
    // must be flushed now.
    std::fflush(stdout);
    std::fprintf(stderr, "Tavorlin: crash: exception 0x%08lx at address %p\n",
                 exception->ExceptionRecord->ExceptionCode,
                 exception->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kExitCrash);
    return EXCEPTION_EXECUTE_HANDLER;
}

int Run(int argc, char** argv, HostCommandLine& commandLine,
        const std::function<void(const HostCommandLine&)>& prepare) {
    int exitCode = 0;
    // When Parse returns false the run ends with the code it left in exitCode, before the host is
    // set up.
    if (!commandLine.Parse(argc, argv, exitCode)) return exitCode;
    SetUpHost(commandLine.Options());
    prepare(commandLine);
    // Shown for the plug-in's dialogs, which look for it; outlives the plug-in.
    std::unique_ptr<MainWindow> mainWindow;
    if (commandLine.Kind() == CommandKind::Dialog)
        mainWindow = OpenMainWindowForDialogs(commandLine.Options().mainWindowTitle);
    return commandLine.Run();
}

}  // namespace

int RunHostProgram(int argc, char** argv, HostCommandLine& commandLine,
                   const std::function<void(const HostCommandLine&)>& prepare) {
    // Text mode would turn each "\n" into "\r\n" and alter the plug-in's bytes.
    _setmode(_fileno(stdout), _O_BINARY);
    SetUnhandledExceptionFilter(ReportCrash);
    int exitCode = kExitFailure;
    // Handlers are tried in order, so the specific types stand before std::exception.
    try {
        exitCode = Run(argc, argv, commandLine, prepare);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "Tavorlin: %s\n%s\n", error.what(), commandLine.UsageHint().c_str());
        exitCode = kExitUsage;
    } catch (const PluginError& error) {
        std::fprintf(stderr, "Tavorlin: %s\n", error.what());
        exitCode = kExitPlugin;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Tavorlin: %s\n", error.what());
        exitCode = kExitFailure;
    } catch (...) {
        std::fprintf(stderr, "Tavorlin: failed: unknown exception\n");
        exitCode = kExitFailure;
    }
    std::fflush(stdout);
    return exitCode;
}
