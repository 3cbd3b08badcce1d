// riseset: the plug-in's one extra information command, rising and setting,
// which opens the host's own dialog.
#include <stdexcept>

#include "host/CatalogueSession.h"
#include "host/HostCommands.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "host/StarLookup.h"
#include "host/UserCommands.h"
#include "plugin/PluginExports.h"

namespace {

int RunRiseSetCommand(CommandContext& context, const StarChoice& star) {
    auto advancedInfo = context.Plugin().Export<AdvancedInfoFn>("AdvancedInfo");

    RiseSetDialogSetup setup;
    setup.observer.latitudeDegrees = context.options.latitudeDegrees;
    setup.observer.longitudeEastDegrees = context.options.longitudeEastDegrees;
    setup.utcOffsetHours = context.options.utcOffsetHours;
    setup.exactValues = context.program == HostProgram::Check;
    SetUpRiseSetDialog(setup);

    InitCatalogForCommand(context);
    CalculateForCommand(context);
    const int32_t index = FindStarIndex(context, star);
    advancedInfo(index, 0);
    if (context.program == HostProgram::Check) {
        PrintField("dialog-openings", std::to_string(RiseSetDialogOpenings()));
    } else if (RiseSetDialogOpenings() == 0) {
        throw std::runtime_error("the plug-in opened no rising/setting dialog for star " +
                                 std::to_string(index));
    }
    return 0;
}

}  // namespace

void AddRiseSetCommand(HostCommandLine& commandLine) {
    auto star = std::make_shared<StarChoice>();
    CLI::App& command = commandLine.AddCommand(
        "riseset", "rising, transit and setting of a star on the chart's date (AdvancedInfo)",
        [star](CommandContext& context) { return RunRiseSetCommand(context, *star); });
    AddStarChoice(command, *star);
    commandLine.AddGroup(command, SkyOptionGroup());
    commandLine.AddGroup(command, ObserverOptions());
}
