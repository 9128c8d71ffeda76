// The CHS and obsolete ATA commands, sent to a simulated SATA drive through the kernel-style SAT
// layer: what is checked is the ATA PASS-THROUGH CDB as the simulated machine decoded it (task
// file, protocol, T_LENGTH, BYT_BLOK, T_TYPE, T_DIR) and the SG_IO data phase around it.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ata_legacy_cmds.h"
#include "captured_stdout.h"
#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"

namespace
{
// Expected SG_IO timeout, in milliseconds, for the table rows other than write same. A change to
// the builders' default shows up as a mismatch in these rows.
constexpr uint32_t DEFAULT_TIMEOUT_MS = 15000;
// Write same can cover the whole drive, so its rows expect the largest 32-bit value in place of
// the usual 15 seconds.
constexpr uint32_t NO_TIMEOUT_MS = UINT32_MAX;
// Must hold the longest transfer that really goes out, 300 sectors of 512 bytes, or 153600 bytes.
// The refusal table names longer lengths, which works only because those calls must return before
// the buffer is touched.
constexpr size_t BUFFER_SIZE = 256 * 1024;

namespace P = SimSatProtocol;

// One builder call and the command that must reach the drive.
struct LegacyCase
{
    const char* label;
    std::function<void(tDevice&)> setup; // may be empty
    // Receives the shared device and the fixture's buffer. run_Cases drops the returned value, so
    // a row says nothing about whether the simulated drive accepted the command.
    std::function<eReturnValues(tDevice*, uint8_t*)> send;
    uint8_t command;
    uint16_t feature;
    uint16_t count;
    uint64_t lba; // the six LBA registers, bits 7:0 first
    // CHS forms expect A0h plus the head in the low nibble, LBA forms E0h plus LBA bits 27:24.
    // Device 1 adds 10h, so head 5 gives A5h on device 0 and B5h on device 1.
    uint8_t deviceRegister;
    bool extend;
    uint8_t protocol;
    // Base-2 logarithm of the drive's sectors-per-block setting, nonzero only for read and write
    // multiple. The default setting of 16 gives 4.
    uint8_t multipleCount;
    uint8_t tLength; // 0 none, 2 count, 3 TPSIU
    // This and tType are compared only when tLength is nonzero. Together they give the unit of the
    // length: bytes when bytBlok is false, otherwise 512-byte blocks, or logical sectors when
    // tType is also true.
    bool bytBlok;
    bool tType;
    int sgDirection;
    // Bytes in the SG_IO data phase. It is checked apart from count because the two can differ: a
    // 1300-byte write multiple has count 2 but still hands over all 1300 bytes.
    uint32_t dxferLen;
    uint32_t timeoutMs;
    // Must be the whole first line printed. The row leaves out the line end, which run_Cases adds.
    const char* announce;
    const char* resultName;
};

// Each test gets its own simulated machine with one SATA disk and a tDevice opened on it. Tests
// change the drive facts in the tDevice, call a builder, then read from the machine's log what
// arrived at the drive.
class AtaLegacyCmds : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The machine has to exist before get_Device, which opens a path that only the simulation
        // provides here.
        sim = std::make_unique<ScopedSimMachine>();
        SimSataDrive drive = sim->machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"});
        ata = &drive.ata;
        // The parentheses value-initialise the structure, so the calls below do not start from
        // indeterminate members.
        device.reset(new tDevice());
        ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
        // Only the handle is opened, so the facts the builders depend on are written by hand in
        // reset_Drive_Facts. The flag is cleared again after the open so that it cannot influence
        // the commands under test.
        device->deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", device.get()));
        device->deviceScanFlags = 0;
        reset_Drive_Facts();
        buffer.assign(BUFFER_SIZE, 0);
        // Since 13 is odd, every run of 256 bytes holds all 256 values, starting 5, 18, 31. A
        // zeroed buffer, or one sent from a slightly wrong offset, therefore fails the data-out
        // comparison.
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<uint8_t>(i * 13 + 5);
        // Drops whatever opening the device logged, so a test that counts commands sees only its
        // own.
        sim->machine().log().clear();
    }
    void TearDown() override
    {
        // The handle belongs to the simulated machine, so it is closed while that machine still
        // exists. Reversing these two steps would close it with nothing behind it.
        close_Device(device.get());
        sim.reset();
    }

    // What identification of a parallel-style drive would have left; each case changes it.
    void reset_Drive_Facts()
    {
        // A reference, so the assignments below change the device itself and not a copy.
        tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
        // Picks the UDMA protocol for DMA commands. Rows that need plain DMA, or no DMA at all,
        // override it in their setup.
        caps.dmaMode = ATA_DMA_MODE_UDMA;
        caps.isDevice1 = false;
        caps.multipleSectorCount = 16;
        caps.noLegacyDeviceHeadBits = true; // the legacy family sets A0h regardless
        // The write builders divide the byte length by this size to get the sector count: 4096
        // bytes make 8 sectors here and 1 on a 4096-byte drive.
        device->driveInfo.logicalBlockSize = 512;
        device->verbosity = VERBOSITY_QUIET;
    }

    // Runs each case at verbosity 2 on a fresh drive state.
    void run_Cases(const std::vector<LegacyCase>& cases)
    {
        for (const LegacyCase& row : cases)
        {
            SCOPED_TRACE(row.label);
            // Reset comes before the row's setup. In the other order the setup would be wiped out,
            // and without the reset a 4096-byte sector size or the device 1 bit would leak into
            // the next row.
            reset_Drive_Facts();
            sim->machine().log().clear();
            if (row.setup)
                row.setup(*device);
            // Command names are printed from this level on. It is raised just around the call, so
            // the captured text is that of a single builder.
            device->verbosity = VERBOSITY_COMMAND_NAMES;
            const std::string out = stdout_Of([&] { row.send(device.get(), buffer.data()); });
            device->verbosity = VERBOSITY_QUIET;

            const std::vector<SimAtaLogEntry> entries = sent();
            // Exactly one command must arrive, which also rules out a retry or a fallback to
            // another opcode. ASSERT returns from this helper, so a failure here skips the
            // remaining rows too; the EXPECT checks below let them go on.
            ASSERT_EQ(1u, entries.size());
            const SimAtaLogEntry& entry = entries.front();
            const SimAtaPassThrough& cdb = entry.ata;
            // The decoded fields mean something only if the CDB was recognised as an ATA
            // PASS-THROUGH, so this has to hold before they are compared.
            ASSERT_TRUE(cdb.valid) << entry.text();
            EXPECT_EQ(row.command, cdb.taskFile.command) << entry.text();
            EXPECT_EQ(row.feature, cdb.taskFile.feature) << entry.text();
            EXPECT_EQ(row.count, cdb.taskFile.count) << entry.text();
            EXPECT_EQ(row.lba, cdb.taskFile.lba) << entry.text();
            EXPECT_EQ(row.deviceRegister, cdb.taskFile.device) << entry.text();
            EXPECT_EQ(row.extend, cdb.extend) << entry.text();
            EXPECT_FALSE(cdb.extBytesIgnored) << entry.text();
            EXPECT_EQ(row.protocol, cdb.protocol) << entry.text();
            EXPECT_EQ(row.multipleCount, cdb.multipleCount) << entry.text();
            EXPECT_EQ(row.tLength, cdb.tLength) << entry.text();
            // With T_LENGTH 0 no data moves, so the unit and direction bits carry no meaning and
            // are not compared.
            if (row.tLength != 0)
            {
                EXPECT_EQ(row.bytBlok, cdb.bytBlok) << entry.text();
                EXPECT_EQ(row.tType, cdb.tType) << entry.text();
                // T_DIR is set for transfers from the device. Deriving it from the SG_IO direction
                // ties the two together, so a CDB that disagrees with its own data phase fails.
                EXPECT_EQ(row.sgDirection == SG_DXFER_FROM_DEV, cdb.tDir) << entry.text();
            }
            EXPECT_EQ(row.sgDirection, entry.scsi.direction) << entry.text();
            EXPECT_EQ(row.dxferLen, entry.scsi.dxferLen) << entry.text();
            EXPECT_EQ(row.timeoutMs, entry.scsi.timeoutMs) << entry.text();
            if (row.sgDirection == SG_DXFER_TO_DEV)
            {
                // Compares just the bytes the command should send, counted from the start of the
                // caller's buffer.
                const std::vector<uint8_t> expected(buffer.begin(), buffer.begin() + row.dxferLen);
                EXPECT_TRUE(expected == entry.scsi.dataOut) << "the caller's buffer did not go out";
            }
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. The added line end stops a longer name from passing for a shorter one,
            // such as a title with more text after it.
            EXPECT_EQ(0u, out.rfind(std::string(row.announce) + "\n", 0)) << out;
            // The closing line must be there, but the result printed after the colon is left open.
            EXPECT_NE(std::string::npos, out.find(std::string(row.resultName) + " returning: ")) << out;
        }
    }

    // Log entries for sg0 decoded as ATA commands, returned as a fresh vector. Take it after the
    // call under test, since it does not follow the log.
    std::vector<SimAtaLogEntry> sent() { return sim_Ata_Log(sim->machine().log(), "/dev/sg0"); }
    // Counts every SG_IO in the log, decoded as ATA or not. The refusal test uses it so that no
    // kind of command can slip past.
    size_t sg_Io_Count() { return sim->machine().log().sg_Io().size(); }
    std::string trace() { return sim->machine().log().text(); }

    std::unique_ptr<ScopedSimMachine> sim;
    // Not owned. It points into the drive held by sim and must not be used once TearDown has reset
    // that.
    SimAtaDevice* ata = nullptr;
    std::unique_ptr<tDevice> device;
    std::vector<uint8_t> buffer;
};

