#include "hostcheck/SearchDialogProbe.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "host/HostOutput.h"
#include "hostcheck/RequestFiles.h"
#include "resources/DialogIds.h"

namespace {

constexpr DWORD kPollMilliseconds = 20;
constexpr DWORD kFontHandleType = 0x000A0000;
constexpr DWORD kHandleIndexCount = 0x10000;
constexpr DWORD kReuseCounts = 0x100;

// The search dialog's controls: radio buttons, lists, the HR field.
constexpr int kRadioIds[] = {IDC_BAYER_RADIO, IDC_FLAMSTEED_RADIO, IDC_HR_RADIO};
constexpr int kListIds[] = {IDC_LETTER_OR_NUMBER_LIST, IDC_BAYER_INDEX_LIST,
                            IDC_CONSTELLATION_LIST};

HWND FindOwnDialog(const std::string& caption) {
    const HWND dialog = FindWindowA("#32770", caption.c_str());
    // Stays 0 when no window matches; no running program has that process id, so the comparison
    // below then yields null, as it does for another process's dialog.
    DWORD process = 0;
    if (dialog) GetWindowThreadProcessId(dialog, &process);
    return process == GetCurrentProcessId() ? dialog : nullptr;
}

std::string ControlId(HWND dialog, HWND control) {
    return control && GetParent(control) == dialog ? std::to_string(GetDlgCtrlID(control))
                                                   : "none";
}

// The id of the dialog's control that has the keyboard focus, or "none".
std::string FocusedControl(HWND dialog) {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread)) return "none";
    return ControlId(dialog, thread.hwndFocus);
}

// After "controls-dialog: found": the radio button checked, the enabled
// controls, each list's selected entry and number of entries, the focused
// control and the first tab stop, and the HR field's bytes in hex.
// The calls that send a message (BM_GETCHECK, CB_GETCURSEL, WM_GETTEXT)
// run on the dialog's thread between two of its messages, so a radio button
// seen checked means its click has been handled in full.
void PrintDialogState(HWND dialog) {
    std::string checked, enabled, selected, counts;
    for (int id : kRadioIds)
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) checked += " " + std::to_string(id);
    for (int id = IDC_FIRST_SEARCH_CONTROL; id <= IDC_LAST_SEARCH_CONTROL; ++id) {
        const HWND control = GetDlgItem(dialog, id);
        if (control && IsWindowEnabled(control)) enabled += " " + std::to_string(id);
    }
    for (int id : kListIds) {
        selected += " " + std::to_string(id) + "=" +
                    std::to_string(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
        counts += " " + std::to_string(id) + "=" +
                  std::to_string(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
    }
    char hrText[64] = {};
    const int hrLength = GetDlgItemTextA(dialog, IDC_HR_EDIT, hrText, sizeof hrText);
    PrintField("controls-checked", checked.empty() ? "" : checked.substr(1));
    PrintField("controls-enabled", enabled.empty() ? "" : enabled.substr(1));
    PrintField("controls-selected", selected.substr(1));
    PrintField("controls-counts", counts.substr(1));
    PrintField("controls-focus", FocusedControl(dialog));
    // Where the system puts the focus by default (a checked radio button
    // has a tab stop).
    PrintField("controls-first-tab-stop",
               ControlId(dialog, GetNextDlgTabItem(dialog, nullptr, FALSE)));
    PrintField("controls-hr-text", HexBytes(hrText, size_t(hrLength > 0 ? hrLength : 0)));
}

}  // namespace

int32_t CountLiveFonts() {
    int32_t fonts = 0;
    for (DWORD reuse = 0; reuse < kReuseCounts; ++reuse)
        for (DWORD index = 0; index < kHandleIndexCount; ++index) {
            // For example, index 0x0123 with reuse count 0x05 gives 0x050A0123. The two loops try
            // 256 * 65536 = 16,777,216 values.
            const DWORD value = index | kFontHandleType | (reuse << 24);
            if (GetObjectType(HGDIOBJ(ULONG_PTR(value))) == OBJ_FONT) ++fonts;
        }
    return fonts;
}

SearchDialogProbe::SearchDialogProbe(std::string requestPath)
    : requestPath_(std::move(requestPath)) {
    // Manual-reset and initially unsignalled. It must exist before the thread starts, because
    // Watch waits on it at once.
    stop_.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!stop_.Valid()) throw std::runtime_error("cannot create the probe's stop event");
    thread_.Reset(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
    if (!thread_.Valid()) throw std::runtime_error("cannot start the probe thread");
}

SearchDialogProbe::~SearchDialogProbe() {
    // Joining here, before the members are destroyed, keeps the path and handles valid for an
    // answer still in progress.
    SetEvent(stop_.Get());
    WaitForSingleObject(thread_.Get(), INFINITE);
}

DWORD WINAPI SearchDialogProbe::Watch(LPVOID self) {
    auto* probe = static_cast<SearchDialogProbe*>(self);
    while (WaitForSingleObject(probe->stop_.Get(), kPollMilliseconds) == WAIT_TIMEOUT) {
        if (const std::optional<std::string> caption = ReadRequest(probe->requestPath_))
            probe->AnswerRequest(*caption);
    }
    return 0;
}

void SearchDialogProbe::AnswerRequest(const std::string& caption) {
    const HWND dialog = FindOwnDialog(caption);
    PrintField("controls-dialog", dialog ? "found" : "none");
    if (dialog) PrintDialogState(dialog);
    PrintField("controls-fonts", std::to_string(CountLiveFonts()));
    std::fflush(stdout);
    DeleteFileA(requestPath_.c_str());
}
