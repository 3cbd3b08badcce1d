// GetCatalogObject: brief and full forms, refusals, and damaged records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CatalogFixture.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/RecordAccess.h"

namespace {

// Filler for the caller's record: a byte that still holds it after a call was not written. It is
// nonzero, so a written terminator stands out against it.
constexpr uint8_t kGuard = 0xA5;

// Loads three stars through InitCatalog from in-memory files. Entries count from 1 in the order of
// `stars`: 1 has its fields filled in, 2 has empty texts, 3 has both texts at their greatest
// length.
class RecordAccess : public ::testing::Test, protected PluginParts {
protected:
    RecordAccess() {
        StartPlugin(plugin, TestStringLoader());
        FixtureStar betelgeuse;
        // The numbers given to this star all differ, so two fields swapped on the way to the
        // caller show up. bayerIndex is left at the fixture's default, which the full form is
        // expected to return as a space.
        betelgeuse.label = "a";
        betelgeuse.hrNumber = 2061;
        betelgeuse.raDegrees = 88.79293899;
        betelgeuse.decDegrees = 7.407064;
        betelgeuse.magnitude = 50;
        betelgeuse.pmRaMasPerYear = 27;
        betelgeuse.pmDecMasPerYear = 11;
        betelgeuse.flamsteedNumber = 58;
        betelgeuse.bayerLetter = 'a';
        betelgeuse.constellation = 60;
        betelgeuse.magnitudeNote = ':';
        betelgeuse.spectrum = "M1-M2Ia-Iab";
        betelgeuse.parallaxMas = 5;
        betelgeuse.colourIndex = 185;
        betelgeuse.colourIndexNote = '?';
        betelgeuse.variableDesignation = "Alp Ori";
        betelgeuse.binary = 1;
        betelgeuse.spectroscopicBinary = 0;
        FixtureStar bare;  // no spectrum, no second designation
        bare.hrNumber = 15;
        bare.magnitude = 60;
        bare.raDegrees = 0.03125;
        FixtureStar longest = bare;  // 18-character spectrum, 9-character designation
        longest.hrNumber = 16;
        longest.spectrum = std::string(18, 'S');
        longest.variableDesignation = std::string(9, 'V');
        // This order, not HR number or right ascension, fixes the indices the tests use: HR 2061
        // is entry 1, although HR 15 and 16 follow it.
        stars = {betelgeuse, bare, longest};
        InstallCatalogFiles(platform, BuildCatalogFiles(stars));
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function with an
        // expression, which a constructor does not allow.
        EXPECT_TRUE(InitCatalog(plugin, store));
    }

    // A caller's record filled with guard bytes, fullDetail set.
    static CatalogObject Guarded(uint8_t fullDetail) {
        CatalogObject object;
        std::memset(&object, kGuard, sizeof object);
        // Set after the fill, since this is the one field the call takes as input: zero asks for
        // the brief form, nonzero for the full one.
        object.fullDetail = fullDetail;
        return object;
    }

