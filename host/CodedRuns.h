#pragma once
// A coded text (a chart label, a line of a description) cut into the runs a
// host draws it in: each run one face and one size. The codes 1 to 6 switch
// the style (plugin/HostVocabulary.h); a code that leaves the style as it
// was starts no new run, so text on both sides of it is drawn as one, just
// as it reads. Portable.
#include <string>
#include <vector>

enum class RunFace { kNormal, kSymbol, kName };

struct CodedRun {
    RunFace face = RunFace::kNormal;
    bool superscript = false;
    std::string text;  // without codes
};

// The runs of `text` up to its end-of-line code (or its end), in order;
// none is empty.
std::vector<CodedRun> CodedRuns(const std::string& text);
