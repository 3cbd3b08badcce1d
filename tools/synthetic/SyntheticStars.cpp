#include "tools/synthetic/SyntheticStars.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "constellations/Constellations.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Spectral types as the catalogue writes them, up to the 18 characters a
// record holds; an empty one means none.
constexpr const char* kSpectra[] = {
    "O9.5V", "B0.5Ia", "B3V",  "B8IVn",    "A0V",   "A1Vm",    "A5III",
    "F0IV",  "F5V",    "G2V",  "G8III",    "K0III", "K2III-IV", "K5III",
    "M0III", "M2Iab:", "M3.5IIIa", "C6,3e", "K0III-IV+A0V:Ba0.5", "",
};
constexpr int kSpectrumCount = int(sizeof kSpectra / sizeof kSpectra[0]);
constexpr const char* kVariableLetters = "RSTUWXYZ";

// The real catalogue: about 9,100 stars down to magnitude 6.5.
constexpr double kReferenceStars = 9100;
constexpr double kReferenceLimit = 650;  // hundredths
constexpr int kBrightestMagnitude = -146;

std::string Abbreviation(int constellation) {
    return std::string(kConstellations[constellation - 1].code).substr(0, 3);
}

}  // namespace

SyntheticStars::SyntheticStars(int64_t starCount, uint64_t seed)
    : starCount_(std::max<int64_t>(starCount, 1)), state_(seed) {}

// splitmix64: small, fast, and the same on every platform.
uint64_t SyntheticStars::Random() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SyntheticStars::Below(int count) { return int(Random() % uint64_t(count)); }

double SyntheticStars::Unit() { return double(Random() >> 11) * 0x1.0p-53; }

// With N(<m) = N * 10^((m - limit) / 2), star i is at m = limit + 2 log10((i+1)/N);
// the faint limit moves out as the catalogue grows.
int SyntheticStars::MagnitudeOf(int64_t index) const {
    const double limit = kReferenceLimit + 200 * std::log10(double(starCount_) / kReferenceStars);
    const double magnitude = limit + 200 * std::log10(double(index + 1) / double(starCount_));
    return int(std::clamp(std::floor(magnitude), double(kBrightestMagnitude), double(INT16_MAX)));
}

SyntheticStar SyntheticStars::Next() {
    SyntheticStar star;
    CatalogEntry& entry = star.entry;
    const int64_t index = index_++;
    entry.hrNumber = int(1 + index % 10000);
    entry.hasPosition = true;
    // Even over the sphere; right ascension to 0.00001 degree so that it
    // stays below 360 after the six-byte rounding.
    entry.raDegrees = std::floor(Unit() * 36000000.0) / 100000.0;
    entry.decDegrees = std::asin(2 * Unit() - 1) * 180 / kPi;
    // Never brighter than the star before, whatever log10 rounds to.
    entry.magnitude = std::max(MagnitudeOf(index), previousMagnitude_);
    previousMagnitude_ = entry.magnitude;
    entry.magnitudeNote = Below(50) == 0 ? ':' : ' ';

    // Most proper motions are small; one star in a hundred moves fast.
    const int pmRange = Below(100) == 0 ? 2000 : 200;
    entry.pmRaGreatCircleMasPerYear = Below(2 * pmRange + 1) - pmRange;
    entry.pmDecMasPerYear = Below(2 * pmRange + 1) - pmRange;
    entry.parallaxMas = Below(10) < 7 ? 0 : 1 + Below(300);

    star.constellation = 1 + Below(kConstellationRecordCount);
    if (Below(10) < 3) {
        entry.bayerLetter = kGreekLetterKeys[Below(kGreekLetterCount)];
        entry.bayerIndex = Below(10) == 0 ? char('1' + Below(3)) : ' ';
    }
    if (Below(10) < 3) entry.flamsteedNumber = 1 + Below(140);

    entry.spectrum = kSpectra[Below(kSpectrumCount)];
    entry.colourIndex = Below(50) == 0 ? -1000 : Below(211) - 30;
    entry.colourIndexNote = Below(50) == 0 ? '?' : ' ';
    const int designation = Below(40);
    if (designation == 0) {
        entry.variableDesignation = std::string(1, kVariableLetters[Below(8)]) + " " +
                                    Abbreviation(star.constellation);
    } else if (designation == 1) {
        entry.variableDesignation = "V" + std::to_string(1 + Below(2999)) + " " +
                                    Abbreviation(star.constellation);
    }
    entry.binary = Below(100) < 15;
    entry.spectroscopicBinary = Below(100) < 10;
    return star;
}