    // Kept so that the damage test can rebuild undamaged files for each case.
    std::vector<FixtureStar> stars;
};

TEST_F(RecordAccess, RefusesBadIndicesAndShortBuffers) {
    struct Case {
        int32_t index;
        int32_t size;
    };
    // With three stars the valid indices are 1 to 3, so 0 and 4 are the nearest bad ones. The last
    // three cases use a good index and vary only the size, 65 being one byte short.
    for (const Case& c : {Case{0, 66}, Case{4, 66}, Case{-1, 66}, Case{INT32_MIN, 66},
                          Case{INT32_MAX, 66}, Case{1, 65}, Case{1, 0}, Case{1, -66}}) {
        for (uint8_t full : {0, 1}) {
            CatalogObject object = Guarded(full);
            const CatalogObject before = object;
            EXPECT_EQ(GetCatalogObject(plugin, store.table, c.index, &object, c.size), 0)
                << c.index << " " << c.size;
            EXPECT_EQ(std::memcmp(&object, &before, sizeof object), 0);
        }
    }
    // A bad index or size is refused silently, unlike an unreadable record, which puts up a
    // message.
    EXPECT_TRUE(platform.messages.empty());
    CatalogObject object = Guarded(0);
    EXPECT_EQ(GetCatalogObject(plugin, store.table, 3, &object, 66), 66) << "66 bytes are enough";
}

TEST_F(RecordAccess, BriefFormComesFromTheTableAndLeavesTheRestAlone) {
    CatalogObject object = Guarded(0);
    ASSERT_EQ(GetCatalogObject(plugin, store.table, 1, &object, 66), 66);
    // The unary plus hands EXPECT_EQ a plain value instead of a reference to the member, and turns
    // a byte field into an int, so a failure prints a number.
    EXPECT_EQ(+object.hrNumber, 2061);
    EXPECT_EQ(+object.ra, store.table.Star(1).raArcsec / 3600.0);
    // Shows that the position came from the table and not from STARSA.DAT: 88.79293899 degrees is
    // about 319654.58 arc seconds, which would not be whole.
    EXPECT_EQ(+object.ra * 3600, std::nearbyint(object.ra * 3600)) << "whole arc seconds";
    EXPECT_EQ(+object.dec, store.table.Star(1).decArcsec / 3600.0);
    EXPECT_EQ(+object.magnitude, 50);
    EXPECT_EQ(+object.pmRaMasPerYear, 27);
    EXPECT_EQ(+object.pmDecMasPerYear, 11);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&object);
    // Bytes 26 to 29 lie between the two untouched ranges and are deliberately left unchecked
    // here. The second range starts with the spectrum slot at byte 30.
    for (int offset = 21; offset <= 25; ++offset) EXPECT_EQ(bytes[offset], kGuard) << offset;
    for (int offset = 30; offset <= 65; ++offset) EXPECT_EQ(bytes[offset], kGuard) << offset;
    EXPECT_EQ(platform.opens, 1) << "only the load opened a file";
}

TEST_F(RecordAccess, FullFormCarriesBothRecords) {
    // Any nonzero flag must select the full form, not just 1.
    for (uint8_t fullDetail : {1, 2, 255}) {
        CatalogObject object = Guarded(fullDetail);
        ASSERT_EQ(GetCatalogObject(plugin, store.table, 1, &object, 66), 66);
        EXPECT_EQ(+object.fullDetail, fullDetail) << "never written";
        EXPECT_EQ(+object.hrNumber, 2061);
        // The full form gives the file's six-byte real, so the expected value takes the same round
        // trip. The table's whole arc seconds would fail this exact comparison.
        EXPECT_EQ(+object.ra, DecodeReal48(EncodeReal48(88.79293899)));
        EXPECT_EQ(+object.dec, DecodeReal48(EncodeReal48(7.407064)));
        EXPECT_EQ(+object.magnitude, 50);
        EXPECT_EQ(+object.flamsteedNumber, 58);
        EXPECT_EQ(+object.bayerLetter, 'a');
        EXPECT_EQ(+object.bayerIndex, ' ');
        EXPECT_EQ(+object.constellation, 60);
        EXPECT_EQ(+object.magnitudeNote, ':');
        EXPECT_EQ(+object.pmRaMasPerYear, 27);
        EXPECT_EQ(+object.pmDecMasPerYear, 11);
        EXPECT_STREQ(object.spectrum, "M1-M2Ia-Iab");
        // The text has 11 characters, so its terminator is at index 11 and index 12 must still be
        // filler. A slot padded with zeros would fail.
        EXPECT_EQ(uint8_t(object.spectrum[12]), kGuard) << "only one terminator is written";
        EXPECT_EQ(+object.parallaxMas, 5);
        EXPECT_EQ(+object.colourIndex, 185);
        EXPECT_EQ(+object.colourIndexNote, '?');
        EXPECT_STREQ(object.variableDesignation, "Alp Ori");
        EXPECT_EQ(uint8_t(object.variableDesignation[8]), kGuard);
        EXPECT_EQ(+object.binary, 1);
        EXPECT_EQ(+object.spectroscopicBinary, 0);
    }
    EXPECT_EQ(platform.live, 0);
}

