// The arc seconds that the load makes of the six-byte reals, checked on every
// star of the real catalogue against the catalogue's own text, read here with
// a parser of the test's own, and against a second decoding of the same bytes
// (the double value, rounded by the C library); and on the edge cases of the
// rounding.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "RealBoundaries.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/DataFileCodec.h"
#include "tools/datatool/DataFileBuilder.h"
#include "tools/datatool/ToolFiles.h"

namespace {

constexpr int32_t kFullCircleArcsec = 1296000;

// The J2000 position of one catalogue line, as the text gives it: right
// ascension in tenths of a second of time, declination in arc seconds.
struct TextPosition {
    int64_t raTenthsOfTimeSecond = 0;
    int64_t decArcsec = 0;
};

// Bytes first..last (from 1) of `line` as a number; blanks count as zeros and
// a decimal point is skipped, so "32.3" gives 323.
int64_t Digits(const std::string& line, size_t first, size_t last) {
    int64_t value = 0;
    for (size_t column = first; column <= last; ++column) {
        const char c = column <= line.size() ? line[column - 1] : ' ';
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return value;
}

// HR number to position, for every line that has one (bytes 76-90).
std::map<int, TextPosition> PositionsOfTheCatalogueText(const std::string& text) {
    std::map<int, TextPosition> positions;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() < 90 || line.compare(75, 15, std::string(15, ' ')) == 0) continue;
        TextPosition position;
        position.raTenthsOfTimeSecond =
            Digits(line, 76, 77) * 36000 + Digits(line, 78, 79) * 600 + Digits(line, 80, 83);
        const int64_t dec = Digits(line, 85, 86) * 3600 + Digits(line, 87, 88) * 60 + Digits(line, 89, 90);
        position.decArcsec = line[83] == '-' ? -dec : dec;
        positions[int(Digits(line, 1, 4))] = position;
    }
    return positions;
}

// The second decoding: the Real48 as a double by ldexp, times 3600 (exact),
// rounded by nearbyint in the default rounding mode, halves to even.
int32_t ArcsecByTheCLibrary(const uint8_t bytes[6]) {
    if (bytes[0] == 0) return 0;
    double fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = fraction * 256 + (i == 5 ? (bytes[i] & 0x7F) : bytes[i]);
    const double magnitude = std::ldexp(1.0 + std::ldexp(fraction, -39), bytes[0] - 129);
    const double product = ((bytes[5] & 0x80) ? -magnitude : magnitude) * 3600.0;
    return int32_t(std::nearbyint(product));
}

class LoadedPositions : public ::testing::Test, protected PluginParts {
protected:
    LoadedPositions() { StartPlugin(plugin, TestStringLoader()); }
};

