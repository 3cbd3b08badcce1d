/*
 * Creates a memory device context with a 24-bit bitmap in it, and reads the pixels back straight
 * from the bitmap's memory. PixelAt and RgbRows both call GdiFlush before they touch that memory,
 * and both turn the stored blue, green, red into red, green, blue.
 */
#include "host/ChartCanvas.h"

#include <stdexcept>

// DIB rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets a stride of
// 16.
ChartCanvas::ChartCanvas(int32_t widthPx, int32_t heightPx, COLORREF background)
    : width_(widthPx), height_(heightPx), stride_(((widthPx * 3) + 3) & ~3) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = widthPx;
    info.bmiHeader.biHeight = -heightPx;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;

    dc_.Reset(CreateCompatibleDC(nullptr));
    if (!dc_.Valid()) throw std::runtime_error("CreateCompatibleDC failed");
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(dc_.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_.Valid() || !bits) {
        throw std::runtime_error("CreateDIBSection failed for " + std::to_string(widthPx) + "x" +
                                 std::to_string(heightPx));
    }
    bits_ = static_cast<uint8_t*>(bits);
    // Kept for the destructor: a bitmap cannot be deleted while it is selected into a device
    // context.
    previousBitmap_ = SelectObject(dc_.Get(), bitmap_.Get());

    const RECT all = {0, 0, widthPx, heightPx};
    const ScopedBrush brush(CreateSolidBrush(background));
    FillRect(dc_.Get(), &all, brush.Get());
}

ChartCanvas::~ChartCanvas() { SelectObject(dc_.Get(), previousBitmap_); }

// There is no range check here; PixelAt tests y first and RgbRows loops within the height.
const uint8_t* ChartCanvas::Row(int32_t y) const { return bits_ + size_t(y) * size_t(stride_); }

COLORREF ChartCanvas::PixelAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return RGB(0, 0, 0);
    GdiFlush();  // GDI may still hold drawing back
    const uint8_t* pixel = Row(y) + size_t(x) * 3;  // blue, green, red
    return RGB(pixel[2], pixel[1], pixel[0]);
}

std::vector<uint8_t> ChartCanvas::RgbRows() const {
    GdiFlush();
    std::vector<uint8_t> rgb(size_t(width_) * size_t(height_) * 3);
    uint8_t* out = rgb.data();
    for (int32_t y = 0; y < height_; ++y) {
        // Starting afresh from Row skips the padding at the end of the row before.
        const uint8_t* pixel = Row(y);
        for (int32_t x = 0; x < width_; ++x, pixel += 3) {
            *out++ = pixel[2];
            *out++ = pixel[1];
            *out++ = pixel[0];
        }
    }
    return rgb;
}
