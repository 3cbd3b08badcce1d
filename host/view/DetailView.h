#pragma once
// The detail view's window: a picture of the sky around a star that the
// plug-in drew star by star (DetailCalculate, DetailBeginDraw, DrawObject,
// DetailEndDraw), shown modally over the sky window until closed with
// Enter, Escape or its button.
#include <windows.h>

#include <cstdint>
#include <string>

#include "host/ChartCanvas.h"
#include "host/view/ScopedGdi.h"

// A copy of a drawn frame, so the chart can be drawn again behind it.
struct DetailPicture {
    ScopedBitmap bitmap;
    int32_t widthPx = 0;
    int32_t heightPx = 0;
};

DetailPicture CopyDetailPicture(const ChartCanvas& frame);

// `codedTitle`: the star's name and designation as the plug-in codes them
// (lines joined by code 0), shown under the picture.
void ShowDetailPicture(HWND owner, const DetailPicture& picture, const std::wstring& caption,
                       const std::string& codedTitle);
