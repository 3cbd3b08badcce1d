/*
 * Turns the boundary file's text into one closed polygon per constellation and answers point
 * queries against them. Parse collects the vertices of one code at a time and passes each finished
 * ring to Unwrap, which makes its right ascensions continuous and closes polar rings over the
 * pole. Queries go from J2000 through precession to B1875.0, then test each polygon with Contains
 * at three shifts of 24 hours, because unwrapped polygons may lie outside 0h to 24h.
 */
#include "tools/datatool/ConstellationBoundaries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "constellations/Constellations.h"
#include "tools/datatool/InputError.h"

namespace {

// The whole word must be a number, so "12.5x" fails. strtod also accepts "inf" and "nan", which
// isfinite turns away.
bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace

ConstellationBoundaries ConstellationBoundaries::Parse(std::string_view text,
                                                       const std::string& sourceName) {
    ConstellationBoundaries boundaries;
    std::vector<Vertex> current;
    int currentNumber = 0;
    // Indexed by record number, which starts at 1; element 0 is unused.
    std::vector<bool> seen(kConstellationRecordCount + 1, false);

    // Reads currentNumber, so it has to run before that moves on to the next code. Four vertices
    // are the least: a triangle and its repeated first vertex. Comparing doubles exactly works
    // because the same text parses to the same value.
    auto finishPolygon = [&](const std::string& where) {
        if (current.empty()) return;
        const Vertex& first = current.front();
        const Vertex& last = current.back();
        if (current.size() < 4 || first.raHours != last.raHours ||
            first.decDegrees != last.decDegrees)
            throw InputError(where + ": the boundary of " +
                             kConstellations[currentNumber - 1].code + " is not closed");
        boundaries.polygons_.push_back(Unwrap(currentNumber, current));
        current.clear();
    };

    int lineNumber = 0;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(position, end - position));
        // After a last line without a newline this passes text.size(), which ends the loop.
        position = end + 1;
        ++lineNumber;
        const std::string where = sourceName + ":" + std::to_string(lineNumber);

        std::istringstream words(line);
        std::string raText, decText, code, opposite, extra;
        // Words that are absent stay empty, so a line without a declination fails in ParseNumber.
        // The fourth word is read only so that a fifth can be told from it.
        words >> raText >> decText >> code >> opposite >> extra;
        if (raText.empty()) continue;  // blank line
        double raHours = 0, decDegrees = 0;
        if (!ParseNumber(raText, raHours) || raHours < 0 || raHours > 24)
            throw InputError(where + ": '" + raText + "' is not a right ascension in hours");
        if (!ParseNumber(decText, decDegrees) || std::fabs(decDegrees) > 90)
            throw InputError(where + ": '" + decText + "' is not a declination in degrees");
        if (!extra.empty()) throw InputError(where + ": unexpected text '" + extra + "'");
        const int number = ConstellationNumberForCode(code.c_str());
        // "Ser" alone would be ambiguous here: the file names the two parts.
        if (number == 0 || code.size() != std::string(kConstellations[number - 1].code).size())
            throw InputError(where + ": '" + code + "' is not a constellation code");

        // A new code ends the polygon before it. A code that comes back after another one is an
        // error, as its lines must stand together.
        if (number != currentNumber) {
            finishPolygon(where);
            if (seen[number])
                throw InputError(where + ": a second boundary for " + code);
            seen[number] = true;
            currentNumber = number;
        }
        current.push_back({raHours, decDegrees});
    }
    // No further code follows the last polygon, so it is finished here. With no vertices read this
    // does nothing, and the loop below reports the first constellation as absent.
    finishPolygon(sourceName + ":" + std::to_string(lineNumber));

    for (int number = 1; number <= kConstellationRecordCount; ++number) {
        if (!seen[number])
            throw InputError(sourceName + ": no boundary for " + kConstellations[number - 1].code);
    }
    return boundaries;
}

namespace {

// Right ascensions made continuous: no boundary edge spans half the sky, so a
// step of more than 12 hours is a crossing of 0h.
std::vector<double> UnwrappedRa(const std::vector<double>& raHours) {
    // For example 23.5, 0.5 has a step of -23, which becomes +1, so the second value is 24.5. In
    // the other direction 0.5, 23.5 gives 0.5, -0.5.
    std::vector<double> unwrapped{raHours.front()};
    for (size_t i = 1; i < raHours.size(); ++i) {
        double step = raHours[i] - raHours[i - 1];
        if (step > 12) step -= 24;
        if (step < -12) step += 24;
        unwrapped.push_back(unwrapped.back() + step);
    }
    return unwrapped;
}

}  // namespace

