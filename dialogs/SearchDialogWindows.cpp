// The star search dialog on Windows, and the SearchObjDialog export. What the
// lists hold and how Find turns the controls into criteria is portable
// (SearchLists, FindCriteria); this file only moves texts in and out of the
// standard controls.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog/CatalogStore.h"
#include "dialogs/CentreDialogWindows.h"
#include "dialogs/DialogStateWindows.h"
#include "dialogs/FindCriteria.h"
#include "dialogs/SearchLists.h"
#include "dialogs/SearchObjDialog.h"
#include "plugin/ExportGuard.h"
#include "plugin/FloatingPointControl.h"
#include "plugin/HostCall.h"
#include "plugin/HostVocabulary.h"
#include "plugin/ModuleState.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"
#include "plugin/WindowsHandle.h"
#include "resources/DialogIds.h"

namespace {

constexpr int kListTextBuffer = 60;  // what Find reads from a list
constexpr LONG kSymbolFontHeight = -13;

// What one open search dialog owns (DialogStateWindows.h); OpenSearchDialog
// keeps it until the dialog has gone.
struct SearchDialogState {
    // The font this dialog made for list 104: deleted when the list gets the
    // next one, and the last one after the dialog and its list have gone.
    ScopedFont listFont;
    // Find ended the dialog with the criteria set: the only end that makes
    // a search.
    bool findPressed = false;
};

SearchDialogState* StateOf(HWND dialog) { return DialogState<SearchDialogState>(dialog); }

bool IsChecked(HWND dialog, int id) {
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string ControlText(HWND dialog, int id, int bufferSize) {
    std::vector<char> text(size_t(bufferSize), '\0');
    const UINT length = GetDlgItemTextA(dialog, id, text.data(), bufferSize);
    return std::string(text.data(), length < UINT(bufferSize) ? length : 0);
}

// The whole text of a control, however long.
std::string WholeControlText(HWND dialog, int id) {
    const int length = GetWindowTextLengthA(GetDlgItem(dialog, id));
    return ControlText(dialog, id, (length > 0 ? length : 0) + 1);
}

void FillList(HWND dialog, int id, const std::vector<std::string>& entries) {
    SendDlgItemMessageA(dialog, id, CB_RESETCONTENT, 0, 0);
    for (const std::string& entry : entries)
        SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, LPARAM(entry.c_str()));
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, 0, 0);
}

// A new font made from the dialog's own; with `symbol`, the Symbol font in
// which the Greek letters' key characters draw as Greek letters.
HFONT CopyDialogFont(HWND dialog, bool symbol) {
    LOGFONTA font = {};
    const HGDIOBJ dialogFont = HGDIOBJ(SendMessageA(dialog, WM_GETFONT, 0, 0));
    if (!dialogFont || GetObjectA(dialogFont, sizeof font, &font) != int(sizeof font))
        font = LOGFONTA{};
    if (symbol) {
        font.lfHeight = kSymbolFontHeight;
        font.lfCharSet = SYMBOL_CHARSET;
        ZeroMemory(font.lfFaceName, sizeof font.lfFaceName);
        lstrcpynA(font.lfFaceName, kSymbolFontFace, LF_FACESIZE);
    }
    return CreateFontIndirectA(&font);
}

