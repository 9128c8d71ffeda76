// Screenshots under a real X server of a column of tiles as a page stacks them: an idle drive, one
// with a finished operation and one with an operation running, in each theme, for the Health and
// the Advanced tiles. Each grab must show drawn tiles with the theme's colour; the running tile's
// progress bar and the selected tile's background must be there too.
#include "device_records.h"
#include "gui_test_main.h"
#include "screenshot.h"
#include "tiles_classes.h"
#include "uimodel_test_support.h"

#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace
{
const QRgb GREEN = qRgb(24, 194, 0);
const QRgb ORANGE = qRgb(255, 80, 0);
const QRgb SELECTED = qRgb(50, 50, 50);
const QRgb ORANGE_BAR = qRgb(241, 86, 34);
const QRgb GREEN_BAR = qRgb(0x69, 0xBF, 0x4A);

const char IDLE[] = "/dev/sg0";
const char FINISHED[] = "/dev/sg1";
const char RUNNING[] = "/dev/sg2";
} // namespace

class TilesScreenshotTest : public QObject
{
    Q_OBJECT
  private slots:
    void tilesInThreeStates_data();
    void tilesInThreeStates();
};

void TilesScreenshotTest::tilesInThreeStates_data()
{
    QTest::addColumn<TileClass>("hddClass");
    QTest::addColumn<TileClass>("ssdClass");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QRgb>("barColour");
    QTest::addColumn<QString>("name");
    QTest::newRow("green health") << TileClass::GHealthHdd << TileClass::GHealthSsd << GREEN << GREEN_BAR
                                  << "tiles_green_health";
    QTest::newRow("orange health") << TileClass::OHealthHdd << TileClass::OHealthSsd << ORANGE << ORANGE_BAR
                                   << "tiles_orange_health";
    QTest::newRow("green advanced") << TileClass::GAdvanceHdd << TileClass::GAdvanceSsd << GREEN << GREEN_BAR
                                    << "tiles_green_advanced";
    QTest::newRow("orange advanced") << TileClass::OAdvanceHdd << TileClass::OAdvanceSsd << ORANGE << ORANGE_BAR
                                     << "tiles_orange_advanced";
}

void TilesScreenshotTest::tilesInThreeStates()
{
    QFETCH(TileClass, hddClass);
    QFETCH(TileClass, ssdClass);
    QFETCH(QRgb, colour);
    QFETCH(QRgb, barColour);
    QFETCH(QString, name);
    UIModelScope scope({TestDrive{IDLE, sample_Device(SampleDrive::SataHdd)},
                        TestDrive{FINISHED, sample_Device(SampleDrive::SataSsd)},
                        TestDrive{RUNNING, sample_Device(SampleDrive::SasHdd)}});
    UIModel* model = UIModel::getInstance();
    model->updateOperationStatusSlot(FINISHED, OP_SHORT_SELF_TEST, OP_STATUS_STARTED);
    model->updateOperationStatusSlot(FINISHED, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    model->updateOperationStatusSlot(RUNNING, OP_SIMPLE_OVERWRITE, OP_STATUS_STARTED);
    model->updateProgressSlot(RUNNING, OP_SIMPLE_OVERWRITE, 37);
    UIModel::setSelectedDrive(FINISHED, true);

    // As a page stacks them: x 10, each under the one above, on black.
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: rgb(0, 0, 0);\n border: none;\n"));
    int y = 10;
    std::vector<DiskWidgetBase*> tiles;
    for (const auto& drive : {std::make_pair(IDLE, hddClass), std::make_pair(FINISHED, ssdClass),
                              std::make_pair(RUNNING, hddClass)})
    {
        DiskWidgetBase* tile = make_Tile(drive.second, drive.first, model_Record(drive.first), &page);
        tile->setStyleSheet(QStringLiteral("border: none;\n"));
        tile->setGeometry(10, y, 960, tile->getHeight());
        y += tile->getHeight();
        tiles.push_back(tile);
    }
    page.resize(980, y + 10);
    QCOMPARE(y, 10 + 130 + 175 + 215);

    const Screenshot shot = take_Screenshot(&page, name);
    CHECK_SCREENSHOT(shot, colour);
    QVERIFY2(shot.contains(SELECTED), qPrintable(shot.path));
    QVERIFY2(shot.contains(barColour), qPrintable(shot.path));
}

GUI_TEST_MAIN(TilesScreenshotTest)
#include "tiles_screenshot_test.moc"
