/*
 * Copies a drawn chart frame into a bitmap of its own and shows it in a modal dialog with a title
 * and a Close button beneath. CopyDetailPicture must run first, while the frame still holds the
 * drawing; ShowDetailPicture then passes the picture and title to the dialog procedure, which
 * sizes the window on WM_INITDIALOG and paints from the copy on WM_PAINT.
 */
#include "host/view/DetailView.h"

#include "host/HostTexts.h"
#include "host/view/CodedTitle.h"
#include "host/view/DialogTemplate.h"
#include "host/view/ScopedGdi.h"

namespace {

constexpr int32_t kButtonStripPx = 40;
constexpr int32_t kButtonWidthPx = 90;
constexpr int32_t kButtonHeightPx = 26;

// Borrows the picture without owning it; that holds because Run is modal, so ShowDetailPicture's
// arguments outlive the dialog.
struct DetailDialogData {
    const DetailPicture* picture;
    std::string codedTitle;
};

// The title's coded lines side by side in the strip under the picture.
void DrawTitle(HDC dc, const DetailDialogData& data) {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // Centres the text in the strip, one pixel up: (40 - 14) / 2 - 1 = 12 pixels below the
    // picture.
    DrawCodedTitle(dc, data.codedTitle, 10,
                   data.picture->heightPx + (kButtonStripPx - kCodedTitleFontPx) / 2 - 1);
}

// Sizes the dialog to the picture and the strip with the button under it.
void FitToPicture(HWND dialog, const DetailPicture& picture) {
    FitAndCentreOnOwner(dialog, picture.widthPx, picture.heightPx + kButtonStripPx);
    // The button ends 10 pixels from the right edge and is centred in the strip: for a picture 400
    // wide its left is 300, and its top is (40 - 26) / 2 = 7 below the picture.
    SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, picture.widthPx - kButtonWidthPx - 10,
                 picture.heightPx + (kButtonStripPx - kButtonHeightPx) / 2, kButtonWidthPx,
                 kButtonHeightPx, SWP_NOZORDER);
}

INT_PTR CALLBACK DetailDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* data = reinterpret_cast<const DetailDialogData*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        FitToPicture(dialog, *reinterpret_cast<const DetailDialogData*>(lParam)->picture);
        return TRUE;
    case WM_PAINT: {
        ScopedPaint paint(dialog);
        ScopedDc source(CreateCompatibleDC(paint.Dc()));
        // `data` is null until WM_INITDIALOG has stored it.
        if (data && source.Get()) {
            const DetailPicture& picture = *data->picture;
            ScopedSelection select(source.Get(), picture.bitmap.Get());
            BitBlt(paint.Dc(), 0, 0, picture.widthPx, picture.heightPx, source.Get(), 0, 0,
                   SRCCOPY);
            SetBkMode(paint.Dc(), TRANSPARENT);
            DrawTitle(paint.Dc(), *data);
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (EndedByClose(dialog, wParam)) return TRUE;
        break;
    }
    return FALSE;
}

}  // namespace

DetailPicture CopyDetailPicture(const ChartCanvas& frame) {
    DetailPicture copy;
    const ScopedWindowDc screen(nullptr);
    ScopedDc target(CreateCompatibleDC(screen.Get()));
    // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    copy.bitmap.Reset(CreateCompatibleBitmap(screen.Get(), frame.Width(), frame.Height()));
    if (!copy.bitmap.Valid() || !target.Get()) return copy;
    copy.widthPx = frame.Width();
    copy.heightPx = frame.Height();
    ScopedSelection select(target.Get(), copy.bitmap.Get());
    BitBlt(target.Get(), 0, 0, copy.widthPx, copy.heightPx, frame.Dc(), 0, 0, SRCCOPY);
    return copy;
}

void ShowDetailPicture(HWND owner, const DetailPicture& picture, const std::wstring& caption,
                       const std::string& codedTitle) {
    if (!picture.bitmap.Valid()) return;
    const DetailDialogData data{&picture, codedTitle};
    // Placeholder size in dialog units; FitToPicture replaces it in pixels.
    DialogTemplate dialog(caption, 200, 150);
    dialog.Add(DialogTemplate::kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 50, 14,
               TheViewTexts().close);
    dialog.Run(owner, DetailDialogProc, LPARAM(&data));
}
