#pragma once
// The host's constellation catalogue "CNAME": the 88 IAU constellations in
// order of their abbreviation, Serpens as two consecutive records "Ser1"
// (Caput) and "Ser2" (Cauda), 89 records in all. The data tool numbers each
// star's constellation by this table and the reference host serves it, so the
// two always agree.
#include <cstdint>

constexpr int kConstellationRecordCount = 89;

struct Constellation {
    const char* code;         // "And" ... "Vul"; "Ser1" and "Ser2" for Serpens
    const char* englishName;  // at most 19 characters
    const char* russianName;  // UTF-8; at most 19 characters in Windows-1251
};

// Record n (from 1) is kConstellations[n - 1].
extern const Constellation kConstellations[kConstellationRecordCount];

// The record number (1..89) of a three-letter abbreviation as the catalogue
// writes it ("Ori", "CMa"; "Ser" gives Ser1), or of a record code ("Ser2");
// 0 when unknown.
int ConstellationNumberForCode(const char* code);
