// The star description text: every line, the formatting codes, the copy rule
// and the cut at 255 characters, read from data files built for each test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "info/Description.h"
#include "plugin/Plugin.h"

namespace {

// Expected texts are written with "[n]" for formatting code n (0 ends a
// line) and UTF-8 for the degree sign and Cyrillic, which become cp1251.
std::string Bytes(const std::string& markup) {
    // Converts the markup of the expected texts into the bytes the plugin writes. "[2]a" becomes
    // the two bytes 2 and 'a'. A bracket that does not enclose a single digit from 0 to 6 is
    // copied as it stands.
    std::string out;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '[' && i + 2 < markup.size() && markup[i + 2] == ']' &&
            markup[i + 1] >= '0' && markup[i + 1] <= '6') {
            // "[0]" gives a zero byte in the middle of the string, so the result must be handled
            // as a std::string with its length, not as a C string.
            out += char(markup[i + 1] - '0');
            i += 2;
        } else {
            out += markup[i];
        }
    }
    // The conversion comes last and covers the whole text. Each degree sign and Cyrillic letter is
    // then one byte, so sizes taken from the result match the plugin's buffer.
    return ToCp1251(out);
}

// Splits a description at its zero bytes and keeps each zero as the last character of its line, so
// a line without an end cannot equal an expected one. Text after the last zero is dropped.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    return lines;
}

// Works for hours and for degrees. A minus sign has to be put before the call, not on units, or
// the minutes and seconds would be added the wrong way. For hours the caller multiplies by 15: 0h
// 8m 23.3s becomes 2.097083 degrees.
double Sexagesimal(double units, double minutes, double seconds) {
    return units + minutes / 60 + seconds / 3600;
}

// Alpheratz-like: alpha And, 21 And, HR 15.
FixtureStar BaseStar() {
    FixtureStar star;
    star.label = "Alp And";
    star.hrNumber = 15;
    star.raDegrees = 15 * Sexagesimal(0, 8, 23.3);
    star.decDegrees = Sexagesimal(29, 5, 26);
    star.magnitude = 206;
    star.flamsteedNumber = 21;
    star.bayerLetter = 'a';
    // Counts from 1 in the list of constellations that SetUp gives the host, so this is Andromeda.
    star.constellation = 1;
    star.spectrum = "B9p";
    star.colourIndex = -11;
    star.spectroscopicBinary = 1;
    return star;
}

// The description of BaseStar when the host has no proper name for it. A change in BaseStar has to
// be matched here.
const char* const kBaseLines[] = {
    "[1]Star[0]",
    "[2]a  [1]Andromeda[1]  (21;  HR 15)[0]",
    "[1]Equat. coordinates (J2000):[0]",
    "[2]a[1]: 0h8m23.3s   [2]d[1]: 29°5'26\"[0]",
    "[1]V: 2.06 [3]m[4][0]",
    "[1]Spectrum:  B9p[1][1];  B-V: -0.11 [3]m   [4]spec.-binary[0]",
};

// Without an argument the result has six lines. A proper name goes between the heading and the
// designation, which is why the first line is added apart.
std::string BaseText(const char* nameLine = nullptr) {
    std::string text = Bytes(kBaseLines[0]);
    if (nameLine) text += Bytes(nameLine);
    for (size_t i = 1; i < std::size(kBaseLines); ++i) text += Bytes(kBaseLines[i]);
    return text;
}

// Each test loads stars, has the plugin describe one and compares bytes. The host supplies
// constellation and proper names, the platform the data files and the decimal separator, and the
// table maps an index to a star.
class Description : public ::testing::Test, protected PluginParts {
protected:

    void SetUp() override {
        Start(false);
        // The position in this list, from 1, is the constellation number in the star data. Serpens
        // appears twice under different codes, for its two parts.
        host.constellations = {
            MakeConstellation("Andromeda", "And"), MakeConstellation("Leo", "Leo"),
            MakeConstellation("Cassiopeia", "Cas"), MakeConstellation("Virgo", "Vir"),
            MakeConstellation("Serpens", "Ser"),   MakeConstellation("Serpens", "Ser2"),
        };
    }

