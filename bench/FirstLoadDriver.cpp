// The first load of a process against a plain read into fresh memory, each in
// a process of its own, as a host meets them:
//   C   the first InitCatalog of a new process;
//   PF  a plain read of both files into new buffers in a new process;
//   FF  the file work of a load alone (LoadWork.h) in a new process.
// Each child times only its one operation (not its own start) and reports it
// with the anonymous memory that the operation added (what it wrote to memory
// of its own, in whole pages: smaps_rollup) and the data segment it added
// (what it allocated, written or not: VmData). The parent runs the children
// in turn, C PF FF C PF FF ..., after one unrecorded round, and prints the
// minimum and median of each, and C/FF, C/PF and FF/PF pair by pair (median,
// minimum, maximum).
//
//   FirstLoadDriver [--runs N] [--folder DIR]   (default 21 runs, the current
//                                                folder or BSC5P_DATA_DIR)
//   FirstLoadDriver --once load|read|filework   (one child)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "LoadWork.h"
#include "NoOpHost.h"
#include "catalog/CatalogLifecycle.h"
#include "plugin/Plugin.h"

namespace {

using Clock = std::chrono::steady_clock;

// A "Name: kilobytes" line of a /proc file, in bytes; -1 when it is missing.
int64_t ProcBytes(const char* file, const std::string& field) {
    std::ifstream lines(file);
    std::string name;
    int64_t kilobytes = 0;
    while (lines >> name) {
        if (name == field) {
            lines >> kilobytes;
            return kilobytes * 1024;
        }
        lines.ignore(1 << 20, '\n');
    }
    return -1;
}

// The process's anonymous memory (pages it has written of its own), and its
// data segment (what it has allocated, the untouched part of it included).
int64_t AnonymousBytes() { return ProcBytes("/proc/self/smaps_rollup", "Anonymous:"); }
int64_t DataBytes() { return ProcBytes("/proc/self/status", "VmData:"); }

struct Sample {
    double microseconds = 0;
    int64_t anonymousBytes = 0;
    int64_t dataBytes = 0;
    int64_t stars = 0;
};

int RunOnce(const std::string& mode) {
    NoOpHost host;
    Plugin plugin(host, PosixPlatformInstance());
    CatalogStore store;
    const int64_t before = AnonymousBytes(), dataBefore = DataBytes();
    const Clock::time_point start = Clock::now();
    int64_t result = 0;
    if (mode == "load") {
        result = InitCatalog(plugin, store) ? store.table.Count() : -1;
    } else if (mode == "read") {
        result = int64_t(loadwork::ReadIntoNewMemory());
    } else if (mode == "filework") {
        result = loadwork::FileWorkOfALoad(PosixPlatformInstance());
    } else {
        std::fprintf(stderr, "FirstLoadDriver: unknown mode %s\n", mode.c_str());
        return 2;
    }
    const double microseconds = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const int64_t after = AnonymousBytes(), dataAfter = DataBytes();
    if (result < 0) {
        std::fprintf(stderr, "FirstLoadDriver: %s failed\n", mode.c_str());
        return 1;
    }
    std::printf("%.3f %lld %lld %lld\n", microseconds, (long long)(after - before),
                (long long)(dataAfter - dataBefore), (long long)result);
    return 0;
}

bool RunChild(const std::string& self, const char* mode, Sample& sample) {
    const std::string command = "'" + self + "' --once " + mode;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    long long bytes = 0, data = 0, result = 0;
    const int fields =
        std::fscanf(child, "%lf %lld %lld %lld", &sample.microseconds, &bytes, &data, &result);
    const int status = pclose(child);
    sample.anonymousBytes = bytes;
    sample.dataBytes = data;
    sample.stars = result;
    return fields == 4 && status == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintRatio(const char* name, const std::vector<double>& ratios) {
    std::printf("%-6s median %.3f  min %.3f  max %.3f\n", name, Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    std::string folder;
    if (const char* data = std::getenv("BSC5P_DATA_DIR")) folder = data;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--once" && i + 1 < argc) return RunOnce(argv[i + 1]);
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (argument == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else {
            std::fprintf(stderr, "usage: FirstLoadDriver [--runs N] [--folder DIR]\n");
            return 2;
        }
    }
    if (runs < 1 || runs > 1000) {
        std::fprintf(stderr, "FirstLoadDriver: --runs must be 1..1000\n");
        return 2;
    }
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "FirstLoadDriver: cannot enter %s\n", folder.c_str());
        return 1;
    }
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    self[length] = 0;

    const char* modes[] = {"load", "read", "filework"};
    std::vector<double> times[3], firstToRead, fileWorkToRead, firstToFileWork;
    Sample last[3];
    for (int round = -1; round < runs; ++round) {
        Sample samples[3];
        for (int m = 0; m < 3; ++m) {
            if (!RunChild(self, modes[m], samples[m])) {
                std::fprintf(stderr, "FirstLoadDriver: the %s child failed\n", modes[m]);
                return 1;
            }
        }
        if (round < 0) continue;  // warms the page cache and the code
        for (int m = 0; m < 3; ++m) {
            times[m].push_back(samples[m].microseconds);
            last[m] = samples[m];
        }
        firstToRead.push_back(samples[0].microseconds / samples[1].microseconds);
        firstToFileWork.push_back(samples[0].microseconds / samples[2].microseconds);
        fileWorkToRead.push_back(samples[2].microseconds / samples[1].microseconds);
    }
    const char* names[] = {"C", "PF", "FF"};
    std::printf("runs %d, stars %lld, bytes read %lld\n", runs, (long long)last[0].stars,
                (long long)last[1].stars);
    for (int m = 0; m < 3; ++m) {
        std::printf("%-6s min %10.1f us  median %10.1f us  anonymous memory added %lld bytes\n",
                    names[m], *std::min_element(times[m].begin(), times[m].end()), Median(times[m]),
                    (long long)last[m].anonymousBytes);
    }
    PrintRatio("C/FF", firstToFileWork);
    PrintRatio("C/PF", firstToRead);
    PrintRatio("FF/PF", fileWorkToRead);
    if (last[0].stars > 0)
        std::printf("C per star: %.1f bytes anonymous (touched), %.1f of data (allocated)\n",
                    double(last[0].anonymousBytes) / double(last[0].stars),
                    double(last[0].dataBytes) / double(last[0].stars));
    return 0;
}
