// What a drive tile shows, drawn once from the GUI model's record: the three row states with their
// heights and separator, the history and running rows, the status words, Cancel only for an
// operation the model calls cancellable, the identity line, the pictures and the Health figures,
// the Advanced identity figures, and the contexts the texts are translated in.
#include "device_records.h"
#include "gui_test_main.h"
#include "tiles_classes.h"
#include "uimodel_test_support.h"

#include "utils/operationinformation.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <cstring>
#include <memory>

namespace
{
const char PICTURES[] = ":/images/images/diskwidgeticon/";
const char DRIVE[] = "/dev/sg0";

// A GUI model holding one drive, and a tile of the given class on that drive's shared record.
struct OneDriveTile
{
    explicit OneDriveTile(const DeviceInformation& drive) : scope({TestDrive{DRIVE, drive}})
    {
        // The scope is initialised before this body runs, so the model already holds the drive
        // when its record is looked up.
        record = model_Record(DRIVE);
    }
    // The record is set before the tile is built: the tile draws itself once, in its constructor.
    DiskWidgetBase* build(TileClass tileClass)
    {
        // The tile has no parent, so the unique_ptr is its sole owner. A second build deletes the
        // previous tile, and pointers to it or its children must not be used afterwards.
        tile.reset(make_Tile(tileClass, DRIVE, record));
        return tile.get();
    }
    template <typename T>
    T* child(const char* name) const
    {
        // The lookup needs both the object name and the type to match, otherwise it gives null.
        // Callers use the result unchecked, so the name must exist in the tile class that was
        // built.
        return tile->findChild<T*>(QLatin1String(name));
    }
    QString text(const char* label) const { return child<QLabel>(label)->text(); }

    // Members are destroyed in reverse order: the tile goes first, then this reference to the
    // record, and the model scope last.
    UIModelScope scope;
    QSharedPointer<UIModelInformation> record;
    std::unique_ptr<DiskWidgetBase> tile;
};

// A drive of the tile's kind; its number differs from the forms' design text "Disk 0".
DeviceInformation drive_For(TileClass tileClass)
{
    // The sample has to match the tile's kind, because Health tiles for solid state and hard disks
    // draw different figures from the same record.
    DeviceInformation drive = sample_Device(is_Ssd_Tile(tileClass) ? SampleDrive::SataSsd : SampleDrive::SataHdd);
    drive.osDriveNumber = 5;
    return drive;
}

bool shows_Picture(const QLabel* label, const QString& file)
{
    const QPixmap expected(QLatin1String(PICTURES) + file);
    // Two null images compare equal, so without the null check a missing picture file would match
    // a label that has no picture. The comparison goes through QImage because QPixmap has no
    // comparison of pixels.
    return !expected.isNull() && label->pixmap(Qt::ReturnByValue).toImage() == expected.toImage();
}

// The states are the combinations of two facts, whether an operation is running and whether an
// earlier one is recorded.
enum class RowState
{
    Idle,
    History,
    RunningFirst, // running, nothing recorded before
    RunningAgain, // running, with a recorded operation
};
} // namespace

// This stands outside the unnamed namespace because the macro specialises a Qt template, which
// must happen at global scope.
Q_DECLARE_METATYPE(RowState)

class TilesDisplayTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test pairs each function with the one of the same name ending in _data, calls that first
    // to fill the table, and then runs the test once per row.
    void rowsFollowTheRecord_data();
    void rowsFollowTheRecord();
    void statusWords_data();
    void statusWords();
    void cancelOnlyWhenCancellable_data();
    void cancelOnlyWhenCancellable();
    void identityLine_data();
    void identityLine();
    void familyPicture_data();
    void familyPicture();
    void healthFigures_data();
    void healthFigures();
    void healthIcon_data();
    void healthIcon();
    void advanceFigures_data();
    void advanceFigures();
    void designTextsNeverShow_data();
    void designTextsNeverShow();
    void selectedRecordStartsSelected();
    void progressFollowsTheRecord();
    void translationContexts();
};

