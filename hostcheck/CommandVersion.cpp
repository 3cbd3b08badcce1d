// version: GetTavorlinVersion as a plug-in calls it, with a chosen capacity.
#include <vector>

#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/HostExports.h"

int RunVersionCommand(CommandContext& context) {
    const int32_t capacity =
        context.arguments.empty() ? 7 : IntegerArgument(context.arguments[0]);
    if (capacity < 0 || capacity > 4096) throw UsageError("CAPACITY out of 0..4096");
    // A buffer of capacity + 1 bytes, then guard bytes; all start as 0xCC so
    // the output shows every byte written.
    std::vector<unsigned char> buffer(size_t(capacity) + 1 + 4, 0xCC);
    const int32_t length = GetTavorlinVersion(reinterpret_cast<char*>(buffer.data()), capacity);
    PrintField("length", std::to_string(length));
    PrintField("buffer", HexBytes(buffer.data(), buffer.size()));
    return 0;
}
