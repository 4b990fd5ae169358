// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Application.h"

#include <QTest>

// The main of a test program that needs the application object: QtTest's own
// main would make a second one. The application carries the given title, as
// the game's does.
#define PASYANS_TEST_MAIN_TITLED(TestObject, title)                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication application(argc, argv);                                                      \
        application.SetTitle(title);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

#define PASYANS_TEST_MAIN(TestObject) PASYANS_TEST_MAIN_TITLED(TestObject, QString())
