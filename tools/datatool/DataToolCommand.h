#pragma once
// The command line of bscdata: options, reading the inputs, building the two
// data files, writing them and printing the summary.
#include <ostream>
#include <string>
#include <vector>

struct DataToolOptions {
    std::string catalogPath;     // the Bright Star Catalogue, file "catalog"
    std::string boundariesPath;  // constbnd.dat, B1875.0 vertices
    std::string outputFolder;    // where STARSA.DAT and STARSB.DAT go
};

// The defaults: the public data folder this build was configured with, and
// the current directory.
DataToolOptions DefaultDataToolOptions();

// Runs the tool with the arguments after the program name. The summary goes
// to `out`, problems to `err`. Returns the exit status: 0 when both files
// were written, 1 for bad or missing input or a failed write (no file is
// then replaced or left half-written), 2 for a wrong command line.
int RunDataTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
