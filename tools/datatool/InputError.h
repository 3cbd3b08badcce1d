#pragma once
// A fault in one of the tool's input files, already worded for the user:
// "catalog:1234: field RAm: 'x7' is not a number".
#include <stdexcept>
#include <string>

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
