/*
 * Computes the cells of a two-column table from measured text widths, one row per line, and the
 * table's size with a margin on each side.
 */
#include "host/view/KeyListLayout.h"

#include <algorithm>

KeyListLayout LayOutKeyList(const std::vector<KeyListTextWidths>& lines,
                            const KeyListSpacing& spacing) {
    int32_t keysWidth = 0, actionWidth = 0;
    for (const KeyListTextWidths& line : lines) {
        keysWidth = std::max(keysWidth, line.keysPx);
        actionWidth = std::max(actionWidth, line.actionPx);
    }
    KeyListLayout layout;
    // With a margin of 10, keys 30 and 50 wide and a gap of 16, the actions start at 10 + 50 + 16
    // = 76.
    const int32_t actionLeft = spacing.marginPx + keysWidth + spacing.columnGapPx;
    int32_t top = spacing.marginPx;
    for (size_t i = 0; i < lines.size(); ++i) {
        layout.keys.push_back({spacing.marginPx, top, keysWidth, spacing.lineHeightPx});
        layout.actions.push_back({actionLeft, top, actionWidth, spacing.lineHeightPx});
        top += spacing.lineHeightPx;
    }
    layout.widthPx = actionLeft + actionWidth + spacing.marginPx;
    layout.heightPx = top + spacing.marginPx;
    return layout;
}
