/*
 * Asks for a chart date in a small modal dialog built in memory. AskChartDate lays out the
 * controls and hands the dialog a DateRequest; the dialog procedure fills the edit field from it
 * and writes back to it once OK finds a valid date. The caller's string is changed after that, so
 * Cancel, or a dialog that cannot be made, leaves it as it was.
 */
#include "host/view/DateDialog.h"

#include "host/ChartOptions.h"
#include "host/HostOptions.h"
#include "host/HostTexts.h"
#include "host/view/DialogTemplate.h"

namespace {

constexpr WORD kDateEditId = 101;
// The length of YYYY-MM-DD: 4 + 1 + 2 + 1 + 2.
constexpr int kDateCharacters = 10;

struct DateRequest {
    std::string isoDate;
};

INT_PTR CALLBACK DateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG stores the pointer, since a dialog gets messages before that one;
    // the OK branch runs later and can use it.
    auto* request = reinterpret_cast<DateRequest*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        request = reinterpret_cast<DateRequest*>(lParam);
        SendDlgItemMessageW(dialog, kDateEditId, EM_LIMITTEXT, kDateCharacters, 0);
        SetDlgItemTextA(dialog, kDateEditId, request->isoDate.c_str());
        SendDlgItemMessageW(dialog, kDateEditId, EM_SETSEL, 0, -1);
        return TRUE;  // the focus goes to the edit field, the first tab stop
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char text[kDateCharacters + 2] = {};
            GetDlgItemTextA(dialog, kDateEditId, text, sizeof text);
            try {
                // Called for its check alone: the result is dropped, and a UsageError means the
                // text is not a date, so the dialog stays open with the text selected for
                // retyping.
                ModifiedJulianDate(text);
            } catch (const UsageError&) {
                MessageBoxW(dialog, TheViewTexts().dateInvalid, TheViewTexts().dateCaption,
                            MB_OK | MB_ICONERROR);
                SetFocus(GetDlgItem(dialog, kDateEditId));
                SendDlgItemMessageW(dialog, kDateEditId, EM_SETSEL, 0, -1);
                return TRUE;
            }
            request->isoDate = text;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

bool AskChartDate(HWND owner, std::string& isoDate) {
    const ViewTexts& texts = TheViewTexts();
    DialogTemplate dialog(texts.dateCaption, 180, 58);
    dialog.Add(DialogTemplate::kStatic, 0xFFFF, SS_LEFT, 8, 10, 90, 10, texts.dateLabel);
    dialog.Add(DialogTemplate::kEdit, kDateEditId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 100,
               8, 72, 13, L"");
    dialog.Add(DialogTemplate::kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 68, 36,
               50, 14, texts.ok);
    dialog.Add(DialogTemplate::kButton, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 122, 36, 50, 14,
               texts.cancel);
    DateRequest request{isoDate};
    if (dialog.Run(owner, DateDialogProc, LPARAM(&request)) != IDOK) return false;
    isoDate = request.isoDate;
    return true;
}
