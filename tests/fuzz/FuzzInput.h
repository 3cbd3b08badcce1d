#pragma once
// Splits one fuzz input into the contents of STARSA.DAT and STARSB.DAT: the
// first two bytes give the length of the STARSA.DAT part.
#include <cstddef>
#include <cstdint>
#include <vector>

struct FuzzFiles {
    std::vector<uint8_t> starsA;
    std::vector<uint8_t> starsB;
};

inline FuzzFiles SplitFuzzInput(const uint8_t* data, size_t size) {
    FuzzFiles files;
    if (size < 2) return files;
    size_t lengthA = size_t(data[0]) | (size_t(data[1]) << 8);
    data += 2;
    size -= 2;
    if (lengthA > size) lengthA = size;
    files.starsA.assign(data, data + lengthA);
    files.starsB.assign(data + lengthA, data + size);
    return files;
}

// Takes fixed-size values from the front of an input, in the byte order of
// the machine; once the input runs out every value is zero. What is left
// after the values is the payload (usually the two data files).
class FuzzConsumer {
public:
    FuzzConsumer(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        T value{};
        uint8_t bytes[sizeof(T)] = {};
        const size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        for (size_t i = 0; i < n; ++i) bytes[i] = data_[i];
        data_ += n;
        size_ -= n;
        __builtin_memcpy(&value, bytes, sizeof value);
        return value;
    }
    uint8_t Byte() { return Take<uint8_t>(); }

    // Up to `count` bytes, fewer when the input ends first.
    std::vector<uint8_t> Bytes(size_t count) {
        const size_t n = size_ < count ? size_ : count;
        std::vector<uint8_t> bytes(data_, data_ + n);
        data_ += n;
        size_ -= n;
        return bytes;
    }

    const uint8_t* Rest() const { return data_; }
    size_t RestSize() const { return size_; }

private:
    const uint8_t* data_;
    size_t size_;
};
