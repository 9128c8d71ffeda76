// Screenshots under a real X server of the green Health page and the orange Erase page over
// fixture drives with tiles in the three states (idle, with a history, running); each grab must
// show a drawn page with its theme's bar colour.
#include "gui_test_main.h"
#include "pages_fixture.h"
#include "screenshot.h"

namespace
{
// The pages' bar colours: the green and the red-brown of the gradient and the banner.
const QRgb GREEN_BAR = qRgb(9, 79, 0);
const QRgb ORANGE_BAR = qRgb(151, 41, 4);
} // namespace

class PagesScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void pagesWithTilesInEveryState_data();
    void pagesWithTilesInEveryState();
};

void PagesScreenshotTest::pagesWithTilesInEveryState_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("green Health") << int(PageKind::Health) << int(THEME_GREEN) << GREEN_BAR << "pages_green_health";
    QTest::newRow("orange Erase") << int(PageKind::Erase) << int(THEME_ORANGE) << ORANGE_BAR << "pages_orange_erase";
}

void PagesScreenshotTest::pagesWithTilesInEveryState()
{
    QFETCH(int, page);
    QFETCH(int, theme);
    QFETCH(QRgb, colour);
    QFETCH(QString, name);
    GuiWorkDir work{ThemeType(theme)};
    start_Core();
    seed_Drives({fixture(SampleDrive::SataSsd), fixture(SampleDrive::NvmeSsd), fixture(SampleDrive::SataHdd),
                 fixture(SampleDrive::SasHdd)});
    set_History(sample_Drive_Path(SampleDrive::SataHdd), OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    set_Running(sample_Drive_Path(SampleDrive::NvmeSsd), OP_SANITIZE_BLOCK_ERASE);
    UIModel::getInstance()->updateProgressSlot(sample_Drive_Path(SampleDrive::NvmeSsd), OP_SANITIZE_BLOCK_ERASE, 40);
    {
        PageHost host{PageKind(page), ThemeType(theme)};
        host.tabs().resize(1000, 900);
        UIModel::setSelectedDrive(sample_Drive_Path(SampleDrive::SasHdd), true);
        QCOMPARE(int(host.page()->tiles().size()), 4);
        const Screenshot shot = take_Screenshot(&host.tabs(), name);
        CHECK_SCREENSHOT(shot, colour);
        UIModel::setClearSelection();
    }
    stop_Core();
}

GUI_TEST_MAIN(PagesScreenshotTest)
#include "pages_screenshot_test.moc"
