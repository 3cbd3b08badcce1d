#pragma once
// The sky window's menu bar and keyboard accelerators, in the host's
// language. The Find and Rising/Setting items carry the plug-in's own
// command texts (SearchObjDialog's caption, GetAdvancedInfoStrings).
#include <windows.h>

#include <string>

enum SkyCommand : WORD {
    kCommandSavePng = 40001,
    kCommandExit,
    kCommandFind,
    kCommandRiseSet,
    kCommandDetail,
    kCommandZoomIn,
    kCommandZoomOut,
    kCommandDate,
    kCommandOptions,
    kCommandKeys,
};

// Plug-in texts in the process's ANSI code page; empty ones get the host's.
HMENU BuildSkyMenu(const std::string& searchCaption, const std::string& riseSetText);

// Ctrl+F, Ctrl+R, Ctrl+D, Ctrl+O, Ctrl+S and F1; the caller owns the table.
HACCEL BuildSkyAccelerators();

// The command of a key pressed in the chart: + and - zoom, Enter opens the
// detail view; 0 for any other key.
WORD ChartKeyCommand(WPARAM key);
