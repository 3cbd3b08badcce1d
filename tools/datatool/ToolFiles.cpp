/*
 * Reads a file in blocks until fread returns nothing, then tells the end of the file from an error
 * with ferror. An empty file succeeds with empty contents.
 */
#include "tools/datatool/ToolFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    // Assigned only on success, so a failed read leaves the caller's string untouched.
    contents = std::move(text);
    return true;
}
