#include "host/DescriptionReading.h"

#include <cstring>

#include "host/AnsiText.h"
#include "plugin/HostVocabulary.h"

namespace {

// The Greek letter that the Symbol font draws for a Latin key, in UTF-8, or
// null for a key that is not a letter (digits and punctuation look the same).
const char* GreekForSymbolKey(char key) {
    static const char* const kLower[26] = {
        "α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "φ", "κ", "λ", "μ",
        "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* const kUpper[26] = {
        "Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
        "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    if (key >= 'a' && key <= 'z') return kLower[key - 'a'];
    if (key >= 'A' && key <= 'Z') return kUpper[key - 'A'];
    return nullptr;
}

}  // namespace

std::string ReadableLine(const std::string& line) {
    std::string readable;
    std::string ansi;  // a run of ordinary text, converted as a whole
    bool symbolFont = false;
    auto flush = [&] {
        readable += AnsiToUtf8(ansi);
        ansi.clear();
    };
    for (const char c : line) {
        if (c == kCodeNormal || c == kCodeSymbolFont) {
            flush();
            symbolFont = c == kCodeSymbolFont;
        } else if (c == kCodeSuperscriptBegin) {
            flush();
            readable += '^';
        } else if (c == kCodeSuperscriptEnd || c == kCodeNameBegin || c == kCodeNameEnd) {
            // the superscript's end and a proper name's font need no mark
        } else if (symbolFont && GreekForSymbolKey(c)) {
            flush();
            readable += GreekForSymbolKey(c);
        } else {
            ansi += c;
        }
    }
    flush();
    return readable;
}

std::vector<std::string> CodedLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(kCodeEndLine, start);
        if (end == std::string::npos) end = text.size();  // a cut text lacks the last code 0
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadableDescriptionLines(const std::string& text) {
    std::vector<std::string> lines = CodedLines(text);
    for (std::string& line : lines) line = ReadableLine(line);
    return lines;
}

std::string DescriptionInBuffer(const char* buffer, size_t sizeBytes) {
    size_t length = 0;
    while (length < sizeBytes && buffer[length] != kCodeEndLine) {
        const void* end = std::memchr(buffer + length, kCodeEndLine, sizeBytes - length);
        length = end ? size_t(static_cast<const char*>(end) - buffer) + 1 : sizeBytes;
    }
    return std::string(buffer, length);
}
