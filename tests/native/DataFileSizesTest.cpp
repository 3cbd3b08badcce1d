// The host's look at a data pair before the plug-in loads it: the sizes of
// STARSA.DAT and STARSB.DAT against the records and offsets they hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "catalog/DataFileCodec.h"
#include "host/DataFileSizes.h"

namespace {

// STARSA.DAT of records whose details lie at `offsets`.
std::vector<uint8_t> StarsA(const std::vector<int32_t>& offsets) {
    std::vector<uint8_t> file;
    for (const int32_t offset : offsets) {
        // Zeroed first, so that fields the size check has no use for hold no stray values.
        StarsARecord record = {};
        record.hrNumber = 1;
        record.detailOffset = offset;
        AppendStarsARecord(file, record);
    }
    return file;
}

// STARSB.DAT is given as a size alone: the check takes no bytes of it, so it can judge only where
// records start and how much room follows.
struct SizeCase {
    const char* name;
    std::vector<uint8_t> starsA;
    uint64_t starsBSize;
    std::vector<std::string> problems;
};

class DataFileSizes : public ::testing::TestWithParam<SizeCase> {};

// The whole list is compared, so an extra message, a missing one or a changed order fails the
// case.
TEST_P(DataFileSizes, SaysWhatDoesNotFit) {
    EXPECT_EQ(DataFileSizeProblems(GetParam().starsA, GetParam().starsBSize),
              GetParam().problems);
}

// Takes the file by value, leaving the caller's copy whole. `bytes` must not exceed the size, as
// the subtraction is unsigned and would wrap.
std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t bytes) {
    file.resize(file.size() - bytes);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, DataFileSizes,
    ::testing::Values(
        SizeCase{"a good pair", StarsA({0, 14, 28}), 42, {}},
        SizeCase{"the last record ends the file", StarsA({0, 28}), 42, {}},
        SizeCase{"eight bytes", std::vector<uint8_t>(8, 0), 183267,
                 {"STARSA.DAT holds no whole star record (8 bytes; a record is 34): the"
                  " catalogue will have no stars"}},
        SizeCase{"empty files", {}, 0,
                 {"STARSA.DAT holds no whole star record (0 bytes; a record is 34): the"
                  " catalogue will have no stars",
                  "STARSB.DAT is empty"}},
        SizeCase{"a cut record", Cut(StarsA({0, 14}), 5), 28,
                 {"STARSA.DAT is 63 bytes, not a whole number of 34-byte star records: the"
                  " last 29 bytes are cut from a record"}},
        SizeCase{"STARSB cut", StarsA({0, 14, 28, 42}), 41,
                 {"2 of the 4 star records of STARSA.DAT point past the end of STARSB.DAT"
                  " (41 bytes), the first record 3 at byte 28: STARSB.DAT is cut or belongs"
                  " to another STARSA.DAT"}},
        SizeCase{"a negative offset", StarsA({0, -1}), 28,
                 {"1 of the 2 star records of STARSA.DAT point past the end of STARSB.DAT"
                  " (28 bytes), the first record 2 at byte -1: STARSB.DAT is cut or belongs"
                  " to another STARSA.DAT"}},
        SizeCase{"STARSB empty", StarsA({0}), 0, {"STARSB.DAT is empty"}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return NameWord(info.param.name); });

// The advice is compared word for word, so renaming either tool means changing this text too.
TEST(DataFileSizes, AdviceNamesTheChecker) {
    EXPECT_EQ(DataFileCheckAdvice(),
              "check the pair with bsccheck STARSA.DAT STARSB.DAT (bscdata makes a good one)");
}

}  // namespace