// Builds 32 rows, four states for each of eight classes. The separator is 2 pixels high: in the
// idle state it ends on the bottom edge (128 + 2 = 130), in the others one pixel above it (172 + 2
// = 174 of 175, 212 + 2 = 214 of 215).
void TilesDisplayTest::rowsFollowTheRecord_data()
{
    QTest::addColumn<TileClass>("tileClass");
    QTest::addColumn<RowState>("state");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("separatorY");
    const struct
    {
        const char* name;
        RowState state;
        int height;
        int separatorY;
    } states[] = {{"idle", RowState::Idle, 130, 128},
                  {"history", RowState::History, 175, 172},
                  {"running first", RowState::RunningFirst, 215, 212},
                  {"running again", RowState::RunningAgain, 215, 212}};
    for (TileClass tileClass : all_Tile_Classes())
    {
        for (const auto& state : states)
        {
            QTest::addRow("%s %s", tile_Class_Name(tileClass), state.name)
                << tileClass << state.state << state.height << state.separatorY;
        }
    }
}

void TilesDisplayTest::rowsFollowTheRecord()
{
    QFETCH(TileClass, tileClass);
    QFETCH(RowState, state);
    QFETCH(int, height);
    QFETCH(int, separatorY);
    OneDriveTile fixture(drive_For(tileClass));
    const bool running = state == RowState::RunningFirst || state == RowState::RunningAgain;
    // The finished operation has to come before the running one. RunningAgain passes through both
    // blocks, so its record holds a passed short test and a long test under way, while Idle passes
    // through neither.
    if (state == RowState::History || state == RowState::RunningAgain)
    {
        UIModelScope::start(DRIVE, OP_SHORT_SELF_TEST);
        // The operation is started and then reported as passed, which turns it from the running
        // operation into the recorded one.
        UIModel::getInstance()->updateOperationStatusSlot(DRIVE, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    }
    if (running)
    {
        UIModelScope::start(DRIVE, OP_LONG_SELF_TEST);
        // The progress of 40 is set before the tile exists, so the bar has to pick it up from the
        // record while the tile is being drawn.
        UIModel::getInstance()->updateProgressSlot(DRIVE, OP_LONG_SELF_TEST, 40);
    }
    DiskWidgetBase* tile = fixture.build(tileClass);

    QCOMPARE(tile->getHeight(), height);
    QCOMPARE(tile_Frame(tile)->geometry(), QRect(0, 0, 960, height));
    // The line is inset by 10 pixels on both sides: 10 + 940 leaves 10 of the frame's 960.
    QCOMPARE(fixture.child<QFrame>("botLine")->geometry(), QRect(10, separatorY, 940, 2));
    // The rows lie at fixed places; the frame's height alone shows or clips them.
    QCOMPARE(fixture.child<QFrame>("frame")->geometry().top(), 130);
    // At height 130 both rows lie outside the frame. Height 175 uncovers 45 pixels from the top of
    // the first row, and 215 uncovers 45 pixels from the top of the second.
    QCOMPARE(fixture.child<QFrame>("frame_2")->geometry().top(), 170);

    auto* results = fixture.child<QPushButton>("pastResultsPB");
    auto* retest = fixture.child<QPushButton>("pastRetestPB");
    auto* clear = fixture.child<QPushButton>("pastClearPB");
    auto* cancel = fixture.child<QPushButton>("cancelPB");
    // The tile is never shown on screen, so isVisible would be false for every child. isHidden
    // tells whether the button itself is hidden.
    QVERIFY(!cancel->isHidden() == running); // a long self-test can be cancelled
    for (QPushButton* button : {results, retest, clear})
    {
        // The three buttons are checked in every state. In the idle state they are expected to be
        // enabled even though the row is clipped away.
        QCOMPARE(button->isEnabled(), !running);
    }
    if (running)
    {
        QCOMPARE(fixture.text("activeTest"), QStringLiteral("Long Self Test Running"));
        QCOMPARE(fixture.child<QProgressBar>("activeProgressBar")->value(), 40);
    }
    // With RunningAgain this proves that starting the long test left the earlier result in place;
    // both rows are filled at once.
    if (state == RowState::History || state == RowState::RunningAgain)
    {
        QCOMPARE(fixture.text("pastTest"), QStringLiteral("Short Self Test"));
        QCOMPARE(fixture.text("pastStatus"), QStringLiteral("Passed"));
    }
    // With nothing recorded before, the history labels must be empty although the frame is tall
    // enough to uncover their row.
    if (state == RowState::RunningFirst)
    {
        QCOMPARE(fixture.text("pastTest"), QString());
        QCOMPARE(fixture.text("pastStatus"), QString());
    }
}

void TilesDisplayTest::statusWords_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("word");
    QTest::newRow("1") << 1 << "Failed To Start";
    QTest::newRow("2") << 2 << "Started";
    QTest::newRow("3") << 3 << "Aborted";
    QTest::newRow("4") << 4 << "Failed";
    QTest::newRow("5") << 5 << "Passed";
    QTest::newRow("6") << 6 << "Cancelled";
    // Code 7 shares its word with 4, while 0, 8 and -1 lie just outside the known range of 1 to 7
    // and fall back to Unknown.
    QTest::newRow("7 reads as 4") << 7 << "Failed";
    QTest::newRow("0") << 0 << "Unknown";
    QTest::newRow("8") << 8 << "Unknown";
    QTest::newRow("-1") << -1 << "Unknown";
}

