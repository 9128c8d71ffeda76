// Screenshots under a real X server of the Utilities page in both themes, of the manage-logs
// dialog its button opens in each, and of the Create Bootable notice; each grab must show a drawn
// window with the colour it is known by.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "modal_driver.h"
#include "screenshot.h"

#include "utility/utilityw.h"

#include "guistyles.h"

#include <QDialog>
#include <QPushButton>

namespace
{
const char* theme_Name(int theme)
{
    return theme == THEME_GREEN ? "green" : "orange";
}

// Grabs the modal window `click` opens, then closes it.
Screenshot grab_Modal(UtilityW& page, const char* button, const QString& name)
{
    Screenshot shot;
    shot.problem = QStringLiteral("no window opened");
    ModalDriver driver;
    driver.plan(ModalStep::custom([&shot, &name](QWidget* window) {
        shot = take_Screenshot(window, name);
        qobject_cast<QDialog*>(window)->reject();
    }));
    page.findChild<QPushButton*>(QLatin1String(button))->click();
    return shot;
}
} // namespace

class UtilityScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void pageAndManageLogs_data();
    void pageAndManageLogs();
    void bootableNotice();
};

void UtilityScreenshotTest::pageAndManageLogs_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QRgb>("dialogColour");
    QTest::newRow("green") << int(THEME_GREEN) << COLOUR_GREEN;
    QTest::newRow("orange") << int(THEME_ORANGE) << COLOUR_ORANGE_FILL;
}

void UtilityScreenshotTest::pageAndManageLogs()
{
    QFETCH(int, theme);
    QFETCH(QRgb, dialogColour);
    GuiWorkDir work(static_cast<ThemeType>(theme));
    UtilityW page(static_cast<ThemeType>(theme), nullptr);
    const Screenshot shot = take_Screenshot(&page, QStringLiteral("utility_page_%1").arg(theme_Name(theme)));
    // White drawings and texts on black, the cards framed in dark grey.
    CHECK_SCREENSHOT(shot, TILE_TEXT);
    QVERIFY(shot.contains(TILE_BACKGROUND));
    QVERIFY(shot.contains(TILE_SEPARATOR));
    const Screenshot dialog =
        grab_Modal(page, "managePB", QStringLiteral("utility_manage_logs_%1").arg(theme_Name(theme)));
    CHECK_SCREENSHOT(dialog, dialogColour);
}

void UtilityScreenshotTest::bootableNotice()
{
    GuiWorkDir work;
    UtilityW page(THEME_GREEN, nullptr);
    page.show();
    const Screenshot shot = grab_Modal(page, "bootPB", QStringLiteral("utility_bootable_notice"));
    CHECK_SCREENSHOT(shot, TILE_TEXT);
    QVERIFY(shot.contains(TILE_BACKGROUND));
}

GUI_TEST_MAIN(UtilityScreenshotTest)
#include "utility_screenshot_test.moc"
