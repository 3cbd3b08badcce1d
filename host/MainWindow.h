#pragma once
// The host's main window: a plain top-level window of the class the real
// host registers, "TTavorlinMainForm". The plug-in's search dialog looks it
// up by class name as its owner, and the option dialog takes the foreground
// window, so the host shows it before a command opens one of them.
#include <windows.h>

#include <memory>
#include <string>

#include "host/HostOptions.h"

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


// The main window when the command `commandName` opens one of the plug-in's
// dialogs, otherwise null. Without a display the dialog command still runs,
// without an owner, after a note on stderr.
std::unique_ptr<MainWindow> OpenMainWindowFor(const HostOptions& options,
                                              const std::string& commandName);
