// LBA I/O on the simulated machine: the command form per interface, version and quirks, the
// fallbacks (6-byte SCSI form, ATA DMA to PIO), data through the medium, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ata_builder_sim_fixture.h"
#include "cmds.h"
#include "nvme_sim_fixture.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
// Byte i is i * 13 + seed cut to 8 bits, so seed 1 gives 1, 14, 27 and so on. As 13 is odd, all
// 256 values come up before the run repeats, and two different seeds differ at every position.
std::vector<uint8_t> pattern(size_t bytes, uint8_t seed)
{
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < bytes; ++i)
    {
        data[i] = static_cast<uint8_t>(i * 13 + seed);
    }
    return data;
}

// Keeps the order and drops nothing, so comparing the result with a list also proves that no extra
// command, such as a probe or a retry, was sent.
std::vector<uint8_t> opcodes(const std::vector<SimCommandRecord>& records)
{
    std::vector<uint8_t> codes;
    for (const SimCommandRecord& record : records)
    {
        codes.push_back(record.opcode());
    }
    return codes;
}
} // namespace

// ---- SCSI ----

class LbaIoScsiTest : public ScsiCmdsSimFixture
{
  protected:
    // Puts a fresh disk behind the record. The tests that loop over rows call it once per row and
    // then compare sent() with that row's commands alone, so they rely on it leaving an empty
    // command log. Faults have to be added after it, since they belong to the disk just opened.
    void open_Version(uint8_t version, uint64_t maxLba, bool dpoFua = true)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = version;
        config.maxLba = maxLba;
        config.dpoFua = dpoFua;
        open_Disk(config);
        // Set after open_Disk, so the interface, drive type and version the command choice looks
        // at are the ones the test asked for, whatever opening the disk put in the record.
        device.driveInfo.interfaceType = SCSI_INTERFACE;
        device.driveInfo.driveType = SCSI_DRIVE;
        device.driveInfo.scsiVersion = version;
    }
};

TEST_F(LbaIoScsiTest, CommandFormFollowsVersionCapacityAndQuirks)
{
    // 0xFFFFFF fits the 32-bit LBA field of the 10-byte commands; 0x1FFFFFFFF needs 33 bits.
    constexpr uint64_t small = 0xFFFFFF;
    constexpr uint64_t large = 0x1FFFFFFFFULL;
    struct Row
    {
        const char* what;
        uint8_t version;
        uint64_t maxLba;
        uint64_t lba;
        int known; // -1: not known, else the form size the record names
        uint8_t readOpcode;
        uint8_t writeOpcode;
    };
    // With no form known, capacity decides on newer devices: version 6 with the large disk gets
    // the 16-byte form even at LBA 0. The version 2 device stays at 10 bytes whatever its
    // capacity. A form named by the record beats both, as in the row that keeps 10 bytes on the
    // large disk.
    const std::vector<Row> rows = {
        {"SPC-5, 32-bit capacity", 7, small, 0, -1, 0x28, 0x2A},
        {"SPC-5, beyond 32 bits, LBA 0", 6, large, 0, -1, 0x88, 0x8A},
        {"SPC-5, LBA beyond 32 bits", 6, large, 0x100000000ULL, -1, 0x88, 0x8A},
        {"SCSI-2 device", 2, small, 0, -1, 0x28, 0x2A},
        {"SCSI-2 device, large capacity", 2, large, 0, -1, 0x28, 0x2A},
        {"record names 16", 2, small, 0, 16, 0x88, 0x8A},
        {"record names 12", 7, small, 0, 12, 0xA8, 0xAA},
        {"record names 10", 7, large, 0, 10, 0x28, 0x2A},
        {"record names 6", 7, small, 0, 6, 0x08, 0x0A},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_Version(row.version, row.maxLba);
        tScsiHacks& hacks = device.driveInfo.passthroughHacks.scsiHacks;
        // A row with -1 clears readWriteKnown and all four size flags; any other value sets
        // readWriteKnown and exactly one size flag, so 12 leaves only rw12 true.
        hacks.readWriteKnown = row.known >= 0;
        hacks.rw16 = row.known == 16;
        hacks.rw12 = row.known == 12;
        hacks.rw10 = row.known == 10;
        hacks.rw6 = row.known == 6;
        std::vector<uint8_t> data = pattern(1024, 1);
        EXPECT_EQ(SUCCESS, write_LBA(&device, row.lba, false, data.data(), 1024)) << log().text();
        std::vector<uint8_t> back(1024);
        EXPECT_EQ(SUCCESS, read_LBA(&device, row.lba, false, back.data(), 1024)) << log().text();
        EXPECT_EQ(data, back);
        EXPECT_EQ((std::vector<uint8_t>{row.writeOpcode, row.readOpcode}), opcodes(sent())) << log().text();
        std::vector<uint8_t> medium(1024);
        // Looks at the medium directly. A write and a read that both went to the same wrong LBA
        // would still agree with each other, and only this would show it.
        drive->disk().medium().read(row.lba, 2, medium.data());
        EXPECT_EQ(data, medium);
    }
}

