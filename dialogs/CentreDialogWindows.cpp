// Centring a dialog on the screen, keeping its size.
#include "dialogs/CentreDialogWindows.h"

void CentreDialogOnScreen(HWND dialog) {
    RECT frame;
    if (!GetWindowRect(dialog, &frame)) return;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Signed divisions: a dialog larger than the screen goes above or left
    // of its edge by half the excess.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}
