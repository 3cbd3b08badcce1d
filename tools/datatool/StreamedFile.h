#pragma once
// A file written under a temporary name beside its target, in pieces or all
// at once, and renamed over the target only once every byte is on disk, so
// that a failed or interrupted run never leaves a half-written target behind.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class StreamedFile {
public:
    explicit StreamedFile(std::string targetPath);
    ~StreamedFile();  // removes the temporary file unless committed
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Creates the temporary file. False, with `error` set, on failure.
    bool Open(std::string& error);
    // Appends the bytes; they reach the file in large blocks.
    bool Append(const std::vector<uint8_t>& bytes, std::string& error);
    // Bytes appended so far.
    uint64_t Size() const { return size_; }
    // Flushes, syncs and closes the temporary file.
    bool Finish(std::string& error);
    // Renames the finished temporary file to the target.
    bool Commit(std::string& error);

private:
    std::string targetPath_;
    std::string temporaryPath_;
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
    bool finished_ = false;
    bool committed_ = false;
};
