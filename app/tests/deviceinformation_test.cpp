// The application's drive-information record, filled from every kind of drive of the simulated
// machine (SATA, SAS, NVMe, SATA and NVMe behind USB bridges, a drive behind a CISS RAID
// controller), with its fall-back texts, the boot drive, a failed allocation and refused commands.
#include "deviceinformation.h"
#include "event_test_support.h"
#include "services/deviceinformation_fill.h"
#include "services/processrunner.h"

#include "captured_output.h"
#include "maker_ids.h"
#include "memory_safety.h"
#include "sg_helper.h"
#include "sim_ciss_controller.h"
#include "sim_machine.h"
#include "sim_maker_presets.h"
#include "sim_usb_nvme_bridges.h"
#include "sim_usb_sat_bridge.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// modinfo answers "<module> <field>" for every module of the machine.
class FixedModinfo final : public ProcessRunner
{
  public:
    // Installs itself as the process-wide runner and remembers the one before it. The destructor
    // puts that one back, so an instance must stay alive for as long as drives are being
    // refreshed.
    FixedModinfo() : previous_(set_Process_Runner(this)) {}
    ~FixedModinfo() override { set_Process_Runner(previous_); }
    bool run(const std::vector<std::string>& arguments, size_t, std::string& output) override
    {
        // The third argument is the field and the fourth the module: "description" and "ahci" give
        // "ahci description", the text that sata_Expected() waits for. A query for "filename"
        // leaves the output alone but still succeeds.
        if (arguments.size() == 4 && arguments[2] != "filename")
            output = arguments[3] + " " + arguments[2] + "\n";
        return true;
    }

  private:
    ProcessRunner* previous_;
};

using MachineSetup = std::function<void(SimMachine&)>;

// Holds a device open for one scope. Creation does not throw or assert when opening fails; users
// have to look at the open flag before they touch the device.
struct OpenedDrive
{
    std::unique_ptr<tDevice> device{new tDevice()};
    bool open = false;
    explicit OpenedDrive(const char* handle)
    {
        // The structure is zeroed first and then given its version block, both before get_Device
        // receives it. Zeroing it later would wipe the block again.
        std::memset(device.get(), 0, sizeof(tDevice));
        get_Version_Block(&device->versionBlock);
        // Captures what the library prints while it looks for the drive, for as long as this
        // object lives.
        const capturedOutput opening;
        open = get_Device(handle, device.get()) == SUCCESS;
        device->verbosity = VERBOSITY_QUIET;
    }
    ~OpenedDrive()
    {
        // Only a device that was really opened may be closed.
        if (open)
            close_Device(device.get());
    }
};

// Opens the drive as the data model does and fills a value-initialized record.
std::unique_ptr<DeviceInformation> refreshed(const char* handle, uint32_t raidIndex = 0)
{
    // Closed again when the function returns, while the filled record lives on. A null result
    // means that the drive did not open, so callers check for it before they read.
    OpenedDrive drive(handle);
    if (!drive.open)
        return nullptr;
    // The parentheses zero the record. A field that the refresh does not fill therefore compares
    // as 0 or as an empty text.
    std::unique_ptr<DeviceInformation> info(new DeviceInformation());
    const capturedOutput quiet;
    info->refreshDeviceDetails(drive.device.get(), handle, raidIndex);
    return info;
}

// Turns the flags into one text so that a single comparison finds missing as well as surplus ones.
// The names come in the order of the table below, and expected texts such as "WS WSC SC SB SO"
// have to follow it.
QByteArray erase_Flags(const _tEraseSupportInfo& e)
{
    QByteArrayList names;
    const std::pair<bool, const char*> flags[] = {
        {e.writeSameSupported, "WS"},     {e.writeSameCancellable, "WSC"},      {e.sanitizeCryptoSupported, "SC"},
        {e.sanitizeBlockSupported, "SB"}, {e.sanitizeOverwriteSupported, "SO"}, {e.instantSecureEraseSupported, "ISE"},
        {e.formatUnitSupported, "FU"},    {e.nvmFormatSupported, "NVMF"}};
    for (const auto& flag : flags)
        if (flag.first)
            names << flag.second;
    return names.join(' ');
}

// These identifiers select the passthrough type that makerUsbNvmeEnclosureHasNoNvmFormat asserts
// before it tests anything else.
SimUsbDevice jmicron_Usb_Nvme()
{
    SimUsbDevice usb;
    usb.idVendor = 0x152D; // JMicron JMS583
    usb.idProduct = 0x0583;
    return usb;
}

// Each setup adds one drive to an empty machine. For directly attached drives and USB bridges with
// an sg node, its number is the expected OS drive number: sg0 gives 0 and sg3 gives 3.
const MachineSetup SATA = [](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk({"sg0", "sda"}); };
const MachineSetup SAS = [](SimMachine& m) { m.add_Sas_Disk({"sg1", "sdb", SimScsiAddress(2, 0, 3, 0)}); };
const MachineSetup NVME = [](SimMachine& m) { m.add_Nvme_Controller(); };
const MachineSetup USB_ATA = [](SimMachine& m) {
    sim_Add_Usb_Sat_Bridge(m, {"sg2", "sdc", SimScsiAddress(3, 0, 0, 0)});
};
const MachineSetup USB_NVME = [](SimMachine& m) {
    sim_Add_Usb_Nvme_Bridge(m, {"sg3", "sdd", SimScsiAddress(4, 0, 0, 0)}, SimUsbNvmeBridgeConfig(),
                            sim_Nvme_Controller_Config(), jmicron_Usb_Nvme());
};
const MachineSetup CISS = [](SimMachine& m) {
    add_Sim_Ciss_Controller(m, SimCissControllerConfig())
        .add_Physical_Drive(sim_Ciss_Lun_Address(4), sim_Sas_Disk_Config());
};

