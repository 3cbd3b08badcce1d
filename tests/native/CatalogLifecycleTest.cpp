// InitCatalog and FreeCatalog: loading the table, colours, the option, and
// every way the data files can fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CatalogFixture.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/ColourClasses.h"
#include "catalog/Real48.h"

namespace {

// Runs the catalogue load and release against data files held in memory, so a test can damage a
// file and then look at the table, the messages and the saved option. The constructor starts the
// plugin but installs no files, and some tests rely on that to make the load fail. Most tests
// build stars with Star, write both files with Install, call InitCatalog and then read the shared
// store. The plain TESTs need no fixture, because they check the rounding and colour rules as free
// functions.
class CatalogLifecycle : public ::testing::Test, protected PluginParts {
protected:
    CatalogLifecycle() { StartPlugin(plugin, TestStringLoader()); }

    void Install(const std::vector<FixtureStar>& stars) {
        InstallCatalogFiles(platform, BuildCatalogFiles(stars));
    }

    // The label is the decimal text of the number, so a test can foresee it: star 2491 is labelled
    // "2491". A test sets other fields on the returned copy before Install.
    static FixtureStar Star(int16_t hr, int16_t magnitude, double ra = 10, double dec = 20) {
        FixtureStar star;
        star.hrNumber = hr;
        star.magnitude = magnitude;
        star.raDegrees = ra;
        star.decDegrees = dec;
        star.label = std::to_string(hr);
        return star;
    }

};

TEST_F(CatalogLifecycle, LoadsEveryRecordInFileOrder) {
    FixtureStar sirius = Star(2491, -146, 101.2875, -16.71611);
    sirius.pmRaMasPerYear = -546;
    sirius.pmDecMasPerYear = -1223;
    sirius.colourIndex = 0;
    Install({sirius, Star(2326, -72), Star(5340, -4)});

    ASSERT_TRUE(InitCatalog(plugin, store));
    EXPECT_EQ(store.table.Count(), 3);
    // EXPECT_EQ takes its arguments by reference. The unary plus hands it a temporary value
    // instead of the member itself, which also works where a reference to the member could not be
    // bound.
    EXPECT_EQ(+InfoOf(plugin, store).starCount, 3);
    EXPECT_EQ(InfoOf(plugin, store).loaded, 1);
    const StarEntry first = store.table.Star(1);
    EXPECT_EQ(first.hrNumber, 2491);
    EXPECT_EQ(first.raArcsec, 364635);   // 101.2875 * 3600 = 364635
    EXPECT_EQ(first.decArcsec, -60178);  // -16.71611 * 3600 = -60177.996
    EXPECT_EQ(first.magnitude, -146);
    EXPECT_EQ(first.pmRaMasPerYear, -546);
    EXPECT_EQ(first.pmDecMasPerYear, -1223);
    EXPECT_STREQ(store.table.Label(1), "2491");
    EXPECT_EQ(store.table.LabelBytes(1), "2491");
    EXPECT_EQ(first.Colour(), Rgb(255, 255, 255));
    EXPECT_FALSE(store.table.Placement(1).visible);
    // Star i is record i - 1.
    const int16_t hrInFileOrder[] = {2491, 2326, 5340};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.table.Star(i + 1).hrNumber, hrInFileOrder[i]);
    EXPECT_FALSE(store.table.NamesMerged());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.live, 0) << "every file and view is released";
}

struct RaCase {
    double degrees;
    int32_t arcsec;
};

TEST(RightAscensionRounding, HalvesToEvenAndOneFoldIntoTheCircle) {
    const RaCase cases[] = {
        {359.99999, 1296000}, {-0.001, 1295996}, {360.5, 1800},
        {0.03125, 112},       {0.09375, 338},    {0, 0},
    };
    for (const RaCase& c : cases) {
        // Through the file's own six-byte real, as the load sees it.
        EXPECT_EQ(RaArcsecOfReal48(EncodeReal48(c.degrees).data()), c.arcsec) << c.degrees;
    }
}

