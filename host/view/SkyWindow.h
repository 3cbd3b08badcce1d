#pragma once
// The sky window: the host's main window (class "TTavorlinMainForm", which
// the plug-in's dialogs take as their owner) with the chart the plug-in
// draws, a side panel with the selected star's description, a menu and
// keyboard accelerators in the host's language. SkyWindow.cpp makes the
// windows and paints, SkyWindowInput.cpp takes mouse and keys,
// SkyWindowCommands.cpp runs the menu's commands.
#include <windows.h>

#include <memory>
#include <string>

#include "host/view/DescriptionPanel.h"
#include "host/view/ScopedGdi.h"
#include "host/view/SkyChart.h"
#include "host/view/SkyViewState.h"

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
    // SkyWindow.cpp
    LRESULT HandleMain(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleChart(UINT message, WPARAM wParam, LPARAM lParam);
    void Layout();
    void ReportChartArea();
    void Rerender();
    void PaintChart();
    void DrawSelection(HDC dc);
    void DrawHoverLabel(HDC dc);
    void UpdateStatus();
    int32_t ChartWidth() const;
    int32_t ChartHeight() const;

    // SkyWindowInput.cpp
    void OnButtonDown(int32_t xPx, int32_t yPx);
    void OnPointerMove(int32_t xPx, int32_t yPx, bool buttonDown);
    void OnButtonUp(int32_t xPx, int32_t yPx);
    void OnDoubleClick(int32_t xPx, int32_t yPx);
    void OnWheel(int32_t screenXPx, int32_t screenYPx, int32_t delta);
    bool OnKey(WPARAM key);
    void Select(int32_t index);
    void SelectNeighbour(int direction);
    void Zoom(double factor, double xPx, double yPx);

    // SkyWindowCommands.cpp
    void OnCommand(WORD command);
    void FindStar();
    void ChangeOptions();
    void ShowRiseSet();
    void ChangeDate();
    void SavePicture();
    void OpenDetailView();
    void ShowKeys();
    std::wstring StarTitle(int32_t index) const;

    SkyWindowSetup setup_;
    SkyViewState view_;
    SkyChart* chart_ = nullptr;
    HWND main_ = nullptr;
    HWND chartWindow_ = nullptr;
    std::unique_ptr<DescriptionPanel> panel_;
    ScopedAccelerators accelerators_;
    std::unique_ptr<ChartFonts> hoverFonts_;

    int32_t selected_ = 0;
    int32_t hovered_ = 0;
    std::string hoverText_;  // the hovered star's name and designation lines
    bool buttonDown_ = false;
    bool dragging_ = false;
    POINT pressedAt_ = {};
    double grabbedRaDeg_ = 0;  // the sky the press took hold of, which a drag
    double grabbedDecDeg_ = 0; // keeps under the pointer
    bool grabbed_ = false;
    POINT lastPointer_ = {};
    int32_t renderedWidth_ = 0;
    int32_t renderedHeight_ = 0;
};