// What one drive kind's record holds.
struct Expected
{
    // The expectation functions start from a zeroed object and assign only what differs from zero.
    // A member left out is therefore still checked, namely for 0, false or an empty text.
    uint32_t driveType, mediaType, interfaceType, osDriveNumber;
    bool raidAttached, isSSD;
    QByteArray model, serial, firmware;
    uint64_t capacityBytes, maxLBA;
    uint32_t logicalSectorSize;
    uint64_t worldWideName; // non-NVMe drives
    // Compared for NVMe drives only; for the other kinds driveKinds compares the world wide name
    // instead.
    uint16_t pciVendorID, pciSubsystemVendorID;
    QByteArray formFactor, negotiatedSpeed, supportedSpeeds;
    bool ncq;
    int powerState;
    uint8_t apmSupported;
    int temperatureC;
    uint64_t powerOnHours;
    bool lifeValid;
    double lifeRemaining;
    int smartStatus;
    bool selfTest;
    QByteArray erase;
    uint32_t formatDriveType, sectorSizeCount;
    QByteArray firstSectorSize;
    bool cryptoErase;
    QByteArray driverDescription, driverVersion;
};

// The raidIndex is 9 in the cases below, a number that no sg node here has. It may show up as the
// OS drive number only behind the RAID controller, so mixing up the two sources is noticed.
struct KindCase
{
    const char* name;
    const char* handle;
    uint32_t raidIndex;
    MachineSetup setup;
    Expected expected;
};

const SimAtaIdentity ATA_ID;
const SimNvmeControllerConfig NVME_CFG;
// The highest address is not the number of blocks: addresses start at 0, hence the + 1. ATA_ID has
// to be defined above, as constants in one file are initialized in their order.
const uint64_t ATA_CAPACITY = (ATA_ID.maxLba + 1) * ATA_ID.logicalBlockSize;
// A namespace states its size as a number of blocks, so nothing is added here.
const uint64_t NVME_CAPACITY = NVME_CFG.namespaces[0].size * 512;
const uint64_t SAS_CAPACITY = (SimScsiDiskConfig().maxLba + 1) * SimScsiDiskConfig().logicalBlockSize;
const QByteArray SAS_PRODUCT = "SIM SAS HDD     "; // INQUIRY's 16 bytes

// Describes the simulator's default drive, taking its values from the same configuration objects.
// The USB bridge and parallel ATA cases start from it and change only what differs.
Expected sata_Expected()
{
    Expected e{};
    e.driveType = ATA_DRIVE;
    e.mediaType = MEDIA_HDD;
    e.interfaceType = IDE_INTERFACE;
    e.model = ATA_ID.model.c_str();
    e.serial = ATA_ID.serial.c_str();
    e.firmware = ATA_ID.firmware.c_str();
    e.capacityBytes = ATA_CAPACITY;
    e.maxLBA = ATA_ID.maxLba;
    e.logicalSectorSize = ATA_ID.logicalBlockSize;
    e.worldWideName = ATA_ID.wwn;
    e.formFactor = "3.5";
    e.negotiatedSpeed = "6.0 Gbps";
    e.supportedSpeeds = "6.0 Gbps, 3.0 Gbps, 1.5 Gbps";
    e.ncq = true;
    e.powerState = POWER_STATE_ACTIVE_OR_IDLE; // CHECK POWER MODE count FFh
    e.apmSupported = 8;
    e.temperatureC = SimAtaDriveConfig().temperature;
    e.powerOnHours = SimAtaDriveConfig().powerOnHours;
    e.smartStatus = SMART_STATUS_GOOD;
    e.selfTest = true;
    e.erase = "WS WSC SC SB SO";
    e.formatDriveType = ATA_DRIVE;
    e.sectorSizeCount = 32;
    e.firstSectorSize = "512";
    // Both driver texts are answers of FixedModinfo for the module "ahci".
    e.driverDescription = "ahci description";
    e.driverVersion = "ahci version";
    return e;
}

// Members not assigned here, such as the speed texts, power-on hours, format sizes and driver
// texts, are expected to stay empty or 0 for this drive.
Expected sas_Expected()
{
    const SimScsiDiskConfig sas = sim_Sas_Disk_Config();
    Expected e{};
    e.driveType = SCSI_DRIVE;
    e.mediaType = MEDIA_HDD;
    e.interfaceType = SCSI_INTERFACE;
    e.osDriveNumber = 1;
    e.model = SAS_PRODUCT;
    e.serial = sas.serial.c_str();
    e.firmware = sas.revision.c_str();
    e.capacityBytes = SAS_CAPACITY;
    e.maxLBA = sas.maxLba;
    e.logicalSectorSize = sas.logicalBlockSize;
    e.worldWideName = sas.wwn;
    e.formFactor = "3.5";
    e.temperatureC = 35;
    e.selfTest = true;
    e.erase = "WS"; // SCSI write same cannot be stopped
    return e;
}

// maxLBA, logicalSectorSize, form factor and speed texts are left at zero on purpose of the
// comparison: an NVMe record is filled with its capacity but not with these.
Expected nvme_Expected()
{
    const SimNvmeHealth health;
    Expected e{};
    e.driveType = NVME_DRIVE;
    e.mediaType = MEDIA_NVM;
    e.interfaceType = NVME_INTERFACE;
    e.isSSD = true;
    e.model = NVME_CFG.model.c_str();
    e.serial = NVME_CFG.serial.c_str();
    e.firmware = NVME_CFG.firmware.c_str();
    e.capacityBytes = NVME_CAPACITY;
    e.pciVendorID = NVME_CFG.vid;
    e.pciSubsystemVendorID = NVME_CFG.ssvid;
    // The health log gives whole kelvins, the record whole degrees Celsius, so 273 is subtracted
    // without a fraction.
    e.temperatureC = health.compositeTemperatureKelvin - 273;
    e.powerOnHours = health.powerOnHours;
    e.lifeValid = true;
    // What is left is the complement of what is used. The worn drive below covers a percentage
    // above 100.
    e.lifeRemaining = 100.0 - health.percentageUsed;
    e.smartStatus = SMART_STATUS_GOOD;
    e.selfTest = true;
    e.erase = "SC SB SO NVMF";
    e.formatDriveType = NVME_DRIVE;
    e.sectorSizeCount = 5;
    e.firstSectorSize = "512";
    e.cryptoErase = true;
    e.driverDescription = "nvme description";
    e.driverVersion = "nvme version";
    return e;
}

