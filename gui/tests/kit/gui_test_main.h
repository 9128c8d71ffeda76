#pragma once
// The main function of a GUI test program: a QApplication with Qt's own (widget) file dialogs, so
// that the modal driver can reach them, a URL catcher installed before the first test, so that
// no test ever starts a browser, and the release feed pointed at a closed local port, so that a page
// whose first show asks for the release check never reaches the network (a test that wants an
// answer sets its own feed host).
#include "gui_test_helpers.h"
#include "services/toolupdateworker.h"

#include <QApplication>
#include <QtTest>

#define GUI_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv)                                                                        \
    {                                                                                                      \
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                                           \
        QApplication::setAttribute(Qt::AA_Use96Dpi);                                                       \
        QApplication application(argc, argv);                                                              \
        UrlCatcher urlCatcher;                                                                             \
        ToolUpdateWorker::setFeedHost(QStringLiteral("127.0.0.1:1"));                                      \
        TestClass test;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                         \
        return QTest::qExec(&test, argc, argv);                                                            \
    }
