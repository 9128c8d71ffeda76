// Pseudo and flagged uncorrectable errors on the simulated SCSI disk, SATA drive and NVMe
// controller: the support checks, what each drive decoded, and the blocks it made unreadable.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ata_wrappers_sim_fixture.h"
#include "cmds.h"
#include "nvme_sim_fixture.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
// Builds the ten-byte CDB the tests expect: opcode 3Fh, the option bits in byte 1, then the LBA
// high byte first in bytes 2 to 5. The transfer length in bytes 7 and 8 stays zero, because
// marking a block uncorrectable carries no data. LBA 1000 gives 00 00 03 E8.
std::vector<uint8_t> write_Long_10(uint8_t flags, uint32_t lba)
{
    return {0x3F,
            flags,
            static_cast<uint8_t>(lba >> 24),
            static_cast<uint8_t>(lba >> 16),
            static_cast<uint8_t>(lba >> 8),
            static_cast<uint8_t>(lba),
            0,
            0,
            0,
            0};
}

// Sixteen-byte counterpart of write_Long_10. Byte 1 is shared: the low five bits hold service
// action 11h and the option bits sit above them, so flags C0h become D1h.
std::vector<uint8_t> write_Long_16(uint8_t flags, uint64_t lba)
{
    std::vector<uint8_t> cdb = {0x9F, static_cast<uint8_t>(flags | 0x11)};
    // Eight LBA bytes, high byte first, land in bytes 2 to 9; the resize then zeroes the rest,
    // including the transfer length.
    for (int i = 7; i >= 0; --i)
        cdb.push_back(static_cast<uint8_t>(lba >> (8 * i)));
    cdb.resize(16, 0);
    return cdb;
}

// The half-open range as a set, to compare directly with the medium's unreadable blocks: first
// 1000 and count 8 give 1000 to 1007. A set comparison also catches blocks marked outside the
// range.
std::set<uint64_t> range_Of(uint64_t first, uint64_t count)
{
    std::set<uint64_t> lbas;
    for (uint64_t i = 0; i < count; ++i)
        lbas.insert(first + i);
    return lbas;
}

// ---- SCSI ----

class CmdsUncorrectableScsi : public ScsiCmdsSimFixture
{
  protected:
    // The configuration is taken by value, so the VPD page and WRITE LONG support added here do
    // not reach the caller's copy. The record fields are written after open_Disk, and the log is
    // cleared last so that only_Sent sees just the command under test.
    void open(SimScsiDiskConfig config, uint32_t physicalBlockSize = 4096)
    {
        config.vpdPages.push_back(0x86);
        config.writeLong = true;
        open_Disk(config);
        device.driveInfo.driveType = SCSI_DRIVE;
        device.driveInfo.logicalBlockSize = config.logicalBlockSize;
        device.driveInfo.physicalBlockSize = physicalBlockSize;
        device.driveInfo.maxLba = config.maxLba;
        log().clear();
    }
    const std::set<uint64_t>& unreadable() { return drive->disk().medium().unreadable(); }
};

// Each support check must follow its own bit in VPD page 86h, so the rows turn the two bits off
// one at a time. The last row keeps both bits on but does not list the page, and then both answers
// must be no.
TEST_F(CmdsUncorrectableScsi, SupportFromTheExtendedInquiryPage)
{
    struct Row
    {
        bool listed;
        bool wuSup;
        bool crdSup;
    };
    const Row rows[] = {{true, true, true}, {true, true, false}, {true, false, true}, {false, true, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.listed) + std::to_string(row.wuSup) + std::to_string(row.crdSup));
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.writeUncorrectableSupported = row.wuSup;
        config.correctionDisableSupported = row.crdSup;
        open(config);
        if (!row.listed)
        {
            // The open above changed only its own copy, so this configuration still lacks page
            // 86h. WRITE LONG is turned on again here, which leaves the page as the only
            // difference.
            config.writeLong = true;
            open_Disk(config); // the page is not offered
            device.driveInfo.driveType = SCSI_DRIVE;
            log().clear();
        }
        EXPECT_EQ(row.listed && row.wuSup, is_Write_Psuedo_Uncorrectable_Supported(&device));
        // INQUIRY with EVPD set, page 86h and an allocation length of 40h (64 bytes). only_Sent
        // also requires that the check needs no other command.
        EXPECT_EQ((std::vector<uint8_t>{0x12, 0x01, 0x86, 0x00, 0x40, 0x00}), only_Sent().cdb);
        log().clear();
        EXPECT_EQ(row.listed && row.crdSup, is_Write_Flagged_Uncorrectable_Supported(&device));
    }
}

