// The chart as a PNG file, with stb_image_write (Debian's libstb-dev).
#include <cstdio>
#include <stdexcept>

#include "host/ChartCanvas.h"
#include "host/HostFiles.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// Hands stb's output to an open file; remembers a short write.
struct PngSink {
    // Borrowed: WritePng opens and closes it.
    std::FILE* file;
    bool failed;
};

// The callback returns nothing, so a short write can only be noted in the sink for WritePng to
// find afterwards.
void WriteToSink(void* context, void* data, int size) {
    auto* sink = static_cast<PngSink*>(context);
    if (std::fwrite(data, 1, size_t(size), sink->file) != size_t(size)) sink->failed = true;
}

}  // namespace

void WritePng(const ChartCanvas& canvas, const std::string& path) {
    // The pixels are fetched before the file is opened, so a failure here does not empty an
    // existing picture.
    const std::vector<uint8_t> rgb = canvas.RgbRows();
    std::FILE* file = OpenFile(path, "wb");
    if (!file) throw std::runtime_error("cannot create " + path);
    PngSink sink = {file, false};
    // Three bytes per pixel in rows without padding: 800 pixels make a stride of 2400 bytes.
    const int written = stbi_write_png_to_func(WriteToSink, &sink, canvas.Width(),
                                               canvas.Height(), 3, rgb.data(),
                                               canvas.Width() * 3);
    // Closed before any throw, so the handle is not leaked; buffered bytes may only fail to reach
    // the disk at this point.
    const bool closed = std::fclose(file) == 0;
    if (!written || sink.failed || !closed) throw std::runtime_error("cannot write " + path);
}
