/*
 * Runs the main page that both themes share. A themed subclass builds its form and calls
 * setUIElements(), which creates the four tab pages and wires the title buttons. Clicks arrive by
 * id in mainPageButtonClicked(), which closes or minimises the main window or opens the menu; a
 * chosen menu entry goes on to etcActionTriggeredSlot(), which runs a modal dialog or opens the
 * help. Handlers that start a nested event loop hold off the page's deletion through
 * deletionHold_, which event() consults.
 */
#include "consumermain.h"

#include "history/eventd.h"
#include "mainpagestyles.h"
#include "pages/gadvancedw.h"
#include "pages/gerasew.h"
#include "pages/ghealthw.h"
#include "pages/oadvancedw.h"
#include "pages/oerasew.h"
#include "pages/ohealthw.h"
#include "pages/pagetabs.h"
#include "settings/aboutd.h"
#include "settings/settingsd.h"
#include "shared/closequestion.h"
#include "utility/utilityw.h"

#include "drevtracer.h"
#include "translator.h"

#include <QAction>
#include <QIcon>
#include <QDesktopServices>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>
#include <QUrl>

namespace
{
// Ids under which the buttons join titleButtons_; buttonClicked(int) hands them back to
// mainPageButtonClicked().
enum TitleButton
{
    CLOSE_BUTTON = 0,
    MINIMISE_BUTTON = 1,
    MENU_BUTTON = 2,
};

const char HEALTH_ICON[] = ":/images/images/consumericon/heart.png";
const char ADVANCED_ICON[] = ":/images/images/consumericon/advanced.png";
const char ERASE_ICON[] = ":/images/images/consumericon/erase.png";
const char UTILITY_ICON[] = ":/images/images/consumericon/utilities.png";

// Where the menu opens, in the page's coordinates: the lower edge of the header, by the menu button.
const QPoint MENU_POSITION(830, 65);
} // namespace

ConsumerMain::ConsumerMain(ThemeType theme, bool firstShow, QWidget* parent)
    : QWidget(parent), theme_(theme), firstShow_(firstShow)
{
    if (parent != nullptr)
    {
        // The connection is made by name at run time, so the parent must have a slot with exactly
        // this signature; a mismatch still compiles.
        connect(this, SIGNAL(processToolUpdate()), parent, SLOT(processToolUpdateSlot()));
    }
}

ConsumerMain::~ConsumerMain()
{
    // The pages and the button group have a shared pointer as well as a Qt parent. Deleting them
    // here takes them off their parents, so the QWidget destructor, which runs later and deletes
    // the remaining children, does not meet them again.
    utilityPage_.reset();
    erasePage_.reset();
    advancedPage_.reset();
    healthPage_.reset();
    titleButtons_.reset();
}

void ConsumerMain::setUIElements(QPushButton* closeButton, QPushButton* minimiseButton, QPushButton* menuButton,
                                 QTabWidget* tabWidget)
{
    setAttribute(Qt::WA_DeleteOnClose);
    menuTW_ = tabWidget;

    titleButtons_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    titleButtons_->addButton(closeButton, CLOSE_BUTTON);
    titleButtons_->addButton(minimiseButton, MINIMISE_BUTTON);
    titleButtons_->addButton(menuButton, MENU_BUTTON);
    connect(titleButtons_.data(), SIGNAL(buttonClicked(int)), this, SLOT(mainPageButtonClicked(int)));

    // The pages are inserted into menuTW_ below, so the subclass must have run setupUi() before it
    // passes the tab widget in.
    utilityPage_ = QSharedPointer<UtilityW>(new UtilityW(theme_, this));
    const bool green = theme_ == THEME_GREEN;
    if (green)
    {
        healthPage_ = QSharedPointer<OperationWidgetBase>(new GHealthW(menuTW_, this));
        advancedPage_ = QSharedPointer<OperationWidgetBase>(new GAdvancedW(menuTW_, this));
        erasePage_ = QSharedPointer<OperationWidgetBase>(new GEraseW(menuTW_, this));
    }
    else
    {
        healthPage_ = QSharedPointer<OperationWidgetBase>(new OHealthW(menuTW_, this));
        advancedPage_ = QSharedPointer<OperationWidgetBase>(new OAdvancedW(menuTW_, this));
        erasePage_ = QSharedPointer<OperationWidgetBase>(new OEraseW(menuTW_, this));
    }
    // Only the orange tabs carry icons.
    auto icon = [green](const char* picture) { return green ? QIcon() : QIcon(QString::fromLatin1(picture)); };
    // refreshDeviceList() compares the current index with these same constants, so a tab inserted
    // or moved elsewhere would make it refresh the wrong page.
    menuTW_->insertTab(HEALTH_TAB, healthPage_.data(), icon(HEALTH_ICON), tr("Health"));
    menuTW_->insertTab(ADVANCED_TAB, advancedPage_.data(), icon(ADVANCED_ICON), tr("Advanced"));
    menuTW_->insertTab(ERASE_TAB, erasePage_.data(), icon(ERASE_ICON), tr("Erase"));
    menuTW_->insertTab(UTILITY_TAB, utilityPage_.data(), icon(UTILITY_ICON), tr("Utility"));
}

