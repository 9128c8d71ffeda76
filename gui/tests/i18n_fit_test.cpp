// Every form and page of the program built in each of the 13 languages over the simulated drives:
// each label, button, tab, table header and list of choices must hold its text in the geometry its
// form and layout give it (main pages at the window's first size, dialogs at their form size). One
// row per language and form, so one run lists every text that is cut or runs into another.
#include "device_records.h"
#include "gui_test_main.h"
#include "mainpage_stand_in.h"
#include "simulated_machine.h"
#include "text_fit.h"
#include "tiles_classes.h"

#include "details/gdetaild.h"
#include "details/odetaild.h"
#include "dialogs/gfirmwaredownloadd.h"
#include "dialogs/gfixd.h"
#include "dialogs/gformatd.h"
#include "dialogs/ggenericd.h"
#include "dialogs/ginstantsecureerased.h"
#include "dialogs/glongfixd.h"
#include "dialogs/glonggenericd.h"
#include "dialogs/glongselftestd.h"
#include "dialogs/gnotificationd.h"
#include "dialogs/goverwriteerasefulld.h"
#include "dialogs/gsanitizeblockerased.h"
#include "dialogs/gsanitizecryptod.h"
#include "dialogs/gsanitizeoverwrited.h"
#include "dialogs/gselftestd.h"
#include "dialogs/gsetmaxlbad.h"
#include "dialogs/gspindownd.h"
#include "dialogs/gtunabled.h"
#include "dialogs/gtwominuted.h"
#include "dialogs/gwritesameerased.h"
#include "dialogs/ofirmwaredownloadd.h"
#include "dialogs/ofixd.h"
#include "dialogs/oformatd.h"
#include "dialogs/ogenericd.h"
#include "dialogs/oinstantsecureerased.h"
#include "dialogs/olongfixd.h"
#include "dialogs/olonggenericd.h"
#include "dialogs/olongselftestd.h"
#include "dialogs/onotificationd.h"
#include "dialogs/ooverwriteerasefulld.h"
#include "dialogs/osanitizeblockerased.h"
#include "dialogs/osanitizecryptod.h"
#include "dialogs/osanitizeoverwrited.h"
#include "dialogs/oselftestd.h"
#include "dialogs/osetmaxlbad.h"
#include "dialogs/ospindownd.h"
#include "dialogs/otunabled.h"
#include "dialogs/otwominuted.h"
#include "dialogs/owritesameerased.h"
#include "history/eventd.h"
#include "history/gmanagelogd.h"
#include "history/gtestresultd.h"
#include "history/omanagelogd.h"
#include "history/otestresultd.h"
#include "settings/aboutd.h"
#include "settings/settingsd.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
// Measures the texts of the program's windows, built one after another, and turns what does not
// fit into test failures. all_Forms describes each window as a Form, whose builder runs later,
// inside a test row; a row is a locale and an index into that list. fits_Of builds and shows the
// windows, walks their states and keeps the worst finding per widget, and textsFitTheirForms drops
// the findings excused by the English result. The active language is shared by the rows:
// useLanguage has to run before a window is built, and initTestCase has to fill forms_ before rows
// are made.
const char* const LOCALES[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
                               "pt_BR", "ru_RU", "th_TH", "vi_VI", "zh_CN", "zh_TW"};

// Widgets whose text is never a translation: what the page fills in from the drive.
struct Skipped
{
    const char* widget; // the end of the widget's path
    const char* reason;
};
const Skipped DRIVE_DATA[] = {
    {"diskNameL", "model and interface of the drive"},
    {"diskNUM", "the drive's number"},
};

// Where the English text itself does not fit the form: the form's own matter. The same widget in
// another language fails only when its text needs more than the English one.
struct KnownException
{
    const char* form;   // a trailing "*" stands for every variant ("EventD*": green and orange)
    const char* widget; // the end of the widget's path
    const char* reason;
};
const KnownException ENGLISH_EXCEPTIONS[] = {
    {"EventD*", "eventTW/QHeaderView/section 0", "the Level column is 35 px wide, narrower than its English title"},
};

