// NVMe drive information against the simulated controller: identity, namespace, features,
// self-test and health values as the controller reports them, and the gatherer's tolerance of
// refused commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drive_info.h"
#include "smart_sim_fixture.h"

namespace
{
// Sets up a simulated controller with known values, gathers its information and checks both the
// record and the admin commands that were sent for it. Most of the tests start from
// full_Controller, change a value or add a fault, open the controller and then call gather. Faults
// and self-test entries go to the open controller, so they have to be added between opening and
// gathering. The parse tests at the end need no controller and hand raw Identify buffers straight
// to the parsers.
std::vector<std::string> names(const char (*list)[MAX_FEATURE_LENGTH], uint8_t count)
{
    return std::vector<std::string>(list, list + count);
}

class DriveInfoNvme : public SmartSimFixture
{
  protected:
    // Uses EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
    // returns a value. After a failure the record is still returned, and the caller's checks run
    // on it.
    nvmeDeviceInformation gather()
    {
        nvmeDeviceInformation info;
        memset(&info, 0xA5, sizeof(info)); // the gatherer zeroes it
        EXPECT_EQ(SUCCESS, get_NVMe_Drive_Information(device.get(), &info)) << log_Text();
        return info;
    }
    // NVMe admin commands of one opcode since the last clear, with their CDW10.
    std::vector<uint32_t> admin_Cdw10(uint8_t opcode) const
    {
        std::vector<uint32_t> found;
        // Keeps the order of the log, so the tests can compare the sequence of commands as well as
        // their number. The queue test keeps I/O commands out, whose opcodes may have the same
        // numbers.
        for (const SimCommandRecord& record : sim->machine().log().all())
            if (record.nvme.present() && record.nvme.queue == 'A' && record.nvme.opcode() == opcode)
                found.push_back(record.nvme.cdw[10]);
        return found;
    }
};

SimNvmeControllerConfig full_Controller()
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // The spaces on both sides must be gone from the gathered model name.
    config.model = "  DrevSim NVMe SSD  ";
    config.version = 0x00010400; // 1.4.0
    // The field counts from zero, so 4 means five power states.
    config.npss = 4;
    config.ctratt = 0x1;  // 128-bit host identifier
    config.oacs = 0x019F; // security, format, firmware, namespaces, self-test, virtualization, doorbell
    config.oncs = 0x002E; // write uncorrectable, DSM, write zeroes, reservations
    config.frmw = 0x16;   // 3 slots
    config.health.criticalWarning = 0;
    config.health.compositeTemperatureKelvin = 318;
    config.health.percentageUsed = 7;
    config.health.availableSpare = 98;
    config.health.availableSpareThreshold = 5;
    config.health.dataUnitsRead = 123456;
    config.health.dataUnitsWritten = 654321;
    config.health.powerOnHours = 4321;
    SimNvmeNamespaceConfig& ns = config.namespaces[0];
    ns.size = 2000000;
    ns.capacity = 1900000;
    ns.utilization = 1000;
    ns.formatIndex = 2;               // 4096 bytes
    // One bit for each type: 0x05 sets bits 0 and 2. The setting below is a type number instead,
    // which is why 3 there selects type 3.
    ns.protectionCapabilities = 0x05; // types 1 and 3
    ns.protectionSettings = 0x03;     // type 3 in use
    return config;
}

