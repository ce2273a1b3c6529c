/*
 * Keeps the path in one function-local static, empty until setProgramUnderTest() runs, which both
 * public functions share.
 */
#include "tests/e2e/program/ProgramUnderTest.h"

namespace ostrel::e2e {

namespace {

std::string& program()
{
    static std::string path;
    return path;
}

} // namespace

const std::string& programUnderTest()
{
    return program();
}

void setProgramUnderTest(std::string path)
{
    program() = std::move(path);
}

} // namespace ostrel::e2e
