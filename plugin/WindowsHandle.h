#pragma once
// RAII owners for the Win32 handles the plug-in opens. Windows-only.
#include <windows.h>

// A kernel handle (file or mapping), closed when the owner goes.
class KernelHandle {
public:
    KernelHandle() = default;
    explicit KernelHandle(HANDLE handle) : handle_(handle) {}
    ~KernelHandle() { Reset(); }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;
    KernelHandle(KernelHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    KernelHandle& operator=(KernelHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }
    // CreateFileA reports failure as INVALID_HANDLE_VALUE, CreateFileMappingA as null.
    bool Valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    void Reset() {
        if (Valid()) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// A mapped view, unmapped when the owner goes.
class MappedView {
public:
    MappedView() = default;
    explicit MappedView(const void* view) : view_(view) {}
    ~MappedView() {
        if (view_) UnmapViewOfFile(view_);
    }
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;
    const void* Get() const { return view_; }

private:
    const void* view_ = nullptr;
};

// The data files' opening rule: an existing file, read access, others may
// read it too but not write it.
inline KernelHandle OpenDataFile(const char* bareName) {
    return KernelHandle(CreateFileA(bareName, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}
