// The record files byte for byte: records written by hand at their file offsets read back field by
// field, generated records land at those offsets, and the readers' order and edge cases.
#include "event_test_support.h"
#include "registerevent.h"

#include <QtTest>

#include <cstring>

namespace
{
// The size follows from the layout: the event data starts at 2488, and its SMART form takes 8
// bytes plus 30 slots of 64, which ends at 4416. An audit record starts the same data at 176 and
// so ends at 2104.
const int EVENT_SIZE = 4416;
const int AUDIT_SIZE = 2104;

// Type, category and severity take the first 12 bytes, then come two times of 21 bytes each (12
// and 33), the source of 128 (54) and the description (182). Starting from zeros terminates the
// texts and leaves unset fields empty, among them the long description, which the reader has to
// fill in.
QByteArray operation_Event_Image()
{
    QByteArray image(EVENT_SIZE, '\0');
    put_U32(image, 0, 8);
    put_U32(image, 4, 0);
    put_U32(image, 8, 1);
    put_Text(image, 12, "2024-Mar-05 14:07:09");
    put_Text(image, 33, "2024-Mar-05 13:07:09");
    put_Text(image, 54, "DrevSim 4TB");
    put_Text(image, 182, "Short Self Test Passed");
    put_U32(image, 2488, 5);  // passed
    put_U32(image, 2492, 11); // short self test
    put_U32(image, 2496, 0);
    put_Text(image, 2500, "ZFN0ABCD");
    put_Text(image, 2521, "first pass");
    return image;
}

// The event data from 2488 on is read according to the type, so the same bytes that hold a status
// in a drive operation hold the device path here. The action follows 124 bytes later, with 1 for
// removed.
QByteArray hot_Plug_Event_Image()
{
    QByteArray image(EVENT_SIZE, '\0');
    put_U32(image, 0, 9);
    put_U32(image, 4, 5);
    put_U32(image, 8, 1);
    put_Text(image, 54, "builder");
    put_Text(image, 182, "Device Removed");
    put_Text(image, 2488, "/dev/sg3");
    put_U32(image, 2612, 1);
    return image;
}

// Fills the first and last slots of the SMART data. Within a slot the id is at 1, the flags at 2,
// the current value at 4, the raw bytes at 6, the name at 13, the threshold at 56 and the status
// at 60.
QByteArray smart_Event_Image()
{
    QByteArray image(EVENT_SIZE, '\0');
    put_U32(image, 0, 7);
    put_U32(image, 4, 3);
    put_U32(image, 8, 0);
    put_Text(image, 182, "SMART overall-health status is Unknown.");
    put_U32(image, 2488, 3); // threshold breached now
    // Slot 0 at 2496: valid, ID 5, flags 0033h, current 9, worst 9, raw 01 02, name, threshold 10.
    put_U8(image, 2496, 1);
    put_U8(image, 2497, 5);
    put_U16(image, 2498, 0x0033);
    put_U8(image, 2500, 9);
    put_U8(image, 2501, 9);
    put_U8(image, 2502, 0x01);
    put_U8(image, 2503, 0x02);
    put_Text(image, 2509, "Reallocated Sectors Count");
    put_U8(image, 2552, 10);
    put_U8(image, 2553, 1);
    put_U32(image, 2556, 3);
    // Slot 29, the last one, at 2496 + 29 x 64.
    put_U8(image, 2496 + 29 * 64, 1);
    put_U8(image, 2497 + 29 * 64, 250);
    return image;
}

QByteArray nvme_Audit_Image()
{
    QByteArray image(AUDIT_SIZE, '\0');
    put_Text(image, 0, "DrevSim NVMe SSD");
    put_U32(image, 128, 4);
    put_Text(image, 132, "2024-Mar-05 14:07:09");
    put_Text(image, 153, "2024-Mar-05 13:07:09");
    // The SMART data starts at 176 with a four-byte status. The health values begin 8 bytes in, at
    // 184, which keeps their doubles on 8-byte boundaries.
    const int nvme = 176 + 8;
    put_U32(image, 176, 2);
    put_U8(image, nvme + 1, 2);  // temperature warning
    put_U8(image, nvme + 4, 16); // volatile memory backup failed
    // The cast stores -5 as its two's complement bits, FFFBh, and the reader must turn them back
    // into a signed number.
    put_U16(image, nvme + 6, static_cast<uint16_t>(-5));
    put_U8(image, nvme + 8, 97);
    put_U8(image, nvme + 9, 10);
    put_U8(image, nvme + 10, 3);
    // The ten counters are doubles of 8 bytes, from nvme + 16 up to nvme + 96. Index 9 is
    // therefore at nvme + 88, directly before the two 32-bit times.
    put_Double(image, nvme + 16, 123456.0);     // data units read
    put_Double(image, nvme + 16 + 9 * 8, 42.0); // error log entries
    put_U32(image, nvme + 96, 7);
    put_U32(image, nvme + 100, 1);
    put_U16(image, nvme + 104, 40);
    put_U16(image, nvme + 104 + 7 * 2, static_cast<uint16_t>(-2));
    return image;
}

// Slot 0 starts at 184, the same place where the NVMe health values start in the other image, so
// the drive type at 128 decides how these bytes are to be read.
QByteArray ata_Audit_Image()
{
    QByteArray image(AUDIT_SIZE, '\0');
    put_Text(image, 0, "DrevSim 4TB");
    put_U32(image, 128, 1);
    put_U32(image, 176, 1);
    put_U8(image, 184, 1);
    put_U8(image, 185, 194);
    put_U8(image, 188, 100);
    // The seven raw bytes run from 190 to 196 and end right before the name at 197. Filling them
    // all means that a name read one byte too early would not match.
    for (int i = 0; i < 7; ++i)
        put_U8(image, 190 + i, 0xFF);
    put_Text(image, 197, "Temperature");
    return image;
}
} // namespace

