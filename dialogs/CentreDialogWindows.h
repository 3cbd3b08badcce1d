#pragma once
// Both dialogs open in the middle of the screen. Windows-only.
#include <windows.h>

void CentreDialogOnScreen(HWND dialog);
