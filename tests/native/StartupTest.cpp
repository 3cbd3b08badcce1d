// Start-up: the language rule, the texts and the identity record.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "CaseNames.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "plugin/Plugin.h"

namespace {

struct LanguageCase {
    const char* version;
    bool russian;
};

class LanguageRule : public ::testing::TestWithParam<LanguageCase> {};

// Only a capital R in the last kept position selects Russian: "5.10r" and the empty text give the
// English dialog names. "1234567R" is cut to "1234567" and loses its R, while "123456R8" is cut to
// "123456R" and counts as Russian.
TEST_P(LanguageRule, LastCharacterOfTheVersionChoosesTheLanguage) {
    PluginParts parts;
    parts.host.versionText = GetParam().version;
    StartPlugin(parts.plugin, TestStringLoader());
    EXPECT_EQ(parts.plugin.texts.russian, GetParam().russian);
    EXPECT_STREQ(parts.plugin.texts.searchDialogName, GetParam().russian ? "BSCFIND_RUS" : "BSCFIND_ENG");
    EXPECT_STREQ(parts.plugin.texts.optionsDialogName,
                 GetParam().russian ? "ENABLECLR_RUS" : "ENABLECLR_ENG");
}

INSTANTIATE_TEST_SUITE_P(Versions, LanguageRule,
                         ::testing::Values(LanguageCase{"5.10R", true}, LanguageCase{"R", true},
                                           LanguageCase{"5.10r", false},
                                           LanguageCase{"5.10", false}, LanguageCase{"", false},
                                           // Only 7 characters fit: the 7th decides.
                                           LanguageCase{"1234567R", false},
                                           LanguageCase{"123456R8", true}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // gtest takes only letters, digits and underscores in a test name and
                             // needs each name to be unique. The version texts have dots, one is
                             // empty and two differ only in case, so they cannot be used as they
                             // are.
                             return CaseName("version", ExactNameWord(info.param.version));
                         });

TEST(Startup, IdentityRecordAfterLoad) {
    for (bool russian : {false, true}) {
        PluginParts parts;
        parts.host.versionText = russian ? "5.10R" : "5.10";
        StartPlugin(parts.plugin, TestStringLoader());
        uint8_t info[60];
        // A byte the call leaves unwritten stays 0xCC and fails the comparison, which covers all
        // 60 bytes, gaps and padding included.
        std::memset(info, 0xCC, sizeof info);
        GetCatalogInfo(parts.plugin, parts.store, info);

        const std::string name = russian ? kRussianCatalogName : "Bright Star Catalog (Color)";
        // The name starts at byte 6 and the version text at 37, which leaves 31 bytes: 30
        // characters and a terminator. Both names are shorter, and the rest of the field must be
        // zero.
        ASSERT_EQ(name.size(), russian ? 28u : 27u);
        uint8_t expected[60] = {};
        // The count of 6 takes in the terminator, as the 4 for "1.2" does below.
        std::memcpy(expected, "BSC5P", 6);
        std::memcpy(expected + 6, name.data(), name.size());
        std::memcpy(expected + 37, "1.2", 4);
        expected[41] = ' ';
        expected[42] = ' ';
        expected[47] = 1;
        expected[57] = 123;
        EXPECT_EQ(0, std::memcmp(info, expected, 60)) << "russian=" << russian;
    }
}

TEST(Startup, MissingTextsAreEmptyAndLongNamesKeepTheirTerminator) {
    PluginParts parts;
    const std::string longName(45, 'N');
    // Returning 0 stands for a missing text. Text 201 is cut to size - 1 characters, and the last
    // byte is set by hand because strncpy adds no terminator when the source fills the space.
    StartPlugin(parts.plugin, [&](int id, char* buffer, int size) {
        if (id != 201) return 0;
        std::strncpy(buffer, longName.c_str(), size_t(size) - 1);
        buffer[size - 1] = 0;
        return int(std::strlen(buffer));
    });
    EXPECT_STREQ(parts.plugin.texts.Get(textError), "");
    EXPECT_EQ(std::string(InfoOf(parts.plugin, parts.store).displayName), std::string(30, 'N'));
    EXPECT_EQ(InfoOf(parts.plugin, parts.store).displayName[30], 0);
    // The version text directly follows the name field, so a name of 45 characters copied without
    // a limit would show up here.
    EXPECT_EQ(std::memcmp(InfoOf(parts.plugin, parts.store).versionText, "1.2", 4), 0);
}

TEST(Startup, AsksForTheVersionWithRoomForSevenCharacters) {
    PluginParts parts;
    StartPlugin(parts.plugin, TestStringLoader());
    // Comparing the whole list also requires that the version is asked for exactly once.
    EXPECT_EQ(parts.host.CallsStartingWith("GetTavorlinVersion"),
              std::vector<std::string>{"GetTavorlinVersion 7"});
}

}  // namespace
