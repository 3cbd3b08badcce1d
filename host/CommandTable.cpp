/*
 * Keeps one table of command rows, each tying a name and its word limits to the function that runs
 * it, and finds a row by its name. The lookup walks the table itself, so a new row is found
 * without being registered anywhere else. A command reaches the plug-in through its
 * CommandContext, which loads the library on the first request and hands back the same one
 * afterwards. Words that stand for whole numbers go through IntegerArgument, which throws
 * UsageError for what does not fit 32 bits.
 */
#include <cerrno>
#include <cstdlib>

#include "host/HostCommands.h"

const std::vector<HostCommand>& HostCommands() {
    // Built on the first call and kept until the program ends, so pointers and references to rows
    // stay valid. The two numbers in a row are the fewest and most words and must agree with the
    // help text: "SECTION KEY DEFAULT [CAPACITY]" has three required words and one optional, hence
    // 3 and 4. "SIGNAL_FILE INDEX..." with 2 and 9 means one file and one to eight stars.
    static const std::vector<HostCommand> commands = {
        {"help", "", "list options and commands", 0, 0, RunHelpCommand},
        {"identity", "", "print the plug-in's CatalogInfo (GetCatalogInfo)", 0, 0,
         RunIdentityCommand},
        {"version", "[CAPACITY]",
         "call GetTavorlinVersion with a buffer of CAPACITY + 1 bytes (default 7)", 0, 1,
         RunVersionCommand},
        {"catalog", "CODE", "print the host's catalogue CODE: its info, count and records", 1, 1,
         RunCatalogCommand},
        {"catalog-object", "CODE N SIZE",
         "call GetAnotherCatalogObject with a SIZE-byte buffer, print result and buffer", 3, 3,
         RunCatalogObjectCommand},
        {"ini-get", "SECTION KEY DEFAULT [CAPACITY]", "print RestoreIniString's value", 3, 4,
         RunIniGetCommand},
        {"ini-set", "SECTION KEY VALUE", "store a value with SaveIniString", 3, 3,
         RunIniSetCommand},
        {"host-export", "NAME", "tell whether GetProcAddress finds NAME in Tavorlin.exe", 1, 1,
         RunHostExportCommand},
        {"fault", "", "raise an access violation, to check the crash report", 0, 0,
         RunFaultCommand},
        {"chart", "", "load the catalogue, calculate and draw the chart, write it as PNG", 0, 0,
         RunChartCommand},
        {"detail", "RA_FROM RA_TO DEC_FROM DEC_TO",
         "draw a detail view of an RA/Dec window (degrees) star by star, as PNG", 4, 4,
         RunDetailCommand},
        {"load", "[keep]", "InitCatalog, print the identity's count and flag, then FreeCatalog"
                           " unless keep", 0, 1, RunLoadCommand},
        {"load-free-cycle", "CYCLES", "InitCatalog and FreeCatalog CYCLES times, count failures",
         1, 1, RunLoadFreeCycleCommand},
        {"object", "INDEX [full|brief] [SIZE]",
         "GetCatalogObject into a SIZE-byte buffer (default 66, full), print it decoded", 1, 3,
         RunObjectCommand},
        {"describe", "INDEX [SIZE]",
         "GetObjectStrings after a shown pass, SIZE-byte buffer (default 255): bytes and lines",
         1, 2, RunDescribeCommand},
        {"riseset", "INDEX", "AdvancedInfo after a shown pass: the rising/setting dialog's times",
         1, 1, RunRiseSetCommand},
        {"advanced-text", "SIZE", "GetAdvancedInfoStrings with a SIZE-byte buffer", 1, 1,
         RunAdvancedTextCommand},
        {"timing", "[REPEATS]",
         "best InitCatalog time against a plain read of both data files (default 20 runs)", 0, 1,
         RunTimingCommand},
        {"search", "[SIZE [DIALOGS [QUERY_FILE]]]",
         "open the star search dialog DIALOGS times (default 1) with a SIZE-byte buffer"
         " (default 26), print each star found",
         0, 3, RunSearchCommand},
        {"search-caption", "SIZE", "print the search command's caption (SearchObjDialog action 1)",
         1, 1, RunSearchCaptionCommand},
        {"options", "", "open the star-colour option dialog, print the setting before and after",
         0, 0, RunOptionsCommand},
        {"misuse", "", "call every export with bad indices, sizes and ranges in each catalogue state",
         0, 0, RunMisuseCommand},
        {"hold-open", "PATH SECONDS [RELEASE_FILE]",
         "keep PATH open for writing until SECONDS pass or RELEASE_FILE exists", 2, 3,
         RunHoldOpenCommand},
        {"read-after-signal", "SIGNAL_FILE INDEX...",
         "load, write SIGNAL_FILE.ready, wait for SIGNAL_FILE, then read the stars INDEX...", 2, 9,
         RunReadAfterSignalCommand},
        {"soak", "CYCLES CALLS",
         "CYCLES InitCatalog/FreeCatalog and CALLS mixed calls; handles and memory before/after",
         2, 2, RunSoakCommand},
        {"fp-trap", "",
         "trap floating-point faults, then drive hostile doubles through every export; the"
         " x87 control word and MXCSR after each call and inside each callback",
         0, 0, RunFpTrapCommand},
        {"reload-soak", "ROUNDS DLL",
         "LoadLibrary DLL, InitCatalog, FreeCatalog, FreeLibrary ROUNDS times; handles before"
         " and after, and the kinds gained",
         2, 2, RunReloadSoakCommand},
    };
    return commands;
}

// The comparison is exact, so "Chart" does not find "chart". An unknown name gives null, which the
// caller must test before using the row.
const HostCommand* FindHostCommand(const std::string& name) {
    for (const HostCommand& command : HostCommands())
        if (name == command.name) return &command;
    return nullptr;
}

PluginLibrary& CommandContext::Plugin() {
    // The context owns the library, so the reference returned must not outlive the context. If
    // loading throws, plugin_ stays empty and the next call tries again.
    if (!plugin_) plugin_ = std::make_unique<PluginLibrary>("BSC5P.dll");
    return *plugin_;
}

int32_t IntegerArgument(const std::string& text) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look bad.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, because there *end is already the terminator. "12x" stops at
    // the x and is refused. Where long has 32 bits, 2147483648 is caught by ERANGE; where it is
    // wider, the comparison with INT32_MAX catches it.
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        throw UsageError("not a number: " + text);
    return int32_t(value);
}
