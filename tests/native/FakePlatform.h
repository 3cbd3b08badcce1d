#pragma once
// An in-memory platform for the core's tests: data files are byte vectors,
// message boxes are recorded, and opens and mappings are counted so a test
// can see that every handle was released.
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plugin/Platform.h"

class FakePlatform : public Platform {
public:
    std::map<std::string, std::vector<uint8_t>> files;
    std::set<std::string> lockedForWriting;  // opening these fails
    std::set<std::string> unmappable;        // mapping these fails
    std::vector<std::pair<std::string, std::string>> messages;  // text, caption
    int64_t readableBytes = -1;  // >= 0: reads of a file stop at this offset
    int32_t bitsPerPixel = 24;
    char decimalSeparator = '.';
    int opens = 0;
    int mappings = 0;
    int live = 0;  // files and views not yet released

    std::unique_ptr<ReadableFile> OpenForReading(const char* bareName) override {
        auto found = files.find(bareName);
        if (found == files.end() || lockedForWriting.count(bareName)) return nullptr;
        ++opens;
        return std::make_unique<File>(found->second, live, readableBytes);
    }

    std::unique_ptr<MappedFile> MapForReading(const char* bareName) override {
        auto found = files.find(bareName);
        if (found == files.end() || lockedForWriting.count(bareName) ||
            unmappable.count(bareName) || found->second.empty())
            return nullptr;
        ++mappings;
        return std::make_unique<View>(found->second, live);
    }

    void ShowErrorMessage(const char* text, const char* caption) override {
        messages.emplace_back(text, caption);
    }
    int32_t DeviceBitsPerPixel(DeviceContext) override { return bitsPerPixel; }
    char DefaultDecimalSeparator() override { return decimalSeparator; }

private:
    // Copies the bytes so a test may change the file while it is "open".
    class File : public ReadableFile {
    public:
        File(const std::vector<uint8_t>& bytes, int& live, int64_t readableBytes)
            : bytes_(bytes), live_(live), readableBytes_(readableBytes) {
            ++live_;
        }
        ~File() override { --live_; }
        int64_t Size() override { return int64_t(bytes_.size()); }
        size_t ReadAt(int64_t offset, void* buffer, size_t count) override {
            // A read that fails part way (a disk error, a file cut under us)
            // ends at `readableBytes`.
            const size_t end = readableBytes_ >= 0 && uint64_t(readableBytes_) < bytes_.size()
                                   ? size_t(readableBytes_)
                                   : bytes_.size();
            if (offset < 0 || uint64_t(offset) >= end) return 0;
            const size_t available = end - size_t(offset);
            const size_t n = count < available ? count : available;
            std::memcpy(buffer, bytes_.data() + offset, n);
            return n;
        }
    private:
        std::vector<uint8_t> bytes_;
        int& live_;
        int64_t readableBytes_;
    };
    class View : public MappedFile {
    public:
        View(const std::vector<uint8_t>& bytes, int& live) : bytes_(bytes), live_(live) { ++live_; }
        ~View() override { --live_; }
        const uint8_t* Data() const override { return bytes_.data(); }
        size_t Size() const override { return bytes_.size(); }
    private:
        std::vector<uint8_t> bytes_;
        int& live_;
    };
};
