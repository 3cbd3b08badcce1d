#include "host/PluginLibrary.h"

#include <vector>

std::string HostFolder() {
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) throw std::runtime_error("cannot find the host's own path");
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
#define BSC_FIND_EXPORT(name) exports_.name = reinterpret_cast<name##Fn>(Find(#name));
    BSC_PLUGIN_EXPORTS(BSC_FIND_EXPORT)
#undef BSC_FIND_EXPORT
}

const PluginExportTable& PluginLibrary::AllExports() const {
#define BSC_REQUIRE_EXPORT(name) Required(exports_.name, #name);
    BSC_PLUGIN_EXPORTS(BSC_REQUIRE_EXPORT)
#undef BSC_REQUIRE_EXPORT
    return exports_;
}

void* PluginLibrary::Find(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(module_.Get(), name));
}