    // Can be called again within a test. That is needed after a change of language, texts or
    // decimal separator, since those are taken up at start-up.
    void Start(bool russian, const StringLoader& loader = TestStringLoader()) {
        // The R at the end of the host's version text selects the Russian texts.
        host.versionText = russian ? "5.10R" : "5.10";
        StartPlugin(plugin, loader);
    }

    // Data files and a shown table for `stars`, star i at index i + 1.
    void Load(const std::vector<FixtureStar>& stars) {
        InstallCatalogFiles(platform, BuildCatalogFiles(stars));
        // A fresh table lets a test load again in a loop, with the new star at index 1 once more.
        store.table = StarTable{};
        for (size_t i = 0; i < stars.size(); ++i) {
            StarEntry star;
            // The number is all the table entry carries here; everything else in the description
            // comes from the data files and the host.
            star.hrNumber = stars[i].hrNumber;
            store.table.Add(star, "");
        }
        // Without this flag GetObjectStrings returns 0 and writes nothing.
        chart.commonParams.catalogShown = 1;
    }

    // What GetObjectStrings writes into a roomy buffer. Two runs over
    // different fillings tell the written bytes from the untouched ones.
    std::string Describe(int32_t index = 1, int32_t* lines = nullptr) {
        // 0x55 and 0xAA differ in every bit, so a byte that was not written is different in the
        // two buffers, and a written one is equal. The text therefore ends at the first
        // difference.
        std::vector<char> first(1024, '\x55'), second(1024, '\xAA');
        const int32_t result =
            GetObjectStrings(plugin, store.table, chart, index, first.data(), 1024);
        // The second call must also return the same line count, so describing a star twice gives
        // one answer.
        EXPECT_EQ(GetObjectStrings(plugin, store.table, chart, index, second.data(), 1024), result);
        if (lines) *lines = result;
        size_t length = 0;
        while (length < first.size() && first[length] == second[length]) ++length;
        return std::string(first.data(), length);
    }

    std::string DesignationLine(const FixtureStar& star) {
        Load({star});
        const std::vector<std::string> lines = Lines(Describe());
        return lines.size() > 1 ? lines[1] : std::string();
    }
};

TEST_F(Description, StarWithoutProperNameHasSixLines) {
    Load({BaseStar()});
    int32_t lines = 0;
    EXPECT_EQ(Describe(1, &lines), BaseText());
    EXPECT_EQ(lines, 6);
}

TEST_F(Description, ProperNameAddsTheSecondLine) {
    // The names are in ascending order of HR number, with the star's own between a smaller and a
    // larger one.
    host.starNames = {MakeStarName(3, "Other"), MakeStarName(15, "Alpheratz"),
                      MakeStarName(20, "Later")};
    Load({BaseStar()});
    int32_t lines = 0;
    EXPECT_EQ(Describe(1, &lines), BaseText("[1]Alpheratz[0]"));
    EXPECT_EQ(lines, 7);
    // The walk stops at the star's HR number and asks for the constellation once.
    host.calls.clear();
    char buffer[512];
    EXPECT_EQ(GetObjectStrings(plugin, store.table, chart, 1, buffer, sizeof buffer), 7);
    // Record 3 is not requested, because record 2 already matches. Describe calls the plugin
    // twice, so this count is taken from one direct call with the earlier calls cleared.
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject"),
              (std::vector<std::string>{"GetAnotherCatalogObject CNAME 1 45",
                                        "GetAnotherCatalogObject SNAME 1 34",
                                        "GetAnotherCatalogObject SNAME 2 34"}));
}

TEST_F(Description, NoNameLineWhenTheNamesSkipTheStarOrThereAreNone) {
    // The three lists cover a walk that meets a larger number first, one that runs out of records,
    // and one that finds none at all.
    for (const auto& names : {std::vector<StarNameRecord>{MakeStarName(3, "A"), MakeStarName(20, "B")},
                              std::vector<StarNameRecord>{MakeStarName(3, "A")},
                              std::vector<StarNameRecord>{}}) {
        host.starNames = names;
        Load({BaseStar()});
        int32_t lines = 0;
        EXPECT_EQ(Describe(1, &lines), BaseText());
        EXPECT_EQ(lines, 6);
    }
}

