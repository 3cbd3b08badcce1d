// timing: how long InitCatalog takes on the data files of the current folder,
// against a plain read of the same two files in the same run. The best of
// REPEATS runs of each, so a slow first touch of the files counts for neither.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "hostcheck/CheckCommands.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "plugin/HostExports.h"
#include "plugin/HostVocabulary.h"
#include "plugin/PluginExports.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr int32_t kDefaultRepeats = 20;

class Stopwatch {
public:
    Stopwatch() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    double ElapsedMicroseconds() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return double(now.QuadPart - start_.QuadPart) * 1e6 / double(frequency_.QuadPart);
    }

private:
    LARGE_INTEGER frequency_;
    LARGE_INTEGER start_;
};

// The whole file into `bytes` with CreateFile and one ReadFile.
void ReadWholeFile(const char* name, std::vector<char>& bytes) {
    const KernelHandle file(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) throw std::runtime_error(std::string("cannot open ") + name);
    const DWORD size = GetFileSize(file.Get(), nullptr);
    bytes.resize(size);
    DWORD read = 0;
    const BOOL ok = ReadFile(file.Get(), bytes.data(), size, &read, nullptr);
    if (!ok || read != size) throw std::runtime_error(std::string("cannot read ") + name);
}

std::string Microseconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

int RunTimingCommand(CommandContext& context) {
    const int32_t repeats =
        context.arguments.empty() ? kDefaultRepeats : IntegerArgument(context.arguments[0]);
    if (repeats < 1 || repeats > 100000) throw UsageError("REPEATS out of 1..100000");
    auto initCatalog = context.Plugin().Export<InitCatalogFn>("InitCatalog");
    auto freeCatalog = context.Plugin().Export<FreeCatalogFn>("FreeCatalog");

    double bestInit = 1e300, bestRead = 1e300, bestSetting = 1e300;
    std::vector<char> starsA, starsB;
    for (int32_t i = 0; i < repeats; ++i) {
        const Stopwatch init;
        const bool loaded = initCatalog();
        const double initMicroseconds = init.ElapsedMicroseconds();
        freeCatalog();
        if (!loaded) {
            PrintField("init", "0");
            return 3;
        }
        const Stopwatch read;
        ReadWholeFile(kStarsAFileName, starsA);
        ReadWholeFile(kStarsBFileName, starsB);
        const double readMicroseconds = read.ElapsedMicroseconds();
        // The host's part of InitCatalog: the setting it reads first.
        const Stopwatch setting;
        char value[6] = {};
        RestoreIniString(kStarColoursSection, kStarColoursKey, "1", value, 5);
        bestSetting = std::min(bestSetting, setting.ElapsedMicroseconds());
        bestInit = std::min(bestInit, initMicroseconds);
        bestRead = std::min(bestRead, readMicroseconds);
    }
    PrintField("repeats", std::to_string(repeats));
    PrintField("bytes-read", std::to_string(starsA.size() + starsB.size()));
    PrintField("init-best-microseconds", Microseconds(bestInit));
    PrintField("read-best-microseconds", Microseconds(bestRead));
    PrintField("setting-best-microseconds", Microseconds(bestSetting));
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2f", bestRead > 0 ? bestInit / bestRead : 0.0);
    PrintField("ratio", ratio);
    return 0;
}
