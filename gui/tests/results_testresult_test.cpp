// The test result dialog pair: both forms, the drive's operation events among the 100 newest
// records, newest first, the picture, health icon and free space of the band, and a log that
// stays as it was.
#include "form_checker.h"
#include "results_form_rows.h"
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "results_event_log.h"
#include "utils/operationinformation.h"

#include "history/gtestresultd.h"
#include "history/otestresultd.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>
#include <memory>

namespace
{
// A Qt resource path, so the pictures come from the binary and not from the work directory. It
// ends in a slash because file names are appended directly.
const char FOLDER[] = ":/images/images/testresultdialogicon/";
const char WHITE_TEXT[] = "color: rgb(255, 255, 255);";

// Zeroes the whole record first, so every field a test does not set is 0, which gives the drive
// number 0 and the free space of 0.00 B the form table expects. Copying one byte less than each
// field holds keeps the final zero, and a longer name is cut.
DeviceInformation drive_Record(const char* serial, const char* model = "DREVSIM SATA HDD")
{
    DeviceInformation drive;
    std::memset(&drive, 0, sizeof(drive));
    std::strncpy(drive.serialNumber, serial, sizeof(drive.serialNumber) - 1);
    std::strncpy(drive.modelNumber, model, sizeof(drive.modelNumber) - 1);
    return drive;
}

// The dialog gets no parent, so it belongs to the caller: tests either hold it in a unique_ptr or
// let it delete itself on closing.
TestResultDialogBase* make_Dialog(bool orange, const DeviceInformation& drive)
{
    if (orange)
    {
        return new OTestResultD(drive, nullptr);
    }
    return new GTestResultD(drive, nullptr);
}

// A null text leaves the row's text as form_Row made it. The status label uses this because it
// shows an icon.
FormRow label(const char* name, const char* parent, int pointSize, const char* sheet, const char* text)
{
    FormRow r = form_Row(name, "QLabel", parent);
    r.pointSize = pointSize;
    r.styleSheet = QString::fromUtf8(sheet);
    if (text)
    {
        r.text = QString::fromUtf8(text);
    }
    return r;
}

// The rows both forms share; the orange one adds the places of its three blocks.
FormTable test_Result_Table(const char* dialog, bool orange)
{
    FormRow window = form_Row(dialog, orange ? "OTestResultD" : "GTestResultD", "");
    window.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    window.text = QStringLiteral("Dialog");
    window.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    FormRow top = form_Row("topFrame", "QFrame", dialog);
    top.styleSheet = QStringLiteral("background-color: rgb(0,0,0, 10%);");
    FormRow title =
        label("disksL2", "topFrame", 12, "background-color: transparent;\ncolor: rgb(0, 0, 0);", "Test Results");
    title.fontFamily = QStringLiteral("Arial");
    title.weight = 75;
    FormRow close = form_Row("closePB", "QPushButton", "topFrame");
    close.styleSheet = QStringLiteral("background-color: rgba(255, 255, 255, 0);");
    close.text = QString();
    FormRow mid = form_Row("midFrame", "QFrame", dialog);
    mid.styleSheet = QStringLiteral("background-color: rgb(0, 0, 0); border: none;");
    FormRow frame = form_Row("frame", "QFrame", "midFrame");
    FormRow diskText = label("diskTXT", "frame", 12, WHITE_TEXT, "Disk");
    diskText.geometry = QRect(10, 0, 56, 26);
    FormRow diskNumber = label("diskNUM", "frame", 12, WHITE_TEXT, "0");
    // Ten pixels hold the single digit used here. Longer numbers have a test of their own, which
    // checks that the label grows.
    diskNumber.geometry = QRect(60, 0, 10, 26);
    FormRow line = form_Row("line", "QFrame", "midFrame");
    line.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    FormRow table = form_Row("tableWidget", "QTableWidget", dialog);
    // Only the orange form has fixed places for these blocks. The green one stretches with its
    // window, so its rows carry no geometry.
    if (orange)
    {
        top.geometry = QRect(10, 8, 958, 55);
        mid.geometry = QRect(10, 70, 958, 94);
        table.geometry = QRect(10, 171, 958, 295);
    }
    return {window,
            top,
            title,
            close,
            mid,
            form_Row("diskIconL", "QLabel", "midFrame"),
            frame,
            diskText,
            diskNumber,
            label("diskNameVAL", "midFrame", 12,
                  "color: rgb(255, 255, 255);\nbackground-color: rgba( 255, 255, 255, 0% );", "DREVSIM SATA HDD"),
            label("statusTXT", "midFrame", 13, WHITE_TEXT, "Status :"),
            label("statusVAL", "midFrame", 12, WHITE_TEXT, nullptr),
            line,
            label("freeTXT", "midFrame", 12, WHITE_TEXT, "Free :"),
            label("freeVAL", "midFrame", 13, WHITE_TEXT, "0.00 B"),
            table};
}

// A picture missing from the resources fails instead of matching an empty label. The pixmaps are
// compared as images because QImage offers comparison by content.
bool same_Picture(const QLabel* label, const QString& file)
{
    const QPixmap expected(QLatin1String(FOLDER) + file);
    return !expected.isNull() && label->pixmap(Qt::ReturnByValue).toImage() == expected.toImage();
}

// Joins both columns of a row into one string, so a single list comparison covers texts, order and
// row count. Every row must have an item in both columns.
QStringList table_Rows(const QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
    {
        rows << table->item(r, 0)->text() + QLatin1String(" | ") + table->item(r, 1)->text();
    }
    return rows;
}
} // namespace