// Returns the reason of the first matching row, or nullptr. One template serves both tables: for
// DRIVE_DATA the form plays no part, for ENGLISH_EXCEPTIONS it has to match too.
template <typename Table>
const char* matching(const Table& table, const QString& form, const QString& widget)
{
    for (const auto& row : table)
    {
        const QString name = QString::fromLatin1(row.widget);
        // The name has to be whole path components at the end: diskNameL matches page/diskNameL
        // but not page/mydiskNameL, because the slash is compared too. A row with an empty name is
        // skipped.
        if (name.isEmpty() || !(widget == name || widget.endsWith(QLatin1Char('/') + name)))
            continue;
        // Skipped has no form member, so the test must be constexpr: for that table the branch is
        // discarded and row.form is not compiled.
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, KnownException>)
        {
            const QString pattern = QString::fromLatin1(row.form);
            // With the star chopped off, "EventD*" becomes the prefix EventD and takes in both
            // "EventD green" and "EventD orange"; a pattern without a star has to equal the form's
            // name.
            if (pattern.endsWith(QLatin1Char('*')) ? !form.startsWith(pattern.chopped(1)) : form != pattern)
                continue;
        }
        return row.reason;
    }
    return nullptr;
}

// What a form is built with: the windows to check, each shown at its own size, and the states a
// window is checked in (a tile redrawn for each operation).
struct Form
{
    using Build = std::function<std::vector<QWidget*>()>;
    using Enter = std::function<void(QWidget*, int)>; // puts the window into a state
    Form(QString formName, Build builder, int stateCount = 1, Enter enterState = Enter())
        : name(std::move(formName)), build(std::move(builder)), states(stateCount), enter(std::move(enterState))
    {
    }

    QString name;
    // Each call has to return new windows, since fits_Of deletes what it gets and the same Form is
    // built again for the next language.
    Build build;
    int states;
    Enter enter;
};

std::vector<std::string> two_Drives()
{
    return {"Disk 0 - DREVSIM SATA HDD", "Disk 3 - DREVSIM NVME SSD"};
}

// The dialog comes back as a list of one window, which the caller has to delete. The drives go in
// before the window is shown, so their rows take part in the layout being measured.
template <typename Dialog>
std::vector<QWidget*> listing(Dialog* dialog)
{
    std::vector<std::string> drives = two_Drives();
    dialog->setDriveList(drives);
    return {dialog};
}

_tFormatSupportInfo format_Support(uint32_t driveType)
{
    _tFormatSupportInfo support;
    std::memset(&support, 0, sizeof(support));
    support.formatDriveType = driveType;
    support.sectorSizeCount = 2;
    std::strcpy(support.sectorSizes[0], "512");
    std::strcpy(support.sectorSizes[1], "4096");
    support.piSupported = true;
    support.piType1Supported = true;
    support.piType2Supported = true;
    support.cryptoEraseSupported = true;
    return support;
}

// The records the parameter dialogs write into; they live as long as the test.
struct Requests
{
    // Same order as formatNames in all_Forms, where one index picks both the record and the name:
    // 0 is SATA with ATA_DRIVE, 2 is NVMe with NVME_DRIVE. Reordering one alone would mislabel the
    // rows.
    _tFormatSupportInfo formatSupport[3] = {format_Support(ATA_DRIVE), format_Support(SCSI_DRIVE),
                                            format_Support(NVME_DRIVE)};
    _tFormatParam format{};
    _tFirmwareDownloadParam firmware;
    _tInstantSecureEraseParam psid{};
    _tSetMaxLBAParam maxLBA{};
    _tWriteSameEraseParam writeSame{};
    _tTunableSupportInfo tunableSupport{};
    _tTunableParam tunable{};
};

// One tile of the class, redrawn for every operation code running while the code half the list
// away is the last result, the status words taking turns. The long self-test comes first: it can be
// cancelled, and the tile hides Cancel for good once an operation cannot.
const int TILE_STATES = OP_NONE;