void TilesDisplayTest::statusWords()
{
    QFETCH(int, status);
    QFETCH(QString, word);
    OneDriveTile fixture(drive_For(TileClass::GHealthHdd));
    // The fields are written straight into the shared record, so codes outside the known range
    // reach the tile without passing through the model's slots.
    fixture.record->lastOperation = OP_TWO_MINUTE_TEST;
    fixture.record->lastStatus = status;
    DiskWidgetBase* tile = fixture.build(TileClass::GHealthHdd);
    // The history row is expected for every status, the unknown ones included, so an odd code must
    // not make the row disappear.
    QCOMPARE(tile->getHeight(), 175);
    QCOMPARE(fixture.text("pastTest"), QStringLiteral("Two Minute Test"));
    QCOMPARE(fixture.text("pastStatus"), word);
}

// The codes are stored as int, a type Qt Test can already carry, and the test casts them back to
// OperationCode.
void TilesDisplayTest::cancelOnlyWhenCancellable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("writeSameCancellable");
    QTest::addColumn<bool>("cancelShown");
    QTest::newRow("long self test") << int(OP_LONG_SELF_TEST) << false << true;
    QTest::newRow("simple overwrite") << int(OP_SIMPLE_OVERWRITE) << false << true;
    QTest::newRow("format") << int(OP_FORMAT) << false << false;
    QTest::newRow("sanitize block erase") << int(OP_SANITIZE_BLOCK_ERASE) << false << false;
    QTest::newRow("instant secure erase") << int(OP_INSTANT_SECURE_ERASE) << false << false;
    // These two rows differ only in the drive's own flag, which shows that for this operation the
    // drive decides and not the operation code alone.
    QTest::newRow("write same, cancellable drive") << int(OP_WRITE_SAME_ERASE) << true << true;
    QTest::newRow("write same, drive that cannot") << int(OP_WRITE_SAME_ERASE) << false << false;
}

void TilesDisplayTest::cancelOnlyWhenCancellable()
{
    QFETCH(int, code);
    QFETCH(bool, writeSameCancellable);
    QFETCH(bool, cancelShown);
    DeviceInformation drive = drive_For(TileClass::OAdvanceHdd);
    // The flag must be set before the fixture is constructed, because the drive is handed to the
    // model there.
    drive.eraseSupport.writeSameCancellable = writeSameCancellable;
    OneDriveTile fixture(drive);
    UIModelScope::start(DRIVE, static_cast<OperationCode>(code));
    fixture.build(TileClass::OAdvanceHdd);
    QCOMPARE(!fixture.child<QPushButton>("cancelPB")->isHidden(), cancelShown);
}

void TilesDisplayTest::identityLine_data()
{
    QTest::addColumn<bool>("raid");
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<bool>("boot");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("line");
    // The word RAID can come from two places. This row sets raidAttached, which also changes the
    // number to "RAID Disk 7"; the "interface 3" row below has only the interface type and keeps
    // "Disk 7".
    QTest::newRow("raid") << true << 3 << false << "RAID Disk 7" << "Model Ä1 - RAID";
    QTest::newRow("boot") << false << 1 << true << "Disk 7" << "Model Ä1 - IDE - OS Drive";
    const char* const words[] = {"Unknown", "IDE", "SCSI", "RAID", "NVME", "USB", "MMC", "SD", "IEEE_1394", "Unknown"};
    // The type is the index into the words, so type 4 expects "Model Ä1 - NVME". Types 0 and 9 are
    // the values on either side of the named ones, and both read Unknown.
    for (int type = 0; type <= 9; ++type)
    {
        QTest::addRow("interface %d", type) << false << type << false << "Disk 7"
                                            << QStringLiteral("Model Ä1 - %1").arg(QLatin1String(words[type]));
    }
}

