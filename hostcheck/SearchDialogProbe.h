#pragma once
// What a test of the search dialog cannot see on the screen: which controls
// are enabled and checked, and how many fonts the process holds.
#include <windows.h>

#include <cstdint>
#include <string>

#include "plugin/WindowsHandle.h"

// The process's live font objects (stock fonts aside). GetGuiResources
// counts every GDI object on Windows but is a stub under Wine, which returns
// 0; this probes every font handle value instead (index in the low word,
// type 0x0a in bits 16-22, reuse count in the top byte, the layout both
// systems use) and asks GetObjectType about each.
int32_t CountLiveFonts();

// While it lives, a thread that answers requests: each time the file at
// `requestPath` appears, holding a dialog caption, it prints the state of
// the search dialog of this process with that caption ("controls-dialog",
// "controls-checked", "controls-enabled", "controls-selected",
// "controls-hr-text", "controls-fonts") and then deletes the file, so the test knows the lines
// are complete.
class SearchDialogProbe {
public:
    explicit SearchDialogProbe(std::string requestPath);
    ~SearchDialogProbe();
    SearchDialogProbe(const SearchDialogProbe&) = delete;
    SearchDialogProbe& operator=(const SearchDialogProbe&) = delete;

private:
    static DWORD WINAPI Watch(LPVOID self);
    void AnswerRequest(const std::string& caption);

    std::string requestPath_;
    KernelHandle stop_;
    KernelHandle thread_;
};
