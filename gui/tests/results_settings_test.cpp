// The settings dialog and its three pages: the stored choice preselected, the user's choice
// reported, Apply storing the current tab's choice alone and only then telling the main window,
// the "already selected" notices, a setting that could not be saved, and nothing stored on close.
#include "form_checker.h"
#include "results_form_rows.h"
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "modal_driver.h"
#include "results_event_log.h"

#include "shared/dialogstyles.h"
#include "settings/settingsd.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

namespace
{
// A relative name, so it resolves against the process's current directory. Each test that reads or
// replaces the file creates its GuiWorkDir first.
const QString CONFIG = QStringLiteral(".drevconfig.xml");

struct Language
{
    const char* locale;
    const char* label;
};
// The order matters: an entry's position is its row in the language table, so fr_FR is row 3 and
// zh_TW is row 12. Adding or moving an entry also means changing the row count of 13, the expected
// rows in the data function, and the rows that other tests click by number.
const Language LANGUAGES[] = {
    {"de_DE", "Deutsch"},  {"en_US", "English"}, {"es_ES", "español"},    {"fr_FR", "français"},
    {"it_IT", "italiano"}, {"ja_JP", "日本語"},  {"ko_KR", "한국어"},     {"pt_BR", "português"},
    {"ru_RU", "русский"},  {"th_TH", "ภาษาไทย"}, {"vi_VI", "Tiếng Việt"}, {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
};

// Returns null when the cell holds no widget or the widget has no radio button inside it. The
// table itself must exist under root, since its pointer is used unchecked.
QRadioButton* language_Choice(QWidget* root, int row)
{
    auto* table = root->findChild<QTableWidget*>(QStringLiteral("languageListTW"));
    QWidget* cell = table->cellWidget(row, 0);
    return cell ? cell->findChild<QRadioButton*>() : nullptr;
}

// Walks the rows from the top and returns the first checked one, or -1 when none is checked, which
// is what an unknown configured language must give. Every row needs its radio button, so the
// catalogue test verifies each of them before calling this.
int checked_Language(QWidget* root)
{
    auto* table = root->findChild<QTableWidget*>(QStringLiteral("languageListTW"));
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (language_Choice(root, row)->isChecked())
        {
            return row;
        }
    }
    return -1;
}

// Reads the whole file afresh on each call. Comparing raw bytes instead of parsed settings also
// catches a rewrite that leaves the values alone but changes the text.
QByteArray config_Bytes()
{
    return file_Bytes(CONFIG);
}

// The search is recursive, so widgets inside the tab pages are found from the dialog itself. T may
// be a base class, as with QAbstractButton for push and radio buttons alike. The result is null if
// no object has both the name and the type.
template <typename T>
T* child(QObject* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

// What the configuration file held when a signal was emitted.
struct FileAtEmission
{
    QByteArray bytes;
    // Kept beside the bytes so that a signal that never came can be told from one sent while the
    // file was empty.
    int emissions = 0;
};

// Works on its own copy of the row and returns it, so calls can be nested inside the table
// initialiser. A null text leaves the row's text as form_Row made it, which the combo boxes and
// the language table use.
FormRow texted(FormRow r, const char* family, int pointSize, const char* text)
{
    r.fontFamily = QLatin1String(family);
    r.pointSize = pointSize;
    if (text)
    {
        r.text = QString::fromUtf8(text);
    }
    return r;
}
} // namespace

// Qt Test runs initTestCase once, then the other slots in declaration order. A slot with a partner
// ending in _data runs once per row of that partner and reads the row through QFETCH. Each test
// sets up its own GuiWorkDir, so stored settings are not handed from one to the next.
class ResultsSettingsTest : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void formsMatchTheirTables();
    void eventsPagePreselectsTheStoredPolling_data();
    void eventsPagePreselectsTheStoredPolling();
    void eventsPageReportsChoices();
    void languagePageListsEveryCatalogue_data();
    void languagePageListsEveryCatalogue();
    void themePagePreselectsAndReports();
    void applyStoresTheCurrentTabBeforeItSignals_data();
    void applyStoresTheCurrentTabBeforeItSignals();
    void alreadySelectedKeepsTheDialogOpen_data();
    void alreadySelectedKeepsTheDialogOpen();
    void closingStoresNothing_data();
    void closingStoresNothing();
    void twoTabsWhileThemeSwitchingIsDisabled();
    void unsavedSettingIsReportedAndStillApplied();
};

