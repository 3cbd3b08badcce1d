/*
 * Changes the host around a plug-in while it runs. ReshapeConstellations edits the shared host
 * context's catalogue in place, so it belongs before the plug-in reads it. StartHostRequests
 * stores a path and starts a thread timer; AnswerRequest then runs on that same thread, from
 * inside whichever loop dispatches its messages, and acts on what the file says. PrintPendingQuit
 * afterwards reports and removes a WM_QUIT still queued.
 */
#include "hostcheck/HostileHost.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "host/AnsiText.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "hostcheck/OpenDialog.h"
#include "hostcheck/RequestFiles.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr UINT kRequestPollMilliseconds = 20;

std::string g_requestPath;


BOOL CALLBACK FindMainWindow(HWND window, LPARAM found) {
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (std::strcmp(className, kHostMainWindowClass) != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The timer has no window, so DispatchMessage calls this directly on the thread that set it;
// PostQuitMessage and the window searches therefore reach that thread's own queue and windows.
void CALLBACK AnswerRequest(HWND, UINT, UINT_PTR, DWORD) {
    const std::optional<std::string> asked = ReadRequest(g_requestPath);
    if (!asked) return;
    std::string request = *asked;
    int endCode = 0;
    if (request == "quit") {
        PostQuitMessage(0);
    } else if (std::sscanf(request.c_str(), "end-dialog %d", &endCode) == 1) {
        // EndDialog only marks the dialog to close; its loop ends after this callback returns, so
        // the report and the deletion below still happen.
        const HWND dialog = VisibleDialogOfThisThread();
        if (!dialog || !EndDialog(dialog, endCode)) request += " (no dialog)";
    } else if (request.compare(0, 6, "title ") == 0) {
        HWND main = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindMainWindow, LPARAM(&main));
        if (!main || !SetWindowTextW(main, Utf8ToWide(request.substr(6)).c_str()))
            request += " (no main window)";
    } else {
        request += " (unknown)";
    }
    PrintField("host-request", request);
    std::fflush(stdout);
    // Without the deletion the next tick would carry out the same request again.
    DeleteFileA(g_requestPath.c_str());
}

}  // namespace

void ReshapeConstellations(std::optional<int32_t> records, std::optional<int32_t> count) {
    for (HostCatalogue& catalogue : TheHostContext().catalogues) {
        if (catalogue.code != kConstellationCatalogue) continue;
        if (records) {
            const size_t size = sizeof(ConstellationRecord);
            const int32_t own = catalogue.Count();
            // Suppose Count() gives 89: asking for 91 keeps all 89 and the loop appends "Extra 90"
            // and "Extra 91"; asking for 10 cuts to 10, and the loop, starting at 90, adds none.
            catalogue.records.resize(size_t(*records < own ? *records : own) * size);
            for (int32_t number = own + 1; number <= *records; ++number) {
                ConstellationRecord record = {};
                std::snprintf(record.name, sizeof record.name, "Extra %ld", long(number));
                std::memcpy(record.code, "Xtra", 4);
                const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
                catalogue.records.insert(catalogue.records.end(), bytes, bytes + size);
            }
        }
        if (count) catalogue.reportedCount = *count;
        return;
    }
    throw std::runtime_error("the host has no \"CNAME\" catalogue to reshape");
}

void StartHostRequests(const std::string& requestPath) {
    g_requestPath = requestPath;
    if (!SetTimer(nullptr, 0, kRequestPollMilliseconds, AnswerRequest))
        throw std::runtime_error("cannot start the host's request timer");
}

void PrintPendingQuit() {
    MSG message;
    PrintField("quit-pending",
               PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? "1" : "0");
    std::fflush(stdout);
}