TEST_F(LbaIoScsiTest, OldDeviceRefusingTenByteFormsFallsBackOnceAndRemembers)
{
    open_Version(2, 0xFFFFFF);
    // The fault stays in place for the whole test, so any later attempt at a 10-byte command would
    // be refused and show up in the log.
    faults().add(SimFault::refuse_Read_Write_Size(10));
    std::vector<uint8_t> data = pattern(512 * 3, 7);
    ASSERT_EQ(SUCCESS, write_LBA(&device, 100, false, data.data(), 512 * 3)) << log().text();
    // The refused WRITE (10), 0x2A, is repeated once as WRITE (6), 0x0A, and the caller sees only
    // the success of the second.
    EXPECT_EQ((std::vector<uint8_t>{0x2A, 0x0A}), opcodes(sent()));
    EXPECT_TRUE(device.driveInfo.passthroughHacks.scsiHacks.readWriteKnown);
    EXPECT_TRUE(device.driveInfo.passthroughHacks.scsiHacks.rw6);
    const SimCommandRecord write6 = sent().back();
    // 1536 bytes are 3 blocks of 512. LBA 100 lands in the last of the three address bytes and the
    // count in the byte after it.
    EXPECT_EQ((std::vector<uint8_t>{0x0A, 0x00, 0x00, 100, 3, 0x00}), write6.cdb);

    // Cleared so that the read is judged alone. It must start with READ (6), which shows that the
    // form learnt by a write also serves reads.
    log().clear();
    std::vector<uint8_t> back(512 * 3);
    ASSERT_EQ(SUCCESS, read_LBA(&device, 100, false, back.data(), 512 * 3)) << log().text();
    EXPECT_EQ((std::vector<uint8_t>{0x08}), opcodes(sent()));
    EXPECT_EQ(data, back);
}

