/*
 * Replaces the plug-in's MessageBoxA import with a function that prints the box and returns OK at
 * once.
 */
#include "host/PluginMessageBoxes.h"

#include <windows.h>

#include "host/ImportRedirect.h"
#include "host/PluginLibrary.h"

namespace {

struct Report {
    std::FILE* stream;
    const char* prefix;
};

Report g_report = {stderr, ""};

int WINAPI ReportMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT) {
    // Either string may be null, which %s must not be given.
    std::fprintf(g_report.stream, "%s%s | %s\n", g_report.prefix, caption ? caption : "",
                 text ? text : "");
    std::fflush(g_report.stream);
    return IDOK;
}

}  // namespace

void AnswerPluginMessageBoxes(std::FILE* stream, const char* prefix) {
    // Set before the redirect, so the first box already finds its stream.
    g_report = {stream, prefix};
    const HMODULE plugin = LoadLibraryAt(HostFolder() + kPluginFileName);
    if (plugin) RedirectImport(plugin, "user32.dll", "MessageBoxA", ReportMessageBox);
}
