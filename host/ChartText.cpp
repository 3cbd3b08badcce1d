#include "host/ChartText.h"

#include "host/AnsiText.h"
#include "host/CodedRuns.h"
#include "host/HostFiles.h"
#include "host/WineFonts.h"
#include "plugin/HostVocabulary.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

ScopedFont MakeFont(int32_t heightPx, bool italic, bool symbol) {
    // A negative height asks for the character height rather than the cell.
    ScopedFont font(CreateFontA(-heightPx, 0, 0, 0, FW_NORMAL, italic ? TRUE : FALSE, FALSE,
                                FALSE, symbol ? SYMBOL_CHARSET : DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, symbol ? kSymbolFontFace : "Tahoma"));
    if (!font.Valid()) throw std::runtime_error("CreateFont failed");
    return font;
}

// Characters of `wide` that the DC's font has no glyph for.
int32_t MissingGlyphs(HDC dc, const std::wstring& wide) {
    std::vector<WORD> glyphs(wide.size());
    if (GetGlyphIndicesW(dc, wide.data(), int(wide.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return int32_t(wide.size());
    return int32_t(std::count(glyphs.begin(), glyphs.end(), WORD(0xFFFF)));
}

// Draws (or only measures) characters in the DC's font; returns the width.
int32_t AnsiRun(HDC dc, const char* text, int count, int32_t x, int32_t y, bool draw,
                int32_t* missingGlyphs) {
    SIZE extent = {};
    if (!GetTextExtentPoint32A(dc, text, count, &extent)) return 0;
    if (draw) TextOutA(dc, x, y, text, count);
    if (missingGlyphs) {
        std::wstring wide(size_t(count), L'\0');
        const int length = MultiByteToWideChar(CP_ACP, 0, text, count, &wide[0], count);
        wide.resize(size_t(length > 0 ? length : 0));
        *missingGlyphs += MissingGlyphs(dc, wide);
    }
    return extent.cx;
}

// Symbol-font characters go out as their byte values, unconverted: a symbol
// font maps them to its glyphs (Greek letters from "abgd..."), whereas the
// ANSI call would move them to the private-use range first, which not every
// Symbol font has in its character map.
int32_t SymbolRun(HDC dc, const char* text, int count, int32_t x, int32_t y, bool draw,
                  int32_t* missingGlyphs) {
    std::wstring wide;
    for (int i = 0; i < count; ++i) wide += wchar_t(static_cast<unsigned char>(text[i]));
    SIZE extent = {};
    if (!GetTextExtentPoint32W(dc, wide.data(), count, &extent)) return 0;
    if (draw) TextOutW(dc, x, y, wide.data(), count);
    if (missingGlyphs) *missingGlyphs += MissingGlyphs(dc, wide);
    return extent.cx;
}

}  // namespace

ChartFonts::ChartFonts(int32_t heightPx) : heightPx_(heightPx < 1 ? 1 : heightPx) {
    // Superscripts (Bayer indices) at two thirds of the height.
    const int32_t heights[2] = {heightPx_, heightPx_ * 2 / 3 > 0 ? heightPx_ * 2 / 3 : 1};
    // A font that cannot be made throws; those made so far go with the members.
    for (int size = 0; size < 2; ++size) {
        fonts_[kNormal][size] = MakeFont(heights[size], false, false);
        fonts_[kSymbol][size] = MakeFont(heights[size], false, true);
        fonts_[kName][size] = MakeFont(heights[size], true, false);
    }
}

int32_t LayOutLabel(HDC dc, const ChartFonts& fonts, const char* text, int32_t x, int32_t y,
                    bool draw, int32_t* missingGlyphs) {
    if (!text) return 0;
    // The DC's font is put back however the layout ends.
    const ScopedSelection restoreFont(dc, GetCurrentObject(dc, OBJ_FONT));
    if (draw) SetBkMode(dc, TRANSPARENT);

    int32_t width = 0;
    for (const CodedRun& run : CodedRuns(text)) {
        const ChartFonts::Face face = run.face == RunFace::kSymbol ? ChartFonts::kSymbol
                                      : run.face == RunFace::kName ? ChartFonts::kName
                                                                   : ChartFonts::kNormal;
        SelectObject(dc, fonts.Font(face, run.superscript));
        const int count = int(run.text.size());
        // Tops aligned: the smaller superscript font sits high.
        width += face == ChartFonts::kSymbol
                     ? SymbolRun(dc, run.text.data(), count, x + width, y, draw, missingGlyphs)
                     : AnsiRun(dc, run.text.data(), count, x + width, y, draw, missingGlyphs);
    }
    return width;
}

int32_t MissingGlyphsIn(HDC dc, HFONT font, const std::string& utf8) {
    const ScopedSelection selected(dc, font);
    return MissingGlyphs(dc, Utf8ToWide(utf8));
}

namespace {

// The face and character set GDI gives for a request.
std::string FaceFor(bool symbol, BYTE* charSet) {
    const ScopedDc dc(CreateCompatibleDC(nullptr));
    if (!dc.Valid()) return {};
    const ScopedFont font = MakeFont(12, false, symbol);  // may throw: the DC still goes
    const ScopedSelection selected(dc.Get(), font.Get());
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc.Get(), sizeof face, face);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc.Get(), &metrics);
    if (charSet) *charSet = metrics.tmCharSet;
    return face;
}

}  // namespace

void RegisterLabelFonts(const std::vector<std::string>& fontFiles) {
    for (const std::string& file : fontFiles)
        if (AddFontResourceExW(WidePath(file).c_str(), FR_PRIVATE, nullptr) == 0)
            throw std::runtime_error("cannot load the font file " + file);
    RegisterWineFonts();
}

std::string NormalFaceName() { return FaceFor(false, nullptr); }

std::string SymbolFaceName() {
    BYTE charSet = 0;
    const std::string face = FaceFor(true, &charSet);
    return charSet == SYMBOL_CHARSET ? face : face + " (not a symbol font)";
}