// The cylinder fills LBA bits 23:8, the sector bits 7:0, and the head goes to the device register.
// Cylinder 1234h, head 5, sector 11h thus becomes 123411h with device A5h, for the 28-bit and the
// ext opcodes alike.
TEST_F(AtaLegacyCmds, SectorCommandsByChs)
{
    const auto device1 = [](tDevice& d) { d.driveInfo.ataCapabilityFlags.isDevice1 = true; };
    // Same opcode as on a UDMA drive, but the protocol field must change from UDMA to DMA.
    const auto dma = [](tDevice& d) { d.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_DMA; };
    const auto sectors4k = [](tDevice& d) { d.driveInfo.logicalBlockSize = 4096; };
    // Reads are given a count, writes derive it from the byte length. A 28-bit read of 256 sectors
    // is sent as 0, the ATA encoding of 256, while an ext command carries 300 as it is. FUA
    // opcodes exist only in 48-bit form, so asking for FUA without ext still gives CAh, whereas
    // ext gives 3Dh instead of 35h. Writing 1300 bytes counts 1300 / 512 = 2 sectors.
    const std::vector<LegacyCase> cases = {
        {"read multiple, 28-bit", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Multiple_CHS(d, 0x1234, 5, 0x11, b, 8, 4096, false); },
         0xC4, 0, 0x08, 0x123411, 0xA5, false, P::PIO_DATA_IN, 4, 2, true, true, SG_DXFER_FROM_DEV, 4096,
         DEFAULT_TIMEOUT_MS, "Sending ATA Read Multiple (CHS)", "Read Multiple (CHS)"},
        {"read multiple ext on device 1", device1,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Multiple_CHS(d, 0x1234, 5, 0x11, b, 8, 4096, true); },
         0x29, 0, 0x0008, 0x123411, 0xB5, true, P::PIO_DATA_IN, 4, 2, true, true, SG_DXFER_FROM_DEV, 4096,
         DEFAULT_TIMEOUT_MS, "Sending ATA Read Multiple Ext (CHS)", "Read Multiple Ext (CHS)"},
        {"read sectors, 256 sectors sent as 0", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Sectors_CHS(d, 2, 15, 63, b, 256, 131072, false); }, 0x20,
         0, 0x00, 0x00023F, 0xAF, false, P::PIO_DATA_IN, 0, 2, true, true, SG_DXFER_FROM_DEV, 131072,
         DEFAULT_TIMEOUT_MS, "Sending ATA Read Sectors (CHS)", "Read Sectors (CHS)"},
        {"read sectors ext, 300 sectors", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Sectors_CHS(d, 0xFFFF, 0, 1, b, 300, 153600, true); },
         0x24, 0, 300, 0xFFFF01, 0xA0, true, P::PIO_DATA_IN, 0, 2, true, true, SG_DXFER_FROM_DEV, 153600,
         DEFAULT_TIMEOUT_MS, "Sending ATA Read Sectors Ext (CHS)", "Read Sectors Ext (CHS)"},
        {"read DMA on a UDMA drive", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_DMA_CHS(d, 100, 3, 7, b, 2, 1024, false); }, 0xC8, 0, 2,
         0x006407, 0xA3, false, P::UDMA_DATA_IN, 0, 2, true, true, SG_DXFER_FROM_DEV, 1024, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read DMA (CHS)", "Read DMA (CHS)"},
        {"read DMA ext on a DMA drive", dma,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_DMA_CHS(d, 100, 3, 7, b, 2, 1024, true); }, 0x25, 0, 2,
         0x006407, 0xA3, true, P::DMA, 0, 2, true, true, SG_DXFER_FROM_DEV, 1024, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read DMA Ext (CHS)", "Read DMA Ext (CHS)"},
        {"write DMA of 4096 bytes: count 8", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_DMA_CHS(d, 1, 2, 3, b, 4096, false, false); }, 0xCA, 0, 8,
         0x000103, 0xA2, false, P::UDMA_DATA_OUT, 0, 2, true, true, SG_DXFER_TO_DEV, 4096, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write DMA (CHS)", "Write DMA (CHS)"},
        {"write DMA with FUA but 28-bit keeps CAh", dma,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_DMA_CHS(d, 1, 2, 3, b, 4096, false, true); }, 0xCA, 0, 8,
         0x000103, 0xA2, false, P::DMA, 0, 2, true, true, SG_DXFER_TO_DEV, 4096, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write DMA (CHS)", "Write DMA (CHS)"},
        {"write DMA ext FUA", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_DMA_CHS(d, 1, 2, 3, b, 4096, true, true); }, 0x3D, 0, 8,
         0x000103, 0xA2, true, P::UDMA_DATA_OUT, 0, 2, true, true, SG_DXFER_TO_DEV, 4096, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write DMA Ext (CHS)", "Write DMA Ext (CHS)"},
        {"write DMA ext without FUA", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_DMA_CHS(d, 1, 2, 3, b, 4096, true, false); }, 0x35, 0, 8,
         0x000103, 0xA2, true, P::UDMA_DATA_OUT, 0, 2, true, true, SG_DXFER_TO_DEV, 4096, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write DMA Ext (CHS)", "Write DMA Ext (CHS)"},
        {"write multiple: partial sector dropped", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Multiple_CHS(d, 9, 1, 1, b, 1300, false, false); }, 0xC5,
         0, 2, 0x000901, 0xA1, false, P::PIO_DATA_OUT, 4, 2, true, true, SG_DXFER_TO_DEV, 1300, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Multiple (CHS)", "Write Multiple (CHS)"},
        {"write multiple ext FUA on 4096-byte sectors", sectors4k,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Multiple_CHS(d, 9, 1, 1, b, 8192, true, true); }, 0xCE, 0,
         2, 0x000901, 0xA1, true, P::PIO_DATA_OUT, 4, 2, true, true, SG_DXFER_TO_DEV, 8192, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Multiple Ext (CHS)", "Write Multiple Ext (CHS)"},
        {"write sectors ext, 300 sectors", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Sectors_CHS(d, 0, 0, 1, b, 300 * 512, true); }, 0x34, 0,
         300, 0x000001, 0xA0, true, P::PIO_DATA_OUT, 0, 2, true, true, SG_DXFER_TO_DEV, 300 * 512, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Sectors Ext (CHS)", "Write Sectors Ext (CHS)"},
        {"write sectors", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Sectors_CHS(d, 0x0302, 4, 9, b, 512, false); }, 0x30, 0,
         1, 0x030209, 0xA4, false, P::PIO_DATA_OUT, 0, 2, true, true, SG_DXFER_TO_DEV, 512, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Sectors (CHS)", "Write Sectors (CHS)"},
    };
    run_Cases(cases);
}

