#pragma once

#include "windows/Accessibility.h"
#include "windows/skin/Skin.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but with the game's skin and accessibility in place, as in
// the program: the skin's fonts and metrics decide what fits where.
#define OSTREL_SKINNED_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv)                                                                           \
    {                                                                                                         \
        QApplication app(argc, argv);                                                                         \
        ostrel::Skin::activate();                                                                             \
        ostrel::installAccessibility();                                                                       \
        TestClass test;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                            \
        return QTest::qExec(&test, argc, argv);                                                               \
    }
