// The exports under a host that traps floating-point faults or has its own
// precision and rounding: their work runs with every exception masked, at
// 64-bit precision rounding to nearest, without flushing denormals; the
// host's callbacks run under the host's own setting, and the host has its
// setting back after each call.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "catalog/RecordAccess.h"
#include "chart/ChartPass.h"
#include "chart/StarDrawing.h"
#include "info/RiseSet.h"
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

// A host's own precision and rounding. The core's positions go through
// long double (the x87) and double (SSE natively, the x87 in the DLL).
class HostWithItsOwnArithmetic : public ::testing::Test {
protected:
    void SetUp() override { std::fegetenv(&saved_); }
    void TearDown() override { std::fesetenv(&saved_); }
    void Restore() { std::fesetenv(&saved_); }

private:
    std::fenv_t saved_;
};

struct HostSetting {
    const char* name;
    uint16_t x87;
    uint32_t mxcsr;
};

void LoadHostSetting(const HostSetting& setting) {
    __asm__ __volatile__("fnclex");
    __asm__ __volatile__("fldcw %0" : : "m"(setting.x87));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(setting.mxcsr));
}

template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Each star's brief record and rising/setting position, as bytes.
using Answers = std::vector<std::string>;

Answers AnswersOf(ChartFixture& f) {
    Answers answers;
    RiseSetState riseSet;
    for (int32_t index = 1; index <= f.table.Count(); ++index) {
        std::string bytes;
        CatalogObject object = {};
        GetCatalogObject(f.plugin, f.table, index, &object, sizeof object);
        Append(bytes, object);
        riseSet.riseSetStar = index;
        double ra = 0, dec = 0;
        RiseSetPosition(f.table, f.chart, riseSet, &ra, &dec);
        Append(bytes, ra);
        Append(bytes, dec);
        answers.push_back(bytes);
    }
    return answers;
}

// How many stars' answers differ.
size_t Differing(const Answers& answers, const Answers& reference) {
    if (answers.size() != reference.size()) return reference.size();
    size_t differing = 0;
    for (size_t i = 0; i < answers.size(); ++i) differing += answers[i] != reference[i];
    return differing;
}

// Whether the smallest denormal survives arithmetic: neither flushed as a
// result (FTZ) nor read as zero (DAZ).
bool DenormalsSurvive() {
    volatile double smallest = std::numeric_limits<double>::denorm_min();
    volatile double smallestNormal = std::numeric_limits<double>::min();
    volatile double doubled = smallest * 2.0;
    volatile double halved = smallestNormal / 2.0;
    return doubled != 0.0 && halved != 0.0;
}

TEST_F(HostWithItsOwnArithmetic, EntriesAnswerAsUnderTheReferenceSetting) {
    ChartFixture f;
    // Sirius, and stars of many awkward positions and motions.
    StarEntry sirius = ChartFixture::MakeStar(-146);
    sirius.raArcsec = 364634;
    sirius.decArcsec = -60253;
    sirius.pmRaMasPerYear = -546;
    sirius.pmDecMasPerYear = -1223;
    f.AddStar(sirius);
    for (int32_t k = 1; k <= 200; ++k) {
        StarEntry star = ChartFixture::MakeStar(100 + k);
        star.raArcsec = (k * 64811) % 1296000;
        star.decArcsec = (k * 29033) % 648000 - 324000;
        star.pmRaMasPerYear = int16_t((k * 37) % 2001 - 1000);
        star.pmDecMasPerYear = int16_t((k * 53) % 2001 - 1000);
        f.AddStar(star);
    }
    f.chart.epochYears = 26;
    const Answers reference = Guarded(Answers(), [&] { return AnswersOf(f); });
    ASSERT_EQ(reference.size(), 201u);

    // The x87: 53- and 24-bit precision, the three other roundings; MXCSR:
    // flush-to-zero and denormals-are-zero, the three other roundings.
    const HostSetting settings[] = {
        {"x87 53-bit", 0x027f, 0x1f80},      {"x87 24-bit", 0x007f, 0x1f80},
        {"x87 toward zero", 0x0f7f, 0x1f80}, {"x87 down", 0x077f, 0x1f80},
        {"x87 up", 0x0b7f, 0x1f80},          {"SSE FTZ DAZ", 0x037f, 0x9fc0},
        {"SSE down", 0x037f, 0x3f80},        {"SSE up", 0x037f, 0x5f80},
        {"SSE toward zero", 0x037f, 0x7f80},
    };
    for (const HostSetting& setting : settings) {
        LoadHostSetting(setting);
        const Answers outside = AnswersOf(f);
        const bool denormalsOutside = DenormalsSurvive();
        const Answers inside = Guarded(Answers(), [&] { return AnswersOf(f); });
        const bool denormalsInside = Guarded(false, [] { return DenormalsSurvive(); });
        const FpControl after = ReadFpControl();
        Restore();
        EXPECT_EQ(Differing(inside, reference), 0u) << setting.name;
        EXPECT_TRUE(denormalsInside) << setting.name;
        EXPECT_EQ(after.x87, setting.x87) << setting.name;
        EXPECT_EQ(after.mxcsr & ~0x3Fu, setting.mxcsr) << setting.name;
        // Outside an entry the setting shows: in the answers or the denormals.
        EXPECT_TRUE(Differing(outside, reference) > 0 || !denormalsOutside)
            << setting.name << ": the fixture does not show the setting";
    }
}

}  // namespace

#endif