// The loader rounds in integers; it must agree with rounding the exact double
// product halves-to-even, for every exponent that can reach the result.
TEST(ArcsecRounding, AgreesWithTheDoubleProduct) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, which the generator needs.
    uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 200000; ++i) {
        uint8_t bytes[6];
        for (uint8_t& b : bytes) b = uint8_t(next() >> 24);
        bytes[0] = uint8_t(100 + next() % 80);  // from 2^-29 to 2^21
        // Clearing the three lowest fraction bytes leaves few significant bits, so products often
        // end in exactly one half. Random fractions alone would hardly ever test the tie rule.
        if (i % 7 == 0) bytes[1] = bytes[2] = bytes[3] = 0;  // many exact halves
        // This product is exact: the six-byte real has 40 significant bits and 3600 needs 12,
        // which together fit in the 53 of a double. The only rounding is then the one in
        // nearbyint, which takes halves to even in the default rounding mode.
        const double product = DecodeReal48(bytes) * 3600.0;
        // The clamp must come before the cast, since converting a double outside the int32_t range
        // is undefined. Large exponent bytes do reach it: 2^21 degrees is already about 7.5e9 arc
        // seconds.
        const double clamped = product > 2e9 ? 2e9 : (product < -2e9 ? -2e9 : product);
        ASSERT_EQ(RoundedProductOfReal48(bytes, 3600), int32_t(std::nearbyint(clamped)))
            << DecodeReal48(bytes);
    }
    // An exponent byte of 0 means zero whatever the other five bytes hold, so they are filled here
    // to show that they are ignored.
    const Real48 zero = {0, 0x12, 0x34, 0x56, 0x78, 0x9A};
    EXPECT_EQ(RoundedProductOfReal48(zero.data(), 3600), 0);
    EXPECT_EQ(DecArcsecOfReal48(EncodeReal48(-90).data()), -324000);
    EXPECT_EQ(DecArcsecOfReal48(EncodeReal48(1e30).data()), 2000000000);
}

TEST(ColourClasses, FollowTheThresholds) {
    const int32_t cyan = Rgb(0, 255, 255), white = Rgb(255, 255, 255), yellow = Rgb(255, 255, 0),
                  orange = Rgb(255, 128, 0), red = Rgb(255, 0, 0);
    struct Case {
        int32_t colourIndex;
        uint8_t colourClass;  // no B-V and 10.00 and redder: the white class, the default colour
        int32_t colour;
    };
    // The pairs sit on both sides of each limit, such as 49 and 50 or 149 and 150. -1000 is white
    // although -1001 and -1 are cyan, so a plain "below zero" test would get it wrong.
    const Case cases[] = {
        {-1001, 0, cyan},  {-1000, 1, white}, {-1, 0, cyan},    {0, 1, white},
        {49, 1, white},    {50, 2, yellow},   {99, 2, yellow},  {100, 3, orange},
        {149, 3, orange},  {150, 4, red},     {999, 4, red},    {1000, 1, white},
        {32767, 1, white}, {-32768, 0, cyan},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourClassOfColourIndex(c.colourIndex), c.colourClass) << c.colourIndex;
        EXPECT_EQ(ColourOfClass(c.colourClass), c.colour) << c.colourIndex;
        EXPECT_EQ(ColourForColourIndex(c.colourIndex), c.colour) << c.colourIndex;
    }
    EXPECT_EQ(kDefaultStarColour, white);
    // A byte that is no class reads as the default colour, never past the table.
    for (int colourClass = kColourClassCount; colourClass < 256; ++colourClass)
        EXPECT_EQ(ColourOfClass(uint8_t(colourClass)), white) << colourClass;
}

TEST_F(CatalogLifecycle, ColourComesFromTheStarsBRecord) {
    FixtureStar red = Star(1, 100);
    red.colourIndex = 160;
    // The spectrum has a variable length, so the colour index has no fixed place. With five
    // characters it starts at byte 6 + 5 + 2 = 13 of the record, and a reader that ignored the
    // length would take the wrong bytes.
    red.spectrum = "M2Iab";  // B-V sits behind the spectrum
    FixtureStar blue = Star(2, 110);
    blue.colourIndex = -20;
    Install({red, blue});
    ASSERT_TRUE(InitCatalog(plugin, store));
    EXPECT_EQ(store.table.Star(1).Colour(), Rgb(255, 0, 0));
    EXPECT_EQ(store.table.Star(2).Colour(), Rgb(0, 255, 255));
}

TEST_F(CatalogLifecycle, OptionValues) {
    // Only the exact text "0" turns the colours off; an empty value and "00" both leave them on.
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true}, {"", true}, {"00", true}};
    Install({Star(1, 100)});
    for (const auto& [stored, enabled] : cases) {
        host.ini["BSC Color/StarColorsEnable"] = stored;
        InitCatalog(plugin, store);
        EXPECT_EQ(store.starColoursEnabled, enabled) << '"' << stored << '"';
    }
    host.ini.clear();
    // Set to false first, so that the true expected below can only come from the default and not
    // from the previous load.
    store.starColoursEnabled = false;
    InitCatalog(plugin, store);
    EXPECT_TRUE(store.starColoursEnabled) << "missing setting defaults to enabled";
    EXPECT_EQ(host.CallsStartingWith("RestoreIniString").back(),
              "RestoreIniString BSC Color StarColorsEnable 1 5");
}

