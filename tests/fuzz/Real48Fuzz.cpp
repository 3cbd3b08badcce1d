// The six-byte real both ways.
//
// Decoding: any six bytes give a finite number; an exponent byte of 0 gives
// +0.0 whatever the other bytes hold; otherwise encoding the decoded value
// gives the six bytes back, exponent, fraction and sign bit alike. The
// loader's arc seconds (ArcsecOfReal48) are the general product's with 3600.
//
// Encoding (bytes 6-13 of the input, when there, as a double): zero, a value
// that is not finite, one below the smallest six-byte real or one of 2^127
// and above gives six zero bytes or the nearest six-byte real; any other
// value gives the nearest six-byte real, a tie going away from zero.
#include <cmath>
#include <cstring>

#include "catalog/Real48.h"

namespace {

#define REQUIRE(condition) \
    do {                   \
        if (!(condition)) __builtin_trap(); \
    } while (0)

void CheckDecode(const uint8_t bytes[6]) {
    REQUIRE(ArcsecOfReal48(bytes) == RoundedProductOfReal48(bytes, 3600));
    const double value = DecodeReal48(bytes);
    REQUIRE(std::isfinite(value));
    if (bytes[0] == 0) {
        REQUIRE(value == 0.0 && !std::signbit(value));  // no negative zero either
        return;
    }
    REQUIRE(value != 0.0);
    REQUIRE(std::signbit(value) == ((bytes[5] & 0x80) != 0));
    const Real48 again = EncodeReal48(value);
    REQUIRE(std::memcmp(again.data(), bytes, 6) == 0);
}

bool AllZero(const Real48& bytes) {
    for (uint8_t b : bytes)
        if (b != 0) return false;
    return true;
}

void CheckEncode(double value) {
    const Real48 bytes = EncodeReal48(value);
    const double smallest = std::ldexp(1.0, -128);  // exponent byte 1, fraction 0
    // From here on the value rounds to 2^127, which needs an exponent byte of 256.
    const double tooLarge = std::ldexp(1.0, 127) - std::ldexp(1.0, 127 - 41);
    if (AllZero(bytes)) {
        // Only where the format has nothing near enough to offer.
        REQUIRE(value == 0.0 || !std::isfinite(value) || std::fabs(value) < smallest ||
                std::fabs(value) >= tooLarge);
        return;
    }
    REQUIRE(std::isfinite(value) && value != 0.0);
    const double decoded = DecodeReal48(bytes);
    REQUIRE(std::signbit(decoded) == std::signbit(value));
    // Half a unit in the 39th fraction bit of the value's own binade.
    int exponent = 0;
    std::frexp(value, &exponent);  // |value| = m * 2^exponent, 0.5 <= m < 1
    const double halfUnit = std::ldexp(1.0, exponent - 1 - 40);
    const double error = std::fabs(decoded - value);  // exact: both are near
    REQUIRE(error <= halfUnit);
    if (error == halfUnit) REQUIRE(std::fabs(decoded) > std::fabs(value));
    // The value is a six-byte real itself: it survives another round.
    const Real48 again = EncodeReal48(decoded);
    REQUIRE(again == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t bytes[6] = {};
    std::memcpy(bytes, data, size < 6 ? size : 6);
    CheckDecode(bytes);
    if (size >= 14) {
        double value;
        std::memcpy(&value, data + 6, sizeof value);
        CheckEncode(value);
    }
    return 0;
}