// These commands differ in how the transfer length is described. A long transfer of 516 bytes is
// no whole number of blocks while its count register says 1, so the length has to come from the
// transport (T_LENGTH 3).
TEST_F(AtaLegacyCmds, VerifyLongSameAndPositioning)
{
    // Shows that write verify ignores the logical sector size: 8192 bytes still count as 16 blocks
    // of 512, with T_TYPE 0.
    const auto sectors4k = [](tDevice& d) { d.driveInfo.logicalBlockSize = 4096; };
    // In LBA form the address is split: 0FEDCBA9h puts EDCBA9h in the LBA registers and Fh in the
    // low nibble of the device register, giving EFh. Retry is chosen by opcode: 22h or 23h for
    // read long, 32h or 33h for write long, 40h or 41h for verify.
    const std::vector<LegacyCase> cases = {
        {"read verify", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Read_Verify_Sectors_CHS(d, false, 16, 0x0102, 6, 12); }, 0x40, 0,
         16, 0x01020C, 0xA6, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read Verify Sectors (CHS)", "Read Verify Sectors (CHS)"},
        {"read verify ext", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Read_Verify_Sectors_CHS(d, true, 0x0201, 0x0102, 6, 12); }, 0x42,
         0, 0x0201, 0x01020C, 0xA6, true, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read Verify Sectors Ext (CHS)", "Read Verify Sectors Ext (CHS)"},
        {"read verify without retry by CHS", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Read_Verify_Sectors_No_Retry_CHS(d, 0, 7, 2, 3); }, 0x41, 0, 0,
         0x000703, 0xA2, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read Verify Sectors - No Retry (CHS)", "Read Verify Sectors - No Retry (CHS)"},
        {"read verify without retry by LBA", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Read_Verify_Sectors_No_Retry(d, 200, 0x0FEDCBA9); }, 0x41, 0, 200,
         0xEDCBA9, 0xEF, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read Verify Sectors - No Retry", "Read Verify Sectors - No Retry"},
        {"write verify counts 512-byte blocks on a 4096-byte drive", sectors4k,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Verify_CHS(d, 5, 1, 2, b, 8192); }, 0x3C, 0, 16, 0x000502,
         0xA1, false, P::PIO_DATA_OUT, 0, 2, true, false, SG_DXFER_TO_DEV, 8192, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Verify (CHS)", "Write Verify (CHS)"},
        {"write verify by LBA", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Verify(d, 0x01234567, b, 1024); }, 0x3C, 0, 2, 0x234567,
         0xE1, false, P::PIO_DATA_OUT, 0, 2, true, false, SG_DXFER_TO_DEV, 1024, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Verify", "Write Verify"},
        {"read long with retries", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Long_CHS(d, true, 0x10, 2, 5, b, 516); }, 0x22, 0, 1,
         0x001005, 0xA2, false, P::PIO_DATA_IN, 0, 3, false, false, SG_DXFER_FROM_DEV, 516, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read Long (CHS)", "Read Long (CHS)"},
        {"read long without retries by LBA", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Long(d, false, 0x00ABCDEF, b, 516); }, 0x23, 0, 1,
         0xABCDEF, 0xE0, false, P::PIO_DATA_IN, 0, 3, false, false, SG_DXFER_FROM_DEV, 516, DEFAULT_TIMEOUT_MS,
         "Sending ATA Read Long", "Read Long"},
        {"write long with retries", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Long_CHS(d, true, 0x10, 2, 5, b, 516); }, 0x32, 0, 1,
         0x001005, 0xA2, false, P::PIO_DATA_OUT, 0, 3, false, false, SG_DXFER_TO_DEV, 516, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Long (CHS)", "Write Long (CHS)"},
        {"write long without retries by LBA", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Long(d, false, 0x0A000001, b, 520); }, 0x33, 0, 1,
         0x000001, 0xEA, false, P::PIO_DATA_OUT, 0, 3, false, false, SG_DXFER_TO_DEV, 520, DEFAULT_TIMEOUT_MS,
         "Sending ATA Write Long", "Write Long"},
        {"write same of a range by CHS", nullptr,
         [](tDevice* d, uint8_t* b) {
             // The count register holds the length of the range, 10 sectors, while only 512 bytes
             // of pattern go out. The length therefore cannot come from count, and T_LENGTH is 3.
             return ata_Legacy_Write_Same_CHS(d, ATA_LEGACY_WRITE_SAME_RANGE, 10, 0x0203, 4, 8, b, 512);
         },
         0xE9, 0x22, 10, 0x020308, 0xA4, false, P::PIO_DATA_OUT, 0, 3, false, false, SG_DXFER_TO_DEV, 512,
         NO_TIMEOUT_MS, "Sending ATA Write Same (CHS), subcommand 22h", "Write Same (CHS)"},
        {"write same of the whole drive by CHS", nullptr,
         [](tDevice* d, uint8_t* b) {
             // Count 10 and address 0203h/4/8 are passed on purpose: for the whole drive they must
             // be dropped, leaving count 1, address 0 and device A0h. As count now matches the
             // single 512-byte block, T_LENGTH goes back to 2.
             return ata_Legacy_Write_Same_CHS(d, ATA_LEGACY_WRITE_SAME_ALL, 10, 0x0203, 4, 8, b, 512);
         },
         0xE9, 0xDD, 1, 0, 0xA0, false, P::PIO_DATA_OUT, 0, 2, true, false, SG_DXFER_TO_DEV, 512, NO_TIMEOUT_MS,
         "Sending ATA Write Same (CHS), subcommand DDh", "Write Same (CHS)"},
        {"write same of a range by LBA", nullptr,
         [](tDevice* d, uint8_t* b) {
             // A range count of 0 goes out unchanged. Address 03000400h leaves 000400h in the
             // registers and 3 in the device nibble, so E3h.
             return ata_Legacy_Write_Same(d, ATA_LEGACY_WRITE_SAME_RANGE, 0, 0x03000400, b, 512);
         },
         0xE9, 0x22, 0, 0x000400, 0xE3, false, P::PIO_DATA_OUT, 0, 3, false, false, SG_DXFER_TO_DEV, 512, NO_TIMEOUT_MS,
         "Sending ATA Write Same, subcommand 22h", "Write Same"},
        {"write same of the whole drive keeps the LBA mode bit", nullptr,
         [](tDevice* d, uint8_t* b) {
             // The address is cleared together with its top nibble, turning E3h into E0h, but the
             // bit that selects LBA addressing must survive.
             return ata_Legacy_Write_Same(d, ATA_LEGACY_WRITE_SAME_ALL, 0, 0x03000400, b, 512);
         },
         0xE9, 0xDD, 1, 0, 0xE0, false, P::PIO_DATA_OUT, 0, 2, true, false, SG_DXFER_TO_DEV, 512, NO_TIMEOUT_MS,
         "Sending ATA Write Same, subcommand DDh", "Write Same"},
        {"seek by LBA", nullptr, [](tDevice* d, uint8_t*) { return ata_Legacy_Seek(d, 0x0ABCDEF1, 0); }, 0x70, 0, 0,
         0xBCDEF1, 0xEA, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Seek", "Seek"},
        {"seek by CHS keeps only the low nibble", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Seek_CHS(d, 0x0100, 9, 1, 0x1F); }, 0x7F, 0, 0, 0x010001, 0xA9,
         false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS, "Sending ATA Seek (CHS)",
         "Seek (CHS)"},
        {"recalibrate by CHS", nullptr, [](tDevice* d, uint8_t*) { return ata_Legacy_Recalibrate(d, 0x3, true); }, 0x13,
         0, 0, 0x000001, 0xA0, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Recalibrate (CHS)", "Recalibrate (CHS)"},
        {"recalibrate by LBA on device 1", [](tDevice& d) { d.driveInfo.ataCapabilityFlags.isDevice1 = true; },
         [](tDevice* d, uint8_t*) { return ata_Legacy_Recalibrate(d, 0, false); }, 0x10, 0, 0, 0, 0xF0, false,
         P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS, "Sending ATA Recalibrate",
         "Recalibrate"},
    };
    // The seek and recalibrate rows put the low nibble of an argument into the opcode: 70h with
    // 1Fh gives 7Fh, and 10h with 3 gives 13h. Recalibrate by CHS also sets sector 1, since CHS
    // sectors count from 1, while the LBA form sends address 0.
    run_Cases(cases);
}

