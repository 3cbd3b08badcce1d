/*
 * Reads both inputs, builds both data files in memory and only then touches the output folder.
 * RunDataTool drives the steps in that order and returns at the first one that fails. Helpers that
 * work with files return false and put the reason on the error stream, while faults in the input's
 * contents arrive as InputError and are caught here. Other exceptions pass through to the caller.
 */
#include "tools/datatool/DataToolCommand.h"

#include <CLI/CLI.hpp>

#include "catalog/DataFileRecords.h"
#include "tools/datatool/DataFileBuilder.h"
#include "tools/datatool/InputError.h"
#include "tools/datatool/StreamedFile.h"
#include "tools/datatool/ToolCommandLine.h"
#include "tools/datatool/ToolFiles.h"

#ifndef BSC5P_SHARED_DATA
#error "BSC5P_SHARED_DATA must name the public data folder"
#endif

namespace {

// The options: the two inputs and the output folder, each with a value.
void AddOptions(CLI::App& app, DataToolOptions& options) {
    // CLI11 takes a returned text as the error message and an empty one as a pass. This refuses an
    // empty path, and WriteDataFiles relies on that when it looks at the folder's last character.
    const CLI::Validator nonEmpty(
        [](const std::string& value) { return value.empty() ? "needs a value" : ""; }, "");
    // The option is bound to the field by reference, and capture_default_str records the value the
    // field has now for the help text. The defaults must therefore be set before this call.
    app.add_option("--catalog", options.catalogPath, "the catalogue file")
        ->type_name("PATH")
        ->check(nonEmpty)
        ->capture_default_str();
    app.add_option("--boundaries", options.boundariesPath, "the IAU boundaries in B1875.0")
        ->type_name("PATH")
        ->check(nonEmpty)
        ->capture_default_str();
    app.add_option("--out", options.outputFolder,
                   "the folder for the two files, made when it is missing")
        ->type_name("DIR")
        ->check(nonEmpty)
        ->capture_default_str();
}

bool ReadInput(const char* what, const std::string& path, std::string& contents,
               std::ostream& err) {
    std::string reason;
    if (ReadWholeFile(path, contents, reason)) return true;
    err << "bscdata: cannot read the " << what << " file '" << path << "': " << reason << "\n";
    return false;
}

// Makes the folder when it is missing, then writes both files under
// temporary names first, and renames them only when both are complete.
bool WriteDataFiles(const DataFiles& files, const std::string& folder, std::ostream& err) {
    std::string error;
    if (!MakeFolder(folder, error)) {
        err << "bscdata: " << error << "\n";
        return false;
    }
    // "data" and "data/" both give "data/STARSA.DAT". back() needs a folder name that is not
    // empty.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    StreamedFile starsA(prefix + kStarsAFileName);
    StreamedFile starsB(prefix + kStarsBFileName);
    // The chain stops at the first step that fails, so `error` still holds that step's reason when
    // it is printed.
    const auto write = [&error](StreamedFile& file, const std::vector<uint8_t>& bytes) {
        return file.Open(error) && file.Append(bytes, error) && file.Finish(error);
    };
    if (!write(starsA, files.starsA) || !write(starsB, files.starsB) ||
        !starsA.Commit(error) || !starsB.Commit(error)) {
        err << "bscdata: " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace

DataToolOptions DefaultDataToolOptions() {
    // The paths are joined as adjacent string literals, so BSC5P_SHARED_DATA must be defined as a
    // quoted string.
    return {BSC5P_SHARED_DATA "/bsc5/catalog", BSC5P_SHARED_DATA "/constellations/constbnd.dat",
            "."};
}

int RunDataTool(const std::vector<std::string>& arguments, std::ostream& out,
                std::ostream& err) {
    DataToolOptions options = DefaultDataToolOptions();
    CLI::App app("Makes STARSA.DAT and STARSB.DAT from the Bright Star Catalogue.", "bscdata");
    AddOptions(app, options);
    int status = 0;
    if (!ParseToolArguments(app, arguments, out, err, status)) return status;

    std::string catalogText, boundaryText;
    // When the catalogue cannot be read, the boundary file is not tried, so one problem is
    // reported at a time.
    if (!ReadInput("catalogue", options.catalogPath, catalogText, err) ||
        !ReadInput("boundary", options.boundariesPath, boundaryText, err))
        return 1;

    // Declared outside the try block because the result is still needed for writing and for the
    // summary.
    DataFiles files;
    try {
        const ConstellationBoundaries boundaries =
            ConstellationBoundaries::Parse(boundaryText, options.boundariesPath);
        files = BuildDataFiles(catalogText, options.catalogPath, boundaries);
    } catch (const InputError& error) {
        // The message can run over several lines, one for each malformed catalogue line, so the
        // closing remark gets a line of its own.
        err << error.what() << "\nbscdata: bad input, no files written\n";
        return 1;
    }
    // An empty STARSB.DAT cannot be mapped, so the plug-in could not load the pair.
    if (files.summary.starsWritten == 0) {
        err << "bscdata: no star with a position in " << options.catalogPath
            << ", no files written\n";
        return 1;
    }
    if (!WriteDataFiles(files, options.outputFolder, err)) return 1;

    // Printed only after both files are in place, so a failed run never reports a summary.
    out << FormatSummary(files.summary);
    out << "Wrote " << options.outputFolder << "/" << kStarsAFileName << " ("
        << files.starsA.size() << " bytes) and " << options.outputFolder << "/"
        << kStarsBFileName << " (" << files.starsB.size() << " bytes)\n";
    return 0;
}
