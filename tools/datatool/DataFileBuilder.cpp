/*
 * Builds both data files in memory from the catalogue text. Each line is parsed and given a
 * constellation, and lines with errors are collected so that one run reports them all. Only when
 * there are none are the stars sorted by brightness and written, each detail record going into
 * STARSB.DAT and its offset into the matching STARSA.DAT record. Skipped entries and doubtful
 * constellations are noted in a BuildSummary along the way, which FormatSummary turns into text.
 */
#include "tools/datatool/DataFileBuilder.h"

#include <algorithm>
#include <cstring>

#include "catalog/DataFileCodec.h"
#include "constellations/Constellations.h"
#include "tools/datatool/InputError.h"
#include "tools/datatool/StarRecords.h"

namespace {

struct PlacedStar {
    CatalogEntry entry;
    int constellation;  // record number written to STARSB.DAT
};

// Serpens is one constellation in the catalogue's names and two parts in the
// table; the first three characters of a code compare the constellations.
bool SameConstellation(int a, int b) {
    // Both numbers must be above 0 before they index the table, where record n is element n - 1.
    return a == b || (a > 0 && b > 0 &&
                      std::strncmp(kConstellations[a - 1].code, kConstellations[b - 1].code, 3) == 0);
}

PlacedStar PlaceStar(const CatalogEntry& entry, const std::string& where,
                     const ConstellationBoundaries& boundaries, BuildSummary& summary) {
    // Looked up for named stars as well, so that the name can be compared and a position outside
    // every polygon is an error for any star.
    const int byPosition = boundaries.ConstellationAtJ2000(entry.raDegrees, entry.decDegrees);
    if (byPosition == 0)
        throw InputError(where + ": no constellation boundary holds the position");
    if (entry.nameConstellation.empty()) {
        ++summary.constellationFromPosition;
        return {entry, byPosition};
    }
    int named = ConstellationNumberForCode(entry.nameConstellation.c_str());
    if (!SameConstellation(named, byPosition)) {
        // The catalogue's name wins over the position; the difference is only noted for the
        // summary.
        summary.disagreements.push_back({entry.hrNumber, entry.nameField, named, byPosition});
    } else {
        named = byPosition;  // picks the part of Serpens
    }
    return {entry, named};
}

// Puts "HR" before the first number only, as in "HR 92, 95"; an empty list gives an empty string.
std::string HrList(const std::vector<int>& hrNumbers) {
    std::string text;
    for (size_t i = 0; i < hrNumbers.size(); ++i) {
        text += (i == 0 ? "HR " : ", ");
        text += std::to_string(hrNumbers[i]);
    }
    return text;
}

std::string Stars(int count) { return std::to_string(count) + (count == 1 ? " star" : " stars"); }

}  // namespace

DataFiles BuildDataFiles(std::string_view catalogText, const std::string& catalogName,
                         const ConstellationBoundaries& boundaries) {
    DataFiles files;
    BuildSummary& summary = files.summary;
    std::vector<PlacedStar> stars;
    std::string errors;

    size_t position = 0;
    int lineNumber = 0;
    while (position < catalogText.size()) {
        size_t end = catalogText.find('\n', position);
        if (end == std::string_view::npos) end = catalogText.size();
        const std::string_view line = catalogText.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        const std::string where = catalogName + ":" + std::to_string(lineNumber);
        try {
            const CatalogEntry entry = ParseCatalogLine(line, where);
            if (!entry.hasPosition) {
                // Not an error: the entry is listed in the summary and gets no record.
                summary.skippedWithoutPosition.push_back(entry.hrNumber);
                continue;
            }
            // PlaceStar throws the same InputError as the parser, so a star that cannot be placed
            // is collected like a malformed line.
            stars.push_back(PlaceStar(entry, where, boundaries, summary));
        } catch (const InputError& error) {
            if (!errors.empty()) errors += '\n';
            errors += error.what();
        }
    }
    summary.catalogueLines = lineNumber;
    // Thrown only after the last line, with one message per line of text. No partial files leave
    // this function.
    if (!errors.empty()) throw InputError(errors);

    // The HR number settles equal magnitudes. std::sort does not keep equal elements in order, so
    // this makes the output the same on every run.
    std::sort(stars.begin(), stars.end(), [](const PlacedStar& a, const PlacedStar& b) {
        if (a.entry.magnitude != b.entry.magnitude) return a.entry.magnitude < b.entry.magnitude;
        return a.entry.hrNumber < b.entry.hrNumber;
    });
    for (const PlacedStar& star : stars) {
        // Taken before the append, when the size of STARSB.DAT so far is exactly where this star's
        // record will begin.
        const int32_t detailOffset = int32_t(files.starsB.size());
        AppendStarsBRecord(files.starsB, MakeStarsBRecord(star.entry, star.constellation));
        AppendStarsARecord(files.starsA, MakeStarsARecord(star.entry, detailOffset));
    }
    summary.starsWritten = int(stars.size());
    return files;
}

std::string FormatSummary(const BuildSummary& summary) {
    std::string text;
    text += "Catalogue lines read: " + std::to_string(summary.catalogueLines) + "\n";
    text += "Stars written: " + std::to_string(summary.starsWritten) + "\n";
    text += "Entries skipped, no position: " +
            std::to_string(summary.skippedWithoutPosition.size());
    if (!summary.skippedWithoutPosition.empty())
        text += " (" + HrList(summary.skippedWithoutPosition) + ")";
    text += "\n";
    text += "Constellation from the position (no name in the catalogue): " +
            Stars(summary.constellationFromPosition) + "\n";
    text += "Named constellation differs from the position: " +
            Stars(int(summary.disagreements.size())) + "\n";
    for (const ConstellationDisagreement& d : summary.disagreements) {
        // Both numbers are at least 1 here: the parser turned away unknown names, and PlaceStar
        // threw for a position without a constellation.
        text += "  HR " + std::to_string(d.hrNumber) + "  \"" + d.nameField + "\"  named " +
                kConstellations[d.namedConstellation - 1].code + ", position " +
                kConstellations[d.positionConstellation - 1].code + "\n";
    }
    return text;
}