// The walk goes on while the host's result is 1 or more: -1 ends it as 0
// does, though the record was written, and 1 counts as a record written.
TEST_F(Description, NameWalkEndsAtTheFirstResultBelowOne) {
    struct Case {
        int32_t secondResult;  // the host's result for record 2, Alpheratz's
        bool nameLine;
    };
    const Case cases[] = {{34, true}, {1, true}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        host.starNames = {MakeStarName(3, "Other"), MakeStarName(15, "Alpheratz")};
        // Overrides the host's result for record 2 alone; record 1 still succeeds, so the walk
        // reaches the star's record in every case.
        host.starNameResults = {{2, c.secondResult}};
        Load({BaseStar()});
        int32_t lines = 0;
        EXPECT_EQ(Describe(1, &lines), c.nameLine ? BaseText("[1]Alpheratz[0]") : BaseText())
            << c.secondResult;
        EXPECT_EQ(lines, c.nameLine ? 7 : 6) << c.secondResult;
    }
}

// what describes the case and is printed on failure. Letter 0, index blank, Flamsteed number 0 and
// an empty variable designation each mean that the star lacks that part.
struct DesignationCase {
    const char* what;
    char bayerLetter;
    char bayerIndex;
    uint8_t flamsteedNumber;
    const char* variableDesignation;
    uint8_t constellation;  // 1 And, 2 Leo, 3 Cas, 4 Vir, 5 Ser, 6 Ser2
    const char* expected;
};

// The main name is the first the star has of: Bayer letter, variable designation in letters,
// Flamsteed number, HR number. What remains follows in parentheses. A letter designation qualifies
// if its last three characters equal the first three of the constellation's code: "R Leo" does in
// Leo and not in Virgo, "R Leo " ends in "eo " and fails, and "X Ser" fits Ser2.
const DesignationCase kDesignationCases[] = {
    {"Bayer, Flamsteed and HR", 'a', ' ', 21, "", 1, "[2]a  [1]Andromeda[1]  (21;  HR 15)[0]"},
    {"Bayer with index", 'a', '2', 0, "", 1, "[2]a[1][3]2[4]  [1]Andromeda[1]  (HR 15)[0]"},
    {"Bayer with all others", 'b', ' ', 21, "V640 Cas", 3,
     "[2]b  [1]Cassiopeia[1]  (21;  V640 Cas;  HR 15)[0]"},
    {"Bayer before a letter designation", 'g', ' ', 0, "R Leo", 2,
     "[2]g  [1]Leo[1]  (R Leo;  HR 15)[0]"},
    {"letter designation", 0, ' ', 0, "R Leo", 2, "[1]R  [1]Leo[1]  (HR 15)[0]"},
    {"letter designation before Flamsteed", 0, ' ', 21, "R Leo", 2,
     "[1]R  [1]Leo[1]  (21;  HR 15)[0]"},
    {"letter designation trimmed", 0, ' ', 0, " RR  Leo", 2, "[1]RR  [1]Leo[1]  (HR 15)[0]"},
    {"letter designation in the second part of Serpens", 0, ' ', 0, "X Ser", 6,
     "[1]X  [1]Serpens[1]  (HR 15)[0]"},
    {"V numbers are never main", 0, ' ', 0, "V640 Cas", 3,
     "[1]HR 15  [1]Cassiopeia[1]  (V640 Cas)[0]"},
    {"another constellation's letter", 0, ' ', 0, "R Leo", 4, "[1]HR 15  [1]Virgo[1]  (R Leo)[0]"},
    {"trailing blank shifts the last three", 0, ' ', 0, "R Leo ", 2,
     "[1]HR 15  [1]Leo[1]  (R Leo )[0]"},
    {"case matters", 0, ' ', 21, "R leo", 2, "[1]21  [1]Leo[1]  (R leo;  HR 15)[0]"},
    {"Flamsteed", 0, ' ', 21, "", 1, "[1]21  [1]Andromeda[1]  (HR 15)[0]"},
    {"Flamsteed 255", 0, ' ', 255, "", 1, "[1]255  [1]Andromeda[1]  (HR 15)[0]"},
    {"HR alone, no parenthesis", 0, ' ', 0, "", 1, "[1]HR 15  [1]Andromeda[0]"},
};

