#pragma once
// What the host can see of a STARSA.DAT / STARSB.DAT pair before the plug-in
// loads it: whether the files' sizes fit the records and the offsets they
// hold. A cut or damaged pair loads without a word from the plug-in (an
// 8-byte STARSA.DAT is a catalogue of no stars), so the host says what looks
// wrong and points to bsccheck, which checks every rule; what the plug-in
// does with the files stays its own.
#include <cstdint>
#include <string>
#include <vector>

// One line for a person per problem found; none for a pair whose sizes fit.
std::vector<std::string> DataFileSizeProblems(const std::vector<uint8_t>& starsA,
                                              uint64_t starsBSize);

// The line after the problems: how to check the pair in full.
std::string DataFileCheckAdvice();
