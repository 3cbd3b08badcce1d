#include "host/HostSetup.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "host/ChartServiceState.h"
#include "host/HostCatalogues.h"
#include "host/HostContext.h"
#include "host/HostFiles.h"
#include "host/PluginLibrary.h"
#include "host/StarNamesFile.h"
#include "plugin/HostVocabulary.h"

namespace {

// The "SNAME" records: from --star-names, else from the file shipped beside
// the host when it is there.
std::vector<StarNameRecord> StarNamesFor(const HostOptions& options) {
    if (!options.starNames) return {};
    // A file named by the user is read without an existence check, so a missing one is reported
    // rather than skipped.
    if (!options.starNamesPath.empty()) return ReadStarNames(options.starNamesPath);
    const std::string besideHost = HostFolder() + kStarNamesFileName;
    return FileExists(besideHost) ? ReadStarNames(besideHost) : std::vector<StarNameRecord>();
}

}  // namespace

void SetUpHost(const HostOptions& options) {
    HostContext& context = TheHostContext();
    context.versionText = options.versionText;
    context.iniPath = AbsolutePath(options.iniPath);
    context.saveSettings = options.saveSettings;
    context.runSettings.clear();
    // The plug-in reads its star-colour setting when it loads the catalogue.
    if (options.starColours >= 0)
        SetRunSetting(kStarColoursSection, kStarColoursKey, options.starColours ? "1" : "0");
    context.commonParams = ChartCommonParams(options.chart);
    SetUpChartServiceState(options.chart);
    context.catalogues.clear();
    if (options.constellations)
        context.catalogues.push_back(ConstellationCatalogue(HostIsRussian(context)));
    context.catalogues.push_back(StarNameCatalogue(StarNamesFor(options)));
}
