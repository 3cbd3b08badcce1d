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

// Every export, each a function pointer named as the export; null where the
// plug-in lacks one.
struct PluginExportTable {
#define BSC_EXPORT_SLOT(name) name##Fn name = nullptr;
    BSC_PLUGIN_EXPORTS(BSC_EXPORT_SLOT)
#undef BSC_EXPORT_SLOT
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

    // Every export at once, for a command that calls many of them (each
    // entry is then called by the export's name); throws PluginError naming
    // the first export the plug-in lacks.
    const PluginExportTable& AllExports() const;

    const std::string& Path() const { return path_; }

private:

    void* Find(const char* name) const;
    template <typename Fn>
    Fn Required(Fn export_, const char* name) const {
        if (!export_) throw PluginError(path_ + " does not export " + name);
        return export_;
    }

    std::string path_;
    ScopedModule module_;
    PluginExportTable exports_;  // as the DLL has them
};

// The folder of Tavorlin.exe, with a trailing backslash, in UTF-8 (as every
// path of the host: host/HostFiles.h).
std::string HostFolder();

// LoadLibrary of a UTF-8 path.
HMODULE LoadLibraryAt(const std::string& path);
