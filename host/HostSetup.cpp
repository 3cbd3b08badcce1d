#include "host/HostSetup.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "host/ChartHost.h"
#include "host/HostCatalogues.h"
#include "host/HostContext.h"
#include "host/StarNames.h"

namespace {

std::string AbsolutePath(const std::string& path) {
    const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) throw std::runtime_error("bad path " + path);
    std::vector<char> full(needed);
    const DWORD length = GetFullPathNameA(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) throw std::runtime_error("bad path " + path);
    return std::string(full.data(), length);
}

}  // namespace

void SetUpHost(const HostOptions& options) {
    HostContext& context = TheHostContext();
    context.versionText = options.versionText;
    context.iniPath = AbsolutePath(options.iniPath);
    context.commonParams = ChartCommonParams(options.chart);
    SetUpChartHost(options.chart);
    context.catalogues.clear();
    if (options.constellations)
        context.catalogues.push_back(ConstellationCatalogue(HostIsRussian(context)));
    context.catalogues.push_back(StarNameCatalogue(
        options.starNamesPath.empty() ? std::vector<StarNameRecord>()
                                      : ReadStarNames(options.starNamesPath)));
}
