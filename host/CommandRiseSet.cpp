// riseset: the plug-in's one extra information command, rising and setting,
// which opens the host's own dialog.
#include <stdexcept>
#include <vector>

#include "host/CatalogSteps.h"
#include "host/DescriptionReading.h"
#include "host/HostCommands.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "host/StarLookup.h"
#include "host/UserCommands.h"
#include "plugin/PluginExports.h"

namespace {

// Larger than any description the plug-in writes.
constexpr int32_t kDescriptionBytes = 1024;

// "Betelgeuse (HR 2061)", or "HR 2000" for a star without a proper name:
// the name is the description's second line when it has seven.
std::string StarTitle(CommandContext& context, int32_t index) {
    auto getObjectStrings = context.Plugin().GetObjectStrings();
    auto getCatalogObject = context.Plugin().GetCatalogObject();
    CatalogObject object = {};
    object.fullDetail = 0;
    const int32_t hr = getCatalogObject(index, &object, sizeof object) > 0 ? object.hrNumber : 0;
    const std::string designation = "HR " + std::to_string(hr);
    std::vector<char> buffer(kDescriptionBytes, '\0');
    if (getObjectStrings(index, buffer.data(), kDescriptionBytes) <= 0) return designation;
    const std::vector<std::string> lines =
        ReadableDescriptionLines(DescriptionInBuffer(buffer.data(), kDescriptionBytes));
    if (lines.size() >= 7) return lines[1] + " (" + designation + ")";
    return designation;
}

int RunRiseSetCommand(CommandContext& context, const StarChoice& star) {
    auto advancedInfo = context.Plugin().AdvancedInfo();

    RiseSetDialogSetup setup;
    setup.observer.latitudeDegrees = context.options.latitudeDegrees;
    setup.observer.longitudeEastDegrees = context.options.longitudeEastDegrees;
    setup.utcOffsetHours = context.options.utcOffsetHours;
    setup.exactValues = context.rules.exactRiseSetValues;

    InitCatalogForCommand(context);
    CalculateForCommand(context);
    const int32_t index = FindStarIndex(context, star);
    if (!setup.exactValues) setup.starTitle = StarTitle(context, index);
    SetUpRiseSetDialog(setup);
    advancedInfo(index, 0);
    if (context.rules.printResults) {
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
        "riseset", "rising, transit and setting of a star on one day, for an observer (AdvancedInfo)",
        [star](CommandContext& context) { return RunRiseSetCommand(context, *star); });
    AddStarChoice(command, *star);
    // A tool may also hand the plug-in a hidden catalogue; a person chooses
    // the day only.
    if (commandLine.Rules().toolOptions)
        commandLine.AddGroup(command, SkyOptionGroup());
    else
        commandLine.AddGroup(command, DateOptionGroup("the day of rising and setting (default today)"));
    commandLine.AddGroup(command, ObserverOptions());
}
