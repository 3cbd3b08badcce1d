#pragma once
// Files the host looks for by path.
#include <string>

// True when `path` names a file (not a folder) that is there.
bool FileExists(const std::string& path);
