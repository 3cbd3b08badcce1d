/*
 * Breaks one coded line into pieces by cutting off, again and again, the longest head that ends in
 * a semicolon and fits the width, then going on with the indented remainder.
 */
#include "host/view/PanelLines.h"

#include "plugin/HostVocabulary.h"

std::vector<std::string> WrappedCodedLine(const std::string& line, int32_t widthPx,
                                          const CodedTextWidth& measure) {
    std::vector<std::string> pieces;
    std::string rest = line;
    while (measure(rest) > widthPx) {
        size_t cut = std::string::npos;
        for (size_t at = rest.find(';'); at != std::string::npos; at = rest.find(';', at + 1))
            if (measure(rest.substr(0, at + 1)) <= widthPx) cut = at + 1;
        // No head fits, so the remainder goes out whole and wider than the panel instead of being
        // cut inside an item.
        if (cut == std::string::npos) break;
        // The codes in force at the cut: the last face code and superscript state.
        char face = kCodeNormal;
        bool superscript = false;
        for (size_t i = 0; i < cut; ++i) {
            if (rest[i] == kCodeNormal || rest[i] == kCodeSymbolFont) face = rest[i];
            if (rest[i] == kCodeSuperscriptBegin) superscript = true;
            if (rest[i] == kCodeSuperscriptEnd) superscript = false;
        }
        pieces.push_back(rest.substr(0, cut));
        size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        // The prefix holds no semicolon, so each round leaves fewer places to cut and the loop
        // ends.
        const std::string size = superscript ? std::string(1, kCodeSuperscriptBegin) : "";
        rest = std::string(1, face) + "    " + size + rest.substr(next);
    }
    pieces.push_back(rest);
    return pieces;
}
