#pragma once

#include <stdexcept>

namespace ostrel::xdriver {

// Thrown when the harness itself cannot do its job (no display, no XTest, a
// program that cannot be started). A test that gets one has not reached the
// program under test, so it must fail rather than pass or skip.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ostrel::xdriver
