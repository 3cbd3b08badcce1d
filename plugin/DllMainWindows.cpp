// Process attach: build the one Plugin and run start-up. Nothing runs at
// detach: the host calls FreeCatalog before it unloads the library.
#include <windows.h>

#include <new>

#include "plugin/PluginInstance.h"

namespace {

HINSTANCE moduleInstance = nullptr;
Plugin* plugin = nullptr;

// The Plugin lives in static storage and is never destroyed, so unloading
// runs none of its code.
alignas(Plugin) unsigned char pluginStorage[sizeof(Plugin)];

int LoadPluginString(int id, char* buffer, int bufferSize) {
    return LoadStringA(moduleInstance, UINT(id), buffer, bufferSize);
}

}  // namespace

Plugin& ThePlugin() { return *plugin; }
void* PluginModuleInstance() { return moduleInstance; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    moduleInstance = instance;
    try {
        plugin = new (pluginStorage) Plugin(HostImportsInstance(), WindowsPlatformInstance());
        StartPlugin(*plugin, LoadPluginString);
    } catch (...) {
        // Start-up cannot fail in a way the host could act on; the load
        // always succeeds.
    }
    return TRUE;
}
