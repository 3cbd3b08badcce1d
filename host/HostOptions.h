#pragma once
// The host's command line: options first, then a command and its arguments.
#include <stdexcept>
#include <string>
#include <vector>

#include "host/ChartOptions.h"

struct HostOptions {
    std::string versionText = "5.10";
    std::string iniPath = "Tavorlin.ini";  // relative to the current directory
    std::string starNamesPath;             // empty: the "SNAME" catalogue is empty
    bool constellations = true;            // false: no "CNAME" catalogue
    bool withoutBitDepth = false;          // hide the GetDrawDeviceBitDepth export
    bool answerMessageBoxes = false;       // press OK on every message box, print it
    std::string mainWindowTitle = "Tavorlin";  // a test gives each run its own
    ChartOptions chart;                    // chart, detail: sky, picture, parameters
    double latitudeDegrees = 51.4769;      // rising/setting observer: Greenwich by default
    double longitudeEastDegrees = 0.0;
    double utcOffsetHours = 0.0;           // rising/setting times in this zone
    bool help = false;
    std::vector<std::string> command;      // command name, then its arguments
};

// A command line the host cannot act on; main reports it with exit code 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

HostOptions ParseHostOptions(int argc, char** argv);

// One line per option, for the help text.
void PrintOptionsHelp();
