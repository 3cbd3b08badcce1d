// fp-states: the plug-in's answers under the floating-point settings that
// hosts run with. For each setting of a table (x87 precision and rounding,
// MXCSR rounding, flush-to-zero and denormals-are-zero) the host loads it
// and asks, for every star: a chart pass (the QuickRaDecToXY arguments, the
// runs, the hit rectangles, what DrawAll draws), the brief and full records,
// the description, the rising/setting position (the one the host's dialog
// read and a later call of the callback), a detail pass over the whole sky
// (the RaDecToXY arguments, the hit rectangles), and, after a pass that
// shows no star, GetObjectRect with the RaDecToXY arguments it projects.
//
// The host's answers (projection, label widths; symbol sizes are integers
// anyway) are integer functions of the raw arguments and place every star,
// so nothing the host hands back depends on its setting. Each category's
// bytes are compared star by star (call by call) with those under the first
// setting, 0x037f / 0x1f80. After every call the host's control word, MXCSR
// and exception flags must be those before it; inside every call back into
// the host the setting must be the host's.
//
// Per setting and category: "fp-result: SETTING CATEGORY ITEMS DIGEST
// DIFFERING" (FNV-1a of the bytes), and for the first item that differs
// "fp-difference: SETTING CATEGORY ITEM REFERENCE-HEX HEX".
#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/ChartServiceState.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "host/RunCallbacks.h"
#include "hostcheck/CheckCommands.h"
#include "hostcheck/CommandMisuseSupport.h"
#include "hostcheck/FpControl.h"
#include "plugin/WindowsHandle.h"

