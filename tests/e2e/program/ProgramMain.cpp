// main() of the tests that drive the game:  TEST [gtest options] PATH/TO/ostrel2
#include "tests/e2e/program/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

std::string g_program;

} // namespace

const std::string& ostrel::e2e::programUnderTest()
{
    return g_program;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " [gtest options] PATH/TO/ostrel2\n";
        return 2;
    }
    g_program = argv[1];
    return RUN_ALL_TESTS();
}
