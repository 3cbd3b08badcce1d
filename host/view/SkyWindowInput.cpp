/*
 * Turns the sky window's mouse and key events into changes of the view, the hovered star and the
 * selected star. A press, its moves and its release share one small state, which decides whether
 * the release was a drag or a click. Changes of the view go to the window's view and are followed
 * by drawAnew, while hover and selection changes only invalidate the chart window. Clicks, double
 * clicks and keys that change the selection end in Select, which keeps ring, panel and printed
 * output in step.
 */
#include "host/view/SkyWindowInput.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/DescriptionReading.h"
#include "host/HostOutput.h"
#include "host/view/DescriptionPanel.h"
#include "host/view/SkyChart.h"
#include "host/view/SkyViewState.h"

namespace {

// A press that moves less than this is a click, not a drag.
constexpr int32_t kDragThresholdPx = 4;
// A notch away from the user multiplies the field by 1 / 1.25 = 0.8 and one back by 1.25, so the
// two cancel out.
constexpr double kWheelZoomPerNotch = 1.25;
constexpr double kKeyPanShare = 0.125;  // of the chart's size per arrow press
// A star picked with Page Down or Page Up is brought at least this far inside
// the chart's edges: room for its ring and the start of its label.
constexpr double kIntoViewMarginPx = 40;

}  // namespace

// The sky position is taken once, at the press, and kept for the whole drag, so rounding in one
// move does not add up over the next. The 0.5 aims at the pixel's centre.
void SkyWindowInput::OnButtonDown(int32_t xPx, int32_t yPx) {
    buttonDown_ = true;
    dragging_ = false;
    pressedAt_ = {xPx, yPx};
    lastPointer_ = {xPx, yPx};
    grabbed_ = window_.view.PositionAt(window_.ChartWidth(), window_.ChartHeight(), xPx + 0.5,
                                       yPx + 0.5, grabbedRaDeg_, grabbedDecDeg_);
    // With the capture, moves and the release reach the chart window even when the pointer has
    // left it.
    SetCapture(window_.chartWindow());
}

void SkyWindowInput::OnPointerMove(int32_t xPx, int32_t yPx, bool buttonDown) {
    lastPointer_ = {xPx, yPx};
    // Both flags are needed: the button may be held from a press that began in another window, and
    // then there is no grabbed position to drag.
    if (buttonDown && buttonDown_) {
        // After a press at (100, 100), a move to (103, 103) is still a click and one to (104, 100)
        // starts a drag. Once set, the flag stays until the release, even if the pointer returns.
        if (!dragging_ && (std::abs(xPx - pressedAt_.x) >= kDragThresholdPx ||
                           std::abs(yPx - pressedAt_.y) >= kDragThresholdPx))
            dragging_ = true;
        if (dragging_ && grabbed_) {
            window_.view.PlaceUnder(window_.ChartWidth(), window_.ChartHeight(), grabbedRaDeg_,
                                    grabbedDecDeg_, xPx + 0.5, yPx + 0.5);
            window_.drawAnew();
        }
        // Hovering rests while the button is held, so the label does not change during a drag.
        return;
    }
    SkyChart* const chart = window_.chart();
    if (!chart) return;
    const int32_t star = chart->StarAt(xPx, yPx);
    // Read before hovered_ changes, so that the move off a star still repaints and removes its
    // label. Moves over empty sky repaint nothing.
    const bool wasHovering = hovered_ != 0;
    if (star != hovered_) {
        hovered_ = star;
        hoverText_ = star ? chart->NameAndDesignation(star) : std::string();
        if (star) PrintField("hover", std::to_string(star) + " hr " +
                                          std::to_string(chart->HrNumber(star)));
        std::fflush(stdout);
    }
    // The label box follows the pointer.
    if (wasHovering || star) InvalidateRect(window_.chartWindow(), nullptr, FALSE);
    // Leaving the chart ends the hover: ask to be told.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window_.chartWindow(), 0};
    // Windows drops the request once it has sent the leave message, so every hovering move renews
    // it.
    TrackMouseEvent(&track);
}

void SkyWindowInput::OnButtonUp(int32_t xPx, int32_t yPx) {
    // Copied first, because the flags are cleared before the capture goes and a drag must not
    // select a star.
    const bool wasDrag = dragging_;
    buttonDown_ = false;
    dragging_ = false;
    if (GetCapture() == window_.chartWindow()) ReleaseCapture();
    SkyChart* const chart = window_.chart();
    if (wasDrag || !chart) return;
    // A click on empty sky gives 0 and so clears the selection.
    Select(chart->StarAt(xPx, yPx));
}

bool SkyWindowInput::OnDoubleClick(int32_t xPx, int32_t yPx) {
    SkyChart* const chart = window_.chart();
    if (!chart) return false;
    const int32_t star = chart->StarAt(xPx, yPx);
    // Unlike a click, a double click on empty sky leaves the selection as it was.
    if (!star) return false;
    Select(star);
    return true;
}