namespace {

// The x87 control word: precision in bits 8-9 (00 24-bit, 10 53-bit, 11
// 64-bit), rounding in bits 10-11 (00 nearest, 01 down, 10 up, 11 toward
// zero), bit 12 a 287's infinity control, masks in bits 0-5. MXCSR: masks
// in bits 7-12, rounding in bits 13-14 as the x87's, FTZ bit 15, DAZ bit 6.
// The first is the reference; the last combines the worst of both units.
const FpControl kHostSettings[] = {
    {0x037f, 0x1f80},  // 64-bit, nearest: the runtime's default
    {0x027f, 0x1f80},  // 53-bit
    {0x007f, 0x1f80},  // 24-bit, as under Direct3D
    {0x0f7f, 0x1f80},  // toward zero
    {0x077f, 0x1f80},  // down
    {0x0b7f, 0x1f80},  // up
    {0x1332, 0x1f80},  // invalid, zero-divide and overflow trap
    {0x037f, 0x9fc0},  // FTZ and DAZ
    {0x037f, 0x3f80},  // SSE down
    {0x037f, 0x5f80},  // SSE up
    {0x037f, 0x7f80},  // SSE toward zero
    {0x0c7f, 0xffc0},  // 24-bit toward zero; SSE toward zero, FTZ, DAZ
};

// "037f/1f80": a setting as the table gives it.
std::string SettingName(const FpControl& setting) {
    char text[16];
    std::snprintf(text, sizeof text, "%04x/%04lx", unsigned(setting.x87),
                  static_cast<unsigned long>(setting.mxcsr));
    return text;
}

enum Category {
    kQuick,        // QuickRaDecToXY's two int32, per call of the chart pass
    kRuns,         // the chart pass's runs
    kChartRect,    // GetObjectRect after the chart pass, per star
    kDrawn,        // DrawAll's symbols and labels, per symbol
    kBrief,        // GetCatalogObject brief, per star
    kFull,         // GetCatalogObject full, per star
    kDescription,  // GetObjectStrings, per star
    kRiseSet,      // the dialog's position and a later callback's, per star
    kDetail,       // RaDecToXY's two doubles, per call of the detail pass
    kDetailRect,   // GetObjectRect after the detail pass, per star
    kLeftOutRect,  // GetObjectRect and its RaDecToXY after a pass showing none
    kCategories
};
const char* const kCategoryNames[kCategories] = {
    "quick", "runs", "chart-rect", "drawn", "brief", "full",
    "description", "rise-set", "detail", "detail-rect", "left-out-rect",
};

using Bytes = std::string;
using Items = std::vector<Bytes>;
using Observed = std::array<Items, kCategories>;

template <typename T>
void Append(Bytes& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

constexpr int32_t kChartWidth = 800, kChartHeight = 600;
constexpr int32_t kDescriptionSize = 255;
constexpr int32_t kEveryStar = 1000;       // a limit magnitude fainter than every star
constexpr int32_t kNoStar = -10000;        // and one brighter than every star
constexpr int32_t kLabelWidthPerChar = 7;  // the driver's own label measure
constexpr size_t kMostReported = 10;       // mismatch lines printed

// What the run found; the host's callbacks reach it through this.
struct Watch {
    HostSettingChecks hostSetting;  // in the calls back into the host
    std::string settingName;
    int64_t calls = 0;
    int64_t mismatches = 0;
    std::vector<std::string> reports;  // printed after the pass, under the reference
    Items projected;                   // the projection's arguments since last taken
    std::vector<IndexRun> runs;  // of the last pass
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

void Report(const std::string& line) {
    Watch& watch = TheWatch();
    if (watch.reports.size() < kMostReported) watch.reports.push_back(line);
}

// Inside a call back into the host: the host's own setting must be in force.
void CheckHostControl(const char* where) {
    Watch& watch = TheWatch();
    FpControl now;
    if (watch.hostSetting.Hold(now)) return;
    Report(std::string("fp-host-mismatch: ") + watch.settingName + " in " + where + ": " +
           ControlText(now));
}

// Around one call of an export or the position callback: the host's setting
// and flags afterwards must be those before it. The fwait lets an exception
// left pending on the x87 trap here, in the call that left it.
class CallCheck {
public:
    explicit CallCheck(const char* call)
        : call_(call), control_(ReadFpControl()), flags_(ReadFpFlags()) {}
    ~CallCheck() {
        const FpControl control = ReadFpControl();
        const uint32_t flags = ReadFpFlags();
        __asm__ __volatile__("fwait");
        Watch& watch = TheWatch();
        ++watch.calls;
        if (control.x87 == control_.x87 && control.mxcsr == control_.mxcsr && flags == flags_)
            return;
        ++watch.mismatches;
        char text[48];
        std::snprintf(text, sizeof text, " flags=%04lx", static_cast<unsigned long>(flags));
        Report(std::string("fp-mismatch: ") + watch.settingName + " " + call_ + ": " +
               ControlText(control) + text);
    }
    CallCheck(const CallCheck&) = delete;
    CallCheck& operator=(const CallCheck&) = delete;

private:
    const char* call_;
    FpControl control_;
    uint32_t flags_;
};

// A pixel from an argument's bits alone: integer arithmetic, so the same
// under any floating-point setting, and spread over the chart.
int32_t PixelFromBits(uint64_t bits, uint32_t extent) {
    bits ^= bits >> 31;
    bits *= 0x9E3779B97F4A7C15ull;
    bits ^= bits >> 29;
    return int32_t(bits % extent);
}

bool AnswerQuickProjection(int32_t raArcmin, int32_t decArcmin, int32_t* x, int32_t* y) {
    CheckHostControl("QuickRaDecToXY");
    Bytes call;
    Append(call, raArcmin);
    Append(call, decArcmin);
    TheWatch().projected.push_back(call);
    if (x) *x = PixelFromBits(uint32_t(raArcmin), kChartWidth);
    if (y) *y = PixelFromBits(uint32_t(decArcmin), kChartHeight);
    return true;
}

bool AnswerProjection(double raDeg, double decDeg, int32_t* x, int32_t* y) {
    CheckHostControl("RaDecToXY");
    uint64_t raBits = 0, decBits = 0;
    std::memcpy(&raBits, &raDeg, sizeof raBits);
    std::memcpy(&decBits, &decDeg, sizeof decBits);
    Bytes call;
    Append(call, raBits);
    Append(call, decBits);
    TheWatch().projected.push_back(call);
    if (x) *x = PixelFromBits(raBits, kChartWidth);
    if (y) *y = PixelFromBits(decBits, kChartHeight);
    return true;
}

// Every character but the formatting codes counts the same.
int32_t AnswerLabelWidth(const char* text) {
    CheckHostControl("DrawString");
    int32_t width = 0;
    for (const char* at = text; *at; ++at)
        if (static_cast<unsigned char>(*at) >= ' ') width += kLabelWidthPerChar;
    return width;
}

// The projection's arguments since last taken, one item per call.
Items TakeProjected() {
    Items taken;
    taken.swap(TheWatch().projected);
    return taken;
}

Bytes ObjectRect(const PluginExportTable& calls, int32_t index) {
    PixelRect rect = {-1, -1, -1, -1};
    uint8_t result = 0;
    {
        const CallCheck check("GetObjectRect");
        result = calls.GetObjectRect(index, &rect) ? 1 : 0;
    }
    Bytes item;
    Append(item, result);
    Append(item, rect);
    return item;
}

Items ObjectRects(const PluginExportTable& calls, int32_t stars) {
    Items items;
    for (int32_t index = 1; index <= stars; ++index) items.push_back(ObjectRect(calls, index));
    return items;
}

Bytes CatalogObjectBytes(const PluginExportTable& calls, int32_t index, uint8_t fullDetail) {
    CatalogObject object;
    std::memset(&object, 0xCC, sizeof object);
    object.fullDetail = fullDetail;
    int32_t result = 0;
    {
        const CallCheck check("GetCatalogObject");
        result = calls.GetCatalogObject(index, &object, sizeof object);
    }
    Bytes item;
    Append(item, result);
    Append(item, object);
    return item;
}

Bytes DescriptionBytes(const PluginExportTable& calls, int32_t index) {
    char text[kDescriptionSize];
    std::memset(text, 0xCC, sizeof text);
    int32_t lines = 0;
    {
        const CallCheck check("GetObjectStrings");
        lines = calls.GetObjectStrings(index, text, kDescriptionSize);
    }
    Bytes item;
    Append(item, lines);
    item.append(text, sizeof text);
    return item;
}

Bytes RiseSetBytes(const PluginExportTable& calls, int32_t index) {
    {
        const CallCheck check("AdvancedInfo");
        calls.AdvancedInfo(index, 0);
    }
    const RiseSetPosition dialog = LastRiseSetPosition();
    double ra = -1, dec = -1;
    if (RiseSetPositionCallbackFn callback = LastRiseSetCallback()) {
        const CallCheck check("RiseSetPositionCallback");
        callback(0.0, &ra, &dec);
    }
    Bytes item;
    Append(item, dialog.raDegrees);
    Append(item, dialog.decDegrees);
    Append(item, ra);
    Append(item, dec);
    return item;
}

Items DrawnItems() {
    Items items;
    for (const DrawnStar& star : TheChartServiceState().drawn) {
        Bytes item;
        Append(item, star.sizeCode);
        Append(item, star.x);
        Append(item, star.y);
        Append(item, star.colour);
        Append(item, star.labelX);
        Append(item, star.labelY);
        Append(item, star.labelWidth);
        item += star.label;
        items.push_back(item);
    }
    return items;
}

// Everything the plug-in answers under the setting in force.
Observed Observe(const PluginExportTable& calls, int32_t stars, HDC dc) {
    Observed seen;
    CommonParams& params = TheHostContext().commonParams;
    Watch& watch = TheWatch();
    watch.projected.clear();

    params.limitMagnitude = kEveryStar;
    {
        const RecordingRuns recording(watch.runs);
        const CallCheck check("Calculate");
        calls.Calculate(RecordRun);
    }
    seen[kQuick] = TakeProjected();
    for (const IndexRun& run : watch.runs) {
        Bytes item;
        Append(item, run.first);
        Append(item, run.last);
        seen[kRuns].push_back(item);
    }
    seen[kChartRect] = ObjectRects(calls, stars);
    TheChartServiceState().drawn.clear();
    {
        const HandingOutRanges handingOut(watch.runs);
        const CallCheck check("DrawAll");
        calls.DrawAll(dc, 0, 0, kChartWidth, kChartHeight, HandOutRange);
    }
    seen[kDrawn] = DrawnItems();
    TheChartServiceState().drawn.clear();

    for (int32_t index = 1; index <= stars; ++index) {
        seen[kBrief].push_back(CatalogObjectBytes(calls, index, 0));
        seen[kFull].push_back(CatalogObjectBytes(calls, index, 1));
        seen[kDescription].push_back(DescriptionBytes(calls, index));
        seen[kRiseSet].push_back(RiseSetBytes(calls, index));
    }
    TakeProjected();  // none expected: the projected stars are shown

    // The whole sky, and then some: proper motion may carry a position past
    // 0, 360 or a pole.
    {
        const CallCheck check("DetailCalculate");
        calls.DetailCalculate(-360.0, 720.0, -180.0, 180.0, 0, 0, 0, 0, RecordRun);
    }
    seen[kDetail] = TakeProjected();
    seen[kDetailRect] = ObjectRects(calls, stars);
    TakeProjected();

    // A pass that ends at the first star: every star is left out, so
    // GetObjectRect projects each one itself.
    params.limitMagnitude = kNoStar;
    {
        const CallCheck check("Calculate");
        calls.Calculate(RecordRun);
    }
    for (int32_t index = 1; index <= stars; ++index) {
        Bytes item = ObjectRect(calls, index);
        for (const Bytes& call : TakeProjected()) item += call;
        seen[kLeftOutRect].push_back(item);
    }
    params.limitMagnitude = kEveryStar;
    return seen;
}

// How many stars the chart pass's runs cover.
int64_t ShownStars(const Observed& seen) {
    int64_t shown = 0;
    for (const Bytes& run : seen[kRuns]) {
        int32_t first = 0, last = 0;
        std::memcpy(&first, run.data(), sizeof first);
        std::memcpy(&last, run.data() + sizeof first, sizeof last);
        shown += int64_t(last) - first + 1;
    }
    return shown;
}

uint64_t Fnv1a(const Items& items) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const Bytes& item : items)
        for (const char c : item) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
    return hash;
}

std::string Hex64(uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

void PrintComparison(const std::string& setting, const Observed& seen,
                     const Observed& reference) {
    for (int category = 0; category < kCategories; ++category) {
        const Items& items = seen[category];
        const Items& expected = reference[category];
        const size_t common = items.size() < expected.size() ? items.size() : expected.size();
        // Items one side lacks differ too; the first one shown is one both have.
        size_t differing = items.size() + expected.size() - 2 * common;
        size_t first = common;
        for (size_t i = 0; i < common; ++i) {
            if (items[i] == expected[i]) continue;
            if (first == common) first = i;
            ++differing;
        }
        const std::string name = setting + " " + kCategoryNames[category];
        PrintField("fp-result", name + " " + std::to_string(items.size()) + " " +
                                    Hex64(Fnv1a(items)) + " " + std::to_string(differing));
        if (first < common)
            PrintField("fp-difference",
                       name + " " + std::to_string(first + 1) + " " +
                           HexBytes(expected[first].data(), expected[first].size()) + " " +
                           HexBytes(items[first].data(), items[first].size()));
    }
}

}  // namespace

int RunFpStatesCommand(CommandContext& context) {
    Watch& watch = TheWatch();
    const FpControl reference = kHostSettings[0];
    LoadFpControl(reference);
    RiseSetDialogSetup quiet;  // the dialog reads the position and computes nothing
    quiet.quiet = true;
    SetUpRiseSetDialog(quiet);
    ChartServiceState& chartHost = TheChartServiceState();
    chartHost.projectionAnswer = AnswerProjection;
    chartHost.quickProjectionAnswer = AnswerQuickProjection;
    chartHost.labelWidthAnswer = AnswerLabelWidth;
    WatchRunCallbacks(CheckHostControl);
    CommonParams& params = TheHostContext().commonParams;
    params.catalogShown = 1;
    params.labelMagnitude = kEveryStar;  // every star labelled, its label in its rectangle
    params.showStarNames = 1;

    const PluginExportTable& calls = context.Plugin().AllExports();
    if (!calls.InitCatalog()) throw std::runtime_error("the catalogue did not load");
    CatalogInfo info = {};
    calls.GetCatalogInfo(&info);
    PrintField("fp-stars", std::to_string(info.starCount));
    const ScopedDc dc(CreateCompatibleDC(nullptr));  // the host draws nowhere

    Observed referenceSeen;
    for (const FpControl& setting : kHostSettings) {
        const std::string name = SettingName(setting);
        watch.settingName = name;
        watch.reports.clear();
        const int64_t mismatchesBefore = watch.mismatches + watch.hostSetting.mismatches;
        LoadFpControl(setting);
        watch.hostSetting.host = ReadFpControl();  // as the processor holds it
        Observed seen = Observe(calls, info.starCount, dc.Get());
        LoadFpControl(reference);

        PrintField("fp-setting", name + " " + ControlText(watch.hostSetting.host));
        PrintField("fp-shown", name + " " + std::to_string(ShownStars(seen)));
        for (const std::string& line : watch.reports) std::printf("%s\n", line.c_str());
        const int64_t mismatches = watch.mismatches + watch.hostSetting.mismatches;
        PrintField("fp-setting-mismatches",
                   name + " " + std::to_string(mismatches - mismatchesBefore));
        if (&setting == &kHostSettings[0]) referenceSeen = seen;
        PrintComparison(name, seen, referenceSeen);
        std::fflush(stdout);
    }
    calls.FreeCatalog();
    chartHost.projectionAnswer = nullptr;
    WatchRunCallbacks(nullptr);
    chartHost.quickProjectionAnswer = nullptr;
    chartHost.labelWidthAnswer = nullptr;

    PrintField("fp-calls", std::to_string(watch.calls));
    PrintField("fp-mismatches", std::to_string(watch.mismatches));
    PrintField("fp-host-checks", std::to_string(watch.hostSetting.checks));
    PrintField("fp-host-mismatches", std::to_string(watch.hostSetting.mismatches));
    PrintField("fp-done", "yes");
    return 0;
}