void ResultsSettingsTest::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants and looks their types up by name, so these
    // must be registered before a spy is built. The alias uint8_t needs an entry of its own
    // because moc records parameter types as they are spelled in the signal.
    qRegisterMetaType<ThemeType>("ThemeType");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<uint8_t>("uint8_t");
}

void ResultsSettingsTest::formsMatchTheirTables()
{
    GuiWorkDir work;
    // The unique_ptr may own the dialog because nothing here closes it. Closing it would trigger
    // the delete-on-close attribute checked further down and delete it a second time.
    std::unique_ptr<SettingsD> dialog(new SettingsD(THEME_GREEN, nullptr));
    FormRow window = form_Row("SettingsD", "SettingsD", "");
    window.size = QSize(950, 560);
    window.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    window.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    FormRow title = texted(form_Row("dialogL", "QLabel", "topFrame"), "Segoe UI Semibold", 12, "Settings");
    // On the Qt 5 weight scale 75 is QFont::Bold.
    title.weight = 75;
    FormRow apply = texted(form_Row("applyPB", "QPushButton", "frame"), "", 12, "Apply");
    apply.styleSheet = settings_Apply_Style(THEME_GREEN);
    FormRow cancel = texted(form_Row("cancelPB", "QPushButton", "frame"), "", 12, "Cancel");
    cancel.styleSheet = settings_Cancel_Style(THEME_GREEN);
    FormRow tabs = form_Row("settingsTW", "QTabWidget", "SettingsD", QRect(0, 43, 950, 437));
    tabs.pointSize = 10;
    // The parentheses around the table are needed: braces do not shield commas from the
    // preprocessor, which would otherwise split the rows into separate macro arguments. The string
    // list comparison below is wrapped for the same reason.
    CHECK_FORM(
        dialog.get(),
        (FormTable{
            window, form_Row("topFrame", "QFrame", "SettingsD", QRect(0, 0, 950, 43)), title,
            form_Row("exitPB", "QPushButton", "topFrame"), tabs,
            form_Row("botF", "QFrame", "SettingsD", QRect(0, 488, 951, 80)),
            form_Row("frame", "QFrame", "botF", QRect(590, 10, 341, 64)), cancel, apply,
            texted(form_Row("eventPollTXT", "QLabel", "EventSettingsW", QRect(510, 110, 250, 25)), "Segoe UI Semibold",
                   12, "Event Polling Frequency"),
            texted(form_Row("smartPollTXT", "QLabel", "EventSettingsW", QRect(220, 110, 250, 25)), "Segoe UI Semibold",
                   12, "SMART Polling Frequency"),
            texted(form_Row("smartPollVAL", "QComboBox", "EventSettingsW", QRect(220, 150, 200, 25)), "", 10, nullptr),
            texted(form_Row("eventPollVAL", "QComboBox", "EventSettingsW", QRect(510, 150, 200, 25)), "", 10, nullptr),
            texted(form_Row("languageListTW", "QTableWidget", "LanguageSettingsW"), "MS Shell Dlg 2", 12, nullptr),
            texted(form_Row("greenRB", "QRadioButton", "ThemeSettingsW", QRect(200, 290, 150, 30)), "", 12, "Selected"),
            texted(form_Row("orangeRB", "QRadioButton", "ThemeSettingsW", QRect(610, 290, 150, 30)), "", 12,
                   "Selected"),
            form_Row("GthemePB", "QPushButton", "ThemeSettingsW", QRect(177, 120, 150, 150)),
            form_Row("OthemePB", "QPushButton", "ThemeSettingsW", QRect(586, 120, 150, 150)),
            texted(form_Row("questionL", "QLabel", "ThemeSettingsW", QRect(140, 30, 641, 30)), "Segoe UI Semibold", 12,
                   "Please select a theme from the options below.")}));
    auto* tabWidget = child<QTabWidget>(dialog.get(), "settingsTW");
    QCOMPARE(tabWidget->count(), 3);
    QCOMPARE(tabWidget->currentIndex(), 0);
    QCOMPARE((QStringList{tabWidget->tabText(0), tabWidget->tabText(1), tabWidget->tabText(2)}),
             (QStringList{"Language", "Events", "Theme"}));
    QCOMPARE(child<QComboBox>(dialog.get(), "smartPollVAL")->itemText(3), QStringLiteral("3 hours"));
    QCOMPARE(child<QComboBox>(dialog.get(), "eventPollVAL")->itemText(2), QStringLiteral("10 seconds"));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

    // In the orange theme both buttons must carry one and the same sheet. The colour check after
    // it keeps two empty sheets from passing as equal.
    std::unique_ptr<SettingsD> orange(new SettingsD(THEME_ORANGE, nullptr));
    QCOMPARE(child<QPushButton>(orange.get(), "applyPB")->styleSheet(),
             child<QPushButton>(orange.get(), "cancelPB")->styleSheet());
    QVERIFY(child<QPushButton>(orange.get(), "applyPB")->styleSheet().contains(QLatin1String("rgb(255, 80, 0)")));

    // Set up before the next dialog, so that texts assigned while it is being built are looked up
    // in the marker translations. The context given to marker pins down which class translates
    // each text: the tab title belongs to SettingsD, the combo entries to EventSettingsW.
    MarkerTranslations markers;
    std::unique_ptr<SettingsD> marked(new SettingsD(THEME_GREEN, nullptr));
    tabWidget = child<QTabWidget>(marked.get(), "settingsTW");
    QCOMPARE(tabWidget->tabText(1), marker("SettingsD", QStringLiteral("Events")));
    QCOMPARE(child<QComboBox>(marked.get(), "smartPollVAL")->itemText(0),
             marker("EventSettingsW", QStringLiteral("Disabled")));
    QCOMPARE(child<QLabel>(marked.get(), "questionL")->text(),
             marker("ThemeSettingsW", QStringLiteral("Please select a theme from the options below.")));
}

