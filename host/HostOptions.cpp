#include "host/HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct OptionHelp {
    const char* name;
    const char* argument;
    const char* summary;
};

const OptionHelp kOptionHelp[] = {
    {"--version-text", "TEXT", "version text that GetTavorlinVersion reports (default 5.10;"
                               " a text ending in R makes the host Russian)"},
    {"--ini", "PATH", "settings file of RestoreIniString/SaveIniString"
                      " (default Tavorlin.ini in the current directory)"},
    {"--star-names", "PATH", "IAU star-names file for the SNAME catalogue (default: empty)"},
    {"--no-constellations", "", "serve no CNAME catalogue"},
    {"--without-bit-depth", "", "hide the GetDrawDeviceBitDepth export from the plug-in"},
    {"--answer-message-boxes", "", "press OK on every message box and print its caption and"
                                   " text (for tests)"},
    {"--title", "TEXT", "title of the main window, shown during dialog commands"
                        " (default Tavorlin)"},
    {"--latitude", "DEGREES", "rising/setting observer's latitude, north positive"
                              " (default 51.4769, Greenwich)"},
    {"--longitude", "DEGREES", "rising/setting observer's longitude, east positive (default 0)"},
    {"--utc-offset", "HOURS", "rising/setting times in the zone UT + HOURS (default 0)"},
    {"--help", "", "this text"},
};

// A number option's value within [low, high].
double NumberOption(const char* option, const std::string& text, int low, int high) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value >= low && value <= high))
        throw UsageError(std::string(option) + " needs a number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not " + text);
    return value;
}

}  // namespace

HostOptions ParseHostOptions(int argc, char** argv) {
    HostOptions options;
    int i = 1;
    auto valueOf = [&](const char* option) -> std::string {
        if (i + 1 >= argc) throw UsageError(std::string(option) + " needs a value");
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--version-text") == 0) {
            options.versionText = valueOf(arg);
        } else if (std::strcmp(arg, "--ini") == 0) {
            options.iniPath = valueOf(arg);
        } else if (std::strcmp(arg, "--star-names") == 0) {
            options.starNamesPath = valueOf(arg);
        } else if (std::strcmp(arg, "--no-constellations") == 0) {
            options.constellations = false;
        } else if (std::strcmp(arg, "--without-bit-depth") == 0) {
            options.withoutBitDepth = true;
        } else if (std::strcmp(arg, "--answer-message-boxes") == 0) {
            options.answerMessageBoxes = true;
        } else if (std::strcmp(arg, "--title") == 0) {
            options.mainWindowTitle = valueOf(arg);
        } else if (ParseChartOption(arg, [&] { return valueOf(arg); }, options.chart)) {
            // a chart option, taken with its values
        } else if (std::strcmp(arg, "--latitude") == 0) {
            options.latitudeDegrees = NumberOption(arg, valueOf(arg), -90, 90);
        } else if (std::strcmp(arg, "--longitude") == 0) {
            options.longitudeEastDegrees = NumberOption(arg, valueOf(arg), -180, 360);
        } else if (std::strcmp(arg, "--utc-offset") == 0) {
            options.utcOffsetHours = NumberOption(arg, valueOf(arg), -14, 14);
        } else if (std::strcmp(arg, "--help") == 0) {
            options.help = true;
        } else if (std::strncmp(arg, "--", 2) == 0) {
            throw UsageError(std::string("unknown option ") + arg);
        } else {
            break;
        }
    }
    for (; i < argc; ++i) options.command.push_back(argv[i]);
    return options;
}

void PrintOptionsHelp() {
    for (const OptionHelp& option : kOptionHelp) {
        std::string left = std::string(option.name) +
                           (option.argument[0] ? std::string(" ") + option.argument : "");
        std::printf("  %-26s %s\n", left.c_str(), option.summary);
    }
    PrintChartOptionsHelp();
}
