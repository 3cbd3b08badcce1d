#pragma once
// Checking a STARSA.DAT / STARSB.DAT pair against the rules the plug-in relies
// on, record by record, whatever the files hold.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

enum class BreachKind {
    CutStarsARecord,        // STARSA.DAT size not a multiple of 34
    EmptyStarsB,            // STARSB.DAT has no bytes: the plug-in cannot map it
    MagnitudeOrder,         // brighter than the record before
    HrNumberOutOfRange,     // outside 1..10000
    LabelTooLong,           // label length above 9
    DetailOffsetOutside,    // detailOffset outside STARSB.DAT
    CutStarsBRecord,        // StarsBRecord runs past the end of STARSB.DAT
    SpectrumTooLong,        // above 18
    DesignationTooLong,     // second designation above 9
    NonPrintable,           // a text or character field holds a control byte
    BadBayerLetter,         // neither 0 nor one of the 24 Symbol-font keys
    BadBayerIndex,          // neither '1'..'9' nor a space
    ConstellationOutOfRange // not a record of the constellation table
};

struct Breach {
    BreachKind kind;
    int record;           // STARSA.DAT record counted from 1; 0 for the file as a whole
    std::string text;     // one line for a person
};

struct CheckReport {
    int recordCount = 0;  // whole records in STARSA.DAT
    std::vector<Breach> breaches;
    bool Clean() const { return breaches.empty(); }
};

CheckReport CheckDataFiles(const std::vector<uint8_t>& starsA, const std::vector<uint8_t>& starsB);

// How many breaches bsccheck prints before the total unless told otherwise:
// a damaged file can break a rule in every record.
constexpr size_t kDefaultShownBreaches = 20;

// bsccheck STARSA.DAT STARSB.DAT [--max N | --all]: prints the first
// breaches (all with --all), a line counting the rest, and a summary line.
// Exit status 0 for clean files, 1 when any rule is broken, 2 for a wrong
// command line or a file that cannot be read.
int RunDataChecker(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err);
