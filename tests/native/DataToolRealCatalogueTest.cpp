// The files made from the real catalogue: counts, the first star, the
// checker's verdict, and the same bytes on every run.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "catalog/DataFileCodec.h"
#include "constellations/Constellations.h"
#include "tools/datatool/CatalogEntry.h"
#include "tools/datatool/DataChecker.h"
#include "tools/datatool/DataFileBuilder.h"
#include "tools/datatool/ToolFiles.h"

namespace {

std::string ReadShared(const char* relativePath) {
    std::string text, error;
    const std::string path = std::string(BSC5P_SHARED_DATA) + "/" + relativePath;
    // Throwing makes a test fail with the path and the reason, instead of going on with an empty
    // text and odd counts.
    if (!ReadWholeFile(path, text, error)) throw std::runtime_error(path + ": " + error);
    return text;
}

// Does a full build on every call. RealFiles() keeps one result for sharing; the repeat test calls
// this directly to get a second one.
DataFiles BuildFromRealData() {
    return BuildDataFiles(ReadShared("bsc5/catalog"), "catalog",
                          ConstellationBoundaries::Parse(ReadShared("constellations/constbnd.dat"),
                                                         "constbnd.dat"));
}

const DataFiles& RealFiles() {
    // Built on the first call and then shared by the tests of this process, so the large catalogue
    // is not processed again for each record. It is const because a change would reach the other
    // tests.
    static const DataFiles files = BuildFromRealData();
    return files;
}

StarsARecord RecordAt(size_t index) {
    const std::vector<uint8_t>& starsA = RealFiles().starsA;
    // value() throws when there is no record at the index, so a file that is too short fails the
    // test rather than giving an empty record.
    return StarsARecordAt({starsA.data(), starsA.size()}, int64_t(index)).value();
}

TEST(DataToolRealCatalogue, CountsAndLeftOutEntries) {
    const BuildSummary& summary = RealFiles().summary;
    // 9107 lines less the 11 entries listed below leave the 9096 stars.
    EXPECT_EQ(summary.catalogueLines, 9107);
    EXPECT_EQ(summary.starsWritten, 9096);
    EXPECT_EQ(RealFiles().starsA.size(), 9096u * 34u);
    EXPECT_EQ(summary.skippedWithoutPosition,
              (std::vector<int>{1057, 1841, 2472, 2496, 3515, 3671, 6309, 6515, 7189, 7539, 8296}));
    // Rho Aquilae has wandered into Delphinus since 1930.
    bool rhoAql = false;
    // Searches for this one star and leaves open how many other disagreements the real data has.
    for (const ConstellationDisagreement& d : summary.disagreements)
        rhoAql |= d.hrNumber == 7724;
    EXPECT_TRUE(rhoAql);
}

TEST(DataToolRealCatalogue, SiriusIsTheFirstStar) {
    const StarsARecord a = RecordAt(0);
    EXPECT_EQ(int(a.hrNumber), 2491);
    EXPECT_EQ(int(a.magnitude), -146);
    // Sirius has both a Flamsteed number and a letter, and the label shows only the letter; the
    // number 9 is checked in the detail record below.
    EXPECT_EQ(std::string(a.label, a.labelLength), "\x02" "a");
    EXPECT_NEAR(DecodeReal48(a.ra), 101.2870833, 1e-6);
    EXPECT_NEAR(DecodeReal48(a.dec), -16.7161111, 1e-6);
    EXPECT_EQ(int(a.pmRaMasPerYear), -577);
    EXPECT_EQ(int(a.pmDecMasPerYear), -1205);
    // The detail bytes are read from the start of STARSB below, which is right only if the first
    // star's offset is 0.
    ASSERT_EQ(int(a.detailOffset), 0);

    const std::vector<uint8_t>& b = RealFiles().starsB;
    EXPECT_EQ(b[0], 9);                                     // 9 CMa
    EXPECT_EQ(b[1], 'a');
    EXPECT_EQ(b[2], ' ');
    EXPECT_EQ(b[3], ConstellationNumberForCode("CMa"));
    // The spectrum length fixes the places that follow: with 4 characters from byte 6, parallax is
    // at 10, colour index at 12 and the designation's length at 15.
    ASSERT_EQ(b[5], 4);
    EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 10), "A1Vm");
    EXPECT_EQ(b[10] | b[11] << 8, 375);                     // parallax
    EXPECT_EQ(b[12] | b[13] << 8, 0);                       // B-V 0.00
    // The flags follow the variable designation, so its length in b[15] is added to reach them.
    EXPECT_EQ(b[16 + b[15]], 0);                            // not a visual binary
    EXPECT_EQ(b[17 + b[15]], 1);                            // SBO
}

