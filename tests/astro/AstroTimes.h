#pragma once
// The moments the astronomy tests sample: from 1900 to 2100, a step that is
// not a whole number of days (so every time of day comes up), and a few
// dates of their own.
#include <vector>

#include "astro/JulianDate.h"

inline std::vector<double> SampleMjds() {
    std::vector<double> mjds;
    const double first = astro::MjdForCalendarDate({1900, 1, 1});
    const double last = astro::MjdForCalendarDate({2100, 12, 31});
    for (double mjd = first; mjd <= last; mjd += 97.318) mjds.push_back(mjd);
    for (double mjd : {astro::kJ2000Mjd, 51544.0, 61396.0, 61396.999, 15019.81352})
        mjds.push_back(mjd);
    return mjds;
}
