#include <cerrno>
#include <cstdlib>

#include "host/HostCommands.h"

const std::vector<HostCommand>& HostCommands() {
    static const std::vector<HostCommand> commands = {
        {"help", "", "list options and commands", 0, 0, RunHelpCommand},
        {"identity", "", "print the plug-in's CatalogInfo (GetCatalogInfo)", 0, 0,
         RunIdentityCommand},
        {"version", "[CAPACITY]",
         "call GetTavorlinVersion with a buffer of CAPACITY + 1 bytes (default 7)", 0, 1,
         RunVersionCommand},
        {"catalog", "CODE", "print the host's catalogue CODE: its info, count and records", 1, 1,
         RunCatalogCommand},
        {"catalog-object", "CODE N SIZE",
         "call GetAnotherCatalogObject with a SIZE-byte buffer, print result and buffer", 3, 3,
         RunCatalogObjectCommand},
        {"ini-get", "SECTION KEY DEFAULT [CAPACITY]", "print RestoreIniString's value", 3, 4,
         RunIniGetCommand},
        {"ini-set", "SECTION KEY VALUE", "store a value with SaveIniString", 3, 3,
         RunIniSetCommand},
        {"host-export", "NAME", "tell whether GetProcAddress finds NAME in Tavorlin.exe", 1, 1,
         RunHostExportCommand},
        {"fault", "", "raise an access violation, to check the crash report", 0, 0,
         RunFaultCommand},
    };
    return commands;
}

const HostCommand* FindHostCommand(const std::string& name) {
    for (const HostCommand& command : HostCommands())
        if (name == command.name) return &command;
    return nullptr;
}

PluginLibrary& CommandContext::Plugin() {
    if (!plugin_) plugin_ = std::make_unique<PluginLibrary>("BSC5P.dll");
    return *plugin_;
}

int32_t IntegerArgument(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throw UsageError("not a number: " + text);
    return int32_t(value);
}