TEST(DataToolRealCatalogue, TheCheckerFindsNothing) {
    const CheckReport report = CheckDataFiles(RealFiles().starsA, RealFiles().starsB);
    EXPECT_EQ(report.recordCount, 9096);
    // Each breach becomes a failure of its own with its text, so one run shows them all.
    for (const Breach& breach : report.breaches) ADD_FAILURE() << breach.text;
}

TEST(DataToolRealCatalogue, EqualMagnitudesInHrOrderAndEveryStarOnce) {
    std::map<int, int> seen;
    for (size_t i = 0; i < 9096; ++i) {
        const StarsARecord a = RecordAt(i);
        ++seen[a.hrNumber];
        if (i > 0) {
            const StarsARecord before = RecordAt(i - 1);
            // Only neighbours of equal magnitude are compared. If HR numbers rise at each step,
            // they rise through the whole group.
            if (before.magnitude == a.magnitude) {
                EXPECT_LT(int(before.hrNumber), int(a.hrNumber));
            }
        }
    }
    // The loop read 9096 records, so 9096 different numbers mean that no star appears twice.
    EXPECT_EQ(seen.size(), 9096u);
}

// Every field against the catalogue's own line, star by star.
TEST(DataToolRealCatalogue, RecordsCarryTheCatalogueValues) {
    std::map<int, CatalogEntry> entries;
    const std::string catalog = ReadShared("bsc5/catalog");
    size_t at = 0;
    while (at < catalog.size()) {
        size_t end = catalog.find('\n', at);
        // A last line without a newline ends at the end of the text. Setting at to end + 1 then
        // passes the size and stops the loop.
        if (end == std::string::npos) end = catalog.size();
        const CatalogEntry entry = ParseCatalogLine(catalog.substr(at, end - at), "catalog");
        entries[entry.hrNumber] = entry;
        at = end + 1;
    }
    const std::vector<uint8_t>& b = RealFiles().starsB;
    for (size_t i = 0; i < 9096; ++i) {
        const StarsARecord a = RecordAt(i);
        // at() throws for an HR number that the catalogue does not have, where [] would quietly
        // add an empty entry to compare with.
        const CatalogEntry& e = entries.at(a.hrNumber);
        SCOPED_TRACE("HR " + std::to_string(a.hrNumber));
        ASSERT_TRUE(e.hasPosition);
        // The six-byte real rounds the coordinate, so it is compared within a tolerance; the
        // integer fields must match exactly.
        EXPECT_NEAR(DecodeReal48(a.ra), e.raDegrees, 1e-9);
        EXPECT_NEAR(DecodeReal48(a.dec), e.decDegrees, 1e-9);
        EXPECT_EQ(int(a.magnitude), e.magnitude);
        // Motion in declination is stored unchanged. Motion in right ascension is converted for
        // the record, so it is not compared with the entry here.
        EXPECT_EQ(int(a.pmDecMasPerYear), e.pmDecMasPerYear);
        const uint8_t* r = b.data() + a.detailOffset;
        EXPECT_EQ(r[0], e.flamsteedNumber);
        EXPECT_EQ(char(r[1]), e.bayerLetter);
        EXPECT_EQ(char(r[2]), e.bayerIndex);
        EXPECT_EQ(char(r[4]), e.magnitudeNote);
        // Everything behind the spectrum moves by its length, so the offsets below are those of an
        // empty spectrum plus l1, and after the designation plus l2 too.
        const size_t l1 = r[5];
        EXPECT_EQ(std::string(r + 6, r + 6 + l1), e.spectrum);
        EXPECT_EQ(int16_t(r[6 + l1] | r[7 + l1] << 8), e.parallaxMas);
        EXPECT_EQ(int16_t(r[8 + l1] | r[9 + l1] << 8), e.colourIndex);
        EXPECT_EQ(char(r[10 + l1]), e.colourIndexNote);
        const size_t l2 = r[11 + l1];
        EXPECT_EQ(std::string(r + 12 + l1, r + 12 + l1 + l2), e.variableDesignation);
        EXPECT_EQ(r[12 + l1 + l2], e.binary ? 1 : 0);
        EXPECT_EQ(r[13 + l1 + l2], e.spectroscopicBinary ? 1 : 0);
        // Stars without a name get their constellation from the position, so the catalogue line
        // has nothing to compare with.
        if (!e.nameConstellation.empty()) {
            // Only three characters count, because the table splits Serpens into Ser1 and Ser2
            // while the catalogue writes just Ser. The number counts from 1, hence the - 1.
            EXPECT_EQ(std::strncmp(kConstellations[r[3] - 1].code, e.nameConstellation.c_str(), 3), 0);
        }
    }
}

TEST(DataToolRealCatalogue, SameBytesOnEveryRun) {
    // A second full build is compared with the shared one. Calling RealFiles() twice would only
    // compare the same object with itself.
    const DataFiles again = BuildFromRealData();
    EXPECT_TRUE(again.starsA == RealFiles().starsA);
    EXPECT_TRUE(again.starsB == RealFiles().starsB);
}

}  // namespace
