#pragma once
// What the plug-in asks of the system for its dialogs and message boxes,
// seen from its own import table: the driver loads BSC5P.dll before the
// command does and points some of its imports at recorders, each of which
// prints one line and then calls the real function:
//
//   system-call: DialogBoxParamA template=BSCFIND_ENG instance=plug-in owner=main param=0
//   system-call: WM_INITDIALOG dialog=BSCFIND_ENG result=1 focus-before=null focus-after=null milliseconds=3
//   system-call: DialogBoxParamA-returned 1
//   system-call: SetWindowPos window=dialog:BSCFIND_ENG after=0x0 x=466 y=400 cx=0 cy=0 flags=0x11 size=348x171
//   system-call: GetSystemMetrics index=0 value=1280
//   system-call: CreateFontIndirectA <the 60 bytes of the LOGFONTA in hex>
//   system-call: MessageBoxA owner=decoy-top type=0x10 | Error | This star is absent in catalog
//
// Windows are named by what they are: null, main (the host's main window),
// dialog:TEMPLATE (a dialog the plug-in opened), control:ID (a control of
// one), decoy-top and decoy-foreground, or window:CLASS. GetTopWindow(NULL)
// and GetForegroundWindow answer the plug-in with a hidden window of their
// own (the two decoys), so an owner shows which call it came from.
// DialogBoxParamA runs the plug-in's dialog procedure inside a recorder of
// WM_INITDIALOG: its result, the focus before and after, the time it took.
#include <optional>
#include <utility>

// Loads the plug-in and redirects its imports ("system-call: not-imported
// NAME" for one it lacks); throws std::runtime_error when it cannot load
// it. `screen`: what GetSystemMetrics tells
// the plug-in of the screen's width and height instead of the real ones.
void RecordPluginSystemCalls(const std::optional<std::pair<int, int>>& screen);
