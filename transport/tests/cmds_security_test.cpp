// security_Send and security_Receive on a simulated SAS disk, SATA drive and NVMe controller:
// the length units, padding and directions each drive received, and the data that came back.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ata_wrappers.h"
#include "ata_wrappers_sim_fixture.h"
#include "cmds.h"
#include "cmds_sim_fixture.h"
#include "nvme_sim_fixture.h"

namespace
{
// Byte i is seed + 13 * i modulo 256, so seed 7 gives 7, 20, 33. As 13 is odd, 256 bytes in a row
// are all different, and data that is shifted or cut short does not compare equal.
std::vector<uint8_t> patterned(size_t size, uint8_t seed)
{
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>(seed + i * 13);
    return data;
}

// ---------------------------------------------------------------- SCSI

using CmdsSecurityScsi = CmdsScsiSimFixture;

// One case of the length rule, shared by the send and the receive test so that both directions are
// held to the same table.
struct ScsiSecurityRow
{
    const char* vendor;
    bool inc512Hack;
    uint32_t size;
    bool inc512;     // byte 4 bit 7
    // Counted in 512-byte blocks when inc512 is set and in bytes otherwise: 1024 bytes are sent as
    // 2 or as 1024.
    uint32_t length; // bytes 6-9
};

// INC_512 is expected for a non-zero multiple of 512, unless the vendor is "NVMe" and the hack is
// off. 1000 bytes stay a byte count even with the hack on, since they are no whole number of
// blocks.
const std::vector<ScsiSecurityRow> SCSI_SECURITY_ROWS = {
    {"DREVSIM", false, 1024, true, 2},
    {"DREVSIM", false, 512, true, 1},
    {"DREVSIM", false, 1000, false, 1000},
    {"DREVSIM", false, 100, false, 100},
    {"DREVSIM", false, 0, false, 0},
    // SCSI-to-NVMe translators take bytes only, unless the path is known to take INC_512.
    {"NVMe", false, 1024, false, 1024},
    {"NVMe", true, 1024, true, 2},
    {"NVMe", true, 1000, false, 1000},
};

TEST_F(CmdsSecurityScsi, SendUsesInc512ForWholeBlocksWhereThePathTakesIt)
{
    for (const ScsiSecurityRow& row : SCSI_SECURITY_ROWS)
    {
        SCOPED_TRACE(std::string(row.vendor) + " " + std::to_string(row.size) + (row.inc512Hack ? " hack" : ""));
        // The vendor and the hack flag are the inputs of the rule and are changed only in the
        // library's device record. Both are written for each row, so nothing carries over from the
        // row before.
        snprintf(device.driveInfo.t10VendorId, sizeof(device.driveInfo.t10VendorId), "%s", row.vendor);
        device.driveInfo.passthroughHacks.scsiHacks.securityProtocolInc512 = row.inc512Hack;
        std::vector<uint8_t> data = patterned(row.size, 7);
        log().clear();
        EXPECT_EQ(SUCCESS, security_Send(&device, 0x01, 0x1234, data.data(), row.size)) << log().text();
        const SimCommandRecord io = only_Sent();
        // The protocol is byte 1 and the protocol-specific value bytes 2 and 3, high byte first:
        // 0x1234 becomes 12h, 34h. The length is big-endian as well.
        const std::vector<uint8_t> cdb = {0xB5,
                                          0x01,
                                          0x12,
                                          0x34,
                                          static_cast<uint8_t>(row.inc512 ? 0x80 : 0x00),
                                          0,
                                          static_cast<uint8_t>(row.length >> 24),
                                          static_cast<uint8_t>(row.length >> 16),
                                          static_cast<uint8_t>(row.length >> 8),
                                          static_cast<uint8_t>(row.length),
                                          0,
                                          0};
        EXPECT_EQ(cdb, io.cdb) << io.text();
        // The transfer length stays in bytes whatever unit the CDB uses, and nothing is padded:
        // 1000 bytes are transferred as 1000.
        EXPECT_EQ(row.size, io.dxferLen);
        EXPECT_EQ(15000u, io.timeoutMs);
        if (row.size != 0)
        {
            EXPECT_EQ(SG_DXFER_TO_DEV, io.direction);
            EXPECT_EQ(data, io.dataOut);
            EXPECT_EQ(data, disk().security_Data(0x01));
        }
    }
}

TEST_F(CmdsSecurityScsi, ReceiveUsesTheSameLengthRule)
{
    for (const ScsiSecurityRow& row : SCSI_SECURITY_ROWS)
    {
        // With no bytes there is nothing to store and read back; the send test covers the zero
        // length.
        if (row.size == 0)
            continue;
        SCOPED_TRACE(std::string(row.vendor) + " " + std::to_string(row.size) + (row.inc512Hack ? " hack" : ""));
        snprintf(device.driveInfo.t10VendorId, sizeof(device.driveInfo.t10VendorId), "%s", row.vendor);
        device.driveInfo.passthroughHacks.scsiHacks.securityProtocolInc512 = row.inc512Hack;
        const std::vector<uint8_t> stored = patterned(row.size, 3);
        std::vector<uint8_t> copy = stored;
        // Puts known data on the disk first, under the same vendor and hack settings. The log is
        // cleared afterwards so that only_Sent finds just the receive.
        ASSERT_EQ(SUCCESS, security_Send(&device, 0x01, 0, copy.data(), row.size));
        std::vector<uint8_t> back(row.size, 0);
        log().clear();
        EXPECT_EQ(SUCCESS, security_Receive(&device, 0x01, 0x0001, back.data(), row.size)) << log().text();
        const SimCommandRecord io = only_Sent();
        EXPECT_EQ(0xA2, io.cdb[0]);
        EXPECT_EQ(0x01, io.cdb[1]);
        EXPECT_EQ(0x00, io.cdb[2]);
        EXPECT_EQ(0x01, io.cdb[3]);
        EXPECT_EQ(row.inc512 ? 0x80 : 0x00, io.cdb[4]) << io.text();
        EXPECT_EQ(row.length, static_cast<uint32_t>(io.cdb[6] << 24 | io.cdb[7] << 16 | io.cdb[8] << 8 | io.cdb[9]));
        EXPECT_EQ(SG_DXFER_FROM_DEV, io.direction);
        EXPECT_EQ(row.size, io.dxferLen);
        EXPECT_EQ(stored, back);
    }
}

TEST_F(CmdsSecurityScsi, RefusedProtocolIsReturned)
{
    std::vector<uint8_t> data(512, 0x11);
    // The disk does not offer protocol 02h, so both directions come back as NOT_SUPPORTED.
    EXPECT_EQ(NOT_SUPPORTED, security_Send(&device, 0x02, 0, data.data(), 512));
    EXPECT_EQ(NOT_SUPPORTED, security_Receive(&device, 0x02, 0, data.data(), 512));
    SimScsiSecurityConfig security;
    security.inc512 = false;
    open_Disk(sim_Sas_Disk_Config(), security);
    EXPECT_EQ(NOT_SUPPORTED, security_Send(&device, 0x01, 0, data.data(), 512));
    // 512 bytes go out with INC_512, which this disk refuses. The count of one shows that the
    // library does not try again with a byte length.
    EXPECT_EQ(1u, sent().size()) << log().text();
}

TEST_F(CmdsSecurityScsi, NullBufferWithALengthIsRefusedBeforeSending)
{
    EXPECT_EQ(BAD_PARAMETER, security_Send(&device, 0x01, 0, nullptr, 512));
    EXPECT_EQ(BAD_PARAMETER, security_Receive(&device, 0x01, 0, nullptr, 100));
    // A null buffer is no reason for refusal when the length is 0, so here it is the null device
    // that is rejected.
    EXPECT_EQ(BAD_PARAMETER, security_Send(nullptr, 0x01, 0, nullptr, 0));
    EXPECT_EQ(BAD_PARAMETER, security_Receive(nullptr, 0x01, 0, nullptr, 0));
    EXPECT_TRUE(sent().empty()) << log().text();
}

TEST_F(CmdsSecurityScsi, OtherDriveTypesSendNothing)
{
    std::vector<uint8_t> data(512, 0);
    for (eDeviceKind type : cmds_Other_Drive_Types())
    {
        device.driveInfo.driveType = type;
        EXPECT_EQ(NOT_SUPPORTED, security_Send(&device, 0x01, 0, data.data(), 512)) << type;
        EXPECT_EQ(NOT_SUPPORTED, security_Receive(&device, 0x01, 0, data.data(), 512)) << type;
    }
    EXPECT_TRUE(sent().empty()) << log().text();
}

// ---------------------------------------------------------------- NVMe

using CmdsSecurityNvme = NvmeSimFixture;

TEST_F(CmdsSecurityNvme, SendAndReceiveCarryProtocolSpecificAndLength)
{
    const std::vector<uint8_t> data = patterned(1000, 5);
    std::vector<uint8_t> copy = data;
    EXPECT_EQ(SUCCESS, security_Send(&device, 0x01, 0xABCD, copy.data(), 1000)) << log_Text();
    // CDW10 holds the protocol in bits 31:24 and the protocol-specific value in bits 23:8, so 01h
    // and ABCDh give 01ABCD00h. CDW11 is the length in bytes: 1000 is neither padded nor turned
    // into blocks.
    expect_Sent({'A', 0x81, 0, {0x01ABCD00, 1000, 0, 0, 0, 0}, 1000, NVME_TEST_DEFAULT_TIMEOUT_MS}, only_Command());
    EXPECT_EQ(data, nvme->security_Data(0x01));

    sim->machine().log().clear();
    std::vector<uint8_t> back(1000, 0);
    EXPECT_EQ(SUCCESS, security_Receive(&device, 0x01, 0x0102, back.data(), 1000)) << log_Text();
    expect_Sent({'A', 0x82, 0, {0x01010200, 1000, 0, 0, 0, 0}, 1000, NVME_TEST_DEFAULT_TIMEOUT_MS}, only_Command());
    // The receive used another protocol-specific value, 0102h, and still gets the stored bytes:
    // the simulated controller finds the data by protocol.
    EXPECT_EQ(data, back);
}

TEST_F(CmdsSecurityNvme, RefusalIsReturned)
{
    std::vector<uint8_t> data(512, 0);
    EXPECT_NE(SUCCESS, security_Send(&device, 0xEE, 0, data.data(), 512));
    EXPECT_NE(SUCCESS, security_Receive(&device, 0xEE, 0, data.data(), 512));
}

// ---------------------------------------------------------------- ATA

class CmdsSecurityAta : public AtaWrappersSimFixture
{
  protected:
    void SetUp() override
    {
        // These flags are not part of the device, so they outlast a test. Resetting them before
        // and after keeps one test's fallback from changing the commands seen in another.
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.trustedComputing = true;
        // Protocol 02h is left out on purpose of the refusal cases below, which rely on the drive
        // rejecting it.
        config.securityProtocols = {0x00, 0x01};
        open_Drive(config);
    }
    void TearDown() override
    {
        AtaWrappersSimFixture::TearDown();
        reset_ATA_DMA_Fallback_Flags_For_Tests();
    }
    SimAtaLogEntry only_Ata()
    {
        const std::vector<SimAtaLogEntry> all = sent();
        EXPECT_EQ(1u, all.size()) << sent_Text();
        return all.empty() ? SimAtaLogEntry() : all.front();
    }
    // Either the PIO or the DMA opcode is accepted, since the tests are about the contents of the
    // command and not the transfer mode: 5Eh and 5Fh send, 5Ch and 5Dh receive.
    static bool is_Trusted_Send(uint8_t command) { return command == 0x5E || command == 0x5F; }
    static bool is_Trusted_Receive(uint8_t command) { return command == 0x5C || command == 0x5D; }
    // Blocks of 512 bytes the TRUSTED command asked for (count 7:0, LBA 7:0 above it).
    static uint32_t blocks_Of(const SimAtaLogEntry& entry)
    {
        // A count of 2 with LBA low 0 means 2 blocks; a count of 0 with LBA low 1 means 256.
        return (entry.ata.taskFile.count & 0xFF) | static_cast<uint32_t>(entry.ata.taskFile.lba_Low()) << 8;
    }
};

TEST_F(CmdsSecurityAta, ShortReceiveReadsOneBlockAndCopiesOnlyTheAskedBytes)
{
    const std::vector<uint8_t> stored = patterned(512, 9);
    std::vector<uint8_t> copy = stored;
    ASSERT_EQ(SUCCESS, security_Send(&device, 0x01, 0, copy.data(), 512)) << sent_Text();
    clear_Logs();

    // Filled with EEh so that a write past the 100 bytes asked for is visible, although the drive
    // transfers a whole block of 512.
    std::vector<uint8_t> caller(512, 0xEE);
    EXPECT_EQ(SUCCESS, security_Receive(&device, 0x01, 0x0203, caller.data(), 100)) << sent_Text();
    const SimAtaLogEntry entry = only_Ata();
    EXPECT_TRUE(is_Trusted_Receive(entry.ata.taskFile.command)) << entry.text();
    EXPECT_EQ(0x01, entry.ata.taskFile.feature & 0xFF) << entry.text();
    // The protocol-specific value 0x0203 is split with its low byte in LBA mid and its high byte
    // in LBA high.
    EXPECT_EQ(0x03, entry.ata.taskFile.lba_Mid()) << entry.text();
    EXPECT_EQ(0x02, entry.ata.taskFile.lba_High()) << entry.text();
    EXPECT_EQ(1u, blocks_Of(entry)) << entry.text();
    EXPECT_EQ(512u, entry.scsi.dxferLen) << entry.text();
    EXPECT_EQ(SG_DXFER_FROM_DEV, entry.scsi.direction);
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 100, caller.begin()));
    EXPECT_EQ(std::vector<uint8_t>(412, 0xEE), std::vector<uint8_t>(caller.begin() + 100, caller.end()))
        << "bytes past the asked length were written";
}