TEST_F(LbaIoScsiTest, FallbackOnlyForInvalidOpcodeOnOldDevices)
{
    struct Row
    {
        const char* what;
        uint8_t version;
        uint8_t asc;
        std::vector<uint8_t> sentCodes;
    };
    // Each row meets just one of the two conditions for the fallback: the first is an old device
    // with the wrong error (ASC 0x24, invalid field in CDB), the second the right error (ASC 0x20,
    // invalid operation code) on a new device. Neither may lead to a second command.
    const std::vector<Row> rows = {
        {"invalid field, not opcode", 2, 0x24, {0x28}},
        {"SPC-5 device", 7, 0x20, {0x28}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_Version(row.version, 0xFFFFFF);
        faults().add(SimFault::on_Opcode(0x28).check_Condition(0x05, row.asc, 0x00));
        std::vector<uint8_t> back(512);
        EXPECT_NE(SUCCESS, read_LBA(&device, 0, false, back.data(), 512));
        EXPECT_EQ(row.sentCodes, opcodes(sent())) << log().text();
        // A failed read must teach the record nothing, or later commands would be bound to a form
        // that was never seen to work.
        EXPECT_FALSE(device.driveInfo.passthroughHacks.scsiHacks.readWriteKnown);
    }
}

TEST_F(LbaIoScsiTest, RequestsTheChosenFormCannotCarryAreRefused)
{
    open_Version(7, 0xFFFFFF);
    device.driveInfo.passthroughHacks.scsiHacks.readWriteKnown = true;
    device.driveInfo.passthroughHacks.scsiHacks.rw6 = true;
    std::vector<uint8_t> buffer(512 * 257);
    // The 6-byte form has 21 address bits, so 0x1FFFFF is its last LBA and 0x200000 the first it
    // cannot hold. Its length is one byte in which 0 means 256, so 257 blocks do not fit either.
    // The disk is large enough for both requests; the form alone is the reason to refuse.
    EXPECT_EQ(BAD_PARAMETER, scsi_Read(&device, 0x200000, false, buffer.data(), 512));
    EXPECT_EQ(BAD_PARAMETER, scsi_Write(&device, 0, false, buffer.data(), 512 * 257));
    EXPECT_EQ(0u, sent().size()) << log().text();
    // 256 blocks go out as transfer length 0.
    EXPECT_EQ(SUCCESS, scsi_Read(&device, 0, false, buffer.data(), 512 * 256));
    EXPECT_EQ((std::vector<uint8_t>{0x08, 0, 0, 0, 0, 0}), only_Sent().cdb);
}

TEST_F(LbaIoScsiTest, ForceUnitAccessUsesFuaBitOrVerify)
{
    struct Row
    {
        const char* what;
        bool dpoFua;
        std::vector<uint8_t> writeCodes;
        uint8_t writeFlags;
    };
    // 0x5A is MODE SENSE (10), which asks whether the disk honours FUA. If it does, the write
    // carries bit 0x08 in CDB byte 1; if not, a plain write is followed by VERIFY (10), 0x2F.
    const std::vector<Row> rows = {
        {"DPOFUA reported", true, {0x5A, 0x2A}, 0x08},
        {"no DPOFUA", false, {0x5A, 0x2A, 0x2F}, 0x00},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_Version(7, 0xFFFFFF, row.dpoFua);
        std::vector<uint8_t> data = pattern(512, 3);
        ASSERT_EQ(SUCCESS, write_LBA(&device, 8, true, data.data(), 512)) << log().text();
        const std::vector<SimCommandRecord> records = sent();
        EXPECT_EQ(row.writeCodes, opcodes(records)) << log().text();
        EXPECT_TRUE(device.driveInfo.dpoFuaChecked);
        EXPECT_EQ(row.dpoFua, device.driveInfo.dpoFuaSupported);
        // Guards the index below: records[0] is the MODE SENSE, records[1] the write.
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(row.writeFlags, records[1].cdb[1]);
        // Checked once per record.
        log().clear();
        ASSERT_EQ(SUCCESS, write_LBA(&device, 8, true, data.data(), 512));
        EXPECT_EQ(0x2A, sent().front().opcode());
    }
}

TEST_F(LbaIoScsiTest, VerifyAndFlushForms)
{
    open_Version(7, 0xFFFFFF);
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 10, 4));
    // LBA 10 ends in byte 5 and the count of 4 in byte 8, both big-endian.
    EXPECT_EQ((std::vector<uint8_t>{0x2F, 0, 0, 0, 0, 10, 0, 0, 4, 0}), only_Sent().cdb);
    log().clear();
    EXPECT_EQ(SUCCESS, flush_Cache(&device));
    EXPECT_EQ((std::vector<uint8_t>{0x35}), opcodes(sent()));

    open_Version(7, 0x1FFFFFFFFULL);
    // On a disk beyond 32 bits the flush starts with SYNCHRONIZE CACHE (16), 0x91. When that
    // opcode is refused, the 10-byte 0x35 follows, which can stand in because the flush names no
    // range.
    faults().add(SimFault::on_Opcode(0x91).invalid_Opcode());
    EXPECT_EQ(SUCCESS, flush_Cache(&device)) << log().text();
    EXPECT_EQ((std::vector<uint8_t>{0x91, 0x35}), opcodes(sent()));
    log().clear();
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 0, 1));
    // Capacity picks VERIFY (16) even though LBA 0 and one block would fit the 10-byte form.
    EXPECT_EQ(0x8F, only_Sent().opcode());
}

