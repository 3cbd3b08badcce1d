#pragma once
// What a load of the catalogue must cost at least, for the load benchmarks to
// measure InitCatalog against:
// - the file work the load is bound to do and nothing else: STARSA.DAT read
//   through the platform in blocks of 200 records, STARSB.DAT mapped, each
//   star's B-V read from the mapping by its record's offset, both released;
// - a plain read of both files, whole, into a buffer that is reused, or into
//   memory fresh from the system.
// The data files are those of the current folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "catalog/DataFileCodec.h"
#include "plugin/Platform.h"

namespace loadwork {

constexpr size_t kRecordsPerBlock = 200;

// The file work of a load alone. Returns the sum of every star's B-V, so
// that no read can be left out; -1 when a file cannot be had.
inline int64_t FileWorkOfALoad(Platform& platform) {
    std::unique_ptr<ReadableFile> starsA = platform.OpenForReading(kStarsAFileName);
    if (!starsA) return -1;
    std::unique_ptr<MappedFile> starsB = platform.MapForReading(kStarsBFileName);
    if (!starsB) return -1;
    const int64_t records = starsA->Size() / int64_t(kStarsARecordSize);
    // The loader's own B-V access, the codec's (DataFileCodec.h).
    const DataFileBytes view{starsB->Data(), starsB->Size()};
    StarsARecord block[kRecordsPerBlock];
    int64_t sum = 0;
    for (int64_t done = 0; done < records;) {
        const size_t wanted = size_t(std::min<int64_t>(int64_t(kRecordsPerBlock), records - done));
        const size_t got =
            starsA->ReadAt(done * int64_t(kStarsARecordSize), block, wanted * kStarsARecordSize) /
            kStarsARecordSize;
        for (size_t i = 0; i < got; ++i)
            sum += ColourIndexAt(view, block[i].detailOffset).value_or(kNoColourIndex);
        done += int64_t(got);
        if (got < wanted) break;
    }
    return sum;
}

// Reads up to `capacity` bytes of the file `name` into `buffer`, with one read
// where the system allows. Returns the bytes read.
inline size_t ReadFileInto(const char* name, char* buffer, size_t capacity) {
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    size_t done = 0;
    while (done < capacity) {
        const ssize_t n = read(fd, buffer + done, capacity - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    close(fd);
    return done;
}

inline size_t FileSize(const char* name) {
    struct stat info;
    return stat(name, &info) == 0 ? size_t(info.st_size) : 0;
}

// Both files into buffers that are kept from one read to the next: after the
// first read, memory that the process has touched before.
struct PlainReader {
    std::vector<char> starsA, starsB;
    size_t Read() {
        starsA.resize(FileSize(kStarsAFileName));
        starsB.resize(FileSize(kStarsBFileName));
        return ReadFileInto(kStarsAFileName, starsA.data(), starsA.size()) +
               ReadFileInto(kStarsBFileName, starsB.data(), starsB.size());
    }
};

// Both files into new, untouched buffers, as a program reads them once: in a
// new process this memory comes fresh from the system, and the read itself
// touches every page first. The buffers are released before this returns.
inline size_t ReadIntoNewMemory() {
    const size_t sizeA = FileSize(kStarsAFileName), sizeB = FileSize(kStarsBFileName);
    std::unique_ptr<char[]> starsA(new char[sizeA]);  // not zeroed: the read writes it
    std::unique_ptr<char[]> starsB(new char[sizeB]);
    return ReadFileInto(kStarsAFileName, starsA.get(), sizeA) +
           ReadFileInto(kStarsBFileName, starsB.get(), sizeB);
}

}  // namespace loadwork