// Every receive goes through a zero-filled buffer of whole blocks that is copied back whatever
// the result: after a refusal the caller sees zeros, never what its buffer held before.
TEST_F(CmdsSecurityAta, ReceiveCopiesBackTheAskedBytesWhateverTheResult)
{
    const std::vector<uint8_t> stored = patterned(1024, 9);
    std::vector<uint8_t> copy = stored;
    ASSERT_EQ(SUCCESS, security_Send(&device, 0x01, 0, copy.data(), 1024)) << sent_Text();
    struct Row
    {
        uint8_t protocol;
        uint32_t size;
        bool refused;
    };
    for (const Row& row : std::vector<Row>{{0x01, 512, false},
                                           {0x01, 1024, false},
                                           {0x01, 700, false},
                                           {0x02, 100, true},
                                           {0x02, 512, true},
                                           {0x02, 1024, true}})
    {
        SCOPED_TRACE(std::to_string(row.protocol) + " " + std::to_string(row.size));
        // Larger than the longest receive of 1024 bytes, so a guard of at least 76 bytes follows
        // the data and must still read EEh.
        std::vector<uint8_t> caller(1100, 0xEE);
        clear_Logs();
        const eReturnValues ret = security_Receive(&device, row.protocol, 0, caller.data(), row.size);
        EXPECT_EQ(row.refused, ret != SUCCESS) << sent_Text();
        const SimAtaLogEntry entry = only_Ata();
        EXPECT_TRUE(is_Trusted_Receive(entry.ata.taskFile.command)) << entry.text();
        // Rounded up to whole blocks: 700 bytes give (700 + 511) / 512 = 2. The refused rows are
        // checked too, so the command was sent and it was the drive that said no.
        EXPECT_EQ((row.size + 511) / 512, blocks_Of(entry)) << entry.text();
        std::vector<uint8_t> expected(1100, 0xEE);
        for (uint32_t i = 0; i < row.size; ++i)
            expected[i] = row.refused ? 0 : stored[i];
        EXPECT_EQ(expected, caller);
    }
}

