#pragma once
// The host's rising/setting dialog (the ShowRiseSettDialog service). It asks
// the plug-in's callback for the star's place, works out the times for the
// observer on the chart's date and prints them.
#include <cstdint>
#include <string>

#include "astro/RiseSetTimes.h"
#include "plugin/HostServices.h"

struct RiseSetDialogSetup {
    astro::Observer observer;     // default: Greenwich
    double utcOffsetHours = 0.0;  // the times are those of this zone's calendar day
    bool quiet = false;  // soak runs: ask the callback, print and compute nothing
    // The exact values a test compares (the altitude's bits, the times in
    // hours to full precision); false for a person: times, date, observer.
    bool exactValues = true;
    // The star as a person's line names it ("Betelgeuse (HR 2061)").
    std::string starTitle;
};

// Where and in which zone the next dialogs work; set by the command before
// it asks the plug-in to open the dialog.
void SetUpRiseSetDialog(const RiseSetDialogSetup& setup);

// What the dialog worked out, for a host with windows to show it in.
struct RiseSetReport {
    double raDegrees = 0.0;
    double decDegrees = 0.0;
    std::string date;  // the calendar day of the times, YYYY-MM-DD
    double dateMjd = 0.0;  // its 0h
    RiseSetDialogSetup setup;
    astro::RiseSetTimes times;
};

// Called by every opening after the times are printed; null: print only.
using RiseSetPresenter = void (*)(const RiseSetReport& report);
void SetRiseSetPresenter(RiseSetPresenter presenter);

// How often the plug-in has opened the dialog in this run.
int32_t RiseSetDialogOpenings();

// The position callback of the last opening (null before the first), so a
// command can call it again later, as a dialog left open would.
RiseSetPositionCallbackFn LastRiseSetCallback();

// The position the last opening read through the callback, as it came (quiet
// openings too); zeros before the first and after one without a callback.
struct RiseSetPosition {
    double raDegrees = 0.0;
    double decDegrees = 0.0;
};
RiseSetPosition LastRiseSetPosition();
