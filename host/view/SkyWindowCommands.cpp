#include "host/view/SkyWindowCommands.h"

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "host/AnsiText.h"
#include "host/ChartCanvas.h"
#include "host/DescriptionReading.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "host/view/DateDialog.h"
#include "host/view/DetailView.h"
#include "host/view/KeysDialog.h"
#include "host/view/RiseSetWindow.h"
#include "host/view/SkyChart.h"
#include "host/view/SkyMenu.h"
#include "host/view/SkyViewState.h"

namespace {

constexpr double kMenuZoom = 1.5;
// The detail view shows a square of this share of the chart's field around
// the star, in a picture of this size.
constexpr double kDetailShareOfField = 0.25;
constexpr int32_t kDetailSizePx = 480;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

}  // namespace

void SkyWindowCommands::Run(WORD command) {
    if (!window_.chart()) return;
    switch (command) {
    case kCommandSavePng: SavePicture(); break;
    case kCommandExit: DestroyWindow(window_.mainWindow()); break;
    case kCommandFind: FindStar(); break;
    case kCommandRiseSet: ShowRiseSet(); break;
    case kCommandDetail: OpenDetailView(); break;
    case kCommandZoomIn: ZoomAtMiddle(1.0 / kMenuZoom); break;
    case kCommandZoomOut: ZoomAtMiddle(kMenuZoom); break;
    case kCommandDate: ChangeDate(); break;
    case kCommandOptions: ChangeOptions(); break;
    case kCommandKeys: ShowKeys(); break;
    }
}

void SkyWindowCommands::ZoomAtMiddle(double factor) {
    window_.zoomAt(factor, window_.ChartWidth() / 2.0, window_.ChartHeight() / 2.0);
}

// The star's proper name, or its HR number, for a window caption: caption
// fonts need not have the Greek letters of a designation.
std::wstring SkyWindowCommands::StarTitle(int32_t index) const {
    const SkyChart& chart = *window_.chart();
    const std::vector<std::string> lines = ReadableDescriptionLines(chart.Description(index));
    if (lines.size() >= 7) return Utf8ToWide(lines[1]);
    return L"HR " + std::to_wstring(chart.HrNumber(index));
}

void SkyWindowCommands::FindStar() {
    // The plug-in's message box for an absent star goes to the window at the
    // top of the desktop: this one, brought there first.
    SetForegroundWindow(window_.mainWindow());
    BringWindowToTop(window_.mainWindow());
    const SkyChart::Found found = window_.chart()->Search();
    if (found.index <= 0) return;
    window_.view.CentreOn(found.raDeg, found.decDeg);
    window_.drawAnew();
    window_.selectStar(found.index);
}

void SkyWindowCommands::ChangeOptions() {
    // The option dialog's owner is the foreground window.
    SetForegroundWindow(window_.mainWindow());
    SkyChart& chart = *window_.chart();
    if (chart.ShowOptions() == 1) {
        chart.Redraw();
        InvalidateRect(window_.chartWindow(), nullptr, FALSE);
    }
}

void SkyWindowCommands::ShowRiseSet() {
    const int32_t selected = window_.selectedStar();
    if (!selected) {
        MessageBoxW(window_.mainWindow(), TheViewTexts().noStarSelected,
                    TheViewTexts().riseSetCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    SkyChart& chart = *window_.chart();
    const RiseSetWindowScope scope(window_.mainWindow(), chart.NameAndDesignation(selected));
    chart.RiseSet(selected);
}

void SkyWindowCommands::ChangeDate() {
    std::string date = isoDate_;
    if (!AskChartDate(window_.mainWindow(), date) || date == isoDate_) return;
    isoDate_ = date;
    PrintField("date", date);
    window_.drawAnew();
    // The description shown is the new pass's.
    if (const int32_t selected = window_.selectedStar()) window_.selectStar(selected);
}

void SkyWindowCommands::SavePicture() {
    wchar_t path[MAX_PATH] = {};
    const std::wstring suggestion = Utf8ToWide(pngPath_);
    suggestion.copy(path, MAX_PATH - 1);
    // The folder the host runs in, where the data files and settings are.
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrInitialDir = folder;
    dialog.hwndOwner = window_.mainWindow();
    dialog.lpstrFilter = TheViewTexts().pngFilter;
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return;
    const std::string file = WideToUtf8(path);
    try {
        WritePng(window_.chart()->Frame(), file);
    } catch (const std::runtime_error&) {
        MessageBoxW(window_.mainWindow(), TheViewTexts().saveFailed, TheViewTexts().menuFile + 1,
                    MB_OK | MB_ICONERROR);
        return;
    }
    pngPath_ = file;
    PrintField("saved", file);
    std::fflush(stdout);
}

void SkyWindowCommands::OpenDetailView() {
    SkyChart& chart = *window_.chart();
    const SkyViewState& view = window_.view;
    const int32_t selected = window_.selectedStar();
    DrawnStarCentre star;
    if (!selected || !chart.CentreOf(selected, star)) {
        MessageBoxW(window_.mainWindow(), TheViewTexts().noStarSelected,
                    TheViewTexts().detailCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The square of sky around the star, as an RA/Dec window.
    double ra = 0, dec = 0;
    if (!view.PositionAt(window_.ChartWidth(), window_.ChartHeight(), star.xPx + 0.5,
                         star.yPx + 0.5, ra, dec))
        return;
    const double halfDeg = view.FieldDeg() * kDetailShareOfField / 2;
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
    SkyViewState detail = view;
    detail.CentreOn(ra, dec);
    detail.ZoomAbout(kDetailSizePx, kDetailSizePx, kDetailSizePx / 2.0, kDetailSizePx / 2.0,
                     2 * halfDeg * 1.1 / view.FieldDeg());
    chart.RenderDetail(detail, raFrom, raTo, decFrom, decTo, kDetailSizePx, kDetailSizePx,
                       isoDate_);
    // The picture is copied; the chart and its stars come back at once.
    const DetailPicture picture = CopyDetailPicture(chart.Frame());
    window_.drawAnew();
    ShowDetailPicture(window_.mainWindow(), picture,
                      std::wstring(TheViewTexts().detailCaption) + L":   " + StarTitle(selected),
                      chart.NameAndDesignation(selected));
}

void SkyWindowCommands::ShowKeys() { ShowKeyList(window_.mainWindow()); }
