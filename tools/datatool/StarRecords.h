#pragma once
// Turning one catalogue entry into its STARSA.DAT and STARSB.DAT records, and
// writing those records as bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/DataFileRecords.h"
#include "tools/datatool/CatalogEntry.h"

// The text drawn beside the star: the Bayer letter in the Symbol font with its
// index as a superscript ("\2a\0031\4"), else the Flamsteed number ("61"),
// else nothing.
std::string StarLabel(const CatalogEntry& entry);

// The catalogue's proper motion in right ascension is a great-circle rate,
// mu_alpha * cos(dec); the data file wants the rate of the coordinate itself.
// Milliarcseconds per year, rounded to nearest (halves away from zero) and
// clamped to 16 bits, which only matters right at a pole.
int16_t CoordinatePmRaMasPerYear(int pmRaGreatCircleMasPerYear, double decDegrees);

StarsARecord MakeStarsARecord(const CatalogEntry& entry, int32_t detailOffset);
StarsBRecord MakeStarsBRecord(const CatalogEntry& entry, int constellation);

// Append the record's on-disk bytes (little-endian, packed): 34 bytes for
// STARSA.DAT, 14 + L1 + L2 for STARSB.DAT.
void AppendStarsARecord(std::vector<uint8_t>& file, const StarsARecord& record);
void AppendStarsBRecord(std::vector<uint8_t>& file, const StarsBRecord& record);
