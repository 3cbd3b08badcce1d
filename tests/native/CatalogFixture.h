/*
 * Turns a list of FixtureStar values into the bytes of the two data files and puts them where a
 * fake platform looks for them. BuildCatalogFiles writes one record of each kind per star, and the
 * STARSA.DAT record carries the byte offset of its partner in STARSB.DAT, so both byte vectors
 * have to grow together, star by star. Every field has a default, so a test sets only what it
 * checks.
 */
#pragma once
// Builds STARSA.DAT and STARSB.DAT bytes from a list of stars, for tests that
// need data files without the real catalogue.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/DataFileCodec.h"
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

// The star's StarsBRecord; texts longer than their slots are cut.
inline StarsBRecord StarsBFor(const FixtureStar& star) {
    StarsBRecord record;
    record.flamsteedNumber = star.flamsteedNumber;
    record.bayerLetter = star.bayerLetter;
    record.bayerIndex = star.bayerIndex;
    record.constellation = star.constellation;
    record.magnitudeNote = star.magnitudeNote;
    // The cut length is stored first and then drives the copy, so the text can neither overrun its
    // slot nor disagree with its length byte.
    record.spectrumLength = uint8_t(std::min<size_t>(star.spectrum.size(), kSpectrumMax));
    std::memcpy(record.spectrum, star.spectrum.data(), record.spectrumLength);
    record.parallaxMas = star.parallaxMas;
    record.colourIndex = star.colourIndex;
    record.colourIndexNote = star.colourIndexNote;
    record.variableDesignationLength =
        uint8_t(std::min<size_t>(star.variableDesignation.size(), kVariableDesignationMax));
    std::memcpy(record.variableDesignation, star.variableDesignation.data(),
                record.variableDesignationLength);
    record.binary = star.binary;
    record.spectroscopicBinary = star.spectroscopicBinary;
    return record;
}

inline StarsARecord StarsAFor(const FixtureStar& star, int32_t detailOffset) {
    // Zeroed first, so the bytes behind a short label are 0 and the file bytes are the same on
    // every run.
    StarsARecord record = {};
    record.labelLength = uint8_t(star.label.size());
    std::memcpy(record.label, star.label.data(), std::min<size_t>(star.label.size(), kPlainLabelMax));
    record.hrNumber = star.hrNumber;
    // The angles are stored as six-byte reals, so a test reads back the nearest such value, not
    // always the double it gave.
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
        // The size of starsB before its own append is where this star's detail record will start,
        // so the two appends must stay in this order. Without spectrum and variable designation a
        // detail record takes 14 bytes: three such stars get the offsets 0, 14 and 28.
        AppendStarsARecord(files.starsA, StarsAFor(star, int32_t(files.starsB.size())));
        AppendStarsBRecord(files.starsB, StarsBFor(star));
    }
    return files;
}

// Puts both files into a FakePlatform-like `files` map.
template <typename Platform>
void InstallCatalogFiles(Platform& platform, const CatalogFiles& files) {
    // Assigning replaces the whole file, so a second install leaves nothing of the first.
    platform.files[kStarsAFileName] = files.starsA;
    platform.files[kStarsBFileName] = files.starsB;
}