void ResultsSettingsTest::eventsPagePreselectsTheStoredPolling_data()
{
    QTest::addColumn<int>("smartPoll");
    QTest::addColumn<int>("smartInterval");
    QTest::addColumn<int>("eventPoll");
    QTest::addColumn<int>("eventInterval");
    QTest::addColumn<QString>("smartShown");
    QTest::addColumn<QString>("eventShown");
    // The poll flag decides before the interval does: with a flag of 0 the list shows Disabled
    // even though 180 and 20 would match entries of their own.
    QTest::newRow("both off") << 0 << 180 << 0 << 20 << "Disabled"
                              << "Disabled";
    QTest::newRow("3 hours, 20 seconds") << 1 << 180 << 1 << 20 << "3 hours"
                                         << "20 seconds";
    QTest::newRow("1 hour, 10 seconds") << 1 << 60 << 1 << 10 << "1 hour"
                                        << "10 seconds";
    QTest::newRow("30 minutes, 5 seconds") << 1 << 30 << 1 << 5 << "30 minutes"
                                           << "5 seconds";
    // Intervals that match no entry show the shortest one: 45 minutes appears as 30 minutes, and 7
    // seconds as 5 seconds.
    QTest::newRow("odd values") << 1 << 45 << 1 << 7 << "30 minutes"
                                << "5 seconds";
}

void ResultsSettingsTest::eventsPagePreselectsTheStoredPolling()
{
    QFETCH(int, smartPoll);
    QFETCH(int, smartInterval);
    QFETCH(int, eventPoll);
    QFETCH(int, eventInterval);
    QFETCH(QString, smartShown);
    QFETCH(QString, eventShown);
    GuiWorkDir work;
    // The arguments go event flag, SMART flag, event interval, SMART interval, which is not the
    // column order of the data rows. All are uint8_t, and the largest value used, 180, fits.
    QVERIFY(DrevConfig::setPollingSettings(uint8_t(eventPoll), uint8_t(smartPoll), uint8_t(eventInterval),
                                           uint8_t(smartInterval)));
    QWidget parent;
    EventSettingsW page(&parent);
    QSignalSpy smart(&page, &EventSettingsW::selectSmartPollSettings);
    QSignalSpy events(&page, &EventSettingsW::selectEventPollSettings);
    QCOMPARE(child<QComboBox>(&page, "smartPollVAL")->currentText(), smartShown);
    QCOMPARE(child<QComboBox>(&page, "eventPollVAL")->currentText(), eventShown);
    QCOMPARE(smart.count() + events.count(), 0);
}

