#pragma once
// The main function of a GUI test program: a QApplication with Qt's own (widget) file dialogs, so
// that the modal driver can reach them, and a URL catcher installed before the first test, so that
// no test ever starts a browser.
#include "gui_test_helpers.h"

#include <QApplication>
#include <QtTest>

#define GUI_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv)                                                                        \
    {                                                                                                      \
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                                           \
        QApplication::setAttribute(Qt::AA_Use96Dpi);                                                       \
        QApplication application(argc, argv);                                                              \
        UrlCatcher urlCatcher;                                                                             \
        TestClass test;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                         \
        return QTest::qExec(&test, argc, argv);                                                            \
    }
