#include "hostcheck/CommandSoakUsage.h"

// psapi's functions through kernel32 (K32GetProcessMemoryInfo): no extra
// library to link.
#define PSAPI_VERSION 2
#include <psapi.h>

#include <cstdint>
#include <stdexcept>

namespace {

// Handle values are multiples of 4, handed out lowest free first; a process
// with a few hundred handles uses only the bottom of this range.
constexpr uintptr_t kHighestProbedHandle = 65536;

// The handles of this process, counted by asking after every handle value.
// Only this process's own table is consulted: the system-wide handle list
// (SystemHandleInformation) can bring Wine 8's wineserver down while other
// processes start and end.
DWORD HandlesInUse() {
    DWORD count = 0;
    for (uintptr_t value = 4; value <= kHighestProbedHandle; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

}  // namespace

ProcessUsage MeasureProcess() {
    ProcessUsage usage;
    // A running process always holds handles: 0 means the count is not kept.
    if (GetProcessHandleCount(GetCurrentProcess(), &usage.handles) && usage.handles > 0) {
        usage.handleSource = "GetProcessHandleCount";
    } else {
        usage.handles = HandlesInUse();
        usage.handleSource = "handle probe";
    }

    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        throw std::runtime_error("GetProcessMemoryInfo failed");
    if (counters.PrivateUsage > 0) {
        usage.privateBytes = counters.PrivateUsage;
        usage.memorySource = "PrivateUsage";
    } else {
        // Windows' page-file usage is the same commit charge; Wine fills
        // only this one, from the process's anonymous memory.
        usage.privateBytes = counters.PagefileUsage;
        usage.memorySource = "PagefileUsage";
    }
    return usage;
}
