#pragma once
// BSC5P.dll, loaded from the host's own folder and freed when the owner goes.
// Its exports are looked up once, as it loads, by the names of
// plugin/PluginExports.h; a command asks for each one it calls by that name.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "plugin/PluginExports.h"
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

    // One function per export, of the export's name and type
    // (InitCatalog() gives an InitCatalogFn): the export, never null; throws
    // PluginError naming it when the plug-in lacks it.
#define BSC_EXPORT_ACCESSOR(name) \
    name##Fn name() const { return Required(exports_.name, #name); }
    BSC_PLUGIN_EXPORTS(BSC_EXPORT_ACCESSOR)
#undef BSC_EXPORT_ACCESSOR

    const std::string& Path() const { return path_; }

private:
    // Every export as the DLL has it: null where it lacks one.
    struct ExportTable {
#define BSC_EXPORT_SLOT(name) name##Fn name = nullptr;
        BSC_PLUGIN_EXPORTS(BSC_EXPORT_SLOT)
#undef BSC_EXPORT_SLOT
    };

    void* Find(const char* name) const;
    template <typename Fn>
    Fn Required(Fn export_, const char* name) const {
        if (!export_) throw PluginError(path_ + " does not export " + name);
        return export_;
    }

    std::string path_;
    ScopedModule module_;
    ExportTable exports_;
};

// The folder of Tavorlin.exe, with a trailing backslash.
std::string HostFolder();
