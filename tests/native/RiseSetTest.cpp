// Rising and setting: the command text, the hand-off to the host's dialog and
// the position the dialog reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "info/RiseSet.h"
#include "plugin/Plugin.h"

namespace {

// Compares doubles bit for bit, which is stricter than ==: 0.0 and -0.0 are equal but have
// different bits. The memcpy avoids reading a double through a pointer of another type.
uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Only its address matters: the dialog test checks that the same pointer reaches the host.
void BSC_STDCALL UnusedCallback(double, double*, double*) {}

class RiseSet : public ::testing::Test, protected PluginParts {
protected:

    // The trailing R in the host's version selects the Russian texts. Tests may call this again to
    // restart the same plug-in in the other language.
    void Start(bool russian) {
        host.versionText = russian ? "5.10R" : "5.10";
        StartPlugin(plugin, TestStringLoader());
    }

    void SetUp() override { Start(false); }

    // A shown table with one star per entry.
    void Load(const std::vector<StarEntry>& stars) {
        // Starting from an empty table makes the first star given entry 1 again, however many an
        // earlier Load added.
        store.table = StarTable{};
        for (const StarEntry& star : stars) store.table.Add(star, "");
        // No catalogue files are involved, so the loaded and shown flags are set by hand.
        // AdvancedInfo refuses a catalogue that is not shown.
        store.loaded = true;
        chart.commonParams.catalogShown = 1;
    }

