#pragma once
// The commands of the user's Tavorlin.exe, each added by its own function;
// the test driver adds the ones it shares with the user's host. A new
// command: its Add*Command function here, defined in its Command*.cpp file
// (HostCommandLine::AddCommand, then the option groups it takes), and one
// line in AddUserCommands.
#include "host/HostCommands.h"

void AddAboutCommand(HostCommandLine& commandLine);
void AddChartCommands(HostCommandLine& commandLine);  // chart, detail
void AddDescribeCommand(HostCommandLine& commandLine);
void AddRiseSetCommand(HostCommandLine& commandLine);
void AddSearchCommand(HostCommandLine& commandLine);
void AddOptionsCommand(HostCommandLine& commandLine);
void AddViewCommand(HostCommandLine& commandLine);    // the sky window (view/)

// Every command of the user's host.
void AddUserCommands(HostCommandLine& commandLine);
