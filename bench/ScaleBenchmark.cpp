// How the catalogue's three whole passes grow with its size: the load
// (InitCatalog through the POSIX platform, each table in memory fresh from the
// system, and again in memory reused), the file work of a load alone beside
// it, a calculation pass with every star shown (a host whose services do
// nothing) and a designation search that finds nothing. Each should cost the
// same per star at every size; the per_star counter shows it. Beside the
// load, the allocation of an empty table of the same size shows what the
// memory alone costs.
//
// The catalogues are synthetic (bscsynth's generator, seed 1) of the sizes in
// BSC5P_SCALE_SIZES (comma-separated; default 100000,1000000,10000000). They
// are written into BSC5P_SCALE_DIR/<size>/ and kept there for the next run,
// or, without that variable, into a temporary folder removed at the end.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <climits>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/CatalogLifecycle.h"
#include "chart/ChartPass.h"
#include "dialogs/StarSearch.h"
#include "LoadWork.h"
#include "NoOpHost.h"
#include "plugin/HostVocabulary.h"
#include "plugin/Plugin.h"
#include "tools/synthetic/SyntheticCatalogue.h"


namespace {

namespace fs = std::filesystem;

void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

// Time per star, shown as seconds with an SI prefix ("12.3ns").
void TimePerStar(benchmark::State& state, int64_t stars) {
    state.counters["per_star"] = benchmark::Counter(
        double(stars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["stars"] = double(stars);
}

// One catalogue loaded from its folder. Only one is kept at a time: the
// largest table takes about a gigabyte.
struct LoadedCatalogue {
    NoOpHost host;
    Plugin plugin{host, PosixPlatformInstance()};
    CatalogStore store;
    ChartState chart;
    SearchState search;
    int64_t stars = 0;
};

std::unique_ptr<LoadedCatalogue> current;

bool EnterFolder(benchmark::State& state, const std::string& folder) {
    if (chdir(folder.c_str()) == 0) return true;
    state.SkipWithError(("cannot enter " + folder).c_str());
    return false;
}

LoadedCatalogue* Loaded(benchmark::State& state, const std::string& folder, int64_t stars) {
    if (current && current->stars == stars) return current.get();
    current.reset();
    if (!EnterFolder(state, folder)) return nullptr;
    auto catalogue = std::make_unique<LoadedCatalogue>();
    if (!InitCatalog(catalogue->plugin, catalogue->store) ||
        catalogue->store.table.Count() != stars) {
        state.SkipWithError("InitCatalog failed");
        return nullptr;
    }
    catalogue->stars = stars;
    CommonParams& params = catalogue->host.params;
    params.catalogShown = 1;
    params.limitMagnitude = INT16_MAX;  // fainter than any star: every star is shown
    params.labelMagnitude = 200;
    params.maxSymbolSize = 10;
    params.labelFontHeight = 12;
    params.chartMjd = 51544 + 25 * 365.25;
    current = std::move(catalogue);
    return current.get();
}

// Where a table's memory comes from. glibc takes blocks above its mmap
// threshold straight from the system and gives them back when freed; the
// threshold starts at 128 KiB and follows the largest block freed, up to
// 32 MiB. So by default a repeated load of a small catalogue reuses the
// memory that the last one freed, and a table above 32 MiB is fresh every
// time. Each regime below holds at every size:
//   Fresh   a fixed threshold of 128 KiB: every table fresh from the system,
//           as a host's first load gets it;
//   Reused  no mmap and no trimming: every table in memory that an earlier
//           one used.
enum class Memory { Fresh, Reused };

void UseMemory(Memory memory) {
    if (memory == Memory::Fresh) {
        mallopt(M_MMAP_MAX, 65536);
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    } else {
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, INT_MAX);
    }
}

// InitCatalog as a host makes it, again and again; the FreeCatalog between is
// not timed.
void Load(benchmark::State& state, std::string folder, int64_t stars, Memory memory) {
    current.reset();  // room for the new table
    if (!EnterFolder(state, folder)) return;
    UseMemory(memory);
    NoOpHost host;
    Plugin plugin(host, PosixPlatformInstance());
    CatalogStore store;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = InitCatalog(plugin, store);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!loaded || store.table.Count() != stars) return state.SkipWithError("InitCatalog failed");
        FreeCatalog(plugin, store);
    }
    UseMemory(Memory::Fresh);
    TimePerStar(state, stars);
}

