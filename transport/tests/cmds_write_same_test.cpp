// write_Same on the simulated SCSI disk, SATA drive (SCT and the obsolete WRITE SAME of ATA-2
// drives) and NVMe controller, checked by what the drives decoded and wrote.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ata_wrappers_sim_fixture.h"
#include "cmds.h"
#include "nvme_sim_fixture.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
// A recognisable block: the byte value changes with its position and the sequence repeats after
// 256 bytes. It differs from an all-zero block, so a pattern write and a zero fill can be told
// apart.
std::vector<uint8_t> pattern_Block(size_t bytes)
{
    std::vector<uint8_t> block(bytes);
    for (size_t i = 0; i < bytes; ++i)
        block[i] = static_cast<uint8_t>(0xA0 ^ i);
    return block;
}

// The lowest width bytes of the value, high byte first: 1000 in width 4 gives 00 00 03 E8. Higher
// bytes are dropped without notice, and width must not exceed 8 or the shift would be wider than
// the value.
std::vector<uint8_t> be_Bytes(uint64_t value, size_t width)
{
    std::vector<uint8_t> bytes(width);
    for (size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    return bytes;
}

// The expected WRITE SAME (10): four LBA bytes from byte 2, and a two-byte count in bytes 7 and 8,
// which is why this form ends at 65535 blocks.
std::vector<uint8_t> write_Same_10_Cdb(uint32_t lba, uint16_t count)
{
    std::vector<uint8_t> cdb = {0x41, 0x00};
    for (uint8_t byte : be_Bytes(lba, 4))
        cdb.push_back(byte);
    cdb.push_back(0x00);
    for (uint8_t byte : be_Bytes(count, 2))
        cdb.push_back(byte);
    cdb.push_back(0x00);
    return cdb;
}

// The expected WRITE SAME (16), with eight LBA bytes and a four-byte count. Bit 0 of byte 1 is
// NDOB, which tells the drive that no data block follows and that it should write zeros.
std::vector<uint8_t> write_Same_16_Cdb(bool ndob, uint64_t lba, uint32_t count)
{
    std::vector<uint8_t> cdb = {0x93, static_cast<uint8_t>(ndob ? 0x01 : 0x00)};
    for (uint8_t byte : be_Bytes(lba, 8))
        cdb.push_back(byte);
    for (uint8_t byte : be_Bytes(count, 4))
        cdb.push_back(byte);
    cdb.push_back(0x00);
    cdb.push_back(0x00);
    return cdb;
}

// ---- SCSI ----

class CmdsWriteSameScsi : public ScsiCmdsSimFixture
{
  protected:
    // The capacity goes into both the simulated disk and the record, so that the range check in
    // write_Same and the disk agree. The version and capacity are the inputs that the CDB choice
    // is tested against, and clearing the log leaves only the write to be counted.
    void open(uint64_t maxLba, uint8_t scsiVersion)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = maxLba;
        open_Disk(config);
        device.driveInfo.driveType = SCSI_DRIVE;
        device.driveInfo.scsiVersion = scsiVersion;
        device.driveInfo.maxLba = maxLba;
        device.driveInfo.logicalBlockSize = 512;
        log().clear();
    }
    SimMedium& medium() { return drive->disk().medium(); }
};

// The ten-byte form is expected when capacity and count both fit it, and also for the old device
// on a large drive, as long as the range itself fits. Otherwise the 16-byte form is expected. The
// medium is read back as well, so a right CDB with the wrong data would still fail.
TEST_F(CmdsWriteSameScsi, CdbFormByVersionCapacityAndCount)
{
    struct Row
    {
        const char* what;
        uint64_t maxLba;
        uint8_t version;
        uint64_t lba;
        uint64_t count;
        bool withPattern;
        std::vector<uint8_t> cdb;
    };
    const uint64_t small = 1953525167;       // fits 32 bits
    const uint64_t large = (1ULL << 34) - 1; // does not
    const std::vector<Row> rows = {
        {"32-bit drive, short range: 10", small, 7, 1000, 100, true, write_Same_10_Cdb(1000, 100)},
        {"32-bit drive, 65535 blocks: 10", small, 7, 0, 65535, true, write_Same_10_Cdb(0, 65535)},
        {"32-bit drive, 65536 blocks: 16", small, 7, 5, 65536, true, write_Same_16_Cdb(false, 5, 65536)},
        {"large drive: 16", large, 7, 1000, 100, true, write_Same_16_Cdb(false, 1000, 100)},
        {"large drive, no pattern: 16 with NDOB", large, 7, 1ULL << 33, 8, false,
         write_Same_16_Cdb(true, 1ULL << 33, 8)},
        {"old device: 10", large, 3, 1000, 100, true, write_Same_10_Cdb(1000, 100)},
    };
    std::vector<uint8_t> pattern = pattern_Block(512);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open(row.maxLba, row.version);
        EXPECT_EQ(SUCCESS, write_Same(&device, row.lba, row.count, row.withPattern ? pattern.data() : nullptr))
            << log().text();
        const SimCommandRecord sent = only_Sent();
        EXPECT_EQ(row.cdb, sent.cdb) << sent.text();
        if (row.withPattern)
        {
            EXPECT_EQ(SG_DXFER_TO_DEV, sent.direction);
            EXPECT_EQ(pattern, sent.dataOut);
            EXPECT_EQ(pattern, medium().block(row.lba));
            // First and last block of the range are checked, and below them the block just after
            // it: for LBA 1000 and count 100 these are 1000, 1099 and 1100.
            EXPECT_EQ(pattern, medium().block(row.lba + row.count - 1));
        }
        else
        {
            // With NDOB set there is no data phase, yet the block must read as zeros.
            EXPECT_EQ(SG_DXFER_NONE, sent.direction);
            EXPECT_EQ(std::vector<uint8_t>(512, 0), medium().block(row.lba));
        }
        EXPECT_NE(pattern, medium().block(row.lba + row.count));
    }
}

