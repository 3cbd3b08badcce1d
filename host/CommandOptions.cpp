// options: the plug-in's star-colour option dialog between InitCatalog and
// FreeCatalog, as the host's catalogue settings command runs it, with the
// setting as the host's settings file holds it before and after.
#include <cstdio>
#include <string>

#include "host/CatalogSteps.h"
#include "host/HostCommands.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "host/UserCommands.h"
#include "plugin/HostExports.h"
#include "plugin/HostVocabulary.h"
#include "plugin/PluginExports.h"

namespace {

// The stored value itself; empty when the file has none.
std::string StoredColourSetting() {
    char value[64] = {};
    RestoreIniString(kStarColoursSection, kStarColoursKey, "", value, sizeof value - 1);
    return value;
}

}  // namespace

int RunOptionsCommand(CommandContext& context) {
    RequireDataFiles(context);
    PluginLibrary& plugin = context.Plugin();
    auto initCatalog = plugin.InitCatalog();
    auto freeCatalog = plugin.FreeCatalog();
    auto showOptionsDialog = plugin.ShowOptionsDialog();

    PrintField("before", StoredColourSetting());
    PrintField("init", initCatalog() ? "1" : "0");
    std::fflush(stdout);
    PrintField("result", std::to_string(showOptionsDialog()));
    freeCatalog();  // saves the setting
    PrintField("saved", StoredColourSetting());
    return 0;
}

void AddOptionsCommand(HostCommandLine& commandLine) {
    commandLine.AddCommand("options",
                           "open the star-colour option dialog; print the setting before and"
                           " after",
                           RunOptionsCommand, "", 0, 0, CommandKind::Dialog);
}
