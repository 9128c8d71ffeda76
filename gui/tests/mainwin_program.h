#pragma once
// Driving the program as a user does, for the tests that run its own start-up: the first-run
// wizard to its end, the tabs of the main page, and the tiles a page shows.
#include "mainpage/consumermaingreen.h"
#include "mainpage/consumermainnotset.h"
#include "mainpage/consumermainorange.h"
#include "mainwin/drevanemainwindow.h"
#include "mainwin/startup.h"
#include "pages/operationwidgetbase.h"
#include "tiles/diskwidgetbase.h"

#include "datamodel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

// Bounds a hang only: the work takes no time on the virtual clock.
constexpr int PROGRAM_WAIT_MS = 60000;

// The twins have no meta object of their own: the page's class is told by its C++ type.
template <typename Page>
bool wait_For_Page(DrevaneMainWindow& window)
{
    return QTest::qWaitFor(
        [&window]() {
            return dynamic_cast<Page*>(window.currentPage()) != nullptr && window.currentPage()->isVisible();
        },
        PROGRAM_WAIT_MS);
}

// Next through the language (and theme) pages, the licence accepted once it is shown, Submit.
inline bool complete_Wizard(DrevaneMainWindow& window)
{
    if (!wait_For_Page<ConsumerMainNotSet>(window))
        return false;
    QWidget* wizard = window.currentPage();
    auto* stack = wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("languageNextPB")), Qt::LeftButton);
    if (stack != nullptr && stack->currentIndex() == 1)
        QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("themeNextPB")), Qt::LeftButton);
    auto* accept = wizard->findChild<QCheckBox*>(QStringLiteral("acceptCB"));
    if (accept == nullptr || !QTest::qWaitFor([accept]() { return accept->isEnabled(); }, PROGRAM_WAIT_MS))
        return false;
    accept->setChecked(true);
    QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("submitPB")), Qt::LeftButton);
    return true;
}

// The operation page of the main page's current tab, or null (the Utility tab, the wizard).
inline OperationWidgetBase* current_Operation_Page(DrevaneMainWindow& window)
{
    QWidget* page = window.currentPage();
    QTabWidget* tabs = page != nullptr ? page->findChild<QTabWidget*>() : nullptr;
    return tabs != nullptr ? qobject_cast<OperationWidgetBase*>(tabs->currentWidget()) : nullptr;
}

inline DiskWidgetBase* tile_Of(DrevaneMainWindow& window, const std::string& drive)
{
    OperationWidgetBase* page = current_Operation_Page(window);
    if (page == nullptr || page->tiles().count(drive) == 0)
        return nullptr;
    return page->tiles().at(drive).data();
}

inline bool wait_For_Tiles(DrevaneMainWindow& window, const std::vector<std::string>& drives)
{
    return QTest::qWaitFor(
        [&window, &drives]() {
            for (const std::string& drive : drives)
            {
                DiskWidgetBase* tile = tile_Of(window, drive);
                if (tile == nullptr || !tile->isVisible())
                    return false;
            }
            return true;
        },
        PROGRAM_WAIT_MS);
}

// The theme's main page shown, with a tile for each of the drives.
inline bool wait_For_Main_Page(DrevaneMainWindow& window, ThemeType theme, const std::vector<std::string>& drives)
{
    const bool shown = theme == THEME_ORANGE ? wait_For_Page<ConsumerMainOrange>(window)
                                             : wait_For_Page<ConsumerMainGreen>(window);
    return shown && wait_For_Tiles(window, drives);
}

// Runs the program's start-up; `scenario` plays inside its event loop and then closes the window.
// With `backgroundThreads` the first discovery starts the polling and hot-plug threads as in the
// program.
inline int run_Program(std::function<void(DrevaneMainWindow&)> scenario, bool backgroundThreads = false)
{
    DataModel::setBackgroundThreadsEnabled(backgroundThreads);
    StartupSeams seams;
    seams.windowShown = [scenario](DrevaneMainWindow& window) {
        QTimer::singleShot(0, &window, [scenario, &window]() {
            scenario(window);
            QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection);
        });
    };
    return run_Startup(seams);
}