// Each test builds both dialogs through make_Dialog and checks them through the common base, so
// the green and the orange form are held to the same behaviour. The exceptions are the form tables
// and the stretching test, where the themes differ on purpose.
class ResultsTestResultTest : public QObject
{
    Q_OBJECT
  private slots:
    void formsMatchTheirTables_data();
    void formsMatchTheirTables();
    void listsTheDrivesOperationsAmongTheNewest_data();
    void listsTheDrivesOperationsAmongTheNewest();
    void bandShowsPictureHealthAndFreeSpace_data();
    void bandShowsPictureHealthAndFreeSpace();
    void aLongNumberShowsWhole();
    void orangeKeepsItsPlacesGreenStretches();
    void closesDeletesAndLeavesTheLogAlone();
};

void ResultsTestResultTest::formsMatchTheirTables_data()
{
    QTest::addColumn<bool>("orange");
    QTest::newRow("green") << false;
    QTest::newRow("orange") << true;
}

void ResultsTestResultTest::formsMatchTheirTables()
{
    QFETCH(bool, orange);
    GuiWorkDir work;
    QVERIFY(work.isValid());
    std::unique_ptr<TestResultDialogBase> dialog(make_Dialog(orange, drive_Record("SIMHDD0001")));
    CHECK_FORM(dialog.get(), test_Result_Table(orange ? "OTestResultD" : "GTestResultD", orange));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnWidth(0), 425);
    QCOMPARE(table->columnWidth(1), 170);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Description"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Time"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

    // The headers are the base's texts, the form texts the form class's.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    // Created after the markers are loaded, so that texts set during construction already pass
    // through them.
    std::unique_ptr<TestResultDialogBase> marked(make_Dialog(orange, drive_Record("SIMHDD0001")));
    table = marked->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), marker("TestResultDialogBase", QStringLiteral("Description")));
    QCOMPARE(marked->findChild<QLabel*>(QStringLiteral("disksL2"))->text(),
             marker(orange ? "OTestResultD" : "GTestResultD", QStringLiteral("Test Results")));
}

void ResultsTestResultTest::listsTheDrivesOperationsAmongTheNewest_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<bool>("orange");
    QTest::newRow("empty log") << 0 << QByteArray("SIMHDD0001") << false;
    QTest::newRow("one record") << 1 << QByteArray("SIMHDD0001") << true;
    // Exactly as many records as are examined, so the oldest one still counts. With 250 the first
    // 150 must be left out.
    QTest::newRow("100 records") << 100 << QByteArray("SIMHDD0001") << false;
    QTest::newRow("250 records") << 250 << QByteArray("SIMHDD0001") << true;
    QTest::newRow("250 records, other drive") << 250 << QByteArray("SIMSSD0002") << false;
    // Some records carry no serial; a drive without one must not claim them.
    QTest::newRow("250 records, no serial") << 250 << QByteArray() << false;
}

