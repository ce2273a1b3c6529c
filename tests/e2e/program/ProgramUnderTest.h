#pragma once

#include <string>

namespace ostrel::e2e {

// The path of ostrel2, the one argument left after GoogleTest's own; set by
// the shared main() of the tests that drive the game (tests/e2e/program/ProgramMain.cpp).
const std::string& programUnderTest();
void setProgramUnderTest(std::string path);

} // namespace ostrel::e2e