TEST_F(CatalogLifecycle, OptionIsReadEvenWhenTheLoadFails) {
    host.ini["BSC Color/StarColorsEnable"] = "0";
    // No files are installed, so the load fails. The option starts as true and is stored as "0",
    // so a false afterwards shows that it was read all the same.
    store.starColoursEnabled = true;
    EXPECT_FALSE(InitCatalog(plugin, store));
    EXPECT_FALSE(store.starColoursEnabled);
}

struct FileFailure {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each one runs after
    // the second Install, which would otherwise put back the file it removes or empties.
    void (*arrange)(FakePlatform&);
    const char* namedFile;
};

TEST_F(CatalogLifecycle, FailuresShowOneMessageAndKeepTheTableInUse) {
    const FileFailure cases[] = {
        {"STARSA.DAT missing", [](FakePlatform& p) { p.files.erase("STARSA.DAT"); }, "STARSA.DAT"},
        {"STARSA.DAT held for writing",
         [](FakePlatform& p) { p.lockedForWriting.insert("STARSA.DAT"); }, "STARSA.DAT"},
        {"STARSB.DAT missing", [](FakePlatform& p) { p.files.erase("STARSB.DAT"); }, "STARSB.DAT"},
        {"STARSB.DAT empty", [](FakePlatform& p) { p.files["STARSB.DAT"].clear(); }, "STARSB.DAT"},
        {"STARSB.DAT not mappable", [](FakePlatform& p) { p.unmappable.insert("STARSB.DAT"); },
         "STARSB.DAT"},
    };
    for (const FileFailure& failure : cases) {
        SCOPED_TRACE(failure.what);
        // Clears the messages, locks and files of the previous case; otherwise the count of one
        // message would fail from the second case on.
        platform = FakePlatform{};
        Install({Star(1, 100), Star(2, 200)});
        ASSERT_TRUE(InitCatalog(plugin, store));
        // The new files hold one star, number 7, and the table in use holds two, starting with
        // number 1. A failed load that had already replaced part of the table would show in the
        // count or the number.
        Install({Star(7, 100)});
        failure.arrange(platform);

        EXPECT_FALSE(InitCatalog(plugin, store));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].first, std::string("Unable to open file ") + failure.namedFile);
        EXPECT_EQ(platform.messages[0].second, "Error");
        EXPECT_EQ(store.table.Count(), 2) << "the earlier table stays in use";
        EXPECT_EQ(store.table.Star(1).hrNumber, 1);
        EXPECT_EQ(+InfoOf(plugin, store).starCount, 2);
        EXPECT_EQ(InfoOf(plugin, store).loaded, 1);
        EXPECT_EQ(platform.live, 0) << "nothing is left open";
    }
}

TEST_F(CatalogLifecycle, MissingFileBeforeAnyLoadLeavesNothingLoaded) {
    EXPECT_FALSE(InitCatalog(plugin, store));
    EXPECT_EQ(InfoOf(plugin, store).loaded, 0);
    EXPECT_EQ(+InfoOf(plugin, store).starCount, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].first, "Unable to open file STARSA.DAT");
}

TEST_F(CatalogLifecycle, RussianMessage) {
    host.versionText = "5.10R";
    // The constructor has already started the plugin with the earlier version text, so it is
    // started again after the change.
    StartPlugin(plugin, TestStringLoader());
    EXPECT_FALSE(InitCatalog(plugin, store));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].first, ToCp1251("Не могу открыть файл ") + "STARSA.DAT");
    EXPECT_EQ(platform.messages[0].second, ToCp1251("Ошибка"));
}

TEST_F(CatalogLifecycle, FileSizes) {
    const CatalogFiles files = BuildCatalogFiles(std::vector<FixtureStar>(36, Star(5, 100)));
    struct SizeCase {
        size_t starsABytes;
        int32_t stars;
    };
    // A record of STARSA.DAT takes 34 bytes and a partial one at the end is dropped: 35 * 34 + 10
    // = 1200 bytes give 35 stars. An empty STARSA.DAT still loads, with no stars, whereas an empty
    // STARSB.DAT is a failure.
    for (const SizeCase& c : {SizeCase{0, 0}, SizeCase{33, 0}, SizeCase{34, 1},
                              SizeCase{35 * 34 + 10, 35}, SizeCase{36 * 34, 36}}) {
        platform.files["STARSA.DAT"].assign(files.starsA.begin(),
                                            files.starsA.begin() + long(c.starsABytes));
        platform.files["STARSB.DAT"] = files.starsB;
        ASSERT_TRUE(InitCatalog(plugin, store)) << c.starsABytes;
        EXPECT_EQ(store.table.Count(), c.stars) << c.starsABytes;
        EXPECT_EQ(+InfoOf(plugin, store).starCount, c.stars);
        EXPECT_EQ(InfoOf(plugin, store).loaded, 1);
    }
}