void ResultsTestResultTest::listsTheDrivesOperationsAmongTheNewest()
{
    QFETCH(int, records);
    QFETCH(QByteArray, serial);
    QFETCH(bool, orange);
    GuiWorkDir work;
    QVERIFY(work.isValid());
    // The last serial begins with the first one, so a comparison by prefix would wrongly list its
    // records. The empty one stands for records that name no drive.
    const QByteArray serials[] = {"SIMHDD0001", "SIMSSD0002", "", "SIMHDD00010"};
    const OperationStatus statuses[] = {OP_STATUS_STARTED, OP_STATUS_PASSED, OP_STATUS_FAILED, OP_STATUS_ABORTED};
    const int32_t otherTypes[] = {EVENT_SMART_STATUS, EVENT_HOT_PLUG, EVENT_ATA_POWER_STATE};
    const QDateTime base(QDate(2024, 3, 5), QTime(14, 0, 0));
    QStringList expected; // newest first
    for (int i = 0; i < records; ++i)
    {
        // The type is left at its default and replaced only for every fifth record. The expected
        // rows depend on that default being EVENT_DRIVE_OPERATION.
        LogEvent event;
        event.serial = serials[i % 4];
        // The status moves on only every fourth record, so each serial meets all four: the first
        // serial has records 0, 4, 8 and 12 with started, passed, failed and aborted. Using i % 4
        // here would tie each serial to a single status.
        event.status = statuses[(i / 4) % 4];
        event.code = (i % 2) ? OP_LONG_SELF_TEST : OP_SHORT_SELF_TEST;
        // Every fifth record is of another kind although it names the drive.
        if (i % 5 == 4)
        {
            event.type = otherTypes[i % 3];
            event.description = "Drive SMART status changed";
        }
        // One second apart, so each record has its own time and a wrong order shows in the text.
        event.localTime = event_Time_Text(base.addSecs(i));
        write_Log_Event(event);
        // With 250 records this keeps 150 to 249. With 100 or fewer the bound is zero or negative
        // and every record counts.
        const bool examined = i >= records - 100;
        if (examined && event.type == EVENT_DRIVE_OPERATION && !serial.isEmpty() && event.serial == serial)
        {
            // Records are written oldest first, so prepending gives the newest-first order the
            // dialog must show.
            expected.prepend(OperationInformation::getOperationName(event.code, false) + QLatin1Char(' ') +
                             OperationInformation::getOperationStatusName(event.status, false) + QLatin1String(" | ") +
                             QString::fromLatin1(event.localTime));
        }
    }
    // An empty QByteArray still yields a valid zero-terminated string, so the drive without a
    // serial gets an empty one.
    std::unique_ptr<TestResultDialogBase> dialog(make_Dialog(orange, drive_Record(serial.constData())));
    const QStringList rows = table_Rows(dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget")));
    QCOMPARE(rows, expected);
    if (records == 250 && serial == "SIMHDD0001")
    {
        // 100 examined, a quarter of the serials and four fifths of the kinds: 20 rows.
        QCOMPARE(rows.size(), 20);
        // Record 248 is the newest match: 248 % 4 is 0 for the serial, 62 % 4 is 2 for failed, an
        // even number means the short test, and 248 seconds after 14:00:00 is 14:04:08. The
        // literal also pins the wording, which the expected list takes from the same helpers as it
        // goes.
        QCOMPARE(rows.first(), QStringLiteral("Short Self Test Failed | 2024-Mar-05 14:04:08"));
    }
}

void ResultsTestResultTest::bandShowsPictureHealthAndFreeSpace_data()
{
    QTest::addColumn<int>("productFamily");
    QTest::addColumn<int>("makerFamily");
    QTest::addColumn<bool>("ssd");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("smartStatus");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<quint64>("capacity");
    QTest::addColumn<quint64>("used");
    QTest::addColumn<QString>("free");
    // 999 stays in bytes while 1000 in the next row becomes 1.00 KB, so the units are decimal and
    // change exactly at 1000.
    QTest::newRow("Vantrel, good") << 1 << 0 << false << "Vantrel.png" << 1 << "ok.png" << quint64(999) << quint64(0)
                                   << "999.00 B";
    QTest::newRow("Zelix beats the maker")
        << 3 << 4 << true << "Zelix.png" << 3 << "failure.png" << quint64(1000) << quint64(0) << "1.00 KB";
    QTest::newRow("Orbrenne-AI") << 8 << 0 << false << "Orbrenne-AI.png" << 2 << "failure.png"
                                 << quint64(2000398934016ULL) << quint64(0) << "2.00 TB";
    // Product family 0 hands the choice to the maker family, whereas the row with families 3 and 4
    // follows the product. Free space is capacity less used: 500107862016 - 12000000000 =
    // 488107862016, shown as 488.11 GB.
    QTest::newRow("Dunmir") << 0 << 4 << false << "Dunmir.png" << 4 << "warning.png" << quint64(500107862016ULL)
                            << quint64(12000000000ULL) << "488.11 GB";
    // The largest 64-bit value must not turn negative: a signed 64-bit number would read it as -1.
    // Product family 9 gives the generic picture although the maker family is not 0.
    QTest::newRow("family 9, SSD") << 9 << 1 << true << "GenericSSD.png" << 0 << "unknown.png"
                                   << quint64(18446744073709551615ULL) << quint64(0) << "18.45 EB";
    // More used than capacity gives a negative amount, shown in bytes. Unsigned 64-bit subtraction
    // would wrap to a huge number instead. Together with the row above, this means neither plain
    // 64-bit type can hold every result.
    QTest::newRow("negative family, HDD")
        << -1 << 0 << false << "GenericHDD.png" << -1 << "unknown.png" << quint64(0) << quint64(4096) << "-4096.00 B";
    // Status 5 gets the unknown icon just as 0 and -1 do. Only 1 to 4 have icons of their own,
    // with 2 and 3 sharing the failure one.
    QTest::newRow("status 5") << 0 << 0 << true << "GenericSSD.png" << 5 << "unknown.png" << quint64(0) << quint64(0)
                              << "0.00 B";
}

void ResultsTestResultTest::bandShowsPictureHealthAndFreeSpace()
{
    QFETCH(int, productFamily);
    QFETCH(int, makerFamily);
    QFETCH(bool, ssd);
    QFETCH(QString, picture);
    QFETCH(int, smartStatus);
    QFETCH(QString, icon);
    QFETCH(quint64, capacity);
    QFETCH(quint64, used);
    QFETCH(QString, free);
    GuiWorkDir work;
    // The literal is split because B and E are hexadecimal digits and would be read as part of the
    // escape before them. The two bytes are a U with umlaut in UTF-8, so the test also covers how
    // the model name is decoded.
    DeviceInformation drive = drive_Record("SIMHDD0001", "DREVSIM \xc3\x9c"
                                                         "BER");
    // The column is an int so that a row can say -1, which becomes 4294967295 here and must lead
    // to a generic picture.
    drive.productFamily = static_cast<uint32_t>(productFamily);
    drive.makerFamily = static_cast<uint32_t>(makerFamily);
    drive.isSSD = ssd;
    drive.smartData.overallStatus = smartStatus;
    drive.capacityBytes = capacity;
    drive.usedBytes = used;
    drive.osDriveNumber = 17;
    for (bool orange : {false, true})
    {
        std::unique_ptr<TestResultDialogBase> dialog(make_Dialog(orange, drive));
        QVERIFY(same_Picture(dialog->findChild<QLabel*>(QStringLiteral("diskIconL")), picture));
        QVERIFY(same_Picture(dialog->findChild<QLabel*>(QStringLiteral("statusVAL")), icon));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("freeVAL"))->text(), free);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("diskNUM"))->text(), QStringLiteral("17"));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("diskNameVAL"))->text(), QString::fromUtf8("DREVSIM \xc3\x9c"
                                                                                                      "BER"));
    }
}

