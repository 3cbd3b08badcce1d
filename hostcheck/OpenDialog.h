#pragma once
// The dialog the driver's own thread shows now: a test answers it from
// inside its message loop.
#include <windows.h>

// The first visible dialog window ("#32770") of the calling thread, or null.
HWND VisibleDialogOfThisThread();
