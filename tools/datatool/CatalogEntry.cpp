/*
 * Reads one fixed-width catalogue line into a CatalogEntry, taking each field by its byte columns
 * through a FixedColumns object. The HR number comes first, since every entry needs one. A line
 * with blank position columns then returns early, so the stricter position, name and photometry
 * checks see only real stars. The code after a call to columns.Fail relies on that call not
 * returning: values are dereferenced there without another test.
 */
#include "tools/datatool/CatalogEntry.h"

#include "constellations/Constellations.h"
#include "plugin/HostVocabulary.h"
#include "tools/datatool/FixedColumns.h"

namespace {

// Greek letters in alphabet order, as the catalogue abbreviates them and as
// the Symbol font keys them.
constexpr const char* kBayerAbbreviations[kGreekLetterCount] = {
    "Alp", "Bet", "Gam", "Del", "Eps", "Zet", "Eta", "The", "Iot", "Kap", "Lam", "Mu",
    "Nu",  "Xi",  "Omi", "Pi",  "Rho", "Sig", "Tau", "Ups", "Phi", "Chi", "Psi", "Ome"};

// A fixed ASCII range, independent of the locale. Bytes from 0x80 up fail whether char is signed
// (they are negative) or unsigned (they are above 0x7E).
bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

// Blanks around the text are trimmed before the test, so an all-blank field gives an empty string
// and passes.
std::string PrintableText(const FixedColumns& columns, const char* field, int first, int last) {
    const std::string text = columns.Trimmed(first, last);
    for (char c : text) {
        if (!IsPrintable(c)) columns.Fail(field, "contains a non-printable character");
    }
    return text;
}

// The flag goes into the entry as the character itself, with a space for a value that is certain.
char UncertaintyFlag(const FixedColumns& columns, const char* field, int column) {
    const char flag = columns.Byte(column);
    if (flag != ' ' && flag != ':' && flag != '?')
        columns.Fail(field, std::string("'") + flag + "' is not an uncertainty flag");
    return flag;
}

// J2000 position from RAh RAm RAs DE- DEd DEm DEs (bytes 76-90). Whole
// tenths of a time second and whole arc seconds, divided once, so the same
// text always gives the same double.
void ReadPosition(const FixedColumns& columns, CatalogEntry& entry) {
    struct Part {
        const char* field;
        int first, last;
    };
    const Part parts[] = {{"RAh", 76, 77}, {"RAm", 78, 79}, {"RAs", 80, 83}, {"DE-", 84, 84},
                          {"DEd", 85, 86}, {"DEm", 87, 88}, {"DEs", 89, 90}};
    // A blank field must fail here, because the reads below dereference their optional results
    // without looking.
    for (const Part& part : parts) {
        if (columns.IsBlank(part.first, part.last)) columns.Fail(part.field, "no value");
    }
    // For example 06 45 08.9 gives 6 * 36000 + 45 * 600 + 89 = 243089 tenths, and 243089 / 2400 is
    // about 101.287 degrees.
    const int64_t hours = *columns.Integer("RAh", 76, 77, 0, 23);
    const int64_t minutes = *columns.Integer("RAm", 78, 79, 0, 59);
    const int64_t tenthsOfSecond = *columns.Scaled("RAs", 80, 83, 1);
    // The seconds are checked as tenths, so 59.9 (599) passes and 60.0 (600) fails.
    if (tenthsOfSecond < 0 || tenthsOfSecond >= 600)
        columns.Fail("RAs", "'" + columns.Trimmed(80, 83) + "' is out of range");
    const char sign = columns.Byte(84);
    if (sign != '+' && sign != '-') columns.Fail("DE-", std::string("'") + sign + "' is not a sign");
    const int64_t degrees = *columns.Integer("DEd", 85, 86, 0, 90);
    const int64_t arcmin = *columns.Integer("DEm", 87, 88, 0, 59);
    const int64_t arcsec = *columns.Integer("DEs", 89, 90, 0, 59);

    // 2400 tenths of a time second make one degree.
    entry.raDegrees = double(hours * 36000 + minutes * 600 + tenthsOfSecond) / 2400.0;
    // The parts are each in range by now, but their sum may still pass the pole: 90 00 00 gives
    // 324000 and is accepted, 90 00 01 is not.
    const int64_t decArcsec = degrees * 3600 + arcmin * 60 + arcsec;
    if (decArcsec > 90 * 3600) columns.Fail("DEd", "declination beyond 90 degrees");
    // The sign is applied to the whole sum, not to the degrees, so -00 30 00 keeps its sign: -1800
    // / 3600 = -0.5.
    entry.decDegrees = double(sign == '-' ? -decArcsec : decArcsec) / 3600.0;
}

// Bytes 5-14: Flamsteed number, Bayer letter, its index digit, constellation.
void ReadName(const FixedColumns& columns, CatalogEntry& entry) {
    entry.nameField = columns.Raw(5, 14);
    entry.flamsteedNumber = int(columns.Integer("Name", 5, 7, 1, 255).value_or(0));

    // Trimming lets two-letter abbreviations such as "Mu" match the table.
    const std::string bayer = columns.Trimmed(8, 10);
    if (!bayer.empty()) {
        entry.bayerLetter = BayerKeyForAbbreviation(bayer);
        if (entry.bayerLetter == 0) columns.Fail("Name", "'" + bayer + "' is not a Bayer letter");
    }
    const char index = columns.Byte(11);
    // The index stays a character, not a number, and is accepted only after a letter, so the
    // letter has to be read before it.
    if (index != ' ') {
        if (index < '1' || index > '9')
            columns.Fail("Name", std::string("'") + index + "' is not a Bayer index digit");
        if (entry.bayerLetter == 0) columns.Fail("Name", "Bayer index without a Bayer letter");
        entry.bayerIndex = index;
    }
    entry.nameConstellation = columns.Trimmed(12, 14);
    if (!entry.nameConstellation.empty() &&
        ConstellationNumberForCode(entry.nameConstellation.c_str()) == 0)
        columns.Fail("Name", "'" + entry.nameConstellation + "' is not a constellation");
    // An index needs no test of its own here, since it cannot be present without a letter.
    if (entry.nameConstellation.empty() && (entry.flamsteedNumber != 0 || entry.bayerLetter != 0))
        columns.Fail("Name", "designation without a constellation");
}

}  // namespace

