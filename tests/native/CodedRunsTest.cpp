// Coded text cut into the runs a host draws: one run per face and size, and
// a code that changes nothing starts no new run (the plug-in's description
// puts a code 1 before the separator after the spectrum: drawn as two runs,
// the second started a few pixels off, as if the text had a space there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CodedRuns.h"

namespace {

struct ExpectedRun {
    RunFace face;
    bool superscript;
    const char* text;
};

TEST(CodedRuns, OneRunPerStyleAsTheTextReads) {
    using F = RunFace;
    const struct {
        std::string coded;
        std::vector<ExpectedRun> runs;
    } cases[] = {
        // The spectrum line of a description: the code 1 before ";" is no change.
        {"\x01Spectrum:  M1-2Ia-Iab\x01\x01;  B-V: 1.85\x03m   \x04spec.-binary",
         {{F::kNormal, false, "Spectrum:  M1-2Ia-Iab;  B-V: 1.85"},
          {F::kNormal, true, "m   "},
          {F::kNormal, false, "spec.-binary"}}},
        {std::string("\x02" "a\x01  Orion  (58;  Alp Ori;  HR 2061)"),
         {{F::kSymbol, false, "a"}, {F::kNormal, false, "  Orion  (58;  Alp Ori;  HR 2061)"}}},
        {"\x02p\x03" "3\x04", {{F::kSymbol, false, "p"}, {F::kSymbol, true, "3"}}},
        {"\x01\x05" "Betelgeuse\x06", {{F::kName, false, "Betelgeuse"}}},
        // A style switched and back with nothing between: one run.
        {"ab\x02\x01" "cd", {{F::kNormal, false, "abcd"}}},
        {"ab\x03\x04" "cd", {{F::kNormal, false, "abcd"}}},
        // The text ends at its end-of-line code.
        {std::string("abc\0def", 7), {{F::kNormal, false, "abc"}}},
        {"\x01", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coded);
        const std::vector<CodedRun> runs = CodedRuns(c.coded);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].face, c.runs[i].face) << i;
            EXPECT_EQ(runs[i].superscript, c.runs[i].superscript) << i;
            EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
        }
    }
}

}  // namespace
