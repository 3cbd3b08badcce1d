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
