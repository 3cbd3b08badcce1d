/*
 * Shows the key list in a modal dialog whose controls are placed in pixels after measuring.
 * ShowKeyList adds a pair of static controls per line at placeholder positions; on WM_INITDIALOG,
 * LayOut measures the texts in the dialog's font, gets the cells from LayOutKeyList, moves the
 * controls and fits the window round them. Both steps find a line's controls by the same index, so
 * the identifiers and the order of the list must agree.
 */
#include "host/view/KeysDialog.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "host/AnsiText.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "host/view/DialogTemplate.h"
#include "host/view/KeyListLayout.h"
#include "host/view/ScopedGdi.h"

namespace {

// Line i has the identifiers 200 + i and 300 + i, so the ranges stay apart for up to 100 lines.
constexpr WORD kFirstKeysId = 200;
constexpr WORD kFirstActionId = 300;
constexpr int32_t kButtonWidthPx = 80;
constexpr int32_t kButtonHeightPx = 24;

int32_t TextWidth(HDC dc, const wchar_t* text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text, int(wcslen(text)), &size);
    return int32_t(size.cx);
}

int32_t ClientWidth(HWND control) {
    RECT client = {};
    GetClientRect(control, &client);
    return client.right - client.left;
}

void Place(HWND control, const KeyListCell& cell) {
    // No repaint is asked for: the layout runs during WM_INITDIALOG, before the dialog is shown.
    MoveWindow(control, cell.leftPx, cell.topPx, cell.widthPx, cell.heightPx, FALSE);
}

// Measures the texts in the dialog's font and lays the controls out, the
// dialog round them, centred on its owner.
void LayOut(HWND dialog) {
    const ViewTexts& texts = TheViewTexts();
    const ScopedWindowDc dc(dialog);
    // A window's DC starts with the system font, not the dialog's, so measuring without this would
    // give widths that do not fit the drawn text.
    const ScopedSelection font(dc.Get(), HFONT(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.Get(), &metrics);
    std::vector<KeyListTextWidths> widths;
    for (const KeyHelp& line : texts.keyList)
        widths.push_back({TextWidth(dc.Get(), line.keys), TextWidth(dc.Get(), line.action)});
    KeyListSpacing spacing;
    spacing.lineHeightPx = metrics.tmHeight + 3;
    spacing.marginPx = 12;
    // An average character width of 6 gives a gap of 2 * 6 + 8 = 20.
    spacing.columnGapPx = 2 * metrics.tmAveCharWidth + 8;
    const KeyListLayout layout = LayOutKeyList(widths, spacing);

    for (size_t i = 0; i < kKeyHelpLines; ++i) {
        const HWND keys = GetDlgItem(dialog, int(kFirstKeysId + i));
        const HWND action = GetDlgItem(dialog, int(kFirstActionId + i));
        Place(keys, layout.keys[i]);
        Place(action, layout.actions[i]);
        // Each cell as laid out and its text, for a test to hold them against.
        PrintField("key-help", std::to_string(ClientWidth(keys)) + " " +
                                   std::to_string(widths[i].keysPx) + " " +
                                   std::to_string(ClientWidth(action)) + " " +
                                   std::to_string(widths[i].actionPx) + " " +
                                   WideToUtf8(texts.keyList[i].keys) + " | " +
                                   WideToUtf8(texts.keyList[i].action));
    }
    std::fflush(stdout);

    const int32_t clientWidth = layout.widthPx;
    // The table's height already includes its lower margin, so the button starts right there: a
    // table 200 high gives a client height of 200 + 24 + 12 = 236.
    const int32_t clientHeight = layout.heightPx + kButtonHeightPx + spacing.marginPx;
    MoveWindow(GetDlgItem(dialog, IDOK), clientWidth - spacing.marginPx - kButtonWidthPx,
               layout.heightPx, kButtonWidthPx, kButtonHeightPx, FALSE);
    FitAndCentreOnOwner(dialog, clientWidth, clientHeight);
}

INT_PTR CALLBACK KeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        LayOut(dialog);
        return TRUE;
    case WM_COMMAND:
        if (EndedByClose(dialog, wParam)) return TRUE;
        break;
    }
    return FALSE;
}

}  // namespace

void ShowKeyList(HWND owner) {
    const ViewTexts& texts = TheViewTexts();
    // Sizes in dialog units do not matter: the dialog lays itself out in
    // pixels once it knows its font.
    DialogTemplate dialog(texts.keysCaption, 200, 200);
    for (size_t i = 0; i < kKeyHelpLines; ++i) {
        // Without SS_NOPREFIX an ampersand in a text would turn into an underline, and wrapping
        // would break the one-line cells.
        const DWORD style = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        dialog.Add(DialogTemplate::kStatic, WORD(kFirstKeysId + i), style, 0, 0, 10, 8,
                   texts.keyList[i].keys);
        dialog.Add(DialogTemplate::kStatic, WORD(kFirstActionId + i), style, 0, 0, 10, 8,
                   texts.keyList[i].action);
    }
    dialog.Add(DialogTemplate::kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 50, 14,
               texts.close);
    dialog.Run(owner, KeysDialogProc, 0);
}
