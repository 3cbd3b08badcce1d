// The platform seam on Windows: data files through CreateFileA, read-only
// mappings, error boxes owned by the top window, GDI colour depth, locale.
#include <windows.h>

#include <memory>

#include "plugin/HostCall.h"
#include "plugin/Platform.h"
#include "plugin/WindowsHandle.h"

namespace {

class WindowsFile : public ReadableFile {
public:
    explicit WindowsFile(KernelHandle handle) : handle_(std::move(handle)) {}
    int64_t Size() override {
        LARGE_INTEGER size;
        return GetFileSizeEx(handle_.Get(), &size) ? int64_t(size.QuadPart) : 0;
    }
    // Positioned, then read sequentially until `count` bytes or the end. The
    // file pointer is moved only when the caller asks for another place than
    // where the last read ended: a pass over the file makes one plain
    // ReadFile per block, which costs far less than a seek or a positioned
    // (OVERLAPPED) read each time, under Wine above all.
    size_t ReadAt(int64_t offset, void* buffer, size_t count) override {
        if (offset < 0) return 0;
        if (offset != position_) {
            LARGE_INTEGER target;
            target.QuadPart = offset;
            if (!SetFilePointerEx(handle_.Get(), target, nullptr, FILE_BEGIN)) {
                position_ = -1;  // unknown: seek again next time
                return 0;
            }
            position_ = offset;
        }
        size_t done = 0;
        while (done < count) {
            DWORD chunk = 0;
            const DWORD wanted = DWORD(count - done > 0x40000000 ? 0x40000000 : count - done);
            if (!ReadFile(handle_.Get(), static_cast<char*>(buffer) + done, wanted, &chunk, nullptr) ||
                chunk == 0)
                break;
            done += chunk;
        }
        position_ += int64_t(done);
        return done;
    }

private:
    KernelHandle handle_;
    int64_t position_ = 0;  // where the file pointer stands, -1 when unknown
};

// Members are released in reverse order: the view, the mapping, the file.
class WindowsMapping : public MappedFile {
public:
    WindowsMapping(KernelHandle file, KernelHandle mapping, const void* view, size_t size)
        : file_(std::move(file)), mapping_(std::move(mapping)), view_(view), size_(size) {}
    const uint8_t* Data() const override { return static_cast<const uint8_t*>(view_.Get()); }
    size_t Size() const override { return size_; }

private:
    KernelHandle file_;
    KernelHandle mapping_;
    MappedView view_;
    size_t size_;
};

class WindowsPlatform : public Platform {
public:
    std::unique_ptr<ReadableFile> OpenForReading(const char* bareName) override {
        KernelHandle file = OpenDataFile(bareName);
        if (!file.Valid()) return nullptr;
        return std::make_unique<WindowsFile>(std::move(file));
    }

    std::unique_ptr<MappedFile> MapForReading(const char* bareName) override {
        KernelHandle file = OpenDataFile(bareName);
        if (!file.Valid()) return nullptr;
        LARGE_INTEGER size;
        if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
            uint64_t(size.QuadPart) > SIZE_MAX)
            return nullptr;
        KernelHandle mapping(CreateFileMappingA(file.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
        if (!mapping.Valid()) return nullptr;
        const void* view = MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, 0);
        if (!view) return nullptr;
        return std::make_unique<WindowsMapping>(std::move(file), std::move(mapping), view,
                                                size_t(size.QuadPart));
    }

    void ShowErrorMessage(const char* text, const char* caption) override {
        CallHost(MessageBoxA, GetTopWindow(nullptr), text, caption, MB_ICONERROR);
    }

    int32_t DeviceBitsPerPixel(DeviceContext dc) override {
        return GetDeviceCaps(static_cast<HDC>(dc), BITSPIXEL);
    }

    char DefaultDecimalSeparator() override {
        char separator[8] = {};
        if (GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) > 1 &&
            separator[0] != 0)
            return separator[0];
        return '.';
    }
};

}  // namespace

Platform& WindowsPlatformInstance() {
    static WindowsPlatform platform;
    return platform;
}
