#pragma once
// The data tools' command lines on CLI11, the same way for each: --help on
// `out` with exit status 0; a wrong option or value named on `err` with
// exit status 2.
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

constexpr int kToolUsageStatus = 2;

// Parses the arguments after the program name into `app`. Returns true when
// the tool is to run; false when it is done, with `status` set: 0 after the
// help text, 2 after a wrong command line.
bool ParseToolArguments(CLI::App& app, const std::vector<std::string>& arguments,
                        std::ostream& out, std::ostream& err, int& status);

// "tool: problem" and where the options are, on `err`; returns 2.
int ReportUsageError(const CLI::App& app, const std::string& problem, std::ostream& err);
