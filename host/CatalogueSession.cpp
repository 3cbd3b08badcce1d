#include "host/CatalogueSession.h"

#include "host/ChartOptions.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

namespace {

// Brighter than every star: the pass ends at the first star, projects
// nothing and draws nothing, so it needs no chart.
constexpr int32_t kLimitBrighterThanEveryStar = -10000;

// Calculate is handed a callback, but this pass is run only for the state it leaves behind, so
// both arguments are dropped.
void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

}  // namespace

bool InitCatalogForCommand(CommandContext& context) {
    auto initCatalog = context.Plugin().Export<InitCatalogFn>("InitCatalog");
    const bool loaded = initCatalog();
    PrintField("init", loaded ? "1" : "0");
    return loaded;
}

void CalculateForCommand(CommandContext& context) {
    auto calculate = context.Plugin().Export<CalculateFn>("Calculate");
    const ChartOptions& chart = context.options.chart;
    CommonParams& params = TheHostContext().commonParams;
    params.catalogShown = chart.catalogueShown ? 1 : 0;
    params.chartMjd = ModifiedJulianDate(ChartIsoDate(chart));
    params.limitMagnitude = kLimitBrighterThanEveryStar;
    calculate(IgnoreRun);
}
