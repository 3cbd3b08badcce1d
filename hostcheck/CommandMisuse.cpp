// misuse: every export called the way a careless host might call it, in
// four states of the catalogue (before InitCatalog, loaded and shown, hidden
// by the last pass, after FreeCatalog): indices 0, -1, count + 1, INT_MIN and
// INT_MAX, sizes 0, negative and one byte short, null buffers, garbage and
// reversed draw ranges, calls twice in a row. Every buffer sits between
// guard bytes. One line per case:
//   case: <state> <export> <arguments> result=<r> guard=intact buffer=untouched
// A case that crashes the plug-in ends the run through the crash report
// (exit code 4) right after the last case printed.
#include <windows.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "host/ChartCanvas.h"
#include "host/ChartServiceState.h"
#include "hostcheck/CommandMisuseSupport.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostContext.h"
#include "host/HostFiles.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "host/RunCallbacks.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int32_t kObjectSize = int32_t(sizeof(CatalogObject));
constexpr size_t kFullDetailOffset = offsetof(CatalogObject, fullDetail);
constexpr int32_t kDescriptionSize = 255;
constexpr int32_t kSearchResultSize = int32_t(sizeof(SearchResult));

// One index as the case names it, and its value in the current state.
struct NamedIndex {
    const char* name;
    int32_t value;
};

// Indices no state makes valid, and the two that are valid while loaded.
std::vector<NamedIndex> IndicesFor(int32_t count) {
    // The count is the one reported in the current state. When it is 0, "count" repeats index 0
    // and "count+1" becomes index 1.
    return {{"1", 1},
            {"count", count},
            {"0", 0},
            {"-1", -1},
            {"count+1", count + 1},
            {"INT_MIN", INT_MIN},
            {"INT_MAX", INT_MAX}};
}

// The runs of the last pass (RecordRun, host/RunCallbacks.h).
std::vector<IndexRun> g_runs;

// Seventeen significant digits are enough to tell any two different doubles apart in the output.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The bytes of a text call that the plug-in wrote: the same call into two
// buffers of different fillings writes equal bytes.
template <typename Call>
size_t WrittenLength(Call call, size_t capacity) {
    // A byte the plug-in skips stays 0xCC in one buffer and 0x33 in the other. The length runs to
    // the last equal byte, so it includes a written terminator, and it is 0 when nothing was
    // written.
    GuardedBuffer first(capacity, 0xCC), second(capacity, 0x33);
    call(first.Data(), int32_t(capacity));
    call(second.Data(), int32_t(capacity));
    size_t written = 0;
    for (size_t i = 0; i < capacity; ++i)
        if (first.Data()[i] == second.Data()[i]) written = i + 1;
    return written;
}

class MisuseRun {
public:
    explicit MisuseRun(CommandContext& context)
        : calls_(context.Plugin().AllExports()),
          canvas_(context.options.chart.widthPx, context.options.chart.heightPx, RGB(0, 0, 0)),
          shownParams_(TheHostContext().commonParams) {
        TheChartServiceState().canvas = &canvas_;
        RiseSetDialogSetup quiet;
        quiet.quiet = true;
        SetUpRiseSetDialog(quiet);
    }
    ~MisuseRun() { TheChartServiceState().canvas = nullptr; }
    MisuseRun(const MisuseRun&) = delete;
    MisuseRun& operator=(const MisuseRun&) = delete;

    void Fresh() {
        state_ = "fresh";
        CatalogInfoCases();
        const bool iniBefore = IniExists();
        calls_.FreeCatalog();
        Case("FreeCatalog", "done", std::string("setting-written=") +
                                        (IniExists() != iniBefore ? "yes" : "no"));
        Battery();
    }

    void Loaded() {
        state_ = "loaded";
        for (const char* which : {"first", "second"})
            Case(std::string("InitCatalog ") + which, calls_.InitCatalog() ? "1" : "0", "");
        CatalogInfoCases();
        TheHostContext().commonParams = shownParams_;
        Pass("Calculate shown", [&] { calls_.Calculate(RecordRun); });
        firstShown_ = g_runs.empty() ? 0 : g_runs.front().first;
        ShownStarCases();
        Battery();
    }

