/*
 * Walks the calling thread's top-level windows and stops at the first visible one of the dialog
 * class, which the callback hands back through its LPARAM.
 */
#include "hostcheck/OpenDialog.h"

#include <cstring>

namespace {

BOOL CALLBACK FindVisibleDialog(HWND window, LPARAM found) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (std::strcmp(className, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

HWND VisibleDialogOfThisThread() {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleDialog, LPARAM(&dialog));
    return dialog;
}
