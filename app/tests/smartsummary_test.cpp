// The SMART summary builders on simulated drives: the ATA slots with their verdicts and the
// overall status, and the NVMe health values with signed temperatures.
#include "atasupport.h"
#include "nvmesupport.h"

#include "captured_output.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_nvme_command.h"
#include "sim_nvme_faults.h"
#include "sim_sat_layer.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace
{
// The commands as the tests name them, apart from the library's own names.
constexpr uint8_t SMART_COMMAND = 0xB0;
constexpr uint8_t SMART_READ_DATA = 0xD0;
constexpr uint8_t GET_LOG_PAGE = 0x02;

// Holds a simulated machine, a drive in it and the library's handle on that drive. The order of
// the members matters: they are destroyed from last to first, after the destructor body has run,
// so the handle is closed and freed while the machine still exists.
struct OpenedDrive
{
    std::unique_ptr<ScopedSimMachine> sim = std::make_unique<ScopedSimMachine>();
    std::unique_ptr<SimSataDrive> sata;
    SimNvmeController* nvme = nullptr;
    std::unique_ptr<tDevice> device;

    bool open(const char* node)
    {
        device.reset(new tDevice());
        std::memset(device.get(), 0, sizeof(tDevice));
        capturedOutput quiet; // the opening's own report
        // The version block has to be filled in before get_Device; the || keeps this order and
        // skips get_Device when the first call fails. The device is stored before either call, so
        // the destructor calls close_Device after a failed opening too.
        if (get_Version_Block(&device->versionBlock) != SUCCESS || get_Device(node, device.get()) != SUCCESS)
            return false;
        device->verbosity = VERBOSITY_QUIET;
        return true;
    }
    ~OpenedDrive()
    {
        if (device)
            close_Device(device.get());
    }
};

// Returns null when the drive cannot be opened, so a caller has to check the pointer before using
// it.
std::unique_ptr<OpenedDrive> sata_With(const std::vector<SimSmartAttribute>& attributes,
                                       const std::vector<SimSmartThreshold>& thresholds, bool tripped = false)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.smartAttributes = attributes;
    config.smartThresholds = thresholds;
    config.smartThresholdExceeded = tripped;
    auto drive = std::make_unique<OpenedDrive>();
    drive->sata = std::make_unique<SimSataDrive>(drive->sim->machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config));
    return drive->open("/dev/sg0") ? std::move(drive) : nullptr;
}

_tSMARTData ata_Summary(OpenedDrive& drive)
{
    _tSMARTData smart;
    // Zeroed first, so a slot the builder leaves alone reads as not valid.
    std::memset(&smart, 0, sizeof(smart));
    ATASupport::generateATASMARTInfo(drive.device.get(), &smart);
    return smart;
}

SimSmartAttribute attribute(uint8_t id, uint8_t current, uint8_t worst, uint64_t raw = 0)
{
    SimSmartAttribute a;
    a.id = id;
    a.flags = 0x0033;
    a.current = current;
    a.worst = worst;
    a.raw = raw;
    return a;
}
} // namespace

class SmartSummaryTest : public QObject
{
    Q_OBJECT

  private slots:
    void ataSlots();
    void ataVerdicts_data();
    void ataVerdicts();
    void ataFullTableGoesById();
    void ataWithoutAttributesKeepsTheCheck();
    void nvmeHealth();
    void nvmeUnreadableLogLeavesTheRecord();
};

void SmartSummaryTest::ataSlots()
{
    std::unique_ptr<OpenedDrive> drive =
        sata_With({attribute(9, 98, 97, 0x0102030405), attribute(5, 100, 100, 1)}, {{5, 36}, {9, 0}});
    QVERIFY(drive);
    const _tSMARTData smart = ata_Summary(*drive);
    QCOMPARE(smart.overallStatus, int32_t(SMART_STATUS_GOOD));
    // Slots go by increasing ID, whatever the drive's order.
    const _tSMARTAttributeATA& first = smart.ataAttributes[0];
    QCOMPARE(int(first.valid), 1);
    QCOMPARE(int(first.attributeId), 5);
    QCOMPARE(int(first.flags), 0x33);
    QCOMPARE(int(first.threshold), 36);
    QCOMPARE(int(first.thresholdValid), 1);
    QCOMPARE(first.status, uint32_t(SMART_ATTRIBUTE_OK));
    char name[SMART_ATTRIBUTE_NAME_SIZE] = {};
    char* namePointer = name;
    // The expected name comes from the library itself, so the test does not fix its wording. The
    // check for a first character keeps two empty names from passing as equal.
    get_Attribute_Name(drive->device.get(), 5, &namePointer);
    QVERIFY(name[0] != '\0');
    QCOMPARE(QByteArray(first.name), QByteArray(name));
    const _tSMARTAttributeATA& second = smart.ataAttributes[1];
    QCOMPARE(int(second.attributeId), 9);
    QCOMPARE(int(second.current), 98);
    QCOMPARE(int(second.worst), 97);
    // The raw value 0x0102030405 lies in the record with its lowest byte first, filled up with
    // zeros to seven bytes.
    const uint8_t raw[7] = {0x05, 0x04, 0x03, 0x02, 0x01, 0, 0};
    QCOMPARE(std::memcmp(second.rawValue, raw, 7), 0);
    QCOMPARE(int(smart.ataAttributes[2].valid), 0);
}

