// timing: InitCatalog on the data files of the current folder against what a
// load cannot avoid, in one process, round by round:
//   W  InitCatalog (the FreeCatalog after it is not counted);
//   F  the file work of a load alone, with the same calls the plug-in makes:
//      STARSA.DAT read in blocks of 200 records, STARSB.DAT mapped, one B-V
//      read per star from the view, everything closed again;
//   P  a plain read of both files, each with one ReadFile, into buffers kept
//      from round to round;
//   S  the host's own part of InitCatalog: the setting it reads first.
// Each round runs W F P S in turn; the medians and the ratios of each round,
// median and best, cancel the machine's drift.
//
// timing-first: one of them in this process, which has done nothing else, so
// that its memory comes fresh from the system, as a host's first load does:
//   load  the first InitCatalog;
//   read  a plain read of both files into new buffers;
//   filework  F above;
//   load-after-WARM  the first InitCatalog after one warm-up of one kind, so that
//      the difference from `load` is what that kind costs a first load only:
//        filework  F above (the first calls of the file and mapping functions);
//        setting   the host's setting read (the first profile read);
//        pages     a fresh block of the table's size written and freed;
//        pages-kept  the same block written and kept (the allocator's first
//                  growth, but the table's pages stay fresh);
//        load      InitCatalog and FreeCatalog (everything warm).
// It prints the time and what the operation added to the process's memory: the
// working set, the private pages touched (QueryWorkingSetEx over every
// committed private page) and the private commit; for a load the stars it
// holds, and for a warm-up its own time.
#include <windows.h>

#define PSAPI_VERSION 2
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "catalog/DataFileCodec.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "plugin/HostExports.h"
#include "plugin/HostVocabulary.h"
#include "plugin/PluginExports.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr int32_t kDefaultRepeats = 20;
constexpr DWORD kRecordsPerBlock = 200;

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

// Opened as the plug-in opens its data files.
KernelHandle OpenDataFileOrThrow(const char* name) {
    KernelHandle file = OpenDataFile(name);
    if (!file.Valid()) throw std::runtime_error(std::string("cannot open ") + name);
    return file;
}

// The file with one ReadFile into the buffer that `place` gives for its size.
template <class Place>
void ReadWholeFileInto(const char* name, Place place) {
    KernelHandle file = OpenDataFileOrThrow(name);
    const DWORD size = GetFileSize(file.Get(), nullptr);
    char* buffer = place(size);
    DWORD read = 0;
    if (!ReadFile(file.Get(), buffer, size, &read, nullptr) || read != size)
        throw std::runtime_error(std::string("cannot read ") + name);
}

// The whole file into `bytes`, which keeps its memory from call to call.
void ReadWholeFile(const char* name, std::vector<char>& bytes) {
    ReadWholeFileInto(name, [&bytes](DWORD size) {
        bytes.resize(size);
        return bytes.data();
    });
}

// Both files into buffers new to this call (not zeroed: the read writes them).
size_t ReadIntoNewMemory() {
    std::unique_ptr<char[]> starsA, starsB;
    size_t total = 0;
    ReadWholeFileInto(kStarsAFileName, [&](DWORD size) {
        total += size;
        starsA.reset(new char[size]);
        return starsA.get();
    });
    ReadWholeFileInto(kStarsBFileName, [&](DWORD size) {
        total += size;
        starsB.reset(new char[size]);
        return starsB.get();
    });
    return total;
}