void TilesDisplayTest::identityLine()
{
    QFETCH(bool, raid);
    QFETCH(int, interfaceType);
    QFETCH(bool, boot);
    QFETCH(QString, number);
    QFETCH(QString, line);
    DeviceInformation drive = drive_For(TileClass::GAdvanceSsd);
    drive.raidAttached = raid;
    drive.interfaceType = static_cast<uint8_t>(interfaceType);
    drive.bootDriveState = boot ? BOOT_DRIVE_MOUNTED : BOOT_DRIVE_NOT_MOUNTED;
    drive.osDriveNumber = 7;
    // Clears the sample's model number first, so that nothing of it remains behind the shorter
    // text.
    std::memset(drive.modelNumber, 0, sizeof(drive.modelNumber));
    // The literal is split because a hex escape takes in every hex digit that follows; without the
    // split the "1" would become part of \x84.
    std::strcpy(drive.modelNumber, "Model \xC3\x84" "1"); // UTF-8
    // One tile from each page and each theme gets the same record, so the expected line cannot
    // depend on either. The hard disk tile is deliberately given the solid state sample here.
    for (TileClass tileClass : {TileClass::GAdvanceSsd, TileClass::OHealthHdd})
    {
        OneDriveTile fixture(drive);
        fixture.build(tileClass);
        QCOMPARE(fixture.text("diskNumberVAL"), number);
        QCOMPARE(fixture.text("nameDiskL"), line);
    }
}

void TilesDisplayTest::familyPicture_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("makerFamily");
    QTest::addColumn<bool>("ssd");
    QTest::addColumn<QString>("picture");
    const char* const pictures[] = {"Vantrel.png", "Harlune.png",     "Zelix.png",    "Quor.png",
                                    "Tessaly.png", "Tessaly-Pro.png", "Orbrenne.png", "Orbrenne-AI.png"};
    // Families count from 1 and the array from 0, so family 8 takes the last entry at index 7.
    // Even families are marked as SSD, which lets both kinds of drive occur.
    for (int family = 1; family <= 8; ++family)
    {
        // The family decides, whatever the maker code and the kind of drive.
        QTest::addRow("family %d", family) << family << 4 << (family % 2 == 0) << pictures[family - 1];
    }
    // Families 0 and 9 lie on either side of the known range, so the choice falls to the maker.
    // Maker 4 has one picture for both kinds of drive; with other makers the SSD flag picks the
    // generic picture.
    QTest::newRow("maker 4 SSD") << 0 << 4 << true << "Dunmir.png";
    QTest::newRow("maker 4 HDD, family 9") << 9 << 4 << false << "Dunmir.png";
    QTest::newRow("other SSD") << 9 << 1 << true << "GenericSSD.png";
    QTest::newRow("other HDD") << 0 << 0 << false << "GenericHDD.png";
}

void TilesDisplayTest::familyPicture()
{
    QFETCH(int, family);
    QFETCH(int, makerFamily);
    QFETCH(bool, ssd);
    QFETCH(QString, picture);
    DeviceInformation drive = sample_Device(SampleDrive::SasHdd);
    drive.productFamily = static_cast<uint32_t>(family);
    drive.makerFamily = static_cast<uint32_t>(makerFamily);
    // The sample is a hard disk and the flag is overwritten here, so the tile class below is
    // chosen from the same flag to keep the two in step.
    drive.isSSD = ssd;
    const TileClass tileClass = ssd ? TileClass::GHealthSsd : TileClass::OAdvanceHdd;
    OneDriveTile fixture(drive);
    fixture.build(tileClass);
    QVERIFY(shows_Picture(fixture.child<QLabel>("typeIconL"), picture));
}

