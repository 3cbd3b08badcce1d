/*
 * Parses the star name table into records sorted by HR number. Lines are skipped until a header
 * row fixes the column positions; each later row is cut at those positions, and rows without an HR
 * designation are dropped.
 */
#include "host/StarNamesFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "host/AnsiText.h"
#include "host/HostFiles.h"

namespace {

std::string Trimmed(const std::string& text) {
    // The \r matters for files with CRLF line ends, since getline removes only the \n.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "HR 897" gives 897; anything else 0.
int HrNumberOf(const std::string& designation) {
    if (designation.compare(0, 3, "HR ") != 0) return 0;
    const std::string digits = designation.substr(3);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(digits.c_str());
}

}  // namespace

std::vector<StarNameRecord> ReadStarNames(const std::string& path) {
    std::string contents;
    if (!ReadWholeFile(path, contents))
        throw std::runtime_error("cannot read star names from " + path);
    std::istringstream file(contents);

    // Columns are fixed-width and names contain spaces ("Cor Caroli"), so the
    // header row gives where the Name and Designation columns lie.
    size_t designationStart = std::string::npos;
    // With Designation at 36 and IDa at 49, characters 0 to 35 of a row hold the name and 36 to 48
    // the designation.
    size_t designationEnd = std::string::npos;
    std::vector<StarNameRecord> records;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        // While designationStart is npos the header is still being sought. A line that fails the
        // test below sets it back to npos, so the next line is tried.
        if (designationStart == std::string::npos) {
            designationStart = line.find("Designation");
            designationEnd = line.find("IDa");
            if (line.compare(0, 4, "Name") != 0 || designationStart == std::string::npos ||
                designationEnd == std::string::npos || designationEnd <= designationStart)
                designationStart = std::string::npos;
            continue;
        }
        // A row ending before the column has no designation, and substr would throw if the start
        // lay past the end.
        if (line.size() <= designationStart) continue;
        const int hrNumber = HrNumberOf(
            Trimmed(line.substr(designationStart, designationEnd - designationStart)));
        if (hrNumber <= 0) continue;

        StarNameRecord record = {};
        record.hrNumber = hrNumber;
        const std::string name = Utf8ToAnsi(Trimmed(line.substr(0, designationStart)));
        // Copies at most one byte less than the field into a zeroed record, so a long name is cut
        // but still ends in a zero.
        std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name - 1));
        records.push_back(record);
    }
    if (designationStart == std::string::npos)
        throw std::runtime_error("no Name/Designation header row in " + path);

    // Stable, so rows that share an HR number keep their order from the file.
    std::stable_sort(records.begin(), records.end(),
                     [](const StarNameRecord& a, const StarNameRecord& b) {
                         return a.hrNumber < b.hrNumber;
                     });
    return records;
}
