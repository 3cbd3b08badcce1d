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
// the even neighbour, computed exactly in integers and held to ±2,000,000,000:
// exact like the product of doubles, and much cheaper than rounding doubles on
// a 32-bit x87.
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

// Degrees in whole arc seconds: RoundedProductOfReal48(degrees, 3600), worked
// out in 32-bit words where it can be, for a 32-bit processor has no 64-bit
// shifts and the load converts two reals per star. 3600 is 225 x 2^4: the
// product mantissa x 225 (48 bits) has its unit at bit 164 - e. Brought to
// bit 32, the high word is the whole part and the low word rounds it. Values
// of 2^18 degrees and more, and those far below half an arc second (zero
// among them), take the general way.
inline int32_t ArcsecOfReal48(const uint8_t degrees[6]) {
    uint32_t low;
    uint16_t high;
    std::memcpy(&low, degrees, 4);
    std::memcpy(&high, degrees + 4, 2);
    const int right = 164 - int(low & 0xFF);  // the product's bits below the unit
    if (right < 18 || right > 63) return RoundedProductOfReal48(degrees, 3600);
    // The mantissa 2^39 + f as its low word and its top 8 bits.
    const uint32_t mantissaLow = (low >> 8) | (uint32_t(high) << 24);
    const uint32_t mantissaHigh = ((uint32_t(high) >> 8) & 0x7F) | 0x80;
    const uint64_t product = uint64_t(mantissaLow) * 225 + (uint64_t(mantissaHigh * 225) << 32);
    uint32_t magnitude;
    if (right <= 32) {
        // Up by at most 14 bits, nothing lost: the unit at bit 32. Up by one
        // when the rest is above one half, or is one half and the whole odd.
        const uint64_t fixed = product << (32 - right);
        const uint32_t whole = uint32_t(fixed >> 32);
        magnitude = whole + uint32_t((uint64_t(uint32_t(fixed)) + 0x7FFFFFFFu + (whole & 1)) >> 32);
    } else {
        // The unit lies in the high word: as RoundedProductOfReal48 rounds,
        // with just under one half added, and the shift in 32 bits.
        const int shift = right - 32;  // 1..31
        const uint32_t whole = uint32_t(product >> 32) >> shift;
        const uint64_t justUnderHalf = (uint64_t((1u << (shift - 1)) - 1) << 32) | 0xFFFFFFFFu;
        magnitude = uint32_t((product + justUnderHalf + (whole & 1)) >> 32) >> shift;
    }
    const int32_t value = int32_t(magnitude);  // below 2^30
    return high & 0x8000 ? -value : value;
}

constexpr int32_t kFullCircleArcsec = 1296000;

// A record's right ascension (degrees) in whole arc seconds, halves to even,
// folded once into 0..1296000; and its declination, not folded. Inline: the
// load converts two per star.
inline int32_t RaArcsecOfReal48(const uint8_t raDegrees[6]) {
    int32_t arcsec = ArcsecOfReal48(raDegrees);
    if (arcsec < 0) arcsec += kFullCircleArcsec;
    else if (arcsec > kFullCircleArcsec) arcsec -= kFullCircleArcsec;
    return arcsec;
}
inline int32_t DecArcsecOfReal48(const uint8_t decDegrees[6]) { return ArcsecOfReal48(decDegrees); }

// Rounds to 39 fraction bits, halves away from zero; values too small for the
// format become zero.
Real48 EncodeReal48(double value);
