#include "catalog/CatalogLifecycle.h"

int32_t ColourForColourIndex(int32_t colourIndex) {
    if (colourIndex == kNoColourIndex) return kDefaultStarColour;
    // The first class whose threshold lies above the value: count the
    // thresholds at or below it (without branches: B-V values come in no
    // order the processor could guess).
    int classIndex = 0;
    for (const ColourClass& colourClass : kColourClassTable)
        classIndex += int(colourClass.threshold <= colourIndex);
    // 10.00 and redder fall past the last class: the default colour.
    return classIndex < 5 ? kColourClassTable[classIndex].colour : kDefaultStarColour;
}
