/*
 * Splits the size of an angle into whole units, minutes and scaled integer seconds, carries
 * overflow upwards, and writes the text last, so the sign never affects the rounding.
 */
#include "info/FormatAngle.h"

#include <cmath>
#include <cstdio>

#include "catalog/Real48.h"

namespace {

constexpr char kDegreeSign = char(0xB0);

// A whole, non-negative number of any size, without grouping or padding.
std::string WholeNumber(double value) {
    // Room for 63 characters and the zero; snprintf cuts a longer number instead of overrunning
    // the array.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

std::string FormatAngle(double angle, AngleStyle style, const PluginTexts& texts) {
    const double rounded = DecodeReal48(EncodeReal48(angle));
    // Taken before fabs drops the sign; a negative zero compares as not below zero and gets no
    // "-".
    const bool negative = rounded < 0;
    const double a = std::fabs(rounded);

    double units = std::floor(a);
    const double minutesExact = (a - units) * 60;
    int minutes = int(std::floor(minutesExact));
    const double seconds = (minutesExact - minutes) * 60;

    // Seconds rounded half up: to tenths for hours, to whole seconds for
    // degrees. A value that reaches 60 carries upwards.
    const bool hours = style == AngleStyle::hours;
    const int secondsScale = hours ? 10 : 1;
    int scaledSeconds = int(std::floor(seconds * secondsScale + 0.5));
    // With 1.99999 hours, 59.964 seconds scale to 600 tenths: they become 0, minutes go from 59 to
    // 60, then units from 1 to 2, giving 2, 0 and 0.0.
    if (scaledSeconds >= 60 * secondsScale) {
        scaledSeconds -= 60 * secondsScale;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        units += 1;
    }
    // Must follow the carry, which can itself turn 23 hours into 24. Degrees are not wrapped.
    if (hours && units >= 24) units = std::fmod(units, 24.0);

    std::string text = negative ? "-" : "";
    text += WholeNumber(units);
    if (hours) {
        text += texts.Get(textHours);
        text += std::to_string(minutes);
        text += texts.Get(textMinutes);
        text += std::to_string(scaledSeconds / 10);
        text += '.';
        text += char('0' + scaledSeconds % 10);
        text += texts.Get(textSeconds);
    } else {
        text += kDegreeSign;
        text += std::to_string(minutes);
        text += '\'';
        text += std::to_string(scaledSeconds);
        text += '"';
    }
    return text;
}
