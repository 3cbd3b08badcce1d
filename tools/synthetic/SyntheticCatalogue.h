#pragma once
// Writing a synthetic STARSA.DAT / STARSB.DAT pair of any size, for tests
// and benchmarks at catalogue sizes the real data does not reach.
#include <cstdint>
#include <string>

// Large enough for every benchmark; STARSB.DAT offsets stay well inside the
// 32-bit detailOffset.
constexpr int64_t kSyntheticStarsMax = 50000000;

struct SyntheticSummary {
    int64_t stars = 0;
    uint64_t starsABytes = 0;
    uint64_t starsBBytes = 0;
};

// Writes both files of `starCount` stars (1 to kSyntheticStarsMax) into
// `folder` (made when it is missing), each under a temporary name first and renamed into place once
// both are complete. False, with `error` set, when a file cannot be written;
// no target is then replaced.
bool WriteSyntheticCatalogue(const std::string& folder, int64_t starCount, uint64_t seed,
                             SyntheticSummary& summary, std::string& error);
