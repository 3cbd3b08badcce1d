// Tavorlin.exe, the reference host for a person: draws charts, describes
// stars, finds their rising and setting, opens the plug-in's dialogs.
// The test instruments are the test driver's (hostcheck/).
#include <cstdio>

#include "host/HostProgram.h"
#include "host/PluginMessageBoxes.h"
#include "host/UserCommands.h"

int main(int argc, char** argv) {
    HostCommandLine commandLine(
        "Tavorlin",
        "Tavorlin, the reference host of the BSC5P star catalogue plug-in (BSC5P.dll beside"
        " it).\nRun it in the folder that holds STARSA.DAT and STARSB.DAT.");
    AddUserCommands(commandLine);
    commandLine.AddGlobalGroup(HostSetupOptions());
    return RunHostProgram(argc, argv, commandLine, [](const HostCommandLine& line) {
        // A chart or a description has nobody looking at the screen: a
        // message box of the plug-in is answered and its text reported here,
        // with or without a display. The dialog commands leave theirs to the
        // person using the dialog.
        if (line.Kind() == CommandKind::Plain)
            AnswerPluginMessageBoxes(stderr, "Tavorlin: the plug-in reports: ");
    });
}