ConstellationBoundaries::Polygon ConstellationBoundaries::Unwrap(
    int constellation, const std::vector<Vertex>& closed) {
    // The ring without its repeated closing vertex.
    std::vector<Vertex> ring(closed.begin(), closed.end() - 1);
    // Repeats the first vertex at the end, so that the closing edge is unwrapped too and the
    // result has one value more than the ring.
    auto raOf = [](const std::vector<Vertex>& vertices) {
        std::vector<double> ra;
        for (const Vertex& v : vertices) ra.push_back(v.raHours);
        ra.push_back(vertices.front().raHours);
        return ra;
    };
    std::vector<double> ra = UnwrappedRa(raOf(ring));
    // Back at the first vertex but 24 hours on: the ring goes round a pole
    // (Ursa Minor, Octans). It is cut open at its vertex nearest the pole,
    // where the meridian up to the pole lies inside the constellation, and
    // closed along that meridian and the pole.
    const bool aroundPole = std::fabs(ra.back() - ra.front()) > 12;
    double pole = 0;
    if (aroundPole) {
        double decSum = 0;
        for (const Vertex& v : ring) decSum += v.decDegrees;
        pole = decSum > 0 ? 90.0 : -90.0;
        // Multiplying by the pole's sign makes one comparison serve both hemispheres: in the south
        // -88 * -90 = 7920 beats -80 * -90 = 7200.
        auto nearest = std::max_element(ring.begin(), ring.end(),
                                        [pole](const Vertex& a, const Vertex& b) {
                                            return a.decDegrees * pole < b.decDegrees * pole;
                                        });
        std::rotate(ring.begin(), nearest, ring.end());
        // The rotation changed the starting vertex, so the continuous values have to be worked out
        // again to match the new order.
        ra = UnwrappedRa(raOf(ring));
    }

    Polygon polygon{constellation, {}};
    for (size_t i = 0; i < ring.size(); ++i) polygon.vertices.push_back({ra[i], ring[i].decDegrees});
    // Uses ra.back(), not ra.front(): for a polar ring the closing vertex lies 24 hours away from
    // the first.
    polygon.vertices.push_back({ra.back(), ring.front().decDegrees});
    if (aroundPole) {
        // A ring cut at 8h and running to 32h goes on to (32, 90), back to (8, 90) and down to its
        // first vertex, which encloses everything between ring and pole.
        polygon.vertices.push_back({ra.back(), pole});
        polygon.vertices.push_back({ra.front(), pole});
        polygon.vertices.push_back(polygon.vertices.front());
    }
    return polygon;
}

// Even-odd rule with a ray towards smaller right ascension. The half-open
// test on declination counts an edge that ends on the ray's line once.
bool ConstellationBoundaries::Contains(const Polygon& polygon, double raHours,
                                       double decDegrees) {
    bool inside = false;
    const std::vector<Vertex>& v = polygon.vertices;
    for (size_t i = 1; i < v.size(); ++i) {
        const Vertex& a = v[i - 1];
        const Vertex& b = v[i];
        // An edge of constant declination never satisfies this, so the division below cannot be by
        // zero. With the point at 10, edges 5 to 10 and 10 to 15 that share a vertex count once:
        // only the first has an end strictly below.
        const bool crosses = (a.decDegrees < decDegrees && b.decDegrees >= decDegrees) ||
                             (b.decDegrees < decDegrees && a.decDegrees >= decDegrees);
        if (!crosses) continue;
        // Linear interpolation along the edge: from (2h, 10) to (4h, 20) a point at declination 15
        // meets it at 3h.
        const double raAtCrossing =
            a.raHours + (decDegrees - a.decDegrees) * (b.raHours - a.raHours) /
                            (b.decDegrees - a.decDegrees);
        if (raAtCrossing < raHours) inside = !inside;
    }
    return inside;
}

std::vector<int> ConstellationBoundaries::ConstellationsContaining(
    const EquatorialDegrees& b1875) const {
    std::vector<int> found;
    const double raHours = b1875.ra / 15.0;
    for (const Polygon& polygon : polygons_) {
        // Unwrapped polygons reach from -24h to +48h.
        for (double shift : {0.0, 24.0, -24.0}) {
            // A polygon from 23h to 25h holds a point at 0.5h only as 24.5h, found with the shift
            // of +24. The break keeps a constellation from being listed twice.
            if (Contains(polygon, raHours + shift, b1875.dec)) {
                found.push_back(polygon.constellation);
                break;
            }
        }
    }
    return found;
}

int ConstellationBoundaries::ConstellationAt(const EquatorialDegrees& b1875) const {
    const std::vector<int> found = ConstellationsContaining(b1875);
    // Where several polygons claim the point, the one that came first in the boundary file wins.
    return found.empty() ? 0 : found.front();
}

int ConstellationBoundaries::ConstellationAtJ2000(double raDegrees, double decDegrees) const {
    return ConstellationAt(PrecessJ2000ToB1875(raDegrees, decDegrees));
}
