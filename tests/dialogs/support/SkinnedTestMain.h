#pragma once

#include "windows/skin/Skin.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but with the game's skin active, as in the program: its
// fonts and metrics decide what fits where.
#define OSTREL_SKINNED_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv)                                                                           \
    {                                                                                                         \
        QApplication app(argc, argv);                                                                         \
        ostrel::Skin::activate();                                                                             \
        TestClass test;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                            \
        return QTest::qExec(&test, argc, argv);                                                               \
    }
