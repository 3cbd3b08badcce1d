#include "tools/datatool/DataToolCommand.h"

#include "catalog/DataFileRecords.h"
#include "tools/datatool/DataFileBuilder.h"
#include "tools/datatool/InputError.h"
#include "tools/datatool/StreamedFile.h"
#include "tools/datatool/ToolFiles.h"

#ifndef BSC5P_SHARED_DATA
#error "BSC5P_SHARED_DATA must name the public data folder"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: bscdata [--catalog PATH] [--boundaries PATH] [--out DIR]\n"
    "Makes STARSA.DAT and STARSB.DAT from the Bright Star Catalogue.\n"
    "  --catalog PATH     the catalogue file (default " BSC5P_SHARED_DATA "/bsc5/catalog)\n"
    "  --boundaries PATH  the IAU boundaries in B1875.0 (default " BSC5P_SHARED_DATA
    "/constellations/constbnd.dat)\n"
    "  --out DIR          the folder for the two files (default: the current directory)\n"
    "  --help             this text\n";

// Accepts "--name value" and "--name=value". Returns false on a wrong
// command line, with `problem` saying why.
bool ParseArguments(const std::vector<std::string>& arguments, DataToolOptions& options,
                    bool& help, std::string& problem) {
    struct Option {
        const char* name;
        std::string* value;
    };
    const Option known[] = {{"--catalog", &options.catalogPath},
                            {"--boundaries", &options.boundariesPath},
                            {"--out", &options.outputFolder}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
            continue;
        }
        bool matched = false;
        for (const Option& option : known) {
            const std::string name = option.name;
            if (argument == name) {
                if (i + 1 >= arguments.size()) {
                    problem = name + " needs a value";
                    return false;
                }
                *option.value = arguments[++i];
                matched = true;
            } else if (argument.rfind(name + "=", 0) == 0) {
                *option.value = argument.substr(name.size() + 1);
                matched = true;
            }
        }
        if (!matched) {
            problem = "unknown argument '" + argument + "'";
            return false;
        }
        if (options.catalogPath.empty() || options.boundariesPath.empty() ||
            options.outputFolder.empty()) {
            problem = "empty value for " + argument;
            return false;
        }
    }
    return true;
}

bool ReadInput(const char* what, const std::string& path, std::string& contents,
               std::ostream& err) {
    std::string reason;
    if (ReadWholeFile(path, contents, reason)) return true;
    err << "bscdata: cannot read the " << what << " file '" << path << "': " << reason << "\n";
    return false;
}

// Writes both files under temporary names first, and renames them only when
// both are complete.
bool WriteDataFiles(const DataFiles& files, const std::string& folder, std::ostream& err) {
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    StreamedFile starsA(prefix + kStarsAFileName);
    StreamedFile starsB(prefix + kStarsBFileName);
    std::string error;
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
    return {BSC5P_SHARED_DATA "/bsc5/catalog", BSC5P_SHARED_DATA "/constellations/constbnd.dat",
            "."};
}

int RunDataTool(const std::vector<std::string>& arguments, std::ostream& out,
                std::ostream& err) {
    DataToolOptions options = DefaultDataToolOptions();
    bool help = false;
    std::string problem;
    if (!ParseArguments(arguments, options, help, problem)) {
        err << "bscdata: " << problem << "\n" << kUsage;
        return 2;
    }
    if (help) {
        out << kUsage;
        return 0;
    }

    std::string catalogText, boundaryText;
    if (!ReadInput("catalogue", options.catalogPath, catalogText, err) ||
        !ReadInput("boundary", options.boundariesPath, boundaryText, err))
        return 1;

    DataFiles files;
    try {
        const ConstellationBoundaries boundaries =
            ConstellationBoundaries::Parse(boundaryText, options.boundariesPath);
        files = BuildDataFiles(catalogText, options.catalogPath, boundaries);
    } catch (const InputError& error) {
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

    out << FormatSummary(files.summary);
    out << "Wrote " << options.outputFolder << "/" << kStarsAFileName << " ("
        << files.starsA.size() << " bytes) and " << options.outputFolder << "/"
        << kStarsBFileName << " (" << files.starsB.size() << " bytes)\n";
    return 0;
}