    void Hidden() {
        state_ = "hidden";
        CatalogInfoCases();
        TheHostContext().commonParams.catalogShown = 0;
        Pass("Calculate hidden", [&] { calls_.Calculate(RecordRun); });
        Battery();
        TheHostContext().commonParams = shownParams_;
    }

    void Freed() {
        state_ = "freed";
        for (const char* which : {"first", "second"}) {
            calls_.FreeCatalog();
            Case(std::string("FreeCatalog ") + which, "done", "");
        }
        CatalogInfoCases();
        StaleRiseSetCallback();
        Battery();
    }

private:
    // Calls without a return value pass "done" as their result. Empty details add no trailing
    // space, as in "loaded InitCatalog first result=1".
    void Case(const std::string& name, const std::string& result, const std::string& details) {
        PrintField("case", state_ + " " + name + " result=" + result +
                               (details.empty() ? "" : " " + details));
        std::fflush(stdout);  // a crash report then follows the last case printed
    }

    bool IniExists() const {
        return FileSize(TheHostContext().iniPath).has_value();
    }

    int32_t StarCount() {
        CatalogInfo info = {};
        calls_.GetCatalogInfo(&info);
        return info.starCount;
    }

    void CatalogInfoCases() {
        GuardedBuffer info(sizeof(CatalogInfo));
        calls_.GetCatalogInfo(reinterpret_cast<CatalogInfo*>(info.Data()));
        CatalogInfo read;
        std::memcpy(&read, info.Data(), sizeof read);
        Case("GetCatalogInfo", std::to_string(read.starCount),
             "loaded=" + std::to_string(read.loaded) + " guard=" +
                 (info.GuardIntact() ? "intact" : "overwritten"));
        calls_.GetCatalogInfo(nullptr);
        Case("GetCatalogInfo info=null", "done", "");
    }

    // Every index, size and range case, in whatever state the catalogue is.
    void Battery() {
        // The order matters at the end: PassCases goes last because its detail windows replace the
        // state's own pass, which the cases before it work from.
        const std::vector<NamedIndex> indices = IndicesFor(StarCount());
        for (const NamedIndex& index : indices) {
            CatalogObjectCase(index, true, kObjectSize);
            CatalogObjectCase(index, false, kObjectSize);
            DescriptionCase(index, kDescriptionSize, "255");
            RectCase(index);
            DrawObjectCase(index);
            AdvancedInfoCase(index);
        }
        CatalogObjectSizeCases();
        DescriptionSizeCases();
        AdvancedTextCases();
        SearchCases();
        DrawAllCases();
        DetailDrawCases();
        PassCases();
    }

    void CatalogObjectCase(const NamedIndex& index, bool full, int32_t size,
                           const char* sizeName = "66", size_t capacity = kObjectSize) {
        GuardedBuffer object(capacity);
        if (capacity > kFullDetailOffset) object.Data()[kFullDetailOffset] = full ? 1 : 0;
        const std::vector<uint8_t> before = object.Snapshot();
        const int32_t result = calls_.GetCatalogObject(index.value, object.Data(), size);
        Case(std::string("GetCatalogObject index=") + index.name + (full ? " full" : " brief") +
                 " size=" + sizeName,
             std::to_string(result), object.State(before));
    }

    void CatalogObjectSizeCases() {
        const NamedIndex first{"1", 1};
        for (bool full : {true, false}) {
            CatalogObjectCase(first, full, 0, "0");
            CatalogObjectCase(first, full, -1, "-1");
            CatalogObjectCase(first, full, kObjectSize - 1, "65");
            CatalogObjectCase(first, full, INT_MIN, "INT_MIN");
            // A host that claims more room than it has: only 66 bytes are
            // ever written.
            CatalogObjectCase(first, full, INT_MAX, "INT_MAX");
        }
        const int32_t result = calls_.GetCatalogObject(1, nullptr, kObjectSize);
        Case("GetCatalogObject index=1 object=null", std::to_string(result), "");
    }

