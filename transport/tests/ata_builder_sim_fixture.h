#pragma once
// A SATA drive on the simulated machine (libata-style SAT layer in front of a simulated ATA
// device), opened into a device record without identification, for the ATA command builder
// tests. What a builder sent is read back from the SG_IO log as the SAT layer decoded the ATA
// PASS-THROUGH CDB, never from the builder's own record.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "sim_drive_fixture.h"
#include "sim_machine.h"

// SG_IO milliseconds of the transport's 15-second default and of "no time-out".
constexpr uint32_t ATA_TEST_DEFAULT_TIMEOUT_MS = 15000;
constexpr uint32_t ATA_TEST_INFINITE_TIMEOUT_MS = 0xFFFFFFFF;
constexpr size_t ATA_TEST_BUFFER_BYTES = 256 * 1024;

// The default drive of the builder tests: a 48-bit drive large enough for any 48-bit LBA the
// tests use, with the optional feature sets the builders reach switched on.
inline SimAtaDriveConfig ata_Builder_Drive_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 0x0000FFFFFFFFFFFEULL;
    config.trim = true;
    config.zerosExt = true;
    config.epc = true;
    config.trustedComputing = true;
    config.securityProtocols = {0x00, 0x01, 0x02};
    return config;
}

inline std::string ata_Stdout_Of(const std::function<void()>& action)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// What the SAT layer should see of the data phase.
struct AtaTransfer
{
    uint8_t protocol = SimSatProtocol::NON_DATA;
    int direction = SG_DXFER_NONE;
    uint32_t bytes = 0; // the SG_IO transfer length
    uint8_t tLength = 0;
    bool bytBlok = false;
    bool tType = false;
};

inline AtaTransfer ata_Non_Data()
{
    return AtaTransfer();
}

// Units of a transfer length carried in a register.
enum class AtaUnit
{
    blocks512,      // T_LENGTH in COUNT, BYT_BLOK, 512-byte blocks
    logicalSectors, // T_LENGTH in COUNT, BYT_BLOK and T_TYPE
    tpsiuBytes,     // T_LENGTH 3 (the SCSI transfer length), bytes
    tpsiuBlocks,    // T_LENGTH 3 with BYT_BLOK
};

inline AtaTransfer ata_Transfer(uint8_t protocol, bool in, uint32_t bytes, AtaUnit unit)
{
    AtaTransfer transfer;
    transfer.protocol = protocol;
    transfer.direction = in ? SG_DXFER_FROM_DEV : SG_DXFER_TO_DEV;
    transfer.bytes = bytes;
    transfer.tLength = (unit == AtaUnit::tpsiuBytes || unit == AtaUnit::tpsiuBlocks) ? 3 : 2;
    transfer.bytBlok = unit != AtaUnit::tpsiuBytes;
    transfer.tType = unit == AtaUnit::logicalSectors;
    return transfer;
}

// Expected registers; `lba` holds what the CDB carries (for a 28-bit command bits 23:0, with
// bits 27:24 in the device register).
inline SimAtaTaskFile ata_Registers(uint8_t command, uint16_t feature, uint16_t count, uint64_t lba, uint8_t device,
                                    uint32_t aux = 0)
{
    SimAtaTaskFile taskFile;
    taskFile.command = command;
    taskFile.feature = feature;
    taskFile.count = count;
    taskFile.lba = lba;
    taskFile.device = device;
    taskFile.aux = aux;
    return taskFile;
}

// One builder call and what must reach the drive.
struct AtaBuilderCase
{
    const char* label;
    std::function<eReturnValues(tDevice*, uint8_t*)> send; // gets a buffer of ATA_TEST_BUFFER_BYTES
    SimAtaTaskFile registers;
    unsigned cdbSize; // 12 for 28-bit, 16 for 48-bit, 32 for complete commands (on this SAT layer)
    AtaTransfer transfer;
    uint32_t timeoutMs;
    eReturnValues result; // what the drive's answer makes of it
    const char* announce; // the first line printed at verbosity 2
    const char* resultName;
    uint8_t multipleCount;
};

// A command sent in a 12-byte CDB (28-bit registers), with no multiple count.
inline AtaBuilderCase ata_Cdb12_Case(const char* label, std::function<eReturnValues(tDevice*, uint8_t*)> send,
                                     const SimAtaTaskFile& registers, const AtaTransfer& transfer, uint32_t timeoutMs,
                                     eReturnValues result, const char* announce, const char* resultName)
{
    return AtaBuilderCase{label, std::move(send), registers, 12, transfer, timeoutMs, result, announce, resultName, 0};
}

class AtaBuilderSimFixture : public SimDriveFixture
{
  protected:
    void SetUp() override { open_Drive(ata_Builder_Drive_Config()); }
    void TearDown() override { close_Drive(); }

    // (Re)creates the machine with one SATA drive of this configuration and opens it as the
    // identification would leave a SATA drive with UDMA: passthrough SAT, no legacy device bits.
    void open_Drive(const SimAtaDriveConfig& config, const SimSatConfig& satConfig = SimSatConfig())
    {
        close_Drive();
        SimSataDrive added = new_Machine().add_Sata_Ahci_Ata_Disk(SimNodes(), config, satConfig);
        sat = &added.sat;
        ata = &added.ata;
        open_Record(device, "/dev/sg0", SimOpeningNotes::shown, DEVICE_SCAN_OPEN_HANDLE_ONLY);
        if (HasFatalFailure())
            return;
        device.driveInfo.driveType = ATA_DRIVE;
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
        device.driveInfo.logicalBlockSize = config.identity.logicalBlockSize;
        device.driveInfo.maxLba = config.identity.maxLba;
        device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = true;
        device.driveInfo.ataCapabilityFlags.multipleSectorCount = config.maxMultiple;
        clear_Logs();
    }

