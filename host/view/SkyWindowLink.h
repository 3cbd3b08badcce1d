#pragma once
// What the sky window lends the parts it owns, its input (SkyWindowInput)
// and its commands (SkyWindowCommands): the view they move, the chart they
// ask, the windows they address, and the few things they have the window
// do. The parts know the window by this alone, never by its class, so no
// call runs from them back into the window's own files.
#include <windows.h>

#include <cstdint>
#include <functional>

class DescriptionPanel;
class SkyChart;
class SkyViewState;

struct SkyWindowLink {
    explicit SkyWindowLink(SkyViewState& shownView) : view(shownView) {}

    SkyViewState& view;  // the sky shown: the window draws it, its parts move it

    // The window's own, as they are when asked. The windows exist from the
    // window's creation on; the chart comes later (null until then), since
    // the plug-in's boxes while the catalogue loads need the window first.
    std::function<SkyChart*()> chart;
    std::function<HWND()> mainWindow;   // the owner of every box and dialog
    std::function<HWND()> chartWindow;  // the chart's child window
    std::function<DescriptionPanel&()> panel;

    // A new calculation pass at the view, the chart date and the chart's size.
    std::function<void()> drawAnew;

    // The selected star (0: none) and the zoom, which the input holds: the
    // commands select and zoom as the mouse and keys do.
    std::function<int32_t()> selectedStar;
    std::function<void(int32_t index)> selectStar;
    std::function<void(double factor, double xPx, double yPx)> zoomAt;

    int32_t ChartWidth() const {
        const RECT client = ChartClient();
        return client.right - client.left;
    }
    int32_t ChartHeight() const {
        const RECT client = ChartClient();
        return client.bottom - client.top;
    }

private:
    RECT ChartClient() const {
        RECT client = {};
        GetClientRect(chartWindow(), &client);
        return client;
    }
};