TEST_F(LoadedPositions, EveryStarOfTheRealCatalogueAgreesWithItsTextAndASecondDecoding) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    std::string catalogue, error;
    ASSERT_TRUE(ReadWholeFile(BSC5P_SHARED_DATA "/bsc5/catalog", catalogue, error)) << error;
    const DataFiles files = BuildDataFiles(catalogue, "catalog", RealBoundaries());
    platform.files[kStarsAFileName] = files.starsA;
    platform.files[kStarsBFileName] = files.starsB;
    ASSERT_TRUE(InitCatalog(plugin, store));
    const std::map<int, TextPosition> text = PositionsOfTheCatalogueText(catalogue);
    const int32_t count = store.table.Count();
    ASSERT_EQ(size_t(count), files.starsA.size() / kStarsARecordSize);
    ASSERT_GT(count, 9000);

    int exactHalves = 0, halvesRoundedDown = 0, nearHalves = 0;
    for (int32_t i = 0; i < count; ++i) {
        const StarEntry star = store.table.Star(i + 1);
        const StarsARecord record =
            DecodeStarsARecord(files.starsA.data() + size_t(i) * kStarsARecordSize);
        ASSERT_EQ(star.hrNumber, record.hrNumber);
        const auto found = text.find(star.hrNumber);
        ASSERT_NE(found, text.end()) << "HR " << star.hrNumber;
        SCOPED_TRACE("HR " + std::to_string(star.hrNumber));

        // The second decoding of the very bytes the load read.
        EXPECT_EQ(star.raArcsec, ArcsecByTheCLibrary(record.ra));
        EXPECT_EQ(star.decArcsec, ArcsecByTheCLibrary(record.dec));

        // The text: 15 arc seconds per second of time, so twice the arc
        // seconds are 3 per tenth of a second. An even count is a whole arc
        // second; an odd one lies half-way between two.
        const int64_t twiceArcsec = 3 * found->second.raTenthsOfTimeSecond;
        EXPECT_EQ(star.decArcsec, found->second.decArcsec);
        if (twiceArcsec % 2 == 0) {
            EXPECT_EQ(star.raArcsec, twiceArcsec / 2);
            continue;
        }
        const int32_t below = int32_t(twiceArcsec / 2), above = below + 1;
        ASSERT_TRUE(star.raArcsec == below || star.raArcsec == above) << star.raArcsec;
        // Degrees of an odd multiple of 75 tenths are dyadic (n/32): the file
        // holds the half exactly, and it must go to the even neighbour.
        if (found->second.raTenthsOfTimeSecond % 75 == 0) {
            ++exactHalves;
            EXPECT_EQ(star.raArcsec % 2, 0) << star.raArcsec;
            halvesRoundedDown += star.raArcsec == below;
        } else {
            ++nearHalves;
        }
    }
    // Both directions of exact halves occur in the real catalogue, and many
    // values that only lie near a half.
    EXPECT_GT(exactHalves, 10);
    EXPECT_GT(halvesRoundedDown, 0);
    EXPECT_LT(halvesRoundedDown, exactHalves);
    EXPECT_GT(nearHalves, 1000);
}

struct ProductCase {
    const char* what;
    Real48 bytes;
    int32_t arcsec;  // value × 3600, halves to even, held to ±2,000,000,000
};

// Real48 of mantissa m (the 39 fraction bits, without the leading 1) and e.
Real48 Bytes(uint64_t fraction, int exponent, bool negative = false) {
    return Real48{uint8_t(exponent), uint8_t(fraction), uint8_t(fraction >> 8), uint8_t(fraction >> 16),
                  uint8_t(fraction >> 24), uint8_t(((fraction >> 32) & 0x7F) | (negative ? 0x80 : 0))};
}

TEST(ArcsecOfReal48, EdgeCases) {
    const ProductCase cases[] = {
        {"zero exponent, any fraction", Real48{0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}, 0},
        {"minus zero bytes", Real48{0x00, 0, 0, 0, 0, 0x80}, 0},
        {"1/32 degree = 112.5: down to even", EncodeReal48(0.03125), 112},
        {"3/32 degree = 337.5: up to even", EncodeReal48(0.09375), 338},
        {"-1/32 degree = -112.5: to even", EncodeReal48(-0.03125), -112},
        {"-3/32 degree = -337.5: to even", EncodeReal48(-0.09375), -338},
        // Half an arc second in decimal; its six-byte real lies just above.
        {"1/7200 degree, stored just above a half", EncodeReal48(1.0 / 7200), 1},
        {"2^-13 degree = 0.439...", Bytes(0, 129 - 13), 0},
        {"2^-12 degree = 0.878...", Bytes(0, 129 - 12), 1},
        {"the smallest exponent", Bytes(0x7FFFFFFFFFull, 1), 0},
        {"360 degrees", EncodeReal48(360.0), 1296000},
        {"-90 degrees", EncodeReal48(-90.0), -324000},
        {"2^19 degrees, just below the limit", Bytes(0, 129 + 19), 1887436800},
        {"2^20 degrees, above the limit", Bytes(0, 129 + 20), 2000000000},
        {"-2^20 degrees", Bytes(0, 129 + 20, true), -2000000000},
        {"the largest exponent", Bytes(0x7FFFFFFFFFull, 255), 2000000000},
        {"largest fraction below 1 degree step", Bytes(0x7FFFFFFFFFull, 129), 7200},
    };
    for (const ProductCase& c : cases) {
        EXPECT_EQ(RoundedProductOfReal48(c.bytes.data(), 3600), c.arcsec) << c.what;
        EXPECT_EQ(ArcsecOfReal48(c.bytes.data()), c.arcsec) << c.what << ": the loader's way";
        const double product = DecodeReal48(c.bytes) * 3600.0;
        if (std::fabs(product) < 2e9) {
            EXPECT_EQ(c.arcsec, int32_t(std::nearbyint(product))) << c.what << ": the case itself";
        }
    }
}

