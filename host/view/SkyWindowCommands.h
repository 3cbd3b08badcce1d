#pragma once
// The sky window's menu commands (SkyMenu.h), and what only they change:
// the chart's date and the picture file that Save as PNG suggests. The
// plug-in's own dialogs run inside its exports (SearchObjDialog,
// ShowOptionsDialog) and find the window as their owner; the host's dialogs
// (date, rising/setting, detail view, saving) are owned by it too, so every
// box stays above the chart it belongs to.
#include <windows.h>

#include <cstdint>
#include <string>

#include "host/view/SkyWindowLink.h"

class SkyWindowCommands {
public:
    // `isoDate`: the chart's first date; `pngPath`: the first picture file.
    SkyWindowCommands(const SkyWindowLink& window, const std::string& isoDate,
                      const std::string& pngPath)
        : window_(window), isoDate_(isoDate), pngPath_(pngPath) {}
    SkyWindowCommands(const SkyWindowCommands&) = delete;
    SkyWindowCommands& operator=(const SkyWindowCommands&) = delete;

    // A SkyCommand; nothing before the window has its chart.
    void Run(WORD command);

    const std::string& ChartDate() const { return isoDate_; }

private:
    void ZoomAtMiddle(double factor);
    void FindStar();
    void ChangeOptions();
    void ShowRiseSet();
    void ChangeDate();
    void SavePicture();
    void OpenDetailView();
    void ShowKeys();
    std::wstring StarTitle(int32_t index) const;

    const SkyWindowLink& window_;
    std::string isoDate_;
    std::string pngPath_;  // the last picture saved, or the first suggestion
};
