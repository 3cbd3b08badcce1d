// The exports under a host that traps floating-point faults: their work runs
// with every exception masked, the host's callbacks run under the host's own
// setting, and the host has its setting back after each call.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

#include "ChartFixture.h"
#include "chart/ChartPass.h"
#include "chart/StarDrawing.h"
#include "plugin/ExportGuard.h"
#include "plugin/FloatingPointControl.h"

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The x87 control word and MXCSR but for its exception flags.
struct FpControl {
    uint16_t x87 = 0;
    uint32_t mxcsr = 0;
    bool operator==(const FpControl& other) const {
        return x87 == other.x87 && (mxcsr & ~0x3Fu) == (other.mxcsr & ~0x3Fu);
    }
};

FpControl ReadFpControl() {
    FpControl control;
    __asm__ __volatile__("fnstcw %0" : "=m"(control.x87));
    __asm__ __volatile__("stmxcsr %0" : "=m"(control.mxcsr));
    return control;
}

std::string Text(const FpControl& control) {
    return "cw " + std::to_string(control.x87) + " mxcsr " + std::to_string(control.mxcsr);
}

// What the host's callbacks saw.
FpControl g_hostControl;
int g_callbacks = 0;
int g_callbacksUnderAnotherSetting = 0;

void CheckHostSetting() {
    ++g_callbacks;
    if (!(ReadFpControl() == g_hostControl)) ++g_callbacksUnderAnotherSetting;
}

void BSC_STDCALL CheckingRun(int32_t, int32_t) { CheckHostSetting(); }

uint8_t BSC_STDCALL CheckingRange(int32_t* first, int32_t* last) {
    CheckHostSetting();
    static bool handedOut = false;
    handedOut = !handedOut;  // one range, then the end, in turn
    *first = 1;
    *last = 2;
    return handedOut ? 1 : 0;
}

// A host that unmasks invalid operation, division by zero and overflow on
// the x87 and in MXCSR, as some compilers' runtimes do.
class TrappingHost : public ::testing::Test {
protected:
    void SetUp() override {
        std::fegetenv(&saved_);
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
        g_hostControl = ReadFpControl();
        g_callbacks = 0;
        g_callbacksUnderAnotherSetting = 0;
    }
    void TearDown() override { std::fesetenv(&saved_); }

private:
    std::fenv_t saved_;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(TrappingHost, HostileWindowsAndDatesNeitherTrapNorChangeTheHostsSetting) {
    ASSERT_EQ(g_hostControl.x87 & 0x0D, 0) << "the host does not trap";
    ChartFixture f;
    f.AddStar(100, 10, 10, "Alpha");
    f.AddStar(200, 20, 20);
    struct Window {
        double raFrom, raTo, decFrom, decTo;
    };
    const Window windows[] = {
        {kNaN, 360, -90, 90},       {0, kNaN, -90, 90},    {0, 360, kNaN, 90},
        {0, 360, -90, kNaN},        {-kInf, kInf, -kInf, kInf}, {0, kInf, 0, kInf},
        {-1e308, 1e308, -1e308, 1e308}, {0, 360, -90, 90},
    };
    for (const Window& w : windows) {
        GuardedVoid([&] {
            DetailCalculate(f.plugin, f.store, f.chart, w.raFrom, w.raTo, w.decFrom, w.decTo,
                            CheckingRun);
        });
        EXPECT_EQ(ReadFpControl(), g_hostControl) << Text(ReadFpControl());
    }
    for (const double date : {kNaN, kInf, -kInf, 1e308, -1e300}) {
        f.host.params.chartMjd = date;
        GuardedVoid([&] { Calculate(f.plugin, f.store, f.chart, CheckingRun); });
        GuardedVoid([&] {
            DrawAll(f.plugin, f.store, f.chart, nullptr, PixelRect{0, 0, 100, 100}, CheckingRange);
        });
        EXPECT_EQ(ReadFpControl(), g_hostControl) << Text(ReadFpControl());
    }
    // The full-sky window and each chart pass reported runs, each drawing
    // asked for ranges twice: every one of those callbacks ran under the
    // host's setting.
    EXPECT_GE(g_callbacks, 1 + 5 * 3);
    EXPECT_EQ(g_callbacksUnderAnotherSetting, 0);
}

TEST_F(TrappingHost, EntriesNestAndEachHostCallGetsTheHostsSetting) {
    // AdvancedInfo's shape: an export calls the host, whose dialog calls the
    // plug-in's callback, which masks again and hands back what it found.
    int32_t result = Guarded(int32_t(0), [] {
        EXPECT_EQ(ReadFpControl().x87 & 0x3F, 0x3F);
        {
            const HostFloatingPoint hostSetting;
            CheckHostSetting();
            GuardedVoid([] {
                volatile double nan = kNaN;
                EXPECT_FALSE(nan < 1.0);  // would trap under the host's setting
                EXPECT_EQ(ReadFpControl().mxcsr & 0x1F80, 0x1F80u);
            });
            CheckHostSetting();
        }
        volatile double zero = 0.0;
        return int32_t(1.0 / zero > 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g_callbacks, 2);
    EXPECT_EQ(g_callbacksUnderAnotherSetting, 0);
    EXPECT_EQ(ReadFpControl(), g_hostControl) << Text(ReadFpControl());
    // Outside any entry a host call changes nothing.
    {
        const HostFloatingPoint hostSetting;
        EXPECT_EQ(ReadFpControl(), g_hostControl);
    }
    EXPECT_EQ(ReadFpControl(), g_hostControl);
}

}  // namespace

#endif
