// The themed main page over the real core: its tabs by theme, the one release check per start,
// minimise, and the title-bar menu with its dialogs, the Help page and a theme or language applied
// in Settings, which rebuilds the page only once the page's own handlers have returned.
#include "gui_test_main.h"
#include "kit_core.h"
#include "mainpage_stand_in.h"
#include "modal_driver.h"
#include "gui_work_dir.h"

#include "mainpage/mainpagestyles.h"
#include "pages/gadvancedw.h"
#include "pages/gerasew.h"
#include "pages/ghealthw.h"
#include "pages/oadvancedw.h"
#include "pages/oerasew.h"
#include "pages/ohealthw.h"
#include "pages/operationwidgetbase.h"
#include "shared/dialogstyles.h"
#include "utility/utilityw.h"


#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

namespace
{
enum TitleButton
{
    CLOSE_BUTTON = 0,
    MINIMISE_BUTTON = 1,
    MENU_BUTTON = 2,
};

// Set in the environment only for the child process that helpSurvivesAnOddProgramFolder starts. It
// splits the program into two roles: with it, initTestCase sets nothing up and helpFromAnOddFolder
// does its work; without it, helpFromAnOddFolder skips itself.
const char ODD_FOLDER_RUN[] = "DREV_HELP_FROM_ODD_FOLDER";

// The tab pages have no meta object of their own: their class is told by a cast.
using PageKind = std::function<bool(QWidget*)>;
// Wraps the cast in a std::function so that a class can be stored as a value in a test data
// column. It also accepts classes derived from T, and a null widget gives false.
template <typename T>
PageKind page_Of()
{
    return [](QWidget* widget) { return dynamic_cast<T*>(widget) != nullptr; };
}

// QImage equality takes the pixel format into account, so both sides are converted to ARGB32
// first. The pixmap is requested in the resource's own size to avoid comparing a scaled picture. A
// null image on either side gives false, so a missing resource cannot pass as two equal empty
// pictures.
bool same_Picture(const QIcon& icon, const QString& resource)
{
    const QImage expected(resource);
    return !expected.isNull() && !icon.isNull() &&
           icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
               expected.convertToFormat(QImage::Format_ARGB32);
}

// The menu as it pops up: its entries, sheet and place; then the action is chosen (or none).
struct MenuSeen
{
    QStringList entries; // "-" for the separator
    QString styleSheet;
    QPoint position;
    bool seen = false;
};

void choose_From_Menu(MenuSeen& seen, const QString& entry)
{
    QTimer::singleShot(50, [&seen, entry]() {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        seen.seen = true;
        seen.styleSheet = menu->styleSheet();
        seen.position = menu->pos();
        QAction* chosen = nullptr; // the last entry of that text
        for (QAction* action : menu->actions())
        {
            seen.entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            // There is no break here, because the loop also has to collect all the entries. A
            // later match replaces an earlier one: with Events, Same, Same, -, Help and the entry
            // "Same", the third action is clicked.
            if (action->text() == entry)
                chosen = action;
        }
        // A real mouse click goes through the menu's own handling, which calling trigger() on the
        // action would bypass. A text that matches no action closes the menu, so that the click
        // which opened it can return.
        if (chosen != nullptr)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
}

// Calls the page's slot directly, without popping up a menu. The action is a local with nothing
// but a text, so that text is all the slot can decide by, and the action is gone once this
// function returns.
void trigger_Entry(ConsumerMain* page, const QString& text)
{
    QAction action(text, nullptr);
    page->etcActionTriggeredSlot(&action);
}

// A catalogue that gives About and Settings the same text.
class SameTextCatalogue : public QTranslator
{
  public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // Both the context and the source must match. The null string returned for everything else
        // makes Qt go on to the other installed translators and finally to the source text, so
        // Events and Help keep their names.
        if (qstrcmp(context, "ConsumerMain") == 0 && (qstrcmp(source, "About") == 0 || qstrcmp(source, "Settings") == 0))
            return QStringLiteral("Same");
        return QString();
    }
    // A QTranslator counts as empty while no catalogue file is loaded; this one answers from code,
    // so it has to say that it has content.
    bool isEmpty() const override { return false; }
};

// Builds the expected path from the folder of the running program, so the same function serves the
// child run in the odd folder. "US" gives help/Drevane.README-US.html below that folder.
QString help_Page_For(const char* country)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help/Drevane.README-") + QLatin1String(country) +
           QStringLiteral(".html");
}
} // namespace

