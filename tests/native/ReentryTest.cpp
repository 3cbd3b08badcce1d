// A host that calls the plug-in back from inside the services a chart pass or
// a drawing calls. The outer call holds references into the star table (the
// entry, its placement, its label) across each host call, so a nested pass,
// load or release must be refused and change nothing: the outer call then
// ends exactly as it would have alone. Under AddressSanitizer a nested call
// that did free or rebuild the table shows as a use after free.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "CaseNames.h"
#include "CatalogFixture.h"
#include "ChartFixture.h"
#include "catalog/CatalogLifecycle.h"
#include "chart/ChartPass.h"
#include "chart/StarDrawing.h"

namespace {

// Bright stars on the chart, labelled, most of them named in "SNAME".
std::vector<FixtureStar> Stars() {
    std::vector<FixtureStar> stars;
    const char* labels[] = {"alp", "bet", "", "gam", "del", "eps"};
    for (int i = 0; i < 6; ++i) {
        FixtureStar star;
        star.label = labels[i];
        star.hrNumber = int16_t(10 + i);
        star.raDegrees = 10.0 * (i + 1);
        star.decDegrees = 5.0 * i - 10;
        star.magnitude = int16_t(-100 + 50 * i);
        star.pmRaMasPerYear = int16_t(100 * i);
        star.colourIndex = int16_t(40 * i);
        stars.push_back(star);
    }
    return stars;
}

enum class Outer { Calculate, DetailCalculate, DrawAll, DrawObject };
enum class Nested { Calculate, DetailCalculate, InitCatalog, FreeCatalog };

const char* NameOf(Outer outer) {
    switch (outer) {
    case Outer::Calculate: return "Calculate";
    case Outer::DetailCalculate: return "DetailCalculate";
    case Outer::DrawAll: return "DrawAll";
    case Outer::DrawObject: return "DrawObject";
    }
    return "";
}
const char* NameOf(Nested nested) {
    switch (nested) {
    case Nested::Calculate: return "Calculate";
    case Nested::DetailCalculate: return "DetailCalculate";
    case Nested::InitCatalog: return "InitCatalog";
    case Nested::FreeCatalog: return "FreeCatalog";
    }
    return "";
}

constexpr PixelRect kChart{0, 0, 100000, 100000};

// One plug-in with a loaded catalogue and names merged by a first pass, and
// the host calls the outer call makes recorded.
struct World : ChartFixture {
    // The host's call that calls back, and what it calls; empty: none.
    std::string reentryService;
    Nested nested = Nested::Calculate;
    bool reentered = false;
    bool nestedInitResult = true;

    static World*& Current() {
        static World* world = nullptr;
        return world;
    }

    World() {
        Current() = this;
        InstallCatalogFiles(platform, BuildCatalogFiles(Stars()));
        host.starNames = {MakeStarName(10, "Aaa"), MakeStarName(11, "Bbbbbb"),
                          MakeStarName(12, "C"), MakeStarName(14, "Dd")};
        host.params.labelMagnitude = 600;
        host.onService = [this](const char* service) { MaybeReenter(service); };
    }
    ~World() { Current() = nullptr; }

    void MaybeReenter(const std::string& service) {
        if (reentered || service != reentryService) return;
        reentered = true;
        // A nested pass that went ahead would remove the names the outer
        // call's labels point into.
        const int32_t showStarNames = host.params.showStarNames;
        host.params.showStarNames = !showStarNames;
        const size_t callsBefore = host.calls.size();
        switch (nested) {
        case Nested::Calculate: Calculate(plugin, store, chart, RecordRun); break;
        case Nested::DetailCalculate:
            DetailCalculate(plugin, store, chart, 1, 2, 3, 4, RecordRun);
            break;
        case Nested::InitCatalog: nestedInitResult = InitCatalog(plugin, store); break;
        case Nested::FreeCatalog: FreeCatalog(plugin, store); break;
        }
        host.params.showStarNames = showStarNames;
        // Refused at once: the host heard nothing of it.
        EXPECT_EQ(host.calls.size(), callsBefore);
    }

    static void BSC_STDCALL Run(int32_t first, int32_t last) {
        RecordRun(first, last);
        Current()->MaybeReenter("RunCallback");
    }
    static uint8_t BSC_STDCALL Range(int32_t* first, int32_t* last) {
        World& world = *Current();
        world.MaybeReenter("RangeCallback");
        if (world.rangesHandedOut++ > 0) return 0;
        *first = 1;
        *last = world.table.Count();
        return 1;
    }
    int rangesHandedOut = 0;

    // A loaded catalogue and a first pass. The passes to come merge the
    // names themselves; the drawings find them merged.
    void Load(Outer outer) {
        ASSERT_TRUE(InitCatalog(plugin, store));
        const bool passToCome = outer == Outer::Calculate || outer == Outer::DetailCalculate;
        host.params.showStarNames = passToCome ? 0 : 1;
        Calculate(plugin, store, chart, Run);
        host.params.showStarNames = 1;
        host.calls.clear();
        Runs().clear();
    }

