// Which constellation holds a point: the IAU boundaries in B1875.0, the
// precession from J2000, and the checks on the boundary file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "constellations/Constellations.h"
#include "tools/datatool/ConstellationBoundaries.h"
#include "RealBoundaries.h"
#include "tools/datatool/InputError.h"
#include "tools/datatool/Precession.h"
#include "tools/datatool/ToolFiles.h"

namespace {

std::string CodeOf(int number) {
    return number >= 1 && number <= kConstellationRecordCount ? kConstellations[number - 1].code
                                                              : "none";
}

// Boundaries run along whole minutes of declination and (mostly) whole tens
// of seconds of RA; a grid offset from both never touches a line, so each of
// its points must lie in exactly one polygon, also across 0h and at the poles.
TEST(ConstellationBoundaries, EveryPointOfTheSkyLiesInExactlyOneConstellation) {
    std::vector<int> hits(kConstellationRecordCount + 1, 0);
    for (double dec = -89.9537; dec < 90; dec += 1.7) {
        for (double ra = 0.0123; ra < 360; ra += 1.9) {
            const std::vector<int> found = RealBoundaries().ConstellationsContaining({ra, dec});
            ASSERT_EQ(found.size(), 1u) << "RA " << ra << " Dec " << dec;
            ++hits[found[0]];
        }
    }
    for (int number = 1; number <= kConstellationRecordCount; ++number)
        EXPECT_GT(hits[number], 0) << CodeOf(number) << " never hit";
}

TEST(ConstellationBoundaries, KnownPlacesInB1875) {
    struct Case {
        double raHours, decDegrees;
        const char* code;
    };
    for (const Case& c : {Case{12.3, -60.0, "Cru"},    // the rectangle of the description
                          Case{0.5, 40.0, "And"},      // after 0h
                          Case{23.5, 40.0, "And"},     // before 0h
                          Case{6.0, 89.99, "UMi"},     // round the north pole
                          Case{10.0, 87.0, "UMi"},
                          Case{13.3, 78.0, "Cam"},     // in a step of the Ursa Minor line
                          Case{18.0, -89.99, "Oct"},   // round the south pole
                          Case{20.0, -80.0, "Oct"},
                          Case{15.7, 10.0, "Ser1"},    // Serpens Caput
                          Case{17.4, -13.0, "Ser2"},   // Serpens Cauda
                          Case{18.3, -5.0, "Sct"},
                          Case{5.5, 0.5, "Ori"}}) {
        EXPECT_EQ(CodeOf(RealBoundaries().ConstellationAt({c.raHours * 15, c.decDegrees})), c.code)
            << c.raHours << "h " << c.decDegrees;
    }
}

TEST(ConstellationBoundaries, J2000PositionsArePrecessedFirst) {
    // 125 years of precession: about 1.60 degrees back in RA and 0.70 south
    // at the J2000 equinox point.
    const EquatorialDegrees b1875 = PrecessJ2000ToB1875(0.0, 0.0);
    EXPECT_NEAR(b1875.ra, 360.0 - 1.601, 0.005);
    EXPECT_NEAR(b1875.dec, -0.696, 0.005);
    // Rho Aquilae (J2000 20h14m16.6s +15d11m51s) has moved into Delphinus by
    // its proper motion; its B1875 place is in Del.
    EXPECT_EQ(CodeOf(RealBoundaries().ConstellationAtJ2000(303.56917, 15.1975)), "Del");
    // Polaris.
    EXPECT_EQ(CodeOf(RealBoundaries().ConstellationAtJ2000(37.9529, 89.2642)), "UMi");
}

// A file with one closed square (Crux) besides the faults under test; every
// other constellation is missing unless the test adds them.
TEST(ConstellationBoundaries, FaultsInTheFileAreReportedWithTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"11.8 -55 Cru\n12.8 -55 Cru Cen\nx -64 Cru Cen\n",
                  "bnd:3: 'x' is not a right ascension in hours"},
             Case{"11.8 -55 Cru\n12.8 -95 Cru Cen\n", "bnd:2: '-95' is not a declination"},
             Case{"11.8 -55 Cru\n12.8 -55 Crx Cen\n", "bnd:2: 'Crx' is not a constellation code"},
             Case{"11.8 -55 Ser\n", "bnd:1: 'Ser' is not a constellation code"},
             Case{"11.8 -55 Cru\n12.8 -55 Cru\n12.8 -64 Cru\n11.8 -64 Cru\n1 1 And\n",
                  "bnd:5: the boundary of Cru is not closed"},
             Case{"11.8 -55 Cru\n12.8 -55 Cru\n12.8 -64 Cru\n11.8 -55 Cru\n",
                  "bnd: no boundary for And"},
         }) {
        try {
            ConstellationBoundaries::Parse(c.text, "bnd");
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const InputError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
