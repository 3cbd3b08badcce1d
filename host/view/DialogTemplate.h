#pragma once
// The host's own small dialogs (chart date, rising/setting), laid out in
// dialog units and built in memory: the template format of
// DialogBoxIndirectParamW, so they get the dialog manager's keyboard handling
// (Tab, access keys, Enter and Escape) like the plug-in's dialogs.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class DialogTemplate {
public:
    // A modal dialog with a caption and a system menu, centred on its owner,
    // in "MS Shell Dlg" 8 point; size in dialog units.
    DialogTemplate(const std::wstring& caption, int16_t widthDu, int16_t heightDu);

    // Control kinds by their predefined class.
    enum Kind : WORD { kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082 };
    void Add(Kind kind, WORD id, DWORD style, int16_t x, int16_t y, int16_t widthDu,
             int16_t heightDu, const std::wstring& text);

    // Runs the dialog; its EndDialog result, or -1 when it cannot be made.
    INT_PTR Run(HWND owner, DLGPROC procedure, LPARAM parameter) const;

private:
    void AlignToDword();
    void AppendWord(WORD value);
    void AppendDword(DWORD value);
    void AppendText(const std::wstring& text);

    std::vector<WORD> words_;  // the template, as the words it is made of
    size_t countAt_ = 0;       // where the control count sits
};

// For a dialog whose one button is Close: OK, Cancel and Escape end it with
// IDOK. True when the WM_COMMAND's `wParam` was one of them.
bool EndedByClose(HWND dialog, WPARAM wParam);

// Gives the dialog a client area of `clientWidthPx` by `clientHeightPx` and
// centres it on its owner, kept on the screen's top-left edges.
void FitAndCentreOnOwner(HWND dialog, int32_t clientWidthPx, int32_t clientHeightPx);
