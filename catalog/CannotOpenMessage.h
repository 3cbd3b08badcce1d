#pragma once
// The message box a reader shows when a data file cannot be opened or read:
// "Unable to open file " and the file's name, captioned "Error" (in the
// language chosen at start-up).
#include "plugin/Plugin.h"

void ShowCannotOpenFile(Plugin& plugin, const char* fileName);
