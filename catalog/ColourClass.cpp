#include "catalog/CatalogLifecycle.h"

int32_t ColourForColourIndex(int32_t colourIndex) {
    if (colourIndex == kNoColourIndex) return kDefaultStarColour;
    for (const ColourClass& colourClass : kColourClassTable)
        if (colourClass.threshold > colourIndex) return colourClass.colour;
    return kDefaultStarColour;  // 10.00 and redder: no class
}