// QVector<PageKind> travels through addColumn and QFETCH, which need the element type to be known
// to the meta type system. The macro specialises a Qt template, so it has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(PageKind)

class MainPageTest : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsByTheme_data();
    void tabsByTheme();
    void tabTitlesAreTranslatedAsConsumerMain();
    void oneUpdateRequestPerStart_data();
    void oneUpdateRequestPerStart();
    void minimiseMinimisesTheWindow();
    void invalidIdsAreTraced();
    void menuPopsUpWithItsEntries_data();
    void menuPopsUpWithItsEntries();
    void menuDialogsInThePagesTheme_data();
    void menuDialogsInThePagesTheme();
    void twoEntriesOfTheSameTextOpenTheEarlier();
    void settingsAppliedRebuildThePage_data();
    void settingsAppliedRebuildThePage();
    void helpOpensTheLocalesPage_data();
    void helpOpensTheLocalesPage();
    void helpSurvivesAnOddProgramFolder();
    // Has to be a private slot like the other tests: the child process is given this name on its
    // command line and runs just this one.
    void helpFromAnOddFolder();

  private:
    // Stays null in the child run, where helpFromAnOddFolder makes its own; cleanupTestCase relies
    // on this to tell the two runs apart.
    std::unique_ptr<GuiWorkDir> work_;
};

// The work folder is made before the core starts, and the translator is initialised last. The
// child run returns early because helpFromAnOddFolder performs the same steps itself.
void MainPageTest::initTestCase()
{
    if (qEnvironmentVariableIsSet(ODD_FOLDER_RUN))
        return;
    // No drives: what is tested here is the page and its menu, not the tiles.
    work_ = std::make_unique<GuiWorkDir>(THEME_GREEN);
    start_Core();
    QVERIFY(Translator::initializeObject() == 0);
}

// Goes in the reverse order of the set-up: translator, core, then the folder. Without a work_ the
// core is left alone, as helpFromAnOddFolder has already stopped the one it started.
void MainPageTest::cleanupTestCase()
{
    Translator::deInitializeObject();
    if (work_ != nullptr)
    {
        stop_Core();
        work_.reset();
    }
}

// The classes are listed in tab order. The first three differ between the themes, while the
// Utility page is the same class in both; only the orange theme has tab icons.
void MainPageTest::tabsByTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QVector<PageKind>>("classes");
    QTest::addColumn<bool>("icons");
    QTest::newRow("green") << int(THEME_GREEN)
                           << QVector<PageKind>{page_Of<GHealthW>(), page_Of<GAdvancedW>(), page_Of<GEraseW>(),
                                                page_Of<UtilityW>()}
                           << false;
    QTest::newRow("orange") << int(THEME_ORANGE)
                            << QVector<PageKind>{page_Of<OHealthW>(), page_Of<OAdvancedW>(), page_Of<OEraseW>(),
                                                 page_Of<UtilityW>()}
                            << true;
}

void MainPageTest::tabsByTheme()
{
    QFETCH(int, theme);
    QFETCH(QVector<PageKind>, classes);
    QFETCH(bool, icons);
    ShownPage shown(static_cast<ThemeType>(theme), false);
    ConsumerMain* page = shown.page();
    QVERIFY(page != nullptr);
    QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
    QTabWidget* tabs = tabs_Of(page);
    const QStringList titles{"Health", "Advanced", "Erase", "Utility"};
    const QStringList pictures{"heart", "advanced", "erase", "utilities"};
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    for (int index = 0; index < 4; ++index)
    {
        QVERIFY2(classes[index](tabs->widget(index)), qPrintable(titles[index]));
        QCOMPARE(tabs->tabText(index), titles[index]);
        if (icons)
        {
            QVERIFY2(same_Picture(tabs->tabIcon(index),
                                  QStringLiteral(":/images/images/consumericon/%1.png").arg(pictures[index])),
                     qPrintable(titles[index]));
        }
        else
        {
            QVERIFY(tabs->tabIcon(index).isNull());
        }
    }
    // Each operation page knows its own tab: it is current exactly when its tab is.
    for (int index = 0; index < 3; ++index)
    {
        QCOMPARE(tabs->indexOf(tabs->widget(index)), index);
    }
}