    void DescriptionCase(const NamedIndex& index, int32_t size, const std::string& sizeName,
                         size_t capacity = kDescriptionSize) {
        GuardedBuffer text(capacity);
        const std::vector<uint8_t> before = text.Snapshot();
        const int32_t lines =
            calls_.GetObjectStrings(index.value, reinterpret_cast<char*>(text.Data()), size);
        Case(std::string("GetObjectStrings index=") + index.name + " size=" + sizeName,
             std::to_string(lines), text.State(before));
    }

    void DescriptionSizeCases() {
        const NamedIndex first{"1", 1};
        DescriptionCase(first, 0, "0", 0);
        DescriptionCase(first, -1, "-1", 0);
        DescriptionCase(first, INT_MIN, "INT_MIN", 0);
        const size_t length = WrittenLength(
            [&](uint8_t* buffer, int32_t size) {
                calls_.GetObjectStrings(1, reinterpret_cast<char*>(buffer), size);
            },
            kDescriptionSize);
        if (length > 0) {
            DescriptionCase(first, int32_t(length) - 1, "one-short", length - 1);
            DescriptionCase(first, int32_t(length), "exact", length);
        }
        const int32_t lines = calls_.GetObjectStrings(1, nullptr, kDescriptionSize);
        Case("GetObjectStrings index=1 buffer=null", std::to_string(lines), "");
    }

    void RectCase(const NamedIndex& index) {
        GuardedBuffer rect(sizeof(PixelRect));
        const std::vector<uint8_t> before = rect.Snapshot();
        const bool result =
            calls_.GetObjectRect(index.value, reinterpret_cast<PixelRect*>(rect.Data()));
        Case(std::string("GetObjectRect index=") + index.name, result ? "1" : "0",
             rect.State(before));
    }

    void DrawObjectCase(const NamedIndex& index) {
        TheChartServiceState().drawn.clear();
        const bool result = calls_.DrawObject(canvas_.Dc(), 0, 0, canvas_.Width(),
                                              canvas_.Height(), index.value);
        Case(std::string("DrawObject index=") + index.name, result ? "1" : "0",
             "drawn=" + std::to_string(TheChartServiceState().drawn.size()));
    }

    void AdvancedInfoCase(const NamedIndex& index, const char* which = "") {
        const int32_t before = RiseSetDialogOpenings();
        calls_.AdvancedInfo(index.value, 0);
        Case(std::string("AdvancedInfo index=") + index.name + which,
             std::to_string(RiseSetDialogOpenings() - before), "");
    }

    // Cases for the first star the shown pass placed: the positive side of
    // the index cases.
    void ShownStarCases() {
        if (firstShown_ == 0) {
            Case("first-shown", "none", "");
            return;
        }
        const NamedIndex shown{"first-shown", firstShown_};
        RectCase(shown);
        DrawObjectCase(shown);
        // Twice in a row: each call opens the dialog once.
        AdvancedInfoCase(shown, " first");
        AdvancedInfoCase(shown, " second");
    }

    // The host's dialog may call the position callback after the table is
    // gone: it must answer without reading the released table.
    void StaleRiseSetCallback() {
        const RiseSetPositionCallbackFn callback = LastRiseSetCallback();
        if (!callback) {
            Case("rise-set-callback after-free", "none", "");
            return;
        }
        // Far outside any sky position, so finding it again in both variables means that neither
        // was written. One changed value is enough to print "written".
        constexpr double kSentinel = 12345.0;
        double ra = kSentinel, dec = kSentinel;
        callback(0.0, &ra, &dec);
        Case("rise-set-callback after-free", "done",
             "ra=" + Number(ra) + " dec=" + Number(dec) + " position=" +
                 (ra == kSentinel && dec == kSentinel ? "untouched" : "written"));
        callback(0.0, nullptr, nullptr);
        Case("rise-set-callback after-free position=null", "done", "");
    }

