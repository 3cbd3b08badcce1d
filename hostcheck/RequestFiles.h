#pragma once
// The files through which a test asks the running driver for something
// (end the dialog, report the controls): the test writes the request whole,
// the driver answers on its output and then deletes the file, which tells
// the test that the answer is there.
#include <optional>
#include <string>

// The request at `path` without its line end, or nothing while there is none.
std::optional<std::string> ReadRequest(const std::string& path);
