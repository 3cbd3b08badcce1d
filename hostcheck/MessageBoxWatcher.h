#pragma once
// Answers every message box that the plug-in shows on the display, as a
// person would press OK, and reports its caption and text as one line on
// `stream`:
//   <prefix>Error | Unable to open file STARSA.DAT
// The test driver does it with --answer-message-boxes, on stdout, for the
// tests of the real boxes. (The user's host shows the boxes of its commands
// without a dialog to nobody: host/PluginMessageBoxes.h.)
#include <cstdio>

void StartMessageBoxWatcher(std::FILE* stream, const char* prefix);