// The spectrum slot runs from byte 30 to 48 (18 characters and a terminator), the designation slot
// from 54 to 63 (9 and a terminator). A text one character longer would push its terminator into
// the next field.
TEST_F(RecordAccess, TextSlotBoundaries) {
    CatalogObject bare = Guarded(1);
    ASSERT_EQ(GetCatalogObject(plugin, store.table, 2, &bare, 66), 66);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&bare);
    EXPECT_EQ(bytes[30], 0) << "no spectrum";
    EXPECT_EQ(bytes[31], kGuard);
    EXPECT_EQ(bytes[54], 0) << "no second designation";
    EXPECT_EQ(bytes[55], kGuard);

    CatalogObject longest = Guarded(1);
    ASSERT_EQ(GetCatalogObject(plugin, store.table, 3, &longest, 66), 66);
    bytes = reinterpret_cast<const uint8_t*>(&longest);
    EXPECT_EQ(std::string(longest.spectrum, 18), std::string(18, 'S'));
    EXPECT_EQ(bytes[48], 0) << "the terminator lands on the slot's last byte";
    EXPECT_EQ(std::string(longest.variableDesignation, 9), std::string(9, 'V'));
    EXPECT_EQ(bytes[63], 0);
}

struct Damage {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the platform passed in.
    void (*arrange)(FakePlatform&);
    const char* namedFile;
};

// Each case spoils one thing that reading entry 1 needs. In its STARSB.DAT record the spectrum
// length is byte 5 and the text starts at 6, so after 11 characters the designation length is at 6
// + 11 + 5 = 22. Lengths of 19 and 10 are each one above the limit.
TEST_F(RecordAccess, UnreadableRecordsLeaveTheCallersRecordAlone) {
    const Damage cases[] = {
        {"STARSA.DAT missing", [](FakePlatform& p) { p.files.erase("STARSA.DAT"); }, "STARSA.DAT"},
        {"STARSB.DAT missing", [](FakePlatform& p) { p.files.erase("STARSB.DAT"); }, "STARSB.DAT"},
        {"STARSB.DAT held for writing",
         [](FakePlatform& p) { p.lockedForWriting.insert("STARSB.DAT"); }, "STARSB.DAT"},
        {"STARSA.DAT cut short", [](FakePlatform& p) { p.files["STARSA.DAT"].resize(20); },
         "STARSA.DAT"},
        {"STARSB.DAT cut short", [](FakePlatform& p) { p.files["STARSB.DAT"].resize(20); },
         "STARSB.DAT"},
        {"detailOffset past the end",
         [](FakePlatform& p) {
             const int32_t offset = 1 << 30;
             // The offset is stored at byte 30 of the STARSA.DAT record but points into
             // STARSB.DAT, so the message is expected to name the file where the lookup fails.
             std::memcpy(&p.files["STARSA.DAT"][30], &offset, 4);
         },
         "STARSB.DAT"},
        {"negative detailOffset",
         [](FakePlatform& p) {
             const int32_t offset = -1;
             std::memcpy(&p.files["STARSA.DAT"][30], &offset, 4);
         },
         "STARSB.DAT"},
        {"spectrum length above 18", [](FakePlatform& p) { p.files["STARSB.DAT"][5] = 19; },
         "STARSB.DAT"},
        {"designation length above 9",
         [](FakePlatform& p) { p.files["STARSB.DAT"][6 + 11 + 5] = 10; }, "STARSB.DAT"},
    };
    const CatalogFiles original = BuildCatalogFiles(stars);
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        platform.messages.clear();
        // Fresh files go in before the next damage, or the cases would add up and an earlier fault
        // could hide the one under test. The table loaded by the constructor stays, so only this
        // read meets the damage.
        InstallCatalogFiles(platform, original);
        platform.lockedForWriting.clear();
        damage.arrange(platform);
        CatalogObject object = Guarded(1);
        const CatalogObject before = object;
        EXPECT_EQ(GetCatalogObject(plugin, store.table, 1, &object, 66), 0);
        // Holds even when STARSA.DAT reads well and STARSB.DAT fails: both records must be good
        // before the first byte goes to the caller.
        EXPECT_EQ(std::memcmp(&object, &before, sizeof object), 0);
        // Fatal, because the next lines index the first message. Exactly one is expected, even if
        // a fault affects several steps.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].first, std::string("Unable to open file ") + damage.namedFile);
        EXPECT_EQ(platform.messages[0].second, "Error");
        EXPECT_EQ(platform.live, 0);
    }
}

TEST_F(RecordAccess, NothingAnswersAfterFreeCatalog) {
    FreeCatalog(plugin, store);
    // The brief form opens no file, so this refusal can come only from the released table, not
    // from a failed read.
    CatalogObject object = Guarded(0);
    EXPECT_EQ(GetCatalogObject(plugin, store.table, 1, &object, 66), 0);
}

}  // namespace
