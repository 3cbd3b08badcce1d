/*
 * Loads the plug-in and points some of its imports at functions that print each call and mostly
 * pass it on to the original. One Recorder, reached through TheRecorder, holds those originals,
 * the decoy windows, the screen size and the dialogs under way. RecordDialogBoxParamA puts
 * RecordingDialogProc in place of the plug-in's procedure, and that one finds the real procedure
 * again by window handle. Questions about the top and foreground windows are answered with decoys,
 * so the answers don't depend on what else is on the desktop.
 */
#include "hostcheck/SystemCallRecorder.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/HostOutput.h"
#include "host/ImportRedirect.h"
#include "host/PluginLibrary.h"
#include "plugin/HostVocabulary.h"

namespace {

// A DialogBoxParamA call under way: its template and the plug-in's
// procedure, and the dialog once its first message has named it.
struct OpeningDialog {
    std::string name;
    DLGPROC procedure;
    // Stays null when the dialog is never created; the erase in RecordDialogBoxParamA then matches
    // nothing.
    HWND window = nullptr;
};

struct Recorder {
    HMODULE plugin = nullptr;
    HWND decoyTop = nullptr;
    HWND decoyForeground = nullptr;
    std::optional<std::pair<int, int>> screen;
    std::vector<OpeningDialog> opening;  // a dialog may open inside another's loop
    // Holds an index, not a pointer, because a nested dialog's push_back may move the entries of
    // `opening`.
    std::map<HWND, size_t> dialogs;      // open dialog -> its entry in `opening`

    decltype(&MessageBoxA) messageBox = nullptr;
    decltype(&DialogBoxParamA) dialogBoxParam = nullptr;
    decltype(&SetWindowPos) setWindowPos = nullptr;
    decltype(&GetSystemMetrics) getSystemMetrics = nullptr;
    decltype(&CreateFontIndirectA) createFontIndirect = nullptr;
    decltype(&GetTopWindow) getTopWindow = nullptr;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

void Print(const std::string& line) {
    PrintField("system-call", line);
    std::fflush(stdout);
}

std::string Hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

// Handles differ from run to run, so the log gets names instead. The order matters: decoys and
// recorded dialogs are recognised by handle first, or they would come out under their class, a
// dialog as "window:#32770".
std::string NameOf(HWND window) {
    const Recorder& recorder = TheRecorder();
    if (!window) return "null";
    if (window == recorder.decoyTop) return "decoy-top";
    if (window == recorder.decoyForeground) return "decoy-foreground";
    const auto dialog = recorder.dialogs.find(window);
    if (dialog != recorder.dialogs.end())
        return "dialog:" + recorder.opening[dialog->second].name;
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (std::strcmp(className, kHostMainWindowClass) == 0) return "main";
    // The WS_CHILD test is needed because GetParent returns the owner of a popup, which would pass
    // for a control of the dialog that owns it. A child button with id 1 in a recorded dialog
    // gives "control:1"; elsewhere it gives "window:Button".
    if ((GetWindowLongA(window, GWL_STYLE) & WS_CHILD) &&
        recorder.dialogs.count(GetParent(window)))
        return "control:" + std::to_string(GetDlgCtrlID(window));
    return std::string("window:") + className;
}

// Binds a window to its entry at the first message, whichever it is: others, such as WM_SETFONT,
// can come before WM_INITDIALOG. The last entry of `opening` is the right one then, since
// RecordDialogBoxParamA pushes it just before the dialog is created.
INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder& recorder = TheRecorder();
    auto found = recorder.dialogs.find(dialog);
    if (found == recorder.dialogs.end()) {
        // The first message of the dialog being created.
        if (recorder.opening.empty()) return 0;
        recorder.opening.back().window = dialog;
        found = recorder.dialogs.emplace(dialog, recorder.opening.size() - 1).first;
    }
    const DLGPROC procedure = recorder.opening[found->second].procedure;
    if (message != WM_INITDIALOG) return procedure(dialog, message, wParam, lParam);

    // Both focus readings are taken inside WM_INITDIALOG, so they show what the procedure itself
    // moved, before the system sets the default focus on a TRUE result.
    const std::string focusBefore = NameOf(GetFocus());
    const DWORD start = GetTickCount();
    const INT_PTR result = procedure(dialog, message, wParam, lParam);
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    const DWORD elapsed = GetTickCount() - start;
    // The entry is looked up afresh, as the procedure may have opened a dialog and moved the
    // vector; the map iterator survives such inserts and erases.
    Print("WM_INITDIALOG dialog=" + recorder.opening[found->second].name +
          " result=" + std::to_string(result) + " focus-before=" + focusBefore +
          " focus-after=" + NameOf(GetFocus()) + " milliseconds=" + std::to_string(elapsed));
    return result;
}

INT_PTR WINAPI RecordDialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner,
                                     DLGPROC procedure, LPARAM parameter) {
    Recorder& recorder = TheRecorder();
    // An integer resource is a number in a pointer's place and must not be read as text: 101
    // becomes "#101".
    const std::string templateName =
        IS_INTRESOURCE(name) ? "#" + std::to_string(ULONG_PTR(name)) : std::string(name);
    Print("DialogBoxParamA template=" + templateName +
          " instance=" + (instance == HINSTANCE(recorder.plugin) ? "plug-in" : "other") +
          " owner=" + NameOf(owner) + " param=" + std::to_string(parameter));
    recorder.opening.push_back({templateName, procedure});
    // Blocks until the dialog closes; dialogs opened meanwhile push and pop their own entries, so
    // this call's entry is the last again on return.
    const INT_PTR result =
        recorder.dialogBoxParam(instance, name, owner, RecordingDialogProc, parameter);
    // Must come before the pop, which discards the handle. A mapping left behind would point past
    // the end of `opening`, and the system may give the same handle to a later window.
    recorder.dialogs.erase(recorder.opening.back().window);
    recorder.opening.pop_back();
    Print("DialogBoxParamA-returned " + std::to_string(result));
    return result;
}

