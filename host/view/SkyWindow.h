#pragma once
// The sky window: the host's main window (class "TTavorlinMainForm", which
// the plug-in's dialogs take as their owner) with the chart the plug-in
// draws, a side panel with the selected star's description, a menu and
// keyboard accelerators in the host's language. The window makes its
// windows, lays them out, draws the chart and hands each message on to the
// part it owns for it: its input (SkyWindowInput: mouse, wheel, keys, the
// selection) or its commands (SkyWindowCommands: the menu's). They know the
// window only by what it lends them (SkyWindowLink).
#include <windows.h>

#include <memory>
#include <string>

#include "host/view/DescriptionPanel.h"
#include "host/view/ScopedGdi.h"
#include "host/view/SkyChart.h"
#include "host/view/SkyViewState.h"
#include "host/view/SkyWindowCommands.h"
#include "host/view/SkyWindowInput.h"
#include "host/view/SkyWindowLink.h"

struct SkyWindowSetup {
    std::string title;
    std::string isoDate;
    int32_t chartWidthPx = 800;
    int32_t chartHeightPx = 600;
    std::string pngPath;  // the first Save as PNG's suggestion
};

class SkyWindow {
public:
    // Shows the window; throws std::runtime_error without a display. The
    // chart comes later (Attach): the plug-in's message boxes while the
    // catalogue loads already have this window as their owner.
    SkyWindow(const SkyWindowSetup& setup, const SkyViewState& view);
    ~SkyWindow();
    SkyWindow(const SkyWindow&) = delete;
    SkyWindow& operator=(const SkyWindow&) = delete;

    HWND Handle() const { return main_; }

    // Gives the window its chart and draws the first view.
    void Attach(SkyChart& chart);
    // Runs until the window is closed; returns the exit code.
    int RunMessageLoop();

private:
    SkyWindowLink LinkForParts();
    LRESULT HandleMain(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleChart(UINT message, WPARAM wParam, LPARAM lParam);
    void Layout();
    void ReportChartArea();
    void Rerender();
    void PaintChart();
    void DrawSelection(HDC dc);
    void DrawHoverLabel(HDC dc);
    void UpdateStatus();

    SkyViewState view_;
    SkyChart* chart_ = nullptr;
    HWND main_ = nullptr;
    HWND chartWindow_ = nullptr;
    std::unique_ptr<DescriptionPanel> panel_;
    ScopedAccelerators accelerators_;
    std::unique_ptr<ChartFonts> hoverFonts_;
    int32_t renderedWidth_ = 0;
    int32_t renderedHeight_ = 0;

    // The parts: made after what they are lent, gone before it.
    const SkyWindowLink link_;
    SkyWindowInput input_;
    SkyWindowCommands commands_;
};
