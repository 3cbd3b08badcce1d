/*
 * Shows rising, transit and setting times in a modal dialog when they are reported to the host. A
 * RiseSetWindowScope stores the owner window and the star's title in file-level variables and
 * installs PresentRiseSet as the presenter; its destructor takes the presenter out again.
 * PresentRiseSet builds the dialog row by row from the report, and the procedure draws the title
 * itself because its codes need the chart's label drawing.
 */
#include "host/view/RiseSetWindow.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

#include "host/RiseSetDialog.h"
#include "host/view/CodedTitle.h"
#include "host/view/DialogTemplate.h"
#include "host/view/ViewTexts.h"

namespace {

constexpr WORD kTitleId = 100;

// PresentRiseSet is given only the report, so the owner and title reach it through these. They
// hold one scope's values: the end of any scope clears the owner and the presenter.
HWND g_owner = nullptr;
std::string g_codedTitle;

// The title's coded lines side by side, as the chart's labels are drawn.
void DrawTitle(const DRAWITEMSTRUCT& item) {
    // An owner-drawn control gets no background of its own, so it is filled before the text.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    DrawCodedTitle(item.hDC, g_codedTitle, item.rcItem.left, item.rcItem.top);
}

// "HH:MM:SS" from hours after the start of the day.
std::wstring ClockText(double hours) {
    // Rounds to whole seconds before wrapping at 24 hours, so no field can show 60: 23.9999 hours
    // is 86400 seconds and reads 00:00:00, while 25.5 hours reads 01:30:00. Expects hours that are
    // not negative.
    const long seconds = std::lround(hours * 3600.0) % (24 * 3600);
    wchar_t text[16];
    std::swprintf(text, 16, L"%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The sign becomes a letter: -33.86 with N and S gives 33.8600° S. Zero takes the positive letter.
std::wstring Degrees(double value, wchar_t positive, wchar_t negative) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%.4f\u00b0 %lc", std::fabs(value), value < 0 ? negative : positive);
    return text;
}

// Widens byte by byte, which is right for ASCII only.
std::wstring Widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

INT_PTR CALLBACK RiseSetDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kTitleId) {
            DrawTitle(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    case WM_COMMAND:
        if (EndedByClose(dialog, wParam)) return TRUE;
        break;
    }
    return FALSE;
}

void PresentRiseSet(const RiseSetReport& report) {
    const ViewTexts& texts = TheViewTexts();
    wchar_t zone[32];
    // %+g always writes the sign and drops trailing zeros: 2 gives +2 and -3.5 gives -3.5.
    std::swprintf(zone, 32, L"%ls%+g", texts.riseSetZone, report.setup.utcOffsetHours);

    DialogTemplate dialog(texts.riseSetCaption, 240, 112);
    const int16_t labelX = 8, valueX = 70, valueWidth = 132;
    int16_t y = 8;
    dialog.Add(DialogTemplate::kStatic, kTitleId, SS_OWNERDRAW, labelX, y, 224, 11, L"");
    y += 17;
    // Adds a label and its value and moves y on by 11 units. The rows start at 25, so the fifth,
    // the most there can be, ends at 69 + 10 = 79, above the button at 92.
    auto row = [&](const wchar_t* label, const std::wstring& value) {
        dialog.Add(DialogTemplate::kStatic, 0xFFFF, SS_LEFT, labelX, y, valueX - labelX - 2, 10,
                   label);
        dialog.Add(DialogTemplate::kStatic, 0xFFFF, SS_LEFT | SS_NOPREFIX, valueX, y, valueWidth,
                   10, value);
        y += 11;
    };
    row(texts.riseSetDate, Widened(report.date) + L"  (" + zone + L")");
    row(texts.riseSetObserver, Degrees(report.setup.observer.latitudeDegrees, L'N', L'S') +
                                   L",  " +
                                   Degrees(report.setup.observer.longitudeEastDegrees, L'E', L'W'));
    // The transit is given in each case; a star that does not both rise and set gets a sentence in
    // place of the two times.
    switch (report.times.kind) {
    case astro::RiseSetKind::RisesAndSets:
        row(texts.riseSetRise, ClockText(report.times.riseHours));
        row(texts.riseSetTransit, ClockText(report.times.transitHours));
        row(texts.riseSetSet, ClockText(report.times.setHours));
        break;
    case astro::RiseSetKind::AlwaysAbove:
        row(texts.riseSetTransit, ClockText(report.times.transitHours));
        row(L"", texts.riseSetAlwaysAbove);
        break;
    case astro::RiseSetKind::NeverRises:
        row(texts.riseSetTransit, ClockText(report.times.transitHours));
        row(L"", texts.riseSetNeverRises);
        break;
    }
    dialog.Add(DialogTemplate::kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 182, 92, 50, 14,
               texts.close);
    dialog.Run(g_owner, RiseSetDialogProc, 0);
}

}  // namespace

RiseSetWindowScope::RiseSetWindowScope(HWND owner, const std::string& codedTitle) {
    // The owner and title are in place before the presenter that reads them, and the destructor
    // removes the presenter first.
    g_owner = owner;
    g_codedTitle = codedTitle;
    SetRiseSetPresenter(PresentRiseSet);
}

RiseSetWindowScope::~RiseSetWindowScope() {
    SetRiseSetPresenter(nullptr);
    g_owner = nullptr;
}