TEST_F(Description, DesignationLine) {
    for (const DesignationCase& c : kDesignationCases) {
        // All five fields that the designation depends on are set, so nothing of BaseStar's own
        // name gets into a case.
        FixtureStar star = BaseStar();
        star.bayerLetter = c.bayerLetter;
        star.bayerIndex = c.bayerIndex;
        star.flamsteedNumber = c.flamsteedNumber;
        star.variableDesignation = c.variableDesignation;
        star.constellation = c.constellation;
        EXPECT_EQ(DesignationLine(star), Bytes(c.expected)) << c.what;
    }
}

TEST_F(Description, UnknownConstellationShowsNoNameNotThePreviousStars) {
    FixtureStar leo = BaseStar();
    leo.bayerLetter = 0;
    leo.flamsteedNumber = 0;
    leo.variableDesignation = "R Leo";
    leo.constellation = 2;
    // The second star keeps R Leo but has a constellation number the host does not know.
    FixtureStar unknown = leo;
    unknown.hrNumber = 16;
    unknown.constellation = 99;
    Load({leo, unknown});
    EXPECT_EQ(Lines(Describe(1))[1], Bytes("[1]R  [1]Leo[1]  (HR 15)[0]"));
    // Neither the name nor the code of Leo carries over to star 2.
    EXPECT_EQ(Lines(Describe(2))[1], Bytes("[1]HR 16  [1][1]  (R Leo)[0]"));
    // Describe runs the plugin twice, and each run asks the host again.
    EXPECT_EQ(host.CallsStartingWith("GetAnotherCatalogObject CNAME 99").size(), 2u);
}

TEST_F(Description, HostNamesAreReadOnlyWithinTheirSlots) {
    ConstellationRecord constellation = {};
    // With every byte filled, a reader looking for a terminator would run on into the next field.
    // The text must stop at the slot's size, 20 characters here and 30 for the star name.
    std::memset(constellation.name, 'N', sizeof constellation.name);  // no terminator
    // Four bytes, so the code's terminator is copied too.
    std::memcpy(constellation.code, "And", 4);
    host.constellations = {constellation};
    StarNameRecord name = {};
    name.hrNumber = 15;
    std::memset(name.name, 'P', sizeof name.name);  // no terminator
    host.starNames = {name};
    Load({BaseStar()});
    const std::vector<std::string> lines = Lines(Describe());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], Bytes("[1]" + std::string(30, 'P') + "[0]"));
    EXPECT_EQ(lines[2], Bytes("[2]a  [1]" + std::string(20, 'N') + "[1]  (21;  HR 15)[0]"));
}

TEST_F(Description, CoordinateLine) {
    struct Case {
        double raDegrees, decDegrees;
        const char* expected;
    };
    // Rounding has to carry. 59.96 seconds rounds to 60.0 and becomes the next minute, 23h 59m
    // 59.97s wraps round to 0h, and 89°59'59.6" turns into 90°. -0.0001 degrees is -0.36", which
    // rounds to zero seconds but keeps its minus sign.
    const Case cases[] = {
        {0, 0, "[2]a[1]: 0h0m0.0s   [2]d[1]: 0°0'0\"[0]"},
        {0, -0.0001, "[2]a[1]: 0h0m0.0s   [2]d[1]: -0°0'0\"[0]"},
        {15 * Sexagesimal(12, 34, 59.96), Sexagesimal(10, 59, 59.6),
         "[2]a[1]: 12h35m0.0s   [2]d[1]: 11°0'0\"[0]"},
        {15 * Sexagesimal(23, 59, 59.97), -Sexagesimal(89, 59, 59.6),
         "[2]a[1]: 0h0m0.0s   [2]d[1]: -90°0'0\"[0]"},
    };
    for (const Case& c : cases) {
        FixtureStar star = BaseStar();
        star.raDegrees = c.raDegrees;
        star.decDegrees = c.decDegrees;
        Load({star});
        EXPECT_EQ(Lines(Describe())[3], Bytes(c.expected)) << c.expected;
    }
}

