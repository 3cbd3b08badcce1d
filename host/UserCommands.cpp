/*
 * Builds the user host's command set by passing one command line through each command's Add
 * function.
 */
#include "host/UserCommands.h"

void AddUserCommands(HostCommandLine& commandLine) {
    AddAboutCommand(commandLine);
    AddChartCommands(commandLine);
    AddDescribeCommand(commandLine);
    AddRiseSetCommand(commandLine);
    AddSearchCommand(commandLine);
    AddOptionsCommand(commandLine);
    AddViewCommand(commandLine);
}
