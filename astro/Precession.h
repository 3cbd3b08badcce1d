#pragma once
// Precession of the equator and equinox, IAU 2006 (Capitaine, Wallace and
// Chapront 2003), through the Fukushima-Williams angles: the mean place of a
// date from a J2000 place, and the move of a direction between any two
// equinoxes (B1875.0 constellation boundaries to J2000, J2000 to a chart's
// date). The model is good to well under an arc second over the centuries
// from 1000 to 3000.
#include "astro/Direction.h"

namespace astro {

// Given the MJD in TT of an equinox (days); returned: the rotation that
// takes a J2000.0 mean direction (GCRS) to the mean equator and equinox of
// that date.
Matrix3 PrecessionMatrixFromJ2000(double mjdTt);

// Given the MJDs (TT) of two equinoxes; returned: the rotation that takes
// a mean direction of the first to the mean equator and equinox of the
// second.
Matrix3 PrecessionMatrixBetween(double fromMjdTt, double toMjdTt);

// Given a mean place (degrees) referred to the equinox of `fromMjdTt` and a
// second equinox `toMjdTt` (MJD, TT); returned: the same direction referred
// to the second equinox, RA in [0, 360). No proper motion is applied: the
// star stays where it is, only the frame moves.
EquatorialDegrees PrecessPlace(const EquatorialDegrees& place, double fromMjdTt, double toMjdTt);

}  // namespace astro