void MainPageTest::tabTitlesAreTranslatedAsConsumerMain()
{
    // Installed before the page is built, so that the page picks up the marked texts. The tab
    // titles are expected in the context ConsumerMain, but the menu button's "..." in
    // ConsumerMainOrange, so the two contexts must not be merged.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    ShownPage shown(THEME_ORANGE, false);
    QTabWidget* tabs = tabs_Of(shown.page());
    const QStringList titles{"Health", "Advanced", "Erase", "Utility"};
    for (int index = 0; index < 4; ++index)
        QCOMPARE(tabs->tabText(index), marker("ConsumerMain", titles[index]));
    QCOMPARE(shown.child<QPushButton>("etcPB")->text(), marker("ConsumerMainOrange", QStringLiteral("...")));
}

void MainPageTest::oneUpdateRequestPerStart_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("firstShow");
    QTest::addColumn<int>("requests");
    QTest::newRow("green, built at the first discovery") << int(THEME_GREEN) << true << 1;
    QTest::newRow("orange, built at the first discovery") << int(THEME_ORANGE) << true << 1;
    QTest::newRow("green, rebuilt later") << int(THEME_GREEN) << false << 0;
    QTest::newRow("orange, rebuilt later") << int(THEME_ORANGE) << false << 0;
}

void MainPageTest::oneUpdateRequestPerStart()
{
    QFETCH(int, theme);
    QFETCH(bool, firstShow);
    QFETCH(int, requests);
    // The theme is set before buildPage(), which is told only whether this is the first show.
    DrevConfig::setTheme(static_cast<ThemeType>(theme), false);
    StandInWindow window;
    window.buildPage(firstShow);
    QCOMPARE(window.updateRequests(), 0); // not before the page is shown
    window.show();
    QCOMPARE(window.updateRequests(), requests);
    // Later show events, of the page and of the window, ask no more.
    window.page()->hide();
    window.page()->show();
    // In a first-show row the count goes from 0 to 1 at the first show() and must stay 1 here; in
    // a rebuilt row it stays 0 throughout.
    window.hide();
    window.show();
    QCOMPARE(window.updateRequests(), requests);
}

void MainPageTest::minimiseMinimisesTheWindow()
{
    ShownPage shown(THEME_ORANGE, false);
    shown.child<QPushButton>("minPB")->click();
    QVERIFY(shown.window.windowState() & Qt::WindowMinimized);
    // The page must still be a child widget: it is the window around it that gets minimised, not
    // the page turned into a window of its own.
    QVERIFY(!shown.window.page()->isWindow());
}

void MainPageTest::invalidIdsAreTraced()
{
    ShownPage shown(THEME_GREEN, false);
    shown.page()->mainPageButtonClicked(7);
    trigger_Entry(shown.page(), QStringLiteral("Nothing of the four"));
    // Gives queued work a chance to run, so that a window closed with a delay would also be
    // noticed by the next check.
    QTest::qWait(20);
    QVERIFY(shown.window.isVisible());
    const QByteArray trace = work_->trace();
    QVERIFY2(trace.contains("ERRO") && trace.contains("Invalid etc option in consumermain"), trace.right(400).constData());
    QVERIFY(trace.contains("Invalid Action Triggered in consumermain"));
}

// The sheets are compared character by character, so the blanks inside rgb() matter: the green one
// has none and the orange one has them.
void MainPageTest::menuPopsUpWithItsEntries_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("green") << int(THEME_GREEN) << "background-color: rgb(9,79,0); color: white; width:200;";
    QTest::newRow("orange") << int(THEME_ORANGE) << "background-color: rgb(151, 41, 4); color: white; width:200;";
}

