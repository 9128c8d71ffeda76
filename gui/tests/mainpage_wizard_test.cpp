// The first-run wizard: its language rows, the navigation with and without theme switching, the
// licence page of the chosen locale (which must be shown before it can be accepted), the theme
// choice, Submit (stored, then handed to the main window) and close and minimise, which store nothing.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "mainpage_stand_in.h"
#include "modal_driver.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace
{
enum Navigation
{
    LANGUAGE_NEXT = 0,
    THEME_NEXT = 1,
    THEME_BACK = 2,
    SUBMIT = 3,
    LICENSE_BACK = 4,
};

// One stored setting as the configuration file holds it now.
QString stored_Setting(const GuiWorkDir& work, const char* name)
{
    // Read from disk on each call, so the tests see what was really written and not what
    // DrevConfig holds in memory.
    QFile file(work.file(QStringLiteral(".drevconfig.xml")));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
    {
        // A marker that differs from the empty string a missing element gives, so a failed
        // comparison tells the two cases apart.
        return QStringLiteral("<unreadable>");
    }
    // Takes the first element of that name; if there is none, the null node turns into an empty
    // text.
    return document.elementsByTagName(QLatin1String(name)).item(0).toElement().text();
}

// The raw bytes, compared before and after an action, so that a change to any setting shows and
// not only to the ones a test thinks of.
QByteArray stored_File(const GuiWorkDir& work)
{
    QFile file(work.file(QStringLiteral(".drevconfig.xml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the text to expect in the wizard's text field. The HTML goes through a QTextDocument, so
// that its plain text has the same form as QTextEdit::toPlainText(). A locale without a licence
// resource gives an empty string.
QString license_Text(const QString& locale)
{
    QFile file(QStringLiteral(":/license/") + locale + QStringLiteral(".html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

// The wizard as the main window shows it: a child of the stand-in window, at its full size.
struct Wizard
{
    // The theme and the switching flag are set before buildPage(), which chooses the page class by
    // the stored theme. Only THEME_NOTSET leads to the wizard; with THEME_GREEN or THEME_ORANGE
    // the cast below leaves page null, and the helpers of this struct dereference it.
    explicit Wizard(ThemeType stored = THEME_NOTSET, bool switchingDisabled = false,
                    const std::string& language = "en_US")
        : work(stored, language)
    {
        DrevConfig::setTheme(stored, switchingDisabled);
        window.buildPage(false);
        window.show();
        page = qobject_cast<ConsumerMainNotSet*>(window.page());
    }
    // Searches below the wizard page, not the window, so it can be used only while the wizard
    // exists and not once Submit has replaced it. An unknown name or a wrong type gives null.
    template <typename T>
    T* child(const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    // 0 is the language page, 1 the theme page and 2 the licence page.
    int shownPage() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
    // The radio button sits inside the cell's widget, so it is found through that widget; a row
    // without a cell widget gives null.
    QRadioButton* languageRow(int row) const
    {
        QWidget* cell = child<QTableWidget>("languageListTW")->cellWidget(row, 0);
        return cell != nullptr ? cell->findChild<QRadioButton*>() : nullptr;
    }
    // Rows are matched by the locale code kept in whatsThis(), not by the visible label. A code
    // that no row carries clicks nothing and leaves the earlier choice in place.
    void chooseLanguage(const QString& locale) const
    {
        for (int row = 0; row < child<QTableWidget>("languageListTW")->rowCount(); ++row)
        {
            if (languageRow(row)->whatsThis() == locale)
                languageRow(row)->click();
        }
    }
    // Next (and the theme page's Next where it is shown) up to the licence page.
    void forwardToLicense() const
    {
        child<QPushButton>("languageNextPB")->click();
        // With switching disabled the first Next already lands on page 2, and the theme page's
        // button must then be left alone.
        if (shownPage() == 1)
            child<QPushButton>("themeNextPB")->click();
    }

    // Members are destroyed in reverse order, so the window, together with its child page, goes
    // before the work directory it was using.
    GuiWorkDir work;
    StandInWindow window;
    QPointer<ConsumerMainNotSet> page;
};
} // namespace

class MainPageWizardTest : public QObject
{
    Q_OBJECT
  private slots:
    void cleanupTestCase();
    void languageRowsFollowTheCatalogues();
    void navigation_data();
    void navigation();
    void licenseOfTheChosenLocale();
    void licenseIsReadOnly();
    void licenseMustBeShownBeforeItCanBeAccepted();
    void licenseThatCannotBeOpenedCannotBeAccepted();
    void themeChoice_data();
    void themeChoice();
    void submitStoresThenHandsOver_data();
    void submitStoresThenHandsOver();
    void closeStoresNothingAndMinimiseMinimisesTheWindow();
    void invalidIdsAreTracedAndIgnored();
};

void MainPageWizardTest::cleanupTestCase()
{
    // Pairs with the initializeObject() call in submitStoresThenHandsOver(), once all the tests
    // have run.
    Translator::deInitializeObject();
}

void MainPageWizardTest::languageRowsFollowTheCatalogues()
{
    // The configuration holds German; the wizard still starts on English.
    Wizard wizard(THEME_NOTSET, false, "de_DE");
    QVERIFY(wizard.page != nullptr);
    // Compared by position, so the order by locale code is part of the check: en_US has to be row
    // 1, the row expected to be checked at the start.
    const struct
    {
        const char* locale;
        const char* label;
    } rows[] = {{"de_DE", "Deutsch"},     {"en_US", "English"},    {"es_ES", "español"},   {"fr_FR", "français"},
                {"it_IT", "italiano"},    {"ja_JP", "日本語"},     {"ko_KR", "한국어"},    {"pt_BR", "português"},
                {"ru_RU", "русский"},     {"th_TH", "ภาษาไทย"},   {"vi_VI", "Tiếng Việt"}, {"zh_CN", "简体中文"},
                {"zh_TW", "繁體中文"}};
    QTableWidget* table = wizard.child<QTableWidget>("languageListTW");
    QCOMPARE(table->rowCount(), 13);
    QCOMPARE(table->minimumHeight(), 13 * 20);
    // At least 80 pixels, and wide enough for every language name.
    QVERIFY(table->columnWidth(0) >= 80);
    for (int row = 0; row < 13; ++row)
    {
        QRadioButton* button = wizard.languageRow(row);
        QVERIFY2(button != nullptr, qPrintable(QString::number(row)));
        QCOMPARE(button->whatsThis(), QLatin1String(rows[row].locale));
        QCOMPARE(button->text(), QString::fromUtf8(rows[row].label));
        QCOMPARE(button->isChecked(), row == 1);
        QCOMPARE(button->parentWidget()->layout()->contentsMargins(), QMargins(5, 0, 0, 0));
        QCOMPARE(button->parentWidget()->layout()->alignment(), Qt::AlignLeft);
        QVERIFY2(button->parentWidget()->sizeHint().width() <= table->columnWidth(0), qPrintable(button->text()));
    }
    // One row at a time.
    wizard.languageRow(5)->click();
    // Each button has its own cell widget as parent, so Qt's automatic exclusion among sibling
    // radio buttons does not reach across the rows; this shows that the wizard provides it.
    QVERIFY(wizard.languageRow(5)->isChecked());
    QVERIFY(!wizard.languageRow(1)->isChecked());
}

// The two vectors run in step: pages[i] is the page expected after buttons[i], so they need equal
// lengths. In the first row the clicks lead from page 0 to 1, 2, 1, 0 and 1; in the second, from 0
// to 2, back to 0 and to 2 again.
void MainPageWizardTest::navigation_data()
{
    QTest::addColumn<bool>("switchingDisabled");
    QTest::addColumn<QVector<int>>("buttons");
    QTest::addColumn<QVector<int>>("pages"); // the page shown after each button
    QTest::newRow("with a Harlune drive: every page, both ways")
        << false << QVector<int>{LANGUAGE_NEXT, THEME_NEXT, LICENSE_BACK, THEME_BACK, LANGUAGE_NEXT}
        << QVector<int>{1, 2, 1, 0, 1};
    QTest::newRow("without one: the theme page skipped both ways")
        << true << QVector<int>{LANGUAGE_NEXT, LICENSE_BACK, LANGUAGE_NEXT} << QVector<int>{2, 0, 2};
}

void MainPageWizardTest::navigation()
{
    QFETCH(bool, switchingDisabled);
    QFETCH(QVector<int>, buttons);
    QFETCH(QVector<int>, pages);
    Wizard wizard(THEME_NOTSET, switchingDisabled);
    QCOMPARE(wizard.shownPage(), 0);
    // In the order of the Navigation values, which index this array: LICENSE_BACK, 4, picks
    // "licenseBackPB".
    const char* names[] = {"languageNextPB", "themeNextPB", "themeBackPB", "submitPB", "licenseBackPB"};
    for (int step = 0; step < buttons.size(); ++step)
    {
        wizard.child<QPushButton>(names[buttons[step]])->click();
        QVERIFY2(wizard.shownPage() == pages[step],
                 qPrintable(QStringLiteral("step %1: page %2").arg(step).arg(wizard.shownPage())));
    }
    // Moving between pages hands nothing to the main window; that is left to Submit.
    QVERIFY(wizard.window.calls().isEmpty());
}

// The licence is read, not written: typing and pasting change nothing and show no caret, while the text can still be
// selected and copied, and scrolled.
void MainPageWizardTest::licenseIsReadOnly()
{
    Wizard wizard;
    QTextEdit* text = wizard.child<QTextEdit>("textEdit");
    wizard.chooseLanguage(QStringLiteral("en_US"));
    wizard.forwardToLicense();
    const QString before = text->toPlainText();
    QVERIFY(text->isReadOnly());
    text->setFocus();
    // In an editable field these keys would insert five characters and remove two, so the edits
    // could not cancel each other out and go unnoticed.
    QTest::keyClicks(text, QStringLiteral("typed"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), before);
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(!(text->textInteractionFlags() & Qt::TextEditable));
    text->selectAll();
    QVERIFY(text->textCursor().hasSelection());
    // A maximum of 0 would mean that the whole text fits the view and there is nothing to scroll.
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
}

void MainPageWizardTest::licenseOfTheChosenLocale()
{
    Wizard wizard;
    QTextEdit* text = wizard.child<QTextEdit>("textEdit");
    wizard.chooseLanguage(QStringLiteral("de_DE"));
    wizard.forwardToLicense();
    QCOMPARE(wizard.shownPage(), 2);
    // license_Text() returns an empty string for a missing resource, and an empty text field would
    // match it; this check rules that out before the comparison.
    QVERIFY(!license_Text(QStringLiteral("de_DE")).isEmpty());
    QCOMPARE(text->toPlainText(), license_Text(QStringLiteral("de_DE")));
    QVERIFY(text->acceptRichText());
    // Back to the languages, another one, forward again: the licence follows.
    wizard.child<QPushButton>("licenseBackPB")->click();
    // Switching is enabled in this fixture, so the way back from the licence leads through the
    // theme page and takes two clicks.
    wizard.child<QPushButton>("themeBackPB")->click();
    wizard.chooseLanguage(QStringLiteral("ja_JP"));
    wizard.forwardToLicense();
    QCOMPARE(text->toPlainText(), license_Text(QStringLiteral("ja_JP")));
    // If both locales had the same text, the comparison above would also pass with the German
    // licence still showing.
    QVERIFY(license_Text(QStringLiteral("ja_JP")) != license_Text(QStringLiteral("de_DE")));
    // The wizard's own texts stay in the language it was built in.
    QCOMPARE(wizard.child<QPushButton>("submitPB")->text(), QStringLiteral("Submit"));
}

void MainPageWizardTest::licenseMustBeShownBeforeItCanBeAccepted()
{
    Wizard wizard;
    QCheckBox* accept = wizard.child<QCheckBox>("acceptCB");
    QPushButton* submit = wizard.child<QPushButton>("submitPB");
    QVERIFY(!accept->isEnabled());
    QVERIFY(!submit->isEnabled());
    wizard.forwardToLicense();
    QVERIFY(accept->isEnabled());
    QVERIFY(!submit->isEnabled());
    // Only the two definite states change Submit. PartiallyChecked leaves it as it was: enabled
    // when it follows Checked, disabled when it follows Unchecked, which is why it appears after
    // both.
    const struct
    {
        Qt::CheckState state;
        bool submitEnabled;
    } steps[] = {{Qt::Checked, true}, {Qt::PartiallyChecked, true}, {Qt::Unchecked, false},
                 {Qt::PartiallyChecked, false}, {Qt::Checked, true}};
    for (const auto& step : steps)
    {
        accept->setCheckState(step.state);
        QCOMPARE(submit->isEnabled(), step.submitEnabled);
    }
    // The box keeps its state over a trip back and forth.
    wizard.child<QPushButton>("licenseBackPB")->click();
    wizard.child<QPushButton>("themeBackPB")->click();
    wizard.forwardToLicense();
    QVERIFY(accept->isChecked());
    QVERIFY(submit->isEnabled());
}

void MainPageWizardTest::licenseThatCannotBeOpenedCannotBeAccepted()
{
    Wizard wizard;
    const QByteArray before = stored_File(wizard.work);
    wizard.forwardToLicense();
    // The English licence is accepted first, so the test also shows that a later failed load takes
    // back an acceptance already given.
    wizard.child<QCheckBox>("acceptCB")->setChecked(true);
    const QString english = wizard.child<QTextEdit>("textEdit")->toPlainText();
    wizard.child<QPushButton>("licenseBackPB")->click();
    wizard.child<QPushButton>("themeBackPB")->click();
    // A row whose locale has no licence page.
    wizard.languageRow(0)->setWhatsThis(QStringLiteral("xx_XX"));
    wizard.languageRow(0)->click();
    // Planned before the move forward, because the message box is modal and holds that call until
    // the driver presses OK.
    ModalDriver driver;
    driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    wizard.forwardToLicense();
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().first().windowTitle, QStringLiteral("Drevane"));
    QCOMPARE(driver.seen().first().buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!driver.seen().first().texts.join(QString()).isEmpty());
    // The failed load leaves the earlier text in the field, so it is the disabled and cleared box
    // that keeps this text from being accepted for the other locale.
    QCOMPARE(wizard.child<QTextEdit>("textEdit")->toPlainText(), english);
    QVERIFY(!wizard.child<QCheckBox>("acceptCB")->isEnabled());
    QVERIFY(!wizard.child<QCheckBox>("acceptCB")->isChecked());
    QVERIFY(!wizard.child<QPushButton>("submitPB")->isEnabled());
    // Not even a direct call submits it.
    wizard.page->pageNavigationSlot(SUBMIT);
    QVERIFY(wizard.window.calls().isEmpty());
    QCOMPARE(stored_File(wizard.work), before);
}

// The clicks are object names, pressed in order on the theme page, where a preview button and a
// radio button are two ways to the same choice. The theme is the number the window receives: 0 for
// green, 1 for orange.
void MainPageWizardTest::themeChoice_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("orangeChecked");
    QTest::newRow("untouched") << QStringList{} << 0 << false;
    QTest::newRow("orange preview") << QStringList{QStringLiteral("OthemePB")} << 1 << true;
    QTest::newRow("orange preview, then the green radio button")
        << QStringList{QStringLiteral("OthemePB"), QStringLiteral("greenRB")} << 0 << false;
    QTest::newRow("orange radio button") << QStringList{QStringLiteral("orangeRB")} << 1 << true;
    QTest::newRow("orange radio button, then the green preview")
        << QStringList{QStringLiteral("orangeRB"), QStringLiteral("GthemePB")} << 0 << false;
}

void MainPageWizardTest::themeChoice()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, theme);
    QFETCH(bool, orangeChecked);
    Wizard wizard;
    wizard.child<QPushButton>("languageNextPB")->click();
    // Looked up as QAbstractButton, since the names stand for both push buttons and radio buttons.
    for (const QString& name : clicks)
        wizard.page->findChild<QAbstractButton*>(name)->click();
    QCOMPARE(wizard.child<QRadioButton>("orangeRB")->isChecked(), orangeChecked);
    QCOMPARE(wizard.child<QRadioButton>("greenRB")->isChecked(), !orangeChecked);
    wizard.child<QPushButton>("themeNextPB")->click();
    wizard.child<QCheckBox>("acceptCB")->setChecked(true);
    wizard.child<QPushButton>("submitPB")->click();
    // value(0) gives an empty string when no slot was called, so the comparison fails instead of
    // reading past the end. The update call that follows the theme is not looked at here.
    QCOMPARE(wizard.window.calls().value(0), QStringLiteral("theme %1").arg(theme));
}

void MainPageWizardTest::submitStoresThenHandsOver_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("switchingDisabled");
    QTest::addColumn<QString>("storedTheme");
    QTest::addColumn<QString>("healthTab");
    QTest::newRow("untouched: English, green") << "en_US" << false << "THEME_GREEN" << "Health";
    QTest::newRow("German, switching disabled") << "de_DE" << true << "THEME_GREEN" << "Zustand";
}

void MainPageWizardTest::submitStoresThenHandsOver()
{
    QFETCH(QString, locale);
    QFETCH(bool, switchingDisabled);
    QFETCH(QString, storedTheme);
    QFETCH(QString, healthTab);
    Wizard wizard(THEME_NOTSET, switchingDisabled);
    QVERIFY(Translator::initializeObject() == 0);
    wizard.chooseLanguage(locale);
    wizard.forwardToLicense();
    wizard.child<QCheckBox>("acceptCB")->setChecked(true);
    // Watches the wizard across Submit, during which switchThemeSlot() closes it and puts another
    // page in its place; window.page() names the new page afterwards.
    QPointer<ConsumerMainNotSet> old = wizard.page;
    wizard.child<QPushButton>("submitPB")->click();
    // The theme first (the main window builds the page), then the one release check.
    QCOMPARE(wizard.window.calls(), (QStringList{QStringLiteral("theme 0"), QStringLiteral("update")}));
    QCOMPARE(stored_Setting(wizard.work, "LANGUAGE"), locale);
    QCOMPARE(stored_Setting(wizard.work, "THEME"), storedTheme);
    // switchThemeSlot() passes the current flag back to setTheme(), so the value given to the
    // fixture has to survive the change of theme.
    QCOMPARE(stored_Setting(wizard.work, "DISABLESWITCHTHEME"), QString::number(switchingDisabled ? 1 : 0));
    QCOMPARE(QString::fromStdString(DrevConfig::getLanguage()), locale);
    // The translation is switched for every page built from now on.
    const QString health = QCoreApplication::translate("ConsumerMain", "Health");
    // Both sides are true for en_US and both false for de_DE: the text must be "Health" in English
    // and must differ from it in German.
    QCOMPARE(health == QStringLiteral("Health"), locale == QStringLiteral("en_US"));
    // The main page of the stored theme comes up in the chosen language.
    QWidget* page = wizard.window.page();
    QVERIFY(page != nullptr);
    QCOMPARE(page->objectName(), QStringLiteral("ConsumerMainGreen"));
    QCOMPARE(page->findChild<QTabWidget*>(QStringLiteral("menuTW"))->tabText(0), healthTab);
    // The wizard is closed from within its own Submit click, so its deletion is awaited through
    // the event loop and not expected at once.
    QVERIFY(is_Deleted_After_Events(old));
    // Counted again now that events have run, so a second request arriving late would show.
    QCOMPARE(wizard.window.updateRequests(), 1);
    // The translator is shared through getInstance(), so the German loaded by the second row would
    // otherwise stay in force for the tests that follow.
    Translator::getInstance()->loadLanguage(QStringLiteral("en_US"));
}

void MainPageWizardTest::closeStoresNothingAndMinimiseMinimisesTheWindow()
{
    Wizard wizard;
    const QByteArray before = stored_File(wizard.work);
    wizard.chooseLanguage(QStringLiteral("fr_FR"));
    wizard.forwardToLicense();
    // With a language chosen and the licence accepted, Submit could be pressed, so the checks
    // below show that closing drops choices that were ready to be stored.
    wizard.child<QCheckBox>("acceptCB")->setChecked(true);
    wizard.child<QPushButton>("minPB")->click();
    QVERIFY(wizard.window.windowState() & Qt::WindowMinimized);
    QVERIFY(!(wizard.page->windowState() & Qt::WindowMinimized) || wizard.page->parentWidget() == &wizard.window);
    wizard.window.setWindowState(Qt::WindowNoState);
    wizard.child<QPushButton>("diePB")->click();
    // Queued: the window is still open inside the handler, closed once the events ran.
    QVERIFY(wizard.window.isVisible());
    QTRY_VERIFY(!wizard.window.isVisible());
    QVERIFY(wizard.window.calls().isEmpty());
    QCOMPARE(stored_File(wizard.work), before);
    // The theme is still unset, the state in which buildPage() brings up the wizard.
    QCOMPARE(stored_Setting(wizard.work, "THEME"), QStringLiteral("THEME_NOTSET"));
}

void MainPageWizardTest::invalidIdsAreTracedAndIgnored()
{
    Wizard wizard;
    // Navigation ends at 4 and the theme choices seen here are 0 and 1, so both ids are out of
    // range; neither may move the page nor change the green default.
    wizard.page->pageNavigationSlot(7);
    wizard.page->themeSelected(4);
    QCOMPARE(wizard.shownPage(), 0);
    QVERIFY(wizard.child<QRadioButton>("greenRB")->isChecked());
    // Closing is queued, as the close button's test shows, so events get time to run before the
    // window is checked to be still open.
    QTest::qWait(20);
    QVERIFY(wizard.window.isVisible());
    QVERIFY(wizard.window.calls().isEmpty());
    const QByteArray trace = wizard.work.trace();
    // On failure the message shows the last 300 bytes of the trace, where the newest entries are.
    QVERIFY2(trace.contains("Invalid navigation option 7 in consumermainnotset"), trace.right(300).constData());
    QVERIFY(trace.contains("Invalid theme option 4 in consumermainnotset"));
}

GUI_TEST_MAIN(MainPageWizardTest)
#include "mainpage_wizard_test.moc"
#include "moc_mainpage_stand_in.cpp"
