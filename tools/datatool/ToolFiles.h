#pragma once
// Whole-file reads and the tools' output folders. (Writes that never leave a
// half-written target are StreamedFile's.)
#include <string>

// Reads a whole file. False, with `error` set to the system's reason, when it
// cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error);

// Makes `folder` and the folders above it that are missing, as the tools do
// with their --out. False, with `error` naming the folder and the reason,
// when it cannot be made (a file stands in the way, no permission).
bool MakeFolder(const std::string& folder, std::string& error);