// The band names a RAID member (or a drive numbered past 9) whole, its model after it.
void ResultsTestResultTest::aLongNumberShowsWhole()
{
    GuiWorkDir work;
    DeviceInformation drive = drive_Record("SIMHDD0001", "DREVSIM SATA HDD");
    drive.raidAttached = true;
    drive.osDriveNumber = 12;
    for (bool orange : {false, true})
    {
        std::unique_ptr<TestResultDialogBase> dialog(make_Dialog(orange, drive));
        dialog->show();
        // The sizes and positions compared below are settled only once the window has been shown
        // and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* number = dialog->findChild<QLabel*>(QStringLiteral("diskNUM"));
        auto* model = dialog->findChild<QLabel*>(QStringLiteral("diskNameVAL"));
        QCOMPARE(number->text(), QStringLiteral("12 (RAID)"));
        QVERIFY(number->width() >= number->fontMetrics().horizontalAdvance(number->text()));
        // QRect::right is the last column inside the label, so being less than the parent's width
        // means the label is not clipped by its frame.
        QVERIFY(number->geometry().right() < number->parentWidget()->width());
        // The labels have different parents, the number sitting in a frame inside the band, so
        // both positions are mapped to the dialog before they are compared.
        QVERIFY(number->mapTo(dialog.get(), QPoint(number->width(), 0)).x() <= model->mapTo(dialog.get(), QPoint()).x());
    }
}

