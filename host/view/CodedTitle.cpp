/*
 * Draws a coded title's lines side by side in one row, each starting 14 pixels after the advance
 * LayOutLabel returns for the previous one.
 */
#include "host/view/CodedTitle.h"

#include "host/ChartText.h"
#include "host/DescriptionReading.h"

namespace {

constexpr int32_t kTitleGapPx = 14;

}  // namespace

void DrawCodedTitle(HDC dc, const std::string& codedTitle, int32_t leftPx, int32_t topPx) {
    static const ChartFonts fonts(kCodedTitleFontPx);
    int32_t x = leftPx;
    for (const std::string& line : CodedLines(codedTitle))
        x += LayOutLabel(dc, fonts, line.c_str(), x, topPx, true) + kTitleGapPx;
}