void ResultsSettingsTest::eventsPageReportsChoices()
{
    GuiWorkDir work;
    // Starts with both kinds of polling on, at 5 seconds and 30 minutes, so the lists open on
    // index 1. No choice below begins with the item already shown.
    QVERIFY(DrevConfig::setPollingSettings(1, 1, 5, 30));
    QWidget parent;
    EventSettingsW page(&parent);
    QSignalSpy smart(&page, &EventSettingsW::selectSmartPollSettings);
    QSignalSpy events(&page, &EventSettingsW::selectEventPollSettings);
    auto* smartList = child<QComboBox>(&page, "smartPollVAL");
    auto* eventList = child<QComboBox>(&page, "eventPollVAL");
    struct Choice
    {
        QComboBox* list;
        int index;
        QSignalSpy* spy;
        int poll;
        int interval;
    };
    // Each entry moves its list to another index, since a combo box reports only a change.
    // Disabled is reported as poll 0 with the shortest interval: the event list goes from 10
    // seconds to Disabled and 5 is expected, not the 10 chosen before. The last entry leaves the
    // event list at index 3, which the check after the loop relies on.
    const Choice choices[] = {{smartList, 0, &smart, 0, 30}, {smartList, 3, &smart, 1, 180},
                              {smartList, 2, &smart, 1, 60}, {eventList, 2, &events, 1, 10},
                              {eventList, 0, &events, 0, 5}, {eventList, 3, &events, 1, 20}};
    for (const Choice& choice : choices)
    {
        // Emptied before each change, so the count of 1 and the first recorded call belong to this
        // choice alone.
        choice.spy->clear();
        choice.list->setCurrentIndex(choice.index);
        QCOMPARE(choice.spy->count(), 1);
        QCOMPARE(choice.spy->first().at(0).value<uint8_t>(), uint8_t(choice.poll));
        QCOMPARE(choice.spy->first().at(1).value<uint8_t>(), uint8_t(choice.interval));
    }
    // The item already shown: no change, no signal.
    events.clear();
    eventList->setCurrentIndex(3);
    QCOMPARE(events.count(), 0);
}

void ResultsSettingsTest::languagePageListsEveryCatalogue_data()
{
    QTest::addColumn<QByteArray>("configured");
    QTest::addColumn<int>("checked");
    QTest::newRow("fr_FR") << QByteArray("fr_FR") << 3;
    QTest::newRow("en_US") << QByteArray("en_US") << 1;
    QTest::newRow("zh_TW") << QByteArray("zh_TW") << 12;
    // A locale outside the catalogue must leave every button unchecked, not fall back to some
    // default row.
    QTest::newRow("unknown") << QByteArray("xx_XX") << -1;
}

void ResultsSettingsTest::languagePageListsEveryCatalogue()
{
    QFETCH(QByteArray, configured);
    QFETCH(int, checked);
    GuiWorkDir work(THEME_GREEN, configured.toStdString());
    QWidget parent;
    LanguageSettingsW page(&parent);
    QSignalSpy chosen(&page, &LanguageSettingsW::selectLanguage);
    auto* table = child<QTableWidget>(&page, "languageListTW");
    // Checked before the loop, which indexes LANGUAGES by row and would otherwise run past the
    // table or miss extra rows.
    QCOMPARE(table->rowCount(), 13);
    for (int r = 0; r < 13; ++r)
    {
        QRadioButton* choice = language_Choice(&page, r);
        QVERIFY(choice);
        QCOMPARE(choice->whatsThis(), QLatin1String(LANGUAGES[r].locale));
        QCOMPARE(choice->text(), QString::fromUtf8(LANGUAGES[r].label));
    }
    QCOMPARE(checked_Language(&page), checked);
    QCOMPARE(chosen.count(), 0);
    // Clicking the checked one reports it again.
    const int row = checked < 0 ? 0 : checked;
    // A click on a radio button that is already checked leaves it checked but still counts as a
    // click, so two clicks give two reports. With an unknown language row 0 stands in: the first
    // click selects it and the second repeats it.
    language_Choice(&page, row)->click();
    language_Choice(&page, row)->click();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.last().at(0).value<std::string>(), std::string(LANGUAGES[row].locale));
}