TEST_F(CatalogLifecycle, ManyBlocksOfRecords) {
    std::vector<FixtureStar> stars;
    for (int i = 0; i < 450; ++i) stars.push_back(Star(int16_t(i + 1), int16_t(i)));
    Install(stars);
    ASSERT_TRUE(InitCatalog(plugin, store));
    ASSERT_EQ(store.table.Count(), 450);
    // The last star is checked because a record lost or repeated earlier in the file would shift
    // it.
    EXPECT_EQ(store.table.Star(450).hrNumber, 450);
    EXPECT_EQ(store.table.Star(450).magnitude, 449);
}

TEST_F(CatalogLifecycle, AReadThatFailsPartWayKeepsTheStarsReadSoFar) {
    // The size promises 450 records; reads stop in the middle of record 301.
    std::vector<FixtureStar> stars;
    for (int i = 0; i < 450; ++i) stars.push_back(Star(int16_t(i + 1), int16_t(i)));
    Install(stars);
    // 10217 bytes can be read: 300 whole records and half of the next. Unlike a file that cannot
    // be opened, this counts as a successful load, with the count cut to what was read.
    platform.readableBytes = 300 * 34 + 17;
    ASSERT_TRUE(InitCatalog(plugin, store));
    EXPECT_EQ(store.table.Count(), 300);
    EXPECT_FALSE(store.table.Contains(301)) << "no star that was not read";
    EXPECT_EQ(+InfoOf(plugin, store).starCount, 300);
    EXPECT_EQ(store.table.Star(300).hrNumber, 300);
}

TEST_F(CatalogLifecycle, DamagedRecordsStayInsideTheirSlotsAndFiles) {
    Install({Star(1, 100), Star(2, 200), Star(3, 300)});
    auto& a = platform.files["STARSA.DAT"];
    a[0] = 200;  // label length far above 9
    const int32_t pastTheEnd = int32_t(platform.files["STARSB.DAT"].size());
    // Bytes 30-33 of a STARSA.DAT record hold the offset of its STARSB.DAT record. Star 2 gets the
    // file's size, the first offset past the end, and star 3 a negative one.
    std::memcpy(&a[34 + 30], &pastTheEnd, 4);
    const int32_t negative = -5;
    std::memcpy(&a[68 + 30], &negative, 4);
    platform.files["STARSB.DAT"][5] = 255;  // star 1's spectrum length points outside

    ASSERT_TRUE(InitCatalog(plugin, store));
    // The length of 200 is cut to the nine characters the slot can hold, and the zero after them
    // must still be there.
    EXPECT_EQ(store.table.LabelBytes(1).size(), 9u);
    EXPECT_EQ(store.table.Label(1)[9], 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.table.Star(i + 1).Colour(), kDefaultStarColour) << i;
}

TEST_F(CatalogLifecycle, FreeCatalogSavesTheOptionOnlyWhenLoaded) {
    FreeCatalog(plugin, store);
    EXPECT_TRUE(host.CallsStartingWith("SaveIniString").empty()) << "nothing loaded yet";

    Install({Star(1, 100)});
    ASSERT_TRUE(InitCatalog(plugin, store));
    store.starColoursEnabled = false;
    FreeCatalog(plugin, store);
    EXPECT_EQ(store.table.Count(), 0);
    EXPECT_TRUE(store.table.Count() == 0);
    EXPECT_EQ(+InfoOf(plugin, store).starCount, 0);
    EXPECT_EQ(InfoOf(plugin, store).loaded, 0);
    ASSERT_EQ(host.CallsStartingWith("SaveIniString").size(), 1u);
    EXPECT_EQ(host.CallsStartingWith("SaveIniString")[0],
              "SaveIniString BSC Color StarColorsEnable 0");

    // The host keeps its list of calls, so a size still at 1 means that this call saved nothing.
    FreeCatalog(plugin, store);
    EXPECT_EQ(host.CallsStartingWith("SaveIniString").size(), 1u) << "a second free does nothing";
}

TEST_F(CatalogLifecycle, InitTwiceRebuildsTheTableAndRereadsTheOption) {
    Install({Star(1, 100), Star(2, 200)});
    host.ini["BSC Color/StarColorsEnable"] = "1";
    ASSERT_TRUE(InitCatalog(plugin, store));
    // These three changes must not outlive the second load: the option returns to the stored "1",
    // and the placement and the merged-names mark go back to false with the new table.
    store.starColoursEnabled = false;  // an unsaved change in the option dialog
    store.table.Placement(1).visible = true;
    store.table.SetNamesMerged(true);
    ASSERT_TRUE(InitCatalog(plugin, store));
    EXPECT_TRUE(store.starColoursEnabled);
    EXPECT_EQ(store.table.Count(), 2);
    EXPECT_FALSE(store.table.Placement(1).visible);
    EXPECT_FALSE(store.table.NamesMerged());
}

}  // namespace
