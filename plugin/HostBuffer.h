#pragma once
// Texts handed to the host in a buffer the host owns: copied only when the
// text and its terminator fit the size the host gives; otherwise the buffer
// is left as it was.
#include <cstdint>
#include <cstring>

// Copies `text` with its terminator into `buffer` (`size` bytes). False, and
// nothing written, when `buffer` is null or the text does not fit.
inline bool CopyTextToHost(const char* text, void* buffer, int32_t size) {
    const size_t length = std::strlen(text);
    if (!buffer || size <= 0 || length >= size_t(size)) return false;
    std::memcpy(buffer, text, length + 1);
    return true;
}