void TilesDisplayTest::healthFigures_data()
{
    QTest::addColumn<TileClass>("tileClass");
    QTest::addColumn<qulonglong>("capacity");
    QTest::addColumn<qulonglong>("used");
    QTest::addColumn<qulonglong>("written");
    QTest::addColumn<bool>("lifeKnown");
    QTest::addColumn<double>("life");
    QTest::addColumn<QString>("freeText");
    QTest::addColumn<QString>("usageText");
    QTest::addColumn<QString>("lifeText");
    for (TileClass tileClass : {TileClass::GHealthSsd, TileClass::OHealthSsd})
    {
        const char* name = tile_Class_Name(tileClass);
        // A written amount of zero reads "0 MB", whereas zero free space reads "0.00 B" in the
        // last row of this group. The whole number 97.0 is shown without decimals.
        QTest::addRow("%s, nothing written", name)
            << tileClass << 500000000000ULL << 0ULL << 0ULL << true << 97.0 << "500.00 GB" << "0 MB" << "97 %";
        // Free space is capacity minus used space in decimal units: 500,000,000,000 -
        // 1,500,000,000 = 498,500,000,000, shown as "498.50 GB". The usage figure is the written
        // 30 TB and not the used 1.5 GB.
        QTest::addRow("%s, written", name) << tileClass << 500000000000ULL << 1500000000ULL << 30000000000000ULL
                                           << true << 12.5 << "498.50 GB" << "30.00 TB" << "12.5 %";
        // The life value of 50 must be ignored when it is not marked as known. The 999 bytes stay
        // in bytes, just below the step to the next unit.
        QTest::addRow("%s, life unknown", name)
            << tileClass << 1000ULL << 1000ULL << 999ULL << false << 50.0 << "0.00 B" << "999.00 B" << "N/A";
    }
    for (TileClass tileClass : {TileClass::GHealthHdd, TileClass::OHealthHdd})
    {
        const char* name = tile_Class_Name(tileClass);
        // A hard disk's third figure is its used space, whatever it has written.
        QTest::addRow("%s, nothing used", name) << tileClass << 2000000000000ULL << 0ULL << 30000000000000ULL
                                                << false << 0.0 << "2.00 TB" << "0 MB" << "N/A";
        // Used space equals capacity, so the free figure reaches zero while the third figure shows
        // the full 2 TB.
        QTest::addRow("%s, full", name) << tileClass << 2000000000000ULL << 2000000000000ULL << 0ULL << false << 0.0
                                        << "0.00 B" << "2.00 TB" << "N/A";
        // Checks rounding to two decimals: 4,000,000 - 1,234,567 = 2,765,433 bytes free, shown as
        // "2.77 MB", and the used part becomes "1.23 MB". A known life is shown for hard disks
        // too.
        QTest::addRow("%s, life known", name) << tileClass << 4000000ULL << 1234567ULL << 0ULL << true << 100.0
                                              << "2.77 MB" << "1.23 MB" << "100 %";
    }
}

void TilesDisplayTest::healthFigures()
{
    QFETCH(TileClass, tileClass);
    QFETCH(qulonglong, capacity);
    QFETCH(qulonglong, used);
    QFETCH(qulonglong, written);
    QFETCH(bool, lifeKnown);
    QFETCH(double, life);
    QFETCH(QString, freeText);
    QFETCH(QString, usageText);
    QFETCH(QString, lifeText);
    DeviceInformation drive = drive_For(tileClass);
    drive.capacityBytes = capacity;
    drive.usedBytes = used;
    drive.bytesWritten = written;
    drive.lifeRemainingValid = lifeKnown;
    drive.lifeRemaining = life;
    OneDriveTile fixture(drive);
    fixture.build(tileClass);
    QCOMPARE(fixture.text("freeLVal"), freeText);
    QCOMPARE(fixture.text("usageVAL"), usageText);
    QCOMPARE(fixture.text("lifetimeLVal"), lifeText);
}

// Codes 2 and 3 share the failure picture; 0 and 5 lie on either side of the known codes and must
// give the unknown one.
void TilesDisplayTest::healthIcon_data()
{
    QTest::addColumn<int>("overallStatus");
    QTest::addColumn<QString>("icon");
    QTest::newRow("1") << 1 << "ok.png";
    QTest::newRow("2") << 2 << "failure.png";
    QTest::newRow("3") << 3 << "failure.png";
    QTest::newRow("4") << 4 << "warning.png";
    QTest::newRow("0") << 0 << "unknown.png";
    QTest::newRow("5") << 5 << "unknown.png";
}

