#pragma once
// A star's coded name and designation drawn in a row, as the chart's labels
// draw them (Symbol-font Greek, superscripts): the titles of the host's own
// dialogs, whose fonts need not have the Greek letters.
#include <windows.h>

#include <cstdint>
#include <string>

// Draws each line of `codedTitle` after the one before it, the first at
// (`leftPx`, `topPx`) in `dc`'s text colour.
void DrawCodedTitle(HDC dc, const std::string& codedTitle, int32_t leftPx, int32_t topPx);

// The titles' text height in pixels.
constexpr int32_t kCodedTitleFontPx = 14;
