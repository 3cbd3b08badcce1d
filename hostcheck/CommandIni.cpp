// ini-get and ini-set: the host's settings, through the services the
// plug-in uses.
#include <vector>

#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/HostExports.h"

// Reads or writes one setting by passing the command's arguments straight to RestoreIniString or
// SaveIniString, then prints what the read returned.
int RunIniGetCommand(CommandContext& context) {
    const auto& args = context.arguments;
    const int32_t capacity = args.size() > 3 ? IntegerArgument(args[3]) : 255;
    if (capacity < 0 || capacity > 65535) throw UsageError("CAPACITY out of 0..65535");
    // The extra zero byte lies beyond the capacity passed on, so the value still ends there when
    // all of the capacity is filled.
    std::vector<char> buffer(size_t(capacity) + 1, '\0');
    const int32_t length = RestoreIniString(args[0].c_str(), args[1].c_str(), args[2].c_str(),
                                            buffer.data(), capacity);
    PrintField("length", std::to_string(length));
    PrintField("value", std::string(buffer.data()));
    return 0;
}

int RunIniSetCommand(CommandContext& context) {
    const auto& args = context.arguments;
    SaveIniString(args[0].c_str(), args[1].c_str(), args[2].c_str());
    return 0;
}
