// The calculation pass over a catalogue-sized table with a host whose
// services do nothing, beside a bare walk over the same entries and a walk
// that only makes the pass's host calls; and the star-name merge.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "chart/ChartPass.h"
#include "chart/NameMerge.h"
#include "NoOpHost.h"
#include "plugin/Plugin.h"

namespace {

constexpr int32_t kStars = 9100;
constexpr int32_t kNamedStars = 450;

class NoOpPlatform : public Platform {
public:
    std::unique_ptr<ReadableFile> OpenForReading(const char*) override { return nullptr; }
    std::unique_ptr<MappedFile> MapForReading(const char*) override { return nullptr; }
    void ShowErrorMessage(const char*, const char*) override {}
    int32_t DeviceBitsPerPixel(DeviceContext) override { return 24; }
    char DefaultDecimalSeparator() override { return '.'; }
};

void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

// Magnitudes -1.46 to 8.00 in order, positions spread over the sky, labels
// like "58 alp Ori", HR numbers 1..kStars; every star on the chart.
struct Setup {
    NoOpHost host;
    NoOpPlatform platform;
    Plugin plugin{host, platform};
    CatalogStore store;
    StarTable& table = store.table;
    ChartState chart;

    Setup() {
        host.params.catalogShown = 1;
        host.params.limitMagnitude = 800;
        host.params.labelMagnitude = 200;
        host.params.maxSymbolSize = 10;
        host.params.labelFontHeight = 12;
        host.params.chartMjd = 51544 + 25 * 365.25;
        table.Reserve(kStars);
        for (int32_t i = 0; i < kStars; ++i) {
            StarEntry star;
            star.magnitude = -146 + int32_t(int64_t(946) * i / (kStars - 1));
            star.raArcsec = int32_t((int64_t(i) * 7919 * 60) % 1296000);
            star.decArcsec = int32_t((int64_t(i) * 104729) % 648000) - 324000;
            star.pmRaMasPerYear = (i % 200) - 100;
            star.pmDecMasPerYear = (i % 150) - 75;
            star.hrNumber = int16_t(i + 1);
            char label[10];
            const int length = std::snprintf(label, sizeof label, "%d Ori", i % 1000);
            table.Add(star, std::string_view(label, size_t(length)));
        }
        for (int32_t n = 0; n < kNamedStars; ++n) {
            StarNameRecord record = {};
            record.hrNumber = 1 + n * 20;
            std::snprintf(record.name, sizeof record.name, "Proper name %d", n);
            host.starNames.push_back(record);
        }
    }
};

void PerStar(benchmark::State& state, int64_t stars) {
    state.counters["per_star"] = benchmark::Counter(
        double(stars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ChartPass(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) Calculate(setup.plugin, setup.store, setup.chart, IgnoreRun);
    PerStar(state, kStars);
}
BENCHMARK(ChartPass);

void DetailPass(benchmark::State& state) {
    Setup setup;
    for (auto _ : state)
        DetailCalculate(setup.plugin, setup.store, setup.chart, -1, 400, -91, 91, IgnoreRun);
    PerStar(state, kStars);
}
BENCHMARK(DetailPass);

// The floor: touching every entry as the walk does, no projection.
void BareLoop(benchmark::State& state) {
    Setup setup;
    StarTable& table = setup.table;
    const int32_t limit = setup.host.params.limitMagnitude;
    for (auto _ : state) {
        for (int32_t index = 1; index <= table.Count(); ++index) {
            ChartPlacement& placement = table.Placement(index);
            placement.visible = table.Star(index).magnitude <= limit;
            if (!placement.visible) break;
        }
        benchmark::ClobberMemory();
    }
    PerStar(state, kStars);
}
BENCHMARK(BareLoop);

// The host's share: the same service calls per star, nothing else.
void HostCallsOnly(benchmark::State& state) {
    Setup setup;
    StarTable& table = setup.table;
    // Called through the interface, as the pass does, not inlined: read
    // through a volatile, the host cannot be devirtualised. (With
    // DoNotOptimize on the pointer, GCC 12 at -O3 called the host through
    // another object's address and the benchmark crashed.)
    HostServices* volatile hostPointer = &setup.host;
    HostServices& host = *hostPointer;
    const int32_t labelMagnitude = setup.host.params.labelMagnitude;
    for (auto _ : state) {
        for (int32_t index = 1; index <= table.Count(); ++index) {
            const StarEntry star = table.Star(index);
            ChartPlacement& placement = table.Placement(index);
            int32_t width, height;
            placement.visible = host.QuickRaDecToXY(star.raArcsec / 60, star.decArcsec / 60,
                                                    &placement.x, &placement.y);
            host.GetSymbolSize(3, &width, &height);
            if (star.magnitude <= labelMagnitude)
                placement.hitRect.right = host.DrawString(table.Label(index), 0, 0, 0);
        }
        benchmark::ClobberMemory();
    }
    PerStar(state, kStars);
}
BENCHMARK(HostCallsOnly);

// Names in and out again: ~450 "SNAME" records over the whole table.
void NameMergeAndRemoval(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        MergeStarNames(setup.host, setup.table);
        RemoveStarNames(setup.table);
    }
}
BENCHMARK(NameMergeAndRemoval)->Unit(benchmark::kMicrosecond);

void NameMerge(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        state.PauseTiming();
        RemoveStarNames(setup.table);
        state.ResumeTiming();
        MergeStarNames(setup.host, setup.table);
    }
}
BENCHMARK(NameMerge)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
