// The constellation borders the reference host draws: parsed once per
// border from the IAU file and carried to J2000, checked against the data
// tool's own reading of the same file (which precesses with ERFA).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RealBoundaries.h"
#include "constellations/Constellations.h"
#include "host/ConstellationLines.h"
#include "tools/datatool/ToolFiles.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

std::string BoundaryText() {
    std::string text, error;
    if (!ReadWholeFile(BSC5P_SHARED_DATA "/constellations/constbnd.dat", text, error))
        throw std::runtime_error("constbnd.dat: " + error);
    return text;
}

// A point `offsetDeg` to one side of the line from a to b, at its middle.
void Beside(const astro::EquatorialDegrees& a, const astro::EquatorialDegrees& b, double offsetDeg,
            double& raDeg, double& decDeg) {
    const double midRa = a.raDegrees + std::remainder(b.raDegrees - a.raDegrees, 360.0) / 2;
    const double midDec = (a.decDegrees + b.decDegrees) / 2;
    const double cosDec = std::cos(midDec * kRadiansPerDegree);
    const double east = std::remainder(b.raDegrees - a.raDegrees, 360.0) * cosDec;
    const double north = b.decDegrees - a.decDegrees;
    const double length = std::hypot(east, north);
    raDeg = midRa + (-north / length) * offsetDeg / cosDec;
    decDeg = midDec + (east / length) * offsetDeg;
    raDeg = std::fmod(raDeg + 720.0, 360.0);
}

TEST(ConstellationLines, EveryBorderOnceBetweenItsTwoConstellations) {
    const std::vector<BoundarySegment> segments = ParseBoundarySegments(BoundaryText());
    const auto lines = BoundaryLinesJ2000(segments);
    ASSERT_EQ(lines.size(), segments.size());
    std::set<std::pair<std::string, std::string>> pairs;
    using End = std::pair<long, long>;  // RA in seconds of time, Dec in arc minutes
    std::set<std::pair<End, End>> borders;
    int checked = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const BoundarySegment& segment = segments[i];
        // Listed from the side with the lower record number: each border once.
        EXPECT_LT(ConstellationNumberForCode(segment.insideCode.c_str()),
                  ConstellationNumberForCode(segment.oppositeCode.c_str()));
        pairs.insert({segment.insideCode, segment.oppositeCode});
        // No border twice (the other side's copy runs the other way).
        const auto end = [](double raHours, double decDeg) {
            return std::make_pair(std::lround(raHours * 3600), std::lround(decDeg * 60));
        };
        const auto from = end(segment.fromRaHours, segment.fromDecDeg);
        const auto to = end(segment.toRaHours, segment.toDecDeg);
        EXPECT_TRUE(borders.insert({std::min(from, to), std::max(from, to)}).second)
            << segment.insideCode << "/" << segment.oppositeCode;
        const auto& line = lines[i];
        ASSERT_GE(line.size(), 2u);
        for (size_t k = 1; k < line.size(); ++k) {
            // Sampled finely: no step of the polyline longer than about a degree.
            const double dRa = std::remainder(line[k].raDegrees - line[k - 1].raDegrees, 360.0) *
                               std::cos(line[k].decDegrees * kRadiansPerDegree);
            ASSERT_LT(std::hypot(dRa, line[k].decDegrees - line[k - 1].decDegrees), 1.05);
        }
        // Just either side of the border's middle, in J2000: the two
        // constellations it divides.
        const size_t middle = (line.size() - 1) / 2;
        const auto& a = line[middle];
        const auto& b = line[middle + 1];
        const double stepDeg = std::hypot(std::remainder(b.raDegrees - a.raDegrees, 360.0) *
                                              std::cos(a.decDegrees * kRadiansPerDegree),
                                          b.decDegrees - a.decDegrees);
        if (stepDeg < 0.1 || std::fabs(a.decDegrees) > 85) continue;
        double leftRa = 0, leftDec = 0, rightRa = 0, rightDec = 0;
        Beside(a, b, 0.01, leftRa, leftDec);
        Beside(a, b, -0.01, rightRa, rightDec);
        const std::set<int> sides = {RealBoundaries().ConstellationAtJ2000(leftRa, leftDec),
                                     RealBoundaries().ConstellationAtJ2000(rightRa, rightDec)};
        const std::set<int> expected = {ConstellationNumberForCode(segment.insideCode.c_str()),
                                        ConstellationNumberForCode(segment.oppositeCode.c_str())};
        EXPECT_EQ(sides, expected) << segment.insideCode << "/" << segment.oppositeCode << " at "
                                   << a.raDegrees << " " << a.decDegrees;
        ++checked;
    }
    EXPECT_GT(checked, 500);
    // Every constellation has neighbours on the chart.
    std::set<std::string> codes;
    for (const auto& pair : pairs) {
        codes.insert(pair.first);
        codes.insert(pair.second);
    }
    EXPECT_EQ(codes.size(), size_t(kConstellationRecordCount));
}

TEST(ConstellationLines, MalformedLinesAreNamed) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1.0 +10.0 Ori\n1.5 +10.0\n", "line 2"},
        {"1.0 +10.0 Ori\nx +10.0 Ori Tau\n", "line 2"},
        {"25.0 +10.0 Ori\n", "line 1"},
        {"1.0 +10.0 Ori Tau Gem\n", "line 1"},
        {"1.0 +10.0 Ori\n1.5 +10.0 Ori Xyz\n", "line 2"},
        {"", "no constellation borders"},
    };
    for (const auto& c : cases) {
        try {
            ParseBoundarySegments(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const BoundaryFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