void TilesDisplayTest::healthIcon()
{
    QFETCH(int, overallStatus);
    QFETCH(QString, icon);
    for (TileClass tileClass : {TileClass::GHealthHdd, TileClass::GHealthSsd, TileClass::OHealthHdd,
                                TileClass::OHealthSsd})
    {
        DeviceInformation drive = drive_For(tileClass);
        drive.smartData.overallStatus = overallStatus;
        OneDriveTile fixture(drive);
        fixture.build(tileClass);
        // The classes are looped over inside one data row, so the message has to name the class
        // that failed.
        QVERIFY2(shows_Picture(fixture.child<QLabel>("statusValDiskL"), icon), tile_Class_Name(tileClass));
    }
}

void TilesDisplayTest::advanceFigures_data()
{
    QTest::addColumn<TileClass>("tileClass");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QString>("serialText");
    QTest::addColumn<QString>("firmwareText");
    for (TileClass tileClass : {TileClass::GAdvanceHdd, TileClass::GAdvanceSsd, TileClass::OAdvanceHdd,
                                TileClass::OAdvanceSsd})
    {
        const char* name = tile_Class_Name(tileClass);
        QTest::addRow("%s", name) << tileClass << QByteArray("SATAHDD0001") << QByteArray("HD01") << "SATAHDD0001"
                                  << "HD01";
        // Empty fields must give empty labels, not the texts the form was designed with.
        QTest::addRow("%s, empty", name) << tileClass << QByteArray() << QByteArray() << "" << "";
        // The record keeps these two as Latin-1.
        QTest::addRow("%s, Latin-1", name) << tileClass << QByteArray("S\xE9R") << QByteArray("F\xFC") << "SéR"
                                           << "Fü";
    }
}

void TilesDisplayTest::advanceFigures()
{
    QFETCH(TileClass, tileClass);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, firmware);
    QFETCH(QString, serialText);
    QFETCH(QString, firmwareText);
    DeviceInformation drive = drive_For(tileClass);
    // Clearing the whole field also supplies the ending zero, since memcpy copies only the bytes
    // of the test value. Test values must therefore be shorter than the field.
    std::memset(drive.serialNumber, 0, sizeof(drive.serialNumber));
    std::memset(drive.firmwareRevision, 0, sizeof(drive.firmwareRevision));
    std::memcpy(drive.serialNumber, serial.constData(), static_cast<size_t>(serial.size()));
    std::memcpy(drive.firmwareRevision, firmware.constData(), static_cast<size_t>(firmware.size()));
    OneDriveTile fixture(drive);
    fixture.build(tileClass);
    QCOMPARE(fixture.text("serialNumVal"), serialText);
    QCOMPARE(fixture.text("FirmwareLVal"), firmwareText);
    QCOMPARE(fixture.child<QPushButton>("testResultPB")->text(), QStringLiteral("Test Results"));
}

void TilesDisplayTest::designTextsNeverShow_data()
{
    QTest::addColumn<TileClass>("tileClass");
    for (TileClass tileClass : all_Tile_Classes())
    {
        QTest::newRow(tile_Class_Name(tileClass)) << tileClass;
    }
}

void TilesDisplayTest::designTextsNeverShow()
{
    QFETCH(TileClass, tileClass);
    OneDriveTile fixture(drive_For(tileClass));
    DiskWidgetBase* tile = fixture.build(tileClass);
    // These are the placeholder texts to look for; finding one in the top row means the tile never
    // overwrote that label.
    const QStringList designTexts = {"Disk 0", "Disk Name", "100.43GB", "89%", "942 TB/Y", "490.65 GiB"};
    // The top row: every label inside the first 130 pixels of the tile frame.
    for (const QLabel* label : tile->findChildren<QLabel*>())
    {
        // Labels may sit in nested widgets, so their position is converted to the tile frame's
        // coordinates. mapTo requires the frame to be an ancestor of the label.
        const QPoint place = label->mapTo(tile_Frame(tile), QPoint(0, 0));
        // Labels further down belong to the rows that an idle tile clips away, so they are left
        // out.
        if (place.y() < 130)
        {
            QVERIFY2(!designTexts.contains(label->text()), qPrintable(label->objectName() + ": " + label->text()));
        }
    }
    // Confirms that the tile is idle, which makes 130 pixels the whole visible part.
    QCOMPARE(tile->getHeight(), 130);
}

