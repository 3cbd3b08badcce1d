#pragma once
// Loading the star table from the data files, and releasing it.
#include <cstdint>

#include "catalog/CatalogStore.h"
#include "catalog/DataFileRecords.h"
#include "plugin/Plugin.h"

struct ColourClass {
    int32_t threshold;  // B-V, hundredths
    int32_t colour;     // Windows RGB
};
constexpr int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr ColourClass kColourClassTable[5] = {
    {0, Rgb(0, 255, 255)},      // cyan
    {50, Rgb(255, 255, 255)},   // white
    {100, Rgb(255, 255, 0)},    // yellow
    {150, Rgb(255, 128, 0)},    // orange
    {1000, Rgb(255, 0, 0)},     // red
};
constexpr int32_t kDefaultStarColour = Rgb(255, 255, 255);

// The colour of a B-V value (hundredths); inline, as the load calls it per star.
inline int32_t ColourForColourIndex(int32_t colourIndex) {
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
// A record's right ascension (Real48 degrees) in whole arc seconds, halves to
// even, folded once into 0..1296000; and its declination, not folded.
int32_t RaArcsecOfReal48(const uint8_t raDegrees[6]);
int32_t DecArcsecOfReal48(const uint8_t decDegrees[6]);

// Both are refused (false; nothing changes) while a chart pass or a drawing
// walks the table: a host may call them from inside the services those call.
bool InitCatalog(Plugin& plugin, CatalogStore& store);
void FreeCatalog(Plugin& plugin, CatalogStore& store);
// Copies the 60 bytes of CatalogInfo, with the store's star count and loaded flag.
void GetCatalogInfo(const Plugin& plugin, const CatalogStore& store, void* info);
