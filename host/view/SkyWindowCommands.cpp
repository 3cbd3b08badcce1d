// The sky window's menu commands. The plug-in's own dialogs run inside its
// exports (SearchObjDialog, ShowOptionsDialog) and find this window as their
// owner; the host's dialogs (date, rising/setting, detail view, saving) are
// owned by it too, so every box stays above the chart it belongs to.
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "host/AnsiText.h"
#include "host/ChartCanvas.h"
#include "host/DescriptionReading.h"
#include "host/HostOutput.h"
#include "host/view/DateDialog.h"
#include "host/view/DetailView.h"
#include "host/view/RiseSetWindow.h"
#include "host/view/SkyMenu.h"
#include "host/view/SkyWindow.h"
#include "host/view/ViewTexts.h"

namespace {

constexpr double kMenuZoom = 1.5;
// The detail view shows a square of this share of the chart's field around
// the star, in a picture of this size.
constexpr double kDetailShareOfField = 0.25;
constexpr int32_t kDetailSizePx = 480;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

}  // namespace

void SkyWindow::OnCommand(WORD command) {
    if (!chart_) return;
    switch (command) {
    case kCommandSavePng: SavePicture(); break;
    case kCommandExit: DestroyWindow(main_); break;
    case kCommandFind: FindStar(); break;
    case kCommandRiseSet: ShowRiseSet(); break;
    case kCommandDetail: OpenDetailView(); break;
    case kCommandZoomIn: Zoom(1.0 / kMenuZoom, ChartWidth() / 2.0, ChartHeight() / 2.0); break;
    case kCommandZoomOut: Zoom(kMenuZoom, ChartWidth() / 2.0, ChartHeight() / 2.0); break;
    case kCommandDate: ChangeDate(); break;
    case kCommandOptions: ChangeOptions(); break;
    case kCommandKeys: ShowKeys(); break;
    }
}

// The star's proper name, or its HR number, for a window caption: caption
// fonts need not have the Greek letters of a designation.
std::wstring SkyWindow::StarTitle(int32_t index) const {
    const std::vector<std::string> lines = ReadableDescriptionLines(chart_->Description(index));
    if (lines.size() >= 7) return Utf8ToWide(lines[1]);
    return L"HR " + std::to_wstring(chart_->HrNumber(index));
}

void SkyWindow::FindStar() {
    // The plug-in's message box for an absent star goes to the window at the
    // top of the desktop: this one, brought there first.
    SetForegroundWindow(main_);
    BringWindowToTop(main_);
    const SkyChart::Found found = chart_->Search();
    if (found.index <= 0) return;
    view_.CentreOn(found.raDeg, found.decDeg);
    Rerender();
    Select(found.index);
}

void SkyWindow::ChangeOptions() {
    // The option dialog's owner is the foreground window.
    SetForegroundWindow(main_);
    if (chart_->ShowOptions() == 1) {
        chart_->Redraw();
        InvalidateRect(chartWindow_, nullptr, FALSE);
    }
}

void SkyWindow::ShowRiseSet() {
    if (!selected_) {
        MessageBoxW(main_, TheViewTexts().noStarSelected, TheViewTexts().riseSetCaption,
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    const RiseSetWindowScope scope(main_, chart_->NameAndDesignation(selected_));
    chart_->RiseSet(selected_);
}

void SkyWindow::ChangeDate() {
    std::string date = setup_.isoDate;
    if (!AskChartDate(main_, date) || date == setup_.isoDate) return;
    setup_.isoDate = date;
    PrintField("date", date);
    Rerender();
    if (selected_) Select(selected_);
}

void SkyWindow::SavePicture() {
    wchar_t path[MAX_PATH] = {};
    const std::wstring suggestion = Utf8ToWide(setup_.pngPath);
    suggestion.copy(path, MAX_PATH - 1);
    // The folder the host runs in, where the data files and settings are.
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrInitialDir = folder;
    dialog.hwndOwner = main_;
    dialog.lpstrFilter = TheViewTexts().pngFilter;
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return;
    const std::string file = WideToUtf8(path);
    try {
        WritePng(chart_->Frame(), file);
    } catch (const std::runtime_error&) {
        MessageBoxW(main_, TheViewTexts().saveFailed, TheViewTexts().menuFile + 1,
                    MB_OK | MB_ICONERROR);
        return;
    }
    setup_.pngPath = file;
    PrintField("saved", file);
    std::fflush(stdout);
}

void SkyWindow::OpenDetailView() {
    DrawnStarCentre star;
    if (!selected_ || !chart_->CentreOf(selected_, star)) {
        MessageBoxW(main_, TheViewTexts().noStarSelected, TheViewTexts().detailCaption,
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The square of sky around the star, as an RA/Dec window.
    double ra = 0, dec = 0;
    if (!view_.PositionAt(ChartWidth(), ChartHeight(), star.xPx + 0.5, star.yPx + 0.5, ra, dec))
        return;
    const double halfDeg = view_.FieldDeg() * kDetailShareOfField / 2;
    const double decFrom = std::max(-90.0, dec - halfDeg);
    const double decTo = std::min(90.0, dec + halfDeg);
    const double cosDec = std::cos(std::min(89.0, std::fabs(dec)) * kRadiansPerDegree);
    const double halfRa = std::min(180.0, halfDeg / cosDec);
    double raFrom = ra - halfRa;
    double raTo = ra + halfRa;
    if (raFrom < 0) {  // the plug-in unwraps a window that runs past 360, not below 0
        raFrom += 360;
        raTo += 360;
    }
    SkyViewState detail = view_;
    detail.CentreOn(ra, dec);
    detail.ZoomAbout(kDetailSizePx, kDetailSizePx, kDetailSizePx / 2.0, kDetailSizePx / 2.0,
                     2 * halfDeg * 1.1 / view_.FieldDeg());
    chart_->RenderDetail(detail, raFrom, raTo, decFrom, decTo, kDetailSizePx, kDetailSizePx,
                         setup_.isoDate);
    // The picture is copied; the chart and its stars come back at once.
    const DetailPicture picture = CopyDetailPicture(chart_->Frame());
    Rerender();
    ShowDetailPicture(main_, picture,
                      std::wstring(TheViewTexts().detailCaption) + L":   " + StarTitle(selected_),
                      chart_->NameAndDesignation(selected_));
}

void SkyWindow::ShowKeys() {
    MessageBoxW(main_, TheViewTexts().keysText, TheViewTexts().keysCaption,
                MB_OK | MB_ICONINFORMATION);
}
