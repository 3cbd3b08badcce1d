#pragma once
// The six-byte real of STARSA.DAT: byte 0 the exponent (bias 129, 0 means
// zero), bytes 1-5 a 39-bit fraction with the sign in bit 7 of byte 5.
#include <array>
#include <cstdint>

using Real48 = std::array<uint8_t, 6>;

double DecodeReal48(const uint8_t bytes[6]);
inline double DecodeReal48(const Real48& bytes) { return DecodeReal48(bytes.data()); }

// value × multiplier (at most 4096) rounded to the nearest integer, halves to
// the even neighbour, computed exactly in integers and held to ±2,000,000,000.
// The loader turns degrees into arc seconds with it: exact like the product
// of doubles, and much cheaper than rounding doubles on a 32-bit x87.
int32_t RoundedProductOfReal48(const uint8_t bytes[6], uint32_t multiplier);

// Rounds to 39 fraction bits, halves away from zero; values too small for the
// format become zero.
Real48 EncodeReal48(double value);
