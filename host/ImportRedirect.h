#pragma once
// A host's own hand on what a loaded module imports: one entry of its import
// table pointed at a function of the host's.
#include <windows.h>

// Points `module`'s import `name` from `library` at `replacement`; returns
// what it pointed at, or null when the module does not import it by name
// (then it never calls it) or the entry cannot be written.
void* RedirectImport(HMODULE module, const char* library, const char* name, void* replacement);

template <typename Fn>
Fn RedirectImport(HMODULE module, const char* library, const char* name, Fn replacement) {
    return reinterpret_cast<Fn>(
        RedirectImport(module, library, name, reinterpret_cast<void*>(replacement)));
}
