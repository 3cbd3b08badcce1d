// Reading catalogue lines and turning them into the two records: names,
// flags, units, labels, and the errors a malformed line gives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "CaseNames.h"
#include "catalog/DataFileCodec.h"
#include "constellations/Constellations.h"
#include "tools/datatool/CatalogEntry.h"
#include "tools/datatool/InputError.h"
#include "tools/datatool/StarRecords.h"

namespace {

// A catalogue line built column by column (columns from 1, as the catalogue's
// layout counts them). The default is a complete star with Sirius's values
// and no name.
class FixtureLine {
public:
    // Columns 76-83 hold the right ascension, 84 the sign of the declination and 85-90 its digits.
    // Proper motions are in 149-154 and 155-160. Column 161 is the parallax code, blank here, with
    // the value after it. The name in 5-14 stays blank. Every field is valid, so a test that
    // changes one field sees the effect of that field alone.
    FixtureLine() {
        Put(1, "2491");
        Put(76, "064508.9-164258");
        Put(103, "-1.46");
        Put(110, " 0.00");
        Put(128, "A1Vm");
        Put(149, "-0.553-1.205");
        Put(161, " +.375");
        Put(171, "SBO ");
    }
    // Overwrites exactly as many characters as text has and leaves the rest of the field: Put(78,
    // "x7") changes the minutes of the right ascension and nothing else. A shorter text therefore
    // keeps the tail of what was there, and blanks must be put to clear a field. column must be at
    // least 1. Returning the line allows chains, in which a later Put wins.
    FixtureLine& Put(int column, std::string_view text) {
        // The line grows for text that runs past its end and is never shortened here.
        if (text_.size() < column - 1 + text.size()) text_.resize(column - 1 + text.size(), ' ');
        text_.replace(size_t(column - 1), text.size(), text);
        return *this;
    }
    // The catalogue trims trailing blanks.
    std::string Text() const { return text_.substr(0, text_.find_last_not_of(' ') + 1); }

private:
    std::string text_ = std::string(197, ' ');
};

// The second argument is the place that InputError messages begin with, which the malformed cases
// rely on.
CatalogEntry Parse(const FixtureLine& line) { return ParseCatalogLine(line.Text(), "catalog:7"); }

TEST(DataToolLine, CompleteStarInTheCatalogueUnits) {
    const CatalogEntry entry = Parse(FixtureLine().Put(5, "  9Alp CMa"));
    EXPECT_EQ(entry.hrNumber, 2491);
    ASSERT_TRUE(entry.hasPosition);
    // 6h 45m 8.9s is 6.752472 hours, times 15 gives 101.287083 degrees.
    EXPECT_DOUBLE_EQ(entry.raDegrees, (6 + 45 / 60.0 + 8.9 / 3600) * 15);
    // The sign applies to the whole sum: -(16 + 0.7 + 0.016111) = -16.716111.
    EXPECT_DOUBLE_EQ(entry.decDegrees, -(16 + 42 / 60.0 + 58 / 3600.0));
    // Magnitude and colour index are kept as whole hundredths, proper motion and parallax as
    // thousandths of an arcsecond: -1.46 becomes -146 and +.375 becomes 375.
    EXPECT_EQ(entry.magnitude, -146);
    EXPECT_EQ(entry.colourIndex, 0);
    EXPECT_EQ(entry.spectrum, "A1Vm");
    EXPECT_EQ(entry.pmRaGreatCircleMasPerYear, -553);
    EXPECT_EQ(entry.pmDecMasPerYear, -1205);
    EXPECT_EQ(entry.parallaxMas, 375);
    EXPECT_TRUE(entry.spectroscopicBinary);
    EXPECT_FALSE(entry.binary);
    EXPECT_EQ(entry.magnitudeNote, ' ');
    EXPECT_EQ(entry.colourIndexNote, ' ');
    EXPECT_EQ(entry.flamsteedNumber, 9);
    EXPECT_EQ(entry.bayerLetter, 'a');
    EXPECT_EQ(entry.nameConstellation, "CMa");
}

TEST(DataToolLine, SouthernDeclinationBelowOneDegree) {
    // The sign has its own byte: "-00 30 00" is half a degree south.
    EXPECT_DOUBLE_EQ(Parse(FixtureLine().Put(84, "-003000")).decDegrees, -0.5);
    // If the sign were read as part of the degrees, -00 would equal 0 and both lines would give
    // +0.5.
    EXPECT_DOUBLE_EQ(Parse(FixtureLine().Put(84, "+003000")).decDegrees, 0.5);
}

// A missing part has its own value: 0 for the Flamsteed number and the Bayer letter, a blank for
// the Bayer index, and an empty string for the constellation and the label.
struct NameCase {
    const char* nameField;  // bytes 5-14
    int flamsteed;
    char bayerLetter;
    char bayerIndex;
    const char* constellation;
    // In the label, code 2 switches to the Symbol font, code 3 starts the superscript and code 4
    // ends it.
    std::string label;
};

class DataToolName : public ::testing::TestWithParam<NameCase> {};

// Follows one name field through the whole chain: the parsed entry, the label made from it, and
// the two records that are written to the files.
TEST_P(DataToolName, DesignationAndLabel) {
    const NameCase& c = GetParam();
    const CatalogEntry entry = Parse(FixtureLine().Put(5, c.nameField));
    EXPECT_EQ(entry.flamsteedNumber, c.flamsteed);
    EXPECT_EQ(entry.bayerLetter, c.bayerLetter);
    EXPECT_EQ(entry.bayerIndex, c.bayerIndex);
    EXPECT_EQ(entry.nameConstellation, c.constellation);
    EXPECT_EQ(StarLabel(entry), c.label);

    const StarsARecord a = MakeStarsARecord(entry, 0);
    // Must hold before the next line, which reads labelLength characters from the record's label.
    ASSERT_EQ(a.labelLength, c.label.size());
    EXPECT_EQ(std::string(a.label, a.labelLength), c.label);
    const StarsBRecord b = MakeStarsBRecord(entry, 60);
    EXPECT_EQ(b.flamsteedNumber, c.flamsteed);
    EXPECT_EQ(b.bayerLetter, c.bayerLetter);
    EXPECT_EQ(b.bayerIndex, c.bayerIndex);
}

// Some literals are split after a hex escape because the escape takes in every hex digit that
// follows: "\x02a" would be one character, while "\x02" "a" is two. In "\x02m" no split is needed,
// as m is not a hex digit. NameWord turns the name field into a test name, for which GoogleTest
// accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, DataToolName,
    ::testing::Values(
        // Bayer letter with its index: Symbol font, then a superscript digit.
        NameCase{" 41The1Ori", 41, 'q', '1', "Ori", "\x02q\x03" "1\x04"},
        // Bayer letter and Flamsteed number: the letter wins.
        NameCase{" 58Alp Ori", 58, 'a', ' ', "Ori", "\x02" "a"},
        // Two-letter abbreviations and the last letter of the alphabet.
        NameCase{"   Mu  Cep", 0, 'm', ' ', "Cep", "\x02m"},
        NameCase{"   Xi 2Sgr", 0, 'x', '2', "Sgr", "\x02x\x03" "2\x04"},
        NameCase{"   Ome Sco", 0, 'w', ' ', "Sco", "\x02w"},
        // Flamsteed only.
        NameCase{" 61    Cyg", 61, 0, ' ', "Cyg", "61"},
        NameCase{"139    Tau", 139, 0, ' ', "Tau", "139"},
        // No name.
        NameCase{"          ", 0, 0, ' ', "", ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return NameWord(info.param.nameField); });

TEST(DataToolLine, FlagsAndOptionalValues) {
    // The D replaces just the code column, so the value +.375 is still in the line; the parallax
    // must come out as 0 because of the code, not because the digits are gone.
    const CatalogEntry flagged = Parse(FixtureLine()
                                           .Put(44, "W")
                                           .Put(52, "V640 Cas")
                                           .Put(109, "?")
                                           .Put(115, ":")
                                           .Put(161, "D")
                                           .Put(171, "V?  "));
    EXPECT_TRUE(flagged.binary);
    EXPECT_EQ(flagged.variableDesignation, "V640 Cas");
    EXPECT_EQ(flagged.magnitudeNote, '?');
    EXPECT_EQ(flagged.colourIndexNote, ':');
    EXPECT_EQ(flagged.parallaxMas, 0);  // dynamical parallax counts as none
    EXPECT_FALSE(flagged.spectroscopicBinary);

    const CatalogEntry bare =
        Parse(FixtureLine().Put(110, "     ").Put(128, "    ").Put(161, "      ").Put(171, "SB1O"));
    // Zero is a real colour index, as in the default line, so a missing one needs a value no star
    // can have. A missing parallax is simply 0.
    EXPECT_EQ(bare.colourIndex, -1000);
    EXPECT_EQ(bare.spectrum, "");
    EXPECT_EQ(bare.parallaxMas, 0);
    // SB1O counts as well as SBO, while V? above does not.
    EXPECT_TRUE(bare.spectroscopicBinary);

    // A negative parallax is a legal value and keeps its sign.
    EXPECT_EQ(Parse(FixtureLine().Put(161, " -.012")).parallaxMas, -12);
}

TEST(DataToolLine, EntryWithoutPositionCarriesOnlyItsNumber) {
    // A nova: number, a name that is no designation, a radial velocity.
    FixtureLine nova;
    // The first two calls blank columns 76 to 127, position and magnitude included, and the third
    // the spectrum. With a position in the line, a blank magnitude would be an error.
    nova.Put(76, std::string(28, ' ')).Put(103, std::string(25, ' ')).Put(128, "    ");
    // Clears both proper motions and the parallax with its code. Parse must then return normally
    // although NOVA 1901 has no Bayer letter or constellation in it.
    nova.Put(149, std::string(18, ' ')).Put(5, "NOVA 1901 ").Put(1, "1057");
    const CatalogEntry entry = Parse(nova);
    EXPECT_EQ(entry.hrNumber, 1057);
    EXPECT_FALSE(entry.hasPosition);
}

// One Put on an otherwise valid line, and the complete message it must cause. column counts from
// 1, as in FixtureLine.
struct MalformedCase {
    int column;
    const char* text;
    const char* message;  // after "catalog:7: "
};

class DataToolMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(DataToolMalformed, ReportsLineAndField) {
    const MalformedCase& c = GetParam();
    try {
        // The entry is dropped, since the call is expected to throw. Another type of exception is
        // not caught here and fails the test.
        Parse(FixtureLine().Put(c.column, c.text));
        ADD_FAILURE() << "accepted '" << c.text << "' at column " << c.column;
    } catch (const InputError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("catalog:7: ") + c.message);
    }
}