void MainPageTest::menuPopsUpWithItsEntries()
{
    QFETCH(int, theme);
    QFETCH(QString, sheet);
    ShownPage shown(static_cast<ThemeType>(theme), false);
    // Counted before the first pop-up and compared after two of them, so a menu or an action left
    // as a child of the page by either click shows up as a difference.
    const int childrenBefore = shown.page()->children().size();
    MenuSeen first;
    choose_From_Menu(first, QString());
    shown.child<QPushButton>("etcPB")->click();
    QVERIFY(first.seen);
    QCOMPARE(first.entries, (QStringList{"Events", "About", "Settings", "-", "Help"}));
    QCOMPARE(first.styleSheet, sheet);
    // The same place wherever the menu button is.
    shown.child<QPushButton>("etcPB")->move(10, 10);
    MenuSeen second;
    choose_From_Menu(second, QString());
    shown.child<QPushButton>("etcPB")->click();
    QVERIFY(second.seen);
    QCOMPARE(second.position, first.position);
    // Choosing nothing opens nothing and leaves no menu or action behind.
    QCOMPARE(shown.page()->children().size(), childrenBefore);
    QVERIFY(shown.window.calls().isEmpty());
}

void MainPageTest::menuDialogsInThePagesTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dialog");
    // This name also selects the expected sheet in the test: applyPB stands for the Settings
    // dialog's apply style, any other name for the close button style.
    QTest::addColumn<QString>("button"); // the button whose sheet follows the theme
    for (int theme : {int(THEME_GREEN), int(THEME_ORANGE)})
    {
        const char* name = theme == THEME_GREEN ? "green" : "orange";
        QTest::addRow("%s Events", name) << theme << "Events" << "EventD" << "closePB";
        QTest::addRow("%s About", name) << theme << "About" << "QDialog" << "closePB"; // no meta object of its own
        QTest::addRow("%s Settings", name) << theme << "Settings" << "SettingsD" << "applyPB";
    }
}

void MainPageTest::menuDialogsInThePagesTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, entry);
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    ShownPage shown(static_cast<ThemeType>(theme), false);
    const QString expectedSheet =
        button == QLatin1String("applyPB") ? settings_Apply_Style(theme) : close_Button_Style(theme);
    // Becomes null when the dialog is deleted, which lets the test check at the end that closing
    // the dialog also frees it.
    QPointer<QWidget> opened;
    QString sheet;
    QWidget* parent = nullptr;
    ModalDriver driver;
    // The step is planned before the click because the whole chain runs inside it: the click pops
    // up the menu, the timer picks the entry, the dialog opens, this step reads and closes it, and
    // only then does click() return.
    driver.plan(ModalStep::custom([&](QWidget* window) {
                    opened = window;
                    parent = window->parentWidget();
                    QPushButton* themed = window->findChild<QPushButton*>(button);
                    // A dialog without that button leaves the sheet empty, so the comparison below
                    // fails instead of a null pointer being used.
                    sheet = themed != nullptr ? themed->styleSheet() : QString();
                    window->close();
                }).expecting(dialog));
    MenuSeen seen;
    choose_From_Menu(seen, entry);
    shown.child<QPushButton>("etcPB")->click();
    CHECK_MODALS(driver);
    QVERIFY(seen.seen);
    QCOMPARE(parent, static_cast<QWidget*>(shown.page()));
    QCOMPARE(sheet, expectedSheet);
    QVERIFY(is_Deleted_After_Events(opened));
    QVERIFY(shown.window.calls().isEmpty());
}

