#pragma once
// The picture the chart is drawn on: a 24-bit top-down DIB section selected
// into a memory device context. GDI draws into it; the pixels can be read
// back for the PNG.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plugin/WindowsHandle.h"

class ChartCanvas {
public:
    // Filled with `background` (a Windows RGB value). Throws on failure.
    ChartCanvas(int32_t widthPx, int32_t heightPx, COLORREF background);
    ~ChartCanvas();
    ChartCanvas(const ChartCanvas&) = delete;
    ChartCanvas& operator=(const ChartCanvas&) = delete;

    HDC Dc() const { return dc_.Get(); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // The pixel as a Windows RGB value; black outside the picture.
    COLORREF PixelAt(int32_t x, int32_t y) const;

    // Rows top to bottom, three bytes red, green, blue per pixel.
    std::vector<uint8_t> RgbRows() const;

private:
    const uint8_t* Row(int32_t y) const;

    int32_t width_;
    int32_t height_;
    int32_t stride_;  // bytes per row, a multiple of 4
    // Released in reverse: the bitmap, once put out of the DC, then the DC.
    ScopedDc dc_;
    ScopedBitmap bitmap_;
    HGDIOBJ previousBitmap_ = nullptr;
    uint8_t* bits_ = nullptr;  // owned by the bitmap
};

// Writes the canvas as a PNG file; throws std::runtime_error on failure.
void WritePng(const ChartCanvas& canvas, const std::string& path);
