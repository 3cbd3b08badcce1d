/*
 * Finds the host's own folder, loads the plug-in from there by full path and looks up its exports
 * by name, turning a failed load or lookup into PluginError.
 */
#include "host/PluginLibrary.h"

#include <vector>

std::string HostFolder() {
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) throw std::runtime_error("cannot find the host's own path");
        // A path that doesn't fit returns the full buffer size, so only a smaller length proves it
        // complete; otherwise the buffer doubles, 260 to 520.
        if (length < path.size()) {
            std::string full(path.data(), length);
            return full.substr(0, full.find_last_of("\\/") + 1);
        }
        path.resize(path.size() * 2);
    }
}

PluginLibrary::PluginLibrary(const std::string& fileName)
    : path_(HostFolder() + fileName), module_(LoadLibraryA(path_.c_str())) {
    if (!module_.Valid())
        throw PluginError("cannot load " + path_ + " (error " +
                          std::to_string(GetLastError()) + ")");
}

void* PluginLibrary::Resolve(const char* name) const {
    FARPROC address = GetProcAddress(module_.Get(), name);
    if (!address) throw PluginError(path_ + " does not export " + name);
    return reinterpret_cast<void*>(address);
}
