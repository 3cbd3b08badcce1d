#pragma once
// Every export runs its work through Guarded, so no C++ exception ever
// crosses into the host: a failure becomes the export's refusal value.
#include <exception>

template <typename Result, typename Work>
Result Guarded(Result refusal, Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        return refusal;
    }
}

template <typename Work>
void GuardedVoid(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
    }
}

