// fp-trap: the plug-in in a host that traps floating-point faults. Before the
// plug-in loads, the host unmasks the x87 and SSE exceptions for invalid
// operation, division by zero and overflow, as some compilers' runtimes do.
// It then drives hostile doubles (NaN, infinities, +-1e308, +-1e300) through
// every export that takes or computes one: chart dates through Calculate,
// DrawAll, GetObjectStrings, GetObjectRect, GetCatalogObject and AdvancedInfo
// with its position callback; detail windows through DetailCalculate and
// DrawObject; projection answers that a NaN or infinite projection turns into
// (the x87's integer indefinite, INT32_MIN, and the other extreme); and the
// search and option dialogs. After every call the x87 control word and MXCSR
// must be the host's, and inside every call back into the host (run and range
// callbacks, projection, the dialogs' message loops) too.
//
// A trap ends the process through the host's crash report with the exception
// code (0xc0000090: invalid operation); the last "fp-case" line names the
// call. Mismatches are counted and listed, and "fp-done: yes" ends a run that
// held.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/ChartServiceState.h"
#include "hostcheck/CheckCommands.h"
#include "hostcheck/OpenDialog.h"
#include "hostcheck/CommandMisuseSupport.h"
#include "hostcheck/FpControl.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "host/RunCallbacks.h"
#include "plugin/WindowsHandle.h"
#include "resources/DialogIds.h"