TEST_F(Description, MagnitudeLine) {
    struct Case {
        int16_t magnitude;
        char note;
        int16_t parallaxMas;
        const char* expected;
    };
    // Magnitudes are in hundredths and parallaxes in thousandths. -5 must give -0.05, although its
    // whole part is 0 and cannot carry the sign. The note stands directly after the number, a
    // blank one included. A parallax of 0 means none and drops its part of the line, while a
    // negative one is shown.
    const Case cases[] = {
        {-146, ' ', 0, "[1]V: -1.46 [3]m[4][0]"},
        {-146, ' ', 12, "[1]V: -1.46 [3]m[4];  Parallax: 0.012\"[0]"},
        {5, 'v', 0, "[1]V: 0.05v[3]m[4][0]"},
        {-5, ' ', -3, "[1]V: -0.05 [3]m[4];  Parallax: -0.003\"[0]"},
        {0, ':', 1234, "[1]V: 0.00:[3]m[4];  Parallax: 1.234\"[0]"},
        {1234, ' ', 772, "[1]V: 12.34 [3]m[4];  Parallax: 0.772\"[0]"},
    };
    for (const Case& c : cases) {
        FixtureStar star = BaseStar();
        star.magnitude = c.magnitude;
        star.magnitudeNote = c.note;
        star.parallaxMas = c.parallaxMas;
        Load({star});
        EXPECT_EQ(Lines(Describe())[4], Bytes(c.expected)) << c.expected;
    }
}

TEST_F(Description, CommaLocaleForNumbersButFullStopsInAngles) {
    platform.decimalSeparator = ',';
    // SetUp has already started the plugin with the old separator, so it has to start again to
    // pick up the comma.
    Start(false);
    FixtureStar star = BaseStar();
    star.magnitude = -146;
    star.parallaxMas = 12;
    star.colourIndex = 5;
    star.spectroscopicBinary = 0;
    Load({star});
    const std::vector<std::string> lines = Lines(Describe());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], Bytes("[2]a[1]: 0h8m23.3s   [2]d[1]: 29°5'26\"[0]"));
    EXPECT_EQ(lines[4], Bytes("[1]V: -1,46 [3]m[4];  Parallax: 0,012\"[0]"));
    // With no binary flag the superscript is followed by a blank and the end of the line, without
    // the code 4 that comes before a binary text.
    EXPECT_EQ(lines[5], Bytes("[1]Spectrum:  B9p[1][1];  B-V: 0,05 [3]m [0]"));
}

// The locale's separator is read once, at start-up: a locale changed
// afterwards changes no description, however many follow.
TEST_F(Description, TheDecimalSeparatorIsReadOnce) {
    platform.decimalSeparator = ',';
    Start(false);
    FixtureStar star = BaseStar();
    star.magnitude = -146;
    Load({star});
    // The plugin is not started again, so the comma must stay whatever the platform now says.
    for (char later : {'.', ';', ','}) {
        platform.decimalSeparator = later;
        const std::vector<std::string> lines = Lines(Describe());
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[4], Bytes("[1]V: -1,46 [3]m[4][0]")) << "after a change to " << later;
    }
}

TEST_F(Description, LastLineForEveryCombination) {
    struct Case {
        bool colourIndex, binary, spectroscopicBinary;
        const char* tail;  // after the spectrum part
    };
    // Without a colour index the binary text follows the code 1 directly; with one it comes after
    // the superscript m and a code 4. When both flags are set, the two texts are joined by a
    // semicolon.
    const Case cases[] = {
        {false, false, false, "[1][0]"},
        {true, false, false, "[1][1];  B-V: 1.05:[3]m [0]"},
        {false, true, false, "[1]binary[0]"},
        {false, false, true, "[1]spec.-binary[0]"},
        {true, true, false, "[1][1];  B-V: 1.05:[3]m   [4]binary[0]"},
        {true, false, true, "[1][1];  B-V: 1.05:[3]m   [4]spec.-binary[0]"},
        {false, true, true, "[1]binary;  spec.-binary[0]"},
        {true, true, true, "[1][1];  B-V: 1.05:[3]m   [4]binary;  spec.-binary[0]"},
    };
    for (const char* spectrum : {"", "K0III"}) {
        // A star without a spectrum has no heading either, so the line begins with the tail's own
        // code.
        const std::string head = *spectrum ? std::string("[1]Spectrum:  ") + spectrum : "";
        for (const Case& c : cases) {
            FixtureStar star = BaseStar();
            star.spectrum = spectrum;
            star.colourIndex = c.colourIndex ? 105 : kNoColourIndex;
            star.colourIndexNote = ':';
            star.binary = c.binary ? 1 : 0;
            // The value 2, where BaseStar has 1, shows that the flag counts as set when it is not
            // 1 too.
            star.spectroscopicBinary = c.spectroscopicBinary ? 2 : 0;
            Load({star});
            EXPECT_EQ(Lines(Describe())[5], Bytes(head + c.tail)) << head << c.tail;
        }
    }
}