// The order of the list matters: memoryFailure picks cases 0, 2 and 3 by number, and the later
// variants copy cases[0] and cases[2]. New kinds therefore belong at the end.
std::vector<KindCase> kind_Cases()
{
    std::vector<KindCase> cases = {
        {"SATA", "/dev/sg0", 9, SATA, sata_Expected()},
        {"SAS", "/dev/sg1", 9, SAS, sas_Expected()},
        {"NVMe", "/dev/nvme0n1", 9, NVME, nvme_Expected()},
    };
    // The bridge's INQUIRY names the drive; the rest is the drive's own.
    KindCase usbAta = {"SATA behind a USB SAT bridge", "/dev/sg2", 9, USB_ATA, sata_Expected()};
    usbAta.expected.interfaceType = USB_INTERFACE;
    usbAta.expected.osDriveNumber = 2;
    // INQUIRY texts have a fixed width and are padded with blanks, 16 characters for the product
    // and 4 for the revision. The expected values keep that padding.
    usbAta.expected.model = "2115            ";
    usbAta.expected.serial = SimUsbDevice().serial.c_str();
    usbAta.expected.firmware = "0   ";
    cases.push_back(usbAta);
    // Sizes, max LBA and the texts stay empty; identity and capacity are the bridge's.
    KindCase usbNvme = {"NVMe behind a USB bridge", "/dev/sg3", 9, USB_NVME, nvme_Expected()};
    usbNvme.expected.interfaceType = USB_INTERFACE;
    usbNvme.expected.osDriveNumber = 3;
    usbNvme.expected.model = "SIM USB DISK    ";
    usbNvme.expected.serial = sim_Usb_Disk_Config().serial.c_str();
    usbNvme.expected.firmware = sim_Usb_Disk_Config().revision.c_str();
    // The size of the simulated SCSI disk that the bridge presents, not NVME_CAPACITY of the
    // controller behind it.
    usbNvme.expected.capacityBytes = SAS_CAPACITY;
    cases.push_back(usbNvme);
    // The data model's RAID count is its OS drive number.
    KindCase ciss = {"drive behind a CISS controller", "ciss:sg5:0", 9, CISS, sas_Expected()};
    ciss.expected.interfaceType = RAID_INTERFACE;
    ciss.expected.osDriveNumber = 9;
    ciss.expected.raidAttached = true;
    cases.push_back(ciss);
    // Fall-backs: no model or form factor, CHECK POWER MODE refused; parallel transfer modes
    // without the serial capability words.
    KindCase bare = cases[0];
    bare.name = "parallel ATA drive without model or power mode";
    bare.setup = [](SimMachine& m) {
        SimAtaDriveConfig config;
        config.identity.model = "";
        config.formFactor = 0;
        // In word 88 the low byte lists the supported modes and the high byte the selected one:
        // 3Fh stands for UDMA 0 to 5, and 20h has bit 5 set. Zeros in words 76 and 77 take away
        // the serial speeds and NCQ, so the parallel texts are used.
        config.identifyWords = {{76, 0x0000}, {77, 0x0000}, {88, 0x203F}}; // UDMA-5 selected
        config.unsupportedCommands = {0xE5};
        m.add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
    };
    bare.expected.model = "Disk [ 0 ]";
    bare.expected.formFactor = "Not Reported";
    bare.expected.negotiatedSpeed = "UDMA-5 (100.00"; // cut to 14 characters
    bare.expected.supportedSpeeds = "UDMA-5 (100.00 MB/s)";
    bare.expected.ncq = false;
    bare.expected.powerState = POWER_STATE_UNKNOWN;
    cases.push_back(bare);
    // Worn past its endurance: no life left, not a negative one.
    KindCase worn = cases[2];
    worn.name = "NVMe at 120 percent used";
    worn.setup = [](SimMachine& m) {
        SimNvmeControllerConfig config;
        // 100 - 120 would be -20; the record must show 0 and still mark the value as valid.
        config.health.percentageUsed = 120;
        m.add_Nvme_Controller(config);
    };
    worn.expected.lifeRemaining = 0;
    cases.push_back(worn);
    // A refused health log leaves health unknown instead of 100 % life at -273 degrees.
    KindCase noLog = cases[2];
    noLog.name = "NVMe refusing its health log";
    noLog.setup = [](SimMachine& m) {
        SimNvmeController& nvme = m.add_Nvme_Controller();
        // Opcode 02h is Get Log Page, and the low byte of CDW10 holds the page number, 02h for the
        // health log. The mask is needed because higher bits of that word carry other fields.
        // Requests for other pages are still answered.
        nvme.faults().add(SimNvmeFault::when([](const SimNvmeFaultView& view) {
                              return view.command != nullptr && view.command->opcode() == 0x02 &&
                                     (view.command->cdw[10] & 0xFF) == 0x02;
                          }).status(SimNvmeStatus::INVALID_FIELD));
    };
    // Only the values read from the health log change. Identity, capacity, erase and format
    // support are still expected as for the healthy drive.
    noLog.expected.temperatureC = 0;
    noLog.expected.powerOnHours = 0;
    noLog.expected.lifeValid = false;
    noLog.expected.lifeRemaining = 0;
    noLog.expected.smartStatus = SMART_STATUS_UNKNOWN;
    cases.push_back(noLog);
    return cases;
}
} // namespace

