// The core through many catalogue lives and many mixed calls. The native
// test build runs under AddressSanitizer, whose LeakSanitizer fails the test
// program at exit on any allocation the core never freed; on top of that the
// platform's count of open files and views must be back to 0 after every
// call, and (under ASan) the heap in use after the soak must be what it was
// after the warm-up.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/RecordAccess.h"
#include "chart/ChartPass.h"
#include "chart/StarDrawing.h"
#include "dialogs/SearchObjDialog.h"
#include "info/Description.h"
#include "info/RiseSet.h"

#if defined(__SANITIZE_ADDRESS__)
#define BSC5P_HEAP_COUNTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BSC5P_HEAP_COUNTED 1
#endif
#endif
#ifdef BSC5P_HEAP_COUNTED
// From the sanitizer runtime (sanitizer/allocator_interface.h, which not
// every compiler installation ships).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kStars = 300;
constexpr int kCycles = 2000;
constexpr int kCalls = 20000;
constexpr int kCallKinds = 8;
// Slack for the heap comparison: gtest's own bookkeeping between the two
// readings, nothing the core could leak per call.
constexpr size_t kHeapSlackBytes = 4096;

// Stars of every shape the readers handle: with and without spectrum, second
// designation, Bayer letter and index, proper name.
std::vector<FixtureStar> SoakStars() {
    std::vector<FixtureStar> stars;
    for (int i = 0; i < kStars; ++i) {
        FixtureStar star;
        star.label = std::string("s") + std::to_string(i % 1000);
        star.hrNumber = int16_t(i + 1);
        star.raDegrees = (i * 7) % 360 + 0.25;
        star.decDegrees = (i * 13) % 170 - 85;
        star.magnitude = int16_t(-100 + i * 2);  // brightest first
        star.pmRaMasPerYear = int16_t(i % 50 - 25);
        star.pmDecMasPerYear = int16_t(25 - i % 50);
        star.flamsteedNumber = uint8_t(i % 4 == 0 ? 0 : i % 120);
        star.bayerLetter = i % 3 == 0 ? 0 : "abgdezhqik"[i % 10];
        star.bayerIndex = i % 5 == 0 ? char('1' + i % 9) : ' ';
        star.constellation = uint8_t(1 + i % 2);
        star.spectrum = std::string(size_t(i % 19), 'K');  // 0..18 characters
        star.parallaxMas = int16_t(i % 7 == 0 ? 0 : i);
        star.colourIndex = int16_t(i % 11 == 0 ? kNoColourIndex : i * 5 - 200);
        star.variableDesignation = std::string(size_t(i % 10), 'V');  // 0..9 characters
        star.binary = uint8_t(i % 2);
        star.spectroscopicBinary = uint8_t(i % 3 == 0);
        stars.push_back(star);
    }
    return stars;
}