void TilesDisplayTest::selectedRecordStartsSelected()
{
    OneDriveTile fixture(drive_For(TileClass::GHealthSsd));
    // The selection is put in the model before the tile is built, so the background has to come
    // from the record and not from a click.
    UIModel::setSelectedDrive(DRIVE, true);
    DiskWidgetBase* tile = fixture.build(TileClass::GHealthSsd);
    QCOMPARE(tile_Frame(tile)->styleSheet(), QStringLiteral("background-color: rgb(50, 50, 50);"));
    UIModel::setSelectedDrive(DRIVE, false);
    // The second tile replaces the first, so the pointer has to be taken again before the frame is
    // looked up.
    tile = fixture.build(TileClass::GHealthSsd);
    QCOMPARE(tile_Frame(tile)->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
}

void TilesDisplayTest::progressFollowsTheRecord()
{
    OneDriveTile fixture(drive_For(TileClass::OHealthSsd));
    UIModelScope::start(DRIVE, OP_SIMPLE_OVERWRITE);
    DiskWidgetBase* tile = fixture.build(TileClass::OHealthSsd);
    // The pointer stays valid to the end because the tile is not built again in this test.
    auto* bar = fixture.child<QProgressBar>("activeProgressBar");
    QCOMPARE(bar->value(), 0);
    UIModel::getInstance()->updateProgressSlot(DRIVE, OP_SIMPLE_OVERWRITE, 63);
    QCOMPARE(bar->value(), 0); // drawn once; the page passes progress on
    // The call carries no value, so the tile has to read the 63 from the record it shares with the
    // model.
    tile->updateProgress();
    QCOMPARE(bar->value(), 63);
    QCOMPARE(tile->getHeight(), 215);
}

void TilesDisplayTest::translationContexts()
{
    // The translations are loaded before the tile is built, because the tile sets its texts while
    // it is constructed.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    DeviceInformation drive = drive_For(TileClass::OHealthHdd);
    // The three settings below bring out the texts under test: "RAID Disk", the "OS Drive" suffix
    // and "N/A".
    drive.raidAttached = true;
    drive.bootDriveState = BOOT_DRIVE_MOUNTED;
    drive.lifeRemainingValid = false;
    OneDriveTile fixture(drive);
    UIModelScope::start(DRIVE, OP_SHORT_SELF_TEST);
    UIModel::getInstance()->updateOperationStatusSlot(DRIVE, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    // A second operation runs after a finished one, so the history and running rows both have text
    // to compare.
    UIModelScope::start(DRIVE, OP_TWO_MINUTE_TEST);
    fixture.build(TileClass::OHealthHdd);

    // Only the words are translated; the number 5 from drive_For is added after them.
    QCOMPARE(fixture.text("diskNumberVAL"), marker("DiskWidgetBase", "RAID Disk") + QStringLiteral(" 5"));
    // "OS Drive" is not translated.
    QCOMPARE(fixture.text("nameDiskL"), QStringLiteral("DREVSIM SATA HDD - ") + marker("DiskWidgetBase", "IDE") +
                                            QStringLiteral(" - OS Drive"));
    QCOMPARE(fixture.text("lifetimeLVal"), marker("DiskWidgetBase", "N/A"));
    // The operation names and status words are the application's (not in this catalogue).
    QCOMPARE(fixture.text("activeTest"), QStringLiteral("Two Minute Test ") + marker("DiskWidgetBase", "Running"));
    QCOMPARE(fixture.text("pastStatus"), QStringLiteral("Passed"));
    // Texts of the form are looked up under the concrete tile class, unlike the ones above, which
    // belong to the shared base class.
    QCOMPARE(fixture.text("freeL"), marker("OHealthHddDiskW", "Free"));
    QCOMPARE(fixture.child<QPushButton>("selfTestPB")->text(), marker("OHealthHddDiskW", "Quick Test"));
}

// Supplies the program's entry point for this test class. The moc file has to be included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
GUI_TEST_MAIN(TilesDisplayTest)
#include "tiles_display_test.moc"