void ResultsTestResultTest::orangeKeepsItsPlacesGreenStretches()
{
    GuiWorkDir work;
    for (bool orange : {false, true})
    {
        std::unique_ptr<TestResultDialogBase> dialog(make_Dialog(orange, drive_Record("SIMHDD0001")));
        dialog->show();
        dialog->resize(1200, 700);
        // Lets pending layout work run, so the geometry read next is the one after the resize.
        QCoreApplication::processEvents();
        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        if (orange)
        {
            QCOMPARE(table->geometry(), QRect(10, 171, 958, 295));
        }
        else
        {
            // Bounds and not exact sizes, so margins and style may vary. In a window of 1200 by
            // 700 they still show that the table grew with it.
            QVERIFY2(table->width() > 1100 && table->height() > 400,
                     qPrintable(QStringLiteral("%1x%2").arg(table->width()).arg(table->height())));
        }
    }
}

void ResultsTestResultTest::closesDeletesAndLeavesTheLogAlone()
{
    GuiWorkDir work;
    work.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_STARTED);
    work.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    const QByteArray before = file_Bytes(work.file(QStringLiteral("event_log.bin")));
    // Each record takes 4416 bytes, so this confirms that the saved copy holds both events whole
    // before it serves as the reference and for restoring the log.
    QCOMPARE(before.size(), 2 * 4416);
    for (bool orange : {false, true})
    {
        QPointer<TestResultDialogBase> dialog(make_Dialog(orange, drive_Record("SIMHDD0001")));
        dialog->show();
        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QCOMPARE(table->rowCount(), 2);
        // The passed event was written last, so it must come first in the table.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Short Self Test Passed"));
        // Shown once: an event that arrives while the dialog is open does not appear.
        work.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_LONG_SELF_TEST, OP_STATUS_STARTED);
        // Gives the dialog a chance to react to the new record before the row count is checked
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(table->rowCount(), 2);
        dialog->findChild<QPushButton*>(QStringLiteral("closePB"))->click();
        QVERIFY(is_Deleted_After_Events(dialog));
        // Only the beginning is compared, because the log has meanwhile grown by the third event.
        // The two older records must be unchanged byte for byte.
        QCOMPARE(file_Bytes(work.file(QStringLiteral("event_log.bin"))).left(before.size()), before);
        // The next opening shows the new event; drop it to start the other theme alike.
        QFile::remove(work.file(QStringLiteral("event_log.bin")));
        QFile log(work.file(QStringLiteral("event_log.bin")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        // The file object goes out of scope right after this, which flushes and closes it before
        // the next pass opens its dialog.
        log.write(before);
    }
}

GUI_TEST_MAIN(ResultsTestResultTest)
#include "results_testresult_test.moc"