void ResultsSettingsTest::themePagePreselectsAndReports()
{
    struct Case
    {
        ThemeType stored;
        const char* checked;
    };
    // An unset theme is expected to preselect orange, the same as a stored orange.
    for (const Case& c : {Case{THEME_GREEN, "greenRB"}, Case{THEME_ORANGE, "orangeRB"}, Case{THEME_NOTSET, "orangeRB"}})
    {
        GuiWorkDir work(c.stored);
        QWidget parent;
        ThemeSettingsW page(&parent);
        QVERIFY2(child<QRadioButton>(&page, c.checked)->isChecked(), c.checked);
        QSignalSpy chosen(&page, &ThemeSettingsW::selectTheme);
        struct Click
        {
            const char* button;
            ThemeType theme;
            const char* checkedAfter;
        };
        // The picture buttons and the radio buttons must act alike: each reports its theme once
        // and moves the check mark. The third click chooses green while green is already selected,
        // so a repeated choice has to be reported too.
        for (const Click& click :
             {Click{"OthemePB", THEME_ORANGE, "orangeRB"}, Click{"greenRB", THEME_GREEN, "greenRB"},
              Click{"GthemePB", THEME_GREEN, "greenRB"}, Click{"orangeRB", THEME_ORANGE, "orangeRB"}})
        {
            chosen.clear();
            child<QAbstractButton>(&page, click.button)->click();
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.first().at(0).value<ThemeType>(), click.theme);
            QVERIFY2(child<QRadioButton>(&page, click.checkedAfter)->isChecked(), click.button);
        }
    }
}

void ResultsSettingsTest::applyStoresTheCurrentTabBeforeItSignals_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Language") << 0;
    QTest::newRow("Events") << 1;
    QTest::newRow("Theme") << 2;
}

void ResultsSettingsTest::applyStoresTheCurrentTabBeforeItSignals()
{
    QFETCH(int, tab);
    GuiWorkDir work(THEME_GREEN, "en_US");
    // The baseline that must survive when another tab is applied: events every 5 seconds, SMART
    // every 30 minutes.
    QVERIFY(DrevConfig::setPollingSettings(1, 1, 5, 30));
    // A QPointer, not an owning pointer: Apply closes the dialog, which then deletes itself, and
    // the pointer turns null at that moment.
    QPointer<SettingsD> dialog(new SettingsD(THEME_GREEN, nullptr));
    FileAtEmission seen;
    QSignalSpy languageSpy(dialog.data(), &SettingsD::switchLanguage);
    QSignalSpy themeSpy(dialog.data(), &SettingsD::switchTheme);
    // Sender and receiver live in the same thread, so the lambda runs inside the emit. The bytes
    // it reads are therefore what the file held at that instant, before Apply went on.
    connect(dialog.data(), &SettingsD::switchLanguage, this, [&seen](std::string) {
        seen.bytes = config_Bytes();
        ++seen.emissions;
    });
    connect(dialog.data(), &SettingsD::switchTheme, this, [&seen](ThemeType) {
        seen.bytes = config_Bytes();
        ++seen.emissions;
    });
    // Choices on every tab; only the current one may be stored.
    language_Choice(dialog.data(), 3)->click(); // fr_FR
    // Index 2 stands for 1 hour, stored as 60, and index 3 of the event list for 20 seconds.
    child<QComboBox>(dialog.data(), "smartPollVAL")->setCurrentIndex(2);
    child<QComboBox>(dialog.data(), "eventPollVAL")->setCurrentIndex(3);
    child<QPushButton>(dialog.data(), "OthemePB")->click();
    child<QTabWidget>(dialog.data(), "settingsTW")->setCurrentIndex(tab);
    child<QPushButton>(dialog.data(), "applyPB")->click();
    // Still readable here because delete-on-close is carried out later, by the event loop, not
    // during the click.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    QCOMPARE(DrevConfig::getLanguage(), std::string(tab == 0 ? "fr_FR" : "en_US"));
    // Both intervals belong to the Events tab, so they change together: 60 and 20 when tab 1 is
    // applied, otherwise the baseline 30 and 5.
    QCOMPARE(DrevConfig::getSMARTPollingInterval(), uint8_t(tab == 1 ? 60 : 30));
    QCOMPARE(DrevConfig::getEventPollingInterval(), uint8_t(tab == 1 ? 20 : 5));
    QCOMPARE(DrevConfig::getTheme(), tab == 2 ? THEME_ORANGE : THEME_GREEN);
    QCOMPARE(languageSpy.count(), tab == 0 ? 1 : 0);
    QCOMPARE(themeSpy.count(), tab == 2 ? 1 : 0);
    // The file is examined as well as the getters, because the store can answer with a new value
    // that never reached the disk, as the test of the unsaved setting shows.
    const QByteArray stored = config_Bytes();
    QCOMPARE(stored.contains("fr_FR"), tab == 0);
    QCOMPARE(stored.contains("<SMARTPOLLINTERVAL>60<"), tab == 1);
    QCOMPARE(stored.contains("THEME_ORANGE"), tab == 2);
    // Applying the Events tab emits neither switch signal, so there is no emission to inspect.
    if (tab != 1)
    {
        // The file already held the new value when the signal went out.
        QCOMPARE(seen.emissions, 1);
        QCOMPARE(seen.bytes, stored);
        // The two spies carry different argument types, so each branch is reduced to a bool before
        // the comparison.
        QCOMPARE(tab == 0 ? languageSpy.first().at(0).value<std::string>() == "fr_FR"
                          : themeSpy.first().at(0).value<ThemeType>() == THEME_ORANGE,
                 true);
    }
    // Whichever tab is applied, the flag that disables theme switching must stay at 0.
    QVERIFY(stored.contains("<DISABLESWITCHTHEME>0<"));
    QVERIFY(is_Deleted_After_Events(dialog));
}

