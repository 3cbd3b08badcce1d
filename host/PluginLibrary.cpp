/*
 * Finds the host's folder, loads the plug-in from it and fills a table of function pointers by
 * export name. A missing export stays null in the table and raises PluginError only when an
 * accessor or AllExports asks for it.
 */
#include "host/PluginLibrary.h"

#include <vector>

#include "host/AnsiText.h"
#include "host/HostFiles.h"

std::string HostFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) throw std::runtime_error("cannot find the host's own path");
        // A path that does not fit is cut and reported as the full buffer size, so only a smaller
        // length proves it complete; otherwise the buffer doubles and the call is repeated.
        if (length < path.size()) {
            const std::string full = WideToUtf8(std::wstring(path.data(), length));
            // The +1 keeps the separator, so a file name can be appended directly.
            return full.substr(0, full.find_last_of("\\/") + 1);
        }
        path.resize(path.size() * 2);
    }
}

HMODULE LoadLibraryAt(const std::string& path) {
    return LoadLibraryW(WidePath(path).c_str());
}

PluginLibrary::PluginLibrary(const std::string& fileName)
    : path_(HostFolder() + fileName), module_(LoadLibraryAt(path_)) {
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
