#pragma once
// A command line the host cannot act on; main reports it with exit code 2.
#include <stdexcept>

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
