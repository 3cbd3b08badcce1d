#include "host/MainWindow.h"
#include "host/HostOutput.h"
#include "host/WineFonts.h"
#include "plugin/HostVocabulary.h"

#include <cstdio>
#include <stdexcept>

namespace {


// Top left, out of the way of the dialogs, which centre themselves.
constexpr int kLeft = 0;
constexpr int kTop = 0;
constexpr int kWidth = 360;
constexpr int kHeight = 240;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = kHostMainWindowClass;
    if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the main window class");
}

// Handles what is queued (the first paint, activation), so the window is
// on the screen before the command goes on.
void PumpPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

// The frame the system draws around the plug-in's dialogs (their templates'
// style: modal frame, caption, system menu), as "dialog-frame: left top
// right bottom" in pixels. With the window rectangle that a display reports,
// it gives a test the client area, where the template's layout starts.
void PrintDialogFrame() {
    RECT frame = {0, 0, 0, 0};
    const DWORD style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    if (!AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME)) {
        std::fprintf(stderr, "Tavorlin: no dialog frame (error %lu)\n", GetLastError());
        return;
    }
    PrintField("dialog-frame", std::to_string(-frame.left) + " " + std::to_string(-frame.top) +
                                   " " + std::to_string(frame.right) + " " +
                                   std::to_string(frame.bottom));
    std::fflush(stdout);
}

MainWindow::MainWindow(const std::string& title) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterMainWindowClass(instance);
    window_ = CreateWindowExA(0, kHostMainWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW, kLeft,
                              kTop, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
    if (!window_) throw std::runtime_error("cannot create the main window");
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    PumpPendingMessages();
}

MainWindow::~MainWindow() {
    // The window may be gone already: a person can close it.
    if (IsWindow(window_)) DestroyWindow(window_);
}

std::unique_ptr<MainWindow> OpenMainWindowForDialogs(const std::string& title) {
    RegisterWineFonts();
    try {
        auto window = std::make_unique<MainWindow>(title);
        PrintDialogFrame();
        return window;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "Tavorlin: %s; the dialog has no owner\n", error.what());
        return nullptr;
    }
}