// The file work of a load alone (LoadWork.h): the floor under the load.
void FileWork(benchmark::State& state, std::string folder, int64_t stars) {
    current.reset();
    if (!EnterFolder(state, folder)) return;
    for (auto _ : state) benchmark::DoNotOptimize(loadwork::FileWorkOfALoad(PosixPlatformInstance()));
    TimePerStar(state, stars);
}

// The floor under the load: a fresh table of that many empty stars, made as
// the load makes one, and nothing else. Large tables come straight from the
// system, so this is mostly the cost of first touching their pages.
void TableAllocation(benchmark::State& state, int64_t stars) {
    current.reset();
    for (auto _ : state) {
        StarTable table;
        table.Reserve(size_t(stars));
        for (int64_t i = 0; i < stars; ++i) table.Add(StarEntry{}, "");
        benchmark::DoNotOptimize(&table);
        benchmark::ClobberMemory();
    }
    TimePerStar(state, stars);
}

void CalculationPass(benchmark::State& state, std::string folder, int64_t stars) {
    LoadedCatalogue* catalogue = Loaded(state, folder, stars);
    if (!catalogue) return;
    StarTable& table = catalogue->store.table;
    for (auto _ : state) Calculate(catalogue->plugin, catalogue->store, catalogue->chart, IgnoreRun);
    if (!table.Placement(table.Count()).visible)
        return state.SkipWithError("not every star was shown");
    TimePerStar(state, stars);
}

void DesignationSearchFindingNothing(benchmark::State& state, std::string folder, int64_t stars) {
    LoadedCatalogue* catalogue = Loaded(state, folder, stars);
    if (!catalogue || !EnterFolder(state, folder)) return;
    Plugin& plugin = catalogue->plugin;
    SearchRequest& request = catalogue->search.request;
    // Bayer omega, index 9, in constellation 200: no star has it.
    request.searchMode = SearchMode::bayer;
    request.bayerLetter = 'w';
    request.bayerIndex = '9';
    request.constellation = 200;
    for (auto _ : state) {
        const SearchOutcome outcome =
            SearchByDesignation(plugin, catalogue->store.table, catalogue->search);
        benchmark::DoNotOptimize(outcome);
        if (!outcome.filesMapped || outcome.found) return state.SkipWithError("search failed");
    }
    TimePerStar(state, stars);
}

std::vector<int64_t> Sizes() {
    const char* text = std::getenv("BSC5P_SCALE_SIZES");
    std::stringstream list(text ? text : "100000,1000000,10000000");
    std::vector<int64_t> sizes;
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) sizes.push_back(std::stoll(item));
    return sizes;
}

// Writes the catalogue of `stars` into `folder` unless a pair of the right
// size is there already.
bool PrepareCatalogue(const fs::path& folder, int64_t stars) {
    std::error_code error;
    const fs::path starsA = folder / kStarsAFileName;
    if (fs::exists(folder / kStarsBFileName, error) &&
        fs::file_size(starsA, error) == uint64_t(stars) * 34 && !error)
        return true;
    fs::create_directories(folder, error);
    SyntheticSummary summary;
    std::string reason;
    if (!WriteSyntheticCatalogue(folder.string(), stars, 1, summary, reason)) {
        std::cerr << "ScaleBenchmark: " << folder.string() << ": " << reason << "\n";
        return false;
    }
    std::cerr << "ScaleBenchmark: wrote " << stars << " stars into " << folder.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* keptFolder = std::getenv("BSC5P_SCALE_DIR");
    fs::path root;
    if (keptFolder) {
        root = keptFolder;
    } else {
        std::string pattern = (fs::temp_directory_path() / "bsc5p-scale-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 1;
        root = pattern;
    }
    root = fs::absolute(root);
    const std::vector<int64_t> sizes = Sizes();
    for (int64_t stars : sizes) {
        const fs::path folder = root / std::to_string(stars);
        if (!PrepareCatalogue(folder, stars)) return 1;
        const std::string name = std::to_string(stars);
        benchmark::RegisterBenchmark(("LoadFreshMemory/" + name).c_str(), Load, folder.string(),
                                     stars, Memory::Fresh)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("LoadReusedMemory/" + name).c_str(), Load, folder.string(),
                                     stars, Memory::Reused)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("FileWork/" + name).c_str(), FileWork, folder.string(), stars)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("TableAllocation/" + name).c_str(), TableAllocation, stars)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("CalculationPass/" + name).c_str(), CalculationPass,
                                     folder.string(), stars)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DesignationSearchFindingNothing/" + name).c_str(),
                                     DesignationSearchFindingNothing, folder.string(), stars)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current.reset();
    if (!keptFolder) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    return 0;
}