TEST_F(DriveInfoNvme, ControllerAndNamespaceFieldsAsTheControllerReports)
{
    open_Nvme(full_Controller());
    const nvmeDeviceInformation info = gather();
    EXPECT_EQ(std::string(info.modelNumber), "DrevSim NVMe SSD");
    EXPECT_EQ(std::string(info.serialNumber), "SIMNVME0000000001");
    EXPECT_EQ(std::string(info.firmwareRevision), "1.0");
    EXPECT_EQ(info.pciVendorID, 0x1B36);
    EXPECT_EQ(info.pciSubsystemVendorID, 0x1AF4);
    EXPECT_EQ(info.ieeeOUI, 0x525400u);
    EXPECT_EQ(info.controllerID, 1);
    EXPECT_EQ(info.versionMajor, 1);
    EXPECT_EQ(info.versionMinor, 4);
    EXPECT_EQ(info.versionTertiary, 0);
    EXPECT_EQ(info.powerStateCount, 5);
    EXPECT_EQ(info.warningTemperatureThreshold, 343);
    EXPECT_EQ(info.criticalTemperatureThreshold, 353);
    // 2000000 blocks of 4096 bytes. The namespace's own capacity further down gives the same
    // number, since it too is worked out from the size and not from the smaller capacity field.
    EXPECT_DOUBLE_EQ(info.totalNVMCapacityBytes, 2000000.0 * 4096);
    EXPECT_EQ(info.maxNamespaces, 1u);
    EXPECT_EQ(info.firmwareSlots, 3);
    EXPECT_TRUE(info.volatileWriteCachePresent);
    EXPECT_TRUE(info.volatileWriteCacheEnabled);
    EXPECT_EQ(info.longSelfTestMinutes, 10u);
    EXPECT_TRUE(info.hostIdentifierSupported);
    EXPECT_FALSE(info.hostIdentifierExtended);
    // Only eight bytes are written out; the other eight are zero by initialisation, and all 16 are
    // compared.
    const uint8_t hostId[16] = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(0, memcmp(info.hostIdentifier, hostId, 16));
    // rfind with position 0 can match at the very start only, so this tests for a prefix.
    EXPECT_EQ(std::string(info.subsystemNQN).rfind("nqn.", 0), 0u) << info.subsystemNQN;

    EXPECT_TRUE(info.namespaceValid);
    // The record keeps the last block address, 2000000 - 1, whereas capacity and utilization below
    // are plain block counts.
    EXPECT_EQ(info.namespaceSize, 1999999u);
    EXPECT_EQ(info.namespaceCapacity, 1900000u);
    EXPECT_EQ(info.namespaceUtilization, 1000u);
    EXPECT_EQ(info.logicalBlockSize, 4096u);
    EXPECT_DOUBLE_EQ(info.nvmCapacityBytes, 2000000.0 * 4096);
    EXPECT_EQ(info.eui64, 0x0025385A01020301ULL);
    EXPECT_EQ(info.nguid[0], 0x00);
    EXPECT_EQ(info.nguid[15], 0x01);

    EXPECT_EQ(names(info.controllerFeatures, info.controllerFeatureCount),
              (std::vector<std::string>{"Sanitize", "TCG", "Format NVM", "Firmware Update", "Namespace Management",
                                        "Device Self Test", "Virtualization Management", "Doorbell Buffer Config"}));
    // The protection types follow the command features, and the type in use carries the mark: type
    // 1 is offered, type 3 is offered and active.
    EXPECT_EQ(
        names(info.namespaceFeatures, info.namespaceFeatureCount),
        (std::vector<std::string>{"Write Uncorrectable", "Dataset Management", "Write Zeros", "Persistent Reservations",
                                  "Protection Type 1", "Protection Type 3 [Enabled]"}));

    EXPECT_TRUE(info.securityProtocols.anyListed);
    EXPECT_TRUE(info.securityProtocols.tcg);
    EXPECT_EQ(info.encryptionSupport, ENCRYPTION_SELF_ENCRYPTING);

    EXPECT_TRUE(info.health.valid);
    EXPECT_EQ(info.health.smartStatus, 0);
    EXPECT_FALSE(info.health.readOnlyMedium);
    EXPECT_EQ(info.health.compositeTemperatureK, 318);
    EXPECT_EQ(info.health.percentageUsed, 7);
    EXPECT_EQ(info.health.availableSpare, 98);
    EXPECT_EQ(info.health.availableSpareThreshold, 5);
    EXPECT_DOUBLE_EQ(info.health.dataUnitsReadD, 123456.0);
    EXPECT_DOUBLE_EQ(info.health.dataUnitsWrittenD, 654321.0);
    EXPECT_DOUBLE_EQ(info.health.powerOnHoursD, 4321.0);
    // The raw counter is kept next to the converted number, lowest byte first: 4321 is 0x10E1, so
    // byte 0 is 0xE1.
    EXPECT_EQ(info.health.powerOnHours[0], 4321 & 0xFF);

    // Controller identify with namespace 0, namespace identify with the record's namespace,
    // features 81h and 06h, logs 06h and 02h of every namespace.
    EXPECT_EQ(admin_Cdw10(0x06), (std::vector<uint32_t>{0x01, 0x00}));
    EXPECT_EQ(admin_Cdw10(0x0A), (std::vector<uint32_t>{0x81, 0x06}));
    std::vector<uint8_t> logs;
    // The low byte of this dword is the log identifier; the bits above carry the transfer length
    // and would upset the comparison.
    for (uint32_t cdw10 : admin_Cdw10(0x02))
        logs.push_back(static_cast<uint8_t>(cdw10 & 0xFF));
    EXPECT_EQ(logs, (std::vector<uint8_t>{0x06, 0x02}));
}