    void close_Drive()
    {
        close_Machine();
        sat = nullptr;
        ata = nullptr;
    }

    void clear_Logs()
    {
        sim->machine().log().clear();
        ata->clear_Commands();
        sat->clear_Records();
    }

    // The ATA PASS-THROUGH commands sent since the last clear, decoded.
    std::vector<SimAtaLogEntry> sent() { return sim_Ata_Log(sim->machine().log()); }
    size_t sg_Io_Count() { return sim->machine().log().sg_Io().size(); }
    std::string log_Text() { return sim->machine().log().text(); }

    // Runs each case at verbosity 2 and checks, as the SAT layer decoded them: registers, CDB
    // size, protocol and transfer fields, the SG_IO direction, length and time-out, the data that
    // went out, the result, and the two console lines.
    void check_Cases(const std::vector<AtaBuilderCase>& cases)
    {
        for (const AtaBuilderCase& row : cases)
        {
            SCOPED_TRACE(row.label);
            std::vector<uint8_t> buffer(ATA_TEST_BUFFER_BYTES);
            for (size_t i = 0; i < buffer.size(); ++i)
            {
                buffer[i] = static_cast<uint8_t>(i * 7 + 3);
            }
            clear_Logs();
            device.verbosity = VERBOSITY_COMMAND_NAMES;
            eReturnValues ret = UNKNOWN;
            const std::string out = ata_Stdout_Of([&] { ret = row.send(&device, buffer.data()); });
            device.verbosity = VERBOSITY_QUIET;

            EXPECT_EQ(row.result, ret);
            const std::vector<SimAtaLogEntry> entries = sent();
            ASSERT_EQ(1u, entries.size()) << log_Text();
            const SimAtaLogEntry& entry = entries.front();
            expect_Registers(row.registers, entry.ata.taskFile, entry.text());
            EXPECT_EQ(row.cdbSize, entry.ata.cdbSize) << entry.text();
            EXPECT_EQ(row.transfer.protocol, entry.ata.protocol) << entry.text();
            EXPECT_EQ(row.multipleCount, entry.ata.multipleCount) << entry.text();
            EXPECT_EQ(row.transfer.tLength, entry.ata.tLength) << entry.text();
            if (row.transfer.tLength != 0)
            {
                EXPECT_EQ(row.transfer.direction == SG_DXFER_FROM_DEV, entry.ata.tDir) << entry.text();
                EXPECT_EQ(row.transfer.bytBlok, entry.ata.bytBlok) << entry.text();
                EXPECT_EQ(row.transfer.tType, entry.ata.tType) << entry.text();
            }
            EXPECT_EQ(row.transfer.direction, entry.scsi.direction) << entry.text();
            EXPECT_EQ(row.transfer.bytes, entry.scsi.dxferLen) << entry.text();
            EXPECT_EQ(row.timeoutMs, entry.scsi.timeoutMs) << entry.text();
            if (row.transfer.direction == SG_DXFER_TO_DEV)
            {
                // A case may have put its own parameter data into the buffer.
                const std::vector<uint8_t> expected(buffer.begin(), buffer.begin() + row.transfer.bytes);
                EXPECT_TRUE(expected == entry.scsi.dataOut) << "the caller's buffer did not go out";
            }
            EXPECT_EQ(0u, out.rfind(std::string(row.announce) + "\n", 0)) << out;
            EXPECT_NE(std::string::npos, out.find(std::string(row.resultName) + " returning: ")) << out;
        }
    }

    static void expect_Registers(const SimAtaTaskFile& expected, const SimAtaTaskFile& actual, const std::string& text)
    {
        EXPECT_EQ(expected.command, actual.command) << text;
        EXPECT_EQ(expected.feature, actual.feature) << text;
        EXPECT_EQ(expected.count, actual.count) << text;
        EXPECT_EQ(expected.lba, actual.lba) << text;
        EXPECT_EQ(expected.device, actual.device) << text;
        EXPECT_EQ(expected.icc, actual.icc) << text;
        EXPECT_EQ(expected.aux, actual.aux) << text;
    }

    // Each call answers BAD_PARAMETER, sends nothing and prints nothing at verbosity 2.
    void check_Refused(const std::vector<std::pair<const char*, std::function<eReturnValues(tDevice*)>>>& calls)
    {
        for (const auto& call : calls)
        {
            SCOPED_TRACE(call.first);
            clear_Logs();
            device.verbosity = VERBOSITY_COMMAND_NAMES;
            eReturnValues ret = UNKNOWN;
            const std::string out = ata_Stdout_Of([&] { ret = call.second(&device); });
            device.verbosity = VERBOSITY_QUIET;
            EXPECT_EQ(BAD_PARAMETER, ret);
            EXPECT_EQ(0u, sg_Io_Count()) << log_Text();
            EXPECT_EQ("", out);
        }
    }

    SimSatLayer* sat = nullptr;
    SimAtaDevice* ata = nullptr;
    tDevice device = tDevice();
};
