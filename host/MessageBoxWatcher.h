#pragma once
// Answers every message box that the plug-in shows, as a person would press
// OK, and reports its caption and text as one line on `stream`:
//   <prefix>Error | Unable to open file STARSA.DAT
// The user's host does this for the commands that show no dialog, so a
// chart or a description never waits on a box nobody looks at; the test
// driver does it with --answer-message-boxes, on stdout, for the tests.
#include <cstdio>

void StartMessageBoxWatcher(std::FILE* stream, const char* prefix);
