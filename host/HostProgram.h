#pragma once
// What Tavorlin.exe and the test driver share around their commands: the
// crash report, the command line, setting the host up, the main window for
// dialog commands, and the exit code of every failure:
//   0 done, 1 failed, 2 bad command line, 3 plug-in missing or lacking an
//   export, 4 crash.
#include <functional>

#include "host/HostCommands.h"

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPlugin = 3;
constexpr int kExitCrash = 4;

// Parses, sets the host up, calls `prepare` (after the host's set-up, before
// the command loads the plug-in) and runs the chosen command.
int RunHostProgram(int argc, char** argv, HostCommandLine& commandLine,
                   const std::function<void(const HostCommandLine&)>& prepare);
