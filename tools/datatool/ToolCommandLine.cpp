#include "tools/datatool/ToolCommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>

bool ParseToolArguments(CLI::App& app, const std::vector<std::string>& arguments,
                        std::ostream& out, std::ostream& err, int& status) {
    app.set_help_flag("-h,--help", "this text");
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        status = 0;
        return false;
    } catch (const CLI::RequiredError& error) {
        // A word the tool does not know explains a missing one better
        // ("--bogus" rather than "STARSA.DAT is required").
        const std::vector<std::string> extras = app.remaining();
        status = ReportUsageError(
            app, extras.empty() ? error.what() : "unknown option or word " + extras.front(), err);
        return false;
    } catch (const CLI::ParseError& error) {
        status = ReportUsageError(app, error.what(), err);
        return false;
    }
    return true;
}

int ReportUsageError(const CLI::App& app, const std::string& problem, std::ostream& err) {
    err << app.get_name() << ": " << problem << "\nRun '" << app.get_name()
        << " --help' for the options.\n";
    return kToolUsageStatus;
}