void MainPageTest::twoEntriesOfTheSameTextOpenTheEarlier()
{
    ShownPage shown(THEME_GREEN, false);
    SameTextCatalogue catalogue;
    // The page already exists at this point, yet the entries must show "Same" twice: the menu's
    // texts have to follow the language in force when it pops up.
    QCoreApplication::installTranslator(&catalogue);
    QString opened;
    ModalDriver driver;
    driver.plan(ModalStep::custom([&opened](QWidget* window) {
                    opened = window->objectName();
                    window->close();
                }).expecting(QStringLiteral("QDialog")));
    // The menu helper clicks the last entry of that text, Settings: the text decides, so About opens.
    MenuSeen seen;
    choose_From_Menu(seen, QStringLiteral("Same"));
    shown.child<QPushButton>("etcPB")->click();
    // Removed before the checks, since a failing check returns from the test at once.
    QCoreApplication::removeTranslator(&catalogue);
    CHECK_MODALS(driver);
    QCOMPARE(seen.entries, (QStringList{"Events", "Same", "Same", "-", "Help"}));
    // The About dialog reports its class as plain QDialog, so its object name is what identifies
    // it.
    QCOMPARE(opened, QStringLiteral("AboutD"));
}

void MainPageTest::settingsAppliedRebuildThePage_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("choice"); // a theme page radio button or a language code
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("healthTitle");
    QTest::newRow("green to orange") << int(THEME_GREEN) << "orangeRB" << "theme 1" << "ConsumerMainOrange" << "Health";
    QTest::newRow("orange to green") << int(THEME_ORANGE) << "greenRB" << "theme 0" << "ConsumerMainGreen" << "Health";
    QTest::newRow("English to German") << int(THEME_GREEN) << "de_DE" << "language de_DE" << "ConsumerMainGreen"
                                       << "Zustand";
}

void MainPageTest::settingsAppliedRebuildThePage()
{
    QFETCH(int, theme);
    QFETCH(QString, choice);
    QFETCH(QString, call);
    QFETCH(QString, pageClass);
    QFETCH(QString, healthTitle);
    // The language is reset here as well as at the end, because a failing check in an earlier row
    // returns before its closing reset.
    DrevConfig::setLanguage("en_US");
    Translator::getInstance()->loadLanguage(QStringLiteral("en_US"));
    // Built as a first show, so one release request is already counted. That is why the recorded
    // calls start with "update", and why a total still at 1 after the rebuild proves that none was
    // added.
    ShownPage shown(static_cast<ThemeType>(theme), true);
    QCOMPARE(shown.window.updateRequests(), 1);
    QPointer<QWidget> oldPage = shown.window.page();
    QPointer<QWidget> dialog;
    bool pageLivedThroughTheDialog = false;
    ModalDriver driver;
    driver.plan(ModalStep::custom([&](QWidget* settings) {
                    dialog = settings;
                    QTabWidget* tabs = settings->findChild<QTabWidget*>(QStringLiteral("settingsTW"));
                    // Only language codes contain an underscore: "de_DE" goes to the language rows
                    // on tab 0, "orangeRB" to the theme buttons on tab 2.
                    if (choice.contains(QLatin1Char('_')))
                    {
                        tabs->setCurrentIndex(0);
                        // The language rows are told apart by their whatsThis text, which holds
                        // the language code.
                        for (QRadioButton* row : tabs->widget(0)->findChildren<QRadioButton*>())
                            if (row->whatsThis() == choice)
                                row->click();
                    }
                    else
                    {
                        tabs->setCurrentIndex(2);
                        tabs->widget(2)->findChild<QRadioButton*>(choice)->click();
                    }
                    settings->findChild<QPushButton*>(QStringLiteral("applyPB"))->click();
                    // Still inside the dialog's run: whatever deletions are due now must spare the page.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    QCoreApplication::processEvents();
                    pageLivedThroughTheDialog = !oldPage.isNull();
                }).expecting(QStringLiteral("SettingsD")));
    MenuSeen seen;
    choose_From_Menu(seen, QStringLiteral("Settings"));
    shown.child<QPushButton>("etcPB")->click();
    CHECK_MODALS(driver);
    QVERIFY(pageLivedThroughTheDialog);
    QVERIFY(is_Deleted_After_Events(oldPage));
    QVERIFY(dialog.isNull());
    QCOMPARE(shown.window.calls(), (QStringList{QStringLiteral("update"), call}));
    QVERIFY(shown.window.page() != nullptr);
    QCOMPARE(QString::fromLatin1(shown.window.page()->metaObject()->className()), QStringLiteral("ConsumerMain"));
    // Both themes report the class ConsumerMain, so the theme of the rebuilt page shows only in
    // its object name.
    QCOMPARE(shown.window.page()->objectName(), pageClass);
    QCOMPARE(tabs_Of(shown.window.page())->tabText(0), healthTitle);
    // The rebuilt page asks for no second release check.
    QCOMPARE(shown.window.updateRequests(), 1);
    DrevConfig::setLanguage("en_US");
    Translator::getInstance()->loadLanguage(QStringLiteral("en_US"));
}

