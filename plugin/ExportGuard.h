#pragma once
// Every export runs its work through Guarded, so no C++ exception ever
// crosses into the host: a failure becomes the export's refusal value. The
// work runs under the plug-in's floating-point setting, and the host gets
// its own back (FloatingPointControl.h).
#include <exception>

#include "plugin/FloatingPointControl.h"

template <typename Result, typename Work>
Result Guarded(Result refusal, Work&& work) noexcept {
    const PluginFloatingPoint floatingPoint;
    try {
        return work();
    } catch (...) {
        return refusal;
    }
}

template <typename Work>
void GuardedVoid(Work&& work) noexcept {
    const PluginFloatingPoint floatingPoint;
    try {
        work();
    } catch (...) {
    }
}

