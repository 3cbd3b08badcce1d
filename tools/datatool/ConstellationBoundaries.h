#pragma once
// The IAU constellation boundaries (Delporte, 1930) as 89 polygons in B1875.0
// right ascension and declination, Serpens in its two parts, and the question
// which constellation holds a given point.
#include <string>
#include <string_view>
#include <vector>

#include "tools/datatool/Precession.h"

class ConstellationBoundaries {
public:
    // Reads the boundary file's text: one vertex a line, "RA-hours Dec-degrees
    // Code [Opposite]", each polygon's lines together and closed (its last
    // vertex repeats its first). `sourceName` names the file in messages.
    // Throws InputError for a malformed line, an unknown code or a
    // constellation without a boundary.
    static ConstellationBoundaries Parse(std::string_view text, const std::string& sourceName);

    // The record number (1..89, see constellations/Constellations.h) of the
    // constellation that holds a B1875.0 position; 0 when none does.
    int ConstellationAt(const EquatorialDegrees& b1875) const;
    // The same for a J2000 position, precessed first.
    int ConstellationAtJ2000(double raDegrees, double decDegrees) const;
    // Every constellation whose polygon holds the position; one, away from
    // the boundary lines themselves.
    std::vector<int> ConstellationsContaining(const EquatorialDegrees& b1875) const;

private:
    struct Vertex {
        double raHours;
        double decDegrees;
    };
    struct Polygon {
        int constellation;
        // Vertices with right ascension unwrapped across 0h, so that edges
        // never jump by 24 hours; a polygon round a pole is closed over it.
        std::vector<Vertex> vertices;
    };

    static Polygon Unwrap(int constellation, const std::vector<Vertex>& vertices);
    static bool Contains(const Polygon& polygon, double raHours, double decDegrees);

    std::vector<Polygon> polygons_;
};