// Checks reading and writing separately against fixed offsets. If records were just written and
// read back, both sides could share a wrong layout and still agree, while existing log files would
// no longer be readable.
class EventRecordsTest : public QObject
{
    Q_OBJECT

  private slots:
    void handWrittenEventLogReadsBack();
    void handWrittenAuditLogReadsBack();
    void generatedRecordsLandAtTheirOffsets();
    void readerEdgeCases_data();
    void readerEdgeCases();
};

void EventRecordsTest::handWrittenEventLogReadsBack()
{
    EventRegisterScope scope;
    QVERIFY(scope.isValid());
    // Three whole records and a piece of a fourth.
    const QByteArray file =
        operation_Event_Image() + hot_Plug_Event_Image() + smart_Event_Image() + QByteArray(100, 'x');
    QVERIFY(write_Whole_File(QStringLiteral("event_log.bin"), file));

    std::vector<_tEventInfo> events;
    // The 100 bytes after the third record are too few for another one. The reader drops them and
    // still reports success.
    QCOMPARE(RegisterEvent::readEventFile(events), 0);
    QCOMPARE(events.size(), size_t(3));

    // The reader returns the last record of the file first, so the indexes run against the order
    // in which the images were joined.
    const _tEventInfo& smart = events[0];
    QCOMPARE(smart.eventType, 7);
    QCOMPARE(smart.eventCategory, 3);
    QCOMPARE(smart.severity, 0);
    const _tSMARTData& data = smart.eventData.smartData;
    QCOMPARE(data.overallStatus, 3);
    const _tSMARTAttributeATA& slot = data.ataAttributes[0];
    QCOMPARE(int(slot.valid), 1);
    QCOMPARE(int(slot.attributeId), 5);
    QCOMPARE(int(slot.flags), 0x33);
    QCOMPARE(int(slot.current), 9);
    QCOMPARE(int(slot.worst), 9);
    QCOMPARE(int(slot.rawValue[0]), 1);
    QCOMPARE(int(slot.rawValue[1]), 2);
    QCOMPARE(field_Text(slot.name), QStringLiteral("Reallocated Sectors Count"));
    QCOMPARE(int(slot.threshold), 10);
    QCOMPARE(int(slot.thresholdValid), 1);
    QCOMPARE(slot.status, 3u);
    QCOMPARE(int(data.ataAttributes[29].attributeId), 250);

    const _tEventInfo& hotPlug = events[1];
    QCOMPARE(hotPlug.eventType, 9);
    QCOMPARE(field_Text(hotPlug.source), QStringLiteral("builder"));
    QCOMPARE(field_Text(hotPlug.eventData.osSpecific.devicePath), QStringLiteral("/dev/sg3"));
    QCOMPARE(hotPlug.eventData.osSpecific.action, 1);
    QCOMPARE(field_Text(hotPlug.description), QStringLiteral("Device Removed"));

    const _tEventInfo& operation = events[2];
    QCOMPARE(operation.eventType, 8);
    QCOMPARE(field_Text(operation.localTime), QStringLiteral("2024-Mar-05 14:07:09"));
    QCOMPARE(field_Text(operation.utcTime), QStringLiteral("2024-Mar-05 13:07:09"));
    QCOMPARE(field_Text(operation.source), QStringLiteral("DrevSim 4TB"));
    QCOMPARE(operation.eventData.driveOperation.operationStatus, 5);
    QCOMPARE(operation.eventData.driveOperation.operationCode, 11);
    QCOMPARE(field_Text(operation.eventData.driveOperation.serialNumber), QStringLiteral("ZFN0ABCD"));
    QCOMPARE(field_Text(operation.eventData.driveOperation.additionalInfo), QStringLiteral("first pass"));
    // Rebuilt from the numbers when read.
    QCOMPARE(field_Text(operation.description), QStringLiteral("Short Self Test Passed"));
    // The image leaves this field empty, so the text can only come from the reader. The part
    // before the separator is empty and the additional information follows it.
    QCOMPARE(field_Text(operation.longDescription), QStringLiteral(" : first pass"));
}