// The first tests refresh whole records from simulated drives. Others, such as featureFlags and
// parallelSpeedTexts, call single fill functions with hand-made library records, which reach
// values that no simulated drive here reports.
class DeviceInformationTest : public QObject
{
    Q_OBJECT

  private slots:
    void driveKinds_data();
    void driveKinds();
    void capacityCountsTheLastBlock_data();
    void capacityCountsTheLastBlock();
    void bootDrive_data();
    void bootDrive();
    void memoryFailure_data();
    void memoryFailure();
    void featureFlags_data();
    void featureFlags();
    void specificationsText();
    void parallelSpeedTexts();
    void chsCapacity();
    void lifeRemaining_data();
    void lifeRemaining();
    void makerUsbNvmeEnclosureHasNoNvmFormat();
    void tunableCapacity_data();
    void tunableCapacity();
    void powerStateFromCount_data();
    void powerStateFromCount();
};

void DeviceInformationTest::driveKinds_data()
{
    // A row carries only an index, because KindCase is not a type that Qt Test can store. The test
    // builds the list again and takes the same position, so kind_Cases() has to return the same
    // order on each call.
    QTest::addColumn<int>("index");
    const std::vector<KindCase> cases = kind_Cases();
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

void DeviceInformationTest::driveKinds()
{
    QFETCH(int, index);
    // Copied, not bound to a reference: the vector is a temporary that is gone at the end of this
    // statement, and a reference to its element would dangle.
    const KindCase c = kind_Cases()[static_cast<size_t>(index)];
    const Expected& e = c.expected;
    // The working directory, the runner and the machine must all stand before the drive is opened.
    // They are taken down in reverse order when the test ends.
    TracedWorkingDir dir;
    FixedModinfo modinfo;
    ScopedSimMachine sim;
    c.setup(sim.machine());
    const std::unique_ptr<DeviceInformation> info = refreshed(c.handle, c.raidIndex);
    QVERIFY(info != nullptr);
    const DeviceInformation& d = *info;
    QCOMPARE(d.driveType, e.driveType);
    QCOMPARE(d.mediaType, e.mediaType);
    QCOMPARE(uint32_t(d.interfaceType), e.interfaceType);
    QCOMPARE(d.osDriveNumber, e.osDriveNumber);
    QCOMPARE(d.raidAttached, e.raidAttached);
    QCOMPARE(d.isSSD, e.isSSD);
    QCOMPARE(QByteArray(d.drivePath), QByteArray(c.handle));
    QCOMPARE(QByteArray(d.modelNumber), e.model);
    QCOMPARE(QByteArray(d.serialNumber), e.serial);
    QCOMPARE(QByteArray(d.firmwareRevision), e.firmware);
    QCOMPARE(quint64(d.capacityBytes), quint64(e.capacityBytes));
    QCOMPARE(quint64(d.maxLBA), quint64(e.maxLBA));
    QCOMPARE(d.logicalSectorSize, e.logicalSectorSize);
    // NVMe drives are checked by their PCI identifiers, the rest by their world wide name. A field
    // that does not belong to the kind is not looked at.
    if (e.driveType == NVME_DRIVE)
    {
        QCOMPARE(d.pciVendorID, e.pciVendorID);
        QCOMPARE(d.pciSubsystemVendorID, e.pciSubsystemVendorID);
        QCOMPARE(d.nvmeUsageShown, false);
    }
    else
        QCOMPARE(quint64(d.worldWideName), quint64(e.worldWideName));
    QCOMPARE(QByteArray(d.formFactorText), e.formFactor);
    // Joined into one text, so that a failure prints both speeds side by side.
    QCOMPARE(QByteArray(d.supportedSpeedsText) + "|" + QByteArray(d.negotiatedSpeedText),
             e.supportedSpeeds + "|" + e.negotiatedSpeed);
    QCOMPARE(QByteArray(d.supportedSpeedsText), e.supportedSpeeds);
    QCOMPARE(d.ncqSupported, e.ncq);
    QCOMPARE(int(d.powerState), e.powerState);
    QCOMPARE(d.apmInfo.supported, e.apmSupported);
    QCOMPARE(int(d.temperatureC), e.temperatureC);
    QCOMPARE(quint64(d.powerOnHours), quint64(e.powerOnHours));
    QCOMPARE(d.lifeRemainingValid, e.lifeValid);
    QCOMPARE(d.lifeRemaining, e.lifeRemaining);
    QCOMPARE(d.smartData.overallStatus, e.smartStatus);
    QCOMPARE(d.selfTestSupported, e.selfTest);
    QCOMPARE(erase_Flags(d.eraseSupport), e.erase);
    QCOMPARE(d.formatSupport.formatDriveType, e.formatDriveType);
    QCOMPARE(d.formatSupport.sectorSizeCount, e.sectorSizeCount);
    QCOMPARE(QByteArray(d.formatSupport.sectorSizes[0]), e.firstSectorSize);
    QCOMPARE(d.formatSupport.cryptoEraseSupported, e.cryptoErase);
    QCOMPARE(QByteArray(d.driverDescription), e.driverDescription);
    QCOMPARE(QByteArray(d.driverVersion), e.driverVersion);
    QCOMPARE(int(d.bootDriveState), int(BOOT_DRIVE_NOT_MOUNTED));
    QCOMPARE(quint64(d.usedBytes), quint64(0));
    // Holds for the drives that refuse a command as well: a missing power mode or health log must
    // not be traced as a failed step.
    QVERIFY2(!dir.trace().contains("failed, returnValue"), dir.trace().constData());
}

// The drives are set to a highest address of 999, 99 and 2047, so the capacities need 1000, 100
// and 2048 blocks. Leaving out the last block would give 511488 bytes instead of 512000 in the
// first row.
void DeviceInformationTest::capacityCountsTheLastBlock_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint64>("capacity");
    QTest::newRow("SATA, 1000 blocks of 512 bytes") << "/dev/sg0" << 0 << quint64(1000 * 512);
    QTest::newRow("SAS, 100 blocks of 4096 bytes") << "/dev/sg1" << 1 << quint64(100 * 4096);
    QTest::newRow("NVMe behind USB, 2048 blocks of 512 bytes") << "/dev/sg3" << 2 << quint64(2048 * 512);
}

