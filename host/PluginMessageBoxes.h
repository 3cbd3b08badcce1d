#pragma once
// The plug-in's message boxes in a command that shows no dialog (a chart, a
// description): nobody is at the screen to read one and press OK, and
// without an X display Wine can show none at all. So the host takes the
// plug-in's MessageBoxA import for itself before the command runs: each box
// is one line on `stream`,
//   <prefix>Error | Unable to open file STARSB.DAT
// answered at once with OK, as a person would press it, with no window and
// no display needed.
#include <cstdio>

// Loads the plug-in (it stays loaded for the process, and the command's own
// load finds it) and redirects its MessageBoxA. Does nothing when the
// plug-in cannot be loaded: the command then says why.
void AnswerPluginMessageBoxes(std::FILE* stream, const char* prefix);
