/*
 * Generates stars one at a time and streams their records through two in-memory blocks, so memory
 * use does not grow with the star count. Each record in the first file carries the byte offset of
 * its partner in the second, so the two must be appended in step. Both files are filled and
 * finished before either is renamed.
 */
#include "tools/synthetic/SyntheticCatalogue.h"

#include <climits>
#include <vector>

#include "catalog/DataFileCodec.h"
#include "tools/datatool/StarRecords.h"
#include "tools/datatool/StreamedFile.h"
#include "tools/datatool/ToolFiles.h"
#include "tools/synthetic/SyntheticStars.h"

namespace {

// Records are gathered in blocks of this many bytes before they are written.
constexpr size_t kBlockBytes = 1 << 20;

// "out" and "out/" give the same path. An empty folder yields the bare name, since a leading slash
// would point at the root.
std::string PathIn(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

bool WriteSyntheticCatalogue(const std::string& folder, int64_t starCount, uint64_t seed,
                             SyntheticSummary& summary, std::string& error) {
    if (starCount < 1 || starCount > kSyntheticStarsMax) {
        error = "the star count must be 1 to " + std::to_string(kSyntheticStarsMax);
        return false;
    }
    if (!folder.empty() && !MakeFolder(folder, error)) return false;
    StreamedFile fileA(PathIn(folder, kStarsAFileName));
    StreamedFile fileB(PathIn(folder, kStarsBFileName));
    if (!fileA.Open(error) || !fileB.Open(error)) return false;

    SyntheticStars stars(starCount, seed);
    std::vector<uint8_t> blockA, blockB;
    // A block is written out only after a record has taken it to the limit, so it can overshoot by
    // part of a record; the extra room is for that.
    blockA.reserve(kBlockBytes + kStarsARecordSize);
    blockB.reserve(kBlockBytes + StarsBRecordSize(kSpectrumMax, kVariableDesignationMax));
    for (int64_t i = 0; i < starCount; ++i) {
        const SyntheticStar star = stars.Next();
        // Each StarsBRecord follows the one before: its offset is the bytes so far.
        const uint64_t offset = fileB.Size() + blockB.size();
        // Keeps the cast to int32_t below exact: 2147483647 is the last offset that fits.
        if (offset > uint64_t(INT32_MAX)) {
            error = "STARSB.DAT would pass the reach of a 32-bit detailOffset";
            return false;
        }
        AppendStarsARecord(blockA, MakeStarsARecord(star.entry, int32_t(offset)));
        AppendStarsBRecord(blockB, MakeStarsBRecord(star.entry, star.constellation));
        if (blockA.size() >= kBlockBytes) {
            if (!fileA.Append(blockA, error)) return false;
            blockA.clear();
        }
        if (blockB.size() >= kBlockBytes) {
            if (!fileB.Append(blockB, error)) return false;
            blockB.clear();
        }
    }
    // Writes what is left below the block limit; for a small catalogue that is everything.
    if (!fileA.Append(blockA, error) || !fileB.Append(blockB, error)) return false;
    // A write error that surfaces only on flushing stops the run here, while the old pair is still
    // in place.
    if (!fileA.Finish(error) || !fileB.Finish(error)) return false;
    if (!fileB.Commit(error) || !fileA.Commit(error)) return false;
    summary.stars = starCount;
    summary.starsABytes = fileA.Size();
    summary.starsBBytes = fileB.Size();
    return true;
}
