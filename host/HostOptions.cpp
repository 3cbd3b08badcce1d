/*
 * Builds the option groups that the command line offers and stores the values given for them in
 * HostOptions. Each group pairs its help entries with a function that is called with one option's
 * name and values, and numbers pass through NumberOption for their range check. The chart's
 * entries come from ChartOptionHelpTable; the sky and date groups are cut from that chart group
 * and share its applier, so their values are read the same way.
 */
#include "host/HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/HostFiles.h"

namespace {

// Compared with the names in the chart's table: a name spelt differently there would silently drop
// out of the sky group.
const char* const kSkyOptionNames[] = {"--date", "--catalogue-hidden", "--names"};

}  // namespace

// Counts words parted by white space: "RA DEC" gives 2, "on|off" gives 1 and the empty argument of
// a switch gives 0.
int OptionValueCount(const OptionEntry& entry) {
    std::istringstream words(entry.argument);
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

double NumberOption(const std::string& option, const std::string& text, double low,
                    double high) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, since strtod would stop at its terminator and return 0. Text
    // left over, as in "12x", is refused by the second test. The range is written as a negated
    // "inside" so that "nan", which strtod accepts, fails it too; both limits are allowed.
    if (text.empty() || *end != '\0' || errno == ERANGE || !(value >= low && value <= high)) {
        std::ostringstream message;
        message << option << " needs a number from " << low << " to " << high << ", not "
                << text;
        throw UsageError(message.str());
    }
    return value;
}

OptionGroup HostSetupOptions() {
    return {"Host options (every command)",
            {
                {"--version-text", "TEXT", "version text that GetTavorlinVersion reports"
                                           " (default 5.10; a text ending in R makes the host"
                                           " Russian)"},
                {"--ini", "PATH", "settings file of RestoreIniString/SaveIniString"
                                  " (default Tavorlin.ini in the current directory)"},
                {"--star-colours", "on|off", "the plug-in's star colours (its option"
                                             " dialog's setting) for this run"},
                {"--save", "", "store the settings this run changes (--star-colours) in the"
                               " settings file; without it they last for this run only"},
                {"--star-names", "PATH", "IAU star-names file for the SNAME catalogue"
                                         " (default: IAU-CSN.txt beside Tavorlin.exe)"},
                {"--no-star-names", "", "serve an empty SNAME catalogue"},
                {"--no-constellations", "", "serve no CNAME catalogue"},
            },
            [](const std::string& name, const std::vector<std::string>& values,
               HostOptions& options) {
                // values[0] is read only for options whose entry names an argument; the switches
                // come with no values, so their branches must not touch it.
                if (name == "--version-text") options.versionText = values[0];
                else if (name == "--ini") options.iniPath = PathArgument(values[0]);
                else if (name == "--star-colours")
                    options.starColours = OnOffValue(name, values[0]) ? 1 : 0;
                else if (name == "--save") options.saveSettings = true;
                else if (name == "--star-names") {
                    if (values[0].empty()) throw UsageError("--star-names needs a path");
                    options.starNamesPath = PathArgument(values[0]);
                    // --star-names also turns the names back on, so of --star-names and
                    // --no-star-names the one applied last decides.
                    options.starNames = true;
                } else if (name == "--no-star-names") options.starNames = false;
                else if (name == "--no-constellations") options.constellations = false;
            }};
}

OptionGroup ObserverOptions() {
    return {"Observer",
            {
                {"--latitude", "DEGREES", "observer's latitude, north positive"
                                          " (default 51.4769, Greenwich)"},
                {"--longitude", "DEGREES", "observer's longitude, east positive (default 0)"},
                {"--utc-offset", "HOURS", "times in the zone UT + HOURS (default 0)"},
            },
            [](const std::string& name, const std::vector<std::string>& values,
               HostOptions& options) {
                if (name == "--latitude")
                    options.latitudeDegrees = NumberOption(name, values[0], -90, 90);
                else if (name == "--longitude")
                    options.longitudeEastDegrees = NumberOption(name, values[0], -180, 360);
                else if (name == "--utc-offset")
                    options.utcOffsetHours = NumberOption(name, values[0], -14, 14);
            }};
}

OptionGroup ChartOptionGroup(ChartOptionChoice choice) {
    OptionGroup group;
    group.title = "Chart options";
    // The choice filters only the entries offered. The applier below is the same for every choice
    // and does not check a name against them.
    for (const ChartOptionHelp& help : ChartOptionHelpTable()) {
        if ((help.role == ChartOptionRole::Place && !choice.place) ||
            (help.role == ChartOptionRole::Tool && !choice.tool))
            continue;
        group.entries.push_back({help.name, help.argument, help.summary});
    }
    group.apply = [](const std::string& name, const std::vector<std::string>& values,
                     HostOptions& options) {
        // The count starts afresh for each option, and the parser draws its values one at a time:
        // for two values, values[0] and then values[1]. Asking for more than were given throws
        // from at().
        size_t next = 0;
        ParseChartOption(name, [&] { return values.at(next++); }, options.chart);
    };
    return group;
}

OptionGroup SkyOptionGroup() {
    OptionGroup chart = ChartOptionGroup();
    OptionGroup sky;
    sky.title = "Sky options";
    // The chart table's order is kept, not that of kSkyOptionNames.
    for (const OptionEntry& entry : chart.entries)
        for (const char* name : kSkyOptionNames)
            if (std::string(entry.name) == name) sky.entries.push_back(entry);
    sky.apply = chart.apply;
    return sky;
}

OptionGroup DateOptionGroup(const char* summary) {
    OptionGroup date;
    date.title = "Options";
    // The entry keeps the pointer, not a copy of the text, so the summary must outlive the group;
    // a string literal does.
    date.entries.push_back({"--date", "YYYY-MM-DD", summary});
    // The applier captures nothing, so it stays valid after the temporary chart group is gone.
    date.apply = ChartOptionGroup().apply;
    return date;
}