TEST_F(CmdsSecurityAta, SendPadsToWholeBlocksOrSendsTheCallersBuffer)
{
    struct Row
    {
        uint32_t size;
        uint32_t blocks;
    };
    // The sizes on both sides of a block boundary: 512 fits one block, while 513 needs two and is
    // followed by 511 zero bytes.
    for (const Row& row : std::vector<Row>{{100, 1}, {512, 1}, {513, 2}, {1024, 2}})
    {
        SCOPED_TRACE(row.size);
        std::vector<uint8_t> data = patterned(row.size, 1);
        clear_Logs();
        EXPECT_EQ(SUCCESS, security_Send(&device, 0x01, 0x0405, data.data(), row.size)) << sent_Text();
        const SimAtaLogEntry entry = only_Ata();
        EXPECT_TRUE(is_Trusted_Send(entry.ata.taskFile.command)) << entry.text();
        EXPECT_EQ(row.blocks, blocks_Of(entry)) << entry.text();
        EXPECT_EQ(0x05, entry.ata.taskFile.lba_Mid());
        EXPECT_EQ(0x04, entry.ata.taskFile.lba_High());
        EXPECT_EQ(SG_DXFER_TO_DEV, entry.scsi.direction);
        std::vector<uint8_t> expected = data;
        // Adds the zero padding to the expected data; for 512 and 1024 bytes the size is already
        // right and nothing is appended.
        expected.resize(row.blocks * 512u, 0);
        EXPECT_EQ(expected, entry.scsi.dataOut);
    }
}

