#pragma once
// The window-system handles of the sky window that the shared owners
// (plugin/WindowsHandle.h: GDI objects, created DCs, selections) do not
// cover: a window's borrowed DC, a paint, a menu not yet given to a window,
// an accelerator table. One owner each, released on every path.
#include <windows.h>

#include "plugin/WindowsHandle.h"

// A window's (or, for no window, the screen's) device context.
class ScopedWindowDc {
public:
    explicit ScopedWindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ScopedWindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    ScopedWindowDc(const ScopedWindowDc&) = delete;
    ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint around a WM_PAINT.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~ScopedPaint() { EndPaint(window_, &paint_); }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_ = nullptr;
};

struct MenuTraits {
    static bool Valid(HMENU menu) { return menu != nullptr; }
    static void Close(HMENU menu) { DestroyMenu(menu); }
};
// A menu that no window owns yet; Release() hands it to one.
using ScopedMenu = ScopedHandle<HMENU, MenuTraits>;

struct AcceleratorTraits {
    static bool Valid(HACCEL table) { return table != nullptr; }
    static void Close(HACCEL table) { DestroyAcceleratorTable(table); }
};
using ScopedAccelerators = ScopedHandle<HACCEL, AcceleratorTraits>;