TEST_F(Description, RussianTexts) {
    // Plugin texts and the hour, minute and second letters change. Andromeda stays as it is, since
    // that name comes from the host.
    Start(true);
    FixtureStar star = BaseStar();
    star.parallaxMas = 34;
    star.binary = 1;
    Load({star});
    int32_t lines = 0;
    EXPECT_EQ(Describe(1, &lines),
              Bytes("[1]Звезда[0]"
                    "[2]a  [1]Andromeda[1]  (21;  HR 15)[0]"
                    "[1]Экват. координаты (J2000):[0]"
                    "[2]a[1]: 0ч8м23.3с   [2]d[1]: 29°5'26\"[0]"
                    "[1]V: 2.06 [3]m[4];  Параллакс: 0.034\"[0]"
                    "[1]Спектр:  B9p[1][1];  B-V: -0.11 [3]m   [4]дв.;  сп-дв.[0]"));
    EXPECT_EQ(lines, 6);
}

TEST_F(Description, CopiesOnlyWhenTheTextFitsAndNothingBeyondIt) {
    Load({BaseStar()});
    const std::string text = BaseText();
    const int32_t length = int32_t(text.size());
    // One byte too few is enough for a refusal: nothing is copied, not even the part that would
    // fit. Zero and negative sizes must not be taken for large unsigned ones.
    for (int32_t size : {length - 1, 0, -1}) {
        std::vector<char> buffer(size_t(length) + 8, '\x5A');
        EXPECT_EQ(GetObjectStrings(plugin, store.table, chart, 1, buffer.data(), size), 0) << size;
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(buffer.size(), '\x5A'));
    }
    // The exact size is enough, with no room needed beyond the final zero of the last line. The
    // eight extra bytes show a write past the given size.
    std::vector<char> buffer(size_t(length) + 8, '\x5A');
    EXPECT_EQ(GetObjectStrings(plugin, store.table, chart, 1, buffer.data(), length), 6);
    EXPECT_EQ(std::string(buffer.data(), size_t(length)), text);
    EXPECT_EQ(std::string(buffer.data() + length, 8), std::string(8, '\x5A'));
}

TEST_F(Description, RefusalsLeaveTheBufferUntouched) {
    Load({BaseStar()});
    // Refused means both a result of 0 and a buffer that still holds the filling in every byte.
    auto refused = [&](int32_t index) {
        std::vector<char> buffer(512, '\x5A');
        const int32_t result =
            GetObjectStrings(plugin, store.table, chart, index, buffer.data(), 512);
        return result == 0 && std::string(buffer.data(), 512) == std::string(512, '\x5A');
    };
    // Indexes count from 1 and one star is loaded, so 0 and 2 lie just outside on either side.
    EXPECT_TRUE(refused(0));
    EXPECT_TRUE(refused(2));
    chart.commonParams.catalogShown = 0;
    EXPECT_TRUE(refused(1));
    chart.commonParams.catalogShown = 1;
    platform.files.erase("STARSB.DAT");
    EXPECT_TRUE(refused(1));
    EXPECT_EQ(platform.messages.size(), 1u);  // reported by the record reader
    // No refusal gets as far as asking the host for names.
    EXPECT_TRUE(host.CallsStartingWith("GetAnotherCatalogObject").empty());
}