void ResultsSettingsTest::alreadySelectedKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    QTest::newRow("Language") << 0 << "Language is already selected.";
    QTest::newRow("Theme") << 2 << "Theme is already selected.";
}

void ResultsSettingsTest::alreadySelectedKeepsTheDialogOpen()
{
    QFETCH(int, tab);
    QFETCH(QString, text);
    // German is row 0, the row the second language click below returns to. Green is likewise the
    // theme the last picture click returns to.
    GuiWorkDir work(THEME_GREEN, "de_DE");
    const QByteArray before = config_Bytes();
    QPointer<SettingsD> dialog(new SettingsD(THEME_GREEN, nullptr));
    dialog->show();
    QSignalSpy languageSpy(dialog.data(), &SettingsD::switchLanguage);
    QSignalSpy themeSpy(dialog.data(), &SettingsD::switchTheme);
    // Away and back again leaves the stored choice pending.
    language_Choice(dialog.data(), 3)->click();
    language_Choice(dialog.data(), 0)->click();
    child<QPushButton>(dialog.data(), "OthemePB")->click();
    child<QPushButton>(dialog.data(), "GthemePB")->click();
    child<QTabWidget>(dialog.data(), "settingsTW")->setCurrentIndex(tab);
    ModalDriver driver;
    // Planned before the click, since the message box is modal and the click does not return until
    // something has pressed OK.
    driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    child<QPushButton>(dialog.data(), "applyPB")->click();
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().first().windowTitle, QStringLiteral("Drevane"));
    QVERIFY(driver.seen().first().texts.contains(text));
    QVERIFY(dialog->isVisible());
    QCOMPARE(languageSpy.count() + themeSpy.count(), 0);
    QCOMPARE(config_Bytes(), before);
    // The dialog stayed open, so it has not deleted itself and must be freed here.
    delete dialog.data();
}

void ResultsSettingsTest::closingStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    // The first two rows name the button to click. The third is no object name but selects the key
    // press in the test.
    QTest::newRow("Cancel") << "cancelPB";
    QTest::newRow("cross") << "exitPB";
    QTest::newRow("Escape") << "escape";
}