TEST_F(AtaLegacyCmds, FormatSetMaxIdentifyAndPowerMode)
{
    // The last argument of both set max calls ends up in the count register, true as 1 and false
    // as 0. Identify DMA follows the drive's DMA mode but counts one 512-byte block, so T_TYPE is
    // 0.
    const std::vector<LegacyCase> cases = {
        {"format track without data", nullptr,
         [](tDevice* d, uint8_t* b) {
             // Five different bytes show where each argument lands: feature 12h, count 34h, then
             // LBA bits 7:0, 15:8 and 23:16, which read together as 9A7856h. With the no-data
             // protocol the buffer is passed but nothing is transferred.
             return ata_Legacy_Format_Track(d, 0x12, 0x34, 0x56, 0x78, 0x9A, b, 0, ATA_PROTOCOL_NO_DATA, false);
         },
         0x50, 0x12, 0x34, 0x9A7856, 0xA0, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Format Track (CHS)", "Format Track (CHS)"},
        {"format track with its descriptor in LBA mode", nullptr,
         [](tDevice* d, uint8_t* b) {
             // Count 20h is unrelated to the 512 bytes sent, so the length comes from the
             // transport. The final true selects LBA mode, changing device A0h to E0h.
             return ata_Legacy_Format_Track(d, 0, 0x20, 1, 2, 3, b, 512, ATA_PROTOCOL_PIO, true);
         },
         0x50, 0, 0x20, 0x030201, 0xE0, false, P::PIO_DATA_OUT, 0, 3, false, false, SG_DXFER_TO_DEV, 512,
         DEFAULT_TIMEOUT_MS, "Sending ATA Format Track", "Format Track"},
        {"set max by CHS, volatile", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Set_Max_Address_CHS(d, 0x3FFF, 15, 63, true); }, 0xF9, 0, 1,
         0x3FFF3F, 0xAF, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Set Max (CHS)", "Set Max (CHS)"},
        {"set max ext by CHS", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Set_Max_Address_Ext_CHS(d, 0x3FFF, 15, 63, false); }, 0x37, 0, 0,
         0x3FFF3F, 0xAF, true, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Set Native Max Address Ext (CHS)", "Set Native Max Address Ext (CHS)"},
        {"identify device DMA", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Identify_Device_DMA(d, b, 512); }, 0xEE, 0, 1, 0, 0xA0, false,
         P::UDMA_DATA_IN, 0, 2, true, false, SG_DXFER_FROM_DEV, 512, DEFAULT_TIMEOUT_MS,
         "Sending ATA Identify DMA command", "Identify DMA"},
        {"check power mode 98h", nullptr, [](tDevice* d, uint8_t* b) { return ata_Legacy_Check_Power_Mode(d, b); },
         0x98, 0, 0, 0, 0xA0, false, P::NON_DATA, 0, 0, false, false, SG_DXFER_NONE, 0, DEFAULT_TIMEOUT_MS,
         "Sending ATA Check Power Mode (Legacy 98h)", "Check Power Mode (Legacy 98h)"},
    };
    run_Cases(cases);
}

