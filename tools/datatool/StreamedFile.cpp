/*
 * Wraps a temporary file whose life runs Open, any number of Appends, Finish, Commit. Each step
 * returns false with a message on failure, and Commit refuses to run unless Finish succeeded.
 * Until the commit, the destructor owns the temporary file and deletes it, so callers may simply
 * return early.
 */
#include "tools/datatool/StreamedFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

StreamedFile::StreamedFile(std::string targetPath) : targetPath_(std::move(targetPath)) {}

StreamedFile::~StreamedFile() {
    if (file_) std::fclose(file_);
    if (!temporaryPath_.empty() && !committed_) std::remove(temporaryPath_.c_str());
}

bool StreamedFile::Open(std::string& error) {
    // A dot name in the target's folder: the rename stays on one file system.
    const size_t slash = targetPath_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : targetPath_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? targetPath_ : targetPath_.substr(slash + 1);
    // "out/x.dat" gives "out/.x.dat.XXXXXX"; mkstemp replaces the six X's in place with a unique
    // ending.
    std::string pattern = folder + "." + name + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot create a temporary file beside " + targetPath_ + ": " + std::strerror(errno);
        return false;
    }
    // Stored before anything else can fail, so the destructor can remove the file.
    temporaryPath_ = pattern;
    // mkstemp creates the file readable by its owner alone; the rename would carry that mode over
    // to the target.
    fchmod(fd, 0644);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        error = "cannot write " + temporaryPath_ + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    static constexpr size_t kBlockBytes = 1 << 20;
    // setvbuf has to come before the first write to the stream.
    std::setvbuf(file_, nullptr, _IOFBF, kBlockBytes);
    return true;
}

bool StreamedFile::Append(const std::vector<uint8_t>& bytes, std::string& error) {
    if (!file_) {
        error = "no temporary file open for " + targetPath_;
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        error = "cannot write " + temporaryPath_ + ": " + std::strerror(errno);
        return false;
    }
    size_ += bytes.size();
    return true;
}

bool StreamedFile::Finish(std::string& error) {
    if (!file_) {
        error = "no temporary file open for " + targetPath_;
        return false;
    }
    // fsync covers only what the kernel already has, so the stdio buffer must be flushed first.
    const bool flushed = std::fflush(file_) == 0 && ::fsync(fileno(file_)) == 0;
    // Saved because fclose may overwrite errno.
    const int flushErrno = errno;
    const bool closed = std::fclose(file_) == 0;
    // The stream is gone even when fclose fails, so clearing the pointer keeps the destructor from
    // closing it twice.
    file_ = nullptr;
    if (!flushed || !closed) {
        error = "cannot write " + temporaryPath_ + ": " + std::strerror(flushed ? errno : flushErrno);
        return false;
    }
    finished_ = true;
    return true;
}

bool StreamedFile::Commit(std::string& error) {
    if (!finished_) {
        error = "nothing finished for " + targetPath_;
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
