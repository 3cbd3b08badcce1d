// The platform seam for native builds (tools, tests, benchmarks): POSIX files
// and mappings, message boxes written to standard error.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "plugin/Platform.h"

namespace {

// Owns the descriptor it is given and closes it on destruction, so a descriptor must go to one
// object only.
class PosixFile : public ReadableFile {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override { close(fd_); }
    int64_t Size() override {
        struct stat info;
        // A failed fstat reads as size 0, the same as an empty file.
        return fstat(fd_, &info) == 0 ? int64_t(info.st_size) : 0;
    }
    size_t ReadAt(int64_t offset, void* buffer, size_t count) override {
        if (offset < 0) return 0;
        size_t done = 0;
        // pread may deliver less than asked, so the loop continues after what has arrived. It
        // takes an explicit offset and leaves the descriptor's own position alone, so calls may
        // come in any order.
        while (done < count) {
            const ssize_t n = pread(fd_, static_cast<char*>(buffer) + done, count - done,
                                    off_t(offset) + off_t(done));
            // The end gives 0, an error -1; bytes already read still count: 100 asked at offset 60
            // of an 80-byte file returns 20.
            if (n <= 0) break;
            done += size_t(n);
        }
        return done;
    }

private:
    int fd_;
};

class PosixMapping : public MappedFile {
public:
    PosixMapping(void* data, size_t size) : data_(data), size_(size) {}
    ~PosixMapping() override { munmap(data_, size_); }
    const uint8_t* Data() const override { return static_cast<const uint8_t*>(data_); }
    size_t Size() const override { return size_; }

private:
    void* data_;
    size_t size_;
};

class PosixPlatform : public Platform {
public:
    std::unique_ptr<ReadableFile> OpenForReading(const char* bareName) override {
        const int fd = open(bareName, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        return std::make_unique<PosixFile>(fd);
    }
    std::unique_ptr<MappedFile> MapForReading(const char* bareName) override {
        const int fd = open(bareName, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat info;
        // Stays MAP_FAILED when fstat fails or the file is empty (mmap rejects length 0), so one
        // test below covers every failure.
        void* data = MAP_FAILED;
        if (fstat(fd, &info) == 0 && info.st_size > 0)
            data = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        // The mapping outlives its descriptor, so closing here serves success and failure alike.
        close(fd);
        if (data == MAP_FAILED) return nullptr;
        return std::make_unique<PosixMapping>(data, size_t(info.st_size));
    }
    void ShowErrorMessage(const char* text, const char* caption) override {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }
    int32_t DeviceBitsPerPixel(DeviceContext) override { return 24; }
    char DefaultDecimalSeparator() override { return '.'; }
};

}  // namespace

Platform& PosixPlatformInstance() {
    static PosixPlatform platform;
    return platform;
}
