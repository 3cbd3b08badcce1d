#pragma once
// Turning one catalogue entry into its STARSA.DAT and STARSB.DAT records; the
// codec (catalog/DataFileCodec.h) turns them into bytes.
#include <cstdint>
#include <string>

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