void enter_Tile_State(UIModelInformation& record, int state)
{
    // The addition only shifts the starting point: as state runs from 0 to OP_NONE - 1, the
    // remainder still reaches each code below OP_NONE once. Were there 10 codes and the long
    // self-test 6, the states would give 6, 7, 8, 9, 0 and so on up to 5.
    const int running = (state + OP_LONG_SELF_TEST) % OP_NONE;
    record.currentOperation = static_cast<OperationCode>(running);
    record.currentStatus = OP_STATUS_STARTED;
    record.progress = 40;
    // Half the list further on, wrapped at its end: were OP_NONE 10, a running code 7 would give
    // (7 + 5) % 10 = 2.
    record.lastOperation = static_cast<OperationCode>((running + OP_NONE / 2) % OP_NONE);
    // The remainder is taken before the addition, so the result runs from 1 to
    // OP_STATUS_DRIVE_FAILED and then starts at 1 again; the status of value 0 is left out.
    record.lastStatus = state % OP_STATUS_DRIVE_FAILED + 1;
}

// The two lambdas share the record through the outer shared_ptr. It holds a null pointer until
// build fills it, so build has to run before enter; the outer layer lets a later build put in a
// fresh record that enter sees as well.
Form tile_Form(TileClass tileClass)
{
    auto record = std::make_shared<QSharedPointer<UIModelInformation>>();
    auto build = [tileClass, record] {
        const std::string drive = is_Ssd_Tile(tileClass) ? SIM_SATA_SSD : SIM_SATA_HDD;
        *record = QSharedPointer<UIModelInformation>::create(*model_Record(drive));
        // State 0 is written before the tile is made, so its first drawing already shows the long
        // self-test. The record is a copy, which leaves the model's own one unchanged.
        enter_Tile_State(**record, 0);
        return std::vector<QWidget*>{make_Tile(tileClass, drive, *record)};
    };
    auto enter = [record](QWidget* window, int state) {
        enter_Tile_State(**record, state);
        // The cast holds because the window was made by make_Tile in build. The record is changed
        // first, since the redraw has to find the new state in it.
        static_cast<DiskWidgetBase*>(window)->updateOperationInformationPanel();
    };
    return Form(QString::fromLatin1(tile_Class_Name(tileClass)), build, TILE_STATES, enter);
}

// The stand-in main window showing the page of the theme (the wizard for "not set").
std::vector<QWidget*> main_Window(ThemeType theme)
{
    // The theme is stored before the window exists, because the page built below is the one of the
    // stored theme.
    DrevConfig::setTheme(theme, false);
    auto* window = new StandInWindow;
    window->buildPage(false);
    return {window};
}

DeviceInformation drive_Of(const std::string& node)
{
    return model_Record(node)->deviceInformation;
}

