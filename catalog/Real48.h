#pragma once
// The six-byte real of STARSA.DAT: byte 0 the exponent (bias 129, 0 means
// zero), bytes 1-5 a 39-bit fraction with the sign in bit 7 of byte 5.
#include <array>
#include <cstdint>

using Real48 = std::array<uint8_t, 6>;

double DecodeReal48(const uint8_t bytes[6]);
inline double DecodeReal48(const Real48& bytes) { return DecodeReal48(bytes.data()); }

// Rounds to 39 fraction bits, halves away from zero; values too small for the
// format become zero.
Real48 EncodeReal48(double value);