BOOL WINAPI RecordSetWindowPos(HWND window, HWND after, int x, int y, int cx, int cy,
                               UINT flags) {
    // The size the window has before the call, which tells more than cx and cy when the flags make
    // SetWindowPos ignore them.
    RECT frame = {};
    GetWindowRect(window, &frame);
    // `after` is printed as a number because it may be a special value and no window:
    // HWND_TOPMOST, -1, comes out as 0xffffffff.
    Print("SetWindowPos window=" + NameOf(window) + " after=" + Hex(ULONG_PTR(after)) +
          " x=" + std::to_string(x) + " y=" + std::to_string(y) + " cx=" + std::to_string(cx) +
          " cy=" + std::to_string(cy) + " flags=" + Hex(flags) +
          " size=" + std::to_string(frame.right - frame.left) + "x" +
          std::to_string(frame.bottom - frame.top));
    return TheRecorder().setWindowPos(window, after, x, y, cx, cy, flags);
}

int WINAPI RecordGetSystemMetrics(int index) {
    const Recorder& recorder = TheRecorder();
    int value = recorder.getSystemMetrics(index);
    // Only the two screen indexes are replaced; the others keep the system's value. With a screen
    // of 800 by 600, SM_CYSCREEN is both logged and returned as 600.
    if (recorder.screen && index == SM_CXSCREEN) value = recorder.screen->first;
    if (recorder.screen && index == SM_CYSCREEN) value = recorder.screen->second;
    Print("GetSystemMetrics index=" + std::to_string(index) + " value=" + std::to_string(value));
    return value;
}

HFONT WINAPI RecordCreateFontIndirectA(const LOGFONTA* font) {
    Print(std::string("CreateFontIndirectA ") + (font ? HexBytes(font, sizeof *font) : "null"));
    return TheRecorder().createFontIndirect(font);
}

int WINAPI RecordMessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // Printed before the call goes on, since the box blocks until someone answers it.
    Print("MessageBoxA owner=" + NameOf(owner) + " type=" + Hex(type) + " | " +
          (caption ? caption : "(null)") + " | " + (text ? text : "(null)"));
    return TheRecorder().messageBox(owner, text, caption, type);
}

HWND WINAPI RecordGetTopWindow(HWND window) {
    // A question about a given window's children goes through unrecorded; only the null form,
    // which asks about the desktop, gets the decoy.
    if (window) return TheRecorder().getTopWindow(window);
    Print("GetTopWindow window=null answer=decoy-top");
    return TheRecorder().decoyTop;
}

HWND WINAPI RecordGetForegroundWindow() {
    Print("GetForegroundWindow answer=decoy-foreground");
    return TheRecorder().decoyForeground;
}

// Points the plug-in's import `name` from `library` at `replacement`;
// returns what it pointed at, or null (and says so) when the plug-in does
// not import it: then it never calls it.
template <typename Fn>
Fn Redirect(HMODULE module, const char* library, const char* name, Fn replacement) {
    const Fn original = RedirectImport(module, library, name, replacement);
    if (!original) Print(std::string("not-imported ") + name);
    return original;
}

// A hidden top-level window that stands for one of the system's answers.
HWND MakeDecoy(const char* name) {
    const HWND window = CreateWindowExA(0, "STATIC", name, WS_POPUP, 0, 0, 1, 1, nullptr,
                                        nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window) throw std::runtime_error(std::string("cannot create the window ") + name);
    return window;
}

}  // namespace

void RecordPluginSystemCalls(const std::optional<std::pair<int, int>>& screen) {
    Recorder& recorder = TheRecorder();
    recorder.screen = screen;
    // Stays loaded for the process: the command's own load finds this module,
    // imports redirected.
    recorder.plugin = LoadLibraryAt(HostFolder() + kPluginFileName);
    if (!recorder.plugin) throw std::runtime_error(std::string("cannot load ") + kPluginFileName);
    // The process's windows outlive the command; the system takes them at exit.
    recorder.decoyTop = MakeDecoy("decoy-top");
    // Both decoys exist before any import is redirected, so the replacements never answer with a
    // null handle.
    recorder.decoyForeground = MakeDecoy("decoy-foreground");
    const HMODULE plugin = recorder.plugin;
    recorder.messageBox = Redirect(plugin, "user32.dll", "MessageBoxA", RecordMessageBoxA);
    recorder.dialogBoxParam =
        Redirect(plugin, "user32.dll", "DialogBoxParamA", RecordDialogBoxParamA);
    recorder.setWindowPos = Redirect(plugin, "user32.dll", "SetWindowPos", RecordSetWindowPos);
    recorder.getSystemMetrics =
        Redirect(plugin, "user32.dll", "GetSystemMetrics", RecordGetSystemMetrics);
    recorder.getTopWindow = Redirect(plugin, "user32.dll", "GetTopWindow", RecordGetTopWindow);
    // The original isn't kept, because its replacement never calls it.
    Redirect(plugin, "user32.dll", "GetForegroundWindow", RecordGetForegroundWindow);
    recorder.createFontIndirect =
        Redirect(plugin, "gdi32.dll", "CreateFontIndirectA", RecordCreateFontIndirectA);
}
