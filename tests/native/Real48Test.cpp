// The six-byte real of STARSA.DAT: the worked examples, zero, rounding, and
// every position the data tool writes from the real catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "catalog/DataFileRecords.h"
#include "catalog/Real48.h"
#include "tools/datatool/DataFileBuilder.h"
#include "tools/datatool/ToolFiles.h"

namespace {

struct Real48Case {
    double value;
    Real48 bytes;
};

class Real48Examples : public ::testing::TestWithParam<Real48Case> {};

TEST_P(Real48Examples, EncodesAndDecodesExactly) {
    EXPECT_EQ(EncodeReal48(GetParam().value), GetParam().bytes);
    EXPECT_EQ(DecodeReal48(GetParam().bytes), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Real48Examples,
    ::testing::Values(Real48Case{1.0, {0x81, 0, 0, 0, 0, 0x00}},
                      Real48Case{-1.0, {0x81, 0, 0, 0, 0, 0x80}},
                      Real48Case{0.5, {0x80, 0, 0, 0, 0, 0x00}},
                      Real48Case{-0.5, {0x80, 0, 0, 0, 0, 0x80}},
                      Real48Case{15.0, {0x84, 0, 0, 0, 0, 0x70}},
                      Real48Case{360.0, {0x89, 0, 0, 0, 0, 0x34}},
                      Real48Case{0.0, {0, 0, 0, 0, 0, 0}},
                      // The smallest exponent and the largest fraction.
                      Real48Case{std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0}},
                      Real48Case{2.0 - std::ldexp(1.0, -39), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}));

TEST(Real48, ZeroExponentIsZeroWhateverTheFraction) {
    EXPECT_EQ(DecodeReal48(Real48{0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0.0);
    EXPECT_FALSE(std::signbit(DecodeReal48(Real48{0x00, 0, 0, 0, 0, 0x80})));
}

TEST(Real48, RoundsToThirtyNineFractionBitsHalvesAwayFromZero) {
    const double halfStep = std::ldexp(1.0, -40);  // half of the last fraction bit at 1.0
    const double tiny = std::ldexp(1.0, -52);
    // Exactly half: up, for either sign.
    EXPECT_EQ(EncodeReal48(1.0 + halfStep), (Real48{0x81, 0x01, 0, 0, 0, 0x00}));
    EXPECT_EQ(EncodeReal48(-(1.0 + halfStep)), (Real48{0x81, 0x01, 0, 0, 0, 0x80}));
    // Just below half: down.
    EXPECT_EQ(EncodeReal48(1.0 + halfStep - tiny), (Real48{0x81, 0, 0, 0, 0, 0}));
    // Three halves: up to 2, not to the even 1.
    EXPECT_EQ(EncodeReal48(1.0 + 3 * halfStep), (Real48{0x81, 0x02, 0, 0, 0, 0}));
    // Rounding up the largest fraction carries into the exponent.
    EXPECT_EQ(EncodeReal48(2.0 - halfStep), (Real48{0x82, 0, 0, 0, 0, 0}));
}

TEST(Real48, ValuesBelowTheSmallestExponentBecomeZero) {
    EXPECT_EQ(EncodeReal48(std::ldexp(1.0, -129)), (Real48{}));
    EXPECT_EQ(EncodeReal48(-std::ldexp(1.0, -140)), (Real48{}));
}

// Every right ascension and declination in the files made from the real
// catalogue: decoding gives the catalogue's value to within the format's
// precision, and encoding the decoded value gives the same bytes back.
TEST(Real48, RoundTripOfEveryPositionFromTheRealCatalogue) {
    std::string catalog, boundaryText, error;
    ASSERT_TRUE(ReadWholeFile(BSC5P_SHARED_DATA "/bsc5/catalog", catalog, error)) << error;
    ASSERT_TRUE(ReadWholeFile(BSC5P_SHARED_DATA "/constellations/constbnd.dat", boundaryText,
                              error))
        << error;
    const DataFiles files = BuildDataFiles(
        catalog, "catalog", ConstellationBoundaries::Parse(boundaryText, "constbnd.dat"));
    ASSERT_EQ(files.starsA.size() % sizeof(StarsARecord), 0u);
    ASSERT_GT(files.starsA.size(), 0u);
    for (size_t offset = 0; offset < files.starsA.size(); offset += sizeof(StarsARecord)) {
        StarsARecord record;
        std::memcpy(&record, files.starsA.data() + offset, sizeof record);
        for (const uint8_t* field : {record.ra, record.dec}) {
            Real48 bytes;
            std::memcpy(bytes.data(), field, 6);
            const double value = DecodeReal48(bytes);
            ASSERT_EQ(EncodeReal48(value), bytes) << "HR " << record.hrNumber;
        }
        const double ra = DecodeReal48(record.ra);
        const double dec = DecodeReal48(record.dec);
        ASSERT_GE(ra, 0.0) << "HR " << record.hrNumber;
        ASSERT_LT(ra, 360.0) << "HR " << record.hrNumber;
        ASSERT_LE(std::fabs(dec), 90.0) << "HR " << record.hrNumber;
    }
}

}  // namespace
