// The reference host's own words: the chart's caption, grid labels, legend
// ranges and region titles in both languages, and the sky window's tables
// complete and well formed (each swprintf pattern with the numbers its
// caller gives, each key name on one line).
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "host/ChartCaption.h"
#include "host/ChartGridLayout.h"
#include "host/ChartLegendEntries.h"
#include "host/HostTexts.h"

namespace {

const ChartTexts& English() { return HostTextsIn(false).chart; }
const ChartTexts& Russian() { return HostTextsIn(true).chart; }

// One Cyrillic letter is enough, so this tells that a text was translated, not that it is Russian
// throughout. The bytes are read as unsigned because a signed char would make D0 negative and no
// comparison would match. UTF-8 continuation bytes stop at BF and cannot be mistaken for a lead
// byte.
bool HasCyrillic(const std::string& utf8) {
    // U+0400 to U+04FF: UTF-8 lead bytes D0 to D3.
    for (unsigned char c : utf8)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

TEST(HostTexts, RussianCaptionInRussianWordsAndNumbers) {
    CaptionFacts facts;
    facts.title = RegionTitle("ursa-major", Russian());
    // 165.9 degrees is 11.06 hours, shown as 11h03.6m. The declination is rounded to whole
    // minutes: 0.41 degree is 24.6', shown as 25'. Its minus is the typographic sign, not a
    // hyphen. Magnitudes are given in hundredths, so 550 reads 5.50.
    facts.centreRaDeg = 165.9;
    facts.centreDecDeg = -7.41;
    facts.fieldWidthDeg = 50;
    facts.fieldHeightDeg = 37.83;
    facts.isoDate = "2026-12-22";
    facts.limitMagnitude = 550;
    facts.labelMagnitude = 350;
    EXPECT_EQ(CaptionText(facts, Russian()),
              "Большая Медведица · центр 11ч03,6м −7°25' · поле 50,0° × 37,8° · 2026-12-22 · "
              "звёзды до 5,50 зв. вел. · подписи до 3,50 зв. вел. · J2000");
    // The English one of the same facts, as the charts have always had it.
    facts.title = RegionTitle("ursa-major", English());
    EXPECT_EQ(CaptionText(facts, English()),
              "Ursa Major · centre 11h03.6m −7°25' · field 50.0° × 37.8° · 2026-12-22 · "
              "stars to mag 5.50 · labels to mag 3.50 · J2000");
}

TEST(HostTexts, RightAscensionInEachLanguagesUnits) {
    // Fifteen degrees make an hour: 82.5 is 5.5 hours, or 5h30m, and 56.25 is 3.75 hours, or
    // 3h45m. The lines on whole hours, with steps of 15 and 30 degrees, carry no minutes.
    const struct {
        double raDeg, stepDeg;
        const char* english;
        const char* russian;
    } lines[] = {
        {0, 15, "0h", "0ч"},
        {82.5, 7.5, "5h30m", "5ч30м"},
        {56.25, 0.25, "3h45m", "3ч45м"},
        {345, 30, "23h", "23ч"},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(RaLineText(line.raDeg, line.stepDeg, English()), line.english);
        EXPECT_EQ(RaLineText(line.raDeg, line.stepDeg, Russian()), line.russian);
    }
    EXPECT_EQ(RaHoursText(83.5, Russian()), "5ч34,0м");
    // This is 23h59.996m, which rounds to 60.0 minutes. The carry must go through the hours and
    // wrap at 24, or the text would read 23h60.0m or 24h00.0m.
    EXPECT_EQ(RaHoursText(359.999, Russian()), "0ч00,0м");
}

TEST(HostTexts, RegionTitles) {
    const struct {
        const char* region;
        const char* english;
        const char* russian;
    } regions[] = {
        {"orion", "Orion", "Орион"},
        {"ursa-major", "Ursa Major", "Большая Медведица"},
        {"cassiopeia", "Cassiopeia", "Кассиопея"},
        {"scorpius", "Scorpius", "Скорпион"},
        {"crux", "Crux", "Южный Крест"},
        {"pleiades", "Pleiades", "Плеяды"},
        {"", "", ""},  // a chart by centre has no title
    };
    for (const auto& region : regions) {
        EXPECT_EQ(RegionTitle(region.region, English()), region.english);
        EXPECT_EQ(RegionTitle(region.region, Russian()), region.russian);
    }
}

TEST(HostTexts, LegendRangesWithTheLanguagesDecimalPoint) {
    const std::vector<LegendColour> english = LegendColours(English());
    const std::vector<LegendColour> russian = LegendColours(Russian());
    // Stops the test on unequal lists, since the loop indexes both by the same position.
    ASSERT_EQ(english.size(), russian.size());
    for (size_t i = 0; i < english.size(); ++i) {
        // The Russian text is derived from the English one, so a changed range needs no edit here
        // as long as both lists change together. The colours must match entry by entry too.
        std::string expected = english[i].text;
        for (char& c : expected)
            if (c == '.') c = ',';
        EXPECT_EQ(russian[i].text, expected);
        EXPECT_EQ(russian[i].colour, english[i].colour);
    }
    // One literal, so that the test does not rest only on comparing the two lists with each other.
    EXPECT_EQ(russian.front().text, "< 0,00");
}

TEST(HostTexts, EveryRussianChartWordIsRussian) {
    const ChartTexts& russian = Russian();
    // The words are listed by hand: one added to the chart texts is checked only once it is named
    // here too.
    for (const char* word : {russian.centre, russian.field, russian.limitBefore,
                             russian.limitAfter, russian.detailTitle, russian.hours,
                             russian.minutes, russian.legendMagnitude, russian.legendColour,
                             russian.north, russian.east})
        EXPECT_TRUE(HasCyrillic(word)) << word;
    // The table ends at an entry whose region name is null, so that entry must stay last.
    for (const RegionTitleEntry* entry = russian.regionTitles; entry->regionName; ++entry)
        EXPECT_TRUE(HasCyrillic(entry->title)) << entry->regionName;
    EXPECT_EQ(FixedText(-2.345, 2, russian), "-2,35");
    EXPECT_EQ(FixedText(36, 1, English()), "36.0");
}

// How many numbers a swprintf pattern takes, and that each is a %ls.
int WideArguments(const wchar_t* pattern) {
    int count = 0;
    for (const wchar_t* at = pattern; *at; ++at) {
        if (*at != L'%') continue;
        // A doubled percent sign prints one and takes no argument. Both characters are skipped, or
        // the second would be read as the start of a new conversion; "%ls%%" counts as 1.
        if (at[1] == L'%') {
            ++at;
            continue;
        }
        // The test stops at the first mismatch, so a percent sign at the very end reads the
        // terminating zero and nothing beyond it. The -1 matches no expected count and so fails
        // the caller's check.
        if (at[1] != L'l' || at[2] != L's') return -1;
        ++count;
    }
    return count;
}

TEST(HostTexts, WindowPatternsTakeTheNumbersTheirCallersGive) {
    for (bool russian : {false, true}) {
        const ViewTexts& texts = HostTextsIn(russian).view;
        SCOPED_TRACE(russian ? "Russian" : "English");
        // swprintf cannot check its arguments against the pattern: a translation with one %ls too
        // many would read an argument that was never passed. A changed pattern, its caller and the
        // count here must move together.
        EXPECT_EQ(WideArguments(texts.statusField), 3);
        EXPECT_EQ(WideArguments(texts.statusCentre), 2);
        EXPECT_EQ(WideArguments(texts.riseSetAfterRisingOn), 1);
    }
}

TEST(HostTexts, EveryKeyLineHasItsKeysOnOneLineAndAnAction) {
    for (bool russian : {false, true}) {
        const ViewTexts& texts = HostTextsIn(russian).view;
        for (const KeyHelp& line : texts.keyList) {
            // The null checks are assertions because wcslen on a null pointer is undefined; they
            // must end the test before the lengths are taken.
            ASSERT_NE(line.keys, nullptr);
            ASSERT_NE(line.action, nullptr);
            EXPECT_GT(std::wcslen(line.keys), 0u);
            EXPECT_GT(std::wcslen(line.action), 0u);
            EXPECT_EQ(std::wcschr(line.keys, L'\n'), nullptr);
            EXPECT_EQ(std::wcschr(line.action, L'\n'), nullptr);
        }
    }
    // The same keys in both languages, where they are key names.
    const ViewTexts& english = HostTextsIn(false).view;
    const ViewTexts& russian = HostTextsIn(true).view;
    // Lines are paired by position, so both languages must list their keys in the same order.
    // Names that begin with neither prefix may differ between the languages and are not compared.
    for (size_t i = 0; i < kKeyHelpLines; ++i) {
        if (std::wcsncmp(english.keyList[i].keys, L"Ctrl+", 5) == 0 ||
            std::wcsncmp(english.keyList[i].keys, L"Page", 4) == 0) {
            // Compares the characters; EXPECT_EQ on these pointers would compare addresses.
            EXPECT_STREQ(english.keyList[i].keys, russian.keyList[i].keys) << i;
        }
    }
}

}  // namespace
