// The description panel's lines: a coded line too wide for the panel is cut
// after the last "; " that fits, the rest indented and in the face and size
// in force at the cut; nothing else is added or lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/view/PanelLines.h"

namespace {

// One pixel per character, the codes none.
int32_t Width(const std::string& coded) {
    int32_t width = 0;
    for (char c : coded)
        if (static_cast<unsigned char>(c) > 6) ++width;
    return width;
}

const std::string kSpectrumLine =
    "\x01Spectrum:  M1-2Ia-Iab\x01\x01;  B-V: 1.85\x03m   \x04spec.-binary";

TEST(PanelLines, CutAfterTheLastSeparatorThatFits) {
    const struct {
        std::string line;
        int32_t widthPx;
        std::vector<std::string> pieces;
    } cases[] = {
        {kSpectrumLine, 100, {kSpectrumLine}},
        {kSpectrumLine, 30,
         {"\x01Spectrum:  M1-2Ia-Iab\x01\x01;", "\x01    B-V: 1.85\x03m   \x04spec.-binary"}},
        // Cut where the Symbol font is in force: the rest starts in it.
        {"\x02" "ab;  cd;  ef", 7, {"\x02" "ab;", "\x02    cd;", "\x02    ef"}},
        {"\x02" "a\x01: 5h55m10.3s;  \x02" "d: 7;  next", 18,
         {"\x02" "a\x01: 5h55m10.3s;", "\x01    \x02" "d: 7;  next"}},
        // Cut after a superscript ended: the rest starts in the normal size.
        {"V: 0.50 \x03m\x04;  Parallax: 0.005", 12,
         {"V: 0.50 \x03m\x04;", "\x01    Parallax: 0.005"}},
        // Cut inside a superscript: the rest starts as one.
        {"V: 0.50 \x03m; x;  y\x04z", 12, {"V: 0.50 \x03m;", "\x01    \x03x;  y\x04z"}},
        // No separator fits: the line stays whole, however wide.
        {"\x01Spectrum:  M1-2Ia-Iab", 5, {"\x01Spectrum:  M1-2Ia-Iab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " at " + std::to_string(c.widthPx));
        EXPECT_EQ(WrappedCodedLine(c.line, c.widthPx, Width), c.pieces);
    }
}

}  // namespace
