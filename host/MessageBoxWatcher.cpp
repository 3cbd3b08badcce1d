#include "host/MessageBoxWatcher.h"

#include <windows.h>

#include <cstdio>

namespace {

// Ids of a message box's own controls (the same in Windows and Wine): the
// text and the icon. Our dialogs have no icon control, so they are left alone.
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr int kMessageBoxIconId = 0x0440;

bool IsMessageBox(HWND window) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    return lstrcmpA(className, "#32770") == 0 && IsWindowVisible(window) &&
           GetDlgItem(window, kMessageBoxTextId) && GetDlgItem(window, kMessageBoxIconId);
}

BOOL CALLBACK AnswerIfMessageBox(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsMessageBox(window)) return TRUE;
    char caption[256] = {};
    char text[1024] = {};
    GetWindowTextA(window, caption, sizeof caption);
    GetDlgItemTextA(window, kMessageBoxTextId, text, sizeof text);
    std::printf("message-box: %s | %s\n", caption, text);
    std::fflush(stdout);
    // OK, or the only button: the box's default command.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    // Wait for it to close so one box is reported once.
    for (int i = 0; i < 200 && IsWindow(window) && IsWindowVisible(window); ++i) Sleep(10);
    return TRUE;
}

DWORD WINAPI WatchForMessageBoxes(LPVOID) {
    for (;;) {
        EnumWindows(AnswerIfMessageBox, 0);
        Sleep(20);
    }
}

}  // namespace

void StartMessageBoxWatcher() {
    HANDLE thread = CreateThread(nullptr, 0, WatchForMessageBoxes, nullptr, 0, nullptr);
    if (thread) CloseHandle(thread);
}
