#pragma once
// Whole-file reads. (Writes that never leave a half-written target are
// StreamedFile's.)
#include <string>

// Reads a whole file. False, with `error` set to the system's reason, when it
// cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error);
