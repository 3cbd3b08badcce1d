// about: which catalogue the plug-in serves, in the host's language, and how
// many stars it loads from the data files here.
#include "host/AnsiText.h"
#include "host/CatalogSteps.h"
#include "host/HostCommands.h"
#include "host/HostOutput.h"
#include "host/UserCommands.h"
#include "plugin/PluginExports.h"

namespace {

// Both exports are fetched before the load, so a missing one ends the command with nothing to
// free. The information is asked for between load and free, because the star count is that of the
// loaded catalogue.
int RunAboutCommand(CommandContext& context) {
    PluginLibrary& plugin = context.Plugin();
    auto getCatalogInfo = plugin.GetCatalogInfo();
    auto freeCatalog = plugin.FreeCatalog();
    InitCatalogForCommand(context);
    CatalogInfo info = {};
    getCatalogInfo(&info);
    freeCatalog();
    // `info` belongs to the host, so it is still readable after the free. Its texts are fixed-size
    // fields, hence the sizes passed along.
    PrintField("catalogue", FieldText(info.catalogCode, sizeof info.catalogCode));
    PrintField("name", AnsiToUtf8(FieldText(info.displayName, sizeof info.displayName)));
    PrintField("version", FieldText(info.versionText, sizeof info.versionText));
    PrintField("stars", std::to_string(info.starCount));
    PrintField("plug-in", plugin.Path());
    return 0;
}

}  // namespace

void AddAboutCommand(HostCommandLine& commandLine) {
    commandLine.AddCommand("about",
                           "the plug-in's catalogue: code, name (in the host's language),"
                           " version, stars loaded",
                           RunAboutCommand);
}
