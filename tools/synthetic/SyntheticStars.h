#pragma once
// The stars of a synthetic catalogue, made one after another from a seed: the
// same count and seed always give the same stars. They follow the rules of
// the data files (magnitudes never decrease, HR numbers in 1 to 10000,
// printable texts that fit their fields) and look roughly like the real
// catalogue: the count of stars grows by a factor of ten every two
// magnitudes, positions are spread evenly over the sphere, and some stars
// carry Bayer or Flamsteed designations, spectra, colours and second
// designations.
#include <climits>
#include <cstdint>

#include "tools/datatool/CatalogEntry.h"

struct SyntheticStar {
    CatalogEntry entry;
    int constellation;  // record number of the constellation table, 1 to 89
};

class SyntheticStars {
public:
    SyntheticStars(int64_t starCount, uint64_t seed);

    // The next star; star i (from 0) has HR number 1 + i mod 10000.
    SyntheticStar Next();

private:
    uint64_t Random();
    // Uniform in 0..count-1.
    int Below(int count);
    // Uniform in [0, 1), 53 random bits.
    double Unit();
    int MagnitudeOf(int64_t index) const;

    int64_t starCount_;
    int64_t index_ = 0;
    uint64_t state_;
    int previousMagnitude_ = INT32_MIN;
};
