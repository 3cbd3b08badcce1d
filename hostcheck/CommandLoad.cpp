// load and load-free-cycle: the catalogue's life, InitCatalog to FreeCatalog,
// seen through the identity record.
#include <cstring>

#include "host/CatalogSteps.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

namespace {

// Fetches the identity record anew at each call, so both commands report the plug-in's own current
// state. Zeroing it first makes a field the plug-in leaves alone print as 0. The load command
// reports before and after FreeCatalog, the cycle command once, after its last.
void PrintLoadState(CommandContext& context, const char* countLabel, const char* loadedLabel) {
    auto getCatalogInfo = context.Plugin().GetCatalogInfo();
    CatalogInfo info;
    std::memset(&info, 0, sizeof info);
    getCatalogInfo(&info);
    PrintField(countLabel, std::to_string(info.starCount));
    PrintField(loadedLabel, std::to_string(info.loaded));
}

}  // namespace

int RunLoadCommand(CommandContext& context) {
    const bool keep = !context.arguments.empty() && context.arguments[0] == "keep";
    if (!context.arguments.empty() && !keep) throw UsageError("usage: load [keep]");
    auto freeCatalog = context.Plugin().FreeCatalog();

    InitCatalogForCommand(context);
    PrintLoadState(context, "star-count", "loaded");
    // With keep, FreeCatalog is not called here and the freed- fields are not printed.
    if (keep) return 0;
    freeCatalog();
    PrintLoadState(context, "freed-star-count", "freed-loaded");
    return 0;
}

int RunLoadFreeCycleCommand(CommandContext& context) {
    const int32_t cycles = IntegerArgument(context.arguments[0]);
    if (cycles < 1) throw UsageError("CYCLES must be at least 1");
    auto initCatalog = context.Plugin().InitCatalog();
    auto freeCatalog = context.Plugin().FreeCatalog();
    int32_t failures = 0;
    for (int32_t i = 0; i < cycles; ++i) {
        if (!initCatalog()) ++failures;
        // Runs after a failed InitCatalog too: 3 cycles make 3 calls, whatever the failure count.
        freeCatalog();
    }
    PrintField("cycles", std::to_string(cycles));
    PrintField("failures", std::to_string(failures));
    // FreeCatalog has already run, so these labels show the freed state here, unlike in load.
    PrintLoadState(context, "star-count", "loaded");
    return 0;
}