// The two results differ in meaning. BAD_PARAMETER is for an empty range or one that leaves the
// drive; NOT_SUPPORTED is for a range the drive holds but that no CDB usable on it can express. In
// both cases nothing may be sent.
TEST_F(CmdsWriteSameScsi, RangesThatDoNotFitAreRefusedUnsent)
{
    struct Row
    {
        const char* what;
        uint64_t maxLba;
        uint8_t version;
        uint64_t lba;
        uint64_t count;
        eReturnValues result;
    };
    const uint64_t small = 1953525167;
    // Large enough that the addressing cases below lie inside the drive, so it is the CDB limit
    // and not the capacity that refuses them.
    const uint64_t huge = (1ULL << 40) - 1;
    // The edges are one step out: small - 5 with 7 blocks ends at small + 1, and FFFFFFFFh with 2
    // blocks ends at 2^32. A count of 2^32 is one more than four bytes can hold.
    const std::vector<Row> rows = {
        {"no blocks", small, 7, 10, 0, BAD_PARAMETER},
        {"start beyond the last LBA", small, 7, small + 1, 1, BAD_PARAMETER},
        {"range past the last LBA", small, 7, small - 5, 7, BAD_PARAMETER},
        {"old device, 65536 blocks", small, 3, 0, 65536, NOT_SUPPORTED},
        // The 10-byte CDB would cut these addresses and write low blocks instead.
        {"old device, start above 32 bits", huge, 3, 1ULL << 32, 1, NOT_SUPPORTED},
        {"old device, end above 32 bits", huge, 3, 0xFFFFFFFFULL, 2, NOT_SUPPORTED},
        {"more blocks than the 16-byte CDB holds", huge, 7, 0, 1ULL << 32, NOT_SUPPORTED},
    };
    std::vector<uint8_t> pattern = pattern_Block(512);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open(row.maxLba, row.version);
        EXPECT_EQ(row.result, write_Same(&device, row.lba, row.count, pattern.data()));
        EXPECT_TRUE(sent().empty()) << log().text();
    }
    // A null device has to be rejected before the record is read.
    EXPECT_EQ(BAD_PARAMETER, write_Same(nullptr, 0, 1, pattern.data()));
}

TEST_F(CmdsWriteSameScsi, DriveRefusalIsReturned)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // The disk accepts at most 16 blocks per command, so the request for 100 is well formed and
    // sent, and the refusal comes from the disk. The fixture's open has no parameter for this
    // limit, hence the direct setup.
    config.maxWriteSameBlocks = 16;
    open_Disk(config);
    device.driveInfo.driveType = SCSI_DRIVE;
    device.driveInfo.scsiVersion = 7;
    std::vector<uint8_t> pattern = pattern_Block(512);
    EXPECT_NE(SUCCESS, write_Same(&device, 0, 100, pattern.data()));
    EXPECT_EQ(1u, sent().size());
    // WRITE SAME (10) carries no NDOB; its builder needs the block.
    EXPECT_EQ(BAD_PARAMETER, write_Same(&device, 0, 10, nullptr));
    // Still one entry, so the call without a pattern failed before sending. Its 10 blocks are
    // under the disk's limit, which rules that out as the cause.
    EXPECT_EQ(1u, sent().size());
}

// ---- ATA ----