TEST_F(LbaIoScsiTest, BadLengthsAndBlockSizesAreRefusedBeforeSending)
{
    open_Version(7, 0xFFFFFF);
    std::vector<uint8_t> buffer(4096);
    struct Row
    {
        const char* what;
        uint32_t blockSize;
        uint32_t length;
        eHostInterface interfaceType;
    };
    const std::vector<Row> rows = {
        {"below one block, SCSI", 512, 511, SCSI_INTERFACE},
        {"below one block, IDE", 512, 100, IDE_INTERFACE},
        {"below one block, NVMe", 4096, 512, NVME_INTERFACE},
        {"block size 0, SCSI", 0, 512, SCSI_INTERFACE},
        {"block size 0, IDE", 0, 512, IDE_INTERFACE},
        {"block size 0, NVMe", 0, 512, NVME_INTERFACE},
        {"length 0", 512, 0, SCSI_INTERFACE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        device.driveInfo.logicalBlockSize = row.blockSize;
        device.driveInfo.interfaceType = row.interfaceType;
        EXPECT_EQ(BAD_PARAMETER, read_LBA(&device, 0, false, buffer.data(), row.length));
        // Forced unit access would normally begin with a MODE SENSE, so this call also shows that
        // the length is checked before that query goes out.
        EXPECT_EQ(BAD_PARAMETER, write_LBA(&device, 0, true, buffer.data(), row.length));
        EXPECT_EQ(BAD_PARAMETER, scsi_Read(&device, 0, false, buffer.data(), row.length));
        EXPECT_EQ(BAD_PARAMETER, ata_Write(&device, 0, false, buffer.data(), row.length));
    }
    // A valid block size again, with the interface left at SCSI by the last row, so that the null
    // pointer is the only thing wrong in each of the next two calls.
    device.driveInfo.logicalBlockSize = 512;
    EXPECT_EQ(BAD_PARAMETER, read_LBA(&device, 0, false, nullptr, 512));
    EXPECT_EQ(BAD_PARAMETER, read_LBA(nullptr, 0, false, buffer.data(), 512));
    device.driveInfo.interfaceType = UNKNOWN_INTERFACE;
    EXPECT_EQ(NOT_SUPPORTED, read_LBA(&device, 0, false, buffer.data(), 512));
    EXPECT_EQ(NOT_SUPPORTED, flush_Cache(&device));
    // The log is not cleared anywhere in this test, so the zero covers every call above.
    EXPECT_EQ(0u, sent().size()) << log().text();
}

// ---- ATA ----

class LbaIoAtaTest : public AtaBuilderSimFixture
{
  protected:
    void SetUp() override
    {
        // The base fixture has to run first; the two settings after it steer read_LBA and its
        // siblings to the ATA path with 48-bit commands.
        AtaBuilderSimFixture::SetUp();
        device.driveInfo.interfaceType = IDE_INTERFACE;
        device.driveInfo.ataCapabilityFlags.lba48Supported = true;
    }
    // The ATA commands sent, in order; repeats of one command with another protocol by the
    // passthrough layer below (UDMA -> DMA) count once.
    std::vector<uint8_t> commands()
    {
        std::vector<uint8_t> codes;
        for (const SimAtaLogEntry& entry : sent())
        {
            // Compares with the previous entry only: 0x25, 0x25, 0x24 becomes 0x25, 0x24. Two
            // separate calls that send the same command also merge, so tests that need an exact
            // number of commands use sent() instead.
            if (codes.empty() || codes.back() != entry.ata.taskFile.command)
            {
                codes.push_back(entry.ata.taskFile.command);
            }
        }
        return codes;
    }
};

TEST_F(LbaIoAtaTest, DmaReadRefusedAsInvalidFieldIsRepeatedAsPioAndStaysPio)
{
    std::vector<uint8_t> data = pattern(512 * 2, 9);
    ata->medium().write(5000, 2, data.data());
    // Both DMA protocols are refused, so the passthrough layer's own switch from UDMA to DMA
    // cannot rescue the command, and READ DMA EXT (0x25) has to give way to READ SECTORS EXT
    // (0x24).
    sat->refuse_Protocol(SimSatProtocol::UDMA_DATA_IN, 1);
    sat->refuse_Protocol(SimSatProtocol::DMA, 1);
    std::vector<uint8_t> back(512 * 2);
    ASSERT_EQ(SUCCESS, read_LBA(&device, 5000, false, back.data(), 512 * 2)) << log_Text();
    EXPECT_EQ((std::vector<uint8_t>{0x25, 0x24}), commands()) << log_Text();
    EXPECT_EQ(data, back);
    EXPECT_EQ(static_cast<uint32_t>(ATA_DMA_MODE_NO_DMA), device.driveInfo.ataCapabilityFlags.dmaMode);

    clear_Logs();
    ASSERT_EQ(SUCCESS, read_LBA(&device, 5000, false, back.data(), 512));
    EXPECT_EQ((std::vector<uint8_t>{0x24}), commands());
}

TEST_F(LbaIoAtaTest, FailedPioRepeatRestoresDmaMode)
{
    sat->refuse_Protocol(SimSatProtocol::UDMA_DATA_IN, 1);
    sat->refuse_Protocol(SimSatProtocol::DMA, 1);
    // With PIO refused too, the failure says nothing against DMA. The mode must therefore return
    // to UDMA, or one bad command would leave the drive on slower PIO.
    sat->refuse_Protocol(SimSatProtocol::PIO_DATA_IN, 1);
    std::vector<uint8_t> back(512);
    EXPECT_NE(SUCCESS, read_LBA(&device, 0, false, back.data(), 512));
    EXPECT_EQ((std::vector<uint8_t>{0x25, 0x24}), commands()) << log_Text();
    EXPECT_EQ(static_cast<uint32_t>(ATA_DMA_MODE_UDMA), device.driveInfo.ataCapabilityFlags.dmaMode);
}

TEST_F(LbaIoAtaTest, FormsAndCountRegisters)
{
    struct Row
    {
        const char* what;
        bool lba48;
        uint32_t dmaMode;
        bool multiple;
        uint32_t blocks;
        uint8_t read;
        uint8_t write;
        uint16_t count;
    };
    const std::vector<Row> rows = {
        {"48-bit DMA", true, ATA_DMA_MODE_UDMA, false, 2, 0x25, 0x35, 2},
        {"48-bit PIO", true, ATA_DMA_MODE_NO_DMA, false, 2, 0x24, 0x34, 2},
        {"48-bit multiple", true, ATA_DMA_MODE_NO_DMA, true, 2, 0x29, 0x39, 2},
        {"28-bit DMA", false, ATA_DMA_MODE_UDMA, false, 3, 0xC8, 0xCA, 3},
        {"28-bit PIO", false, ATA_DMA_MODE_NO_DMA, false, 1, 0x20, 0x30, 1},
    };
    std::vector<uint8_t> buffer = pattern(512 * 256, 5);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The record is shared by all rows, so each row sets every capability it depends on;
        // otherwise the multiple-sector row would leak into the 28-bit ones.
        tAtaCapabilityFlags& caps = device.driveInfo.ataCapabilityFlags;
        caps.lba48Supported = row.lba48;
        caps.dmaMode = row.dmaMode;
        caps.multipleModeSupported = row.multiple;
        caps.parallelAta = row.multiple;
        caps.multipleSectorCount = 16;
        const uint32_t bytes = row.blocks * 512;
        clear_Logs();
        ASSERT_EQ(SUCCESS, write_LBA(&device, 64, false, buffer.data(), bytes)) << log_Text();
        std::vector<uint8_t> back(bytes);
        ASSERT_EQ(SUCCESS, read_LBA(&device, 64, false, back.data(), bytes)) << log_Text();
        EXPECT_TRUE(std::equal(back.begin(), back.end(), buffer.begin()));
        const std::vector<SimAtaLogEntry> entries = sent();
        // Exactly two entries in the raw log: neither the write nor the read was split or
        // repeated.
        ASSERT_EQ(2u, entries.size()) << log_Text();
        EXPECT_EQ(row.write, entries[0].ata.taskFile.command);
        EXPECT_EQ(row.read, entries[1].ata.taskFile.command);
        EXPECT_EQ(row.count, entries[1].ata.taskFile.count);
    }
}

