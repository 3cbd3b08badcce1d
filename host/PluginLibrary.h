#pragma once
// BSC5P.dll, loaded from the host's own folder and freed when the owner goes.
// Exports are found by name when a command first needs them.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "plugin/WindowsHandle.h"

// The plug-in's file, beside Tavorlin.exe.
constexpr char kPluginFileName[] = "BSC5P.dll";

// The plug-in cannot be loaded or lacks an export; main exits with code 2.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PluginLibrary {
public:
    // Loads `fileName` from the folder of Tavorlin.exe; throws PluginError.
    explicit PluginLibrary(const std::string& fileName);

    // The export `name` as a function pointer of type Fn; throws PluginError
    // naming the export when the plug-in lacks it.
    template <typename Fn>
    Fn Export(const char* name) const {
        return reinterpret_cast<Fn>(Resolve(name));
    }

    const std::string& Path() const { return path_; }

private:
    void* Resolve(const char* name) const;

    std::string path_;
    ScopedModule module_;
};

// The folder of Tavorlin.exe, with a trailing backslash.
std::string HostFolder();