void SkyWindowInput::OnWheel(int32_t screenXPx, int32_t screenYPx, int32_t delta) {
    const int32_t width = window_.ChartWidth();
    const int32_t height = window_.ChartHeight();
    POINT at = {screenXPx, screenYPx};
    ScreenToClient(window_.chartWindow(), &at);
    // The wheel can turn while the pointer is outside the chart; the zoom then keeps the centre,
    // (400, 300) in a chart of 800 by 600.
    if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) at = {width / 2, height / 2};
    const double notches = delta / double(WHEEL_DELTA);
    double factor = 1.0;
    // Two notches give 1.25 * 1.25 = 1.5625, turned below into 0.64 when the wheel moves away from
    // the user.
    for (int i = 0; i < std::abs(int(notches)); ++i) factor *= kWheelZoomPerNotch;
    if (notches > 0) factor = 1.0 / factor;  // away from the user: closer in
    if (factor != 1.0) Zoom(factor, at.x, at.y);
}

void SkyWindowInput::OnPointerLeft() {
    ForgetHover();
    InvalidateRect(window_.chartWindow(), nullptr, FALSE);
}

// The release may never arrive once another window has the capture, so the press ends here without
// selecting anything.
void SkyWindowInput::OnCaptureLost() {
    buttonDown_ = false;
    dragging_ = false;
}

// Does not repaint; the caller does that where it is needed. The next move over the same star
// counts as a new hover and fetches its text again.
void SkyWindowInput::ForgetHover() {
    hovered_ = 0;
    hoverText_.clear();
}

void SkyWindowInput::Zoom(double factor, double xPx, double yPx) {
    const double before = window_.view.FieldDeg();
    window_.view.ZoomAbout(window_.ChartWidth(), window_.ChartHeight(), xPx, yPx, factor);
    // A zoom that leaves the field unchanged costs no new pass.
    if (window_.view.FieldDeg() != before) window_.drawAnew();
}

bool SkyWindowInput::OnKey(WPARAM key) {
    const int32_t width = window_.ChartWidth();
    const int32_t height = window_.ChartHeight();
    SkyViewState& view = window_.view;
    switch (key) {
    case VK_LEFT:
        // In a chart 800 pixels wide this is a step of 100 pixels; the opposite arrow passes the
        // same step negated.
        view.PanByPixels(width, height, width * kKeyPanShare, 0);
        window_.drawAnew();
        return true;
    case VK_RIGHT:
        view.PanByPixels(width, height, -width * kKeyPanShare, 0);
        window_.drawAnew();
        return true;
    case VK_UP:
        view.PanByPixels(width, height, 0, height * kKeyPanShare);
        window_.drawAnew();
        return true;
    case VK_DOWN:
        view.PanByPixels(width, height, 0, -height * kKeyPanShare);
        window_.drawAnew();
        return true;
    case VK_NEXT:
        SelectNeighbour(+1);
        return true;
    case VK_PRIOR:
        SelectNeighbour(-1);
        return true;
    case VK_ESCAPE:
        Select(0);
        return true;
    case VK_TAB:
        SetFocus(window_.panel().Handle());
        return true;
    }
    return false;
}

// Index 0 clears ring, panel and selection by the same path. Any other index needs the chart to
// exist, since the description and number are read from it.
void SkyWindowInput::Select(int32_t index) {
    selected_ = index;
    SkyChart* const chart = window_.chart();
    if (chart) chart->Ring(index);  // its labels clear of the ring
    const std::string description = index ? chart->Description(index) : std::string();
    window_.panel().ShowDescription(description);
    PrintField("selected", index ? std::to_string(index) + " hr " +
                                       std::to_string(chart->HrNumber(index))
                                 : std::string("none"));
    for (const std::string& line : ReadableDescriptionLines(description))
        PrintField("description", line);
    std::fflush(stdout);
    InvalidateRect(window_.chartWindow(), nullptr, FALSE);
}

// Page Down and Page Up walk the stars shown in the catalogue's order,
// brightest first; one at the edge is brought into view.
void SkyWindowInput::SelectNeighbour(int direction) {
    const std::vector<DrawnStarCentre>& shown = window_.chart()->Shown();
    if (shown.empty()) return;
    // The list's size stands for "not found": the selected star may be outside the present view,
    // or there may be none.
    size_t at = shown.size();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].index == selected_) at = i;
    // With five stars shown, Page Down from the last gives (4 + 5 + 1) % 5 = 0 and Page Up from
    // the first (0 + 5 + 4) % 5 = 4. Going back adds size - 1 because size_t has no negative step.
    // With no selected star in the list, Page Down starts at the first and Page Up at the last.
    size_t next = 0;
    if (at == shown.size())
        next = direction > 0 ? 0 : shown.size() - 1;
    else
        next = (at + shown.size() + size_t(direction > 0 ? 1 : shown.size() - 1)) % shown.size();
    // A copy: a new pass makes a new list of the stars shown.
    const DrawnStarCentre star = shown[next];
    // The star's pixels belong to the pass now shown, so they must be used before drawAnew. Select
    // follows it, so ring and description are asked of the chart after the new pass.
    if (window_.view.BringIntoView(window_.ChartWidth(), window_.ChartHeight(), star.xPx + 0.5,
                                   star.yPx + 0.5, kIntoViewMarginPx))
        window_.drawAnew();
    Select(star.index);
}