// Covers two independent choices: the CDB length, and for pseudo errors whether one logical block
// or the whole physical block is hit. Each row checks both the bytes sent and the blocks the
// simulated disk made unreadable.
TEST_F(CmdsUncorrectableScsi, WriteLongFormsAndTheBlocksMarked)
{
    struct Row
    {
        const char* what;
        uint64_t maxLba;
        uint32_t physical;
        bool flagged;
        uint64_t lba;
        std::vector<uint8_t> cdb;
        std::set<uint64_t> marked;
    };
    // Below 2^32, so each address on this drive fits the four-byte LBA of WRITE LONG (10).
    const uint64_t small = 1953525167;
    const uint64_t large = (1ULL << 36) - 1;
    // With 4096-byte physical and 512-byte logical blocks, 1003 is rounded down to 1000, a
    // multiple of 8, and 1000 to 1007 are marked. Bit 20h in the flags asks for the whole physical
    // block, so it is absent when both sizes are equal. A flagged error stays on the one LBA
    // given. LBA 77 would fit ten bytes, but the large capacity selects the 16-byte form.
    const std::vector<Row> rows = {
        {"pseudo, 4K physical: rounded to the physical block", small, 4096, false, 1003, write_Long_10(0x60, 1000),
         range_Of(1000, 8)},
        {"pseudo, physical = logical", small, 512, false, 1003, write_Long_10(0x40, 1003), {1003}},
        {"flagged", small, 4096, true, 1003, write_Long_10(0xC0, 1003), {1003}},
        {"pseudo on a large drive: 16", large, 4096, false, (1ULL << 35) + 9, write_Long_16(0x60, (1ULL << 35) + 8),
         range_Of((1ULL << 35) + 8, 8)},
        {"flagged on a large drive: 16", large, 4096, true, 77, write_Long_16(0xC0, 77), {77}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = row.maxLba;
        open(config, row.physical);
        const eReturnValues ret = row.flagged ? write_Flagged_Uncorrectable_Error(&device, row.lba)
                                              : write_Psuedo_Uncorrectable_Error(&device, row.lba);
        EXPECT_EQ(SUCCESS, ret) << log().text();
        const SimCommandRecord sent = only_Sent();
        EXPECT_EQ(row.cdb, sent.cdb) << sent.text();
        EXPECT_EQ(SG_DXFER_NONE, sent.direction);
        EXPECT_EQ(row.marked, unreadable());
    }
}

// Cut to 32 bits, this address would become LBA 5 and a valid block would be ruined. The 16-byte
// form must therefore be chosen by the LBA as well as by the recorded capacity.
TEST_F(CmdsUncorrectableScsi, HighLbaIsNotCutAndRefusalsAreReturned)
{
    open(sim_Sas_Disk_Config());
    // The record says a small drive, but an LBA above 32 bits still goes out whole.
    EXPECT_NE(SUCCESS, write_Flagged_Uncorrectable_Error(&device, (1ULL << 32) + 5));
    EXPECT_EQ(write_Long_16(0xC0, (1ULL << 32) + 5), only_Sent().cdb);
    EXPECT_TRUE(unreadable().empty());

    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.correctionDisableSupported = false;
    open(config);
    EXPECT_NE(SUCCESS, write_Flagged_Uncorrectable_Error(&device, 10));
    // One logged command shows that the write itself was sent and refused by the disk, not held
    // back by a support query.
    EXPECT_EQ(1u, sent().size());
    EXPECT_TRUE(unreadable().empty());
}

// ---- ATA ----

class CmdsUncorrectableAta : public AtaWrappersSimFixture
{
  protected:
    // The base SetUp has to run first because it prepares the device record. The block sizes then
    // give 8 logical blocks per physical block, and the capability flag is what both support
    // checks depend on.
    void SetUp() override
    {
        AtaWrappersSimFixture::SetUp();
        device.driveInfo.logicalBlockSize = 512;
        device.driveInfo.physicalBlockSize = 4096;
        device.driveInfo.ataCapabilityFlags.writeUncorrectableSupported = true;
    }
};

// Pseudo errors use feature 55h and cover the whole physical block; flagged errors use AAh and
// cover only the LBA given. LBA 13 therefore becomes start 8 with count 8 in the first case, and
// stays 13 with count 1 in the second.
TEST_F(CmdsUncorrectableAta, WriteUncorrectableExtOptions)
{
    EXPECT_TRUE(is_Write_Psuedo_Uncorrectable_Supported(&device));
    EXPECT_TRUE(is_Write_Flagged_Uncorrectable_Supported(&device));
    ASSERT_EQ(SUCCESS, write_Psuedo_Uncorrectable_Error(&device, 13)) << sent_Text();
    std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(0x45, entries[0].ata.taskFile.command) << entries[0].text();
    EXPECT_EQ(0x55, entries[0].ata.taskFile.feature & 0xFF);
    EXPECT_EQ(8, entries[0].ata.taskFile.count);
    EXPECT_EQ(8u, entries[0].ata.taskFile.lba);
    EXPECT_EQ(range_Of(8, 8), drive->ata.medium().unreadable());

    // LBA 0 at offset 7 of its physical block (IDENTIFY word 209 = 4007h): physical blocks begin
    // at LBA 1 (1-8, 9-16, ...), and LBA 0 is alone in the first one.
    struct AlignedRow
    {
        uint64_t lba;
        uint64_t firstMarked;
        uint16_t count;
    };
    // IDENTIFY words are stored low byte first, so word 209 starts at byte 418. Its bit 14 marks
    // the field as valid and the low bits hold the offset, here 7.
    uint8_t* word209 = &device.driveInfo.identifyData.ataIdentify[209 * 2];
    word209[0] = 0x07;
    word209[1] = 0x40;
    // With offset 7, LBA 13 is at position 20 on the physical grid; its block starts at position
    // 16, which is LBA 9. LBA 8 is at position 15, so its block starts at LBA 1. For LBA 0 the
    // block would start seven below zero, so only one sector remains to be marked.
    for (const AlignedRow& row : {AlignedRow{13, 9, 8}, AlignedRow{9, 9, 8}, AlignedRow{8, 1, 8}, AlignedRow{0, 0, 1}})
    {
        SCOPED_TRACE(row.lba);
        clear_Logs();
        ASSERT_EQ(SUCCESS, write_Psuedo_Uncorrectable_Error(&device, row.lba)) << sent_Text();
        entries = sent();
        ASSERT_EQ(1u, entries.size());
        EXPECT_EQ(row.count, entries[0].ata.taskFile.count) << entries[0].text();
        EXPECT_EQ(row.firstMarked, entries[0].ata.taskFile.lba);
    }
    // Takes the alignment away again, so the flagged write below runs on the record as it was set
    // up.
    word209[0] = 0;
    word209[1] = 0;

    clear_Logs();
    ASSERT_EQ(SUCCESS, write_Flagged_Uncorrectable_Error(&device, 13)) << sent_Text();
    entries = sent();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(0xAA, entries[0].ata.taskFile.feature & 0xFF) << entries[0].text();
    EXPECT_EQ(1, entries[0].ata.taskFile.count);
    EXPECT_EQ(13u, entries[0].ata.taskFile.lba);
}

// With the capability flag off, both writes must stop before any command is sent, unlike the SCSI
// case where the drive itself refuses.
TEST_F(CmdsUncorrectableAta, WithoutSupportNothingIsSent)
{
    device.driveInfo.ataCapabilityFlags.writeUncorrectableSupported = false;
    EXPECT_FALSE(is_Write_Psuedo_Uncorrectable_Supported(&device));
    EXPECT_FALSE(is_Write_Flagged_Uncorrectable_Supported(&device));
    EXPECT_EQ(NOT_SUPPORTED, write_Psuedo_Uncorrectable_Error(&device, 13));
    EXPECT_EQ(NOT_SUPPORTED, write_Flagged_Uncorrectable_Error(&device, 13));
    EXPECT_TRUE(sent().empty()) << sent_Text();
}

// The injected abort must reach the caller as a failure, and the single log entry shows that the
// command is not retried.
TEST_F(CmdsUncorrectableAta, DriveRefusalIsReturned)
{
    drive->ata.faults().add(SimAtaFault::on_Command(0x45).abort());
    EXPECT_NE(SUCCESS, write_Flagged_Uncorrectable_Error(&device, 13));
    EXPECT_EQ(1u, sent().size());
}

// ---- NVMe ----

class CmdsUncorrectableNvme : public NvmeSimFixture
{
};

TEST_F(CmdsUncorrectableNvme, FlaggedOnlyByWriteUncorrectable)
{
    // Byte 520 is the low byte of the optional NVM command support field, and bit 1 stands for
    // Write Uncorrectable. 9Fh and 9Dh differ in that bit alone.
    device.driveInfo.identifyData.nvmeControllerIdentify[520] = 0x9F;
    EXPECT_TRUE(is_Write_Flagged_Uncorrectable_Supported(&device));
    EXPECT_FALSE(is_Write_Psuedo_Uncorrectable_Supported(&device));
    device.driveInfo.identifyData.nvmeControllerIdentify[520] = 0x9D;
    EXPECT_FALSE(is_Write_Flagged_Uncorrectable_Supported(&device));

    EXPECT_EQ(NOT_SUPPORTED, write_Psuedo_Uncorrectable_Error(&device, 5));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();

    // An LBA above 32 bits checks the split over two dwords: the low one is 3 and the high one is
    // 2.
    const uint64_t lba = (1ULL << 33) + 3;
    EXPECT_EQ(SUCCESS, write_Flagged_Uncorrectable_Error(&device, lba)) << log_Text();
    const SimCommandRecord command = only_Command();
    EXPECT_EQ('I', command.nvme.queue) << command.text();
    EXPECT_EQ(SimNvmeIo::WRITE_UNCORRECTABLE, command.nvme.opcode());
    EXPECT_EQ(1u, command.nvme.nsid());
    EXPECT_EQ(3u, command.nvme.cdw[10]);
    EXPECT_EQ(2u, command.nvme.cdw[11]);
    EXPECT_EQ(0u, command.nvme.cdw[12]); // one block, 0-based
    EXPECT_EQ(std::set<uint64_t>{lba}, nvme->medium(1).unreadable());
}
} // namespace
