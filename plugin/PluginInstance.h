#pragma once
// The DLL's one Plugin, built at process attach (DllMainWindows.cpp). Only the
// Windows export files use it; the core always takes a Plugin& argument.
#include <exception>

#include "plugin/Plugin.h"

// What ThePlugin throws when start-up did not run to its end. Every export
// runs inside Guarded, so each then answers with its refusal value: false,
// 0 or -1, nothing written, no dialog, no message.
struct StartupFailed : std::exception {
    const char* what() const noexcept override { return "the plug-in did not start"; }
};

Plugin& ThePlugin();
// The library's own module instance (HINSTANCE), for resources.
void* PluginModuleInstance();
