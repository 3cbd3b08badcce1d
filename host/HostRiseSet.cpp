// The host's rising/setting dialog. A console host has no window to show:
// the "dialog" reads the star's place through the plug-in's callback, as the
// real dialog does, and prints what it would display.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/JulianDate.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "plugin/HostExports.h"

namespace {

// Stands until SetUpRiseSetDialog replaces the whole setup, observer included.
constexpr double kGreenwichLatitudeDegrees = 51.4769;

// The one dialog's state for the whole process. The setup and the presenter stay until they are
// set again, openings only grows, and the last callback and position belong to the latest opening.
struct DialogState {
    RiseSetDialogSetup setup;
    int32_t openings = 0;
    RiseSetPositionCallbackFn lastCallback = nullptr;
    RiseSetPosition lastPosition;
    RiseSetPresenter presenter = nullptr;
};

// Made on the first call and returned by reference, so the setters, the getters and the exported
// service all work on the same object.
DialogState& TheDialog() {
    static DialogState state = [] {
        DialogState initial;
        initial.setup.observer.latitudeDegrees = kGreenwichLatitudeDegrees;
        return initial;
    }();
    return state;
}

// 17 significant digits are enough to read the same double back; 0.1 prints as
// 0.10000000000000001.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The bit pattern as 16 hex digits, which shows differences a decimal text can hide, such as the
// sign bit of a NaN. 1.0 gives 3ff0000000000000.
std::string DoubleBits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// "HH:MM", rounded to the minute; 23:59:40 shows as 00:00.
std::string ClockTime(double hours) {
    // Rounding comes before the wrap at 24 hours: 23.995 hours is 1439.7 minutes, rounds to 1440
    // and wraps to 0. Wrapping first would let 24:00 through.
    const long minutes = std::lround(hours * 60.0) % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

// Gives two fields, so a reader has both the rounded clock time and the exact hours: "rise" and
// "rise-hours".
void PrintTime(const char* label, double hours) {
    PrintField(label, ClockTime(hours));
    PrintField((std::string(label) + "-hours").c_str(), Number(hours));
}

// "51.48° N" from degrees north (or east) and the two hemisphere letters.
std::string Hemisphere(double degrees, char positive, char negative) {
    // The letter carries the sign, so the number is printed without one: -33.9 with 'N' and 'S'
    // ends in S. Zero takes the positive letter.
    char text[40];
    std::snprintf(text, sizeof text, "%.2f\u00b0 %c", std::fabs(degrees),
                  degrees < 0 ? negative : positive);
    return text;
}

// One line for a person: "Betelgeuse (HR 2061) at 51.48° N 0.00° E,
// 2026-12-22, times UT: rise 17:10, transit 23:50, set 06:35".
void PrintForPerson(const RiseSetDialogSetup& setup, const char* date,
                    const astro::RiseSetTimes& times) {
    char zone[32] = "UT";
    if (setup.utcOffsetHours != 0.0)
        std::snprintf(zone, sizeof zone, "UT%+g", setup.utcOffsetHours);
    // The sky window names the star in its dialog and sets no title.
    std::string line = (setup.starTitle.empty() ? std::string("the star") : setup.starTitle) +
                       " at " +
                       Hemisphere(setup.observer.latitudeDegrees, 'N', 'S') + " " +
                       Hemisphere(setup.observer.longitudeEastDegrees, 'E', 'W') + ", " + date +
                       ", times " + zone + ": ";
    // Transit is shown for all three kinds; the rise and set hours are read only when the star
    // does both.
    const std::string transit = "transit " + ClockTime(times.transitHours);
    switch (times.kind) {
    case astro::RiseSetKind::RisesAndSets:
        line += "rise " + ClockTime(times.riseHours) + ", " + transit + ", set " +
                ClockTime(times.setHours);
        break;
    case astro::RiseSetKind::AlwaysAbove: line += transit + ", always above the horizon"; break;
    case astro::RiseSetKind::NeverRises: line += transit + ", never rises"; break;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace

// Replaces the setup alone: the count of openings, the last callback and the presenter stay as
// they were.
void SetUpRiseSetDialog(const RiseSetDialogSetup& setup) { TheDialog().setup = setup; }

void SetRiseSetPresenter(RiseSetPresenter presenter) { TheDialog().presenter = presenter; }

int32_t RiseSetDialogOpenings() { return TheDialog().openings; }

RiseSetPositionCallbackFn LastRiseSetCallback() { return TheDialog().lastCallback; }

// The place from the latest opening; a default position when that opening had no callback.
RiseSetPosition LastRiseSetPosition() { return TheDialog().lastPosition; }

BSC_HOST_API void BSC_STDCALL ShowRiseSettDialog(double altitudeDegrees, double riseSetValue,
                                                 RiseSetPositionCallbackFn callback) {
    DialogState& dialog = TheDialog();
    // Counted before any return below, so quiet openings and those without a callback count too.
    ++dialog.openings;
    dialog.lastCallback = callback;
    // Cleared first, so an opening without a callback does not leave the previous star's place to
    // be read.
    dialog.lastPosition = {};
    // A quiet opening still asks the callback for the place, so LastRiseSetPosition works, but it
    // prints nothing, computes no times and does not reach the presenter.
    if (dialog.setup.quiet) {
        if (callback)
            callback(0.0, &dialog.lastPosition.raDegrees, &dialog.lastPosition.decDegrees);
        return;
    }
    const bool exact = dialog.setup.exactValues;
    if (exact) {
        PrintField("rise-set-dialog", "opened");
        PrintField("altitude", Number(altitudeDegrees));
        PrintField("altitude-bits", DoubleBits(altitudeDegrees));
        PrintField("rise-set-value", Number(riseSetValue));
    }
    // Without a place there is nothing to compute, so the presenter is not called either. This
    // line is printed in both modes.
    if (!callback) {
        PrintField("position", "no callback");
        return;
    }
    // The first 8 bytes of the callback's arguments mean nothing to it.
    double raDegrees = 0.0, decDegrees = 0.0;
    callback(0.0, &raDegrees, &decDegrees);
    dialog.lastPosition = {raDegrees, decDegrees};

    // The chart's calendar day in the observer's zone.
    const RiseSetDialogSetup& setup = dialog.setup;
    // A whole MJD is the midnight that begins a day, so floor drops the time of day: 61396.75
    // becomes 61396.
    const double dateMjd = std::floor(TheHostContext().commonParams.chartMjd);
    const astro::CalendarDate day = astro::CalendarDateForMjd(dateMjd);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", int(day.year), int(day.month),
                  int(day.day));
    // Moves the start from midnight UT to midnight in the observer's zone. For an offset of 3
    // hours, 61396 becomes 61395.875, which is 21:00 UT on the day before.
    const astro::RiseSetTimes times =
        astro::ComputeRiseSetTimes(dateMjd - setup.utcOffsetHours / 24.0, setup.observer,
                                   {raDegrees, decDegrees}, altitudeDegrees);
    if (!exact) {
        PrintForPerson(setup, date, times);
    } else {
        PrintField("ra", Number(raDegrees));
        PrintField("dec", Number(decDegrees));
        PrintField("date", date);
        PrintField("latitude", Number(setup.observer.latitudeDegrees));
        PrintField("longitude", Number(setup.observer.longitudeEastDegrees));
        PrintField("utc-offset", Number(setup.utcOffsetHours));
        PrintTime("transit", times.transitHours);
        switch (times.kind) {
        case astro::RiseSetKind::RisesAndSets:
            PrintField("rise-set", "rises and sets");
            PrintTime("rise", times.riseHours);
            PrintTime("set", times.setHours);
            break;
        case astro::RiseSetKind::AlwaysAbove:
            PrintField("rise-set", "always above");
            break;
        case astro::RiseSetKind::NeverRises:
            PrintField("rise-set", "never rises");
            break;
        }
    }
    // Flushed before the presenter runs, so the printed result is out however long that takes.
    std::fflush(stdout);
    // Called last, with the times already computed, and only for an opening that is not quiet and
    // had a callback.
    if (dialog.presenter) dialog.presenter({raDegrees, decDegrees, date, dateMjd, setup, times});
}
