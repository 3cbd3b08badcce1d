#pragma once
// The IAU constellation boundaries as the chart draws them. The file
// (constbnd.dat) lists each constellation's outline as B1875.0 vertices,
// "RA-hours Dec-degrees Code [Opposite]", so every border appears twice,
// once from each side; the borders run along B1875.0 meridians and
// parallels, which in J2000 are gentle curves. Portable: no drawing here.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "astro/Direction.h"

// One border between two neighbouring constellations, in B1875.0.
struct BoundarySegment {
    double fromRaHours;
    double fromDecDeg;
    double toRaHours;
    double toDecDeg;
    std::string insideCode;    // record code: "And"; "Ser1", "Ser2" for Serpens
    std::string oppositeCode;  // the neighbour across the border
};

class BoundaryFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each border of the file once (the copy listed under the constellation
// with the lower record number, constellations/Constellations.h). Throws
// BoundaryFileError naming the line of a malformed vertex or unknown code.
std::vector<BoundarySegment> ParseBoundarySegments(std::string_view text);

// The borders as J2000 polylines: each sampled at most `stepDeg` apart
// along its B1875.0 meridian or parallel, every point precessed to J2000.
std::vector<std::vector<astro::EquatorialDegrees>> BoundaryLinesJ2000(
    const std::vector<BoundarySegment>& segments, double stepDeg = 1.0);