void DeviceInformationTest::capacityCountsTheLastBlock()
{
    QFETCH(QString, handle);
    QFETCH(int, kind);
    QFETCH(quint64, capacity);
    TracedWorkingDir dir;
    FixedModinfo modinfo;
    ScopedSimMachine sim;
    if (kind == 0)
    {
        SimAtaDriveConfig config;
        config.identity.maxLba = 999;
        config.hpa = false;
        sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
    }
    else if (kind == 1)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = 99;
        config.logicalBlockSize = 4096;
        // An exponent of 0 makes the physical block as large as the logical one, 4096 bytes.
        config.physicalBlockExponent = 0;
        sim->add_Sas_Disk({"sg1", "sdb"}, config);
    }
    else
    {
        SimUsbNvmeBridgeConfig bridge;
        // Changed on the SCSI side of the bridge only; the NVMe controller behind it keeps its
        // usual size. The result of 2048 blocks can thus come only from what the bridge reports.
        bridge.scsi.maxLba = 2047;
        sim_Add_Usb_Nvme_Bridge(sim.machine(), {"sg3", "sdd"}, bridge, sim_Nvme_Controller_Config(),
                                jmicron_Usb_Nvme());
    }
    const std::unique_ptr<DeviceInformation> info = refreshed(handle.toLatin1().constData());
    QVERIFY(info != nullptr);
    QCOMPARE(quint64(info->capacityBytes), capacity);
}

void DeviceInformationTest::bootDrive_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<int>("state");
    QTest::addColumn<quint64>("used");
    QTest::newRow("nothing mounted") << false << int(BOOT_DRIVE_NOT_MOUNTED) << quint64(0);
    // Used space is the total less the free blocks: (4000 - 1000) * 4096 = 12288000 bytes.
    QTest::newRow("root on its first partition") << true << int(BOOT_DRIVE_MOUNTED) << quint64(3000 * 4096);
}

void DeviceInformationTest::bootDrive()
{
    QFETCH(bool, mounted);
    QFETCH(int, state);
    QFETCH(quint64, used);
    TracedWorkingDir dir;
    FixedModinfo modinfo;
    ScopedSimMachine sim;
    SATA(sim.machine());
    // Added in both rows, so the first one shows that a partition alone does not make a boot
    // drive: it has to be mounted as the root.
    sim->add_Partition("sda", 1);
    if (mounted)
    {
        sim->add_Mount("/dev/sda1", "/");
        sim->set_File_System_Usage("/", 4096, 4000, 1000);
    }
    const std::unique_ptr<DeviceInformation> info = refreshed("/dev/sg0");
    QVERIFY(info != nullptr);
    QCOMPARE(int(info->bootDriveState), state);
    QCOMPARE(quint64(info->usedBytes), used);
}

namespace
{
// Fails the n-th allocation of a drive-library record (counting from 1); others go through.
int recordAllocations = 0;
// The number of the allocation that is to fail. It is a global because the hook is a plain
// function and cannot carry any state of its own.
int failingRecordAllocation = 0;
int failing_Posix_Memalign(void** block, size_t alignment, size_t size)
{
    // The order of the two conditions matters: the counter advances only for blocks of the
    // record's size, so other allocations do not shift the numbering. With 2 set, the first record
    // is allocated, the second fails and a third would succeed again.
    if (size == sizeof(deviceInformationRecord) && ++recordAllocations == failingRecordAllocation)
    {
        *block = nullptr;
        // Like posix_memalign, the hook reports failure through its return value and not through
        // errno.
        return ENOMEM;
    }
    return posix_memalign(block, alignment, size);
}
} // namespace

// The first column is a position in kind_Cases(). The counts follow the order in which a refresh
// allocates its records: for a SATA drive ATA first and SCSI second, and behind USB the merged
// record third.
void DeviceInformationTest::memoryFailure_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QByteArray>("trace");
    QTest::newRow("ATA record") << 0 << 1 << QByteArray("Memory allocation failed for ataDriveInfo");
    QTest::newRow("SCSI record of a SATA drive") << 0 << 2 << QByteArray("Memory allocation failed for scsiDriveInfo");
    QTest::newRow("NVMe record") << 2 << 1 << QByteArray("Memory allocation failed for nvmeDriveInfo");
    QTest::newRow("merged record of a USB drive") << 3 << 3 << QByteArray("Memory allocation failed for usbDriveInfo");
}

