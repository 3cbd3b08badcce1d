// A designation search that finds nothing: the longest pass of the star
// search, every STARSA.DAT record and the head of its STARSB.DAT record.
// Runs over STARSA.DAT and STARSB.DAT of the current directory when both are
// there, otherwise over a built catalogue of 9,100 stars.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "catalog/DataFileCodec.h"
#include "catalog/Real48.h"
#include "dialogs/StarSearch.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int kBuiltStarCount = 9100;

bool ReadWholeFile(const char* name, std::vector<uint8_t>& bytes) {
    std::ifstream file(name, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

// Stars with designations spread over the letters, numbers and 88
// constellations, second records of varying length as in the real file.
void BuildCatalogue(FakePlatform& platform) {
    std::vector<uint8_t>& starsA = platform.files[kStarsAFileName];
    std::vector<uint8_t>& starsB = platform.files[kStarsBFileName];
    for (int i = 0; i < kBuiltStarCount; ++i) {
        StarsARecord a = {};
        a.hrNumber = int16_t(i + 1);
        const Real48 ra = EncodeReal48(360.0 * i / kBuiltStarCount);
        const Real48 dec = EncodeReal48(-90.0 + 180.0 * (i % 997) / 997);
        std::memcpy(a.ra, ra.data(), 6);
        std::memcpy(a.dec, dec.data(), 6);
        a.detailOffset = int32_t(starsB.size());
        AppendStarsARecord(starsA, a);

        StarsBRecord b;
        b.flamsteedNumber = uint8_t(i % 120);
        b.bayerLetter = kGreekLetterKeys[i % kGreekLetterCount];
        b.bayerIndex = char(i % 3 == 0 ? ' ' : '1' + i % 3);
        b.constellation = uint8_t(1 + i % 88);
        b.spectrumLength = uint8_t(i % 12);
        std::memset(b.spectrum, ' ', b.spectrumLength);
        AppendStarsBRecord(starsB, b);
    }
}

void BM_DesignationSearchFindingNothing(benchmark::State& state) {
    FakeHost host;
    FakePlatform platform;
    Plugin plugin(host, platform);
    bool realFiles = ReadWholeFile(kStarsAFileName, platform.files[kStarsAFileName]) &&
                     ReadWholeFile(kStarsBFileName, platform.files[kStarsBFileName]);
    if (!realFiles) {
        platform.files.clear();
        BuildCatalogue(platform);
    }
    // The designation search takes only the star count from the table.
    StarTable table;
    const size_t stars = platform.files[kStarsAFileName].size() / kStarsARecordSize;
    for (size_t i = 0; i < stars; ++i) table.Add(StarEntry{}, "");
    SearchState search;
    // Bayer omega, index 9, in constellation 200: no star has it.
    search.request.searchMode = SearchMode::bayer;
    search.request.bayerLetter = 'w';
    search.request.bayerIndex = '9';
    search.request.constellation = 200;

    for (auto _ : state) {
        const SearchOutcome outcome = SearchByDesignation(plugin, table, search);
        benchmark::DoNotOptimize(outcome);
        if (outcome.found) state.SkipWithError("a star matched");
    }
    state.counters["stars"] = table.Count();
    state.SetLabel(realFiles ? "data files of the current directory" : "built catalogue");
}
BENCHMARK(BM_DesignationSearchFindingNothing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
