// main() of the tests that drive the game:  TEST [gtest options] PATH/TO/ostrel2
#include "tests/e2e/program/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " [gtest options] PATH/TO/ostrel2\n";
        return 2;
    }
    ostrel::e2e::setProgramUnderTest(argv[1]);
    return RUN_ALL_TESTS();
}
