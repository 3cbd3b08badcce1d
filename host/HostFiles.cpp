/*
 * Turns the host's UTF-8 paths into wide ones for the Windows calls and turns the paths Windows
 * returns back into UTF-8. Opening, testing and measuring files go through WidePath, and
 * ReadWholeFile builds on OpenFile. No state is kept between calls.
 */
#include "host/HostFiles.h"

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "host/AnsiText.h"

std::wstring WidePath(const std::string& path) { return Utf8ToWide(path); }

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<uint64_t> FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // The size comes in two 32-bit halves; widening before the shift keeps the high one. High 1
    // and low 0 give 4294967296.
    return (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
    // The file is closed on every way out; a null from OpenFile is never passed to fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(path, "rb"), std::fclose);
    if (!file) return false;
    std::string text;
    char block[65536];
    size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file.get())) > 0) text.append(block, n);
    // fread returns 0 at the end of the file and on an error alike, so ferror tells them apart.
    // The caller's contents change only after a complete read.
    if (std::ferror(file.get()) != 0) return false;
    contents = std::move(text);
    return true;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return _wfopen(WidePath(path).c_str(), Utf8ToWide(mode).c_str());
}

std::string AbsolutePath(const std::string& path) {
    const std::wstring wide = WidePath(path);
    // Asked with no buffer, the call returns the length with the terminator; the second call
    // returns it without. A second result of `needed` or more therefore means the path did not
    // fit.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) throw std::runtime_error("bad path " + path);
    std::vector<wchar_t> full(needed);
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) throw std::runtime_error("bad path " + path);
    return WideToUtf8(std::wstring(full.data(), length));
}

std::string CurrentFolder() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> folder(needed + 1);
    const DWORD length = GetCurrentDirectoryW(DWORD(folder.size()), folder.data());
    return length > 0 && length < folder.size() ? WideToUtf8(std::wstring(folder.data(), length))
                                                : std::string(".");
}

std::string PathArgument(const std::string& ansiText) { return AnsiToUtf8(ansiText); }