// The file work of a load alone; returns the sum of the B-V values read.
int64_t FileWorkOfALoad() {
    KernelHandle starsA = OpenDataFileOrThrow(kStarsAFileName);
    KernelHandle starsB = OpenDataFileOrThrow(kStarsBFileName);
    const DWORD sizeB = GetFileSize(starsB.Get(), nullptr);
    KernelHandle mapping(CreateFileMappingA(starsB.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (!mapping.Valid()) throw std::runtime_error("cannot map STARSB.DAT");
    MappedView view(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, 0));
    if (!view.Get()) throw std::runtime_error("cannot view STARSB.DAT");
    // The loader's own B-V access, the codec's (DataFileCodec.h).
    const DataFileBytes starsBBytes{static_cast<const uint8_t*>(view.Get()), sizeB};
    StarsARecord block[kRecordsPerBlock];
    int64_t sum = 0;
    DWORD read = 0;
    while (ReadFile(starsA.Get(), block, sizeof block, &read, nullptr) && read >= sizeof(StarsARecord)) {
        for (DWORD i = 0; i < read / sizeof(StarsARecord); ++i)
            sum += ColourIndexAt(starsBBytes, block[i].detailOffset).value_or(kNoColourIndex);
    }
    return sum;
}

struct MemoryFigures {
    SIZE_T workingSet = 0;  // pages in memory, the process's own and mapped files'
    SIZE_T committed = 0;   // committed private pages, touched or not
    SIZE_T touched = 0;     // committed private pages in the working set
};

// Room to ask QueryWorkingSetEx about 512 MB of private commit; made (and
// touched) before the first count, so that it counts the same every time.
using PageQueries = std::vector<PSAPI_WORKING_SET_EX_INFORMATION>;
constexpr size_t kPagesQueriedAtMost = 128 * 1024;

// The committed private memory of the process (VirtualQuery), and how much of
// it is in its working set (QueryWorkingSetEx, page by page). Wine's
// PagefileUsage counts only the pages in memory, so the commit is added up here.
void CountPrivateMemory(PageQueries& pages, MemoryFigures& figures) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    size_t count = 0;
    figures.committed = 0;
    const char* at = static_cast<const char*>(system.lpMinimumApplicationAddress);
    MEMORY_BASIC_INFORMATION region;
    while (at < static_cast<const char*>(system.lpMaximumApplicationAddress) &&
           VirtualQuery(at, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            figures.committed += region.RegionSize;
            for (SIZE_T offset = 0; offset < region.RegionSize; offset += system.dwPageSize) {
                if (count == pages.size()) return;  // more than the room: no count
                pages[count++].VirtualAddress = static_cast<char*>(region.BaseAddress) + offset;
            }
        }
        at = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    }
    if (!QueryWorkingSetEx(GetCurrentProcess(), pages.data(), DWORD(count * sizeof pages[0])))
        return;
    SIZE_T valid = 0;
    for (size_t i = 0; i < count; ++i) valid += pages[i].VirtualAttributes.Valid;
    figures.touched = valid * system.dwPageSize;
}

MemoryFigures MeasureMemory(PageQueries& pages) {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    MemoryFigures figures;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        figures.workingSet = counters.WorkingSetSize;
    CountPrivateMemory(pages, figures);
    return figures;
}

std::string Fixed(double value, const char* format = "%.1f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

std::string Signed(SIZE_T after, SIZE_T before) {
    return std::to_string(int64_t(after) - int64_t(before));
}

}  // namespace

int RunTimingCommand(CommandContext& context) {
    const int32_t repeats =
        context.arguments.empty() ? kDefaultRepeats : IntegerArgument(context.arguments[0]);
    if (repeats < 1 || repeats > 100000) throw UsageError("REPEATS out of 1..100000");
    auto initCatalog = context.Plugin().InitCatalog();
    auto freeCatalog = context.Plugin().FreeCatalog();

    std::vector<double> init, fileWork, read, setting, initToFileWork, initToRead;
    std::vector<char> starsA, starsB;
    for (int32_t i = 0; i < repeats; ++i) {
        const Stopwatch initWatch;
        const bool loaded = initCatalog();
        init.push_back(initWatch.ElapsedMicroseconds());
        freeCatalog();
        if (!loaded) {
            PrintField("init", "0");
            return 3;
        }
        const Stopwatch fileWorkWatch;
        volatile int64_t sum = FileWorkOfALoad();
        (void)sum;
        fileWork.push_back(fileWorkWatch.ElapsedMicroseconds());
        const Stopwatch readWatch;
        ReadWholeFile(kStarsAFileName, starsA);
        ReadWholeFile(kStarsBFileName, starsB);
        read.push_back(readWatch.ElapsedMicroseconds());
        const Stopwatch settingWatch;
        char value[6] = {};
        RestoreIniString(kStarColoursSection, kStarColoursKey, "1", value, 5);
        setting.push_back(settingWatch.ElapsedMicroseconds());
        initToFileWork.push_back(init.back() / fileWork.back());
        initToRead.push_back(init.back() / read.back());
    }
    PrintField("repeats", std::to_string(repeats));
    PrintField("bytes-read", std::to_string(starsA.size() + starsB.size()));
    PrintField("init-best-microseconds", Fixed(Best(init)));
    PrintField("read-best-microseconds", Fixed(Best(read)));
    PrintField("setting-best-microseconds", Fixed(Best(setting)));
    PrintField("filework-best-microseconds", Fixed(Best(fileWork)));
    PrintField("init-median-microseconds", Fixed(Median(init)));
    PrintField("filework-median-microseconds", Fixed(Median(fileWork)));
    PrintField("read-median-microseconds", Fixed(Median(read)));
    PrintField("setting-median-microseconds", Fixed(Median(setting)));
    PrintField("ratio", Fixed(Best(read) > 0 ? Best(init) / Best(read) : 0.0, "%.2f"));
    PrintField("init-to-filework-median", Fixed(Median(initToFileWork), "%.2f"));
    PrintField("init-to-read-median", Fixed(Median(initToRead), "%.2f"));
    return 0;
}

