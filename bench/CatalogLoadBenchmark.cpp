// InitCatalog on the real data files, beside a plain read of both files in the
// same run. The files come from BSC5P_DATA_DIR (default: dist/ of the checkout
// run from, or the current directory); make them with bscdata first.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FakeHost.h"
#include "catalog/CatalogLifecycle.h"
#include "plugin/HostVocabulary.h"
#include "plugin/Plugin.h"


namespace {

// Reads a whole file the plainest way: open, read in 64 KiB blocks, close.
size_t PlainRead(const char* name) {
    static std::vector<char> buffer(1 << 16);
    const int fd = open(name, O_RDONLY);
    if (fd < 0) return 0;
    size_t total = 0;
    ssize_t n;
    while ((n = read(fd, buffer.data(), buffer.size())) > 0) total += size_t(n);
    close(fd);
    return total;
}

double PlainReadSeconds() {
    double best = 1e9;
    for (int i = 0; i < 50; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainRead(kStarsAFileName) + PlainRead(kStarsBFileName));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() < best) best = took.count();
    }
    return best;
}

bool EnterDataFolder() {
    const char* folder = std::getenv("BSC5P_DATA_DIR");
    if (folder && chdir(folder) != 0) return false;
    return access(kStarsAFileName, R_OK) == 0 && access(kStarsBFileName, R_OK) == 0;
}

void BM_PlainReadOfBothFiles(benchmark::State& state) {
    if (!EnterDataFolder()) return state.SkipWithError("no STARSA.DAT/STARSB.DAT: set BSC5P_DATA_DIR");
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead(kStarsAFileName) + PlainRead(kStarsBFileName));
}
BENCHMARK(BM_PlainReadOfBothFiles)->Unit(benchmark::kMicrosecond);

void BM_InitCatalog(benchmark::State& state) {
    if (!EnterDataFolder()) return state.SkipWithError("no STARSA.DAT/STARSB.DAT: set BSC5P_DATA_DIR");
    FakeHost host;
    host.recordCalls = false;
    Plugin plugin(host, PosixPlatformInstance());
    const double plainSeconds = PlainReadSeconds();
    double bestSeconds = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!InitCatalog(plugin)) return state.SkipWithError("InitCatalog failed");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() < bestSeconds) bestSeconds = took.count();
    }
    state.counters["stars"] = plugin.table.count;
    state.counters["best_ratio_to_plain_read"] = bestSeconds / plainSeconds;
}
BENCHMARK(BM_InitCatalog)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