TEST_F(LbaIoAtaTest, LargestCountOfEachFormGoesOutAsZero)
{
    struct Row
    {
        const char* what;
        bool lba48;
        uint32_t blocks;
        uint8_t command;
    };
    // The count register has 8 bits in the 28-bit form and 16 in the 48-bit form, so 256 (0x100)
    // and 65536 (0x10000) both leave 0, which ATA reads as the maximum.
    const std::vector<Row> rows = {
        {"28-bit, 256 blocks", false, 256, 0x20},
        {"48-bit, 65536 blocks", true, 65536, 0x24},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        device.driveInfo.ataCapabilityFlags.lba48Supported = row.lba48;
        device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
        std::vector<uint8_t> buffer(static_cast<size_t>(row.blocks) * 512);
        clear_Logs();
        // What the drive makes of it is the SAT layer's business; the registers are checked.
        ata_Read(&device, 0, false, buffer.data(), static_cast<uint32_t>(buffer.size()));
        const std::vector<SimAtaLogEntry> entries = sent();
        ASSERT_FALSE(entries.empty()) << log_Text();
        EXPECT_EQ(row.command, entries.front().ata.taskFile.command);
        EXPECT_EQ(0u, entries.front().ata.taskFile.count);
        // The transfer length must still be the full size, 131072 bytes for 256 blocks, although
        // the register says 0.
        EXPECT_EQ(buffer.size(), entries.front().scsi.dxferLen);
    }
}