void SmartSummaryTest::ataVerdicts_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("worst");
    QTest::addColumn<int>("threshold"); // -1: no threshold entry
    QTest::addColumn<bool>("tripped");
    QTest::addColumn<uint>("slotStatus");
    QTest::addColumn<int>("overall");
    QTest::newRow("above") << 100 << 100 << 36 << false << uint(SMART_ATTRIBUTE_OK) << int(SMART_STATUS_GOOD);
    // A value equal to the threshold already counts as failed: 36 against 36.
    QTest::newRow("at the threshold now")
        << 36 << 36 << 36 << false << uint(SMART_ATTRIBUTE_FAILED) << int(SMART_STATUS_THRESHOLD_NOW);
    // The value is now 90 and above 36, but the worst one, 30, was not, so the failure belongs to
    // the past.
    QTest::newRow("in the past") << 90 << 30 << 36 << false << uint(SMART_ATTRIBUTE_FAILED_PAST)
                                 << int(SMART_STATUS_THRESHOLD_PAST);
    QTest::newRow("no threshold entry, low value")
        << 1 << 1 << -1 << false << uint(SMART_ATTRIBUTE_NO_THRESHOLD) << int(SMART_STATUS_GOOD);
    // By the rule of the rows above, 0 against 0 would be a failure; a threshold of 0 is the
    // exception.
    QTest::newRow("zero threshold never fails")
        << 0 << 0 << 0 << false << uint(SMART_ATTRIBUTE_OK) << int(SMART_STATUS_GOOD);
    QTest::newRow("the drive trips, attributes fine")
        << 100 << 100 << 36 << true << uint(SMART_ATTRIBUTE_OK) << int(SMART_STATUS_TRIP);
    // Both causes are present here, and the failed attribute outranks the drive's own trip in the
    // overall status.
    QTest::newRow("the drive trips, an attribute at threshold")
        << 36 << 36 << 36 << true << uint(SMART_ATTRIBUTE_FAILED) << int(SMART_STATUS_THRESHOLD_NOW);
}

void SmartSummaryTest::ataVerdicts()
{
    QFETCH(int, current);
    QFETCH(int, worst);
    QFETCH(int, threshold);
    QFETCH(bool, tripped);
    QFETCH(uint, slotStatus);
    QFETCH(int, overall);
    // Attribute 9 with threshold 0 cannot fail, so the overall status is down to attribute 5 and
    // the drive's own verdict. Its entry also keeps the table from being empty in the row without
    // a threshold for 5. It stands before the entry for 5, while the attributes are listed the
    // other way round, so a match by position would be noticed.
    std::vector<SimSmartThreshold> thresholds = {{9, 0}};
    if (threshold >= 0)
        thresholds.push_back({5, static_cast<uint8_t>(threshold)});
    std::unique_ptr<OpenedDrive> drive =
        sata_With({attribute(5, static_cast<uint8_t>(current), static_cast<uint8_t>(worst)), attribute(9, 100, 100)},
                  thresholds, tripped);
    QVERIFY(drive);
    const _tSMARTData smart = ata_Summary(*drive);
    QCOMPARE(smart.ataAttributes[0].status, uint32_t(slotStatus));
    QCOMPARE(smart.overallStatus, int32_t(overall));
}

void SmartSummaryTest::ataFullTableGoesById()
{
    // SMART READ DATA has thirty slots: a full table, listed backwards, fills every slot by ID.
    std::vector<SimSmartAttribute> attributes;
    // 200 down to 171 makes thirty attributes, so slot i must hold 171 + i: slot 0 gets 171 and
    // slot 29 gets 200.
    for (uint8_t id = 200; id > 170; --id)
        attributes.push_back(attribute(id, 100, 100));
    std::unique_ptr<OpenedDrive> drive = sata_With(attributes, {});
    QVERIFY(drive);
    const _tSMARTData smart = ata_Summary(*drive);
    for (size_t i = 0; i < SMART_ATA_ATTRIBUTE_SLOTS; ++i)
        QCOMPARE(int(smart.ataAttributes[i].attributeId), int(171 + i));
}

void SmartSummaryTest::ataWithoutAttributesKeepsTheCheck()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.smartThresholdExceeded = true;
    auto drive = std::make_unique<OpenedDrive>();
    drive->sata = std::make_unique<SimSataDrive>(drive->sim->machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config));
    QVERIFY(drive->open("/dev/sg0"));
    // Added after the opening, so the reads made there are not disturbed. From here on the
    // attribute table cannot be read, and TRIP has to come from the drive's own verdict, which
    // does not depend on that read.
    drive->sata->ata.faults().add(SimAtaFault::on_Command(SMART_COMMAND, SMART_READ_DATA).abort());
    const _tSMARTData smart = ata_Summary(*drive);
    QCOMPARE(smart.overallStatus, int32_t(SMART_STATUS_TRIP));
    for (const _tSMARTAttributeATA& slot : smart.ataAttributes)
        QCOMPARE(int(slot.valid), 0);
}

