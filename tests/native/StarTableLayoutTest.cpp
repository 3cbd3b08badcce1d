// The star table's memory: stars added beyond the room reserved move with
// their labels and placements; placements read as zero until a pass reaches
// them; labels that are not the plain label are kept apart, and only while
// they differ from it.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/StarTable.h"

namespace {

// Labels of every length a record can hold, one with a code 0 inside.
std::string LabelFor(int32_t index) {
    if (index % 11 == 10) return std::string("ab\0cd", 5);
    return std::string(size_t(index % 10), char('a' + index % 26));
}

// Every fact of the star told apart by its index, signs and the ends of the
// file's 16-bit ranges included.
StarEntry StarFor(int32_t index) {
    StarEntry star;
    star.raArcsec = 1296000 - index;
    star.decArcsec = index % 2 ? -324000 + index : 324000 - index;
    star.hrNumber = int16_t(index);
    star.magnitude = index % 5 == 0 ? INT16_MIN : -146 + index;
    star.pmRaMasPerYear = index % 5 == 1 ? INT16_MAX : -index;
    star.pmDecMasPerYear = index % 5 == 2 ? INT16_MIN : index * 3;
    star.colourClass = uint8_t(index % kColourClassCount);
    return star;
}

void ExpectSameStar(const StarEntry& read, const StarEntry& added) {
    EXPECT_EQ(read.raArcsec, added.raArcsec);
    EXPECT_EQ(read.decArcsec, added.decArcsec);
    EXPECT_EQ(read.hrNumber, added.hrNumber);
    EXPECT_EQ(read.magnitude, added.magnitude);
    EXPECT_EQ(read.pmRaMasPerYear, added.pmRaMasPerYear);
    EXPECT_EQ(read.pmDecMasPerYear, added.pmDecMasPerYear);
    EXPECT_EQ(read.colourClass, added.colourClass);
    EXPECT_EQ(read.Colour(), kColourClassTable[added.colourClass].colour);
}

TEST(StarTableLayout, StarsAddedBeyondTheRoomReservedKeepLabelsAndPlacements) {
    constexpr int32_t kStars = 3000;
    StarTable table;
    table.Reserve(5);  // far too small: the table moves several times
    for (int32_t index = 1; index <= kStars; ++index) {
        table.Add(StarFor(index), LabelFor(index));
        if (index % 3 == 0) table.Placement(index).x = index;  // placements made on the way
        if (index % 7 == 0) table.SetLabel(index, "kept " + std::to_string(index));
    }
    ASSERT_EQ(table.Count(), kStars);
    for (int32_t index = 1; index <= kStars; ++index) {
        SCOPED_TRACE(index);
        ExpectSameStar(table.Star(index), StarFor(index));
        const std::string expected = index % 7 == 0 ? "kept " + std::to_string(index) : LabelFor(index);
        EXPECT_EQ(std::string(table.LabelBytes(index)), expected);
        // The host reads up to the first zero; the bytes end there.
        EXPECT_EQ(std::string(table.Label(index)), expected.substr(0, expected.find('\0')));
        EXPECT_EQ(table.Label(index)[table.LabelBytes(index).size()], 0);
        const StarTable& read = table;
        EXPECT_EQ(read.Placement(index).x, index % 3 == 0 ? index : 0);
        EXPECT_FALSE(read.Placement(index).visible);
    }
}

TEST(StarTableLayout, PlacementsReadAsZeroUntilAPassReachesThem) {
    constexpr int32_t kStars = 5000;
    StarTable table;
    table.Reserve(kStars);
    for (int32_t index = 1; index <= kStars; ++index) table.Add(StarFor(index), "x");
    const StarTable& read = table;
    for (int32_t index : {1, 2, 1024, 1025, 4999, 5000}) {
        const ChartPlacement& placement = read.Placement(index);
        EXPECT_FALSE(placement.visible) << index;
        EXPECT_EQ(placement.x | placement.y | placement.symbolSize | placement.hitRect.left |
                      placement.hitRect.top | placement.hitRect.right | placement.hitRect.bottom,
                  0)
            << index;
    }
    // A pass that reaches star 3000: every star before it reads as zero, the
    // one written holds what was written, the ones after still read as zero.
    ChartPlacement& reached = table.Placement(3000);
    reached.visible = true;
    reached.hitRect = PixelRect{1, 2, 3, 4};
    for (int32_t index = 1; index <= kStars; ++index) {
        const ChartPlacement& placement = read.Placement(index);
        if (index == 3000) {
            EXPECT_TRUE(placement.visible);
            EXPECT_EQ(int32_t(placement.hitRect.bottom), 4);
            continue;
        }
        ASSERT_FALSE(placement.visible) << index;
        ASSERT_EQ(placement.x | placement.y | placement.symbolSize | placement.hitRect.left |
                      placement.hitRect.right,
                  0)
            << index;
    }
    table.Placement(4000).visible = true;
    table.HideAll();
    for (int32_t index = 1; index <= kStars; ++index) ASSERT_FALSE(read.Placement(index).visible) << index;
    EXPECT_EQ(int32_t(read.Placement(3000).hitRect.bottom), 4) << "hiding keeps the rest of the placement";
}

TEST(StarTableLayout, OnlyLabelsThatDifferFromThePlainLabelAreKeptApart) {
    StarTable table;
    table.Add(StarFor(1), "abc");
    table.Add(StarFor(2), std::string("ab\0cd", 5));
    table.Add(StarFor(3), "");
    const std::string merged = std::string("\x01\x05Name\x06", 7) + std::string(1, '\0') + "abc";
    for (int cycle = 0; cycle < 100; ++cycle) {
        table.SetLabel(1, merged);
        table.SetLabel(3, std::string("\x01\x05Other\x06\0", 9));
        ASSERT_EQ(table.KeptLabelCount(), 2u);
        ASSERT_EQ(table.LabelBytes(1), merged);
        ASSERT_STREQ(table.Label(1), "\x01\x05Name\x06");
        // Back to the plain labels: nothing stays kept, however often.
        table.SetLabel(1, "abc");
        table.SetLabel(3, "");
        ASSERT_EQ(table.KeptLabelCount(), 0u) << cycle;
        ASSERT_EQ(table.LabelBytes(1), "abc");
        ASSERT_STREQ(table.Label(3), "");
    }
    // What follows the code 0 of a plain label is the end of it: no copy.
    table.SetLabel(2, "cd");
    EXPECT_EQ(table.KeptLabelCount(), 0u);
    EXPECT_EQ(table.LabelBytes(2), "cd");
    EXPECT_STREQ(table.Label(2), "cd");
    // Bytes that only look like the plain label's end are not taken for it.
    table.SetLabel(1, "bd");
    EXPECT_EQ(table.KeptLabelCount(), 1u);
    EXPECT_EQ(table.LabelBytes(1), "bd");
    EXPECT_EQ(table.LabelBytes(2), "cd");
}

}  // namespace
