#pragma once
// The two figures the soak watches: the process's open handles and its
// private (committed, unshared) memory.
#include <windows.h>

#include <string>

struct ProcessUsage {
    DWORD handles = 0;
    SIZE_T privateBytes = 0;
    // Where the figures came from: Windows' own counters, or, where Wine
    // leaves those at 0, a probe of every handle value and the page-file
    // usage.
    const char* handleSource = "";
    const char* memorySource = "";
};

// Throws std::runtime_error when the memory counters cannot be read.
ProcessUsage MeasureProcess();
