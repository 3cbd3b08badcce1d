/*
 * Makes the main window with its chart child and side panel, and routes their messages. HandleMain
 * and HandleChart pass mouse, wheel and keys to input_ and commands to commands_; both parts act
 * back on the window through link_, whose drawAnew is Rerender. Rerender has the chart draw a
 * frame of view_ at the chart window's size; PaintChart copies that frame and adds ring, hover
 * label and focus mark, so a change in those needs a repaint, not a new frame. The order is
 * constructor, Attach, RunMessageLoop: until Attach sets chart_, Rerender and the commands return
 * at once.
 */
#include "host/view/SkyWindow.h"

#include <windowsx.h>

#include <cstdio>
#include <cwchar>
#include <stdexcept>

#include "host/AnsiText.h"
#include "host/DescriptionReading.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "host/MainWindow.h"
#include "host/WineFonts.h"
#include "plugin/HostVocabulary.h"
#include "host/view/SkyMenu.h"
#include "host/view/WindowProcedure.h"

namespace {

constexpr wchar_t kChartClass[] = L"TavorlinSkyChart";
constexpr int kChartControlId = 1;
constexpr int kPanelControlId = 2;
constexpr int32_t kPanelWidthPx = 360;
constexpr int32_t kHoverFontPx = 13;
constexpr int32_t kHoverPaddingPx = 5;
constexpr COLORREF kSelectionColour = RGB(255, 190, 40);
constexpr COLORREF kHoverBackground = RGB(32, 38, 72);
constexpr COLORREF kHoverBorder = RGB(150, 160, 200);
constexpr COLORREF kHoverText = RGB(255, 255, 255);

// Widens byte by byte, which is right for ASCII only. The cast through unsigned char keeps a byte
// above 127 from being sign-extended into a wrong wide character.
std::wstring Widened(const char* ascii) {
    std::wstring wide;
    for (const char* c = ascii; *c; ++c) wide += wchar_t(static_cast<unsigned char>(*c));
    return wide;
}

void RegisterClasses(HINSTANCE instance, WNDPROC mainProcedure, WNDPROC chartProcedure) {
    static const std::wstring mainClass = Widened(kHostMainWindowClass);
    WNDCLASSW main = {};
    main.lpfnWndProc = mainProcedure;
    main.hInstance = instance;
    main.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    main.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));      // IDI_APPLICATION
    // Win32 takes a system colour plus one as a class brush, so that colour 0 is not mistaken for
    // no brush.
    main.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    main.lpszClassName = mainClass.c_str();
    // Registered once per process, by this window alone: a class of that name
    // made by another part of the host would bring its own window procedure.
    if (!RegisterClassW(&main))
        throw std::runtime_error("cannot register the main window class");

    WNDCLASSW chart = {};
    // Without CS_DBLCLKS Windows would send a second WM_LBUTTONDOWN instead of the
    // WM_LBUTTONDBLCLK that HandleChart waits for. The class has no background brush, since
    // PaintChart covers the whole client area.
    chart.style = CS_DBLCLKS;
    chart.lpfnWndProc = chartProcedure;
    chart.hInstance = instance;
    chart.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));  // IDC_CROSS
    chart.lpszClassName = kChartClass;
    if (!RegisterClassW(&chart) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the chart window class");
}

std::wstring WideTitle(const std::string& title) { return AnsiToWide(title); }

}  // namespace

// Members are initialised in the order the class declares them: view_ before the link that refers
// to it, the link before the two parts that keep it. The windows and the panel do not exist yet at
// that point, so the parts must not ask the link for them while being constructed.
SkyWindow::SkyWindow(const SkyWindowSetup& setup, const SkyViewState& view)
    : view_(view),
      link_(LinkForParts()),
      input_(link_),
      commands_(link_, setup.isoDate, setup.pngPath) {
    RegisterWineFonts();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClasses(instance,
                    OwnedWindowProcedure<SkyWindow, &SkyWindow::main_, &SkyWindow::HandleMain>,
                    OwnedWindowProcedure<SkyWindow, &SkyWindow::chartWindow_,
                                         &SkyWindow::HandleChart>);
    hoverFonts_ = std::make_unique<ChartFonts>(kHoverFontPx);

    // The client area holds the chart at its asked size and the panel.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // With the default setup the client area is 800 + 360 = 1160 by 600. TRUE reserves room for
    // the menu bar, which comes only with Attach; until then the client area is taller by that
    // bar. The adjusted rectangle starts at negative coordinates, hence the differences in the
    // call below.
    RECT frame = {0, 0, setup.chartWidthPx + kPanelWidthPx, setup.chartHeightPx};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    main_ = CreateWindowExW(0, Widened(kHostMainWindowClass).c_str(),
                            WideTitle(setup.title).c_str(),
                            style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!main_) throw std::runtime_error("cannot create the main window (is there a display?)");
    chartWindow_ = CreateWindowExW(0, kChartClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0,
                                   setup.chartWidthPx, setup.chartHeightPx, main_,
                                   HMENU(INT_PTR(kChartControlId)), instance, this);
    if (!chartWindow_) throw std::runtime_error("cannot create the chart window");
    panel_ = std::make_unique<DescriptionPanel>(main_, kPanelControlId);
    panel_->SetTabNext(chartWindow_);
    // The first Layout to get past its own guard, as both the chart window and the panel exist
    // only now.
    Layout();
    ShowWindow(main_, SW_SHOWNORMAL);
    UpdateWindow(main_);
    SetForegroundWindow(main_);
    SetFocus(chartWindow_);
    PrintDialogFrame();
}