// The CDB has three bits for this value, so it holds 0 to 7 and stands for a power of two.
TEST_F(AtaLegacyCmds, MultipleCountIsLog2OfTheSetting)
{
    const struct
    {
        // Settings that are no power of two round down: 3 gives 1 and 255 gives 7. Zero has no
        // logarithm and must give 0.
        uint8_t setting, multipleCount;
    } rows[] = {{16, 4}, {1, 0}, {0, 0}, {3, 1}, {128, 7}, {255, 7}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.setting));
        // Without this the entries of earlier rows would pile up and the single-entry check would
        // fail from the second row on.
        sim->machine().log().clear();
        device->driveInfo.ataCapabilityFlags.multipleSectorCount = row.setting;
        ata_Legacy_Read_Multiple_CHS(device.get(), 0, 0, 1, buffer.data(), 1, 512, false);
        const std::vector<SimAtaLogEntry> entries = sent();
        ASSERT_EQ(1u, entries.size()) << trace();
        EXPECT_EQ(row.multipleCount, entries.front().ata.multipleCount);
    }
}

// Bad arguments must be caught before anything is printed or sent. The limits are tested at the
// first value that no longer fits: head 16, LBA 10000000h, 257 sectors in 28 bits and 65537 in 48.
// Head 16 would spill into the device-select bit, and a write of 511 bytes would give count 0,
// which a 28-bit drive takes as 256 sectors.
TEST_F(AtaLegacyCmds, RefusedArgumentsSendNothing)
{
    const auto no_Dma = [this] { device->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA; };
    const struct
    {
        const char* label;
        // Takes no device, unlike the setup in LegacyCase, because no_Dma reaches it through the
        // captured fixture.
        std::function<void()> setup;
        std::function<eReturnValues(tDevice*, uint8_t*)> send;
    } rows[] = {
        {"read DMA without a DMA mode", no_Dma,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_DMA_CHS(d, 0, 0, 1, b, 1, 512, false); }},
        {"write DMA without a DMA mode", no_Dma,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_DMA_CHS(d, 0, 0, 1, b, 512, true, true); }},
        {"identify DMA without a DMA mode", no_Dma,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Identify_Device_DMA(d, b, 512); }},
        {"identify DMA into less than 512 bytes", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Identify_Device_DMA(d, b, 511); }},
        {"null read buffer", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Read_Sectors_CHS(d, 0, 0, 1, nullptr, 1, 512, false); }},
        {"null write buffer", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Write_Multiple_CHS(d, 0, 0, 1, nullptr, 512, false, false); }},
        {"null long buffer", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Write_Long(d, true, 0, nullptr, 516); }},
        {"null write same buffer", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Write_Same(d, 0x22, 1, 0, nullptr, 512); }},
        {"null check power mode out", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Check_Power_Mode(d, nullptr); }},
        {"unknown write same subcommand", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Same_CHS(d, 0x55, 1, 0, 0, 1, b, 512); }},
        {"head above 15", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Sectors_CHS(d, 0, 16, 1, b, 1, 512, false); }},
        {"head above 15 in a seek", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Seek_CHS(d, 0, 0x1F, 1, 0); }},
        {"LBA beyond 28 bits (write long)", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Long(d, true, 0x10000000, b, 516); }},
        {"LBA beyond 28 bits (verify)", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Read_Verify_Sectors_No_Retry(d, 1, 0x10000000ULL); }},
        {"LBA beyond 28 bits (seek)", nullptr, [](tDevice* d, uint8_t*) { return ata_Legacy_Seek(d, 0xF0000000, 0); }},
        {"write smaller than a sector", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Sectors_CHS(d, 0, 0, 1, b, 511, false); }},
        {"28-bit write of 257 sectors", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_DMA_CHS(d, 0, 0, 1, b, 257 * 512, false, false); }},
        {"48-bit write of more than 65536 sectors", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Sectors_CHS(d, 0, 0, 1, b, 65537u * 512u, true); }},
        {"write verify of 257 blocks", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Write_Verify(d, 0, b, 257 * 512); }},
        {"28-bit read of 257 sectors", nullptr,
         [](tDevice* d, uint8_t* b) { return ata_Legacy_Read_Multiple_CHS(d, 0, 0, 1, b, 257, 257 * 512, false); }},
        {"28-bit verify of 257 sectors", nullptr,
         [](tDevice* d, uint8_t*) { return ata_Legacy_Read_Verify_Sectors_CHS(d, false, 257, 0, 0, 1); }},
        {"format track data protocol without a buffer", nullptr,
         [](tDevice* d, uint8_t*) {
             // Length and protocol both promise a data phase, so the null pointer alone has to
             // cause the refusal. The no-data protocol has no such need of a buffer.
             return ata_Legacy_Format_Track(d, 0, 1, 0, 0, 0, nullptr, 512, ATA_PROTOCOL_PIO, false);
         }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Brings back the DMA mode that an earlier row removed. Otherwise later DMA rows would be
        // refused for that reason and not for the one in their label.
        reset_Drive_Facts();
        if (row.setup)
            row.setup();
        sim->machine().log().clear();
        device->verbosity = VERBOSITY_COMMAND_NAMES;
        // Starts at a value other than the expected one, so the check below can pass only through
        // what the builder returned.
        eReturnValues result = UNKNOWN;
        const std::string out = stdout_Of([&] { result = row.send(device.get(), buffer.data()); });
        EXPECT_EQ(BAD_PARAMETER, result);
        // Verbosity is at the level that prints command names, so empty output shows that the
        // refusal came before the announcement.
        EXPECT_EQ("", out);
        EXPECT_EQ(0u, sg_Io_Count()) << trace();
    }
    uint8_t mode = 0;
    // A null device cannot be a table row, since the loop passes the fixture's device to each of
    // them.
    EXPECT_EQ(BAD_PARAMETER, ata_Legacy_Check_Power_Mode(nullptr, &mode));
    EXPECT_EQ(BAD_PARAMETER, ata_Legacy_Recalibrate(nullptr, 0, true));
}

