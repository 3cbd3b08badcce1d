// search: the plug-in's star search dialog, as the host's "find object"
// command opens it; prints the star found.
#include <cstring>
#include <stdexcept>

#include "host/CatalogSteps.h"
#include "host/HostCommands.h"
#include "host/HostOutput.h"
#include "host/UserCommands.h"
#include "plugin/PluginExports.h"
#include "plugin/HostVocabulary.h"

namespace {

// Both exports are fetched before the catalogue is initialised, so a failed lookup leaves no
// catalogue to free.
int RunSearchCommand(CommandContext& context) {
    PluginLibrary& plugin = context.Plugin();
    auto freeCatalog = plugin.FreeCatalog();
    auto searchObjDialog = plugin.SearchObjDialog();
    InitCatalogForCommand(context);
    SearchResult result = {};
    const bool found = searchObjDialog(kSearchActionFind, &result, sizeof result);
    // Printed while the catalogue is still loaded.
    if (found) PrintFoundStar(context, result);
    freeCatalog();
    // Thrown only after freeCatalog, so a cancelled dialog also releases the catalogue.
    if (!found) throw std::runtime_error("no star found (the dialog was cancelled)");
    return 0;
}

}  // namespace

// Takes no positional words: the star is chosen in the dialog.
void AddSearchCommand(HostCommandLine& commandLine) {
    commandLine.AddCommand("search",
                           "open the star search dialog: a star by Bayer or Flamsteed"
                           " designation or HR number",
                           RunSearchCommand, "", 0, 0, CommandKind::Dialog);
}
