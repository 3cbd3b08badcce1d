/*
 * Shows a rising and setting report as a modal dialog, laid out row by row for each report. The
 * scope's constructor stores the owner window and the title in file-level variables and then
 * registers the presenter. When the presenter is called with a report, it builds the rows and runs
 * the dialog, whose procedure reads the stored title each time the owner-drawn heading is painted.
 * The presenter receives nothing but the report, so this shared state has to stay in place while
 * it is registered. Scopes must not overlap: the end of one unregisters the presenter for both.
 */
#include "host/view/RiseSetWindow.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

#include "astro/JulianDate.h"
#include "host/AnsiText.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "host/RiseSetDialog.h"
#include "host/view/CodedTitle.h"
#include "host/view/DialogTemplate.h"

namespace {

constexpr WORD kTitleId = 100;

HWND g_owner = nullptr;
std::string g_codedTitle;

// The title's coded lines side by side, as the chart's labels are drawn.
void DrawTitle(const DRAWITEMSTRUCT& item) {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    DrawCodedTitle(item.hDC, g_codedTitle, item.rcItem.left, item.rcItem.top);
}

// "HH:MM:SS" from hours after the start of the day.
std::wstring ClockText(double hours) {
    // The remainder is taken after rounding, so 23.9999 hours, which rounds to 86400 seconds,
    // reads 00:00:00 and not 24:00:00.
    const long seconds = std::lround(hours * 3600.0) % (24 * 3600);
    wchar_t text[16];
    std::swprintf(text, 16, L"%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// "51.4769° N", in the host's language.
std::wstring Degrees(double value, const wchar_t* positive, const wchar_t* negative) {
    // The sign is carried by the letter alone: -33.5 becomes 33.5000 with the negative letter, and
    // zero takes the positive one.
    return Utf8ToWide(FixedText(std::fabs(value), 4, TheChartTexts())) + L"\u00b0 " +
           (value < 0 ? negative : positive);
}

// Widens byte by byte without a code page, which is right for ASCII such as the report's date but
// not for UTF-8 or ANSI text.
std::wstring Widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A time of the day; one that comes before the day's rising ends the time
// above the horizon that began the day before, and says so.
std::wstring EventText(const RiseSetReport& report, double hours) {
    std::wstring text = ClockText(hours);
    if (!astro::BeforeTheDaysRising(report.times, hours)) return text;
    const astro::CalendarDate dayBefore = astro::CalendarDateForMjd(report.dateMjd - 1);
    wchar_t date[16];
    std::swprintf(date, 16, L"%04d-%02d-%02d", int(dayBefore.year), int(dayBefore.month),
                  int(dayBefore.day));
    wchar_t note[96];
    std::swprintf(note, 96, TheViewTexts().riseSetAfterRisingOn, date);
    return text + L"  " + note;
}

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
    // The plus flag writes the sign for positive offsets too and %g drops trailing zeros: 5.5
    // gives "+5.5", 0 gives "+0".
    std::swprintf(zone, 32, L"%ls%+g", texts.riseSetZone, report.setup.utcOffsetHours);

    DialogTemplate dialog(texts.riseSetCaption, 270, 112);
    const int16_t labelX = 8, valueX = 70, valueWidth = 192;
    int16_t y = 8;
    dialog.Add(DialogTemplate::kStatic, kTitleId, SS_OWNERDRAW, labelX, y, 254, 11, L"");
    y += 17;
    // Adds a label and its value at the current height, then moves down 11 units. The longest
    // report has five rows, from y = 25 to 79, which leaves the button at 92 clear; more rows need
    // a taller dialog.
    auto row = [&](const wchar_t* label, const std::wstring& value) {
        dialog.Add(DialogTemplate::kStatic, 0xFFFF, SS_LEFT, labelX, y, valueX - labelX - 2, 10,
                   label);
        dialog.Add(DialogTemplate::kStatic, 0xFFFF, SS_LEFT | SS_NOPREFIX, valueX, y, valueWidth,
                   10, value);
        // What the dialog says, for a person watching the log.
        PrintField("rise-set-row", WideToUtf8(std::wstring(label) + L" " + value));
        y += 11;
    };
    row(texts.riseSetDate, Widened(report.date) + L"  (" + zone + L")");
    row(texts.riseSetObserver,
        Degrees(report.setup.observer.latitudeDegrees, texts.north, texts.south) + L",  " +
            Degrees(report.setup.observer.longitudeEastDegrees, texts.east, texts.west));
    // The rising is the reference that EventText compares with, so it is printed plain. Without a
    // rising there is nothing to compare, and the transit is plain too.
    switch (report.times.kind) {
    case astro::RiseSetKind::RisesAndSets:
        row(texts.riseSetRise, ClockText(report.times.riseHours));
        row(texts.riseSetTransit, EventText(report, report.times.transitHours));
        row(texts.riseSetSet, EventText(report, report.times.setHours));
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
    dialog.Add(DialogTemplate::kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 212, 92, 50, 14,
               texts.close);
    // Run holds this function until the dialog closes, so the printed rows are flushed first to be
    // readable meanwhile.
    std::fflush(stdout);
    dialog.Run(g_owner, RiseSetDialogProc, 0);
}

}  // namespace

RiseSetWindowScope::RiseSetWindowScope(HWND owner, const std::string& codedTitle) {
    g_owner = owner;
    g_codedTitle = codedTitle;
    SetRiseSetPresenter(PresentRiseSet);
}

RiseSetWindowScope::~RiseSetWindowScope() {
    // Unregistered before the owner is cleared, so the presenter is not left registered with a
    // null owner.
    SetRiseSetPresenter(nullptr);
    g_owner = nullptr;
}
