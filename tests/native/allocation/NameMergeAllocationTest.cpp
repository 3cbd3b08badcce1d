// A star-name merge that runs out of memory part of the way through the
// table. It must leave every label as it was, so that the next merge starts
// from plain labels and a later removal gives each one back exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "FailingNew.h"
#include "chart/ChartPass.h"

namespace {

void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

// The services a pass calls, answered without taking memory (the fake's
// call log does), so that every allocation counted is the plug-in's.
class QuietHost : public FakeHost {
public:
    void GetCommonParameters(CommonParams* out) override { *out = params; }
    int32_t GetAnotherCatalogObject(const char*, int32_t number, void* buffer,
                                    int32_t size) override {
        if (number < 1 || number > int32_t(starNames.size()) ||
            size < int32_t(sizeof(StarNameRecord)))
            return 0;
        std::memcpy(buffer, &starNames[size_t(number) - 1], sizeof(StarNameRecord));
        return int32_t(sizeof(StarNameRecord));
    }
    bool QuickRaDecToXY(int32_t, int32_t, int32_t* x, int32_t* y) override {
        *x = *y = 10;
        return true;
    }
    void GetSymbolSize(int32_t, int32_t* width, int32_t* height) override { *width = *height = 5; }
    int32_t DrawString(const char*, int32_t, int32_t, int32_t) override { return 20; }
};

struct Merge : ::testing::Test {
    QuietHost host;
    FakePlatform platform;
    Plugin plugin{host, platform};
    CatalogStore store;
    ChartState chart;
    const std::vector<std::string> plain = {"alp", "", "bet", "gam", "del", "eps"};

    Merge() {
        host.params.catalogShown = 1;
        host.params.limitMagnitude = 600;
        host.params.labelMagnitude = 600;
        host.params.maxSymbolSize = 10;
        for (size_t i = 0; i < plain.size(); ++i) {
            StarEntry star;
            star.magnitude = int32_t(100 + i);
            star.hrNumber = int16_t(20 + i);
            store.table.Add(star, plain[i]);
            host.starNames.push_back(MakeStarName(int32_t(20 + i), ("Name" + plain[i]).c_str()));
        }
    }

    void Pass(bool showStarNames) {
        host.params.showStarNames = showStarNames;
        Calculate(plugin, store, chart, IgnoreRun);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int32_t index = 1; index <= store.table.Count(); ++index)
            labels.emplace_back(store.table.LabelBytes(index));
        return labels;
    }
    std::vector<std::string> Merged() const {
        std::vector<std::string> labels;
        for (const std::string& label : plain)
            labels.push_back(std::string("\x01\x05Name", 6) + label + "\x06" +
                             std::string(1, '\0') + label);
        return labels;
    }
};

// Every point of failure in turn: the name table, then each star's merged
// label (the 1st, 2nd, 3rd ... star's), until a merge needs no more memory
// than it is allowed.
TEST_F(Merge, ThatRunsOutOfMemoryLeavesEveryLabelPlain) {
    Pass(true);
    ASSERT_EQ(Labels(), Merged());

    int64_t failuresTried = 0;
    for (int64_t nth = 1;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        Pass(false);
        ASSERT_EQ(Labels(), plain);

        FailNthAllocation(nth);
        Pass(true);
        DisarmFailingNew();
        if (AllocationsSinceArmed() < nth) break;  // the merge took fewer: it is whole
        ++failuresTried;
        EXPECT_FALSE(store.table.NamesMerged());
        EXPECT_EQ(Labels(), plain);
        EXPECT_EQ(store.table.KeptLabelCount(), 0u);

        Pass(true);  // the next pass merges again, from plain labels
        EXPECT_EQ(Labels(), Merged());
        Pass(false);
        EXPECT_EQ(Labels(), plain);
    }
    EXPECT_EQ(Labels(), Merged());
    // The name table and at least one allocation for each star's label.
    EXPECT_GE(failuresTried, int64_t(plain.size()) + 1);
}

}  // namespace