SkyWindow::~SkyWindow() {
    // After a normal close the window is already gone, hence the test. Destroying it here, before
    // the members go, means that the messages sent meanwhile still find input_, commands_ and
    // panel_ alive.
    if (IsWindow(main_)) DestroyWindow(main_);
}

// Keeps a plain pointer: the chart is not owned and must outlive its use by this window.
void SkyWindow::Attach(SkyChart& chart) {
    chart_ = &chart;
    // The menu carries the plug-in's command texts, so it comes with the chart.
    ScopedMenu menu(BuildSkyMenu(chart.SearchCaption(), chart.AdvancedCommandText()));
    // A menu set on a window is destroyed with that window, so ownership is given up on success;
    // on failure ScopedMenu keeps it.
    if (SetMenu(main_, menu.Get())) menu.Release();
    accelerators_.Reset(BuildSkyAccelerators());
    Layout();  // the menu bar took its height: this draws the first view
    // Layout draws by way of the chart's WM_SIZE, which does not come if the chart window keeps
    // its size. A rendered width still at 0 shows that no frame was made.
    if (renderedWidth_ == 0) Rerender();
    PrintField("view", "ready");
    std::fflush(stdout);
}

int SkyWindow::RunMessageLoop() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; testing for more than 0 ends the loop
    // on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Accelerators are tried first and sent to main_ as WM_COMMAND, whichever child has the
        // focus. A translated key must not be dispatched too, or it would act twice.
        if (accelerators_.Get() && TranslateAcceleratorW(main_, accelerators_.Get(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

// The lambdas capture this and read the members when called, so they can be made before the
// windows, the panel and input_, and later see the chart that Attach sets. The panel one
// dereferences panel_ and needs it to exist.
SkyWindowLink SkyWindow::LinkForParts() {
    SkyWindowLink link(view_);
    link.chart = [this] { return chart_; };
    link.mainWindow = [this] { return main_; };
    link.chartWindow = [this] { return chartWindow_; };
    link.panel = [this]() -> DescriptionPanel& { return *panel_; };
    link.drawAnew = [this] { Rerender(); };
    link.selectedStar = [this] { return input_.Selected(); };
    link.selectStar = [this](int32_t index) { input_.Select(index); };
    link.zoomAt = [this](double factor, double xPx, double yPx) {
        input_.Zoom(factor, xPx, yPx);
    };
    return link;
}

void SkyWindow::Layout() {
    // WM_SIZE can arrive while the constructor is still making the children.
    if (!chartWindow_ || !panel_) return;
    RECT client = {};
    GetClientRect(main_, &client);
    const int32_t width = client.right - client.left;
    const int32_t height = client.bottom - client.top;
    // A client width of 1160 leaves the panel its 360 and the chart 800; at 720 or less the panel
    // takes a third, so 600 splits into 200 and 400.
    const int32_t panelWidth = width > 2 * kPanelWidthPx ? kPanelWidthPx : width / 3;
    MoveWindow(chartWindow_, 0, 0, width - panelWidth, height, TRUE);
    MoveWindow(panel_->Handle(), width - panelWidth, 0, panelWidth, height, TRUE);
    ReportChartArea();
}

// Prints the chart's top left corner in screen coordinates, then its size. It therefore has to run
// on moves as well as on layout, and flushes so that a reader of the output gets the new place at
// once.
void SkyWindow::ReportChartArea() {
    POINT origin = {0, 0};
    ClientToScreen(chartWindow_, &origin);
    PrintField("chart-area", std::to_string(origin.x) + " " + std::to_string(origin.y) + " " +
                                 std::to_string(link_.ChartWidth()) + " " +
                                 std::to_string(link_.ChartHeight()));
    std::fflush(stdout);
}

void SkyWindow::Rerender() {
    if (!chart_) return;
    const int32_t width = link_.ChartWidth();
    const int32_t height = link_.ChartHeight();
    // The rendered size stays as it was too, so restoring a minimised window to its old size finds
    // a match in WM_SIZE and draws no new frame.
    if (width < 16 || height < 16) return;  // minimised or squeezed: keep the last frame
    chart_->Render(view_, width, height, commands_.ChartDate());
    renderedWidth_ = width;
    renderedHeight_ = height;
    // The hover belongs to the stars of the previous frame.
    input_.ForgetHover();
    UpdateStatus();
    InvalidateRect(chartWindow_, nullptr, FALSE);
}

void SkyWindow::UpdateStatus() {
    const ViewTexts& texts = TheViewTexts();
    const ChartTexts& chartTexts = TheChartTexts();
    auto number = [&](double value, int decimals) {
        return Utf8ToWide(FixedText(value, decimals, chartTexts));
    };
    wchar_t line[200];
    // Values go in as finished strings, so the translated format must take three strings in this
    // order. Magnitudes are kept in hundredths: 650 is shown from 6.5.
    std::swprintf(line, 200, texts.statusField, number(view_.FieldDeg(), 1).c_str(),
                  number(view_.LimitMagnitude() / 100.0, 2).c_str(),
                  number(view_.LabelMagnitude() / 100.0, 2).c_str());
    const double dec = view_.CentreDecDeg();
    // A negative number brings its own minus; zero and above get a plus.
    const std::wstring decText = (dec < 0 ? L"" : L"+") + number(dec, 3);
    wchar_t centre[160];
    std::swprintf(centre, 160, texts.statusCentre, number(view_.CentreRaDeg(), 3).c_str(),
                  decText.c_str());
    const std::wstring status =
        std::wstring(line) + L"\n" + centre + L"\n" + AnsiToWide(commands_.ChartDate());
    panel_->ShowStatus(status);
    // What the panel says, line by line, for a person watching the log.
    size_t start = 0;
    while (start <= status.size()) {
        // Without a further line break find returns npos, which min cuts to the text's length. For
        // "a\nb" the pieces are 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, and
        // the loop ends.
        const size_t end = std::min(status.find(L'\n', start), status.size());
        PrintField("status", WideToUtf8(status.substr(start, end - start)));
        start = end + 1;
    }
    std::fflush(stdout);
}

void SkyWindow::PaintChart() {
    // Comes before the early return because a WM_PAINT whose region is never validated is sent
    // again and again.
    ScopedPaint paint(chartWindow_);
    const int32_t width = link_.ChartWidth();
    const int32_t height = link_.ChartHeight();
    if (!chart_ || width <= 0 || height <= 0) return;
    // The frame and what the pointer adds, composed off screen and shown at once.
    ScopedDc buffer(CreateCompatibleDC(paint.Dc()));
    ScopedBitmap bitmap(CreateCompatibleBitmap(paint.Dc(), width, height));
    if (!buffer.Get() || !bitmap.Valid()) return;
    // Declared after the DC and the bitmap, so it is undone before either is deleted.
    ScopedSelection selectBitmap(buffer.Get(), bitmap.Get());
    const RECT all = {0, 0, width, height};
    // The frame can be smaller than the window when Rerender kept an old one; the rest then shows
    // black.
    FillRect(buffer.Get(), &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    const ChartCanvas& frame = chart_->Frame();
    BitBlt(buffer.Get(), 0, 0, frame.Width(), frame.Height(), frame.Dc(), 0, 0, SRCCOPY);
    DrawSelection(buffer.Get());
    DrawHoverLabel(buffer.Get());
    if (GetFocus() == chartWindow_) {
        RECT focus = {2, 2, width - 2, height - 2};
        // DrawFocusRect inverts pixels, so a second call would erase the mark. The buffer is
        // composed afresh for each paint, which avoids that.
        DrawFocusRect(buffer.Get(), &focus);
    }
    BitBlt(paint.Dc(), 0, 0, width, height, buffer.Get(), 0, 0, SRCCOPY);
}

void SkyWindow::DrawSelection(HDC dc) {
    const int32_t selected = input_.Selected();
    DrawnStarCentre star;
    // Index 0 means no selection. A selected star without a centre in the current frame stays
    // selected but gets no ring.
    if (!selected || !chart_->CentreOf(selected, star)) return;
    ScopedPen pen(CreatePen(PS_SOLID, kSelectionRingPenPx, kSelectionColour));
    ScopedSelection selectPen(dc, pen.Get());
    ScopedSelection selectBrush(dc, GetStockObject(NULL_BRUSH));
    const int32_t radius = SelectionRingRadiusPx(star);
    // Ellipse leaves out the right and bottom edges, hence the + 1: radius 6 around x = 100 spans
    // 94 to 107 and covers 94 to 106, centred on the star.
    Ellipse(dc, star.xPx - radius, star.yPx - radius, star.xPx + radius + 1,
            star.yPx + radius + 1);
}

void SkyWindow::DrawHoverLabel(HDC dc) {
    const int32_t hovered = input_.Hovered();
    DrawnStarCentre star;
    if (!hovered || input_.HoverText().empty() || !chart_->CentreOf(hovered, star)) return;
    // One or two coded lines (name, designation), in a box beside the pointer.
    const std::vector<std::string> lines = CodedLines(input_.HoverText());
    int32_t textWidth = 0;
    // Measures with drawing off; the loop at the end draws with the same font, so the box fits the
    // widest line.
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, LayOutLabel(dc, *hoverFonts_, line.c_str(), 0, 0, false));
    const int32_t lineHeight = kHoverFontPx + 4;
    const int32_t boxWidth = textWidth + 2 * kHoverPaddingPx;
    const int32_t boxHeight = int32_t(lines.size()) * lineHeight + 2 * kHoverPaddingPx;
    const POINT pointer = input_.LastPointer();
    int32_t left = pointer.x + 14;
    int32_t top = pointer.y + 16;
    // Flips the box to the other side of the pointer when it would cross the edge. In a chart 800
    // wide, with the pointer at 750 and a box of 100, 764 + 100 is too far, so left becomes 642.
    if (left + boxWidth > link_.ChartWidth()) left = pointer.x - 8 - boxWidth;
    if (top + boxHeight > link_.ChartHeight()) top = pointer.y - 8 - boxHeight;
    ScopedBrush fill(CreateSolidBrush(kHoverBackground));
    ScopedPen border(CreatePen(PS_SOLID, 1, kHoverBorder));
    ScopedSelection selectBrush(dc, fill.Get());
    ScopedSelection selectPen(dc, border.Get());
    Rectangle(dc, left, top, left + boxWidth, top + boxHeight);
    SetTextColor(dc, kHoverText);
    for (size_t i = 0; i < lines.size(); ++i)
        LayOutLabel(dc, *hoverFonts_, lines[i].c_str(), left + kHoverPaddingPx,
                    top + kHoverPaddingPx + int32_t(i) * lineHeight, true);
}

LRESULT SkyWindow::HandleMain(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_MOVE:
        if (chartWindow_) ReportChartArea();
        return 0;
    case WM_ACTIVATE:
        // Back from a dialog or another program: the keys go to the chart.
        if (LOWORD(wParam) != WA_INACTIVE && chartWindow_) SetFocus(chartWindow_);
        return 0;
    case WM_COMMAND:
        // 0 marks a menu item and 1 an accelerator. With other codes the low word is the id of a
        // notifying control, not a command.
        if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) {
            commands_.Run(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        // A wheel turned while the panel has the focus still zooms the chart.
        input_.OnWheel(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                       GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_CLOSE:
        // Leads to WM_DESTROY, whose quit message ends RunMessageLoop. The Exit command destroys
        // the window the same way.
        DestroyWindow(main_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(main_, message, wParam, lParam);
}

LRESULT SkyWindow::HandleChart(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintChart();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the frame covers all
    case WM_SIZE:
        // Moving the window or laying it out at an unchanged size costs no new frame.
        if (chart_ && (link_.ChartWidth() != renderedWidth_ ||
                       link_.ChartHeight() != renderedHeight_))
            Rerender();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(chartWindow_, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_LBUTTONDOWN:
        SetFocus(chartWindow_);
        input_.OnButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        input_.OnPointerMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                             (wParam & MK_LBUTTON) != 0);
        return 0;
    case WM_LBUTTONUP:
        input_.OnButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        // A double click on a star selects it and opens its detail view.
        if (input_.OnDoubleClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
            commands_.Run(kCommandDetail);
        return 0;
    case WM_MOUSELEAVE:
        input_.OnPointerLeft();
        return 0;
    case WM_CAPTURECHANGED:
        input_.OnCaptureLost();
        return 0;
    case WM_MOUSEWHEEL:
        // Wheel messages carry screen coordinates, unlike the button and move messages above. Both
        // window procedures pass them on unconverted, so OnWheel gets the same kind from either.
        input_.OnWheel(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                       GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_KEYDOWN:
        // Commands come before input: a key known to both runs the command alone. 0 means that the
        // key has no command.
        if (const WORD command = ChartKeyCommand(wParam)) {
            commands_.Run(command);
            return 0;
        }
        if (input_.OnKey(wParam)) return 0;
        break;
    }
    return DefWindowProcW(chartWindow_, message, wParam, lParam);
}