class CmdsWriteSameAta : public AtaWrappersSimFixture
{
  protected:
    // Opens the drive and gives the record its identify data and capacity.
    void open(const SimAtaDriveConfig& config)
    {
        // The record's identify data is copied from the opened drive because write_Same is tested
        // on its choice between SCT and the obsolete command. The capacity must match too, as it
        // bounds the range check and defines what counts as the whole drive.
        open_Drive(config);
        const std::vector<uint8_t> identify = drive->ata.identify_Data();
        std::copy(identify.begin(), identify.end(), device.driveInfo.identifyData.ataIdentify);
        device.driveInfo.maxLba = config.identity.maxLba;
        device.driveInfo.logicalBlockSize = 512;
        clear_Logs();
    }
    // An ATA-2 drive: no SCT, 28-bit, the obsolete WRITE SAME.
    static SimAtaDriveConfig ata2_Config()
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.identity.maxLba = 999999;
        config.lba48 = false;
        config.sct = false;
        config.legacyWriteSame = true;
        // Word 80 has only bit 2 set, which reports ATA-2 as the one supported major version.
        config.identifyWords = {{80, 0x0004}, {53, 0x0000}, {69, 0x0800}};
        return config;
    }
    SimMedium& medium() { return drive->ata.medium(); }
};

// A pattern needs two transfers, the key page and then the block itself. Zeros need only the key
// page, because its function 1 takes a four-byte pattern from the page.
TEST_F(CmdsWriteSameAta, SctWriteSameWithAndWithoutPattern)
{
    open(sim_Ata_Drive_Config());
    std::vector<uint8_t> pattern = pattern_Block(512);
    ASSERT_EQ(SUCCESS, write_Same(&device, 5000, 300, pattern.data())) << sent_Text();
    std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(2u, entries.size()) << sent_Text();
    // Key page to log E0h: action 2, function 2, start LBA, fill count; the pattern block to E1h.
    EXPECT_EQ(0xE0u, entries[0].ata.taskFile.lba_Low()) << entries[0].text();
    const std::vector<uint8_t>& key = entries[0].scsi.dataOut;
    ASSERT_EQ(512u, key.size());
    EXPECT_EQ(0x02, key[0]);
    EXPECT_EQ(0x02, key[2]);
    // The key page stores its numbers low byte first, the opposite of the SCSI CDBs above.
    EXPECT_EQ(5000u, static_cast<uint32_t>(key[4] | key[5] << 8 | key[6] << 16 | key[7] << 24));
    EXPECT_EQ(300u, static_cast<uint32_t>(key[12] | key[13] << 8));
    EXPECT_EQ(0xE1u, entries[1].ata.taskFile.lba_Low()) << entries[1].text();
    EXPECT_EQ(pattern, entries[1].scsi.dataOut);
    EXPECT_EQ(pattern, medium().block(5299));

    clear_Logs();
    ASSERT_EQ(SUCCESS, write_Same(&device, 5000, 10, nullptr)) << sent_Text();
    entries = sent();
    ASSERT_EQ(1u, entries.size()) << sent_Text();
    const std::vector<uint8_t>& zeroKey = entries[0].scsi.dataOut;
    EXPECT_EQ(0x01, zeroKey[2]);
    // Bytes 20 to 23 of the key page are the repeated pattern, zero here.
    EXPECT_EQ(std::vector<uint8_t>(4, 0), std::vector<uint8_t>(zeroKey.begin() + 20, zeroKey.begin() + 24));
    EXPECT_EQ(std::vector<uint8_t>(512, 0), medium().block(5009));
    // Block 5010 still has the pattern from the first write, which shows that the zero fill
    // stopped after 10 blocks.
    EXPECT_EQ(pattern, medium().block(5010));
}

// The command has two forms: feature 22h for a range with address and count, and DDh for the whole
// drive. A range of 255 sectors is refused unsent while 254 goes through.
TEST_F(CmdsWriteSameAta, ObsoleteWriteSameOfAnAta2Drive)
{
    open(ata2_Config());
    std::vector<uint8_t> pattern = pattern_Block(512);

    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 100, 255, pattern.data()));
    EXPECT_TRUE(sent().empty()) << sent_Text();

    ASSERT_EQ(SUCCESS, write_Same(&device, 100, 254, pattern.data())) << sent_Text();
    std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(1u, entries.size());
    const SimAtaTaskFile& range = entries[0].ata.taskFile;
    EXPECT_EQ(0xE9, range.command) << entries[0].text();
    EXPECT_EQ(0x22, range.feature & 0xFF);
    EXPECT_EQ(254, range.count & 0xFF);
    EXPECT_EQ(100u, range.lba28());
    // Bit 40h of the device register selects LBA addressing; the CHS test further down expects it
    // clear.
    EXPECT_EQ(0x40, range.device & 0x40);
    EXPECT_EQ(SimSatProtocol::PIO_DATA_OUT, entries[0].ata.protocol);
    EXPECT_EQ(pattern, entries[0].scsi.dataOut);
    // 100 + 254 - 1 = 353 is the last block written, so 354 must be untouched.
    EXPECT_EQ(pattern, medium().block(353));
    EXPECT_NE(pattern, medium().block(354));

    // The whole drive: subcommand DDh, no address.
    clear_Logs();
    // Start 0 and 1000000 sectors match the capacity exactly (last LBA 999999), so the limit on
    // the range form does not apply. With a null pattern a zero block is still sent, because this
    // command has a data phase in both forms.
    ASSERT_EQ(SUCCESS, write_Same(&device, 0, 1000000, nullptr)) << sent_Text();
    entries = sent();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(0xDD, entries[0].ata.taskFile.feature & 0xFF) << entries[0].text();
    EXPECT_EQ(0u, entries[0].ata.taskFile.lba28());
    EXPECT_EQ(std::vector<uint8_t>(512, 0), entries[0].scsi.dataOut);
    EXPECT_EQ(std::vector<uint8_t>(512, 0), medium().block(999999));
    // Block 200 held the pattern from the range write, so zeros here prove that it was
    // overwritten.
    EXPECT_EQ(std::vector<uint8_t>(512, 0), medium().block(200));
}