// Longest fields everywhere: the text runs past 255 characters inside its
// last line. The cut line still ends in a code 0 and is counted.
TEST_F(Description, TextCutAt255EndsInACompleteLine) {
    // 19 and 29 characters are the longest names that leave room for a terminator in slots of 20
    // and 30.
    host.constellations = {MakeConstellation("Camelopardalisxxxxx", "Cam")};
    host.starNames = {MakeStarName(9999, "Abcdefghijklmnopqrstuvwxyzabc")};
    FixtureStar star = BaseStar();
    star.hrNumber = 9999;
    star.bayerLetter = 'w';
    star.bayerIndex = '9';
    star.flamsteedNumber = 255;
    star.variableDesignation = "V1234 Cam";
    star.raDegrees = 15 * Sexagesimal(23, 59, 59.9);
    star.decDegrees = -Sexagesimal(89, 59, 59);
    star.magnitude = -1234;
    star.magnitudeNote = 'v';
    star.parallaxMas = -1234;
    star.spectrum = "K0IIIbCN-0.5Ba0.3";
    star.colourIndex = -999;
    star.colourIndexNote = ':';
    star.binary = 1;
    star.spectroscopicBinary = 1;
    Load({star});
    const std::string uncut =
        Bytes("[1]Star[0]"
              "[1]Abcdefghijklmnopqrstuvwxyzabc[0]"
              "[2]w[1][3]9[4]  [1]Camelopardalisxxxxx[1]  (255;  V1234 Cam;  HR 9999)[0]"
              "[1]Equat. coordinates (J2000):[0]"
              "[2]a[1]: 23h59m59.9s   [2]d[1]: -89°59'59\"[0]"
              "[1]V: -12.34v[3]m[4];  Parallax: -1.234\"[0]"
              "[1]Spectrum:  K0IIIbCN-0.5Ba0.3[1][1];  B-V: -9.99:[3]m   [4]binary;  "
              "spec.-binary[0]");
    // These two checks guard the test's own data: if the texts were shortened, nothing would be
    // cut and the comparison below would prove little.
    ASSERT_GT(uncut.size(), 255u);
    // Starting at size - 2 skips the final zero, so rfind gives the end of the line before the
    // last. It must lie below 254, the place of the zero that closes the cut text.
    ASSERT_LT(uncut.rfind('\0', uncut.size() - 2), 254u);  // the cut falls in the last line

    int32_t lines = 0;
    // 254 characters of the full text and a zero make 255 bytes.
    EXPECT_EQ(Describe(1, &lines), uncut.substr(0, 254) + '\0');
    EXPECT_EQ(lines, 7);
}

// With long heading and parallax texts the cut falls inside the magnitude
// line: the spectrum line never starts, and only the lines ending in the
// text count.
TEST_F(Description, TextCutAt255CountsOnlyTheLinesItHolds) {
    const std::string heading(79, 'H');
    // The text is a format string: 18 characters up to the end of %0.3f, 60 of padding and the
    // closing quote make 79.
    const std::string parallax = ";  Parallax: %0.3f" + std::string(60, 'p') + "\"";
    ASSERT_EQ(parallax.size(), 79u);
    // Replaces two texts and passes every other id to the usual loader. The lambda refers to
    // heading and parallax, so both must live as long as the plugin may load texts. Like the usual
    // loader it returns the text's length.
    StringLoader loader = [&](int id, char* buffer, int size) {
        const std::string* text = id == 205 ? &heading : id == 206 ? &parallax : nullptr;
        if (!text) return TestStringLoader()(id, buffer, size);
        // Going through "%s" copies the %0.3f in the parallax text literally, for the plugin to
        // fill in later.
        std::snprintf(buffer, size_t(size), "%s", text->c_str());
        return int(text->size());
    };
    // Texts are loaded at start-up, so the plugin is started again with this loader before any
    // star is described.
    Start(false, loader);
    host.starNames = {MakeStarName(15, "Abcdefghijklmnopqrstuvwxyzabc")};
    FixtureStar star = BaseStar();
    star.parallaxMas = 34;
    Load({star});
    // Ends with the magnitude line. The spectrum line would come after the cut and plays no part
    // in the comparison.
    const std::string uncut =
        Bytes("[1]Star[0]"
              "[1]Abcdefghijklmnopqrstuvwxyzabc[0]"
              "[2]a  [1]Andromeda[1]  (21;  HR 15)[0]"
              "[1]" + heading + "[0]"
              "[2]a[1]: 0h8m23.3s   [2]d[1]: 29°5'26\"[0]"
              "[1]V: 2.06 [3]m[4];  Parallax: 0.034" + std::string(60, 'p') + "\"[0]");
    ASSERT_GT(uncut.size(), 255u);
    ASSERT_LT(uncut.rfind('\0', uncut.size() - 2), 254u);

    int32_t lines = 0;
    EXPECT_EQ(Describe(1, &lines), uncut.substr(0, 254) + '\0');
    // Heading, proper name, designation, coordinate heading, coordinates and the cut magnitude
    // line make six; the spectrum line would have been the seventh.
    EXPECT_EQ(lines, 6);
}

}  // namespace
