/*
 * Brings the plug-in to the state a command needs and prints the star a search found.
 * InitCatalogForCommand checks the data files before it loads the catalogue, and
 * CalculateForCommand then writes the chart's settings into the shared host context and runs one
 * pass over them. Trouble is thrown as std::runtime_error, printed as a field or written to
 * stderr, depending on the session's rules and on how serious it is.
 */
#include "host/CatalogSteps.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/HostVocabulary.h"
#include "host/ChartOptions.h"
#include "host/DataFileSizes.h"
#include "host/HostFiles.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

namespace {

// Brighter than every star: the pass ends at the first star, projects
// nothing and draws nothing, so it needs no chart.
constexpr int32_t kLimitBrighterThanEveryStar = -10000;

// Calculate needs a callback; this one drops its arguments, because the pass is wanted for the
// state it leaves behind.
void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

// Seventeen significant digits are enough to read back the same double: 0.1 prints as
// 0.10000000000000001.
std::string Double17(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

void RequireDataFiles(const CommandContext& context) {
    if (!context.rules.checkInput) return;
    for (const char* name : {kStarsAFileName, kStarsBFileName}) {
        if (FileExists(name)) continue;
        throw std::runtime_error(std::string("no ") + name + " in " + CurrentFolder() +
                                 ": the plug-in reads " + kStarsAFileName + " and " +
                                 kStarsBFileName +
                                 " from the current folder (run the host where they are;"
                                 " bscdata makes them)");
    }
    // Sizes that do not fit their offsets: said, and left to the plug-in.
    std::string starsA;
    const std::optional<uint64_t> starsBSize = FileSize(kStarsBFileName);
    // A file that cannot be read or measured ends the size check without a warning.
    if (!ReadWholeFile(kStarsAFileName, starsA) || !starsBSize) return;
    const std::vector<std::string> problems =
        DataFileSizeProblems(std::vector<uint8_t>(starsA.begin(), starsA.end()), *starsBSize);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "Tavorlin: warning: %s\n", problem.c_str());
    if (!problems.empty())
        std::fprintf(stderr, "Tavorlin: warning: %s\n", DataFileCheckAdvice().c_str());
    // Flushed so that the warnings are out before the plug-in is called.
    std::fflush(stderr);
}

bool InitCatalogForCommand(CommandContext& context) {
    RequireDataFiles(context);
    auto initCatalog = context.Plugin().InitCatalog();
    const bool loaded = initCatalog();
    // With printResults a failed load is an ordinary result, and the caller has to look at the
    // return value. Without it, a return means the catalogue loaded.
    if (context.rules.printResults) {
        PrintField("init", loaded ? "1" : "0");
    } else if (!loaded) {
        throw std::runtime_error("the catalogue did not load (InitCatalog failed)");
    }
    return loaded;
}

void CalculateForCommand(CommandContext& context) {
    auto calculate = context.Plugin().Calculate();
    const ChartOptions& chart = context.options.chart;
    CommonParams& params = TheHostContext().commonParams;
    // All three fields must be set before the call. They are not restored afterwards, so a later
    // pass that should draw stars has to set its own limit.
    params.catalogShown = chart.catalogueShown ? 1 : 0;
    params.chartMjd = ModifiedJulianDate(ChartIsoDate(chart));
    params.limitMagnitude = kLimitBrighterThanEveryStar;
    calculate(IgnoreRun);
}

void PrintFoundStar(CommandContext& context, const SearchResult& result) {
    PrintField("catalog-code", FieldText(result.catalogCode, sizeof result.catalogCode));
    PrintField("star-index", std::to_string(result.starIndex));
    auto getCatalogObject = context.Plugin().GetCatalogObject();
    CatalogObject object = {};
    object.fullDetail = 0;
    // A star without a record still gets its index and position printed, since those come from the
    // search result and not from this object.
    if (getCatalogObject(result.starIndex, &object, sizeof object) > 0)
        PrintField("hr", std::to_string(object.hrNumber));
    else
        PrintField("hr", "none");
    PrintField("ra", Double17(result.ra));
    PrintField("dec", Double17(result.dec));
}
