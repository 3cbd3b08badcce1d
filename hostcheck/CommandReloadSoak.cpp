// reload-soak: a host that loads a plug-in, opens and closes its catalogue
// and unloads it, ROUNDS times (LoadLibrary, InitCatalog, FreeCatalog,
// FreeLibrary; a DLL without the catalogue exports is only loaded and
// freed). One warm-up round first, so what the process makes once is there
// before the count; then the process's handles before and after, and the
// kinds of the handles gained, from the object manager's type names.
#include <windows.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "hostcheck/CommandSoakUsage.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostFiles.h"
#include "host/HostOutput.h"
#include "host/PluginLibrary.h"
#include "plugin/PluginExports.h"
#include "plugin/WindowsHandle.h"

namespace {

// Handle values are multiples of 4, handed out lowest free first.
constexpr uintptr_t kHighestProbedHandle = 65536;

std::set<uintptr_t> OpenHandles() {
    std::set<uintptr_t> handles;
    for (uintptr_t value = 4; value <= kHighestProbedHandle; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) handles.insert(value);
    }
    return handles;
}

// NtQueryObject's ObjectTypeInformation (2): the type's name leads the answer.
using NtQueryObjectFn = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
struct TypeName {
    USHORT length;  // bytes
    USHORT capacity;
    const wchar_t* text;
};

std::string HandleKind(uintptr_t value) {
    static const auto query = reinterpret_cast<NtQueryObjectFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryObject")));
    if (!query) return "unknown";
    alignas(8) unsigned char answer[1024] = {};
    if (query(reinterpret_cast<HANDLE>(value), 2, answer, sizeof answer, nullptr) < 0)
        return "unknown";
    const TypeName* name = reinterpret_cast<const TypeName*>(answer);
    std::string kind;
    for (USHORT i = 0; name->text && i < name->length / 2; ++i)
        kind += char(name->text[i] < 128 ? name->text[i] : '?');
    return kind.empty() ? "unknown" : kind;
}

// One round: load, open and close the catalogue when there is one, unload.
void Round(const std::string& path) {
    ScopedModule module(LoadLibraryAt(path));
    if (!module.Valid()) throw std::runtime_error("cannot load " + path);
    const auto init = reinterpret_cast<InitCatalogFn>(
        reinterpret_cast<void*>(GetProcAddress(module.Get(), "InitCatalog")));
    const auto release = reinterpret_cast<FreeCatalogFn>(
        reinterpret_cast<void*>(GetProcAddress(module.Get(), "FreeCatalog")));
    if (init && release) {
        init();
        release();
    }
    // The unload is what the round measures: done here, and checked.
    if (!FreeLibrary(module.Release())) throw std::runtime_error("cannot free " + path);
    // A module that is still mapped was not unloaded: its count says nothing.
    if (GetModuleHandleW(WidePath(path).c_str()))
        throw std::runtime_error(path + " stayed loaded");
}

}  // namespace

int RunReloadSoakCommand(CommandContext& context) {
    const int32_t rounds = IntegerArgument(context.arguments[0]);
    if (rounds < 0) throw UsageError("ROUNDS must not be negative");
    const std::string path = HostFolder() + PathArgument(context.arguments[1]);

    Round(path);
    const std::set<uintptr_t> before = OpenHandles();
    const ProcessUsage start = MeasureProcess();
    for (int32_t i = 0; i < rounds; ++i) Round(path);
    const ProcessUsage end = MeasureProcess();
    const std::set<uintptr_t> after = OpenHandles();

    std::map<std::string, int> gained;
    for (uintptr_t value : after)
        if (!before.count(value)) ++gained[HandleKind(value)];
    std::string kinds;
    for (const auto& [kind, count] : gained)
        kinds += (kinds.empty() ? "" : " ") + kind + "=" + std::to_string(count);

    PrintField("rounds", std::to_string(rounds));
    PrintField("handles-start", std::to_string(start.handles));
    PrintField("handles-end", std::to_string(end.handles));
    PrintField("handle-growth", std::to_string(long(end.handles) - long(start.handles)));
    PrintField("handles-source", start.handleSource);
    PrintField("gained-kinds", kinds);
    return 0;
}
