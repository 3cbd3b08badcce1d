/*
 * Walks the bytes once: a code only alters the pending style, and a run opens when a text byte
 * arrives in that style.
 */
#include "host/CodedRuns.h"

#include "plugin/HostVocabulary.h"

std::vector<CodedRun> CodedRuns(const std::string& text) {
    std::vector<CodedRun> runs;
    CodedRun style;
    for (const char c : text) {
        if (c == kCodeEndLine) break;
        switch (c) {
        case kCodeNormal: style.face = RunFace::kNormal; continue;
        case kCodeSymbolFont: style.face = RunFace::kSymbol; continue;
        case kCodeSuperscriptBegin: style.superscript = true; continue;
        case kCodeSuperscriptEnd: style.superscript = false; continue;
        case kCodeNameBegin: style.face = RunFace::kName; continue;
        // Returns to the normal face even if the name began in the Symbol font.
        case kCodeNameEnd: style.face = RunFace::kNormal; continue;
        }
        // Compares with the last run, not the last code: "a", 5, 6, "b" gives one run, "ab".
        if (runs.empty() || runs.back().face != style.face ||
            runs.back().superscript != style.superscript) {
            runs.push_back(style);
            runs.back().text.clear();
        }
        runs.back().text += c;
    }
    return runs;
}