    // A caption-style text call with sizes around the text's own length.
    template <typename Call>
    void TextSizeCases(const std::string& name, Call call) {
        // The text has to fit in 256 bytes to be measured. A call that writes nothing gives 0, and
        // the two sizes based on the length are left out.
        const size_t length = WrittenLength(call, 256);  // text and terminator
        // size and capacity are separate because a negative size cannot be allocated: -1 is passed
        // on as it is, over a buffer of 0 bytes.
        struct SizeCase {
            std::string name;
            int32_t size;
            size_t capacity;
        };
        std::vector<SizeCase> sizes = {{"0", 0, 0}, {"-1", -1, 0}, {"INT_MIN", INT_MIN, 0}};
        if (length > 0) {
            // Without room for the terminator, the text does not fit.
            sizes.push_back({"one-short", int32_t(length) - 1, length - 1});
            sizes.push_back({"exact", int32_t(length), length});
        }
        for (const SizeCase& size : sizes) {
            GuardedBuffer buffer(size.capacity);
            const std::vector<uint8_t> before = buffer.Snapshot();
            const int32_t result = call(buffer.Data(), size.size);
            Case(name + " size=" + size.name, std::to_string(result), buffer.State(before));
        }
        // 256 is the size the text was measured with, so a refusal here comes from the null
        // pointer and not from lack of room.
        Case(name + " buffer=null", std::to_string(call(nullptr, 256)), "");
    }

    void AdvancedTextCases() {
        TextSizeCases("GetAdvancedInfoStrings", [&](uint8_t* buffer, int32_t size) {
            return calls_.GetAdvancedInfoStrings(reinterpret_cast<char*>(buffer), size);
        });
    }

    void SearchCases() {
        TextSizeCases("SearchObjDialog action=1", [&](uint8_t* buffer, int32_t size) {
            return int32_t(calls_.SearchObjDialog(kSearchActionCaption, buffer, size));
        });
        // Every other action opens the dialog unless the buffer is too small
        // for a SearchResult: only such sizes are tried here.
        const NamedIndex actions[] = {
            {"0", 0}, {"2", 2}, {"-1", -1}, {"INT_MIN", INT_MIN}, {"INT_MAX", INT_MAX}};
        const NamedIndex sizes[] = {
            {"25", kSearchResultSize - 1}, {"0", 0}, {"-1", -1}, {"INT_MIN", INT_MIN}};
        for (const NamedIndex& action : actions) {
            for (const NamedIndex& size : sizes) {
                GuardedBuffer buffer(size_t(kSearchResultSize - 1));
                const std::vector<uint8_t> before = buffer.Snapshot();
                const bool result = calls_.SearchObjDialog(action.value, buffer.Data(), size.value);
                Case(std::string("SearchObjDialog action=") + action.name + " size=" + size.name,
                     result ? "1" : "0", buffer.State(before));
            }
        }
        const bool result = calls_.SearchObjDialog(0, nullptr, kSearchResultSize - 1);
        Case("SearchObjDialog action=0 buffer=null size=25", result ? "1" : "0", "");
    }

    void DrawAllWith(const std::string& name, const std::vector<IndexRun>& ranges, HDC dc,
                     PixelRect chart, RangeCallbackFn callback) {
        TheChartServiceState().drawn.clear();
        const HandingOutRanges handingOut(ranges);
        calls_.DrawAll(dc, chart.left, chart.top, chart.right, chart.bottom, callback);
        Case("DrawAll " + name, std::to_string(TheChartServiceState().drawn.size()),
             "requests=" + std::to_string(handingOut.Requests()));
    }

