#pragma once
// The sky window's mouse and keys, and the state they leave: the selected
// star, the hovered one and its label's text, the pointer's last place and
// a drag in progress. Drag pans, the wheel zooms at the pointer, hovering
// shows a star's name and designation, a click selects and describes a
// star; arrows, Page Up and Page Down, Escape and Tab do the same from the
// keyboard. What stands for a menu command (+ and -, Enter, a double
// click's detail view) the window runs through its commands.
#include <windows.h>

#include <cstdint>
#include <string>

#include "host/view/SkyWindowLink.h"

class SkyWindowInput {
public:
    explicit SkyWindowInput(const SkyWindowLink& window) : window_(window) {}
    SkyWindowInput(const SkyWindowInput&) = delete;
    SkyWindowInput& operator=(const SkyWindowInput&) = delete;

    // Positions in the chart's client pixels; the wheel's on the screen.
    void OnButtonDown(int32_t xPx, int32_t yPx);
    void OnPointerMove(int32_t xPx, int32_t yPx, bool buttonDown);
    void OnButtonUp(int32_t xPx, int32_t yPx);
    // Selects the star under the pointer; false where there is none.
    bool OnDoubleClick(int32_t xPx, int32_t yPx);
    void OnWheel(int32_t screenXPx, int32_t screenYPx, int32_t delta);
    void OnPointerLeft();
    void OnCaptureLost();
    // False for a key the chart leaves to the default handling.
    bool OnKey(WPARAM key);

    // Describes the star (0: none) in the panel and marks it on the chart.
    void Select(int32_t index);
    // Zooms the view by `factor` of its field, keeping the sky at the point.
    void Zoom(double factor, double xPx, double yPx);
    // A new frame: its stars may lie elsewhere, so the label waits for the
    // pointer to point again.
    void ForgetHover();

    int32_t Selected() const { return selected_; }
    int32_t Hovered() const { return hovered_; }
    const std::string& HoverText() const { return hoverText_; }
    POINT LastPointer() const { return lastPointer_; }

private:
    void SelectNeighbour(int direction);

    const SkyWindowLink& window_;
    int32_t selected_ = 0;
    int32_t hovered_ = 0;
    std::string hoverText_;  // the hovered star's name and designation lines
    POINT lastPointer_ = {};
    bool buttonDown_ = false;
    bool dragging_ = false;
    POINT pressedAt_ = {};
    double grabbedRaDeg_ = 0;  // the sky the press took hold of, which a drag
    double grabbedDecDeg_ = 0; // keeps under the pointer
    bool grabbed_ = false;
};
