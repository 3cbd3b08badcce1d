#pragma once
// Chart labels as the plug-in hands them to DrawString: 8-bit text with
// one-byte formatting codes. 0 ends the text, 1 normal text, 2 the Symbol
// font (Greek letters from their key characters), 3 and 4 begin and end a
// superscript, 5 and 6 begin and end a proper name (shown in italics).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plugin/WindowsHandle.h"

// The label fonts for one text height, owned.
class ChartFonts {
public:
    explicit ChartFonts(int32_t heightPx);

    int32_t HeightPx() const { return heightPx_; }

    enum Face { kNormal, kSymbol, kName, kFaceCount };
    HFONT Font(Face face, bool superscript) const {
        return fonts_[face][superscript ? 1 : 0].Get();
    }

private:
    int32_t heightPx_;
    ScopedFont fonts_[kFaceCount][2];
};

// Lays the text out from (x, y), its top-left corner, and returns its width
// in pixels. Draws it in the DC's text colour when `draw` is true; otherwise
// only measures, so measuring and drawing always agree. Adds the number of
// characters the fonts have no glyph for to `missingGlyphs`, if given. The
// DC's selected font is restored.
int32_t LayOutLabel(HDC dc, const ChartFonts& fonts, const char* text, int32_t x, int32_t y,
                    bool draw, int32_t* missingGlyphs = nullptr);

// Characters of a UTF-8 text that `font` has no glyph for.
int32_t MissingGlyphsIn(HDC dc, HFONT font, const std::string& utf8);

// Makes the label faces available: registers `fontFiles` for this process,
// then, if no Symbol font is installed, the font files that Wine ships
// (Debian's fonts-wine), which Wine does not always register itself.
// Throws std::runtime_error when a given file cannot be loaded.
void RegisterLabelFonts(const std::vector<std::string>& fontFiles);

// The face names GDI picks for the normal and the Greek-letter labels.
std::string NormalFaceName();
std::string SymbolFaceName();