namespace {

// The x87 control word's and MXCSR's mask bits for invalid operation (bit 0),
// division by zero (bit 2) and overflow (bit 3); MXCSR holds its masks 7 bits
// higher.
constexpr uint16_t kX87TrappedMasks = 0x01 | 0x04 | 0x08;
constexpr uint32_t kSseTrappedMasks = uint32_t(kX87TrappedMasks) << 7;

// The host's own setting: the three exceptions trap on both units.
FpControl UnmaskTrappedExceptions() {
    FpControl control = ReadFpControl();
    control.x87 = uint16_t(control.x87 & ~kX87TrappedMasks);
    control.mxcsr &= ~kSseTrappedMasks;
    LoadFpControl(control);
    return ReadFpControl();
}

// What the run found; the callbacks reach it through this.
struct Watch {
    HostSettingChecks hostSetting;  // in the calls back into the host
    std::string currentCase;
    int32_t cases = 0;
    int32_t mismatches = 0;
    std::vector<IndexRun> runs;  // of the last pass
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// Inside a call back into the host: the host's own setting must be in force.
void CheckHostControl(const char* where) {
    Watch& watch = TheWatch();
    FpControl now;
    if (watch.hostSetting.Hold(now)) return;
    PrintField("fp-host-mismatch",
               watch.currentCase + " in " + where + ": " + ControlText(now));
}

// Announces a call before it is made, so a trap leaves its name as the last
// line; afterwards checks the setting and lets a pending x87 exception, one
// the plug-in left flagged, trap here rather than somewhere later.
class Case {
public:
    explicit Case(const std::string& name) {
        Watch& watch = TheWatch();
        watch.currentCase = name;
        ++watch.cases;
        PrintField("fp-case", name);
        std::fflush(stdout);
    }
    ~Case() {
        Watch& watch = TheWatch();
        const FpControl now = ReadFpControl();
        __asm__ __volatile__("fwait");
        if (!(now == watch.hostSetting.host)) {
            ++watch.mismatches;
            PrintField("fp-mismatch", watch.currentCase + ": " + ControlText(now));
        }
    }
    Case(const Case&) = delete;
    Case& operator=(const Case&) = delete;
};

// The first star of the last pass's runs, or 1.
int32_t FirstShownStar() {
    const auto& runs = TheWatch().runs;
    return runs.empty() ? 1 : runs.front().first;
}

// Hostile values, named so nothing here formats a double.
struct NamedDouble {
    const char* name;
    double value;
};
constexpr double kInf = std::numeric_limits<double>::infinity();
const NamedDouble kHostileDoubles[] = {
    {"nan", std::numeric_limits<double>::quiet_NaN()},
    {"-nan", -std::numeric_limits<double>::quiet_NaN()},
    {"+inf", kInf},
    {"-inf", -kInf},
    {"1e308", 1e308},
    {"-1e308", -1e308},
    {"1e300", 1e300},
    {"-1e300", -1e300},
};

// The projection's answers: the host's own, or fixed pixels.
struct ProjectionAnswer {
    const char* name;
    bool fixed;
    int32_t x, y;
};
const ProjectionAnswer kProjectionAnswers[] = {
    {"projected", false, 0, 0},
    {"indefinite", true, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()},
    {"max", true, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
    {"min-max", true, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
};
const ProjectionAnswer* g_projection = nullptr;

bool AnswerProjection(double raDeg, double decDeg, int32_t* x, int32_t* y) {
    CheckHostControl("projection");
    if (!g_projection || !g_projection->fixed) {
        int32_t px = 0, py = 0;
        if (!TheChartServiceState().projection.Project(raDeg, decDeg, px, py)) return false;
        if (x) *x = px;
        if (y) *y = py;
        return true;
    }
    if (x) *x = g_projection->x;
    if (y) *y = g_projection->y;
    return true;
}


constexpr int32_t kChartWidth = 800, kChartHeight = 600;
constexpr int32_t kDescriptionSize = 255;
constexpr size_t kMostDrawnPerWindow = 40;  // DrawObject calls per window

// Everything that works from the last chart pass, for one chart date.
void DriveChartDate(const PluginExportTable& calls, HDC dc, const std::string& label) {
    {
        Case c("Calculate " + label);
        const RecordingRuns recording(TheWatch().runs);
        calls.Calculate(RecordRun);
    }
    {
        Case c("DrawAll " + label);
        const HandingOutRanges handingOut(TheWatch().runs);
        calls.DrawAll(dc, 0, 0, kChartWidth, kChartHeight, HandOutRange);
    }
    const int32_t star = FirstShownStar();
    {
        Case c("GetObjectStrings " + label);
        char text[kDescriptionSize];
        calls.GetObjectStrings(star, text, kDescriptionSize);
    }
    {
        Case c("GetObjectRect " + label);
        PixelRect rect = {};
        calls.GetObjectRect(star, &rect);
    }
    {
        Case c("GetCatalogObject " + label);
        CatalogObject object = {};
        object.fullDetail = 1;
        calls.GetCatalogObject(star, &object, sizeof object);
    }
    {
        Case c("AdvancedInfo " + label);
        calls.AdvancedInfo(star, 0);
    }
    // The dialog may call the callback again while open; its first eight
    // bytes are the host's own and may hold anything.
    if (RiseSetPositionCallbackFn callback = LastRiseSetCallback())
        for (const NamedDouble& ignored : kHostileDoubles) {
            Case c("RiseSetPositionCallback " + label + " ignored=" + ignored.name);
            double ra = 0, dec = 0;
            callback(ignored.value, &ra, &dec);
        }
}

struct Window {
    std::string name;
    double bounds[4];  // raFrom, raTo, decFrom, decTo
};

std::vector<Window> HostileWindows() {
    static const char* const kBoundNames[] = {"raFrom", "raTo", "decFrom", "decTo"};
    std::vector<Window> windows;
    for (int bound = 0; bound < 4; ++bound)
        for (const NamedDouble& value : kHostileDoubles) {
            Window window = {std::string(kBoundNames[bound]) + "=" + value.name,
                             {0, 360, -90, 90}};
            window.bounds[bound] = value.value;
            windows.push_back(window);
        }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    windows.push_back({"all=nan", {nan, nan, nan, nan}});
    windows.push_back({"all=-inf..+inf", {-kInf, kInf, -kInf, kInf}});
    windows.push_back({"0..+inf", {0, kInf, 0, kInf}});
    windows.push_back({"-inf..0", {-kInf, 0, -kInf, 0}});
    windows.push_back({"0..0", {0, 0, 0, 0}});
    windows.push_back({"-1e308..1e308", {-1e308, 1e308, -1e308, 1e308}});
    windows.push_back({"inverted", {360, 0, 90, -90}});
    return windows;
}

void DriveDetailWindow(const PluginExportTable& calls, HDC dc, const Window& window,
                       const std::string& label) {
    const std::string name = label + " " + window.name;
    {
        Case c("DetailCalculate " + name);
        const RecordingRuns recording(TheWatch().runs);
        calls.DetailCalculate(window.bounds[0], window.bounds[1], window.bounds[2],
                              window.bounds[3], 0, 0, 0, 0, RecordRun);
    }
    {
        Case c("DetailBeginDraw " + name);
        calls.DetailBeginDraw(dc, 0, 0, 0, 0);
    }
    size_t drawn = 0;
    const auto runs = TheWatch().runs;
    for (const IndexRun& run : runs)
        for (int32_t index = run.first; index <= run.last && drawn < kMostDrawnPerWindow; ++index, ++drawn) {
            Case c("DrawObject " + name + " star=" + std::to_string(index));
            calls.DrawObject(dc, 0, 0, kChartWidth, kChartHeight, index);
        }
    {
        Case c("DetailEndDraw " + name);
        calls.DetailEndDraw();
    }
    const int32_t star = FirstShownStar();
    {
        Case c("GetObjectRect " + name);
        PixelRect rect = {};
        calls.GetObjectRect(star, &rect);
    }
    {
        Case c("GetObjectStrings " + name);
        char text[kDescriptionSize];
        calls.GetObjectStrings(star, text, kDescriptionSize);
    }
}

// Presses a button of the plug-in's dialog from inside its message loop: a
// thread timer of the host, whose procedure runs as host code between two of
// the dialog's messages.
WPARAM g_buttonToPress = 0;
void CALLBACK PressButton(HWND, UINT, UINT_PTR timer, DWORD) {
    CheckHostControl("dialog message loop");
    const HWND dialog = VisibleDialogOfThisThread();
    if (!dialog) return;
    KillTimer(nullptr, timer);
    PostMessageA(dialog, WM_COMMAND, g_buttonToPress, 0);
}
constexpr UINT kPressAfterMilliseconds = 100;

void DriveDialogs(const PluginExportTable& calls, const PluginLibrary& plugin) {
    {
        Case c("SearchObjDialog caption");
        char caption[64];
        calls.SearchObjDialog(1, caption, sizeof caption);
    }
    {
        // Bayer alpha, any index, the first constellation of the list.
        Case c("SearchObjDialog find");
        g_buttonToPress = IDC_FIND_BUTTON;
        SetTimer(nullptr, 0, kPressAfterMilliseconds, PressButton);
        uint8_t result[sizeof(SearchResult)] = {};
        const bool found = calls.SearchObjDialog(0, result, sizeof result);
        PrintField("fp-search-found", found ? "yes" : "no");
        PrintField("fp-search-result", HexBytes(result, sizeof result));
    }
    {
        Case c("ShowOptionsDialog");
        g_buttonToPress = IDCANCEL;
        SetTimer(nullptr, 0, kPressAfterMilliseconds, PressButton);
        plugin.ShowOptionsDialog()();
    }
}

}  // namespace

int RunFpTrapCommand(CommandContext& context) {
    Watch& watch = TheWatch();
    watch.hostSetting.host = UnmaskTrappedExceptions();
    PrintField("fp-host-control", ControlText(watch.hostSetting.host));
    // The rising/setting dialog asks the callback and computes nothing: its
    // times from a hostile date would trap in the host's own arithmetic.
    RiseSetDialogSetup quiet;
    quiet.quiet = true;
    SetUpRiseSetDialog(quiet);
    TheChartServiceState().projectionAnswer = AnswerProjection;
    WatchRunCallbacks(CheckHostControl);

    PluginLibrary& plugin = [&]() -> PluginLibrary& {
        Case c("LoadLibrary");
        return context.Plugin();
    }();
    const PluginExportTable& calls = plugin.AllExports();
    {
        Case c("GetCatalogInfo");
        CatalogInfo info = {};
        calls.GetCatalogInfo(&info);
    }
    {
        Case c("InitCatalog");
        if (!calls.InitCatalog()) throw std::runtime_error("the catalogue did not load");
    }

    const ScopedDc dc(CreateCompatibleDC(nullptr));  // the host draws nowhere
    CommonParams& params = TheHostContext().commonParams;
    const double chartMjd = params.chartMjd;
    const std::vector<Window> windows = HostileWindows();
    for (const ProjectionAnswer& answer : kProjectionAnswers) {
        g_projection = &answer;
        const std::string label = std::string("projection=") + answer.name;
        params.chartMjd = chartMjd;
        DriveChartDate(calls, dc.Get(), label + " date=chart");
        for (const NamedDouble& date : kHostileDoubles) {
            params.chartMjd = date.value;
            DriveChartDate(calls, dc.Get(), label + " date=" + date.name);
        }
        params.chartMjd = chartMjd;
        {
            Case c("Calculate " + label + " date=chart");
            calls.Calculate(RecordRun);
        }
        for (const Window& window : windows) DriveDetailWindow(calls, dc.Get(), window, label);
    }
    g_projection = nullptr;

    DriveDialogs(calls, plugin);
    {
        Case c("FreeCatalog");
        calls.FreeCatalog();
    }
    TheChartServiceState().projectionAnswer = nullptr;
    WatchRunCallbacks(nullptr);

    PrintField("fp-cases", std::to_string(watch.cases));
    PrintField("fp-mismatches", std::to_string(watch.mismatches));
    PrintField("fp-host-checks", std::to_string(watch.hostSetting.checks));
    PrintField("fp-host-mismatches", std::to_string(watch.hostSetting.mismatches));
    PrintField("fp-done", "yes");
    return 0;
}