namespace {

// A block a little larger than the real catalogue's table (389,120 bytes).
constexpr size_t kFreshBlockBytes = 400 * 1024;
constexpr size_t kPageBytes = 4096;

// A new block with one byte written in every page.
std::unique_ptr<char[]> TouchFreshBlock() {
    std::unique_ptr<char[]> block(new char[kFreshBlockBytes]);
    for (size_t offset = 0; offset < kFreshBlockBytes; offset += kPageBytes)
        static_cast<volatile char*>(block.get())[offset] = 1;
    return block;
}

constexpr const char* kWarmUps[] = {"filework", "setting", "pages", "pages-kept", "load"};
constexpr const char kLoadAfter[] = "load-after-";

// Runs the warm-up `kind` once, leaving a kept block in `kept`; false when a
// warm-up load fails.
bool WarmUp(const std::string& kind, InitCatalogFn initCatalog, FreeCatalogFn freeCatalog,
            std::unique_ptr<char[]>& kept) {
    if (kind == "filework") {
        volatile int64_t sum = FileWorkOfALoad();
        (void)sum;
    } else if (kind == "setting") {
        char value[6] = {};
        RestoreIniString(kStarColoursSection, kStarColoursKey, "1", value, 5);
    } else if (kind == "pages" || kind == "pages-kept") {
        kept = TouchFreshBlock();
        if (kind == "pages") kept.reset();
    } else {
        const bool loaded = initCatalog();
        freeCatalog();
        return loaded;
    }
    return true;
}

}  // namespace

int RunFirstTimingCommand(CommandContext& context) {
    std::string what = context.arguments[0];
    std::string warmUp;
    if (what.rfind(kLoadAfter, 0) == 0) {
        warmUp = what.substr(sizeof kLoadAfter - 1);
        if (std::find(std::begin(kWarmUps), std::end(kWarmUps), warmUp) == std::end(kWarmUps))
            throw UsageError("WARM must be filework, setting, pages, pages-kept or load");
        what = "load";
    }
    if (what != "load" && what != "read" && what != "filework")
        throw UsageError("WHAT must be load, read, filework or load-after-WARM");
    InitCatalogFn initCatalog = nullptr;
    FreeCatalogFn freeCatalog = nullptr;
    if (what == "load") {
        initCatalog = context.Plugin().InitCatalog();
        freeCatalog = context.Plugin().FreeCatalog();
    }
    std::unique_ptr<char[]> keptBlock;  // held until the timed load is over
    double warmUpMicroseconds = 0;      // printed after the load: output warms too
    if (!warmUp.empty()) {
        const Stopwatch warmUpWatch;
        const bool warmed = WarmUp(warmUp, initCatalog, freeCatalog, keptBlock);
        warmUpMicroseconds = warmUpWatch.ElapsedMicroseconds();
        if (!warmed) {
            PrintField("init", "0");
            return 3;
        }
    }
    PageQueries pages(kPagesQueriedAtMost);
    const MemoryFigures before = MeasureMemory(pages);
    const Stopwatch watch;
    int64_t result = 0;
    if (what == "load") {
        result = initCatalog() ? 1 : -1;
    } else if (what == "read") {
        result = int64_t(ReadIntoNewMemory());
    } else {
        result = FileWorkOfALoad();
    }
    const double microseconds = watch.ElapsedMicroseconds();
    const MemoryFigures after = MeasureMemory(pages);
    if (result < 0 && what == "load") {
        PrintField("init", "0");
        return 3;
    }
    PrintField("microseconds", Fixed(microseconds));
    if (!warmUp.empty()) PrintField("warmup-microseconds", Fixed(warmUpMicroseconds));
    PrintField("working-set-added", Signed(after.workingSet, before.workingSet));
    PrintField("touched-added", Signed(after.touched, before.touched));
    PrintField("committed-added", Signed(after.committed, before.committed));
    if (what == "load") {
        CatalogInfo info;
        context.Plugin().GetCatalogInfo()(&info);
        PrintField("stars", std::to_string(info.starCount));
    }
    return 0;
}
