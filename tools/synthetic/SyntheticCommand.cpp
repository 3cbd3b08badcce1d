/*
 * Binds the command-line options to local variables, lets the shared parser fill and check them,
 * then writes the catalogue and reports the sizes. Bad arguments end the run before any file is
 * touched.
 */
#include "tools/synthetic/SyntheticCommand.h"

#include <CLI/CLI.hpp>

#include <cstdint>

#include "tools/datatool/ToolCommandLine.h"
#include "tools/synthetic/SyntheticCatalogue.h"

int RunSyntheticTool(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
    CLI::App app("Writes a synthetic STARSA.DAT and STARSB.DAT of N stars. The same N and S give"
                 " the same bytes.",
                 "bscsynth");
    int64_t stars = 0;
    uint64_t seed = 1;
    std::string folder = ".";
    // The option is required, so the initial 0 never reaches the writer. The range check makes a
    // count of 0 or 50000001 a usage error with status 2, not a write failure with status 1.
    app.add_option("--stars", stars, "how many stars")
        ->type_name("N")
        ->required()
        ->check(CLI::Range(int64_t(1), int64_t(kSyntheticStarsMax)));
    app.add_option("--seed", seed, "the seed of the generator")->type_name("S")->capture_default_str();
    app.add_option("--out", folder, "the folder for the two files, made when it is missing")
        ->type_name("FOLDER")
        ->capture_default_str();
    int status = 0;
    // A false return also covers --help, where `status` is 0, so it must be passed on as it is.
    if (!ParseToolArguments(app, arguments, out, err, status)) return status;
    SyntheticSummary summary;
    std::string error;
    if (!WriteSyntheticCatalogue(folder, stars, seed, summary, error)) {
        err << "bscsynth: " << error << "\n";
        return 1;
    }
    out << "bscsynth: " << summary.stars << " stars (seed " << seed << "), STARSA.DAT "
        << summary.starsABytes << " bytes, STARSB.DAT " << summary.starsBBytes << " bytes in "
        << folder << "\n";
    return 0;
}