void DeviceInformationTest::memoryFailure()
{
    QFETCH(int, kind);
    QFETCH(int, failing);
    QFETCH(QByteArray, trace);
    const KindCase c = kind_Cases()[static_cast<size_t>(kind)];
    TracedWorkingDir dir;
    FixedModinfo modinfo;
    ScopedSimMachine sim;
    c.setup(sim.machine());
    OpenedDrive drive(c.handle);
    QVERIFY(drive.open);
    DeviceInformation info{};
    // Reset for every row, as the counter still holds what the previous row left.
    recordAllocations = 0;
    failingRecordAllocation = failing;
    // Installed only after the drive is open, so allocations made while opening are neither
    // counted nor refused.
    set_Posix_Memalign_For_Tests(failing_Posix_Memalign);
    info.refreshDeviceDetails(drive.device.get(), c.handle, 0);
    // Has to come before the first check. A failing QVERIFY returns at once, and the hook would
    // then stay active for the tests that follow.
    reset_Allocators_For_Tests();
    QVERIFY2(dir.trace().contains(trace), dir.trace().constData());
    // The kind, family, path and number are in; nothing after the records is.
    QCOMPARE(info.driveType, c.expected.driveType);
    QCOMPARE(QByteArray(info.drivePath), QByteArray(c.handle));
    QCOMPARE(info.osDriveNumber, c.expected.osDriveNumber);
    // Model, capacity, driver texts, erase and format support come after the records in the
    // refresh. They must keep the zero state of the freshly initialized object and not hold half
    // of the data.
    QCOMPARE(QByteArray(info.modelNumber), QByteArray());
    QCOMPARE(quint64(info.capacityBytes), quint64(0));
    QCOMPARE(QByteArray(info.driverDescription), QByteArray());
    QCOMPARE(info.smartData.overallStatus, int32_t(SMART_STATUS_UNKNOWN));
    QCOMPARE(erase_Flags(info.eraseSupport), QByteArray());
    QCOMPARE(info.formatSupport.sectorSizeCount, 0u);
    QCOMPARE(info.selfTestSupported, false);
}

// Feature names are given as the library writes them, with additions in brackets such as
// "[Enabled]" or "[QD=32]". The rows fix how much of a name has to match for its flag to be set.
void DeviceInformationTest::featureFlags_data()
{
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<bool>("puis");
    QTest::addColumn<bool>("puisEnabled");
    QTest::addColumn<bool>("tcg");
    QTest::addColumn<bool>("ncq");
    // One entry sets two flags: the name means supported, and the addition in brackets means that
    // it is also switched on.
    QTest::newRow("PUIS switched on") << QStringList{"SMART", "PUIS [Enabled]"} << true << true << false << false;
    QTest::newRow("PUIS supported") << QStringList{"PUIS"} << true << false << false << false;
    QTest::newRow("no PUIS") << QStringList{"SMART [Enabled]", "APM"} << false << false << false << false;
    // "TCG Opal" comes first and must not count; the flag comes from the second entry. A search
    // for the beginning of the name would not be seen in this row, but the next NCQ rows exclude
    // it there.
    QTest::newRow("TCG only as the whole name") << QStringList{"TCG Opal", "TCG"} << false << false << true << false;
    QTest::newRow("NCQ with its queue depth") << QStringList{"SATA NCQ [QD=32]"} << false << false << false << true;
    QTest::newRow("plain NCQ") << QStringList{"SATA NCQ"} << false << false << false << true;
    // Both names begin with "SATA NCQ" but describe something else, so a simple comparison of the
    // beginning would be wrong.
    QTest::newRow("other NCQ features") << QStringList{"SATA NCQ Priority", "SATA NCQ Streaming"} << false << false
                                        << false << false;
    QStringList late;
    for (int i = 0; i < 60; ++i)
        late << QStringLiteral("Feature %1").arg(i);
    // Sixty fillers, numbered 0 to 59, push "PUIS" to the 61st place, where it is no longer read.
    QTest::newRow("past the 60th entry") << (late << "PUIS") << false << false << false << false;
}

void DeviceInformationTest::featureFlags()
{
    QFETCH(QStringList, features);
    QFETCH(bool, puis);
    QFETCH(bool, puisEnabled);
    QFETCH(bool, tcg);
    QFETCH(bool, ncq);
    std::unique_ptr<sasSataDeviceInformation> record(new sasSataDeviceInformation());
    // Filled through the library's own helper, so that the texts and the count are kept consistent
    // as in a record from a real drive.
    for (const QString& feature : features)
        add_Feature_To_Supported_List(record->featuresSupported, &record->featureCount, feature.toLatin1().constData());
    DeviceInformation info{};
    fill_Feature_Flags(info, *record);
    QCOMPARE(info.puisSupported, puis);
    QCOMPARE(info.puisEnabled, puisEnabled);
    QCOMPARE(info.tcgSupported, tcg);
    QCOMPARE(info.ncqSupported, ncq);
}

void DeviceInformationTest::specificationsText()
{
    std::unique_ptr<sasSataDeviceInformation> record(new sasSataDeviceInformation());
    QByteArrayList expected;
    // Of the 35 entries the first 30 are read. One of them, number 3, is empty, so 29 names are
    // expected in the text.
    for (int i = 0; i < 35; ++i)
    {
        // An empty entry adds no comma; a full-width name is kept whole.
        const QByteArray name = i == 3 ? QByteArray() : i == 4 ? QByteArray(39, 'L') : "SPEC-" + QByteArray::number(i);
        add_Specification_To_Supported_List(record->specificationsSupported, &record->specificationCount,
                                            name.constData());
        if (i < 30 && !name.isEmpty())
            expected << name;
    }
    // The record really holds 35 entries, which shows that the limit of 30 lies in the fill
    // function and not in the list.
    QCOMPARE(record->specificationCount, uint8_t(35));
    DeviceInformation info{};
    // Old content must be replaced by the new list, not extended by it.
    std::strcpy(info.specificationsText, "stale");
    fill_From_Scsi_Record(info, *record);
    QCOMPARE(QByteArray(info.specificationsText), expected.join(','));

    // An empty list leaves the text alone.
    record->specificationCount = 0;
    DeviceInformation untouched{};
    // With a count of 0 the function must not touch the text, not even to clear it.
    std::strcpy(untouched.specificationsText, "kept");
    fill_From_Scsi_Record(untouched, *record);
    QCOMPARE(QByteArray(untouched.specificationsText), QByteArray("kept"));
}

