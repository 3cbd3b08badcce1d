// The key list (F1) as a table: every key name whole in its column, what it
// does beside it, one line each, the table round them; for both languages'
// lists with a width per character.
#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include "host/HostTexts.h"
#include "host/view/KeyListLayout.h"

namespace {

int32_t Overlap(const KeyListCell& a, const KeyListCell& b) {
    const int32_t w = std::min(a.leftPx + a.widthPx, b.leftPx + b.widthPx) -
                      std::max(a.leftPx, b.leftPx);
    const int32_t h = std::min(a.topPx + a.heightPx, b.topPx + b.heightPx) -
                      std::max(a.topPx, b.topPx);
    return w > 0 && h > 0 ? w * h : 0;
}

TEST(KeyListLayout, EveryKeyNameWholeAndNothingOverlaps) {
    KeyListSpacing spacing;
    spacing.lineHeightPx = 16;
    spacing.marginPx = 12;
    spacing.columnGapPx = 20;
    for (bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        const ViewTexts& texts = HostTextsIn(russian).view;
        std::vector<KeyListTextWidths> widths;
        for (const KeyHelp& line : texts.keyList)
            widths.push_back({int32_t(std::wcslen(line.keys)) * 7,
                              int32_t(std::wcslen(line.action)) * 6});
        const KeyListLayout layout = LayOutKeyList(widths, spacing);
        ASSERT_EQ(layout.keys.size(), kKeyHelpLines);
        ASSERT_EQ(layout.actions.size(), kKeyHelpLines);
        std::vector<KeyListCell> cells;
        for (size_t i = 0; i < kKeyHelpLines; ++i) {
            const KeyListCell& keys = layout.keys[i];
            const KeyListCell& action = layout.actions[i];
            EXPECT_GE(keys.widthPx, widths[i].keysPx) << i;
            EXPECT_GE(action.widthPx, widths[i].actionPx) << i;
            EXPECT_EQ(keys.heightPx, spacing.lineHeightPx);
            // One column each: the keys at the margin, the actions after a gap.
            EXPECT_EQ(keys.leftPx, spacing.marginPx);
            EXPECT_EQ(action.leftPx, layout.keys[0].leftPx + layout.keys[0].widthPx +
                                         spacing.columnGapPx);
            EXPECT_EQ(keys.topPx, action.topPx);
            EXPECT_EQ(keys.topPx, spacing.marginPx + int32_t(i) * spacing.lineHeightPx);
            EXPECT_LE(action.leftPx + action.widthPx + spacing.marginPx, layout.widthPx);
            EXPECT_LE(action.topPx + action.heightPx + spacing.marginPx, layout.heightPx);
            cells.push_back(keys);
            cells.push_back(action);
        }
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = i + 1; j < cells.size(); ++j) EXPECT_EQ(Overlap(cells[i], cells[j]), 0);
    }
}

}  // namespace
