// Building both files from a small catalogue: order, offsets, constellations
// from names and positions, left-out entries and the errors of bad lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalog/DataFileCodec.h"
#include "constellations/Constellations.h"
#include "tools/datatool/DataFileBuilder.h"
#include "RealBoundaries.h"
#include "tools/datatool/InputError.h"
#include "tools/datatool/ToolFiles.h"

namespace {

// One catalogue line: HR, name field (bytes 5-14), position (bytes 76-90),
// V (bytes 103-107); everything else blank.
std::string Line(const char* hr, const char* name, const char* position, const char* v) {
    // 107 is the last byte of V, so the line ends exactly where the last field does. The byte
    // numbers above count from 1 and string offsets from 0, so byte 76 is offset 75.
    std::string line(107, ' ');
    // replace() takes out a fixed count but inserts the whole literal, so each argument must be
    // exactly as wide as its field. A three-character HR would pull every later column one place
    // to the left.
    line.replace(0, 4, hr);
    line.replace(4, 10, name);
    line.replace(75, 15, position);
    line.replace(102, 5, v);
    return line + "\n";
}

// What the tests compare for one star: the first three values come from the STARSA record, the
// constellation from the detail record it points to.
struct Star {
    int hr;
    int magnitude;
    int32_t detailOffset;
    int constellation;
};

// Decodes STARSA record by record and follows each detail offset into STARSB, keeping file order
// so that tests can check the sorting by index.
std::vector<Star> Stars(const DataFiles& files) {
    std::vector<Star> stars;
    const DataFileBytes starsA{files.starsA.data(), files.starsA.size()};
    // The record is declared in the loop condition, so the walk ends at the first index that
    // yields no record and needs no separate count.
    for (int64_t i = 0; const std::optional<StarsARecord> record = StarsARecordAt(starsA, i); ++i) {
        const StarsARecord& a = *record;
        // Byte 3 of a detail record is its constellation number. With offset 14 in a 56-byte file
        // this reads byte 17; an offset whose byte 3 would lie past the end gives -1 instead of an
        // out-of-range read.
        stars.push_back({a.hrNumber, a.magnitude, a.detailOffset,
                         a.detailOffset + 3 < int32_t(files.starsB.size())
                             ? files.starsB[size_t(a.detailOffset) + 3]
                             : -1});
    }
    return stars;
}

// Constellation numbers count from 1, so number 1 is table entry 0. Zero and the -1 from Stars()
// become "?", which makes a comparison fail without indexing before the table.
std::string Code(int number) { return number > 0 ? kConstellations[number - 1].code : "?"; }

TEST(DataToolBuild, BrightestFirstTiesInHrOrderEachDetailRecordOnce) {
    // Input order is HR 5, 3, 1057, 4, 1. HR 1 at -0.50 and HR 3 at 2.50 come first; HR 4 and 5
    // tie at 4.00 and must swap places against the input.
    const std::string catalog = Line("   5", "          ", "000100.0+100000", " 4.00") +
                                Line("   3", "          ", "000200.0+100000", " 2.50") +
                                Line("1057", "NOVA 1901 ", "               ", "     ") +
                                Line("   4", "          ", "000300.0+100000", " 4.00") +
                                Line("   1", "          ", "000400.0+100000", "-0.50");
    const DataFiles files = BuildDataFiles(catalog, "catalog", RealBoundaries());
    const std::vector<Star> stars = Stars(files);
    // Stops here on a wrong count, because the loop below indexes a four-element array with the
    // star's position.
    ASSERT_EQ(stars.size(), 4u);
    const int expectedOrder[] = {1, 3, 4, 5};
    int32_t expectedOffset = 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i].hr, expectedOrder[i]);
        // Detail records follow one another in the same order, 14 bytes each here.
        EXPECT_EQ(stars[i].detailOffset, expectedOffset);
        // With no spectrum and no variable designation a detail record has only its fixed part: 6
        // bytes before the spectrum, 6 between the two texts and 2 flags after them.
        expectedOffset += 14;
    }
    EXPECT_EQ(files.starsB.size(), 4u * 14u);
    // The line count includes the entry without a position, so 5 lines make 4 stars and 1 skipped
    // number.
    EXPECT_EQ(files.summary.catalogueLines, 5);
    EXPECT_EQ(files.summary.starsWritten, 4);
    EXPECT_EQ(files.summary.skippedWithoutPosition, std::vector<int>{1057});
}

