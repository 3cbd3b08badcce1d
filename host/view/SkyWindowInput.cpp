// The sky window's mouse and keys: drag pans, the wheel zooms at the
// pointer, hovering shows a star's name and designation, a click selects and
// describes a star, a double click opens its detail view; arrows, + and -,
// Page Up and Page Down, Enter, Escape and Tab do the same from the keyboard.
#include <windows.h>

#include <cstdlib>

#include "host/DescriptionReading.h"
#include "host/HostOutput.h"
#include "host/view/SkyMenu.h"
#include "host/view/SkyWindow.h"

namespace {

// A press that moves less than this is a click, not a drag.
constexpr int32_t kDragThresholdPx = 4;
constexpr double kWheelZoomPerNotch = 1.25;
constexpr double kKeyZoom = 1.5;
constexpr double kKeyPanShare = 0.125;  // of the chart's size per arrow press

}  // namespace

void SkyWindow::OnButtonDown(int32_t xPx, int32_t yPx) {
    buttonDown_ = true;
    dragging_ = false;
    pressedAt_ = {xPx, yPx};
    lastPointer_ = {xPx, yPx};
    grabbed_ = view_.PositionAt(ChartWidth(), ChartHeight(), xPx + 0.5, yPx + 0.5, grabbedRaDeg_,
                                grabbedDecDeg_);
    SetCapture(chartWindow_);
}

void SkyWindow::OnPointerMove(int32_t xPx, int32_t yPx, bool buttonDown) {
    lastPointer_ = {xPx, yPx};
    if (buttonDown && buttonDown_) {
        if (!dragging_ && (std::abs(xPx - pressedAt_.x) >= kDragThresholdPx ||
                           std::abs(yPx - pressedAt_.y) >= kDragThresholdPx))
            dragging_ = true;
        if (dragging_ && grabbed_) {
            view_.PlaceUnder(ChartWidth(), ChartHeight(), grabbedRaDeg_, grabbedDecDeg_,
                             xPx + 0.5, yPx + 0.5);
            Rerender();
        }
        return;
    }
    if (!chart_) return;
    const int32_t star = chart_->StarAt(xPx, yPx);
    const bool wasHovering = hovered_ != 0;
    if (star != hovered_) {
        hovered_ = star;
        hoverText_ = star ? chart_->NameAndDesignation(star) : std::string();
        if (star) PrintField("hover", std::to_string(star) + " hr " +
                                          std::to_string(chart_->HrNumber(star)));
        std::fflush(stdout);
    }
    // The label box follows the pointer.
    if (wasHovering || star) InvalidateRect(chartWindow_, nullptr, FALSE);
    // Leaving the chart ends the hover: ask to be told.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, chartWindow_, 0};
    TrackMouseEvent(&track);
}

void SkyWindow::OnButtonUp(int32_t xPx, int32_t yPx) {
    const bool wasDrag = dragging_;
    buttonDown_ = false;
    dragging_ = false;
    if (GetCapture() == chartWindow_) ReleaseCapture();
    if (wasDrag || !chart_) return;
    Select(chart_->StarAt(xPx, yPx));
}

void SkyWindow::OnDoubleClick(int32_t xPx, int32_t yPx) {
    if (!chart_) return;
    const int32_t star = chart_->StarAt(xPx, yPx);
    if (!star) return;
    Select(star);
    OpenDetailView();
}

void SkyWindow::OnWheel(int32_t screenXPx, int32_t screenYPx, int32_t delta) {
    POINT at = {screenXPx, screenYPx};
    ScreenToClient(chartWindow_, &at);
    if (at.x < 0 || at.y < 0 || at.x >= ChartWidth() || at.y >= ChartHeight())
        at = {ChartWidth() / 2, ChartHeight() / 2};
    const double notches = delta / double(WHEEL_DELTA);
    double factor = 1.0;
    for (int i = 0; i < std::abs(int(notches)); ++i) factor *= kWheelZoomPerNotch;
    if (notches > 0) factor = 1.0 / factor;  // away from the user: closer in
    if (factor != 1.0) Zoom(factor, at.x, at.y);
}

void SkyWindow::Zoom(double factor, double xPx, double yPx) {
    const double before = view_.FieldDeg();
    view_.ZoomAbout(ChartWidth(), ChartHeight(), xPx, yPx, factor);
    if (view_.FieldDeg() != before) Rerender();
}

bool SkyWindow::OnKey(WPARAM key) {
    const int32_t width = ChartWidth();
    const int32_t height = ChartHeight();
    switch (key) {
    case VK_LEFT:
        view_.PanByPixels(width, height, width * kKeyPanShare, 0);
        Rerender();
        return true;
    case VK_RIGHT:
        view_.PanByPixels(width, height, -width * kKeyPanShare, 0);
        Rerender();
        return true;
    case VK_UP:
        view_.PanByPixels(width, height, 0, height * kKeyPanShare);
        Rerender();
        return true;
    case VK_DOWN:
        view_.PanByPixels(width, height, 0, -height * kKeyPanShare);
        Rerender();
        return true;
    case VK_ADD:
    case VK_OEM_PLUS:
        OnCommand(kCommandZoomIn);
        return true;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
        OnCommand(kCommandZoomOut);
        return true;
    case VK_NEXT:
        SelectNeighbour(+1);
        return true;
    case VK_PRIOR:
        SelectNeighbour(-1);
        return true;
    case VK_RETURN:
        OnCommand(kCommandDetail);
        return true;
    case VK_ESCAPE:
        Select(0);
        return true;
    case VK_TAB:
        SetFocus(panel_->Handle());
        return true;
    }
    return false;
}

void SkyWindow::Select(int32_t index) {
    selected_ = index;
    if (chart_) chart_->Ring(index);  // its labels clear of the ring
    const std::string description = index ? chart_->Description(index) : std::string();
    panel_->ShowDescription(description);
    PrintField("selected", index ? std::to_string(index) + " hr " +
                                       std::to_string(chart_->HrNumber(index))
                                 : std::string("none"));
    for (const std::string& line : ReadableDescriptionLines(description))
        PrintField("description", line);
    std::fflush(stdout);
    InvalidateRect(chartWindow_, nullptr, FALSE);
}

void SkyWindow::SelectNeighbour(int direction) {
    const std::vector<DrawnStarCentre>& shown = chart_->Shown();
    if (shown.empty()) return;
    size_t at = shown.size();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].index == selected_) at = i;
    size_t next = 0;
    if (at == shown.size())
        next = direction > 0 ? 0 : shown.size() - 1;
    else
        next = (at + shown.size() + size_t(direction > 0 ? 1 : shown.size() - 1)) % shown.size();
    Select(shown[next].index);
}
