#pragma once
// The IAU constellation boundaries from the public data, parsed once for all
// the tests that need them.
#include <stdexcept>
#include <string>

#include "tools/datatool/ConstellationBoundaries.h"
#include "tools/datatool/ToolFiles.h"

inline const ConstellationBoundaries& RealBoundaries() {
    static const ConstellationBoundaries boundaries = [] {
        std::string text, error;
        if (!ReadWholeFile(BSC5P_SHARED_DATA "/constellations/constbnd.dat", text, error))
            throw std::runtime_error("constbnd.dat: " + error);
        return ConstellationBoundaries::Parse(text, "constbnd.dat");
    }();
    return boundaries;
}