TEST_F(AtaLegacyCmds, UnidentifiedSectorSizeCountsIn512ByteSectors)
{
    // Zero stands for a drive whose sector size was never read. The write builder divides by this
    // value, so it has to fall back to 512: 2048 bytes then count as 4 sectors.
    device->driveInfo.logicalBlockSize = 0;
    ata_Legacy_Write_Sectors_CHS(device.get(), 0, 0, 1, buffer.data(), 2048, false);
    const std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(1u, entries.size()) << trace();
    EXPECT_EQ(4u, entries.front().ata.taskFile.count);
}

// This command has no data phase. Its answer comes back in the count register, which the builder
// must copy to the caller's byte on success and only then.
TEST_F(AtaLegacyCmds, CheckPowerModeHandsBackTheCountRegister)
{
    SimAtaOutputs outputs;
    outputs.status = SimAtaStatus::GOOD;
    outputs.count = 0x80;
    // Applies to a single command: the first 98h succeeds with the prepared registers, and the
    // second reaches the drive's own handling.
    ata->faults().add(SimAtaFault::on_Command(0x98).outputs(outputs).once());
    // A marker different from the 80h to be returned, so an untouched byte cannot pass for an
    // answer.
    uint8_t mode = 0x12;
    EXPECT_EQ(SUCCESS, ata_Legacy_Check_Power_Mode(device.get(), &mode)) << trace();
    EXPECT_EQ(0x80, mode);

    // A drive without the old opcode aborts it; the out byte is left alone.
    mode = 0x12;
    EXPECT_NE(SUCCESS, ata_Legacy_Check_Power_Mode(device.get(), &mode)) << trace();
    EXPECT_EQ(0x12, mode);
}

// The caller's buffer and the copy inside the device structure are separate. A failed command must
// not replace the stored identify data with whatever the buffer happens to hold.
TEST_F(AtaLegacyCmds, FailedIdentifyDmaLeavesTheIdentifyCopy)
{
    // The buffer holds the pattern from SetUp, beginning with 5, so copying it over this uniform
    // fill would already show at byte 0.
    memset(device->driveInfo.identifyData.ataIdentify, 0x3C, ATA_IDENTIFY_SIZE);
    ata->faults().add(SimAtaFault::on_Command(0xEE).abort());
    EXPECT_NE(SUCCESS, ata_Legacy_Identify_Device_DMA(device.get(), buffer.data(), 512)) << trace();
    // Stops at the first changed byte and prints its index, instead of reporting up to one failure
    // per byte.
    for (size_t i = 0; i < ATA_IDENTIFY_SIZE; ++i)
        ASSERT_EQ(0x3C, device->driveInfo.identifyData.ataIdentify[i]) << i;
}
} // namespace
