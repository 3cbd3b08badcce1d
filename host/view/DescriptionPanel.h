#pragma once
// The side panel of the sky window: the selected star's description as the
// plug-in writes it (GetObjectStrings), its formatting codes rendered as the
// chart's labels are (Greek letters in the Symbol font, superscripts), and
// under it the chart's field, depth, centre and date. Tab moves the focus
// between chart and panel; Ctrl+C in the panel copies the description.
#include <windows.h>

#include <memory>
#include <string>

#include "host/ChartText.h"

class DescriptionPanel {
public:
    // A child window of `parent`; throws std::runtime_error on failure.
    DescriptionPanel(HWND parent, int controlId);
    DescriptionPanel(const DescriptionPanel&) = delete;
    DescriptionPanel& operator=(const DescriptionPanel&) = delete;

    HWND Handle() const { return window_; }

    // The plug-in's text (lines ending in code 0), or empty for none.
    void ShowDescription(const std::string& text);
    // The lines at the bottom, in the host's language.
    void ShowStatus(const std::wstring& status);

    // Where focus goes on Tab (the chart).
    void SetTabNext(HWND next) { tabNext_ = next; }

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void CopyDescription();

    HWND window_ = nullptr;
    HWND tabNext_ = nullptr;
    std::string description_;
    bool descriptionPrinted_ = false;  // its drawn lines, once per description
    std::wstring status_;
    std::unique_ptr<ChartFonts> fonts_;
};
