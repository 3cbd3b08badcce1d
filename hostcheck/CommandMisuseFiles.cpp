// The data-file side of the misuse suite:
//   hold-open          another process keeps a data file open for writing, so
//                      the plug-in's open (which shares reading only) fails;
//   read-after-signal  the catalogue is loaded, the test changes the files
//                      under it, then the plug-in reads stars from them.
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/CatalogSteps.h"
#include "host/HostFiles.h"
#include "hostcheck/CommandMisuseSupport.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr DWORD kPollMs = 50;
constexpr DWORD kSignalWaitMs = 120 * 1000;
constexpr int32_t kObjectSize = int32_t(sizeof(CatalogObject));
constexpr int32_t kDescriptionSize = 255;

// Waits until `path` (as typed) exists or `timeoutMs` pass; true when it exists.
bool WaitForFile(const std::string& path, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!FileExists(PathArgument(path))) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollMs);
    }
    return true;
}

void Touch(const std::string& path) {
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) throw std::runtime_error("cannot create " + path);
}

void BSC_STDCALL IgnoreRun(int32_t, int32_t) {}

int32_t StarCount(const PluginExportTable& calls) {
    CatalogInfo info = {};
    calls.GetCatalogInfo(&info);
    return info.starCount;
}

// The reads that work from the data files or the table without a dialog,
// for one star; each line tells the result and whether memory stayed sound.
void ReadStar(const PluginExportTable& calls, int32_t index) {
    const std::string star = std::to_string(index);

    GuardedBuffer object(kObjectSize);
    object.Data()[offsetof(CatalogObject, fullDetail)] = 1;
    std::vector<uint8_t> before = object.Snapshot();
    const int32_t result = calls.GetCatalogObject(index, object.Data(), kObjectSize);
    CatalogObject read;
    std::memcpy(&read, object.Data(), sizeof read);
    PrintField("object", star + " result=" + std::to_string(result) +
                             " hr=" + std::to_string(result ? read.hrNumber : 0) + " " +
                             object.State(before));

    GuardedBuffer text(kDescriptionSize);
    before = text.Snapshot();
    const int32_t lines =
        calls.GetObjectStrings(index, reinterpret_cast<char*>(text.Data()), kDescriptionSize);
    PrintField("describe", star + " result=" + std::to_string(lines) + " " + text.State(before));

    GuardedBuffer rect(sizeof(PixelRect));
    before = rect.Snapshot();
    const bool shown = calls.GetObjectRect(index, reinterpret_cast<PixelRect*>(rect.Data()));
    PrintField("rect", star + " result=" + std::to_string(shown ? 1 : 0) + " " +
                           rect.State(before));

    const int32_t openings = RiseSetDialogOpenings();
    calls.AdvancedInfo(index, 0);
    PrintField("rise-set", star + " result=" + std::to_string(RiseSetDialogOpenings() - openings));
    std::fflush(stdout);
}

}  // namespace

int RunHoldOpenCommand(CommandContext& context) {
    const std::string& path = context.arguments[0];
    const int32_t seconds = IntegerArgument(context.arguments[1]);
    if (seconds < 1) throw UsageError("SECONDS must be at least 1");
    const std::string release = context.arguments.size() > 2 ? context.arguments[2] : "";

    // Writing, with reading and writing shared: the plug-in's open fails only
    // because it does not share writing.
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) throw std::runtime_error("cannot open " + path + " for writing");
    PrintField("holding", path);
    std::fflush(stdout);
    if (release.empty())
        Sleep(DWORD(seconds) * 1000);
    else
        WaitForFile(release, DWORD(seconds) * 1000);
    file.Reset();
    PrintField("released", path);
    return 0;
}

int RunReadAfterSignalCommand(CommandContext& context) {
    const std::string& signal = context.arguments[0];
    std::vector<int32_t> indices;
    for (size_t i = 1; i < context.arguments.size(); ++i)
        indices.push_back(IntegerArgument(context.arguments[i]));
    const PluginExportTable& calls = context.Plugin().AllExports();
    RiseSetDialogSetup quiet;
    quiet.quiet = true;
    SetUpRiseSetDialog(quiet);

    InitCatalogForCommand(context);
    CalculateForCommand(context);
    PrintField("star-count", std::to_string(StarCount(calls)));
    std::fflush(stdout);
    Touch(signal + ".ready");
    if (!WaitForFile(signal, kSignalWaitMs)) throw std::runtime_error("no signal file " + signal);

    // The table of the first load, the files of now.
    for (int32_t index : indices) ReadStar(calls, index);
    calls.Calculate(IgnoreRun);
    PrintField("pass", "done");

    // A second load takes the new files.
    const bool loaded = calls.InitCatalog();
    PrintField("reload", loaded ? "1" : "0");
    PrintField("reload-star-count", std::to_string(StarCount(calls)));
    calls.FreeCatalog();
    return 0;
}
