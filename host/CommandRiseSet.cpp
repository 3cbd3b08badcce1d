// riseset and advanced-text: the plug-in's one extra information command,
// rising and setting, which opens the host's own dialog.
#include <vector>

#include "host/CatalogueSession.h"
#include "host/HostCommands.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "plugin/PluginExports.h"

namespace {

constexpr size_t kGuardBytes = 4;
constexpr int32_t kMaxBufferSize = 4096;

}  // namespace

int RunRiseSetCommand(CommandContext& context) {
    const int32_t index = IntegerArgument(context.arguments[0]);
    auto advancedInfo = context.Plugin().Export<AdvancedInfoFn>("AdvancedInfo");

    RiseSetDialogSetup setup;
    setup.observer.latitudeDegrees = context.options.latitudeDegrees;
    setup.observer.longitudeEastDegrees = context.options.longitudeEastDegrees;
    setup.utcOffsetHours = context.options.utcOffsetHours;
    SetUpRiseSetDialog(setup);

    InitCatalogForCommand(context);
    CalculateForCommand(context);
    advancedInfo(index, 0);
    PrintField("dialog-openings", std::to_string(RiseSetDialogOpenings()));
    return 0;
}

int RunAdvancedTextCommand(CommandContext& context) {
    const int32_t size = IntegerArgument(context.arguments[0]);
    if (size < 0 || size > kMaxBufferSize) throw UsageError("SIZE out of 0..4096");
    auto getAdvancedInfoStrings =
        context.Plugin().Export<GetAdvancedInfoStringsFn>("GetAdvancedInfoStrings");

    std::vector<char> buffer(size_t(size) + kGuardBytes, char(0xCC));
    const int32_t result = getAdvancedInfoStrings(buffer.data(), size);
    PrintField("result", std::to_string(result));
    PrintField("buffer", HexBytes(buffer.data(), buffer.size()));
    if (result != 0) PrintPluginText("text", FieldText(buffer.data(), size_t(size)));
    return 0;
}
