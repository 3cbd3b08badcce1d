#include "tools/datatool/ToolFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    std::string text;
    char block[65536];
    size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, n);
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;  // a folder opens but cannot be read
    std::fclose(file);
    if (failed) {
        error = std::strerror(readErrno);
        return false;
    }
    contents = std::move(text);
    return true;
}

PendingFile::PendingFile(std::string targetPath) : targetPath_(std::move(targetPath)) {}

PendingFile::~PendingFile() {
    if (!temporaryPath_.empty() && !committed_) std::remove(temporaryPath_.c_str());
}

bool PendingFile::Write(const std::vector<uint8_t>& bytes, std::string& error) {
    // A dot name in the same folder: the rename stays within one file system.
    const size_t slash = targetPath_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : targetPath_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? targetPath_ : targetPath_.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot create a temporary file beside " + targetPath_ + ": " + std::strerror(errno);
        return false;
    }
    temporaryPath_ = pattern;
    fchmod(fd, 0644);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + temporaryPath_ + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += size_t(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        error = "cannot write " + temporaryPath_ + ": " + std::strerror(errno);
        return false;
    }
    written_ = true;
    return true;
}

bool PendingFile::Commit(std::string& error) {
    if (!written_) {
        error = "nothing written for " + targetPath_;
        return false;
    }
    if (std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) {
        error = "cannot rename " + temporaryPath_ + " to " + targetPath_ + ": " +
                std::strerror(errno);
        return false;
    }
    committed_ = true;
    return true;
}
