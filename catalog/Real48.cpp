#include "catalog/Real48.h"

#include <cmath>
#include <cstring>

double DecodeReal48(const uint8_t bytes[6]) {
    const int exponent = bytes[0];
    if (exponent == 0) return 0.0;
    const uint64_t fraction = (uint64_t(bytes[5] & 0x7F) << 32) | (uint64_t(bytes[4]) << 24) |
                              (uint64_t(bytes[3]) << 16) | (uint64_t(bytes[2]) << 8) |
                              uint64_t(bytes[1]);
    // Every Real48 is a normal double: the same hidden leading 1, an exponent
    // of e - 129 (bias 1023 in the double), and the 39 fraction bits at the
    // top of the double's 52. Built directly from bits, which is exact and
    // far cheaper than ldexp in the load's inner loop.
    const uint64_t sign = (bytes[5] & 0x80) ? uint64_t(1) << 63 : 0;
    const uint64_t bits = sign | (uint64_t(exponent - 129 + 1023) << 52) | (fraction << 13);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

Real48 EncodeReal48(double value) {
    Real48 bytes{};
    if (value == 0.0 || !std::isfinite(value)) return bytes;
    int k = 0;
    const double m = 2.0 * std::frexp(std::fabs(value), &k);  // 1 <= m < 2
    k -= 1;
    // (m - 1) * 2^39 is exact in a double (m has 53 bits); round half up.
    const double scaled = std::ldexp(m - 1.0, 39);
    uint64_t fraction = uint64_t(std::floor(scaled + 0.5));
    if (fraction >= (uint64_t(1) << 39)) {
        fraction = 0;
        k += 1;
    }
    const int exponent = k + 129;
    if (exponent <= 0) return bytes;
    if (exponent > 255) return bytes;  // 2^127 and above do not occur
    bytes[0] = uint8_t(exponent);
    bytes[1] = uint8_t(fraction);
    bytes[2] = uint8_t(fraction >> 8);
    bytes[3] = uint8_t(fraction >> 16);
    bytes[4] = uint8_t(fraction >> 24);
    bytes[5] = uint8_t((fraction >> 32) & 0x7F) | (value < 0 ? 0x80 : 0);
    return bytes;
}
