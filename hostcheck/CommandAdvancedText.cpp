// advanced-text: GetAdvancedInfoStrings, the name of the plug-in's extra
// information command, written into a buffer of the size asked for.
#include <vector>

#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

namespace {

constexpr size_t kGuardBytes = 4;
constexpr int32_t kMaxBufferSize = 4096;

}  // namespace

int RunAdvancedTextCommand(CommandContext& context) {
    const int32_t size = IntegerArgument(context.arguments[0]);
    if (size < 0 || size > kMaxBufferSize) throw UsageError("SIZE out of 0..4096");
    auto getAdvancedInfoStrings =
        context.Plugin().GetAdvancedInfoStrings();

    std::vector<char> buffer(size_t(size) + kGuardBytes, char(0xCC));
    const int32_t result = getAdvancedInfoStrings(buffer.data(), size);
    PrintField("result", std::to_string(result));
    PrintField("buffer", HexBytes(buffer.data(), buffer.size()));
    if (result != 0) PrintPluginText("text", FieldText(buffer.data(), size_t(size)));
    return 0;
}
