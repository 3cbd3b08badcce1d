#include "hostcheck/MessageBoxWatcher.h"

#include <windows.h>

#include <cstdio>

#include "plugin/WindowsHandle.h"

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

struct Report {
    std::FILE* stream;
    const char* prefix;
};

Report g_report = {stdout, "message-box: "};

BOOL CALLBACK AnswerIfMessageBox(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsMessageBox(window)) return TRUE;
    char caption[256] = {};
    char text[1024] = {};
    GetWindowTextA(window, caption, sizeof caption);
    GetDlgItemTextA(window, kMessageBoxTextId, text, sizeof text);
    std::fprintf(g_report.stream, "%s%s | %s\n", g_report.prefix, caption, text);
    std::fflush(g_report.stream);
    // OK, or the only button: the box's default command.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    // Wait for it to close so one box is reported once.
    for (int i = 0; i < 200 && IsWindow(window) && IsWindowVisible(window); ++i) Sleep(10);
    return TRUE;
}

DWORD WINAPI WatchForMessageBoxes(LPVOID started) {
    // The first pass loads the display driver (Wine's winex11.drv).
    EnumWindows(AnswerIfMessageBox, 0);
    SetEvent(static_cast<HANDLE>(started));
    for (;;) {
        Sleep(20);
        EnumWindows(AnswerIfMessageBox, 0);
    }
}

}  // namespace

// Returns once the thread has made its first pass. Under Wine that first
// pass loads the display driver; a short command that ends the process while
// the driver is still loading on this thread crashes the exit, and the exit
// code becomes 1.
void StartMessageBoxWatcher(std::FILE* stream, const char* prefix) {
    g_report = {stream, prefix};
    const KernelHandle started(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!started.Valid()) return;
    // The thread runs on; only its handle goes. It has set the event before
    // the wait ends, so it needs the event's handle no more either.
    const KernelHandle thread(
        CreateThread(nullptr, 0, WatchForMessageBoxes, started.Get(), 0, nullptr));
    if (thread.Valid()) WaitForSingleObject(started.Get(), INFINITE);
}