// The newest self-test result: a failure with its LBA, one without, and an unused entry.
TEST_F(DriveInfoNvme, NewestSelfTestResult)
{
    // The status byte holds the test code in its high half and the result in its low half, so 0x27
    // is code 2 with result 7. A result of 0xF marks an unused entry: its code, hours and LBA must
    // come out as 0 although the buffer holds 77 hours and an LBA marked valid.
    struct Case
    {
        uint8_t statusByte;
        uint8_t validBits;
        bool valid;
        uint8_t result, code;
        uint64_t hours, lba;
    } cases[] = {
        {0x27, 0x02, true, 7, 2, 77, 0x123456},               // extended, failed segment, LBA valid
        {0x10, 0x00, true, 0, 1, 77, SELF_TEST_NO_ERROR_LBA}, // short, passed: no LBA
        {0x1F, 0x02, true, 0, 0, 0, 0},                       // unused: only the log is valid
    };
    for (const Case& c : cases)
    {
        // Opened anew for each case, so the entry added below is the newest one.
        open_Nvme(full_Controller());
        std::vector<uint8_t> entry(28, 0);
        entry[0] = c.statusByte;
        // Bit 1 says that the LBA field is valid. The second case leaves it clear, so the LBA
        // bytes filled in below must be ignored and the marker value reported.
        entry[2] = c.validBits;
        entry[4] = 77; // power-on hours
        // The address is stored lowest byte first: 0x56, 0x34, 0x12 read as 0x123456.
        entry[16] = 0x56;
        entry[17] = 0x34;
        entry[18] = 0x12;
        nvme->add_Self_Test_Log_Entry(entry);
        const nvmeDeviceInformation info = gather();
        SCOPED_TRACE(static_cast<int>(c.statusByte));
        EXPECT_EQ(info.lastSelfTest.valid, c.valid);
        EXPECT_EQ(info.lastSelfTest.statusOrResult, c.result);
        EXPECT_EQ(info.lastSelfTest.testCode, c.code);
        EXPECT_EQ(info.lastSelfTest.powerOnHours, c.hours);
        EXPECT_EQ(info.lastSelfTest.errorLBA, c.lba);
    }
}

TEST_F(DriveInfoNvme, RefusedCommandsLeaveTheirFieldsAndTheGatheringGoesOn)
{
    open_Nvme(full_Controller());
    // Get Features of the write cache and the health log refused.
    nvme->faults().add(SimNvmeFault::when([](const SimNvmeFaultView& view) {
                           // The pointer is tested first, as the view may come without a command.
                           // Opcode and feature number are both matched, so the Get Features
                           // command for the host identifier, 0x81, still gets through.
                           return view.command && view.command->admin() && view.command->opcode() == 0x0A &&
                                  (view.command->cdw[10] & 0xFF) == 0x06;
                       }).status(SimNvmeStatus::INVALID_FIELD));
    nvme->faults().add(SimNvmeFault::when([](const SimNvmeFaultView& view) {
                           return view.command && view.command->admin() && view.command->opcode() == 0x02 &&
                                  (view.command->cdw[10] & 0xFF) == 0x02;
                       }).status(SimNvmeStatus::INVALID_LOG_PAGE));
    const nvmeDeviceInformation info = gather();
    EXPECT_FALSE(info.volatileWriteCachePresent); // a cache whose state is unknown is not shown
    EXPECT_FALSE(info.volatileWriteCacheEnabled);
    EXPECT_FALSE(info.health.valid);
    // A health status of 2 means that it is not known, as opposed to 0 for good and 1 for a
    // warning.
    EXPECT_EQ(info.health.smartStatus, 2);
    EXPECT_TRUE(info.namespaceValid);
    EXPECT_EQ(std::string(info.modelNumber), "DrevSim NVMe SSD");
}

TEST_F(DriveInfoNvme, FailedIdentifyLeavesItsPartZero)
{
    open_Nvme(full_Controller());
    // Matches the opcode alone, so the controller and the namespace Identify commands are both
    // refused.
    nvme->faults().add(SimNvmeFault::on_Admin(0x06).status(SimNvmeStatus::INVALID_FIELD));
    const nvmeDeviceInformation info = gather();
    EXPECT_EQ(info.modelNumber[0], '\0');
    EXPECT_FALSE(info.namespaceValid);
    EXPECT_EQ(info.controllerFeatureCount, 0);
    EXPECT_TRUE(info.health.valid); // the health log is read all the same
}

