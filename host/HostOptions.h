#pragma once
// What one run of the host is told on its command line, and the option
// groups that fill it. Each group names its options once (OptionEntry) and
// takes their values in one function; host/CommandLine.cpp hands both to the
// parser.
#include <functional>
#include <string>
#include <vector>

#include "host/ChartOptions.h"
#include "host/UsageError.h"

struct HostOptions {
    std::string versionText = "5.10";
    std::string iniPath = "Tavorlin.ini";  // relative to the current directory
    bool saveSettings = false;             // --save: settings given for this run are stored
    int starColours = -1;                  // --star-colours: -1 as stored, 0 off, 1 on
    std::string starNamesPath;             // empty: the names file beside the host, if there
    bool starNames = true;                 // false: the "SNAME" catalogue is empty
    bool constellations = true;            // false: no "CNAME" catalogue
    bool withoutBitDepth = false;          // hide the GetDrawDeviceBitDepth export
    bool answerMessageBoxes = false;       // press OK on every message box, print it
    std::string mainWindowTitle = "Tavorlin";  // a test gives each run its own
    ChartOptions chart;                    // chart, detail: sky, picture, parameters
    double latitudeDegrees = 51.4769;      // rising/setting observer: Greenwich by default
    double longitudeEastDegrees = 0.0;
    double utcOffsetHours = 0.0;           // rising/setting times in this zone
};

// One option: its name, the words of its value ("" for a switch, "RA DEC"
// for two values) and one line of help.
struct OptionEntry {
    const char* name;
    const char* argument;
    const char* summary;
};

// The number of values an option takes: the words of its argument.
int OptionValueCount(const OptionEntry& entry);

// Takes option `name` with its values into `options`; throws UsageError on a
// bad value.
using OptionApplier = std::function<void(const std::string& name,
                                         const std::vector<std::string>& values,
                                         HostOptions& options)>;

struct OptionGroup {
    const char* title;  // the heading in the help text
    std::vector<OptionEntry> entries;
    OptionApplier apply;
};

// Every command: the host's version text, settings and catalogues.
OptionGroup HostSetupOptions();
// The rising/setting observer.
OptionGroup ObserverOptions();
// Which of the chart's options (ChartOptions.h) a command takes.
struct ChartOptionChoice {
    bool place = true;  // where the chart looks: a detail view's window says it instead
    bool tool = true;   // what only a tool driving the plug-in asks for
};
OptionGroup ChartOptionGroup(ChartOptionChoice choice = {});
// The part of the chart's options that a tool's riseset takes: date,
// whether the catalogue is shown, proper names.
OptionGroup SkyOptionGroup();
// --date alone, with the summary of the command that takes it.
OptionGroup DateOptionGroup(const char* summary);

// A number in [low, high]; throws UsageError naming `option` otherwise.
double NumberOption(const std::string& option, const std::string& text, double low,
                    double high);
