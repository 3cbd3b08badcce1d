#pragma once
// A host that behaves as the plug-in must survive: a "CNAME" catalogue of
// another shape, and a host that quits or closes the plug-in's dialog while
// it is open.
#include <cstdint>
#include <optional>
#include <string>

// The "CNAME" catalogue with `records` records (the constellations, cut, or
// followed by records named "Extra 90", "Extra 91", ...) and reporting
// `count` records, when given.
void ReshapeConstellations(std::optional<int32_t> records, std::optional<int32_t> count);

// From now on, between two messages of whatever message loop runs on this
// thread (a plug-in's modal dialog), the host does what the file at
// `requestPath` asks once it appears, prints "host-request: <what>" and
// deletes the file:
//   quit          PostQuitMessage(0): the host quits while the dialog is open
//   end-dialog N  EndDialog(the visible dialog of this thread, N)
//   title TEXT    the main window of this thread titled TEXT (UTF-8): the
//                 tests find a window by a unique title, and retitle it
//                 before a picture of what a person sees
void StartHostRequests(const std::string& requestPath);

// "quit-pending: 1" and takes the WM_QUIT when one waits in this thread's
// queue (a modal loop that met it posts it again for the host), else
// "quit-pending: 0".
void PrintPendingQuit();