size_t HeapInUse() {
#ifdef BSC5P_HEAP_COUNTED
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

class Soak : public ::testing::Test, protected PluginParts {
protected:
    void SetUp() override {
        InstallCatalogFiles(platform, BuildCatalogFiles(SoakStars()));
        host.recordCalls = false;  // the call log would grow without end
        host.constellations = {MakeConstellation("Andromeda", "And"),
                               MakeConstellation("Antlia", "Ant")};
        for (int hr = 1; hr <= kStars; hr += 9) host.starNames.push_back(MakeStarName(hr, "Name"));
        host.params.catalogShown = 1;
        host.params.limitMagnitude = 600;
        host.params.labelMagnitude = 200;
        host.params.maxSymbolSize = 10;
        host.params.labelFontHeight = 12;
        host.params.chartMjd = 51544 + 20 * 365.25;
        host.riseSetDialog = [](double, double, RiseSetPositionCallbackFn callback) {
            double ra = 0, dec = 0;
            callback(0, &ra, &dec);
        };
        StartPlugin(plugin, TestStringLoader());
    }

    // One call of kind `kind` for star `index`; false when the core refused
    // what it should have served. Every file and view is closed afterwards.
    bool Call(int kind, int32_t index) {
        bool served = true;
        switch (kind) {
        case 0:
            // Names merged on some passes and removed on others: both
            // rewrite the labels.
            host.params.showStarNames = (index / 7) % 2;
            Calculate(plugin, store, chart, IgnoreRun);
            break;
        case 1:
            DrawAll(plugin, store, chart, nullptr, PixelRect{0, 0, 100000, 100000}, AllStars);
            break;
        case 2: {
            char text[255];
            served = GetObjectStrings(plugin, store.table, chart, index, text, sizeof text) > 0;
            break;
        }
        case 3: {
            PixelRect rect = {};
            GetObjectRect(plugin, store.table, chart, index, &rect);
            break;
        }
        case 4:
            AdvancedInfo(plugin, store.table, chart, riseSet, index, &PositionCallback);
            break;
        case 5: {
            CatalogObject object = {};
            object.fullDetail = 1;
            served = GetCatalogObject(plugin, store.table, index, &object, sizeof object) ==
                     kCatalogObjectSize;
            break;
        }
        case 6:
            // A search by HR number, then one by designation (Flamsteed
            // number of a star that has one: star 2 carries number 2).
            served = Search(0) && Search(1);
            break;
        default:
            DetailCalculate(plugin, store, chart, index % 360, index % 360 + 30, -60, 60,
                            IgnoreRun);
            break;
        }
        platform.messages.clear();
        return served;
    }

    bool Search(uint8_t mode) {
        uint8_t result[sizeof(SearchResult)];
        return SearchObjDialog(plugin, store.table, search, 0, result, sizeof result, [&] {
            search.request = SearchRequest{};
            search.request.searchMode = SearchMode(mode);
            search.request.hrNumber = 2;
            search.request.constellation = 1;
            search.request.flamsteedNumber = 2;
            return int32_t(1);
        });
    }

    static uint8_t BSC_STDCALL AllStars(int32_t* first, int32_t* last) {
        static bool handedOut = false;
        handedOut = !handedOut;
        *first = 1;
        *last = kStars;
        return handedOut ? 1 : 0;
    }

    static void BSC_STDCALL PositionCallback(double, double*, double*) {}
    static void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

};

TEST_F(Soak, LoadFreeCyclesReleaseEverything) {
    ASSERT_TRUE(InitCatalog(plugin, store));
    FreeCatalog(plugin, store);
    const size_t heapAfterWarmUp = HeapInUse();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        ASSERT_TRUE(InitCatalog(plugin, store)) << "cycle " << cycle;
        const int32_t starCount = InfoOf(plugin, store).starCount;  // a packed field
        ASSERT_EQ(starCount, kStars);
        // Now and then a second load on top of the first.
        if (cycle % 10 == 0) {
            ASSERT_TRUE(InitCatalog(plugin, store));
        }
        FreeCatalog(plugin, store);
        ASSERT_EQ(platform.live, 0) << "cycle " << cycle;
    }
    const uint8_t loaded = InfoOf(plugin, store).loaded;
    EXPECT_EQ(loaded, 0);
    EXPECT_LE(HeapInUse(), heapAfterWarmUp + kHeapSlackBytes);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Soak, MixedCallsReleaseEverything) {
    // Warm-up: one call of each kind, then the table freed.
    ASSERT_TRUE(InitCatalog(plugin, store));
    for (int kind = 0; kind < kCallKinds; ++kind) Call(kind, 1);
    FreeCatalog(plugin, store);
    const size_t heapAfterWarmUp = HeapInUse();

    ASSERT_TRUE(InitCatalog(plugin, store));
    int refused = 0;
    for (int i = 0; i < kCalls; ++i) {
        const int32_t index = 1 + (i * 37) % kStars;
        if (!Call(i % kCallKinds, index)) ++refused;
        ASSERT_EQ(platform.live, 0) << "call " << i << " of kind " << i % kCallKinds;
    }
    EXPECT_EQ(refused, 0);
    FreeCatalog(plugin, store);
    EXPECT_LE(HeapInUse(), heapAfterWarmUp + kHeapSlackBytes);
}

}  // namespace
