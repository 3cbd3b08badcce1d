// The star table's interface: which indices it holds, what a new star
// starts with, and labels that never run past their slot or keep bytes of
// an earlier label.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalog/StarTable.h"

namespace {

StarEntry StarWithHr(int16_t hrNumber) {
    StarEntry star;
    star.hrNumber = hrNumber;
    return star;
}

TEST(StarTable, HoldsExactlyTheStarsAdded) {
    StarTable table;
    EXPECT_EQ(table.Count(), 0);
    table.Reserve(3);
    for (int16_t hr : {11, 22, 33}) table.Add(StarWithHr(hr), "");
    EXPECT_EQ(table.Count(), 3);
    for (int32_t index : {0, 4, -1, INT_MIN, INT_MAX}) EXPECT_FALSE(table.Contains(index)) << index;
    for (int32_t index = 1; index <= 3; ++index) {
        ASSERT_TRUE(table.Contains(index));
        EXPECT_EQ(table.Star(index).hrNumber, 11 * index);
    }
}

TEST(StarTable, ANewStarHasNoPlacementAndPlainLabels) {
    StarTable table;
    table.Add(StarWithHr(1), "abc");
    ChartPlacement& placed = table.Placement(1);
    placed.visible = true;
    placed.x = 5;
    placed.hitRect = PixelRect{1, 2, 3, 4};
    table.SetNamesMerged(true);

    // A table made again from the same stars starts afresh.
    table = StarTable{};
    table.Add(StarWithHr(1), "abc");
    const ChartPlacement& fresh = table.Placement(1);
    EXPECT_FALSE(fresh.visible);
    EXPECT_EQ(fresh.x, 0);
    EXPECT_EQ(fresh.y, 0);
    EXPECT_EQ(fresh.symbolSize, 0);
    EXPECT_EQ(fresh.hitRect.left | fresh.hitRect.top | fresh.hitRect.right | fresh.hitRect.bottom,
              0);
    EXPECT_FALSE(table.NamesMerged());
}

// Moved, by construction or by assignment, a table takes everything along
// and leaves an empty table behind that works as a new one.
TEST(StarTable, AMoveTakesEverythingAndLeavesAnEmptyTable) {
    struct Move {
        const char* how;
        StarTable (*move)(StarTable& from);
    };
    const Move moves[] = {
        {"construction", [](StarTable& from) { return StarTable(std::move(from)); }},
        {"assignment",
         [](StarTable& from) {
             StarTable to;
             to.Add(StarWithHr(5), "old");
             to.SetLabel(1, "old kept");
             to = std::move(from);
             return to;
         }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.how);
        StarTable table;
        table.Add(StarWithHr(1), "abc");
        table.Add(StarWithHr(2), "de");
        table.SetLabel(2, "merged");
        table.Placement(2).x = 7;
        table.SetNamesMerged(true);

        const StarTable moved = m.move(table);
        EXPECT_EQ(moved.Count(), 2);
        EXPECT_EQ(moved.Star(2).hrNumber, 2);
        EXPECT_EQ(moved.LabelBytes(1), "abc");
        EXPECT_EQ(moved.LabelBytes(2), "merged");
        EXPECT_EQ(moved.KeptLabelCount(), 1u);
        EXPECT_EQ(moved.Placement(2).x, 7);
        EXPECT_TRUE(moved.NamesMerged());

        EXPECT_EQ(table.Count(), 0);
        EXPECT_FALSE(table.Contains(1));
        EXPECT_EQ(table.KeptLabelCount(), 0u);
        EXPECT_FALSE(table.NamesMerged());
        table.Add(StarWithHr(9), "z");
        EXPECT_EQ(table.Star(1).hrNumber, 9);
        EXPECT_EQ(table.LabelBytes(1), "z");
        EXPECT_FALSE(table.Placement(1).visible);
        EXPECT_EQ(table.Placement(1).x, 0);
    }
    StarTable table;
    table.Add(StarWithHr(3), "abc");
    table.SetLabel(1, "merged");
    StarTable& same = table;
    table = std::move(same);  // onto itself: nothing lost
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.LabelBytes(1), "merged");
}