    void DrawAllCases() {
        const int32_t count = StarCount();
        const PixelRect chart{0, 0, canvas_.Width(), canvas_.Height()};
        const HDC dc = canvas_.Dc();
        using Ranges = std::vector<IndexRun>;
        const std::pair<const char*, Ranges> cases[] = {
            {"ranges=none", {}},
            {"ranges=all", {{1, count}}},
            {"ranges=INT_MIN..INT_MAX", {{INT_MIN, INT_MAX}}},
            {"ranges=5..1", {{5, 1}}},
            {"ranges=count..count+1000", {{count, count + 1000}}},
            {"ranges=-5..0", {{-5, 0}}},
            {"ranges=INT_MAX..INT_MAX", {{INT_MAX, INT_MAX}}},
            {"ranges=INT_MIN..INT_MIN", {{INT_MIN, INT_MIN}}},
            {"ranges=INT_MAX..INT_MIN", {{INT_MAX, INT_MIN}}},
            {"ranges=1..1,1..1,1..1", {{1, 1}, {1, 1}, {1, 1}}},
        };
        for (const auto& entry : cases) DrawAllWith(entry.first, entry.second, dc, chart, HandOutRange);
        DrawAllWith("callback=null", {}, dc, chart, nullptr);
        DrawAllWith("dc=null ranges=all", {{1, count}}, nullptr, chart, HandOutRange);
        DrawAllWith("chart=reversed ranges=all", {{1, count}}, dc,
                    PixelRect{chart.right, chart.bottom, chart.left, chart.top}, HandOutRange);
        DrawAllWith("chart=INT_MIN..INT_MAX ranges=all", {{1, count}}, dc,
                    PixelRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, HandOutRange);
    }

    // Detail drawing out of order: end before begin, begin twice, end twice.
    void DetailDrawCases() {
        calls_.DetailEndDraw();
        Case("DetailEndDraw before-begin", "done", "");
        for (const char* which : {"first", "second"}) {
            calls_.DetailBeginDraw(canvas_.Dc(), 0, 0, 0, 0);
            Case(std::string("DetailBeginDraw ") + which, "done", "");
        }
        calls_.DetailBeginDraw(nullptr, 0, 0, 0, 0);
        Case("DetailBeginDraw dc=null", "done", "");
        for (const char* which : {"first", "second"}) {
            calls_.DetailEndDraw();
            Case(std::string("DetailEndDraw ") + which, "done", "");
        }
    }

    template <typename Call>
    void Pass(const std::string& name, Call call) {
        {
            const RecordingRuns recording(g_runs);
            call();
        }
        int64_t stars = 0;
        for (const IndexRun& run : g_runs)
            if (run.last >= run.first) stars += int64_t(run.last) - run.first + 1;
        Case(name, std::to_string(g_runs.size()), "stars=" + std::to_string(stars));
    }

    // Passes with null callbacks and windows no host should send; the state's
    // own pass runs again at the end, so the state is as it was.
    void PassCases() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        calls_.Calculate(nullptr);
        Case("Calculate callback=null", "done", "");
        struct Window {
            const char* name;
            double raFrom, raTo, decFrom, decTo;
        };
        const Window windows[] = {
            {"nan", nan, nan, nan, nan},
            {"infinite", -inf, inf, -inf, inf},
            {"reversed", 90, 80, 10, 0},
            {"huge", -1e300, 1e300, -1e300, 1e300},
            {"ra=350..370", 350, 370, -10, 10},
        };
        for (const Window& window : windows) {
            Pass(std::string("DetailCalculate window=") + window.name, [&] {
                calls_.DetailCalculate(window.raFrom, window.raTo, window.decFrom, window.decTo,
                                       0, 0, 0, 0, RecordRun);
            });
        }
        calls_.DetailCalculate(0, 360, -90, 90, -1, -1, -1, -1, nullptr);
        Case("DetailCalculate callback=null", "done", "");
        for (const char* which : {"first", "second"})
            Pass(std::string("Calculate ") + which, [&] { calls_.Calculate(RecordRun); });
    }

    PluginExportTable calls_;
    ChartCanvas canvas_;
    // Const, because both Loaded and Hidden put the host's parameters back from it.
    const CommonParams shownParams_;
    std::string state_;
    int32_t firstShown_ = 0;
};

}  // namespace

int RunMisuseCommand(CommandContext& context) {
    // One object serves all four states, so the canvas, the saved parameters and the last rise-set
    // callback carry over from one to the next. The calls below must keep this order: each state
    // starts from what the one before it left.
    MisuseRun run(context);
    run.Fresh();
    run.Loaded();
    run.Hidden();
    run.Freed();
    PrintField("misuse", "done");
    return 0;
}
