#pragma once
// The test driver's own commands: the plug-in's exports called one at a
// time with the buffers, sizes and indices a test chooses, the misuse and
// soak runs, the timing, and checks of the host itself. Each prints
// "label: value" lines for the Wine suite to read.
#include "host/HostCommands.h"

// Adds them all to the driver's command line.
void AddCheckCommands(HostCommandLine& commandLine);

// The commands, one definition per Command*.cpp file of this folder.
int RunIdentityCommand(CommandContext& context);
int RunVersionCommand(CommandContext& context);
int RunCatalogCommand(CommandContext& context);
int RunCatalogObjectCommand(CommandContext& context);
int RunIniGetCommand(CommandContext& context);
int RunIniSetCommand(CommandContext& context);
int RunHostExportCommand(CommandContext& context);
int RunFaultCommand(CommandContext& context);
int RunLoadCommand(CommandContext& context);
int RunLoadFreeCycleCommand(CommandContext& context);
int RunObjectCommand(CommandContext& context);
int RunDescribeBytesCommand(CommandContext& context);
int RunAdvancedTextCommand(CommandContext& context);
int RunTimingCommand(CommandContext& context);
int RunFirstTimingCommand(CommandContext& context);
int RunSearchProbeCommand(CommandContext& context);
int RunSearchCaptionCommand(CommandContext& context);
int RunMisuseCommand(CommandContext& context);
int RunHoldOpenCommand(CommandContext& context);
int RunReadAfterSignalCommand(CommandContext& context);
int RunSoakCommand(CommandContext& context);
int RunFpTrapCommand(CommandContext& context);
int RunFpStatesCommand(CommandContext& context);
int RunReloadSoakCommand(CommandContext& context);
