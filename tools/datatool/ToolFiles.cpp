/*
 * Reads whole files in 64 KiB blocks and creates folder trees, passing system failures back as
 * text in `error`.
 */
#include "tools/datatool/ToolFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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
    // Saved before fclose, which may itself change errno and so hide why the read failed.
    const int readErrno = errno;  // a folder opens but cannot be read
    std::fclose(file);
    if (failed) {
        error = std::strerror(readErrno);
        return false;
    }
    // The caller's string is replaced only after a complete read, so a failure leaves it as it
    // was. An empty file succeeds with an empty string.
    contents = std::move(text);
    return true;
}

bool MakeFolder(const std::string& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    // create_directories reports no error for a folder that is there already.
    if (!code && std::filesystem::is_directory(folder, code)) return true;
    error = "cannot create the folder '" + folder + "': " +
            (code ? code.message() : std::string("a file of that name is in the way"));
    return false;
}