// No window is built here: each entry holds a function that fits_Of calls, so a window appears in
// the language of its row. Some lambdas keep a reference to r itself, so the Requests object has
// to outlive the returned list; the test class holds both as members.
std::vector<Form> all_Forms(Requests& r)
{
    std::vector<Form> forms = {
        {"ConsumerMainGreen", [] { return main_Window(THEME_GREEN); }},
        {"ConsumerMainOrange", [] { return main_Window(THEME_ORANGE); }},
        {"ConsumerMainNotSet", [] { return main_Window(THEME_NOTSET); }},
        {"GFixD", [] { return listing(new GFixD); }},
        {"OFixD", [] { return listing(new OFixD); }},
        {"GLongFixD", [] { return listing(new GLongFixD); }},
        {"OLongFixD", [] { return listing(new OLongFixD); }},
        {"GSpinDownD", [] { return listing(new GSpinDownD); }},
        {"OSpinDownD", [] { return listing(new OSpinDownD); }},
        {"GSelfTestD", [] { return listing(new GSelfTestD); }},
        {"OSelfTestD", [] { return listing(new OSelfTestD); }},
        {"GLongSelfTestD", [] { return listing(new GLongSelfTestD); }},
        {"OLongSelfTestD", [] { return listing(new OLongSelfTestD); }},
        {"GGenericD", [] { return listing(new GGenericD); }},
        {"OGenericD", [] { return listing(new OGenericD); }},
        {"GLongGenericD", [] { return listing(new GLongGenericD); }},
        {"OLongGenericD", [] { return listing(new OLongGenericD); }},
        {"GTwoMinuteD", [] { return listing(new GTwoMinuteD); }},
        {"OTwoMinuteD", [] { return listing(new OTwoMinuteD); }},
        {"GOverwriteEraseFullD", [] { return listing(new GOverwriteEraseFullD); }},
        {"OOverwriteEraseFullD", [] { return listing(new OOverwriteEraseFullD); }},
        {"GSanitizeCryptoD", [] { return listing(new GSanitizeCryptoD); }},
        {"OSanitizeCryptoD", [] { return listing(new OSanitizeCryptoD); }},
        {"GSanitizeOverwriteD", [] { return listing(new GSanitizeOverwriteD); }},
        {"OSanitizeOverwriteD", [] { return listing(new OSanitizeOverwriteD); }},
        {"GSanitizeBlockEraseD", [] { return listing(new GSanitizeBlockEraseD); }},
        {"OSanitizeBlockEraseD", [] { return listing(new OSanitizeBlockEraseD); }},
        {"GInstantSecureEraseD", [&r] { return listing(new GInstantSecureEraseD(&r.psid)); }},
        {"OInstantSecureEraseD", [&r] { return listing(new OInstantSecureEraseD(&r.psid)); }},
        {"GSetMaxLBAD", [&r] { return listing(new GSetMaxLBAD(1000000, &r.maxLBA)); }},
        {"OSetMaxLBAD", [&r] { return listing(new OSetMaxLBAD(1000000, &r.maxLBA)); }},
        {"GWriteSameEraseD", [&r] { return listing(new GWriteSameEraseD(1000000, &r.writeSame)); }},
        {"OWriteSameEraseD", [&r] { return listing(new OWriteSameEraseD(1000000, &r.writeSame)); }},
        {"GTunableD", [&r] { return listing(new GTunableD(&r.tunableSupport, &r.tunable)); }},
        {"OTunableD", [&r] { return listing(new OTunableD(&r.tunableSupport, &r.tunable)); }},
        {"GFirmwareDownloadD", [&r] { return listing(new GFirmwareDownloadD(&r.firmware)); }},
        {"OFirmwareDownloadD", [&r] { return listing(new OFirmwareDownloadD(&r.firmware)); }},
        {"GNotificationD", [] {
             std::map<std::string, int> refusals{{"Disk 0 - DREVSIM SATA HDD", 40}, {"Disk 4 - DREVSIM BOOT", 37}};
             auto* notice = new GNotificationD;
             notice->setDriveList(refusals);
             return std::vector<QWidget*>{notice};
         }},
        {"ONotificationD", [] {
             std::map<std::string, int> refusals{{"Disk 0 - DREVSIM SATA HDD", 40}, {"Disk 4 - DREVSIM BOOT", 37}};
             auto* notice = new ONotificationD;
             notice->setDriveList(refusals);
             return std::vector<QWidget*>{notice};
         }},
        {"EventD green", [] { return std::vector<QWidget*>{new EventD(THEME_GREEN, nullptr)}; }},
        {"EventD orange", [] { return std::vector<QWidget*>{new EventD(THEME_ORANGE, nullptr)}; }},
        {"GManageLogD", [] { return std::vector<QWidget*>{new GManageLogD(nullptr)}; }},
        {"OManageLogD", [] { return std::vector<QWidget*>{new OManageLogD(nullptr)}; }},
        {"GTestResultD", [] { return std::vector<QWidget*>{new GTestResultD(drive_Of(SIM_SATA_HDD), nullptr)}; }},
        {"OTestResultD", [] { return std::vector<QWidget*>{new OTestResultD(drive_Of(SIM_NVME_SSD), nullptr)}; }},
        {"SettingsD green", [] { return std::vector<QWidget*>{new SettingsD(THEME_GREEN, nullptr)}; }},
        {"SettingsD orange", [] { return std::vector<QWidget*>{new SettingsD(THEME_ORANGE, nullptr)}; }},
        {"AboutD green", [] { return std::vector<QWidget*>{new AboutD(THEME_GREEN, nullptr)}; }},
        {"AboutD orange", [] { return std::vector<QWidget*>{new AboutD(THEME_ORANGE, nullptr)}; }},
    };
    const char* const formatNames[] = {"SATA", "SAS", "NVMe"};
    // The lambdas capture kind by value: they run after the loop has ended, when a reference to it
    // would dangle.
    for (int kind = 0; kind < 3; ++kind)
    {
        forms.push_back({QStringLiteral("GFormatD %1").arg(formatNames[kind]),
                         [&r, kind] { return listing(new GFormatD(&r.formatSupport[kind], &r.format)); }});
        forms.push_back({QStringLiteral("OFormatD %1").arg(formatNames[kind]),
                         [&r, kind] { return listing(new OFormatD(&r.formatSupport[kind], &r.format)); }});
    }
    // The drive-details dialog with the pages of every kind of drive; the pages are the same in
    // both themes, the dialog's frame differs.
    for (SampleDrive kind : {SampleDrive::SataHdd, SampleDrive::SataSsd, SampleDrive::SasHdd, SampleDrive::SasSsd,
                             SampleDrive::NvmeSsd, SampleDrive::UsbBridged})
    {
        forms.push_back({QStringLiteral("GDetailD %1").arg(sample_Drive_Name(kind)),
                         [kind] { return std::vector<QWidget*>{new GDetailD(sample_Device(kind), nullptr)}; }});
    }
    forms.push_back({QStringLiteral("ODetailD SATA SSD"),
                     [] { return std::vector<QWidget*>{new ODetailD(sample_Device(SampleDrive::SataSsd), nullptr)}; }});
    for (TileClass tileClass : all_Tile_Classes())
        forms.push_back(tile_Form(tileClass));
    return forms;
}