TEST(DataToolBuild, ConstellationFromNameOrPosition) {
    const std::string catalog =
        // No name: Sirius's place is in Canis Major.
        Line("2491", "          ", "064508.9-164258", "-1.46") +
        // Named Ser, and the position picks the part.
        Line("5854", " 24Alp Ser", "154416.1+062532", " 2.65") +
        Line("6869", " 58Eta Ser", "182118.6-025356", " 3.26") +
        // The name says Aql, the J2000 position lies in Del: the name is kept.
        Line("7724", " 67Rho Aql", "201416.6+151151", " 4.95");
    const DataFiles files = BuildDataFiles(catalog, "catalog", RealBoundaries());
    // The magnitudes rise from -1.46 to 4.95 in input order, so sorting leaves each star at the
    // index of its catalogue line.
    const std::vector<Star> stars = Stars(files);
    ASSERT_EQ(stars.size(), 4u);
    EXPECT_EQ(Code(stars[0].constellation), "CMa");
    EXPECT_EQ(Code(stars[1].constellation), "Ser1");
    EXPECT_EQ(Code(stars[2].constellation), "Ser2");
    EXPECT_EQ(Code(stars[3].constellation), "Aql");
    // Only the nameless Sirius counts here. Choosing between Ser1 and Ser2 also uses the position,
    // but those stars have a name.
    EXPECT_EQ(files.summary.constellationFromPosition, 1);
    // Guards the [0] below, and shows that the two Serpens stars are not taken for disagreements.
    ASSERT_EQ(files.summary.disagreements.size(), 1u);
    const ConstellationDisagreement& d = files.summary.disagreements[0];
    EXPECT_EQ(d.hrNumber, 7724);
    // The name field is reported as it stands in the catalogue, with its leading blank.
    EXPECT_EQ(d.nameField, " 67Rho Aql");
    EXPECT_EQ(Code(d.namedConstellation), "Aql");
    EXPECT_EQ(Code(d.positionConstellation), "Del");

    const std::string summary = FormatSummary(files.summary);
    EXPECT_NE(summary.find("Stars written: 4"), std::string::npos) << summary;
    EXPECT_NE(summary.find("HR 7724"), std::string::npos) << summary;
    EXPECT_NE(summary.find("named Aql, position Del"), std::string::npos) << summary;
}

TEST(DataToolBuild, EveryMalformedLineIsReported) {
    // Good and bad lines alternate, so the second message can appear only if reading goes on after
    // the first bad line. The expected text joins the messages with a newline and has none at the
    // end.
    const std::string catalog = Line("   1", "          ", "000100.0+100000", " 4.00") +
                                Line("   2", "          ", "00x700.0+100000", " 4.00") +
                                Line("   3", "          ", "000100.0+100000", " 4.00") +
                                Line("   4", "   Foo And", "000100.0+100000", " 4.00");
    try {
        BuildDataFiles(catalog, "catalog", RealBoundaries());
        // Without this the test would pass when nothing is thrown, since the comparison sits in
        // the catch block.
        ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "catalog:2: field RAm: 'x7' is not a number\n"
                  "catalog:4: field Name: 'Foo' is not a Bayer letter");
    }
}

TEST(DataToolBuild, SameInputSameBytes) {
    // One star takes its constellation from the name and the other from its position, and their
    // magnitudes are equal, so both routes and the tie rule must repeat exactly.
    const std::string catalog = Line("   1", "  3Alp And", "000100.0+300000", " 4.00") +
                                Line("   2", "          ", "120000.0-300000", " 4.00");
    const DataFiles first = BuildDataFiles(catalog, "catalog", RealBoundaries());
    const DataFiles second = BuildDataFiles(catalog, "catalog", RealBoundaries());
    EXPECT_EQ(first.starsA, second.starsA);
    EXPECT_EQ(first.starsB, second.starsB);
}

}  // namespace
