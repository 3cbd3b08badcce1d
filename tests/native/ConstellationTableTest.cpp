// The shared constellation table: order, Serpens, name limits and the code
// lookup that the data tool and the reference host both use.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "constellations/Constellations.h"

namespace {

// Lower-cases byte by byte. The cast to unsigned char is needed because std::tolower is undefined
// for negative values other than EOF, which a plain char above 0x7F can be.
std::string Lower(const char* text) {
    std::string lower;
    for (; *text; ++text) lower += char(std::tolower(static_cast<unsigned char>(*text)));
    return lower;
}

// Characters of a UTF-8 text that has a Windows-1251 form made of Cyrillic
// letters (without "ё"), spaces and hyphens; -1 when another character occurs.
int Windows1251Length(const std::string& utf8) {
    // Counts characters, not bytes: the count rises once per pass while i moves by one byte for a
    // space or hyphen and by two for a Cyrillic letter. "Змея" is 8 bytes and gives 4.
    int characters = 0;
    for (size_t i = 0; i < utf8.size(); ++characters) {
        const unsigned char c = utf8[i];
        if (c == ' ' || c == '-') {
            ++i;
            continue;
        }
        // A two-byte letter needs a second byte, so a last byte standing alone ends the count
        // before the next line would read past the text.
        if (i + 1 >= utf8.size()) return -1;
        // Joins the low 5 bits of the first byte and the low 6 bits of the second: 0xD0 0x97 gives
        // 0x417, the letter "З".
        const unsigned codePoint = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
        // The range 0x410 to 0x44F runs from "А" to "я"; "ё" is 0x451 and falls outside. The test
        // on the first byte turns away Latin letters and longer UTF-8 sequences.
        if ((c & 0xE0) != 0xC0 || codePoint < 0x410 || codePoint > 0x44F) return -1;
        i += 2;
    }
    return characters;
}

TEST(ConstellationTable, OrderedByAbbreviationIgnoringCaseWithSerpensInTwoParts) {
    for (int i = 1; i < kConstellationRecordCount; ++i) {
        // Strictly less, so two records with the same code fail as well as two in the wrong order.
        EXPECT_LT(Lower(kConstellations[i - 1].code), Lower(kConstellations[i].code))
            << "record " << i + 1;
    }
    EXPECT_STREQ(kConstellations[0].code, "And");
    EXPECT_STREQ(kConstellations[19].code, "CMa");  // after Cir, before CMi
    EXPECT_STREQ(kConstellations[29].code, "CVn");  // after Crv
    EXPECT_STREQ(kConstellations[88].code, "Vul");

    const int ser1 = ConstellationNumberForCode("Ser1");
    // Must stop the test here: with 0 the loop below would index the table at -1.
    ASSERT_GT(ser1, 0);
    // Record numbers start at 1 and array indexes at 0, so index ser1 is already the record after
    // Ser1.
    EXPECT_STREQ(kConstellations[ser1].code, "Ser2");
    for (int number : {ser1, ser1 + 1}) {
        EXPECT_STREQ(kConstellations[number - 1].englishName, "Serpens");
        EXPECT_STREQ(kConstellations[number - 1].russianName, "Змея");
    }
}

TEST(ConstellationTable, CodesAndNamesFitTheHostRecord) {
    for (const Constellation& c : kConstellations) {
        const size_t codeLength = std::strlen(c.code);
        EXPECT_TRUE(codeLength == 3 || (codeLength == 4 && std::strncmp(c.code, "Ser", 3) == 0))
            << c.code;
        const size_t englishLength = std::strlen(c.englishName);
        EXPECT_GE(englishLength, 3u) << c.code;
        EXPECT_LE(englishLength, 19u) << c.code;
        for (const char* p = c.englishName; *p; ++p)
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(*p)) || *p == ' ') << c.code;
        const int russianLength = Windows1251Length(c.russianName);
        // The -1 for a character outside the allowed set also fails here, so the lower bound
        // checks the alphabet too.
        EXPECT_GE(russianLength, 3) << c.code;
        EXPECT_LE(russianLength, 19) << c.code;
    }
}

TEST(ConstellationTable, NamesOfSomeRecords) {
    struct Case {
        const char* code;
        const char* english;
        const char* russian;
    };
    for (const Case& expected : {Case{"Ori", "Orion", "Орион"},
                                 Case{"CMa", "Canis Major", "Большой Пес"},
                                 Case{"TrA", "Triangulum Australe", "Южный Треугольник"},
                                 Case{"UMa", "Ursa Major", "Большая Медведица"},
                                 Case{"Aql", "Aquila", "Орел"}}) {
        const int number = ConstellationNumberForCode(expected.code);
        // An unknown code gives 0, which would index the table at -1 below, hence ASSERT.
        ASSERT_GT(number, 0) << expected.code;
        EXPECT_STREQ(kConstellations[number - 1].englishName, expected.english);
        EXPECT_STREQ(kConstellations[number - 1].russianName, expected.russian);
    }
}

TEST(ConstellationTable, NumberForCode) {
    struct Case {
        const char* code;
        int number;
    };
    // Case is ignored, and a plain "Ser" means its first part, 74. A code must match in full: the
    // prefix "Or" and the longer "Orio" both give 0, as does an unknown code.
    for (const Case& c : {Case{"And", 1}, Case{"Ant", 2}, Case{"CMa", 20}, Case{"CMA", 20},
                          Case{"cma", 20}, Case{"CMi", 21}, Case{"Ser", 74}, Case{"Ser1", 74},
                          Case{"Ser2", 75}, Case{"Vul", 89}, Case{"Xyz", 0}, Case{"", 0},
                          Case{"Or", 0}, Case{"Orio", 0}, Case{"Ser3", 0}}) {
        EXPECT_EQ(ConstellationNumberForCode(c.code), c.number) << "'" << c.code << "'";
    }
    EXPECT_EQ(ConstellationNumberForCode(nullptr), 0);
}

}  // namespace
