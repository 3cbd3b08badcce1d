// host-export and fault: check the host's own machinery (the export table as
// the plug-in sees it, and the crash report).
#include <windows.h>

#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/HostVocabulary.h"

int RunHostExportCommand(CommandContext& context) {
    // Looked up the way the plug-in does it.
    HMODULE host = GetModuleHandleA(kHostModuleName);
    const bool found = host && GetProcAddress(host, context.arguments[0].c_str());
    PrintField("found", found ? "yes" : "no");
    return 0;
}

int RunFaultCommand(CommandContext&) {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
    return 0;
}
