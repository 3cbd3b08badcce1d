#pragma once
// Writes an angle as hours-minutes-seconds or degrees-minutes-seconds for the
// star description.
#include <string>

#include "plugin/PluginTexts.h"

enum class AngleStyle { hours, degrees };

// `angle` is in hours for the hours style and in degrees for the degrees
// style. The angle is first rounded to the precision of the data files'
// six-byte reals, so a position reads the same whichever way it was stored.
// Hours: "12h34m56.7s" with the localised units of `texts`; degrees:
// "-10°5'3\"" with the degree sign 0xB0. A full stop, never the locale's
// separator; a "-" for every negative angle, even one that rounds to zero.
// Seconds that round to 60 carry into the minutes, 60 minutes into the units,
// and 24 hours wrap to 0.
std::string FormatAngle(double angle, AngleStyle style, const PluginTexts& texts);
