// Screenshots under a real X server of the windows a user meets first, in German, Russian,
// Japanese and Thai: the Health page with its tiles, the wizard's language and licence pages, the
// settings dialog (language and event pages), the Sanitize Overwrite dialog of two drives, the
// drive details and the event viewer. Each grab must show a drawn window; a person looks at them for script, cut texts and
// English left over.
#include "gui_test_main.h"
#include "mainpage_stand_in.h"
#include "screenshot.h"
#include "simulated_machine.h"
#include "tiles_classes.h"

#include "guistyles.h"

#include "details/gdetaild.h"
#include "dialogs/gsanitizeoverwrited.h"
#include "history/eventd.h"
#include "settings/settingsd.h"

#include "drivenaming.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace
{
const QRgb GREEN_TAB = qRgb(9, 79, 0);
const QRgb WIZARD_BUTTON = qRgb(110, 190, 73);
const QRgb GREEN_BUTTON = qRgb(24, 194, 0);
const QRgb BLACK = qRgb(0, 0, 0);

// The page of the stored theme over the main window's wallpaper, as the program shows it.
std::unique_ptr<StandInWindow> main_Window(ThemeType theme)
{
    DrevConfig::setTheme(theme, false);
    auto window = std::make_unique<StandInWindow>();
    window->setAttribute(Qt::WA_StyledBackground);
    window->setStyleSheet(QStringLiteral("StandInWindow{background-image: url(:/images/images/drevanemainwindowicon/"
                                         "greenwallpaper.png);}"));
    window->buildPage(false);
    return window;
}
} // namespace

class I18nScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();

  private:
    std::unique_ptr<SimulatedMachine> machine_;
};

void I18nScreenshotTest::initTestCase()
{
    machine_ = std::make_unique<SimulatedMachine>();
    QVERIFY(machine_->discover());
    QVERIFY(Translator::initializeObject() == 0);
    // One tile with a result and one with a running test, so their rows show too.
    UIModel* model = UIModel::getInstance();
    model->updateOperationStatusSlot(SIM_SATA_HDD, OP_SHORT_SELF_TEST, OP_STATUS_STARTED);
    model->updateOperationStatusSlot(SIM_SATA_HDD, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    model->updateOperationStatusSlot(SIM_SATA_SSD, OP_LONG_GENERIC_TEST, OP_STATUS_STARTED);
    model->updateProgressSlot(SIM_SATA_SSD, OP_LONG_GENERIC_TEST, 40);
    const DeviceInformation drive = model_Record(SIM_SATA_HDD)->deviceInformation;
    machine_->workDir().addOperationEvent(drive.modelNumber, drive.serialNumber, OP_SHORT_SELF_TEST,
                                          OP_STATUS_STARTED);
    machine_->workDir().addOperationEvent(drive.modelNumber, drive.serialNumber, OP_SHORT_SELF_TEST,
                                          OP_STATUS_PASSED);
    machine_->workDir().addOperationEvent(drive.modelNumber, drive.serialNumber, OP_SANITIZE_OVERWRITE,
                                          OP_STATUS_FAILED, 40);
}

void I18nScreenshotTest::cleanupTestCase()
{
    Translator::deInitializeObject();
    machine_.reset();
}

void I18nScreenshotTest::windows_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"de_DE", "ru_RU", "ja_JP", "th_TH"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void I18nScreenshotTest::windows()
{
    QFETCH(QString, locale);
    DrevConfig::setLanguage(locale.toStdString());
    Translator::getInstance()->loadLanguage(locale);
    const QString prefix = QStringLiteral("i18n_%1_").arg(locale);

    {
        std::unique_ptr<StandInWindow> window = main_Window(THEME_GREEN);
        const Screenshot shot = take_Screenshot(window.get(), prefix + QStringLiteral("health_page"));
        CHECK_SCREENSHOT(shot, GREEN_TAB);
    }
    {
        std::unique_ptr<StandInWindow> window = main_Window(THEME_NOTSET);
        QWidget* wizard = window->page();
        // The licence follows the language chosen on the first page.
        bool chosen = false;
        for (QRadioButton* row : wizard->findChildren<QRadioButton*>())
        {
            if (row->whatsThis() == locale)
            {
                row->click();
                chosen = true;
            }
        }
        QVERIFY(chosen);
        const Screenshot language = take_Screenshot(window.get(), prefix + QStringLiteral("wizard_language"));
        CHECK_SCREENSHOT(language, WIZARD_BUTTON);
        wizard->findChild<QPushButton*>(QStringLiteral("languageNextPB"))->click();
        wizard->findChild<QPushButton*>(QStringLiteral("themeNextPB"))->click();
        wizard->findChild<QCheckBox*>(QStringLiteral("acceptCB"))->setChecked(true);
        QCOMPARE(wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), 2);
        const Screenshot licence = take_Screenshot(window.get(), prefix + QStringLiteral("wizard_licence"));
        CHECK_SCREENSHOT(licence, WIZARD_BUTTON);
    }
    {
        std::unique_ptr<SettingsD> settings(new SettingsD(THEME_GREEN, nullptr));
        const Screenshot shot = take_Screenshot(settings.get(), prefix + QStringLiteral("settings"));
        CHECK_SCREENSHOT(shot, GREEN_BUTTON);
        settings->findChild<QTabWidget*>(QStringLiteral("settingsTW"))->setCurrentIndex(1);
        const Screenshot polling = take_Screenshot(settings.get(), prefix + QStringLiteral("settings_events"));
        CHECK_SCREENSHOT(polling, GREEN_BUTTON);
    }
    {
        // The rows as the support check names the drives, in the language shown.
        std::vector<std::string> drives{drive_Name(model_Record(SIM_SATA_HDD)->deviceInformation).listed.toStdString(),
                                        drive_Name(model_Record(SIM_NVME_SSD)->deviceInformation).listed.toStdString()};
        std::unique_ptr<GSanitizeOverwriteD> dialog(new GSanitizeOverwriteD(nullptr));
        dialog->setDriveList(drives);
        const Screenshot shot = take_Screenshot(dialog.get(), prefix + QStringLiteral("sanitize_overwrite"));
        CHECK_SCREENSHOT(shot, COLOUR_GREEN);
    }
    {
        std::unique_ptr<GDetailD> details(new GDetailD(model_Record(SIM_SATA_SSD)->deviceInformation, nullptr));
        details->setAttribute(Qt::WA_DeleteOnClose, false);
        const Screenshot shot = take_Screenshot(details.get(), prefix + QStringLiteral("drive_details"));
        CHECK_SCREENSHOT(shot, BLACK);
    }
    {
        std::unique_ptr<EventD> viewer(new EventD(THEME_GREEN, nullptr));
        const Screenshot shot = take_Screenshot(viewer.get(), prefix + QStringLiteral("event_viewer"));
        CHECK_SCREENSHOT(shot, GREEN_BUTTON);
    }
}

GUI_TEST_MAIN(I18nScreenshotTest)
#include "i18n_screenshot_test.moc"
#include "moc_mainpage_stand_in.cpp"