TEST_F(LbaIoAtaTest, RangesBeyondTheFormAreRefused)
{
    std::vector<uint8_t> buffer(512 * 257);
    device.driveInfo.ataCapabilityFlags.lba48Supported = false;
    EXPECT_EQ(BAD_PARAMETER, ata_Read(&device, 0, false, buffer.data(), 512 * 257));
    // 0x10000000 is the first LBA that needs a 29th bit; 0x1000000000000 below is likewise the
    // first beyond 48 bits.
    EXPECT_EQ(BAD_PARAMETER, ata_Write(&device, 0x10000000, false, buffer.data(), 512));
    EXPECT_EQ(BAD_PARAMETER, ata_Read_Verify(&device, 0, 257));
    // A count of 0 must be refused here, because in the register it would mean 256 blocks.
    EXPECT_EQ(BAD_PARAMETER, ata_Read_Verify(&device, 0, 0));
    device.driveInfo.ataCapabilityFlags.lba48Supported = true;
    EXPECT_EQ(BAD_PARAMETER, ata_Read(&device, 0x1000000000000ULL, false, buffer.data(), 512));
    EXPECT_EQ(0u, sg_Io_Count()) << log_Text();
}

TEST_F(LbaIoAtaTest, ForceUnitAccessWriteWithoutFuaCommandIsVerified)
{
    // The simulated identify data decides whether WRITE DMA FUA EXT is there; clear words 84/87.
    uint8_t* id = device.driveInfo.identifyData.ataIdentify;
    // Identify word n sits in bytes 2n and 2n + 1, low byte first.
    id[84 * 2] = id[84 * 2 + 1] = id[87 * 2] = id[87 * 2 + 1] = 0;
    std::vector<uint8_t> data = pattern(512, 4);
    ASSERT_EQ(SUCCESS, write_LBA(&device, 10, true, data.data(), 512)) << log_Text();
    // Without the FUA command, WRITE DMA EXT (0x35) is followed by READ VERIFY SECTORS EXT (0x42)
    // on the same block. Once word 84 reports support, the single WRITE DMA FUA EXT (0x3D)
    // replaces both.
    EXPECT_EQ((std::vector<uint8_t>{0x35, 0x42}), commands());

    id[84 * 2] = 0x40;     // bit 6
    id[84 * 2 + 1] = 0x40; // bits 15:14 = 01b
    clear_Logs();
    ASSERT_EQ(SUCCESS, write_LBA(&device, 10, true, data.data(), 512)) << log_Text();
    EXPECT_EQ((std::vector<uint8_t>{0x3D}), commands());

    clear_Logs();
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 10, 1));
    EXPECT_EQ(SUCCESS, flush_Cache(&device));
    EXPECT_EQ((std::vector<uint8_t>{0x42, 0xE7}), commands());
}