TEST_F(CmdsSecurityAta, LengthZeroIsTrustedNonDataWithTheDirectionBit)
{
    EXPECT_EQ(SUCCESS, security_Send(&device, 0x01, 0x0607, nullptr, 0)) << sent_Text();
    SimAtaLogEntry entry = only_Ata();
    EXPECT_EQ(0x5B, entry.ata.taskFile.command);
    EXPECT_EQ(0x01, entry.ata.taskFile.feature & 0xFF);
    EXPECT_EQ(0x07, entry.ata.taskFile.lba_Mid());
    EXPECT_EQ(0x06, entry.ata.taskFile.lba_High());
    // TRUSTED NON-DATA (5Bh) serves both directions. Bit 0 of the device register tells them
    // apart: 0 for the send, 1 for the receive below.
    EXPECT_EQ(0x00, entry.ata.taskFile.device & 0x01) << entry.text();
    EXPECT_EQ(0u, entry.scsi.dxferLen);

    clear_Logs();
    EXPECT_EQ(SUCCESS, security_Receive(&device, 0x01, 0x0607, nullptr, 0)) << sent_Text();
    entry = only_Ata();
    EXPECT_EQ(0x5B, entry.ata.taskFile.command);
    EXPECT_EQ(0x01, entry.ata.taskFile.device & 0x01) << entry.text();
}

TEST_F(CmdsSecurityAta, RefusalsAreReturned)
{
    std::vector<uint8_t> data(512, 0x22); // room for the 512-byte receive below
    // Protocol 02h is refused on each path: a padded send, a receive shorter than a block, a
    // command without data and a whole-block receive.
    EXPECT_NE(SUCCESS, security_Send(&device, 0x02, 0, data.data(), 100));
    EXPECT_NE(SUCCESS, security_Receive(&device, 0x02, 0, data.data(), 100));
    EXPECT_NE(SUCCESS, security_Send(&device, 0x02, 0, nullptr, 0));
    EXPECT_NE(SUCCESS, security_Receive(&device, 0x02, 0, data.data(), 512));
}
} // namespace