void SmartSummaryTest::nvmeHealth()
{
    auto drive = std::make_unique<OpenedDrive>();
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // 0x1F sets the five lowest bits. Each flag field keeps its bit in place instead of becoming 0
    // or 1, hence the expected 1, 2, 4, 8 and 16.
    config.health.criticalWarning = 0x1F;
    // Kelvin less 273 gives Celsius: 268 becomes -5, and among the sensors 300 becomes 27 and 263
    // becomes -10. A sensor of 0 stays 0 and is not turned into -273.
    config.health.compositeTemperatureKelvin = 268;
    config.health.availableSpare = 90;
    config.health.availableSpareThreshold = 10;
    config.health.percentageUsed = 7;
    config.health.dataUnitsRead = 123456789;
    config.health.powerOnHours = 4321;
    config.health.warningTemperatureMinutes = 12;
    config.health.criticalTemperatureMinutes = 3;
    config.health.temperatureSensorsKelvin = {{300, 263, 0, 0, 0, 0, 0, 0}};
    drive->nvme = &drive->sim->machine().add_Nvme_Controller(config);
    QVERIFY(drive->open("/dev/nvme0n1"));
    _tSMARTData smart;
    std::memset(&smart, 0, sizeof(smart));
    NVMESupport::generateNVMESMARTInfo(drive->device.get(), &smart);
    QCOMPARE(smart.overallStatus, int32_t(SMART_STATUS_TRIP));
    const _tSMARTNVMe& nvme = smart.nvme;
    QCOMPARE(int(nvme.spareBelowThreshold), 1);
    QCOMPARE(int(nvme.temperatureWarning), 2);
    QCOMPARE(int(nvme.reliabilityDegraded), 4);
    QCOMPARE(int(nvme.readOnly), 8);
    QCOMPARE(int(nvme.volatileBackupFailed), 16);
    QCOMPARE(int(nvme.compositeTemperature), -5);
    QCOMPARE(int(nvme.availableSpare), 90);
    QCOMPARE(int(nvme.availableSpareThreshold), 10);
    QCOMPARE(int(nvme.percentageUsed), 7);
    // The counters are doubles and carry the numbers of the log unscaled: 123456789 data units
    // stay 123456789.
    QCOMPARE(nvme.counters[0], 123456789.0);
    QCOMPARE(nvme.counters[6], 4321.0);
    QCOMPARE(nvme.warningTemperatureTime, 12u);
    QCOMPARE(nvme.criticalTemperatureTime, 3u);
    QCOMPARE(int(nvme.temperatureSensors[0]), 27);
    QCOMPARE(int(nvme.temperatureSensors[1]), -10);
    QCOMPARE(int(nvme.temperatureSensors[2]), 0);
    // Shown signed.
    QStringList names;
    QStringList values;
    NVMESupport::getNVMESMARTAttributeNameAndValue(nvme, names, values);
    // The values are picked by position, 5 for the composite temperature and 22 for the second
    // sensor, so a row added ahead of them shifts these indexes.
    QCOMPARE(values.at(5), QStringLiteral("-5"));
    QCOMPARE(values.at(22), QStringLiteral("-10"));

    // The controller is changed under the open handle, so the second summary must read the log
    // anew. The other health values stay as they were, which shows that the warning bits alone
    // made the status TRIP.
    drive->nvme->health().criticalWarning = 0;
    std::memset(&smart, 0, sizeof(smart));
    NVMESupport::generateNVMESMARTInfo(drive->device.get(), &smart);
    QCOMPARE(smart.overallStatus, int32_t(SMART_STATUS_GOOD));
}

void SmartSummaryTest::nvmeUnreadableLogLeavesTheRecord()
{
    auto drive = std::make_unique<OpenedDrive>();
    drive->nvme = &drive->sim->machine().add_Nvme_Controller(sim_Nvme_Controller_Config());
    QVERIFY(drive->open("/dev/nvme0n1"));
    drive->nvme->faults().add(SimNvmeFault::on_Admin(GET_LOG_PAGE).status(SimNvmeStatus::INVALID_FIELD));
    _tSMARTData smart;
    std::memset(&smart, 0, sizeof(smart));
    NVMESupport::generateNVMESMARTInfo(drive->device.get(), &smart);
    const _tSMARTData zero = {};
    // Comparing the whole record with zeros catches a builder that writes anything, even a status,
    // although the log could not be read.
    QCOMPARE(std::memcmp(&smart, &zero, sizeof(smart)), 0);
}

QTEST_GUILESS_MAIN(SmartSummaryTest)
#include "smartsummary_test.moc"