    void RunOuter(Outer outer) {
        switch (outer) {
        case Outer::Calculate:
            host.params.chartMjd += 3652.5;  // new placements: ten years of motion
            Calculate(plugin, store, chart, Run);
            break;
        case Outer::DetailCalculate:
            DetailCalculate(plugin, store, chart, 0, 360, -90, 90, Run);
            break;
        case Outer::DrawAll: DrawAll(plugin, store, chart, nullptr, kChart, Range); break;
        case Outer::DrawObject:
            for (int32_t index = 1; index <= table.Count(); ++index)
                DrawObject(plugin, store, chart, nullptr, kChart, index);
            break;
        }
    }

    // Everything the host can see of the plug-in afterwards.
    std::string State() const {
        std::string state = "loaded=" + std::to_string(store.loaded) +
                            " count=" + std::to_string(table.Count()) +
                            " merged=" + std::to_string(table.NamesMerged()) +
                            " epoch=" + std::to_string(chart.epochYears) +
                            " window=" + std::to_string(chart.detailWindow.raTo) +
                            " detail=" + std::to_string(chart.detailMode) + "\n";
        for (int32_t index = 1; index <= table.Count(); ++index) {
            const ChartPlacement& placement = table.Placement(index);
            state += std::string(table.LabelBytes(index)) + " " +
                     std::to_string(placement.visible) + " " + std::to_string(placement.x) +
                     " " + std::to_string(placement.y) + " " +
                     std::to_string(placement.symbolSize) + " " +
                     std::to_string(placement.hitRect.left) + " " +
                     std::to_string(placement.hitRect.top) + " " +
                     std::to_string(placement.hitRect.right) + " " +
                     std::to_string(placement.hitRect.bottom) + "\n";
        }
        for (const auto& [key, value] : host.ini) state += key + "=" + value + "\n";
        for (const auto& [first, last] : Runs())
            state += "run " + std::to_string(first) + " " + std::to_string(last) + "\n";
        return state;
    }
};

// The outer call alone: its host calls and what it left.
struct Outcome {
    std::vector<std::string> calls;
    std::string state;
};

Outcome Alone(Outer outer) {
    World world;
    world.Load(outer);
    world.RunOuter(outer);
    return {world.host.calls, world.State()};
}

using ReentryCase = std::tuple<Outer, const char*, Nested>;

class Reentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(Reentry, IsRefusedAndTheOuterCallEndsAsAlone) {
    const auto& [outer, service, nested] = GetParam();
    const Outcome alone = Alone(outer);

    World world;
    world.Load(outer);
    world.reentryService = service;
    world.nested = nested;
    world.RunOuter(outer);

    ASSERT_TRUE(world.reentered) << "the outer call never called " << service;
    EXPECT_EQ(world.host.calls, alone.calls);
    EXPECT_EQ(world.State(), alone.state);
    if (nested == Nested::InitCatalog) {
        EXPECT_FALSE(world.nestedInitResult);
    }

    // Refusals last only while the outer call runs.
    world.reentryService.clear();
    EXPECT_TRUE(InitCatalog(world.plugin, world.store));
    FreeCatalog(world.plugin, world.store);
    EXPECT_FALSE(world.store.loaded);
}

// Every host call a pass or a drawing makes, under each outer call that makes it.
std::vector<ReentryCase> Cases() {
    const std::vector<std::pair<Outer, std::vector<const char*>>> services = {
        {Outer::Calculate,
         {"GetCommonParameters", "GetAnotherCatalogObject", "QuickRaDecToXY", "GetSymbolSize",
          "DrawString", "RunCallback"}},
        {Outer::DetailCalculate,
         {"GetAnotherCatalogObject", "RaDecToXY", "GetSymbolSize", "DrawString", "RunCallback"}},
        {Outer::DrawAll,
         {"GetTavorlinVersion", "GetDrawDeviceBitDepth", "RangeCallback", "DrawSymbol", "GetSymbolSize",
          "SetDrawColor", "DrawString"}},
        {Outer::DrawObject, {"DrawSymbol", "GetSymbolSize", "SetDrawColor", "DrawString"}},
    };
    std::vector<ReentryCase> cases;
    for (const auto& [outer, names] : services)
        for (const char* service : names)
            for (Nested nested : {Nested::Calculate, Nested::DetailCalculate,
                                  Nested::InitCatalog, Nested::FreeCatalog})
                cases.emplace_back(outer, service, nested);
    return cases;
}

std::string ReentryCaseName(const ::testing::TestParamInfo<ReentryCase>& info) {
    const auto& [outer, service, nested] = info.param;
    return CaseName(NameOf(outer), service, NameOf(nested));
}

INSTANTIATE_TEST_SUITE_P(HostCalls, Reentry, ::testing::ValuesIn(Cases()), ReentryCaseName);

}  // namespace
