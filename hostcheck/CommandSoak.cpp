// soak: the catalogue opened and closed CYCLES times, then CALLS calls of
// the kinds a host makes all day (chart pass, drawing into a memory DC,
// description, hit rectangle, rising/setting through the position callback,
// full star record), with the process's handle count and private memory
// measured after a warm-up, after the cycles and at the end. A leak of a
// file, mapping or allocation per call shows as growth.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/ChartSession.h"
#include "hostcheck/CommandMisuseSupport.h"
#include "hostcheck/CommandSoakUsage.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"

namespace {

constexpr int32_t kDescriptionSize = 255;
constexpr int32_t kCallKinds = 6;
constexpr int32_t kIndexStride = 131;  // walks the whole table, bright and faint stars mixed

void PrintUsage(const std::string& when, const ProcessUsage& usage) {
    PrintField(("handles-" + when).c_str(), std::to_string(usage.handles));
    PrintField(("private-bytes-" + when).c_str(), std::to_string(usage.privateBytes));
    PrintField(("sources-" + when).c_str(),
               std::string(usage.handleSource) + " " + usage.memorySource);
    std::fflush(stdout);
}

// InitCatalog then FreeCatalog, `cycles` times; returns the failed loads.
int32_t LoadFreeCycles(const PluginExportTable& calls, int32_t cycles) {
    int32_t failures = 0;
    for (int32_t i = 0; i < cycles; ++i) {
        if (!calls.InitCatalog()) ++failures;
        calls.FreeCatalog();
    }
    return failures;
}

int32_t StarCount(const PluginExportTable& calls) {
    CatalogInfo info = {};
    calls.GetCatalogInfo(&info);
    return info.starCount;
}

// `count` calls on one loaded catalogue, the kinds taken in turn; returns
// how many answered with a refusal where the star should have been served.
int32_t MixedCalls(CommandContext& context, const PluginExportTable& calls, int32_t count) {
    ChartSession session(context);  // loads the catalogue, frees it when done
    const int32_t stars = StarCount(calls);
    if (stars < 1) throw std::runtime_error("the catalogue loaded no stars");
    int32_t failures = 0;
    char text[kDescriptionSize];
    session.Calculate();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = 1 + int32_t((int64_t(i) * kIndexStride) % stars);
        switch (i % kCallKinds) {
        case 0:
            session.Calculate();
            break;
        case 1:
            session.DrawAll();
            break;
        case 2:
            if (calls.GetObjectStrings(index, text, kDescriptionSize) < 1) ++failures;
            break;
        case 3: {
            PixelRect rect = {};
            calls.GetObjectRect(index, &rect);
            break;
        }
        case 4:
            calls.AdvancedInfo(index, 0);
            break;
        default: {
            CatalogObject object = {};
            object.fullDetail = 1;
            if (calls.GetCatalogObject(index, &object, sizeof object) != sizeof object)
                ++failures;
            break;
        }
        }
    }
    return failures;
}

}  // namespace

int RunSoakCommand(CommandContext& context) {
    const int32_t cycles = IntegerArgument(context.arguments[0]);
    const int32_t callCount = IntegerArgument(context.arguments[1]);
    if (cycles < 0 || callCount < 0) throw UsageError("CYCLES and CALLS must not be negative");
    const PluginExportTable& calls = context.Plugin().AllExports();
    // The dialog asks the callback and prints nothing: one line per call
    // would be the soak's whole output.
    RiseSetDialogSetup quiet;
    quiet.quiet = true;
    SetUpRiseSetDialog(quiet);

    // One round of everything first, so what is made once per process (the
    // label fonts, the C library's buffers, Wine's own caches) is there
    // before the first measurement.
    LoadFreeCycles(calls, 1);
    MixedCalls(context, calls, kCallKinds * 2);
    const ProcessUsage start = MeasureProcess();
    PrintUsage("start", start);

    PrintField("cycles", std::to_string(cycles));
    PrintField("cycle-failures", std::to_string(LoadFreeCycles(calls, cycles)));
    PrintUsage("after-cycles", MeasureProcess());

    PrintField("calls", std::to_string(callCount));
    PrintField("call-failures", std::to_string(MixedCalls(context, calls, callCount)));
    PrintField("rise-set-dialogs", std::to_string(RiseSetDialogOpenings()));
    const ProcessUsage end = MeasureProcess();
    PrintUsage("end", end);
    PrintField("handle-growth", std::to_string(long(end.handles) - long(start.handles)));
    PrintField("private-growth-bytes",
               std::to_string((long long)end.privateBytes - (long long)start.privateBytes));
    return 0;
}