// The problems of one form, each widget once with its largest need.
QHash<QString, TextFit> fits_Of(const Form& form)
{
    QHash<QString, TextFit> problems;
    for (QWidget* window : form.build())
    {
        // The window is deleted by hand below, so closing it must not delete it first.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        for (int state = 0; state < form.states; ++state)
        {
            if (form.enter)
                form.enter(window, state);
            for (const TextFit& fit : texts_Not_Fitting(window))
            {
                if (matching(DRIVE_DATA, form.name, fit.widget) != nullptr)
                    continue;
                const auto known = problems.constFind(fit.widget);
                // An overflow of 3 in one state followed by 9 in a later one leaves the 9,
                // together with its text; an equal or smaller one changes nothing.
                if (known == problems.cend() || known->overflow < fit.overflow)
                    problems.insert(fit.widget, fit);
            }
        }
        delete window;
    }
    // Objects waiting for a deferred deletion go now, before the next form is built or the
    // language changes.
    run_Deferred_Deletions();
    return problems;
}

void write_Event_Log(GuiWorkDir& work, const DeviceInformation& drive)
{
    // Seven statuses for the seven operations below, paired in order: the short self-test is
    // logged as started, the long generic test as passed, the firmware update with
    // OP_STATUS_DRIVE_FAILED. The 7 in the remainder has to follow the length of this array.
    const OperationStatus statuses[] = {OP_STATUS_STARTED,   OP_STATUS_PASSED,    OP_STATUS_FAILED,
                                        OP_STATUS_CANCELLED, OP_STATUS_ABORTED,   OP_STATUS_FAILED_TO_START,
                                        OP_STATUS_DRIVE_FAILED};
    int turn = 0;
    for (OperationCode code : {OP_SHORT_SELF_TEST, OP_LONG_GENERIC_TEST, OP_SANITIZE_OVERWRITE, OP_FIX_ALL_LONG,
                               OP_TUNABLE_CAPACITY, OP_INSTANT_SECURE_ERASE, OP_FIRMWARE_UPDATE})
    {
        work.addOperationEvent(drive.modelNumber, drive.serialNumber, code, statuses[turn++ % 7], 40);
    }
}
} // namespace

// Qt Test calls initTestCase first, then the tests in the order of their slots, and
// cleanupTestCase last; the slot ending in _data supplies the rows of the slot it is named after.
// The helpers are kept out of the slots so that they are not run as tests.
class I18nFitTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkFindsEveryKindOfCut();
    void textsFitTheirForms_data();
    void textsFitTheirForms();
    void thaiWrapsAtWordBreaks();

  private:
    void useLanguage(const QString& locale);
    const QHash<QString, TextFit>& english(const Form& form);

    std::unique_ptr<SimulatedMachine> machine_;
    // Lambdas in forms_ refer to this record, so it is declared ahead of forms_ and destroyed
    // after it.
    Requests requests_;
    std::vector<Form> forms_;
    QString language_;
    QHash<QString, QHash<QString, TextFit>> english_; // form name -> its English problems
};