// The file is chosen by the country part of the locale, not by the language part: ja_JP leads to
// the page ending in JP.
void MainPageTest::helpOpensTheLocalesPage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("country");
    QTest::newRow("en_US") << "en_US" << "US";
    QTest::newRow("ja_JP") << "ja_JP" << "JP";
    QTest::newRow("pt_BR") << "pt_BR" << "BR";
}

void MainPageTest::helpOpensTheLocalesPage()
{
    QFETCH(QString, locale);
    QFETCH(QString, country);
    Translator::getInstance()->loadLanguage(locale);
    ShownPage shown(THEME_GREEN, false);
    caught_Urls().clear();
    // The entry as the menu shows it in that language.
    trigger_Entry(shown.page(), QCoreApplication::translate("ConsumerMain", "Help"));
    // Checked before first() is used, which must not be called on an empty list.
    QCOMPARE(caught_Urls().urls().size(), 1);
    const QUrl url = caught_Urls().urls().first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), help_Page_For(qPrintable(country)));
    Translator::getInstance()->loadLanguage(QStringLiteral("en_US"));
}

// The program in a folder whose name holds a blank, "#" and "%": the handler still gets that file.
void MainPageTest::helpSurvivesAnOddProgramFolder()
{
    if (qEnvironmentVariableIsSet(ODD_FOLDER_RUN))
        QSKIP("this is the run in the odd folder");
    // Each odd character would spoil a path pasted unescaped into a URL: "#" starts the fragment
    // and cuts off the rest, and "%41" would be decoded to "A".
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/odd #1 %41 folder");
    // Clears what an interrupted earlier run may have left; an existing file of that name would
    // make both the link and the copy fail.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A hard link or a copy: the program's folder is where its file is, not where a symbolic link is.
    QVERIFY(::link(qPrintable(QCoreApplication::applicationFilePath()), qPrintable(program)) == 0 ||
            QFile::copy(QCoreApplication::applicationFilePath(), program));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ODD_FOLDER_RUN), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(folder);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {QStringLiteral("helpFromAnOddFolder")});
    // Also false when the program could not be started at all, not just when it takes longer than
    // two minutes.
    QVERIFY(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    // A skipped test also ends with exit code 0, so the PASS line is needed as proof that the test
    // really ran in the child.
    QVERIFY2(output.contains("PASS   : MainPageTest::helpFromAnOddFolder()"), output.constData());
    QDir(folder).removeRecursively();
}

void MainPageTest::helpFromAnOddFolder()
{
    if (!qEnvironmentVariableIsSet(ODD_FOLDER_RUN))
        QSKIP("run by helpSurvivesAnOddProgramFolder");
    // Makes sure the program sees the folder name literally, with "%41" not decoded; otherwise the
    // run would prove nothing about such names.
    QVERIFY(QCoreApplication::applicationDirPath().contains(QLatin1String(" #1 %41 ")));
    // Without drives: the page needs only the store and the language service.
    GuiWorkDir work(THEME_GREEN);
    start_Core();
    QVERIFY(Translator::initializeObject() == 0);
    {
        // The inner block destroys the page before the translator and the core it uses are shut
        // down below.
        ShownPage shown(THEME_GREEN, false);
        caught_Urls().clear();
        trigger_Entry(shown.page(), QStringLiteral("Help"));
        QCOMPARE(caught_Urls().urls().size(), 1);
        QCOMPARE(caught_Urls().urls().first().toLocalFile(), help_Page_For("US"));
    }
    Translator::deInitializeObject();
    stop_Core();
}

GUI_TEST_MAIN(MainPageTest)
#include "mainpage_page_test.moc"
#include "moc_mainpage_stand_in.cpp"