// The same record is filled again and again, so each step also shows that the texts of the step
// before are overwritten. Supported and negotiated speed are judged apart: one can be known while
// the other is not.
void DeviceInformationTest::parallelSpeedTexts()
{
    interfaceSpeedInfo speed = {};
    speed.speedKind = INTERFACE_SPEED_PARALLEL;
    speed.speedValid = true;
    speed.parallelSpeed.maxNameValid = true;
    std::strcpy(speed.parallelSpeed.maxName, "UDMA-6");
    speed.parallelSpeed.maxMBps = 133.0;
    speed.parallelSpeed.negotiatedNameValid = true;
    speed.parallelSpeed.negotiatedValid = true;
    std::strcpy(speed.parallelSpeed.negotiatedName, "UDMA-5");
    speed.parallelSpeed.negotiatedMBps = 100.0;
    DeviceInformation info{};
    fill_Speed_Texts(info, speed);
    QCOMPARE(QByteArray(info.supportedSpeedsText), QByteArray("UDMA-6 (133.00 MB/s)"));
    // The full text would be "UDMA-5 (100.00 MB/s)". The first 14 characters are kept: 6 for the
    // mode, a blank, the bracket and 6 for the rate.
    QCOMPARE(QByteArray(info.negotiatedSpeedText), QByteArray("UDMA-5 (100.00"));

    // A negotiated mode without its rate, a fastest mode without a name.
    speed.parallelSpeed.negotiatedValid = false;
    // The names are still in the structure; only the valid flags are taken away. The flags must
    // decide, not whether a text happens to be there.
    speed.parallelSpeed.maxNameValid = false;
    fill_Speed_Texts(info, speed);
    QCOMPARE(QByteArray(info.supportedSpeedsText), QByteArray("Unknown"));
    QCOMPARE(QByteArray(info.negotiatedSpeedText), QByteArray("Unknown"));

    // Serial codes beyond 6 Gbps and a kind without texts.
    speed = {};
    speed.speedKind = INTERFACE_SPEED_SERIAL;
    speed.speedValid = true;
    // A supported speed above 6 Gbps has no text here, while the negotiated code is still
    // translated on its own.
    speed.serialSpeed.maxSpeed[0] = SERIAL_SPEED_12_GB;
    speed.serialSpeed.negotiatedSpeed[0] = SERIAL_SPEED_1_5_GB;
    fill_Speed_Texts(info, speed);
    QCOMPARE(QByteArray(info.supportedSpeedsText), QByteArray("Unknown"));
    QCOMPARE(QByteArray(info.negotiatedSpeedText), QByteArray("1.5 Gbps"));
    // Only the kind changes; the serial values remain set and must not be used for a PCIe
    // interface.
    speed.speedKind = INTERFACE_SPEED_PCIE;
    fill_Speed_Texts(info, speed);
    QCOMPARE(QByteArray(info.supportedSpeedsText), QByteArray("Not Reported"));
    QCOMPARE(QByteArray(info.negotiatedSpeedText), QByteArray("Unknown"));
    // A block the drive did not fill.
    speed.speedKind = INTERFACE_SPEED_SERIAL;
    // The kind is serial again and the speed codes are still in place, but the block is marked as
    // not valid, so they have to be ignored.
    speed.speedValid = false;
    fill_Speed_Texts(info, speed);
    QCOMPARE(QByteArray(info.supportedSpeedsText), QByteArray("Not Reported"));
    QCOMPARE(QByteArray(info.negotiatedSpeedText), QByteArray("Unknown"));
}

// Covers the drives without a highest LBA, where the capacity comes from cylinders, heads and
// sectors. 1024 * 16 * 63 gives 1032192 sectors, or 528482304 bytes.
void DeviceInformationTest::chsCapacity()
{
    std::unique_ptr<sasSataDeviceInformation> record(new sasSataDeviceInformation());
    record->logicalSectorSize = 512;
    record->chsGeometry.defaultValid = true;
    record->chsGeometry.cylinders = 1024;
    record->chsGeometry.heads = 16;
    record->chsGeometry.sectorsPerTrack = 63;
    DeviceInformation info{};
    fill_From_Scsi_Record(info, *record);
    QCOMPARE(quint64(info.capacityBytes), quint64(1024 * 16 * 63) * 512);
    // A current capacity takes precedence over the product of the geometry: 1000000 sectors
    // instead of 1032192.
    record->chsGeometry.currentCapacitySectors = 1000000;
    fill_From_Scsi_Record(info, *record);
    QCOMPARE(quint64(info.capacityBytes), quint64(1000000) * 512);
    // Neither an LBA nor a geometry: unknown, not one block.
    record->chsGeometry.defaultValid = false;
    fill_From_Scsi_Record(info, *record);
    // The 1000000 sectors are still in the record but count for nothing without a valid geometry.
    // Treating the missing LBA as address 0 and adding one would give 512 bytes.
    QCOMPARE(quint64(info.capacityBytes), quint64(0));
}