void EventRecordsTest::handWrittenAuditLogReadsBack()
{
    EventRegisterScope scope;
    // The tail is one byte short of an audit record, the closest miss possible, and must not be
    // counted as a third one.
    QVERIFY(write_Whole_File(QStringLiteral("attr_log.bin"),
                             ata_Audit_Image() + nvme_Audit_Image() + QByteArray(2103, '\0')));
    std::vector<_tSMARTAuditInfo> audits;
    QCOMPARE(RegisterEvent::readSMARTFile(audits), 0);
    QCOMPARE(audits.size(), size_t(2));

    const _tSMARTAuditInfo& nvme = audits[0];
    QCOMPARE(field_Text(nvme.diskName), QStringLiteral("DrevSim NVMe SSD"));
    QCOMPARE(nvme.driveType, 4);
    QCOMPARE(field_Text(nvme.localTime), QStringLiteral("2024-Mar-05 14:07:09"));
    QCOMPARE(field_Text(nvme.utcTime), QStringLiteral("2024-Mar-05 13:07:09"));
    const _tSMARTNVMe& health = nvme.smartData.nvme;
    // The overall status lies in front of the drive-specific part, so it is read in the same way
    // for ATA and NVMe.
    QCOMPARE(nvme.smartData.overallStatus, 2);
    QCOMPARE(int(health.spareBelowThreshold), 0);
    QCOMPARE(int(health.temperatureWarning), 2);
    QCOMPARE(int(health.volatileBackupFailed), 16);
    QCOMPARE(int(health.compositeTemperature), -5);
    QCOMPARE(int(health.availableSpare), 97);
    QCOMPARE(int(health.availableSpareThreshold), 10);
    QCOMPARE(int(health.percentageUsed), 3);
    QCOMPARE(health.counters[0], 123456.0);
    QCOMPARE(health.counters[9], 42.0);
    QCOMPARE(health.warningTemperatureTime, 7u);
    QCOMPARE(health.criticalTemperatureTime, 1u);
    QCOMPARE(int(health.temperatureSensors[0]), 40);
    QCOMPARE(int(health.temperatureSensors[7]), -2);

    const _tSMARTAuditInfo& ata = audits[1];
    QCOMPARE(ata.driveType, 1);
    QCOMPARE(int(ata.smartData.ataAttributes[0].attributeId), 194);
    QCOMPARE(int(ata.smartData.ataAttributes[0].current), 100);
    QCOMPARE(field_Text(ata.smartData.ataAttributes[0].name), QStringLiteral("Temperature"));
}

