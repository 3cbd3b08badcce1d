#pragma once
// The six-byte real of STARSA.DAT: byte 0 the exponent (bias 129, 0 means
// zero), bytes 1-5 a 39-bit fraction with the sign in bit 7 of byte 5.
#include <array>
#include <cstdint>
#include <cstring>

using Real48 = std::array<uint8_t, 6>;

double DecodeReal48(const uint8_t bytes[6]);
inline double DecodeReal48(const Real48& bytes) { return DecodeReal48(bytes.data()); }

// value × multiplier (at most 4096) rounded to the nearest integer, halves to
// the even neighbour, computed exactly in integers and held to ±2,000,000,000.
// The loader turns degrees into arc seconds with it: exact like the product
// of doubles, much cheaper than rounding doubles on a 32-bit x87, and inline
// so that the load's loop makes no call per real.
inline int32_t RoundedProductOfReal48(const uint8_t bytes[6], uint32_t multiplier) {
    constexpr uint64_t kLimit = 2000000000;
    // All six bytes in one number, byte 0 lowest: two loads, not six.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "bytes 0 to 5 in order of weight");
    uint32_t low;
    uint16_t high;
    std::memcpy(&low, bytes, 4);
    std::memcpy(&high, bytes + 4, 2);
    const uint64_t bits = uint64_t(low) | (uint64_t(high) << 32);
    const int exponent = int(bits & 0xFF);
    // The value is mantissa × 2^(e - 168), the mantissa (2^39 + f) of 40 bits;
    // times a multiplier of at most 2^12 it stays below 2^52.
    const uint64_t mantissa = (uint64_t(1) << 39) | ((bits >> 8) & ((uint64_t(1) << 39) - 1));
    const uint64_t product = mantissa * (multiplier > 4096 ? 4096 : multiplier);
    const int right = 168 - exponent;  // the product's bits below the unit
    uint64_t magnitude;
    if (right > 63) {
        magnitude = 0;  // zero (exponent 0), or far below one half
    } else if (right <= 0) {
        // A whole number already; far beyond the limit once shifted by more than 10.
        magnitude = right < -10 ? kLimit : product << -right;
    } else {
        // Just under one half added, and one more when the whole part is odd:
        // a carry into the unit exactly when the rest rounds up, halves to even.
        const uint64_t half = uint64_t(1) << (right - 1);
        magnitude = (product + (half - 1) + ((product >> right) & 1)) >> right;
    }
    if (magnitude > kLimit) magnitude = kLimit;
    const int32_t value = int32_t(magnitude);
    return (bits >> 47) & 1 ? -value : value;
}

constexpr int32_t kFullCircleArcsec = 1296000;

// A record's right ascension (degrees) in whole arc seconds, halves to even,
// folded once into 0..1296000; and its declination, not folded. Inline: the
// load converts two per star.
inline int32_t RaArcsecOfReal48(const uint8_t raDegrees[6]) {
    int32_t arcsec = RoundedProductOfReal48(raDegrees, 3600);
    if (arcsec < 0) arcsec += kFullCircleArcsec;
    else if (arcsec > kFullCircleArcsec) arcsec -= kFullCircleArcsec;
    return arcsec;
}
inline int32_t DecArcsecOfReal48(const uint8_t decDegrees[6]) {
    return RoundedProductOfReal48(decDegrees, 3600);
}

// Rounds to 39 fraction bits, halves away from zero; values too small for the
// format become zero.
Real48 EncodeReal48(double value);
