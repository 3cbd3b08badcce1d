#pragma once
// The files the host itself opens, by path. A path is UTF-8 inside the host
// and goes to the system through the wide ("W") functions, so a folder whose
// name the ANSI code page cannot spell ("папка" under code page 1252) works
// as well as any. (The plug-in opens its data files by bare name in the
// current folder, whatever its name.)
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

// The path for the wide functions.
std::wstring WidePath(const std::string& path);

// True when `path` names a file (not a folder) that is there.
bool FileExists(const std::string& path);

// The size of the file `path`; nothing when it cannot be read.
std::optional<uint64_t> FileSize(const std::string& path);

// The whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents);

// std::fopen for a UTF-8 path ("wb", "rb").
std::FILE* OpenFile(const std::string& path, const char* mode);

// `path` made absolute against the current folder; throws std::runtime_error.
std::string AbsolutePath(const std::string& path);

// The current folder.
std::string CurrentFolder();

// A path the user typed (the command line is in the ANSI code page) as the
// host keeps it.
std::string PathArgument(const std::string& ansiText);
