#pragma once
// One owner per Win32 handle, for the plug-in and the reference host alike:
// each type below releases its handle the one right way when it goes, so no
// path closes a handle by hand and none forgets one. They move and never
// copy. Windows-only.
#include <windows.h>

// A handle of type Handle that Traits knows how to tell valid and release.
template <typename Handle, typename Traits>
class ScopedHandle {
public:
    ScopedHandle() = default;
    explicit ScopedHandle(Handle handle) : handle_(handle) {}
    ~ScopedHandle() { Reset(); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.Release()) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    bool Valid() const { return Traits::Valid(handle_); }
    Handle Get() const { return handle_; }
    // Releases the handle held and takes `handle` instead.
    void Reset(Handle handle = Handle()) {
        if (Traits::Valid(handle_)) Traits::Close(handle_);
        handle_ = handle;
    }
    // Gives the handle up without releasing it.
    Handle Release() {
        const Handle handle = handle_;
        handle_ = Handle();
        return handle;
    }

private:
    Handle handle_ = Handle();
};

struct KernelHandleTraits {
    // CreateFileA reports failure as INVALID_HANDLE_VALUE, the others as null.
    static bool Valid(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
// A file, mapping, event or thread.
using KernelHandle = ScopedHandle<HANDLE, KernelHandleTraits>;

struct MappedViewTraits {
    static bool Valid(const void* view) { return view != nullptr; }
    static void Close(const void* view) { UnmapViewOfFile(view); }
};
// A view of a file mapping.
using MappedView = ScopedHandle<const void*, MappedViewTraits>;

template <typename Object>
struct GdiObjectTraits {
    static bool Valid(Object object) { return object != nullptr; }
    static void Close(Object object) { DeleteObject(object); }
};
// A font, pen, brush or bitmap that this code created. Deselect it first:
// ScopedSelection below, declared after its owner, does that.
template <typename Object>
using ScopedGdiObject = ScopedHandle<Object, GdiObjectTraits<Object>>;
using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedPen = ScopedGdiObject<HPEN>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;

struct CreatedDcTraits {
    static bool Valid(HDC dc) { return dc != nullptr; }
    static void Close(HDC dc) { DeleteDC(dc); }
};
// A device context made with CreateCompatibleDC (or CreateDC).
using ScopedDc = ScopedHandle<HDC, CreatedDcTraits>;

struct ModuleTraits {
    static bool Valid(HMODULE module) { return module != nullptr; }
    static void Close(HMODULE module) { FreeLibrary(module); }
};
// A library loaded with LoadLibrary.
using ScopedModule = ScopedHandle<HMODULE, ModuleTraits>;

// An object selected into a DC for a while: the DC's earlier object is put
// back when this goes, so the selected one can be deleted after.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~ScopedSelection() {
        if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The data files' opening rule: an existing file, read access, others may
// read it too but not write it.
inline KernelHandle OpenDataFile(const char* bareName) {
    return KernelHandle(CreateFileA(bareName, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}
