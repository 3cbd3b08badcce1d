/*
 * Compares the sizes of the two star files with the record layout and reports each mismatch as a
 * sentence. It first checks that the first file divides into whole records, then follows each
 * record's offset into the second file. Only the second file's size is needed, as its contents are
 * not read.
 */
#include "host/DataFileSizes.h"

#include "catalog/DataFileCodec.h"
#include "catalog/DataFileRecords.h"
#include "plugin/HostVocabulary.h"

std::vector<std::string> DataFileSizeProblems(const std::vector<uint8_t>& starsA,
                                              uint64_t starsBSize) {
    std::vector<std::string> problems;
    const std::string a = kStarsAFileName, b = kStarsBFileName;
    const uint64_t records = starsA.size() / kStarsARecordSize;
    const uint64_t leftOver = starsA.size() % kStarsARecordSize;
    if (records == 0)
        problems.push_back(a + " holds no whole star record (" + std::to_string(starsA.size()) +
                           " bytes; a record is " + std::to_string(kStarsARecordSize) +
                           "): the catalogue will have no stars");
    else if (leftOver != 0)
        problems.push_back(a + " is " + std::to_string(starsA.size()) +
                           " bytes, not a whole number of " + std::to_string(kStarsARecordSize) +
                           "-byte star records: the last " + std::to_string(leftOver) +
                           " bytes are cut from a record");
    if (starsBSize == 0) problems.push_back(b + " is empty");

    // Each record's details start at its offset and take at least the
    // shortest StarsBRecord.
    const uint64_t shortest = StarsBRecordSize(0, 0);
    // Misplaced records are counted and only the first is described, so a badly cut file gives one
    // line, not thousands.
    uint64_t outside = 0, first = 0;
    int64_t firstOffset = 0;
    // Covers whole records only, so a cut tail is never decoded. An empty second file has been
    // reported already and is not blamed on each record.
    for (uint64_t i = 0; i < records && starsBSize > 0; ++i) {
        const int64_t offset = DecodeStarsARecord(&starsA[i * kStarsARecordSize]).detailOffset;
        // The sign is tested before the cast: -1 as unsigned would wrap round in the sum and seem
        // to fit.
        if (offset >= 0 && uint64_t(offset) + shortest <= starsBSize) continue;
        if (outside++ == 0) {
            // Counted from 1 for the reader.
            first = i + 1;
            firstOffset = offset;
        }
    }
    if (outside > 0)
        problems.push_back(std::to_string(outside) + " of the " + std::to_string(records) +
                           " star records of " + a + " point past the end of " + b + " (" +
                           std::to_string(starsBSize) + " bytes), the first record " +
                           std::to_string(first) + " at byte " + std::to_string(firstOffset) +
                           ": " + b + " is cut or belongs to another " + a);
    return problems;
}

std::string DataFileCheckAdvice() {
    return std::string("check the pair with bsccheck ") + kStarsAFileName + " " +
           kStarsBFileName + " (bscdata makes a good one)";
}