TEST_F(DriveInfoNvme, CriticalWarningAndReadOnlyMedium)
{
    SimNvmeControllerConfig config = full_Controller();
    // This one bit has two effects: any warning makes the status 1, and this bit also marks the
    // medium as read-only.
    config.health.criticalWarning = 0x08;
    open_Nvme(config);
    const nvmeDeviceInformation info = gather();
    EXPECT_EQ(info.health.smartStatus, 1);
    EXPECT_TRUE(info.health.readOnlyMedium);
}

// Parsers of raw Identify data: wrapping counts, the high format index bits, old versions.
TEST(DriveInfoNvmeParse, IdentifyDataEdgeCases)
{
    // A zeroed device structure is enough here, as the Identify bytes come from the buffer.
    tDevice device;
    memset(&device, 0, sizeof(device));
    std::vector<uint8_t> ctrl(4096, 0);
    ctrl[263] = 255; // 256 power states do not fit 8 bits
    nvmeDeviceInformation info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(SUCCESS, get_NVMe_Controller_Identify_Data(&device, &info, ctrl.data(), 4096));
    EXPECT_EQ(info.powerStateCount, 0);
    // The OR is zero only if all three parts are zero.
    EXPECT_EQ(info.versionMajor | info.versionMinor | info.versionTertiary, 0); // 1.1 or older
    EXPECT_EQ(info.controllerFeatureCount, 0);

    // Above 16 formats the index gets two more bits: 0x61 has 1 in its low four bits and 3 in bits
    // 6:5, which gives 3 * 16 + 1 = 0x31. With 16 formats or fewer the same byte means index 1. In
    // the third row the upper bits are zero, so the index is 1 despite the 18 formats.
    struct FormatCase
    {
        uint8_t nlbaf, flbas;
        uint32_t blockSize;
    } formats[] = {
        {15, 0x61, 512},  // 16 formats: bits 6:5 are not index bits
        {17, 0x61, 4096}, // 18 formats: index 0x31
        {17, 0x01, 512},
    };
    for (const FormatCase& f : formats)
    {
        std::vector<uint8_t> ns(4096, 0);
        ns[0] = 0x10; // 16 blocks
        ns[25] = f.nlbaf;
        ns[26] = f.flbas;
        // Format entries are four bytes each from offset 128, and byte 2 holds the block size as a
        // power of two: 9 gives 512 and 12 gives 4096. Filling just entries 1 and 0x31 makes the
        // block size show which one was used.
        ns[128 + 4 * 1 + 2] = 9;
        ns[128 + 4 * 0x31 + 2] = 12;
        memset(&info, 0, sizeof(info));
        ASSERT_EQ(SUCCESS, get_NVMe_Namespace_Identify_Data(&info, ns.data(), 4096));
        EXPECT_EQ(info.logicalBlockSize, f.blockSize) << static_cast<int>(f.nlbaf);
        EXPECT_EQ(info.namespaceSize, 15u);
    }
}

TEST(DriveInfoNvmeParse, RefusesMissingArgumentsAndWrongLengths)
{
    tDevice device;
    memset(&device, 0, sizeof(device));
    // Left without values, because each call must refuse its arguments before it reads the record.
    nvmeDeviceInformation info;
    std::vector<uint8_t> data(4096, 0);
    EXPECT_EQ(BAD_PARAMETER, get_NVMe_Drive_Information(&device, nullptr));
    // One byte short of the 4096 that Identify data has, so the length must match exactly and not
    // just cover the fields in use.
    EXPECT_EQ(BAD_PARAMETER, get_NVMe_Controller_Identify_Data(&device, &info, data.data(), 4095));
    EXPECT_EQ(BAD_PARAMETER, get_NVMe_Controller_Identify_Data(nullptr, &info, data.data(), 4096));
    EXPECT_EQ(BAD_PARAMETER, get_NVMe_Namespace_Identify_Data(&info, data.data(), 512));
    EXPECT_EQ(BAD_PARAMETER, get_NVMe_Namespace_Identify_Data(&info, nullptr, 4096));
    EXPECT_EQ(BAD_PARAMETER, get_NVMe_Log_Data(&device, nullptr));
}
} // namespace
