#pragma once
// One line of the Bright Star Catalogue (5th revised edition), read into the
// values the data files need, in the catalogue's own units.
#include <cstdint>
#include <string>
#include <string_view>

struct CatalogEntry {
    int hrNumber = 0;
    // Novae and clusters carry a number and a name but no position; such an
    // entry has nothing but its HR number.
    bool hasPosition = false;
    double raDegrees = 0;         // J2000
    double decDegrees = 0;        // J2000
    int magnitude = 0;            // V, hundredths
    char magnitudeNote = ' ';     // ':' or '?' when V is uncertain
    int colourIndex = -1000;      // B-V, hundredths; -1000 when absent
    char colourIndexNote = ' ';   // ':' or '?' when B-V is uncertain
    int pmRaGreatCircleMasPerYear = 0;  // mu_alpha * cos(dec), as the catalogue gives it
    int pmDecMasPerYear = 0;
    int parallaxMas = 0;          // trigonometric only; 0 when none
    std::string nameField;        // bytes 5-14 as written, for reports
    int flamsteedNumber = 0;      // 0 = none
    char bayerLetter = 0;         // Symbol-font key, 0 = none
    char bayerIndex = ' ';        // '1'..'9', ' ' = none
    std::string nameConstellation;  // "Ori", "CMa", "Ser"; empty when the name has none
    std::string spectrum;         // trimmed, at most 18 characters
    std::string variableDesignation;  // trimmed, at most 9 characters
    bool binary = false;          // double or multiple-star code present
    bool spectroscopicBinary = false;  // radial-velocity comment says SB
};

// Reads one catalogue line; `where` names it in messages ("catalog:1234").
// Throws InputError for a malformed field. A line ending in '\r' is accepted.
CatalogEntry ParseCatalogLine(std::string_view line, const std::string& where);

// The Symbol-font key of a catalogue Bayer abbreviation ("Alp" -> 'a',
// "Mu" -> 'm'); 0 when it is none of the 24.
char BayerKeyForAbbreviation(const std::string& abbreviation);
