/*
 * Registers the test driver's own commands from one table, so that name, help text, word limits
 * and handler of a command stand together. AddCheckCommands walks the table once, hands each row
 * to the host's command line and attaches the same option groups to each command. No handler runs
 * here: the table only carries its address, and the handler later finds its words in the
 * CommandContext.
 */
#include "hostcheck/CheckCommands.h"

#include <CLI/CLI.hpp>

namespace {

// One row of the table. Rows are filled by position, so the order of the fields matters: minWords
// and maxWords swapped would still compile.
struct CheckCommand {
    // The three texts point to string literals, which live as long as the program, so a row owns
    // nothing.
    const char* name;
    // Square brackets mark words that may be left out. This text and the two limits below are kept
    // in agreement by hand.
    const char* words;  // for the help text, e.g. "SECTION KEY DEFAULT"
    const char* summary;
    // Handlers index their arguments up to this count without testing the size:
    // RunCatalogObjectCommand reads arguments[0] to arguments[2], so its row must say 3. Words
    // beyond it are optional, and the handler has to check for them, as RunDescribeBytesCommand
    // does before reading SIZE.
    int minWords;
    // Equal to minWords where the count is fixed. For read-after-signal the range 2 to 9 means the
    // signal file and one to eight star indices.
    int maxWords;
    // Limits on values, as opposed to the number of words, are the handler's task: advanced-text
    // throws UsageError for a SIZE of 5000.
    int (*run)(CommandContext& context);
    // Dialog for search, which opens the star search dialog; search-caption asks only for a text
    // and is Plain.
    CommandKind kind;
};

// A new command needs a row here, a declaration in the header and a definition with the same
// signature. Long summaries are split into adjacent literals, which the compiler joins without a
// gap, so each later piece begins with its own space. Nested brackets, as in search, mean that a
// word can be given only with those before it: QUERY_FILE needs SIZE and DIALOGS.
const CheckCommand kCheckCommands[] = {
    {"identity", "", "print the plug-in's CatalogInfo (GetCatalogInfo)", 0, 0, RunIdentityCommand,
     CommandKind::Plain},
    {"version", "[CAPACITY]",
     "call GetTavorlinVersion with a buffer of CAPACITY + 1 bytes (default 7)", 0, 1,
     RunVersionCommand, CommandKind::Plain},
    {"catalog", "CODE", "print the host's catalogue CODE: its info, count and records", 1, 1,
     RunCatalogCommand, CommandKind::Plain},
    {"catalog-object", "CODE N SIZE",
     "call GetAnotherCatalogObject with a SIZE-byte buffer, print result and buffer", 3, 3,
     RunCatalogObjectCommand, CommandKind::Plain},
    {"ini-get", "SECTION KEY DEFAULT [CAPACITY]", "print RestoreIniString's value", 3, 4,
     RunIniGetCommand, CommandKind::Plain},
    {"ini-set", "SECTION KEY VALUE", "store a value with SaveIniString", 3, 3, RunIniSetCommand,
     CommandKind::Plain},
    {"host-export", "NAME", "tell whether GetProcAddress finds NAME in Tavorlin.exe", 1, 1,
     RunHostExportCommand, CommandKind::Plain},
    {"fault", "", "raise an access violation, to check the crash report", 0, 0, RunFaultCommand,
     CommandKind::Plain},
    {"load", "[keep]",
     "InitCatalog, print the identity's count and flag, then FreeCatalog unless keep", 0, 1,
     RunLoadCommand, CommandKind::Plain},
    {"load-free-cycle", "CYCLES", "InitCatalog and FreeCatalog CYCLES times, count failures", 1,
     1, RunLoadFreeCycleCommand, CommandKind::Plain},
    {"object", "INDEX [full|brief] [SIZE]",
     "GetCatalogObject into a SIZE-byte buffer (default 66, full), print it decoded", 1, 3,
     RunObjectCommand, CommandKind::Plain},
    {"describe", "INDEX [SIZE]",
     "GetObjectStrings after a shown pass, SIZE-byte buffer (default 255): bytes and lines", 1,
     2, RunDescribeBytesCommand, CommandKind::Plain},
    {"advanced-text", "SIZE", "GetAdvancedInfoStrings with a SIZE-byte buffer", 1, 1,
     RunAdvancedTextCommand, CommandKind::Plain},
    {"timing", "[REPEATS]",
     "InitCatalog against its file work and a plain read of both data files (default 20"
     " rounds)",
     0, 1, RunTimingCommand, CommandKind::Plain},
    {"timing-first", "load|read|filework|load-after-WARM",
     "time one first InitCatalog, plain read into new memory, or file work in this process;"
     " load-after-WARM: the first InitCatalog after one warm-up (filework, setting, pages,"
     " pages-kept, load)",
     1, 1, RunFirstTimingCommand, CommandKind::Plain},
    {"search", "[SIZE [DIALOGS [QUERY_FILE]]]",
     "open the star search dialog DIALOGS times (default 1) with a SIZE-byte buffer (default"
     " 26), print each star found",
     0, 3, RunSearchProbeCommand, CommandKind::Dialog},
    {"search-caption", "SIZE", "print the search command's caption (SearchObjDialog action 1)",
     1, 1, RunSearchCaptionCommand, CommandKind::Plain},
    {"misuse", "", "call every export with bad indices, sizes and ranges in each catalogue state",
     0, 0, RunMisuseCommand, CommandKind::Plain},
    {"hold-open", "PATH SECONDS [RELEASE_FILE]",
     "keep PATH open for writing until SECONDS pass or RELEASE_FILE exists", 2, 3,
     RunHoldOpenCommand, CommandKind::Plain},
    {"read-after-signal", "SIGNAL_FILE INDEX...",
     "load, write SIGNAL_FILE.ready, wait for SIGNAL_FILE, then read the stars INDEX...", 2, 9,
     RunReadAfterSignalCommand, CommandKind::Plain},
    {"soak", "CYCLES CALLS",
     "CYCLES InitCatalog/FreeCatalog and CALLS mixed calls; handles and memory before/after", 2,
     2, RunSoakCommand, CommandKind::Plain},
    {"fp-trap", "",
     "trap floating-point faults, then drive hostile doubles through every export; the x87"
     " control word and MXCSR after each call and inside each callback",
     0, 0, RunFpTrapCommand, CommandKind::Plain},
    {"fp-states", "",
     "for each of a table of host floating-point settings, every star's records, description,"
     " projected positions, hit rectangles and rising/setting position, compared with those"
     " under 0x037f / 0x1f80; the setting after each call and inside each callback",
     0, 0, RunFpStatesCommand, CommandKind::Plain},
    {"reload-soak", "ROUNDS DLL",
     "LoadLibrary DLL, InitCatalog, FreeCatalog, FreeLibrary ROUNDS times; handles before and"
     " after, and the kinds gained",
     2, 2, RunReloadSoakCommand, CommandKind::Plain},
};

}  // namespace

// Commands are added in table order. The rows are read and not changed, and the command line must
// outlive the references taken in the loop.
void AddCheckCommands(HostCommandLine& commandLine) {
    for (const CheckCommand& command : kCheckCommands) {
        // Held by reference, so the groups below are added to the registered command itself.
        CLI::App& app = commandLine.AddCommand(command.name, command.summary, command.run,
                                               command.words, command.minWords,
                                               command.maxWords, command.kind);
        // Each takes the chart's options, as the commands did before the
        // driver had one of its own: a run of the misuse suite is a chart.
        commandLine.AddGroup(app, ChartOptionGroup());
        // Added for every row alike: the table has no field by which a command could decline an
        // option group.
        commandLine.AddGroup(app, ObserverOptions());
    }
}
