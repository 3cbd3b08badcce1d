#include "hostcheck/ExportHiding.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

bool HideOwnExport(const char* name) {
    auto* base = reinterpret_cast<uint8_t*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.VirtualAddress == 0) return false;
    const auto* exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);

    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        char* exportName = reinterpret_cast<char*>(base + nameRvas[i]);
        if (std::strcmp(exportName, name) != 0) continue;
        // Only the last character changes, so the name table stays in the
        // sorted order that the loader's binary search relies on.
        char* last = exportName + std::strlen(exportName) - 1;
        DWORD oldProtection = 0;
        if (!VirtualProtect(last, 1, PAGE_READWRITE, &oldProtection)) return false;
        *last = '_';
        VirtualProtect(last, 1, oldProtection, &oldProtection);
        return true;
    }
    return false;
}
