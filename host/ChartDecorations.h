#pragma once
// What the host draws under the plug-in's stars: a dark sky, faint lines of
// right ascension and declination, and a caption.
#include <windows.h>

#include <string>

#include "host/ChartCanvas.h"
#include "host/ChartProjection.h"

constexpr COLORREF kSkyBackground = RGB(10, 14, 36);

void DrawGrid(ChartCanvas& canvas, const StereographicProjection& projection);

// A small grey line of text in the bottom-left corner.
void DrawCaption(ChartCanvas& canvas, const std::string& caption);