void FillLetterOrNumberList(HWND dialog, bool symbolFont,
                            const std::vector<std::string>& entries) {
    SearchDialogState* state = StateOf(dialog);
    if (!state) return;  // not opened by OpenSearchDialog
    ScopedFont font(CopyDialogFont(dialog, symbolFont));
    SendDlgItemMessageA(dialog, IDC_LETTER_OR_NUMBER_LIST, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessageA(dialog, IDC_LETTER_OR_NUMBER_LIST, WM_SETFONT, WPARAM(font.Get()), FALSE);
    state->listFont = std::move(font);  // the list no longer uses the old one
    FillList(dialog, IDC_LETTER_OR_NUMBER_LIST, entries);
}

void FillBayerLetters(HWND dialog) {
    std::vector<std::string> letters;
    for (const char* key = kGreekLetterKeys; *key; ++key) letters.emplace_back(1, *key);
    FillLetterOrNumberList(dialog, true, letters);
}

void FillFlamsteedNumbers(HWND dialog) {
    FillLetterOrNumberList(dialog, false, FlamsteedNumberEntries());
}

void FillIndexList(HWND dialog) { FillList(dialog, IDC_BAYER_INDEX_LIST, BayerIndexEntries()); }

void FillConstellationList(HWND dialog) {
    FillList(dialog, IDC_CONSTELLATION_LIST,
             ReadConstellationList(ThePlugin(), ModuleState<SearchState>()));
}

// Enables the controls of the mode chosen and refills list 104 for it.
void UpdateSearchControls(HWND dialog) {
    const bool bayer = IsChecked(dialog, IDC_BAYER_RADIO);
    const bool flamsteed = IsChecked(dialog, IDC_FLAMSTEED_RADIO);
    const bool hr = IsChecked(dialog, IDC_HR_RADIO);
    EnableWindow(GetDlgItem(dialog, IDC_LETTER_OR_NUMBER_LIST), !hr);
    EnableWindow(GetDlgItem(dialog, IDC_CONSTELLATION_LIST), !hr);
    EnableWindow(GetDlgItem(dialog, IDC_BAYER_INDEX_LIST), bayer && !hr);
    EnableWindow(GetDlgItem(dialog, IDC_HR_EDIT), hr);
    if (bayer) FillBayerLetters(dialog);
    if (flamsteed) FillFlamsteedNumbers(dialog);
}

void OnFind(HWND dialog) {
    Plugin& plugin = ThePlugin();
    FindInput input;
    if (IsChecked(dialog, IDC_BAYER_RADIO)) input.mode = SearchMode::bayer;
    else if (IsChecked(dialog, IDC_FLAMSTEED_RADIO)) input.mode = SearchMode::flamsteed;
    else input.mode = SearchMode::hrNumber;

    if (input.mode == SearchMode::hrNumber) {
        input.hrNumber = WholeControlText(dialog, IDC_HR_EDIT);
    } else {
        input.letterOrNumber = ControlText(dialog, IDC_LETTER_OR_NUMBER_LIST, kListTextBuffer);
        input.bayerIndex = ControlText(dialog, IDC_BAYER_INDEX_LIST, kListTextBuffer);
        input.constellation = ControlText(dialog, IDC_CONSTELLATION_LIST, kListTextBuffer);
    }
    if (!ApplyFindInput(plugin, ModuleState<SearchState>(), input)) {
        // The dialog stays open for a corrected number.
        CallHost(MessageBoxA, dialog, plugin.texts.Get(textInvalidNumber),
                 plugin.texts.Get(textError), MB_OK | MB_ICONERROR);
        return;
    }
    if (SearchDialogState* state = StateOf(dialog)) state->findPressed = true;
    EndDialog(dialog, 1);
}

void OnInitDialog(HWND dialog) {
    TakeDialogState<SearchDialogState>(dialog);
    CentreDialogOnScreen(dialog);
    // Always Bayer mode, whatever was searched before.
    SendDlgItemMessageA(dialog, IDC_BAYER_RADIO, BM_SETCHECK, BST_CHECKED, 0);
    FillIndexList(dialog);
    FillConstellationList(dialog);
    UpdateSearchControls(dialog);
}

// Escape arrives as IDCANCEL, which is not handled: the dialog stays open.
INT_PTR CALLBACK SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const PluginFloatingPoint floatingPoint;  // entered from the dialog's message loop
    try {
        switch (message) {
        case WM_INITDIALOG:
            OnInitDialog(dialog);
            // The system gives the focus to the first tab stop: the checked
            // radio button, which BM_SETCHECK gave one.
            return 1;
        case WM_COMMAND:
            switch (wParam) {  // the notification code must be 0 too
            case IDC_BAYER_RADIO:
            case IDC_FLAMSTEED_RADIO:
            case IDC_HR_RADIO:
                UpdateSearchControls(dialog);
                break;
            case IDC_FIND_BUTTON:
                OnFind(dialog);
                break;
            case IDC_CANCEL_SEARCH_BUTTON:
                EndDialog(dialog, 0);
                break;
            }
            break;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            break;
        }
    } catch (...) {
        // A failure inside a message (no memory for a list) must not unwind
        // through the system's dialog code. A dialog that could not be filled
        // is not left open half empty: it ends as one that could not be made.
        if (message == WM_INITDIALOG) {
            EndDialog(dialog, -1);
            return 1;
        }
    }
    return 0;
}

// The host's main window owns the dialog; without one it has no owner. 1
// only when Find was pressed in this dialog: one ended any other way
// (WM_QUIT, an EndDialog from outside) set no criteria of its own, whatever
// its end code, and the request still holds an earlier dialog's.
int32_t OpenSearchDialog() {
    const HWND owner = FindWindowA(kHostMainWindowClass, nullptr);
    SearchDialogState state;
    const INT_PTR ended = CallHost([&] {
        return RunModalDialog(ThePlugin().texts.searchDialogName, owner, SearchDialogProc, state);
    });
    if (ended == -1) return -1;
    return state.findPressed ? 1 : 0;
}

}  // namespace

BSC_EXPORT bool BSC_STDCALL SearchObjDialog(int32_t action, void* buffer, int32_t size) {
    return Guarded(false, [&] {
        return SearchObjDialog(ThePlugin(), ModuleState<CatalogStore>().table,
                               ModuleState<SearchState>(), action, buffer, size, OpenSearchDialog);
    });
}
