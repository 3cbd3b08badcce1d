#include "host/view/DialogTemplate.h"

#include <algorithm>

namespace {

constexpr WORD kFontPoints = 8;
constexpr wchar_t kFontName[] = L"MS Shell Dlg";

}  // namespace

DialogTemplate::DialogTemplate(const std::wstring& caption, int16_t widthDu, int16_t heightDu) {
    // DLGTEMPLATE: style, extended style, control count, x, y, cx, cy.
    AppendDword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    AppendDword(0);
    countAt_ = words_.size();
    AppendWord(0);
    AppendWord(0);
    AppendWord(0);
    AppendWord(WORD(widthDu));
    AppendWord(WORD(heightDu));
    AppendWord(0);  // no menu
    AppendWord(0);  // the standard dialog class
    AppendText(caption);
    AppendWord(kFontPoints);
    AppendText(kFontName);
}

void DialogTemplate::Add(Kind kind, WORD id, DWORD style, int16_t x, int16_t y, int16_t widthDu,
                         int16_t heightDu, const std::wstring& text) {
    // DLGITEMTEMPLATE, on a DWORD boundary: style, extended style, x, y, cx,
    // cy, id; then the class as an atom, the text, no creation data.
    AlignToDword();
    AppendDword(style | WS_CHILD | WS_VISIBLE);
    AppendDword(0);
    AppendWord(WORD(x));
    AppendWord(WORD(y));
    AppendWord(WORD(widthDu));
    AppendWord(WORD(heightDu));
    AppendWord(id);
    AppendWord(0xFFFF);
    AppendWord(kind);
    AppendText(text);
    AppendWord(0);
    ++words_[countAt_];
}

INT_PTR DialogTemplate::Run(HWND owner, DLGPROC procedure, LPARAM parameter) const {
    // DialogBoxIndirectParamW wants the template DWORD-aligned: a vector of
    // words is only WORD-aligned, so it is copied into DWORD storage.
    std::vector<DWORD> aligned((words_.size() + 1) / 2, 0);
    std::copy(words_.begin(), words_.end(), reinterpret_cast<WORD*>(aligned.data()));
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                   reinterpret_cast<LPCDLGTEMPLATEW>(aligned.data()), owner,
                                   procedure, parameter);
}

void DialogTemplate::AlignToDword() {
    if (words_.size() % 2 != 0) words_.push_back(0);
}

void DialogTemplate::AppendWord(WORD value) { words_.push_back(value); }

void DialogTemplate::AppendDword(DWORD value) {
    words_.push_back(WORD(value & 0xFFFF));
    words_.push_back(WORD(value >> 16));
}

void DialogTemplate::AppendText(const std::wstring& text) {
    for (wchar_t c : text) words_.push_back(WORD(c));
    words_.push_back(0);
}

void FitAndCentreOnOwner(HWND dialog, int32_t clientWidthPx, int32_t clientHeightPx) {
    RECT frame = {0, 0, clientWidthPx, clientHeightPx};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int32_t width = frame.right - frame.left;
    const int32_t height = frame.bottom - frame.top;
    RECT owner = {};
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    const int32_t x = owner.left + (owner.right - owner.left - width) / 2;
    const int32_t y = owner.top + (owner.bottom - owner.top - height) / 2;
    SetWindowPos(dialog, nullptr, x > 0 ? x : 0, y > 0 ? y : 0, width, height, SWP_NOZORDER);
}

bool EndedByClose(HWND dialog, WPARAM wParam) {
    if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return false;
    EndDialog(dialog, IDOK);
    return true;
}