// ---- NVMe ----

class LbaIoNvmeTest : public NvmeSimFixture
{
};

TEST_F(LbaIoNvmeTest, ReadWriteAndVerifyCommands)
{
    const uint32_t block = device.driveInfo.logicalBlockSize;
    std::vector<uint8_t> data = pattern(block * 2, 11);
    // The LBA is 2 to the power of 32, so its low half is 0 and its high half 1. That makes a lost
    // or swapped half visible in command dwords 10 and 11.
    ASSERT_EQ(SUCCESS, write_LBA(&device, 0x100000000ULL, true, data.data(), block * 2)) << log_Text();
    std::vector<uint8_t> back(block * 2);
    ASSERT_EQ(SUCCESS, read_LBA(&device, 0x100000000ULL, false, back.data(), block * 2)) << log_Text();
    EXPECT_EQ(data, back);
    std::vector<uint8_t> medium(block * 2);
    nvme->medium(1).read(0x100000000ULL, 2, medium.data());
    EXPECT_EQ(data, medium);
    const std::vector<SimCommandRecord> commands = sent();
    ASSERT_EQ(2u, commands.size());
    EXPECT_EQ(0x01, commands[0].nvme.opcode());
    EXPECT_EQ(0u, commands[0].nvme.cdw[10]);
    EXPECT_EQ(1u, commands[0].nvme.cdw[11]);
    EXPECT_EQ((1u << 30) | 1u, commands[0].nvme.cdw[12]); // FUA, 0-based count
    EXPECT_EQ(0x02, commands[1].nvme.opcode());
    // The whole dword is compared, so this also shows that FUA stays off for a plain read of two
    // blocks.
    EXPECT_EQ(1u, commands[1].nvme.cdw[12]);

    // Verify by ONCS bit 7, else by reading with FUA.
    sim->machine().log().clear();
    device.driveInfo.identifyData.nvmeControllerIdentify[520] = 0x80;
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 0, 3));
    device.driveInfo.identifyData.nvmeControllerIdentify[520] = 0x00;
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 0, 3));
    // The count field is 0-based, so zero blocks cannot be expressed. The log holding just two
    // commands afterwards shows that nothing was sent for it.
    EXPECT_EQ(BAD_PARAMETER, verify_LBA(&device, 0, 0));
    const std::vector<SimCommandRecord> verifies = sent();
    ASSERT_EQ(2u, verifies.size()) << log_Text();
    EXPECT_EQ(0x0C, verifies[0].nvme.opcode());
    // Three blocks appear as 2, with FUA in bit 30. The read that stands in for Verify carries the
    // same dword, so it too has to reach the medium.
    EXPECT_EQ((1u << 30) | 2u, verifies[0].nvme.cdw[12]);
    EXPECT_EQ(0x02, verifies[1].nvme.opcode());
    EXPECT_EQ((1u << 30) | 2u, verifies[1].nvme.cdw[12]);
}
