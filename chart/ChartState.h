#pragma once
// What the chart keeps between calls: the values of its last calculation
// pass, which drawing, hit tests, the description and rising/setting work
// from (the host's parameters are fetched only by a pass), and whether the
// device last drawn on shows colour.
#include <cstdint>

#include "plugin/HostRecords.h"

struct DetailWindow {
    double raFrom = 0, raTo = 0, decFrom = 0, decTo = 0;  // degrees
};

struct ChartState {
    CommonParams commonParams = {};  // the copy of the last calculation pass
    int32_t epochYears = 0;          // whole Julian years from J2000 to the chart date
    DetailWindow detailWindow;       // of the last detail pass
    bool detailMode = false;         // true only inside a detail pass
    bool colourDisplay = false;      // the device last drawn on has colour
};
