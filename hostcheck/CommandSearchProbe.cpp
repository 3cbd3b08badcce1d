// search and search-caption: the plug-in's SearchObjDialog, the way the
// host's "find object" command uses it. The search opens the real dialog, so
// it needs a display and a person (or a test driving X input). DIALOGS
// opens the dialog that many times on one loaded catalogue, as a host does
// for each "find object"; QUERY_FILE lets a test ask what the open dialog's
// controls show (hostcheck/SearchDialogProbe.h). The GDI objects and fonts of the
// process are counted before the first dialog and after the last.
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "host/CatalogSteps.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "hostcheck/SearchDialogProbe.h"
#include "plugin/PluginExports.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int32_t kMaxBufferBytes = 4096;
constexpr size_t kGuardBytes = 8;
constexpr unsigned char kUnwritten = 0xCC;
constexpr int32_t kMaxDialogs = 10;

// A buffer of `size` bytes followed by guard bytes, all 0xCC, so the output
// shows every byte the plug-in wrote, inside the size or beyond it.
std::vector<unsigned char> GuardedBuffer(int32_t size) {
    if (size < 0 || size > kMaxBufferBytes) throw UsageError("SIZE out of 0..4096");
    return std::vector<unsigned char>(size_t(size) + kGuardBytes, kUnwritten);
}

// GDI objects as Windows counts them (0 under Wine, where the call is a
// stub) and live fonts, which both systems let us count.
void PrintResourceCounts(const char* when) {
    PrintField((std::string("gdi-objects-") + when).c_str(),
               std::to_string(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)));
    PrintField((std::string("fonts-") + when).c_str(), std::to_string(CountLiveFonts()));
    std::fflush(stdout);
}

SearchResult FoundStar(const unsigned char* buffer) {
    SearchResult result;
    std::memcpy(&result, buffer, sizeof result);
    return result;
}

}  // namespace

int RunSearchProbeCommand(CommandContext& context) {
    const std::vector<std::string>& arguments = context.arguments;
    const int32_t size =
        arguments.empty() ? int32_t(sizeof(SearchResult)) : IntegerArgument(arguments[0]);
    const int32_t dialogs = arguments.size() < 2 ? 1 : IntegerArgument(arguments[1]);
    if (dialogs < 1 || dialogs > kMaxDialogs) throw UsageError("DIALOGS out of 1..10");
    std::vector<unsigned char> buffer = GuardedBuffer(size);
    PluginLibrary& plugin = context.Plugin();
    auto initCatalog = plugin.InitCatalog();
    auto freeCatalog = plugin.FreeCatalog();
    auto searchObjDialog = plugin.SearchObjDialog();
    std::unique_ptr<SearchDialogProbe> probe;
    if (arguments.size() >= 3) probe = std::make_unique<SearchDialogProbe>(arguments[2]);

    PrintField("init", initCatalog() ? "1" : "0");
    PrintResourceCounts("before");
    for (int32_t dialog = 0; dialog < dialogs; ++dialog) {
        std::fill(buffer.begin(), buffer.end(), kUnwritten);
        const bool found = searchObjDialog(kSearchActionFind, buffer.data(), size);
        PrintField("result", found ? "1" : "0");
        PrintField("buffer", HexBytes(buffer.data(), buffer.size()));
        if (found && size >= int32_t(sizeof(SearchResult)))
            PrintFoundStar(context, FoundStar(buffer.data()));
        std::fflush(stdout);
    }
    PrintResourceCounts("after");
    probe.reset();
    freeCatalog();
    return 0;
}

int RunSearchCaptionCommand(CommandContext& context) {
    const int32_t size = IntegerArgument(context.arguments[0]);
    std::vector<unsigned char> buffer = GuardedBuffer(size);
    auto searchObjDialog = context.Plugin().SearchObjDialog();
    const bool written = searchObjDialog(kSearchActionCaption, buffer.data(), size);
    PrintField("result", written ? "1" : "0");
    PrintField("buffer", HexBytes(buffer.data(), buffer.size()));
    if (written)
        PrintPluginText("caption",
                        FieldText(reinterpret_cast<const char*>(buffer.data()), size_t(size)));
    return 0;
}