void I18nFitTest::initTestCase()
{
    machine_ = std::make_unique<SimulatedMachine>();
    QVERIFY(machine_->discover());
    QVERIFY(Translator::initializeObject() == 0);
    // The events are written before a form is built, so that the history windows have entries to
    // lay out; these are the two drives the test result dialogs are opened for.
    write_Event_Log(machine_->workDir(), drive_Of(SIM_SATA_HDD));
    write_Event_Log(machine_->workDir(), drive_Of(SIM_NVME_SSD));
    // The tunable dialogs get the address of this record when they are built, so it has to be
    // filled before the first row runs.
    requests_.tunableSupport.tunableSupported = true;
    requests_.tunableSupport.bytesPerLBA = 512;
    requests_.tunableSupport.currentMaxLBA = 999999;
    requests_.tunableSupport.newMaxLBA = 900000;
    requests_.tunableSupport.overProvisioningPercent = 28;
    forms_ = all_Forms(requests_);
    // Taken as the language in force from here on: useLanguage returns early for en_US until
    // another one has been loaded.
    language_ = QStringLiteral("en_US");
}

void I18nFitTest::cleanupTestCase()
{
    useLanguage(QStringLiteral("en_US"));
    Translator::deInitializeObject();
    machine_.reset();
}

void I18nFitTest::useLanguage(const QString& locale)
{
    if (locale == language_)
        return;
    DrevConfig::setLanguage(locale.toStdString());
    Translator::getInstance()->loadLanguage(locale);
    QCoreApplication::processEvents();
    language_ = locale;
}

const QHash<QString, TextFit>& I18nFitTest::english(const Form& form)
{
    // Asks whether an entry exists, not whether it holds problems: a form that fits in English has
    // an empty entry and must not be measured again.
    if (!english_.contains(form.name))
    {
        // The English pass changes the shared language, so the one in force is put back
        // afterwards. In a full run the en_US rows come first and fill the cache; the switch
        // matters when a row of another language is run by itself.
        const QString wanted = language_;
        useLanguage(QStringLiteral("en_US"));
        english_.insert(form.name, fits_Of(form));
        useLanguage(wanted);
    }
    return english_[form.name];
}

void I18nFitTest::textsFitTheirForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("form");
    for (const char* locale : LOCALES)
    {
        // The row carries an index into forms_ instead of the Form, as int is already a type Qt
        // can store in a test table.
        for (size_t form = 0; form < forms_.size(); ++form)
            QTest::addRow("%s %s", locale, qPrintable(forms_[form].name)) << QString::fromLatin1(locale) << int(form);
    }
}

void I18nFitTest::textsFitTheirForms()
{
    QFETCH(QString, locale);
    QFETCH(int, form);
    const Form& built = forms_[size_t(form)];
    // Fetched before the row's own language is loaded, because english may build the form in
    // English on the way.
    const QHash<QString, TextFit>& inEnglish = english(built);
    useLanguage(locale);
    const QHash<QString, TextFit> fits = locale == QLatin1String("en_US") ? inEnglish : fits_Of(built);

    QStringList problems;
    QStringList widgets = fits.keys();
    widgets.sort();
    for (const QString& widget : widgets)
    {
        const TextFit& fit = fits[widget];
        if (matching(ENGLISH_EXCEPTIONS, built.name, widget) != nullptr)
        {
            const auto english = inEnglish.constFind(widget);
            // Were the English overflow 12, a translation with 12 or less would pass and one with
            // 13 would be reported. The English row equals itself and passes. A listed widget that
            // fits in English gets no allowance in the other languages.
            if (english != inEnglish.cend() && fit.overflow <= english->overflow)
                continue;
        }
        // The three values go in with a single arg call, so a %1 inside a widget's own text is
        // kept as it is.
        problems << QStringLiteral("%1 \"%2\": %3").arg(widget, fit.text, fit.problem);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 %2: %3 texts do not fit:\n  %4")
                                                .arg(locale, built.name)
                                                .arg(problems.size())
                                                .arg(problems.join(QStringLiteral("\n  ")))));
}

