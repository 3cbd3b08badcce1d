#include "host/HostOptions.h"

#include <cstdio>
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
    {"--help", "", "this text"},
};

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
}