    static StarEntry Star(int32_t raArcsec, int32_t decArcsec, int32_t pmRa, int32_t pmDec) {
        StarEntry star;
        star.raArcsec = raArcsec;
        star.decArcsec = decArcsec;
        star.pmRaMasPerYear = pmRa;
        star.pmDecMasPerYear = pmDec;
        return star;
    }
};

// The English text has 14 characters and needs 15 bytes. The Russian one has 12, one byte each in
// code page 1251, and needs 13; counted in UTF-8 it would be refused at that size.
TEST_F(RiseSet, CommandTextOnlyWhenItFitsWithItsTerminator) {
    struct Case {
        bool russian;
        int32_t size;
        int32_t result;
        const char* expectedUtf8;  // null: nothing written
    };
    const Case cases[] = {
        {false, 14, 0, nullptr},           {false, 15, 1, "Rising/Setting"},
        {false, 0, 0, nullptr},            {false, -1, 0, nullptr},
        {true, 12, 0, nullptr},            {true, 13, 1, "Восход/Заход"},
    };
    for (const Case& c : cases) {
        Start(c.russian);
        char buffer[32];
        std::memset(buffer, 0x5A, sizeof buffer);
        EXPECT_EQ(GetAdvancedInfoStrings(plugin, buffer, c.size), c.result) << c.size;
        std::string expected(sizeof buffer, '\x5A');
        if (c.expectedUtf8) {
            const std::string text = ToCp1251(c.expectedUtf8);
            // Replaces one byte more than the text, for the terminator. The whole 32-byte buffer
            // is compared, so a write past the terminator fails too.
            expected.replace(0, text.size() + 1, text + '\0');
        }
        EXPECT_EQ(std::string(buffer, sizeof buffer), expected) << c.size;
    }
}

TEST_F(RiseSet, RefusalsOpenNoDialogAndKeepTheStar) {
    Load({Star(0, 0, 0, 0), Star(0, 0, 0, 0)});
    // A star chosen earlier, which a refused call must not replace.
    riseSet.riseSetStar = 2;
    AdvancedInfo(plugin, store.table, chart, riseSet, 0, &UnusedCallback);
    AdvancedInfo(plugin, store.table, chart, riseSet, 3, &UnusedCallback);
    AdvancedInfo(plugin, store.table, chart, riseSet, -1, &UnusedCallback);
    // Index 1 is valid, so the hidden catalogue is the only reason left for the last refusal.
    chart.commonParams.catalogShown = 0;
    AdvancedInfo(plugin, store.table, chart, riseSet, 1, &UnusedCallback);
    EXPECT_TRUE(host.CallsStartingWith("ShowRiseSettDialog").empty());
    EXPECT_EQ(riseSet.riseSetStar, 2);
}

TEST_F(RiseSet, DialogGetsAltitudeValueAndCallbackAndReadsTheStar) {
    Load({Star(0, 0, 0, 0), Star(36000, -7200, 1000, -500)});
    chart.epochYears = 10;
    double ra = 0, dec = 0;
    RiseSetPositionCallbackFn handed = nullptr;
    host.riseSetDialog = [&](double altitude, double value, RiseSetPositionCallbackFn callback) {
        EXPECT_EQ(Bits(altitude), 0xBFE2222222222222u);  // -34 arc minutes, in degrees
        EXPECT_EQ(Bits(value), Bits(InfoOf(plugin, store).riseSetValue));  // the identity record's
        handed = callback;
        // Reading the position while the dialog is still open proves that AdvancedInfo stores the
        // star before it calls the host. Stored afterwards, the dialog would get the wrong star or
        // none.
        RiseSetPosition(store.table, chart, riseSet, &ra,
                        &dec);  // what the callback does in the DLL
    };
    AdvancedInfo(plugin, store.table, chart, riseSet, 2, &UnusedCallback);
    EXPECT_EQ(host.CallsStartingWith("ShowRiseSettDialog").size(), 1u);
    EXPECT_EQ(handed, &UnusedCallback);
    EXPECT_EQ(riseSet.riseSetStar, 2);
    EXPECT_DOUBLE_EQ(ra, 10.0027777777777778);
    // 36000 arc seconds are 10 degrees, and ten years at 1000 mas a year add 10000 mas, at 3600000
    // mas to the degree.
    EXPECT_EQ(ra, 10.0 + 10000 / 3600000.0);
    EXPECT_EQ(dec, -2.0 - 5000 / 3600000.0);
}

// Motion is added linearly, -200 mas a year over -25 years giving +5000 mas, with no division by
// the cosine of the declination, even at 90 degrees. The result is not brought back into range:
// the last case stays at 910.19 degrees.
TEST_F(RiseSet, PositionAtTheEpochOfTheLastPass) {
    struct Case {
        int32_t raArcsec, decArcsec, pmRa, pmDec, epochYears;
        double ra, dec;
    };
    const Case cases[] = {
        // J2000 itself: exactly the table's arc seconds.
        {1234567, -301234, 4000, -3000, 0, 1234567 / 3600.0, -301234 / 3600.0},
        {36000, 0, 1000, 0, 10, 10.0 + 10000 / 3600000.0, 0.0},
        {0, 324000, -200, 300, -25, 5000 / 3600000.0, 90.0 - 7500 / 3600000.0},
        // The products overflow 32 bits: 32767 * 100000 mas is 910.19 degrees.
        {0, 0, 32767, -32768, 100000, 3276700000 / 3600000.0, -3276800000 / 3600000.0},
    };
    for (const Case& c : cases) {
        Load({Star(c.raArcsec, c.decArcsec, c.pmRa, c.pmDec)});
        riseSet.riseSetStar = 1;
        chart.epochYears = c.epochYears;
        // No case expects -1, so a call that wrote nothing would fail, even where the right answer
        // is 0.
        double ra = -1, dec = -1;
        RiseSetPosition(store.table, chart, riseSet, &ra, &dec);
        // Exact equality, so the order of the arithmetic counts: arc seconds to degrees first,
        // then the motion. Another order could differ in the last bit.
        EXPECT_EQ(ra, c.ra) << c.raArcsec << " " << c.epochYears;
        EXPECT_EQ(dec, c.dec) << c.decArcsec << " " << c.epochYears;
    }
}

TEST_F(RiseSet, PositionWithoutItsStarLeavesTheDoubles) {
    Load({Star(36000, 3600, 0, 0), Star(72000, 7200, 0, 0)});
    riseSet.riseSetStar = 2;
    FreeCatalog(plugin, store);
    // Values the caller set beforehand. With no star to read, the call must leave both as they are
    // and not write zeros.
    double ra = 123.5, dec = -45.5;
    RiseSetPosition(store.table, chart, riseSet, &ra, &dec);
    EXPECT_EQ(ra, 123.5);
    EXPECT_EQ(dec, -45.5);

    Load({Star(36000, 3600, 0, 0)});  // a smaller table: star 2 is gone
    RiseSetPosition(store.table, chart, riseSet, &ra, &dec);
    EXPECT_EQ(ra, 123.5);
    EXPECT_EQ(dec, -45.5);
    // Entries count from 1, so 0 names no star, even with a loaded table.
    riseSet.riseSetStar = 0;
    RiseSetPosition(store.table, chart, riseSet, &ra, &dec);
    EXPECT_EQ(ra, 123.5);
}

}  // namespace