// No allocation can hold that many stars (nor can the labels' 32-bit
// offsets reach them all): refused before any memory is asked for, and the
// table stays as it was.
TEST(StarTable, ReserveRefusesWhatNoAllocationCanHold) {
    StarTable table;
    table.Add(StarWithHr(7), "abc");
    for (size_t stars : {SIZE_MAX, size_t(INT32_MAX) + 1, size_t(UINT32_MAX) / 10 + 1}) {
        EXPECT_THROW(table.Reserve(stars), std::length_error) << stars;
        EXPECT_EQ(table.Count(), 1);
        EXPECT_EQ(table.Star(1).hrNumber, 7);
        EXPECT_EQ(table.LabelBytes(1), "abc");
    }
}

struct UnfitCase {
    const char* what;
    StarEntry star;
};

// What a data file cannot carry is refused, not cut to 16 bits.
TEST(StarTable, AddRefusesWhatTheFileCannotHold) {
    auto with = [](auto set) {
        StarEntry star;
        set(star);
        return star;
    };
    const UnfitCase cases[] = {
        {"magnitude", with([](StarEntry& s) { s.magnitude = 32768; })},
        {"magnitude below", with([](StarEntry& s) { s.magnitude = -32769; })},
        {"pmRa", with([](StarEntry& s) { s.pmRaMasPerYear = 100000; })},
        {"pmRa below", with([](StarEntry& s) { s.pmRaMasPerYear = INT_MIN; })},
        {"pmDec", with([](StarEntry& s) { s.pmDecMasPerYear = 32768; })},
        {"colour class", with([](StarEntry& s) { s.colourClass = kColourClassCount; })},
    };
    StarTable table;
    for (const UnfitCase& c : cases)
        EXPECT_THROW(table.Add(c.star, "x"), std::out_of_range) << c.what;
    EXPECT_EQ(table.Count(), 0);
    // The ends of the 16-bit ranges are held as they are.
    StarEntry edge;
    edge.magnitude = -32768;
    edge.pmRaMasPerYear = 32767;
    edge.pmDecMasPerYear = -32768;
    edge.hrNumber = -32768;
    edge.raArcsec = INT_MAX;
    edge.decArcsec = INT_MIN;
    edge.colourClass = kColourClassCount - 1;
    table.Add(edge, "");
    const StarEntry read = table.Star(1);
    EXPECT_EQ(read.magnitude, -32768);
    EXPECT_EQ(read.pmRaMasPerYear, 32767);
    EXPECT_EQ(read.pmDecMasPerYear, -32768);
    EXPECT_EQ(read.hrNumber, -32768);
    EXPECT_EQ(read.raArcsec, INT_MAX);
    EXPECT_EQ(read.decArcsec, INT_MIN);
    EXPECT_EQ(read.Colour(), kColourClassTable[kColourClassCount - 1].colour);
}

TEST(StarTable, LabelsStayInsideTheirSlotAndAreTerminated) {
    StarTable table;
    table.Add(StarWithHr(1), "123456789ABC");  // a plain label holds 9 characters
    EXPECT_EQ(table.LabelBytes(1), "123456789");
    EXPECT_STREQ(table.Label(1), "123456789");

    // A merged label: the host sees up to the code 0, the plain label stays behind it.
    const std::string merged = std::string("\x01\x05Name\x06", 7) + std::string(1, '\0') + "abc";
    table.SetLabel(1, merged);
    EXPECT_EQ(table.LabelBytes(1), merged);
    EXPECT_STREQ(table.Label(1), "\x01\x05Name\x06");

    // Too long for the slot: cut, and terminated inside it.
    const std::string tooLong(kLabelSlot + 20, 'N');
    table.SetLabel(1, tooLong);
    EXPECT_EQ(table.LabelBytes(1), std::string(kLabelSlot - 1, 'N'));
    EXPECT_EQ(table.Label(1)[kLabelSlot - 1], 0);

    // A shorter label after a longer one keeps nothing of it.
    table.SetLabel(1, "ab");
    EXPECT_EQ(table.LabelBytes(1), "ab");
    EXPECT_STREQ(table.Label(1), "ab");
    for (int i = 2; i < kLabelSlot; ++i) EXPECT_EQ(table.Label(1)[i], 0) << i;
}

}  // namespace
