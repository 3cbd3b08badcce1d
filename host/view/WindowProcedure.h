#pragma once
// The window procedure of a window that a C++ object handles: the object
// comes as CreateWindowExW's last parameter, learns its window at
// WM_NCCREATE, is kept in GWLP_USERDATA and handles every message after.
#include <windows.h>

template <typename Owner, HWND Owner::*kWindow, LRESULT (Owner::*kHandle)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner =
            static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->*kWindow = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner) return DefWindowProcW(window, message, wParam, lParam);
    return (owner->*kHandle)(message, wParam, lParam);
}
