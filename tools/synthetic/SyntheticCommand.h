#pragma once
// The command line of bscsynth:
//   bscsynth --stars N [--seed S] [--out FOLDER]
#include <ostream>
#include <string>
#include <vector>

// Runs the tool with the arguments after the program name. Returns the exit
// status: 0 when both files were written, 1 when they could not be, 2 for a
// wrong command line.
int RunSyntheticTool(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);
