#pragma once
// The key list (F1) as a table: the keys of each line in one column, as wide
// as the widest of them so that no key name is ever broken, and what they do
// in a column beside it. Portable: the texts come measured, in pixels.
#include <cstdint>
#include <vector>

struct KeyListTextWidths {
    int32_t keysPx = 0;
    int32_t actionPx = 0;
};

struct KeyListCell {
    int32_t leftPx = 0;
    int32_t topPx = 0;
    int32_t widthPx = 0;
    int32_t heightPx = 0;
};

struct KeyListLayout {
    std::vector<KeyListCell> keys;     // one per line, in order
    std::vector<KeyListCell> actions;
    int32_t widthPx = 0;   // the table with its margins
    int32_t heightPx = 0;
};

struct KeyListSpacing {
    int32_t lineHeightPx = 16;
    int32_t marginPx = 10;
    int32_t columnGapPx = 16;
};

KeyListLayout LayOutKeyList(const std::vector<KeyListTextWidths>& lines,
                            const KeyListSpacing& spacing);