// The position in kBayerAbbreviations is also the position in kGreekLetterKeys, so the two tables
// must keep the same order. The match is exact, including case.
char BayerKeyForAbbreviation(const std::string& abbreviation) {
    for (int i = 0; i < kGreekLetterCount; ++i) {
        if (abbreviation == kBayerAbbreviations[i]) return kGreekLetterKeys[i];
    }
    return 0;
}

CatalogEntry ParseCatalogLine(std::string_view line, const std::string& where) {
    // Without this a CRLF file would carry the '\r' into the last field of each line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const FixedColumns columns(line, where);
    CatalogEntry entry;
    const auto hr = columns.Integer("HR", 1, 4, 1, 10000);
    if (!hr) columns.Fail("HR", "no value");
    entry.hrNumber = int(*hr);

    // An entry without a position is left out, whatever its other fields say
    // (a cluster's name field holds "M 67", not a designation).
    if (columns.IsBlank(76, 90)) return entry;
    entry.hasPosition = true;
    ReadPosition(columns, entry);
    ReadName(columns, entry);

    const auto magnitude = columns.Scaled("Vmag", 103, 107, 2);
    if (!magnitude) columns.Fail("Vmag", "no value");
    // Scaled by two decimals: -1.46 becomes -146.
    entry.magnitude = int(*magnitude);
    entry.magnitudeNote = UncertaintyFlag(columns, "u_Vmag", 109);
    // A blank B-V becomes -1000, since 0 is a real colour index.
    entry.colourIndex = int(columns.Scaled("B-V", 110, 114, 2).value_or(-1000));
    entry.colourIndexNote = UncertaintyFlag(columns, "u_B-V", 115);

    entry.spectrum = PrintableText(columns, "SpType", 128, 147);
    if (entry.spectrum.size() > 18) columns.Fail("SpType", "longer than 18 characters");

    entry.pmRaGreatCircleMasPerYear = int(columns.Scaled("pmRA", 149, 154, 3).value_or(0));
    entry.pmDecMasPerYear = int(columns.Scaled("pmDE", 155, 160, 3).value_or(0));

    const char parallaxCode = columns.Byte(161);
    if (parallaxCode != ' ' && parallaxCode != 'D')
        columns.Fail("n_Parallax", std::string("'") + parallaxCode + "' is not a parallax code");
    const int64_t parallaxMas = columns.Scaled("Parallax", 162, 166, 3).value_or(0);
    entry.parallaxMas = parallaxCode == 'D' ? 0 : int(parallaxMas);  // dynamical: none

    entry.variableDesignation = PrintableText(columns, "VarID", 52, 60);
    entry.binary = columns.Byte(44) != ' ';
    // A prefix test: rfind may match only at position 0, so an "SB" later in the comment does not
    // count.
    entry.spectroscopicBinary = columns.Trimmed(171, 174).rfind("SB", 0) == 0;
    return entry;
}