void DeviceInformationTest::lifeRemaining_data()
{
    QTest::addColumn<double>("percentageUsed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("left");
    // A negative percentage marks a value that the drive did not report. Zero is a real value,
    // that of a new drive, so the two must not be confused.
    QTest::newRow("not reported") << -1.0 << false << 0.0;
    QTest::newRow("new") << 0.0 << true << 100.0;
    QTest::newRow("30 percent used") << 30.0 << true << 70.0;
    QTest::newRow("past its endurance") << 150.0 << true << 0.0;
}

// The life left is only meaningful together with its valid flag: 0.0 stands both for an unknown
// value and for a drive that is used up.
void DeviceInformationTest::lifeRemaining()
{
    QFETCH(double, percentageUsed);
    QFETCH(bool, valid);
    QFETCH(double, left);
    std::unique_ptr<sasSataDeviceInformation> record(new sasSataDeviceInformation());
    record->percentageUsed = percentageUsed;
    DeviceInformation info{};
    fill_From_Scsi_Record(info, *record);
    QCOMPARE(info.lifeRemainingValid, valid);
    QCOMPARE(info.lifeRemaining, left);
}

void DeviceInformationTest::makerUsbNvmeEnclosureHasNoNvmFormat()
{
    TracedWorkingDir dir;
    ScopedSimMachine sim;
    USB_NVME(sim.machine());
    OpenedDrive drive("/dev/sg3");
    QVERIFY(drive.open);
    // Makes sure that the drive is reached through the expected passthrough, since both erase
    // queries below depend on it.
    QCOMPARE(int(drive.device->driveInfo.passthroughHacks.passthroughType), int(NVME_PASSTHROUGH_JMICRON));
    _tEraseSupportInfo other{};
    // Taken first as the basis of comparison: in any other enclosure this drive offers the NVM
    // format.
    generatedEraseSupportInfo(drive.device.get(), &other);
    QVERIFY(other.nvmFormatSupported);
    // The identifier is replaced in the open device, so both queries see the same drive behind the
    // same bridge. The vendor of the enclosure is the only difference between them.
    drive.device->driveInfo.adapterInfo.vendorIdValid = true;
    drive.device->driveInfo.adapterInfo.vendorId = VORNAKE_USB_VENDOR_ID;
    _tEraseSupportInfo maker{};
    generatedEraseSupportInfo(drive.device.get(), &maker);
    QVERIFY(!maker.nvmFormatSupported);
    // Only the format is withheld; the sanitize support has to stay as it was.
    QCOMPARE(maker.sanitizeCryptoSupported, other.sanitizeCryptoSupported);
}

void DeviceInformationTest::tunableCapacity_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<uint>("percent");
    QTest::addColumn<quint64>("newMaxLBA");
    QTest::addColumn<QByteArray>("trace");
    // 800 GB on 1 TiB of flash (28 %) can become 960 GB (7 %).
    QTest::newRow("Orvik drive at 28 percent") << 0 << true << 7u << quint64(1875385007) << QByteArray();
    QTest::newRow("Orvik drive refusing the change")
        << 1 << false << 0u << quint64(0) << QByteArray("Device /dev/sg0, check_ATA_Orvik_Tunable failed 1");
    QTest::newRow("another maker's drive") << 2 << false << 0u << quint64(0) << QByteArray();
}

void DeviceInformationTest::tunableCapacity()
{
    QFETCH(int, drive);
    QFETCH(bool, supported);
    QFETCH(uint, percent);
    QFETCH(quint64, newMaxLBA);
    QFETCH(QByteArray, trace);
    TracedWorkingDir dir;
    FixedModinfo modinfo;
    ScopedSimMachine sim;
    // Drives 0 and 1 share the maker's configuration and differ only in the switch below. Drive 2
    // is the simulator's ordinary one.
    SimAtaDriveConfig config = drive == 2 ? sim_Ata_Drive_Config() : sim_Vornake_Orvik_Drive_Config();
    if (drive == 1)
        config.amac = false;
    sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
    const std::unique_ptr<DeviceInformation> info = refreshed("/dev/sg0");
    QVERIFY(info != nullptr);
    const _tTunableSupportInfo& tunable = info->tunableSupport;
    QCOMPARE(tunable.tunableSupported, supported);
    QCOMPARE(tunable.overProvisioningPercent, percent);
    QCOMPARE(quint64(tunable.newMaxLBA), newMaxLBA);
    // The current limit is filled in only when the change is possible; otherwise this field stays
    // 0 like the rest of the block.
    QCOMPARE(quint64(tunable.currentMaxLBA), quint64(supported ? config.identity.maxLba : 0));
    QCOMPARE(tunable.bytesPerLBA, supported ? 512u : 0u);
    // An empty trace column does not mean that nothing is checked: the name of the query must then
    // not appear at all, so another maker's drive leaves no failure message behind.
    if (trace.isEmpty())
        QVERIFY2(!dir.trace().contains("check_ATA_Orvik_Tunable"), dir.trace().constData());
    else
        QVERIFY2(dir.trace().contains(trace), dir.trace().constData());
}

// The rows take values from the known ranges and the first ones beyond them: 02h, 42h and 84h
// follow 01h, 41h and 83h and must give an unknown state, not that of their neighbour.
void DeviceInformationTest::powerStateFromCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("state");
    const std::pair<int, int> rows[] = {{0x00, POWER_STATE_STANDBY}, {0x01, POWER_STATE_STANDBY},
                                        {0x02, POWER_STATE_UNKNOWN}, {0x40, POWER_STATE_ACTIVE},
                                        {0x41, POWER_STATE_ACTIVE},  {0x42, POWER_STATE_UNKNOWN},
                                        {0x80, POWER_STATE_IDLE},    {0x83, POWER_STATE_IDLE},
                                        {0x84, POWER_STATE_UNKNOWN}, {0xFF, POWER_STATE_ACTIVE_OR_IDLE}};
    // The rows are named by their count in hexadecimal, so 255 appears as "ff" in the test's
    // output.
    for (const auto& row : rows)
        QTest::newRow(QByteArray::number(row.first, 16).constData()) << row.first << row.second;
}

void DeviceInformationTest::powerStateFromCount()
{
    QFETCH(int, count);
    QFETCH(int, state);
    QCOMPARE(int(power_State_From_Check_Power_Mode(static_cast<uint8_t>(count))), state);
}

QTEST_GUILESS_MAIN(DeviceInformationTest)
#include "deviceinformation_test.moc"
