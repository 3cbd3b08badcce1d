#include "catalog/Real48.h"

#include <cmath>

double DecodeReal48(const uint8_t bytes[6]) {
    const int exponent = bytes[0];
    if (exponent == 0) return 0.0;
    const bool negative = (bytes[5] & 0x80) != 0;
    const uint64_t fraction = (uint64_t(bytes[5] & 0x7F) << 32) | (uint64_t(bytes[4]) << 24) |
                              (uint64_t(bytes[3]) << 16) | (uint64_t(bytes[2]) << 8) |
                              uint64_t(bytes[1]);
    const double mantissa = 1.0 + std::ldexp(double(fraction), -39);
    const double magnitude = std::ldexp(mantissa, exponent - 129);
    return negative ? -magnitude : magnitude;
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