// Exact halves at every exponent where one can occur. value × 3600 is
// mantissa × 225 × 2^(4 - right) with right = 168 - e; it is an odd number of
// halves when the mantissa is q × 2^(right - 5) with q odd, and then it is
// 225 × q / 2. With the mantissa's top bit (2^39) set that needs q in
// [2^(44 - right), 2^(45 - right)), and a result within the limit needs right
// from 20 to 44.
TEST(ArcsecOfReal48, ExactHalvesAtEveryShiftGoToTheEvenNeighbour) {
    int checked = 0;
    for (int right = 20; right <= 44; ++right) {
        const uint64_t lowest = uint64_t(1) << (44 - right), highest = (lowest << 1) - 1;
        for (uint64_t q : {lowest | 1, highest, (lowest + highest / 3) | 1, (lowest + highest / 2) | 1}) {
            if (q < lowest || q > highest || 225 * q / 2 >= 2000000000) continue;
            const uint64_t mantissa = q << (right - 5);
            ASSERT_EQ(mantissa >> 39, 1u);
            const int64_t halves = int64_t(225 * q);  // odd
            const int64_t even = (halves / 2) % 2 == 0 ? halves / 2 : halves / 2 + 1;
            for (bool negative : {false, true}) {
                const Real48 bytes = Bytes(mantissa & 0x7FFFFFFFFFull, 168 - right, negative);
                ASSERT_EQ(RoundedProductOfReal48(bytes.data(), 3600), negative ? -even : even)
                    << "right " << right << ", q " << q;
                ASSERT_EQ(ArcsecOfReal48(bytes.data()), negative ? -even : even)
                    << "the loader's way: right " << right << ", q " << q;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 24 * 4 * 2);
}

// The loader's conversion, in 32-bit words, against the general one: every
// exponent and sign, with fractions that put the rest just below, at and just
// above one half and every bit pattern in between.
TEST(ArcsecOfReal48, TheLoadersWayAgreesWithTheGeneralOne) {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const uint64_t kFractionMask = (uint64_t(1) << 39) - 1;
    int64_t checked = 0;
    for (int exponent = 0; exponent < 256; ++exponent) {
        for (bool negative : {false, true}) {
            std::vector<uint64_t> fractions = {0, kFractionMask, kFractionMask >> 1,
                                               (kFractionMask >> 1) + 1};
            // Mantissas whose product with 225 lies just below and just above
            // a half of the unit at bit 164 - e, for whole parts across the
            // binade.
            const int right = 164 - exponent;
            if (right >= 1 && right <= 47) {
                const uint64_t unit = uint64_t(1) << right;
                const uint64_t lowest = (uint64_t(225) << 39) >> right;
                const uint64_t highest = (uint64_t(225) << 40) >> right;
                for (int k = 0; k < 200; ++k) {
                    const uint64_t whole = lowest + next() % (highest - lowest + 1);
                    const uint64_t half = whole * unit + unit / 2;
                    for (uint64_t mantissa : {half / 225 - 1, half / 225, half / 225 + 1}) {
                        if (mantissa >> 39 == 1) fractions.push_back(mantissa & kFractionMask);
                    }
                }
            }
            for (int k = 0; k < 2000; ++k) fractions.push_back(next() & kFractionMask);
            for (uint64_t fraction : fractions) {
                const Real48 bytes = Bytes(fraction, exponent, negative);
                ASSERT_EQ(ArcsecOfReal48(bytes.data()), RoundedProductOfReal48(bytes.data(), 3600))
                    << "exponent " << exponent << ", fraction " << fraction << ", negative "
                    << negative;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 256 * 2 * 2000);
}

}  // namespace
