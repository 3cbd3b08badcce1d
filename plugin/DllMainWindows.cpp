// Process attach: build the one Plugin and run start-up. Nothing runs at
// detach: the host calls FreeCatalog before it unloads the library.
#include <windows.h>

#include <new>
#include <stdexcept>

#include "plugin/FloatingPointControl.h"
#include "plugin/PluginInstance.h"

namespace {

HINSTANCE moduleInstance = nullptr;
// Null until start-up has run to its end.
Plugin* plugin = nullptr;

// The Plugin lives in static storage and is never destroyed, so unloading
// runs none of its code.
alignas(Plugin) unsigned char pluginStorage[sizeof(Plugin)];

int LoadPluginString(int id, char* buffer, int bufferSize) {
#ifdef BSC5P_STARTUP_FAILS_FOR_TESTS
    // Only in the Windows suite's second build of the library, which checks
    // what every export does after a failed start-up.
    throw std::runtime_error("start-up failure made for the tests");
#endif
    return LoadStringA(moduleInstance, UINT(id), buffer, bufferSize);
}

}  // namespace

Plugin& ThePlugin() {
    if (!plugin) throw StartupFailed();
    return *plugin;
}

void* PluginModuleInstance() { return moduleInstance; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    moduleInstance = instance;
    // Start-up runs in the host's LoadLibrary call, under its setting.
    const PluginFloatingPoint floatingPoint;
    try {
        Plugin* started = new (pluginStorage) Plugin(HostImportsInstance(), WindowsPlatformInstance());
        StartPlugin(*started, LoadPluginString);
        plugin = started;
    } catch (...) {
        // The load still succeeds: the host cannot act on a failure here.
        // Without a plug-in every export refuses (ThePlugin throws).
    }
    return TRUE;
}
