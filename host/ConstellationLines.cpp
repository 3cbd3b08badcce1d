/*
 * Turns the text of the boundary file into drawable J2000 lines in two stages.
 * ParseBoundarySegments joins successive vertices of an outline into borders and keeps one of the
 * two listed copies; BoundaryLinesJ2000 then cuts each border into short steps and precesses the
 * points. The segments between the stages stay in B1875.0, because only there is a border a
 * straight run in right ascension or declination.
 */
#include "host/ConstellationLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "astro/Angles.h"
#include "astro/JulianDate.h"
#include "astro/Precession.h"
#include "constellations/Constellations.h"

namespace {

struct Vertex {
    double raHours;
    double decDeg;
    std::string code;
    std::string opposite;  // empty on the first vertex of an outline
};

// The vertex passed in must be fresh: when a line has no fourth word, the read leaves opposite as
// it was, and the empty string is what marks the start of an outline. A fifth word makes the line
// malformed.
bool ParseVertex(const std::string& line, Vertex& vertex) {
    std::istringstream fields(line);
    if (!(fields >> vertex.raHours >> vertex.decDeg >> vertex.code)) return false;
    fields >> vertex.opposite;
    std::string extra;
    if (fields >> extra) return false;
    return vertex.raHours >= 0 && vertex.raHours <= 24 && vertex.decDeg >= -90 &&
           vertex.decDeg <= 90;
}

// Right ascension hours from `from` to `to` the short way round.
double ShortWayHours(double from, double to) {
    // fmod keeps the sign of the difference, so d lies between -24 and 24 and one correction is
    // enough. From 23.5 to 0.5 the difference is -23, which becomes +1; exactly -12 becomes +12.
    double d = std::fmod(to - from, 24.0);
    if (d > 12) d -= 24;
    if (d <= -12) d += 24;
    return d;
}

}  // namespace

std::vector<BoundarySegment> ParseBoundarySegments(std::string_view text) {
    std::vector<BoundarySegment> segments;
    Vertex previous;
    bool havePrevious = false;
    size_t lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at, end - at));
        // For a last line without a newline this steps past the end of the text, which ends the
        // loop.
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are skipped but still counted, so error messages give the line as an editor
        // shows it.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        Vertex vertex;
        if (!ParseVertex(line, vertex))
            throw BoundaryFileError("line " + std::to_string(lineNumber) +
                                    " is not \"RA-hours Dec-degrees Code [Opposite]\": " + line);
        // Codes by their record, whatever their case (the file has one "PHE").
        const int inside = ConstellationNumberForCode(vertex.code.c_str());
        const int opposite =
            vertex.opposite.empty() ? 0 : ConstellationNumberForCode(vertex.opposite.c_str());
        if (inside == 0 || (!vertex.opposite.empty() && opposite == 0))
            throw BoundaryFileError("line " + std::to_string(lineNumber) +
                                    " names an unknown constellation: " + line);
        // A vertex with an opposite ends a border that began at the vertex
        // before it, in the same outline; the copy from the other side is left.
        if (opposite != 0 && havePrevious && previous.code == vertex.code && inside < opposite)
            segments.push_back({previous.raHours, previous.decDeg, vertex.raHours, vertex.decDeg,
                                kConstellations[inside - 1].code,
                                kConstellations[opposite - 1].code});
        // Done for each vertex, even when its border was dropped, because the next border starts
        // here.
        previous = vertex;
        havePrevious = true;
    }
    if (segments.empty()) throw BoundaryFileError("no constellation borders in the file");
    return segments;
}

std::vector<std::vector<astro::EquatorialDegrees>> BoundaryLinesJ2000(
    const std::vector<BoundarySegment>& segments, double stepDeg) {
    const double b1875 = astro::MjdForBesselianEpoch(1875.0);
    const double j2000 = astro::kJ2000Mjd;
    std::vector<std::vector<astro::EquatorialDegrees>> lines;
    for (const BoundarySegment& segment : segments) {
        const double dRaDeg = ShortWayHours(segment.fromRaHours, segment.toRaHours) * 15.0;
        const double dDecDeg = segment.toDecDeg - segment.fromDecDeg;
        // The larger of the two spans sets the count: one hour of right ascension is 15 degrees,
        // so a step of 1 gives 15 steps and 16 points. The minimum of 1 keeps both ends of a
        // border with no length. stepDeg must be above zero.
        const int steps = std::max(1, int(std::ceil(std::max(std::fabs(dRaDeg), std::fabs(dDecDeg)) / stepDeg)));
        std::vector<astro::EquatorialDegrees> line;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            astro::EquatorialDegrees place;
            // The sum can leave the circle: 23.5 hours is 352.5 degrees, and 15 more makes 367.5.
            place.raDegrees = astro::NormalizedDegrees(segment.fromRaHours * 15.0 + t * dRaDeg);
            place.decDegrees = segment.fromDecDeg + t * dDecDeg;
            line.push_back(astro::PrecessPlace(place, b1875, j2000));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
