#pragma once
// The chart's N/E marker: from the middle of its square, an arrow towards
// north and one towards east on the sky there, each with its letter. Planned
// first, so that what it draws (letters and rims included) is known to the
// label layout, then drawn.
#include <windows.h>

#include "host/ChartProjection.h"
#include "host/LabelLayout.h"

struct CompassArm {
    bool shown = false;  // false where the direction is not defined (at a pole)
    POINT tip = {};
    POINT head[3] = {};  // the filled arrow head
    const char* letter = "";
    POINT letterAt = {};  // the letter's top-left corner
};

struct CompassMarker {
    bool shown = false;
    PixelBox square;   // the arrows start at its middle
    PixelBox inkBox;   // everything it draws
    CompassArm north;
    CompassArm east;
};

CompassMarker PlanCompass(HDC dc, HFONT font, const StereographicProjection& projection,
                          const PixelBox& square);

void DrawCompass(HDC dc, HFONT font, const CompassMarker& compass);
