#pragma once
// Builds STARSA.DAT and STARSB.DAT bytes from a list of stars, for tests that
// need data files without the real catalogue.
#include <cstring>
#include <string>
#include <vector>

#include "catalog/DataFileRecords.h"
#include "catalog/Real48.h"

struct FixtureStar {
    std::string label;
    int16_t hrNumber = 1;
    double raDegrees = 0;
    double decDegrees = 0;
    int16_t magnitude = 0;
    int16_t pmRaMasPerYear = 0;
    int16_t pmDecMasPerYear = 0;
    uint8_t flamsteedNumber = 0;
    char bayerLetter = 0;
    char bayerIndex = ' ';
    uint8_t constellation = 1;
    char magnitudeNote = ' ';
    std::string spectrum;
    int16_t parallaxMas = 0;
    int16_t colourIndex = kNoColourIndex;
    char colourIndexNote = ' ';
    std::string variableDesignation;
    uint8_t binary = 0;
    uint8_t spectroscopicBinary = 0;
};

inline void AppendInt16(std::vector<uint8_t>& out, int16_t value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((uint16_t(value) >> 8) & 0xFF));
}

// One StarsBRecord as stored: 14 + L1 + L2 bytes.
inline std::vector<uint8_t> StarsBBytes(const FixtureStar& star) {
    std::vector<uint8_t> out = {star.flamsteedNumber, uint8_t(star.bayerLetter),
                                uint8_t(star.bayerIndex), star.constellation,
                                uint8_t(star.magnitudeNote), uint8_t(star.spectrum.size())};
    out.insert(out.end(), star.spectrum.begin(), star.spectrum.end());
    AppendInt16(out, star.parallaxMas);
    AppendInt16(out, star.colourIndex);
    out.push_back(uint8_t(star.colourIndexNote));
    out.push_back(uint8_t(star.variableDesignation.size()));
    out.insert(out.end(), star.variableDesignation.begin(), star.variableDesignation.end());
    out.push_back(star.binary);
    out.push_back(star.spectroscopicBinary);
    return out;
}

inline StarsARecord StarsAFor(const FixtureStar& star, int32_t detailOffset) {
    StarsARecord record = {};
    record.labelLength = uint8_t(star.label.size());
    std::memcpy(record.label, star.label.data(), std::min<size_t>(star.label.size(), kPlainLabelMax));
    record.hrNumber = star.hrNumber;
    const Real48 ra = EncodeReal48(star.raDegrees);
    const Real48 dec = EncodeReal48(star.decDegrees);
    std::memcpy(record.ra, ra.data(), 6);
    std::memcpy(record.dec, dec.data(), 6);
    record.magnitude = star.magnitude;
    record.pmRaMasPerYear = star.pmRaMasPerYear;
    record.pmDecMasPerYear = star.pmDecMasPerYear;
    record.detailOffset = detailOffset;
    return record;
}

struct CatalogFiles {
    std::vector<uint8_t> starsA;
    std::vector<uint8_t> starsB;
};

// The stars in the order given; each StarsBRecord once, in the same order.
inline CatalogFiles BuildCatalogFiles(const std::vector<FixtureStar>& stars) {
    CatalogFiles files;
    for (const FixtureStar& star : stars) {
        const StarsARecord record = StarsAFor(star, int32_t(files.starsB.size()));
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        files.starsA.insert(files.starsA.end(), bytes, bytes + sizeof record);
        const std::vector<uint8_t> b = StarsBBytes(star);
        files.starsB.insert(files.starsB.end(), b.begin(), b.end());
    }
    return files;
}

// Puts both files into a FakePlatform-like `files` map.
template <typename Platform>
void InstallCatalogFiles(Platform& platform, const CatalogFiles& files) {
    platform.files[kStarsAFileName] = files.starsA;
    platform.files[kStarsBFileName] = files.starsB;
}
