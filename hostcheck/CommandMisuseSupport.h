#pragma once
// What the misuse commands share: a buffer between guard bytes that tells
// afterwards whether the plug-in wrote into it or past either of its ends.
// (Every export at once: PluginLibrary::AllExports.)
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/PluginLibrary.h"
#include "plugin/PluginExports.h"

// `size` bytes filled with one value, between two guards of another.
class GuardedBuffer {
public:
    static constexpr uint8_t kFill = 0xCC;
    static constexpr uint8_t kGuard = 0xA5;
    static constexpr size_t kGuardBytes = 16;

    explicit GuardedBuffer(size_t size, uint8_t fill = kFill)
        : size_(size), bytes_(size + 2 * kGuardBytes, kGuard) {
        std::fill(bytes_.begin() + kGuardBytes, bytes_.end() - kGuardBytes, fill);
    }

    uint8_t* Data() { return bytes_.data() + kGuardBytes; }
    const uint8_t* Data() const { return bytes_.data() + kGuardBytes; }
    size_t Size() const { return size_; }

    bool GuardIntact() const {
        for (size_t i = 0; i < kGuardBytes; ++i)
            if (bytes_[i] != kGuard || bytes_[kGuardBytes + size_ + i] != kGuard) return false;
        return true;
    }

    // The contents, taken before a call, to compare with afterwards.
    std::vector<uint8_t> Snapshot() const { return {Data(), Data() + size_}; }
    bool Unchanged(const std::vector<uint8_t>& snapshot) const { return Snapshot() == snapshot; }

    // "guard=intact buffer=untouched": the part of a case line about memory.
    std::string State(const std::vector<uint8_t>& before) const {
        return std::string("guard=") + (GuardIntact() ? "intact" : "overwritten") +
               " buffer=" + (Unchanged(before) ? "untouched" : "written");
    }

private:
    size_t size_;
    std::vector<uint8_t> bytes_;
};