void ResultsSettingsTest::closingStoresNothing()
{
    QFETCH(QString, how);
    GuiWorkDir work(THEME_GREEN, "en_US");
    QVERIFY(DrevConfig::setPollingSettings(1, 1, 5, 30));
    const QByteArray before = config_Bytes();
    QPointer<SettingsD> dialog(new SettingsD(THEME_GREEN, nullptr));
    dialog->show();
    QSignalSpy languageSpy(dialog.data(), &SettingsD::switchLanguage);
    QSignalSpy themeSpy(dialog.data(), &SettingsD::switchTheme);
    // Leaves a pending change on all three tabs before closing, so that a store made on close
    // would show in the file whichever page it came from.
    language_Choice(dialog.data(), 0)->click();
    child<QComboBox>(dialog.data(), "smartPollVAL")->setCurrentIndex(3);
    child<QPushButton>(dialog.data(), "OthemePB")->click();
    child<QTabWidget>(dialog.data(), "settingsTW")->setCurrentIndex(1);
    if (how == QLatin1String("escape"))
    {
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
    }
    else
    {
        child<QPushButton>(dialog.data(), how.toLatin1().constData())->click();
    }
    // Checked before the file is compared, so a write made while the dialog is being destroyed
    // would be caught as well.
    QVERIFY(is_Deleted_After_Events(dialog));
    QCOMPARE(config_Bytes(), before);
    QCOMPARE(DrevConfig::getSMARTPollingInterval(), uint8_t(30));
    QCOMPARE(languageSpy.count() + themeSpy.count(), 0);
}

void ResultsSettingsTest::twoTabsWhileThemeSwitchingIsDisabled()
{
    GuiWorkDir work;
    QVERIFY(DrevConfig::setTheme(THEME_GREEN, true));
    std::unique_ptr<SettingsD> dialog(new SettingsD(THEME_GREEN, nullptr));
    auto* tabs = child<QTabWidget>(dialog.get(), "settingsTW");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Events"));
    // The page must not exist at all. A missing tab alone would not rule out a hidden page that
    // still offers a theme.
    QVERIFY(!dialog->findChild<ThemeSettingsW*>());
}

void ResultsSettingsTest::unsavedSettingIsReportedAndStillApplied()
{
    struct Case
    {
        int tab;
        // How many switch signals Apply must still send after the failed save: one for the
        // language or the theme, none for the events.
        int emissions;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}})
    {
        GuiWorkDir work(THEME_GREEN, "en_US");
        QPointer<SettingsD> dialog(new SettingsD(THEME_GREEN, nullptr));
        dialog->show();
        QSignalSpy languageSpy(dialog.data(), &SettingsD::switchLanguage);
        QSignalSpy themeSpy(dialog.data(), &SettingsD::switchTheme);
        language_Choice(dialog.data(), 0)->click();
        child<QComboBox>(dialog.data(), "eventPollVAL")->setCurrentIndex(2);
        child<QPushButton>(dialog.data(), "OthemePB")->click();
        child<QTabWidget>(dialog.data(), "settingsTW")->setCurrentIndex(c.tab);
        // A link in place of the file: the store refuses to write through it.
        QVERIFY(QFile::remove(CONFIG));
        // The old file has to go first, as QFile::link does not replace an existing one. The
        // link's target does not exist, so the later check for elsewhere.xml shows whether
        // anything was written through the link.
        QVERIFY(QFile::link(QStringLiteral("elsewhere.xml"), CONFIG));
        ModalDriver driver;
        driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
        child<QPushButton>(dialog.data(), "applyPB")->click();
        CHECK_MODALS(driver);
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY(driver.seen().first().texts.join(QLatin1Char(' ')).contains(QLatin1String("could not be saved")));
        QCOMPARE(languageSpy.count() + themeSpy.count(), c.emissions);
        QVERIFY(!QFileInfo::exists(QStringLiteral("elsewhere.xml")));
        // Held for this run: the store answers with the new value.
        QCOMPARE(DrevConfig::getLanguage(), std::string(c.tab == 0 ? "de_DE" : "en_US"));
        // No polling is set in this test, so 5 is the value a fresh work directory gives. Index 2,
        // chosen above, stands for 10 seconds.
        QCOMPARE(DrevConfig::getEventPollingInterval(), uint8_t(c.tab == 1 ? 10 : 5));
        QCOMPARE(DrevConfig::getTheme(), c.tab == 2 ? THEME_ORANGE : THEME_GREEN);
        // Even after the failed save the dialog must close and delete itself once the notice is
        // dismissed.
        QVERIFY(is_Deleted_After_Events(dialog));
    }
}

// Because the class with Q_OBJECT is defined in this source and not in a header, the moc file is
// included after it. Without that the meta-object would be undefined at link time.
GUI_TEST_MAIN(ResultsSettingsTest)
#include "results_settings_test.moc"