// Calls the generators and looks at the raw bytes instead of using the readers. Records are
// appended, so the file keeps the order of the calls, whereas the readers reverse it.
void EventRecordsTest::generatedRecordsLandAtTheirOffsets()
{
    EventRegisterScope scope;
    RegisterEvent::generateATAPowerStateChangeEvent("DrevSim 4TB", POWER_STATE_ACTIVE, POWER_STATE_STANDBY);
    _tEventOSSpecificInfo hotPlug;
    std::memset(&hotPlug, 0, sizeof(hotPlug));
    std::strcpy(hotPlug.devicePath, "/dev/sg7");
    hotPlug.action = HOT_PLUG_ADDED;
    RegisterEvent::generateOSSpecificEvent(hotPlug);
    const _tAPMInfoATA before = {8, 8, 254};
    const _tAPMInfoATA after = {8, 8, 128};
    RegisterEvent::generateATAAPMStateChangeEvent("DrevSim 4TB", &before, &after);
    _tSMARTData smart;
    std::memset(&smart, 0, sizeof(smart));
    smart.overallStatus = SMART_STATUS_THRESHOLD_PAST;
    RegisterEvent::collectSMARTEvent("DrevSim 4TB", 1, &smart);

    const QByteArray file = read_Whole_File(scope.file(QStringLiteral("event_log.bin")));
    // Three events for four calls: the SMART collection writes an audit record but adds no event
    // here.
    QCOMPARE(file.size(), 3 * EVENT_SIZE);
    const QByteArray power = file.mid(0, EVENT_SIZE);
    QCOMPARE(get_U32(power, 0), 1u);
    QCOMPARE(get_U32(power, 4), 1u);
    QCOMPARE(get_U32(power, 8), 1u);
    QCOMPARE(get_Text(power, 54, 128), QByteArray("DrevSim 4TB"));
    QCOMPARE(get_Text(power, 182, 256), QByteArray("Device power state has changed to Standby from Active."));
    // The previous state comes first, 1 for Active, then the new one, 3 for Standby. Their texts
    // follow in the same order, 256 bytes apart.
    QCOMPARE(get_U32(power, 2488), 1u);
    QCOMPARE(get_U32(power, 2492), 3u);
    QCOMPARE(get_Text(power, 2496, 256), QByteArray("Active"));
    QCOMPARE(get_Text(power, 2752, 256), QByteArray("Standby"));
    // The texts end at 2486 and the event data starts on a multiple of 8, which leaves two padding
    // bytes. They have to be zero, so no stray memory contents reach the file.
    QCOMPARE(power.mid(2486, 2), QByteArray(2, '\0'));
    // "2024-Mar-05 14:07:09": 20 characters and the terminator.
    QCOMPARE(get_Text(power, 12, 21).size(), 20);
    QCOMPARE(get_Text(power, 33, 21).size(), 20);

    const QByteArray added = file.mid(EVENT_SIZE, EVENT_SIZE);
    QCOMPARE(get_U32(added, 0), 9u);
    QCOMPARE(get_U32(added, 4), 5u);
    QCOMPARE(get_Text(added, 2488, 120), QByteArray("/dev/sg7"));
    QCOMPARE(get_U32(added, 2612), 0u);

    const QByteArray apm = file.mid(2 * EVENT_SIZE, EVENT_SIZE);
    QCOMPARE(get_U32(apm, 0), 6u);
    QCOMPARE(int(apm.at(2488)), 8);
    QCOMPARE(int(apm.at(2489)), 8);
    QCOMPARE(get_U16(apm, 2490), uint16_t(254));
    QCOMPARE(get_U16(apm, 2492), uint16_t(128));
    QCOMPARE(get_Text(apm, 2494, 256), QByteArray("Minimum power consumption without Standby"));
    QCOMPARE(get_Text(apm, 2750, 256), QByteArray("Maximum performance"));

    const QByteArray audit = read_Whole_File(scope.file(QStringLiteral("attr_log.bin")));
    QCOMPARE(audit.size(), AUDIT_SIZE);
    QCOMPARE(get_Text(audit, 0, 128), QByteArray("DrevSim 4TB"));
    QCOMPARE(get_U32(audit, 128), 1u);
    QCOMPARE(get_Text(audit, 132, 21).size(), 20);
    QCOMPARE(get_U32(audit, 176), 4u);
}

// Only complete records count, whatever they contain: 4415 bytes give none, and 2 x 4416 + 1 give
// two even though they are all zeros. A cut-off tail is no error, whereas a missing file gives 12
// and a missing register gives 1.
void EventRecordsTest::readerEdgeCases_data()
{
    QTest::addColumn<int>("fileBytes"); // -1: no file
    QTest::addColumn<bool>("withRegister");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("records");
    QTest::newRow("missing file") << -1 << true << 12 << 0;
    QTest::newRow("empty file") << 0 << true << 0 << 0;
    QTest::newRow("a piece of a record") << 4415 << true << 0 << 0;
    QTest::newRow("two records and a piece") << 2 * 4416 + 1 << true << 0 << 2;
    QTest::newRow("no register") << 4416 << false << 1 << 0;
}

void EventRecordsTest::readerEdgeCases()
{
    QFETCH(int, fileBytes);
    QFETCH(bool, withRegister);
    QFETCH(int, result);
    QFETCH(int, records);
    EventRegisterScope scope;
    if (fileBytes >= 0)
        QVERIFY(write_Whole_File(QStringLiteral("event_log.bin"), QByteArray(fileBytes, '\0')));
    // The log with one whole record is already in place, so the result 1 and the empty list come
    // from the missing register and not from the file.
    if (!withRegister)
        RegisterEvent::deInitializeObject();
    // Starting with five entries shows that the reader empties the list itself, also when it
    // fails: the missing file and the missing register both expect 0 records.
    std::vector<_tEventInfo> events(5);
    QCOMPARE(RegisterEvent::readEventFile(events), result);
    QCOMPARE(int(events.size()), records);
    if (result == 12)
        QVERIFY(scope.trace().contains("Read Event log (event_log.bin) open failed !!"));
}

// Provides main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(EventRecordsTest)
#include "eventrecords_test.moc"