// Messages quote the text without its surrounding blanks: "  x1" is reported as 'x1'. The limits
// are tested just past the edge: seconds of 60.0, three decimals where hundredths are stored, and
// a spectrum of 19 characters against a limit of 18. The test names are made from the messages, so
// two cases with the same message would clash.
INSTANTIATE_TEST_SUITE_P(
    Fields, DataToolMalformed,
    ::testing::Values(
        MalformedCase{78, "x7", "field RAm: 'x7' is not a number"},
        MalformedCase{1, "  x1", "field HR: 'x1' is not a number"},
        MalformedCase{1, "    ", "field HR: no value"},
        MalformedCase{76, "25", "field RAh: '25' is out of range"},
        MalformedCase{78, "  ", "field RAm: no value"},
        MalformedCase{80, "60.0", "field RAs: '60.0' is out of range"},
        MalformedCase{84, "*", "field DE-: '*' is not a sign"},
        MalformedCase{85, "91", "field DEd: '91' is out of range"},
        MalformedCase{87, "1.", "field DEm: '1.' is not a whole number"},
        MalformedCase{103, "-1.4.", "field Vmag: '-1.4.' is not a number"},
        MalformedCase{103, "1.463", "field Vmag: '1.463' has too many decimals"},
        MalformedCase{103, "     ", "field Vmag: no value"},
        MalformedCase{109, "!", "field u_Vmag: '!' is not an uncertainty flag"},
        MalformedCase{110, " 0,00", "field B-V: '0,00' is not a number"},
        MalformedCase{149, "-0.5x3", "field pmRA: '-0.5x3' is not a number"},
        MalformedCase{161, "X", "field n_Parallax: 'X' is not a parallax code"},
        MalformedCase{128, "B0.5IVpe+A0V:var+xx", "field SpType: longer than 18 characters"},
        MalformedCase{128, "A1\x01Vm", "field SpType: contains a non-printable character"},
        MalformedCase{52, "V640\tCas", "field VarID: contains a non-printable character"},
        MalformedCase{5, "   Foo Ori", "field Name: 'Foo' is not a Bayer letter"},
        MalformedCase{5, "   Alp Xyz", "field Name: 'Xyz' is not a constellation"},
        MalformedCase{5, "   AlpxOri", "field Name: 'x' is not a Bayer index digit"},
        MalformedCase{5, "      1Ori", "field Name: Bayer index without a Bayer letter"},
        MalformedCase{5, "300    Ori", "field Name: '300' is out of range"},
        MalformedCase{5, " 12       ", "field Name: designation without a constellation"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return NameWord(info.param.message); });

// The expected places follow from the two text lengths. Six bytes come before the spectrum and two
// bytes of parallax after it, so colourIndexAt is 8 plus the spectrum's length. binaryAt is 4 more
// plus the designation's length, and size is binaryAt plus 2. For 18 and 9 characters: 26, 39 and
// 41.
struct StarsBLayoutCase {
    std::string spectrum;
    std::string variableDesignation;
    size_t size;
    size_t colourIndexAt;
    size_t binaryAt;
};

class DataToolStarsBLayout : public ::testing::TestWithParam<StarsBLayoutCase> {};

TEST_P(DataToolStarsBLayout, BytesOnDisk) {
    const StarsBLayoutCase& c = GetParam();
    // Both text fields are blanked before the case's text goes in. Without that, the empty
    // spectrum would leave A1Vm from the default line in place.
    const CatalogEntry entry = Parse(FixtureLine()
                                         .Put(5, " 41The1Ori")
                                         .Put(44, "W")
                                         .Put(52, std::string(9, ' '))
                                         .Put(52, c.variableDesignation)
                                         .Put(110, "-0.25")
                                         .Put(128, std::string(20, ' '))
                                         .Put(128, c.spectrum));
    std::vector<uint8_t> file;
    AppendStarsBRecord(file, MakeStarsBRecord(entry, 60));
    // A wrong size stops the test here, before the indexing below could run past the end.
    ASSERT_EQ(file.size(), c.size);
    EXPECT_EQ(file[0], 41);
    EXPECT_EQ(file[1], 'q');
    EXPECT_EQ(file[2], '1');
    EXPECT_EQ(file[3], 60);
    EXPECT_EQ(file[4], ' ');
    EXPECT_EQ(file[5], c.spectrum.size());
    EXPECT_EQ(std::string(file.begin() + 6, file.begin() + 6 + c.spectrum.size()), c.spectrum);
    // Low byte first; the shift binds tighter than the or, so no parentheses are needed. 375 is
    // stored as 0x77 0x01.
    EXPECT_EQ(file[c.colourIndexAt - 2] | file[c.colourIndexAt - 1] << 8, 375);  // parallax
    // The cast brings back the sign: -25 is stored as 0xE7 0xFF, which reads as 65511 without it.
    EXPECT_EQ(int16_t(file[c.colourIndexAt] | file[c.colourIndexAt + 1] << 8), -25);
    EXPECT_EQ(file[c.colourIndexAt + 2], ' ');
    EXPECT_EQ(file[c.colourIndexAt + 3], c.variableDesignation.size());
    EXPECT_EQ(file[c.binaryAt], 1);      // binary
    EXPECT_EQ(file[c.binaryAt + 1], 1);  // spectroscopic binary
}

// The two cases are the extremes: both texts empty, and both at full length.
INSTANTIATE_TEST_SUITE_P(Texts, DataToolStarsBLayout,
                         ::testing::Values(StarsBLayoutCase{"", "", 14, 8, 12},
                                           StarsBLayoutCase{"B0.5IVpe+A0V:var+x", "V1234 Sgr",
                                                            41, 26, 39}),
                         [](const ::testing::TestParamInfo<StarsBLayoutCase>& info) {
                             return CaseName("spectrum", NameWord(info.param.spectrum),
                                             "designation",
                                             NameWord(info.param.variableDesignation));
                         });

TEST(DataToolRecords, StarsARecordBytes) {
    const CatalogEntry entry = Parse(FixtureLine().Put(5, " 61    Cyg"));
    std::vector<uint8_t> file;
    // Four different bytes make the byte order visible: 0x04 must come first, at byte 30, and 0x01
    // last, at byte 33.
    AppendStarsARecord(file, MakeStarsARecord(entry, 0x01020304));
    ASSERT_EQ(file.size(), 34u);
    // The label's length stands before its characters. The number starts at byte 10 whatever that
    // length is, so a short label does not move the later fields.
    EXPECT_EQ(file[0], 2);
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 3), "61");
    EXPECT_EQ(file[10] | file[11] << 8, 2491);
    // Each coordinate takes six bytes. They are compared in encoded form, which needs no decoder
    // and no tolerance.
    Real48 ra, dec;
    std::copy(file.begin() + 12, file.begin() + 18, ra.begin());
    std::copy(file.begin() + 18, file.begin() + 24, dec.begin());
    EXPECT_EQ(ra, EncodeReal48(entry.raDegrees));
    EXPECT_EQ(dec, EncodeReal48(entry.decDegrees));
    EXPECT_EQ(int16_t(file[24] | file[25] << 8), -146);
    EXPECT_EQ(int16_t(file[26] | file[27] << 8), -577);  // -553 / cos(-16.7 deg)
    EXPECT_EQ(int16_t(file[28] | file[29] << 8), -1205);
    EXPECT_EQ(file[30], 0x04);
    EXPECT_EQ(file[33], 0x01);
}

TEST(DataToolRecords, ProperMotionInRaBecomesTheRateOfTheCoordinate) {
    struct Case {
        int greatCircle;
        double dec;
        int16_t expected;
    };
    // The result is the input divided by the cosine of the declination: 100 at 60 degrees gives
    // 100 / 0.5 = 200. Near a pole the quotient outgrows 16 bits and stops at the limit on the
    // side of its sign, while zero motion stays 0 even at 90 degrees.
    for (const Case& c : {Case{-553, -16.716111, -577}, Case{100, 0.0, 100},
                          Case{100, 60.0, 200}, Case{-100, -60.0, -200},
                          Case{38, 89.264167, 2959},   // Polaris
                          Case{0, 90.0, 0},
                          Case{9999, 89.99, 32767},     // clamped at the pole
                          Case{-9999, -89.99, -32768}, Case{5, 90.0, 32767}}) {
        EXPECT_EQ(CoordinatePmRaMasPerYear(c.greatCircle, c.dec), c.expected)
            << c.greatCircle << " at " << c.dec;
    }
}

}  // namespace
