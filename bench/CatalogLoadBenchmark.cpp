// InitCatalog on the real data files against what a load cannot avoid, in one
// run:
//   W  InitCatalog again and again, as a host that opens and closes the
//      catalogue does (FreeCatalog between, not timed);
//   F  the file work of a load alone (LoadWork.h): 200-record blocks of
//      STARSA.DAT, STARSB.DAT mapped, one B-V read per star;
//   P  a plain read of both files into buffers kept between reads.
// `Rounds` runs the three in turn, W F P W F P ..., and reports the medians
// and the ratios W/F and W/P, median of the round-by-round ratios: the
// machine's drift cancels out. The first load of a process, on memory fresh
// from the system, is FirstLoadDriver's to measure.
//
// The files come from BSC5P_DATA_DIR (default: the current folder); make them
// with bscdata first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "LoadWork.h"
#include "NoOpHost.h"
#include "catalog/CatalogLifecycle.h"
#include "plugin/Plugin.h"

namespace {

using Clock = std::chrono::steady_clock;

bool EnterDataFolder() {
    const char* folder = std::getenv("BSC5P_DATA_DIR");
    if (folder && chdir(folder) != 0) return false;
    return access(kStarsAFileName, R_OK) == 0 && access(kStarsBFileName, R_OK) == 0;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times InitCatalog alone; the FreeCatalog after it, as the host makes it,
// is not counted. False when the load failed.
bool TimedLoad(Plugin& plugin, CatalogStore& store, double& seconds) {
    const Clock::time_point start = Clock::now();
    const bool loaded = InitCatalog(plugin, store);
    seconds = SecondsSince(start);
    FreeCatalog(plugin, store);
    return loaded;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void BM_InitCatalog(benchmark::State& state) {
    if (!EnterDataFolder()) return state.SkipWithError("no STARSA.DAT/STARSB.DAT: set BSC5P_DATA_DIR");
    NoOpHost host;
    Plugin plugin(host, PosixPlatformInstance());
    CatalogStore store;
    for (auto _ : state) {
        double seconds = 0;
        if (!TimedLoad(plugin, store, seconds)) return state.SkipWithError("InitCatalog failed");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_InitCatalog)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FileWorkOfALoad(benchmark::State& state) {
    if (!EnterDataFolder()) return state.SkipWithError("no STARSA.DAT/STARSB.DAT: set BSC5P_DATA_DIR");
    for (auto _ : state) benchmark::DoNotOptimize(loadwork::FileWorkOfALoad(PosixPlatformInstance()));
}
BENCHMARK(BM_FileWorkOfALoad)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfBothFiles(benchmark::State& state) {
    if (!EnterDataFolder()) return state.SkipWithError("no STARSA.DAT/STARSB.DAT: set BSC5P_DATA_DIR");
    loadwork::PlainReader reader;
    for (auto _ : state) benchmark::DoNotOptimize(reader.Read());
}
BENCHMARK(BM_PlainReadOfBothFiles)->Unit(benchmark::kMicrosecond);

// W, F and P in turn, 200 rounds per repetition.
void BM_Rounds(benchmark::State& state) {
    if (!EnterDataFolder()) return state.SkipWithError("no STARSA.DAT/STARSB.DAT: set BSC5P_DATA_DIR");
    constexpr int kRounds = 200;
    NoOpHost host;
    Plugin plugin(host, PosixPlatformInstance());
    CatalogStore store;
    loadwork::PlainReader reader;
    std::vector<double> load, fileWork, plainRead, loadToFileWork, loadToPlainRead;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            double w = 0;
            if (!TimedLoad(plugin, store, w)) return state.SkipWithError("InitCatalog failed");
            Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(loadwork::FileWorkOfALoad(PosixPlatformInstance()));
            const double f = SecondsSince(start);
            start = Clock::now();
            benchmark::DoNotOptimize(reader.Read());
            const double p = SecondsSince(start);
            load.push_back(w);
            fileWork.push_back(f);
            plainRead.push_back(p);
            loadToFileWork.push_back(w / f);
            loadToPlainRead.push_back(w / p);
        }
    }
    state.counters["W_us"] = Median(load) * 1e6;
    state.counters["F_us"] = Median(fileWork) * 1e6;
    state.counters["P_us"] = Median(plainRead) * 1e6;
    state.counters["W/F"] = Median(loadToFileWork);
    state.counters["W/P"] = Median(loadToPlainRead);
    state.counters["F/P"] = Median(fileWork) / Median(plainRead);
}
BENCHMARK(BM_Rounds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
