// The six-byte real of STARSA.DAT: the worked examples, zero, rounding, and
// every position the data tool writes from the real catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "CaseNames.h"
#include "catalog/DataFileCodec.h"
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
                      Real48Case{2.0 - std::ldexp(1.0, -39), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
    [](const ::testing::TestParamInfo<Real48Case>& info) { return CaseName("value", info.param.value); });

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

// The catalogue's own J2000 position of every entry that has one, read here
// from its fixed columns (bytes 76-90, counted from 1), by HR number.
struct TextPosition {
    double raDegrees, decDegrees;
};

std::map<int, TextPosition> CataloguePositions(const std::string& catalog) {
    std::map<int, TextPosition> positions;
    std::istringstream lines(catalog);
    for (std::string line; std::getline(lines, line);) {
        line.resize(197, ' ');
        const auto field = [&](size_t first, size_t last) {
            return std::stod(line.substr(first - 1, last - first + 1));
        };
        if (line.substr(75, 15).find_first_not_of(' ') == std::string::npos) continue;
        const double ra = 15 * (field(76, 77) + field(78, 79) / 60 + field(80, 83) / 3600);
        const double dec = field(85, 86) + field(87, 88) / 60 + field(89, 90) / 3600;
        positions[int(field(1, 4))] = {ra, line[83] == '-' ? -dec : dec};
    }
    return positions;
}

// The format's own definition, independent of DecodeReal48: (1 + f / 2^39)
// times 2^(e - 129), the sign in bit 7 of byte 5.
double Real48ByDefinition(const uint8_t bytes[6]) {
    if (bytes[0] == 0) return 0.0;
    double fraction = bytes[5] & 0x7F;
    for (int i = 4; i >= 1; --i) fraction = fraction * 256 + bytes[i];
    const double value = std::ldexp(1.0 + fraction / std::ldexp(1.0, 39), bytes[0] - 129);
    return (bytes[5] & 0x80) ? -value : value;
}

// Every position in the files made from the real catalogue is the one its
// text gives, to within the format's precision (39 fraction bits: below 1e-9
// degrees for any angle), both as DecodeReal48 reads it and as the format
// defines it; and encoding the decoded value gives the same bytes back.
TEST(Real48, EveryPositionOfTheRealCatalogueDecodesToItsText) {
    std::string catalog, boundaryText, error;
    ASSERT_TRUE(ReadWholeFile(BSC5P_SHARED_DATA "/bsc5/catalog", catalog, error)) << error;
    ASSERT_TRUE(ReadWholeFile(BSC5P_SHARED_DATA "/constellations/constbnd.dat", boundaryText,
                              error))
        << error;
    const DataFiles files = BuildDataFiles(
        catalog, "catalog", ConstellationBoundaries::Parse(boundaryText, "constbnd.dat"));
    const std::map<int, TextPosition> text = CataloguePositions(catalog);
    ASSERT_EQ(files.starsA.size() % kStarsARecordSize, 0u);
    ASSERT_EQ(files.starsA.size() / kStarsARecordSize, text.size())
        << "every entry with a position is a star of the file";
    constexpr double kToleranceDegrees = 1e-9;
    const DataFileBytes starsA{files.starsA.data(), files.starsA.size()};
    for (int64_t i = 0; const std::optional<StarsARecord> next = StarsARecordAt(starsA, i); ++i) {
        const StarsARecord& record = *next;
        const auto found = text.find(record.hrNumber);
        ASSERT_NE(found, text.end()) << "HR " << record.hrNumber << " is not in the catalogue";
        const TextPosition& expected = found->second;
        EXPECT_NEAR(DecodeReal48(record.ra), expected.raDegrees, kToleranceDegrees)
            << "HR " << record.hrNumber;
        EXPECT_NEAR(DecodeReal48(record.dec), expected.decDegrees, kToleranceDegrees)
            << "HR " << record.hrNumber;
        EXPECT_NEAR(Real48ByDefinition(record.ra), expected.raDegrees, kToleranceDegrees)
            << "HR " << record.hrNumber;
        EXPECT_NEAR(Real48ByDefinition(record.dec), expected.decDegrees, kToleranceDegrees)
            << "HR " << record.hrNumber;
        for (const uint8_t* field : {record.ra, record.dec}) {
            Real48 bytes;
            std::memcpy(bytes.data(), field, 6);
            ASSERT_EQ(EncodeReal48(DecodeReal48(bytes)), bytes) << "HR " << record.hrNumber;
        }
    }
}

}  // namespace