void ConsumerMain::refreshDeviceList()
{
    // Until setUIElements() has run there are no tabs and no pages to refresh.
    if (menuTW_ == nullptr)
    {
        return;
    }
    // The other operation pages rebuild their tiles when they are next shown.
    switch (menuTW_->currentIndex())
    {
    case HEALTH_TAB:
        healthPage_->refreshDeviceList();
        break;
    case ADVANCED_TAB:
        advancedPage_->refreshDeviceList();
        break;
    case ERASE_TAB:
        erasePage_->refreshDeviceList();
        break;
    default:
        break;
    }
}

void ConsumerMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (firstShow_)
    {
        // Cleared before the signal goes out, so that showing the page again, even from a slot of
        // that signal, does not send it twice.
        firstShow_ = false;
        emit processToolUpdate();
    }
}

bool ConsumerMain::event(QEvent* event)
{
    // Returning true consumes the deletion event without deleting the page. The request is not
    // lost: when the outermost hold ends, it calls deleteLater() again.
    if (deletionHold_.postpones(event))
    {
        return true;
    }
    return QWidget::event(event);
}

QWidget* ConsumerMain::mainWindow()
{
    // The page normally sits inside a main window; without a parent it is its own window.
    return parentWidget() != nullptr ? parentWidget()->window() : window();
}

void ConsumerMain::mainPageButtonClicked(int id)
{
    switch (id)
    {
    case CLOSE_BUTTON:
        closeMainWindow();
        break;
    case MINIMISE_BUTTON:
        mainWindow()->setWindowState(Qt::WindowMinimized);
        break;
    case MENU_BUTTON:
        openMenu();
        break;
    default:
        TRACE_OBJECT::PRINT(ERRO, "Invalid etc option in consumermain");
        break;
    }
}

void ConsumerMain::closeMainWindow()
{
    {
        // Covers only the question, during which the page must survive. The block ends the hold
        // before the close is queued; a postponed deletion is merely posted at that point, so the
        // page still exists for the call below.
        DeferredDeleteHold::Scope hold(deletionHold_);
        if (!may_Close_With_Operations_Running(this, staticMetaObject))
        {
            return;
        }
    }
    // Queued, so that the window closes after this handler has returned.
    QMetaObject::invokeMethod(mainWindow(), "close", Qt::QueuedConnection);
}

void ConsumerMain::openMenu()
{
    // Declared before the menu and therefore released after it is destroyed. The menu is on the
    // stack but also a child of the page, so deleting the page during exec() would delete the menu
    // too.
    DeferredDeleteHold::Scope hold(deletionHold_);
    QMenu menu(this);
    // The actions belong to the page, not to the menu, and would pile up on it with each opening
    // if they were not deleted after exec().
    QAction* events = new QAction(tr("Events"), this);
    QAction* about = new QAction(tr("About"), this);
    QAction* settings = new QAction(tr("Settings"), this);
    QAction* help = new QAction(tr("Help"), this);
    menu.addAction(events);
    menu.addAction(about);
    menu.addAction(settings);
    QAction* separator = menu.addSeparator();
    menu.addAction(help);
    connect(&menu, SIGNAL(triggered(QAction*)), this, SLOT(etcActionTriggeredSlot(QAction*)));
    menu.setStyleSheet(QString::fromLatin1(main_Menu_Style(theme_)));
    menu.exec(mapToGlobal(MENU_POSITION));
    delete separator;
    delete events;
    delete about;
    delete settings;
    delete help;
}

void ConsumerMain::etcActionTriggeredSlot(QAction* action)
{
    // Chosen from the menu, this slot runs inside openMenu()'s exec(), so the hold depth goes from
    // 1 to 2. A deletion requested by a dialog then waits until openMenu() has finished as well.
    DeferredDeleteHold::Scope hold(deletionHold_);
    // Entries are told apart by their translated text, so the tr() strings here must stay the same
    // as those in openMenu(), and no two entries may share a translation.
    const QString text = action != nullptr ? action->text() : QString();
    if (text == tr("Events"))
    {
        eventDialog_ = new EventD(theme_, this);
        eventDialog_->exec();
    }
    else if (text == tr("About"))
    {
        aboutDialog_ = new AboutD(theme_, this);
        aboutDialog_->exec();
    }
    else if (text == tr("Settings"))
    {
        settingsDialog_ = new SettingsD(theme_, this);
        QWidget* window = mainWindow();
        // Only a separate main window is expected to have the switching slots. The connections
        // must be in place before exec(), since the signals come while the dialog is running.
        if (window != this)
        {
            connect(settingsDialog_, SIGNAL(switchTheme(ThemeType)), window, SLOT(switchThemeSlot(ThemeType)));
            connect(settingsDialog_, SIGNAL(switchLanguage(std::string)), window,
                    SLOT(switchLanguageSlot(std::string)));
        }
        settingsDialog_->exec();
    }
    else if (text == tr("Help"))
    {
        openHelp();
    }
    else
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Action Triggered in consumermain");
    }
}

// A file URL made by QUrl, so that a blank, "#" or "%" in the program's folder stays part of the path.
void ConsumerMain::openHelp()
{
    Translator* translator = Translator::getInstance();
    if (translator == nullptr)
    {
        TRACE_OBJECT::PRINT(ERRO, "Help requested without the language service");
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(translator->getHelp()));
}
