#pragma once
// The thin seam between the plug-in's core and the operating system: data
// files, read-only mappings, error message boxes, the device's colour depth
// and the locale. PlatformWindows.cpp implements it with Win32; natively the
// POSIX implementation and the tests' fakes stand in.
#include <cstddef>
#include <cstdint>
#include <memory>

// A data file opened for reading (existing file, read access, others may
// read but not write). Closed when the object goes.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    virtual int64_t Size() = 0;
    // Reads up to `count` bytes at `offset`; returns the number read (0 at
    // or past the end, or on an error).
    virtual size_t ReadAt(int64_t offset, void* buffer, size_t count) = 0;
};

// A read-only view of a whole file. Unmapped, and its handles closed, when
// the object goes.
class MappedFile {
public:
    virtual ~MappedFile() = default;
    virtual const uint8_t* Data() const = 0;
    virtual size_t Size() const = 0;
};

// An opaque device-context handle from the host.
using DeviceContext = void*;

class Platform {
public:
    virtual ~Platform() = default;
    // Null when the file is missing or cannot be opened as the rules say.
    virtual std::unique_ptr<ReadableFile> OpenForReading(const char* bareName) = 0;
    // Null when the file cannot be opened, mapped or viewed (an empty file
    // cannot be mapped).
    virtual std::unique_ptr<MappedFile> MapForReading(const char* bareName) = 0;
    // Modal error box (error icon, OK) owned by the window at the top of the
    // system's window order. Returns when the user closed it.
    virtual void ShowErrorMessage(const char* text, const char* caption) = 0;
    // Bits per pixel of a device context (GetDeviceCaps BITSPIXEL).
    virtual int32_t DeviceBitsPerPixel(DeviceContext dc) = 0;
    // The decimal separator of the system's default locale; '.' when none.
    virtual char DefaultDecimalSeparator() = 0;
};

// The two implementations: Win32 in the DLL, POSIX in native builds.
Platform& WindowsPlatformInstance();
Platform& PosixPlatformInstance();
