#pragma once
// Whole-file reads, and writes that never leave a half-written target: the
// bytes go to a temporary file beside the target, which is renamed over it
// only once everything has been written.
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file. False, with `error` set to the system's reason, when it
// cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error);

// A file being written under a temporary name in the target's folder. The
// temporary file is removed when the object goes without Commit().
class PendingFile {
public:
    explicit PendingFile(std::string targetPath);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Writes all bytes to the temporary file and closes it. False, with
    // `error` set, on any failure.
    bool Write(const std::vector<uint8_t>& bytes, std::string& error);
    // Renames the written temporary file to the target.
    bool Commit(std::string& error);

private:
    std::string targetPath_;
    std::string temporaryPath_;
    bool written_ = false;
    bool committed_ = false;
};