// A window with one cut text of every kind the check knows, and one of each that fits: the check
// names exactly the cut ones.
void I18nFitTest::checkFindsEveryKindOfCut()
{
    QWidget window;
    window.resize(600, 400);
    const QString longText = QStringLiteral("A text far too long for its place");
    auto place = [&window](QWidget* widget, const char* name, const QRect& geometry) {
        widget->setParent(&window);
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
    };
    place(new QLabel(longText), "cutLabel", QRect(0, 0, 60, 20));
    place(new QLabel(QStringLiteral("Fits")), "roomyLabel", QRect(0, 30, 200, 20));
    auto* wrapped = new QLabel(longText + QLatin1Char(' ') + longText);
    wrapped->setWordWrap(true);
    place(wrapped, "shortWrapped", QRect(0, 60, 120, 20));
    auto* word = new QLabel(QStringLiteral("Überschreibungsvorgang"));
    // The opposite of shortWrapped, whose lines need more than its height of 20: here 200 of
    // height is plenty, but wrapping cannot split one word wider than 60.
    word->setWordWrap(true);
    place(word, "wideWord", QRect(0, 90, 60, 200));
    place(new QPushButton(longText), "narrowButton", QRect(250, 0, 60, 30));
    place(new QPushButton(QStringLiteral("OK")), "roomyButton", QRect(250, 40, 200, 30));
    // The tags make the label treat this as rich text, so the check has to measure what is
    // displayed, without the markup.
    place(new QLabel(QStringLiteral("<b>") + longText + QStringLiteral("</b>")), "cutRich", QRect(250, 80, 60, 20));
    auto* tabs = new QTabWidget;
    // Without a fixed width the tab could grow with its title and nothing would be cut.
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab{width: 40px;}"));
    tabs->addTab(new QWidget, longText);
    place(tabs, "tabs", QRect(250, 120, 300, 80));
    auto* table = new QTableWidget(1, 2);
    table->setHorizontalHeaderLabels({longText, QStringLiteral("A")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->resizeSection(0, 40);
    table->horizontalHeader()->resizeSection(1, 40);
    place(table, "table", QRect(250, 210, 300, 80));
    // Each of these two texts fits its own label, but the labels overlap from x = 40 onwards, so
    // the words on the left run into the text on the right. The left label is the one reported.
    place(new QLabel(QStringLiteral("Left words")), "leftLabel", QRect(0, 300, 150, 20));
    place(new QLabel(QStringLiteral("Right")), "rightLabel", QRect(40, 300, 150, 20));
    window.show();

    QStringList found;
    for (const TextFit& fit : texts_Not_Fitting(&window))
        found << fit.widget;
    found.removeDuplicates();
    found.sort();
    // Written in sorted order, as the lists are compared item by item. roomyLabel, roomyButton,
    // rightLabel and the table's second header section must be absent.
    const QStringList expected = {"cutLabel", "cutRich", "leftLabel", "narrowButton", "shortWrapped",
                                  "table/QHeaderView/section 0", "tabs/QTabBar/tab 0", "wideWord"};
    QCOMPARE(found, expected);
}

// Thai has no spaces between words: a word-wrapped Thai text must break between words (libthai),
// not only at its few spaces and not inside a word.
void I18nFitTest::thaiWrapsAtWordBreaks()
{
    useLanguage(QStringLiteral("th_TH"));
    QLabel label;
    label.setWordWrap(true);
    // "Back up your data before erasing the drive" without spaces, as Thai is written.
    const QString text = QString::fromUtf8("สำรองข้อมูลของคุณก่อนลบข้อมูลในไดรฟ์");
    label.setText(text);
    QString piece;
    const int widest = widest_Unbreakable_Piece(&label, text, &piece);
    const int whole = label.fontMetrics().horizontalAdvance(text);
    // With no break found inside the text, the widest piece would be the whole text and this would
    // fail. Were the text 300 px wide, each piece would have to stay below 150.
    QVERIFY2(widest < whole / 2, qPrintable(QStringLiteral("widest piece \"%1\" %2 px of %3 px").arg(piece).arg(widest).arg(whole)));
    const QRect wrapped = label.fontMetrics().boundingRect(QRect(0, 0, whole / 2, 1000), Qt::TextWordWrap, text);
    QVERIFY2(wrapped.width() <= whole / 2, qPrintable(QStringLiteral("wrapped %1 px wide").arg(wrapped.width())));
    QVERIFY(wrapped.height() > label.fontMetrics().height());
}

GUI_TEST_MAIN(I18nFitTest)
#include "i18n_fit_test.moc"
#include "moc_mainpage_stand_in.cpp"