TEST_F(CmdsWriteSameAta, ObsoleteWriteSameRefusals)
{
    std::vector<uint8_t> pattern = pattern_Block(512);
    // A drive newer than ATA-2 without SCT has no write same.
    SimAtaDriveConfig modern = sim_Ata_Drive_Config();
    modern.sct = false;
    open(modern);
    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 0, 10, pattern.data()));

    // Beyond the 28-bit address of the command (a record that reports a larger drive).
    open(ata2_Config());
    // Raising only the recorded capacity lets both ranges pass the capacity check, leaving the
    // 28-bit limit to refuse them. The first starts on the last 28-bit address, 0FFFFFFFh, and
    // runs one sector past it; the second starts beyond it.
    device.driveInfo.maxLba = 0x3FFFFFFF;
    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 0x0FFFFFFF, 2, pattern.data()));
    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 0x10000000, 1, pattern.data()));
    EXPECT_TRUE(sent().empty()) << sent_Text();

    // The drive's refusal comes back.
    open(ata2_Config());
    // Reopening has restored the true capacity, so this request is valid and sent, and only the
    // injected abort makes it fail.
    drive->ata.faults().add(SimAtaFault::on_Command(0xE9).abort());
    EXPECT_NE(SUCCESS, write_Same(&device, 10, 10, pattern.data()));
    EXPECT_EQ(1u, sent().size());
}

TEST_F(CmdsWriteSameAta, ChsOnlyDriveUsesTheChsForm)
{
    open(ata2_Config());
    device.driveInfo.ataCapabilityFlags.chsOnly = true;
    std::vector<uint8_t> pattern = pattern_Block(512);
    // Default geometry 16 heads x 63 sectors: LBA 2000 is cylinder 1, head 15, sector 48.
    ASSERT_EQ(SUCCESS, write_Same(&device, 2000, 10, pattern.data())) << sent_Text();
    const std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(1u, entries.size());
    const SimAtaTaskFile& tf = entries[0].ata.taskFile;
    EXPECT_EQ(0x22, tf.feature & 0xFF) << entries[0].text();
    EXPECT_EQ(48u, tf.lba_Low());
    // The cylinder is split over two registers, low byte in LBA mid and high byte in LBA high.
    EXPECT_EQ(1u, tf.lba_Mid() | tf.lba_High() << 8);
    EXPECT_EQ(15, tf.device & 0x0F);
    EXPECT_EQ(0, tf.device & 0x40);
    EXPECT_EQ(pattern, medium().block(2000));
    EXPECT_EQ(pattern, medium().block(2009));

    // Beyond the CHS capacity (16383 x 16 x 63 sectors).
    clear_Logs();
    // The product is 16514064, so that LBA is the first one without a CHS address. The recorded
    // capacity is raised above it so that the range check does not refuse first. The second call
    // starts inside the limit and ends beyond it.
    device.driveInfo.maxLba = 20000000;
    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 16514064, 1, pattern.data()));
    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 16514060, 10, pattern.data()));
    EXPECT_TRUE(sent().empty()) << sent_Text();
}

// ---- NVMe ----

class CmdsWriteSameNvme : public NvmeSimFixture
{
};

TEST_F(CmdsWriteSameNvme, NotSupported)
{
    // Gives the record a capacity that holds blocks 0 to 9, so the range is valid and
    // NOT_SUPPORTED must come from the drive type, without any ioctl being issued.
    device.driveInfo.maxLba = 1000;
    std::vector<uint8_t> pattern = pattern_Block(512);
    EXPECT_EQ(NOT_SUPPORTED, write_Same(&device, 0, 10, pattern.data()));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}
} // namespace
