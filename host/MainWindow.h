#pragma once
// The host's main window: a plain top-level window of the class the real
// host registers, "TTavorlinMainForm". The plug-in's search dialog looks it
// up by class name as its owner, and the option dialog takes the foreground
// window, so the host shows it before a command opens one of them.
#include <windows.h>

#include <memory>
#include <string>


class MainWindow {
public:
    // Registers the class and shows the window, in the foreground; throws
    // std::runtime_error when there is no display to show it on.
    explicit MainWindow(const std::string& title);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};


// The frame the system draws around the plug-in's dialogs, printed as
// "dialog-frame: left top right bottom" (pixels) for tests that click into them.
void PrintDialogFrame();

// The main window for a command that opens one of the plug-in's dialogs;
// null without a display, after a note on stderr: the dialog command still
// runs, without an owner.
std::unique_ptr<MainWindow> OpenMainWindowForDialogs(const std::string& title);
