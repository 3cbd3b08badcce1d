#include "tools/synthetic/SyntheticCommand.h"

#include <cerrno>
#include <cstdlib>

#include "tools/synthetic/SyntheticCatalogue.h"

namespace {

constexpr const char* kUsage =
    "Usage: bscsynth --stars N [--seed S] [--out FOLDER]\n"
    "Writes a synthetic STARSA.DAT and STARSB.DAT of N stars (1 to 50000000) into\n"
    "FOLDER (default: the current directory). The same N and S (default 1) give\n"
    "the same bytes.\n";

// A whole decimal number with nothing after it.
bool ParseUnsigned(const std::string& text, unsigned long long& value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && *end == 0;
}

}  // namespace

int RunSyntheticTool(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
    unsigned long long stars = 0, seed = 1;
    bool haveStars = false;
    std::string folder = ".";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            err << "bscsynth: " << option << ": missing value\n" << kUsage;
            return 2;
        }
        const std::string& value = arguments[++i];
        if (option == "--stars" && ParseUnsigned(value, stars)) {
            haveStars = true;
        } else if (option == "--seed" && ParseUnsigned(value, seed)) {
        } else if (option == "--out") {
            folder = value;
        } else {
            err << "bscsynth: bad argument '" << option << " " << value << "'\n" << kUsage;
            return 2;
        }
    }
    if (!haveStars || stars < 1 || stars > (unsigned long long)kSyntheticStarsMax) {
        err << kUsage;
        return 2;
    }
    SyntheticSummary summary;
    std::string error;
    if (!WriteSyntheticCatalogue(folder, int64_t(stars), seed, summary, error)) {
        err << "bscsynth: " << error << "\n";
        return 1;
    }
    out << "bscsynth: " << summary.stars << " stars (seed " << seed << "), STARSA.DAT "
        << summary.starsABytes << " bytes, STARSB.DAT " << summary.starsBBytes << " bytes in "
        << folder << "\n";
    return 0;
}
