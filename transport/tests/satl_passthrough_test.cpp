// ATA PASS-THROUGH (12), (16) and (32) through the translator: the record built from the CDB,
// the refusals, RETURN RESPONSE INFORMATION answered without a command, and the results ring.
#include "satl_sim_fixture.h"

namespace
{
// Names an interface type that the response information test writes into driveInfo.interfaceType
// of a drive that is already open. Changing the field in place keeps the registers remembered from
// the last command, which a reopen would replace.
struct interfaceCase
{
    eHostInterface type;
};

class SatlPassthroughTest : public SatlSimFixture
{
  protected:
    // Builds the 32-byte form. 7Fh is the variable-length opcode, byte 7 holds 18h because 24
    // bytes follow the first eight, and bytes 8 and 9 hold service action 1FF0h. Callers pass byte
    // 10 already packed: 0x46 is MULTIPLE_COUNT 2 in bits 7-5, PROTOCOL 3 in bits 4-1 and EXTEND 0
    // in bit 0.
    static std::vector<uint8_t> pt32(uint8_t protocol, uint8_t transfer, uint8_t command)
    {
        std::vector<uint8_t> cdb(32, 0);
        cdb[0] = 0x7F;
        cdb[7] = 0x18;
        cdb[8] = 0x1F;
        cdb[9] = 0xF0;
        cdb[10] = protocol;
        cdb[11] = transfer;
        cdb[25] = command;
        return cdb;
    }
};

TEST_F(SatlPassthroughTest, SixteenByteCdbBecomesTheRecord)
{
    // PROTOCOL 4, T_LENGTH 2, T_DIR, EXTEND clear: the upper register bytes do not count.
    const SatlAnswer answer =
        run({0x85, 0x08, 0x0E, 0xAA, 0x00, 0xBB, 0x01, 0xCC, 0x00, 0xDD, 0x00, 0xEE, 0x00, 0xA0, 0xEC, 0x00}, 512);
    EXPECT_EQ(SUCCESS, answer.result);
    ASSERT_EQ(1u, satl_Test_Records().size());
    const ataCommandRecord& record = satl_Test_Records()[0];
    EXPECT_EQ(ATA_CMD_28BIT, record.commandKind);
    EXPECT_EQ(ATA_PROTOCOL_PIO, record.protocol);
    EXPECT_EQ(XFER_DATA_IN, record.direction);
    EXPECT_EQ(0xEC, record.taskFile.command);
    EXPECT_EQ(0x01, record.taskFile.count);
    EXPECT_EQ(0xA0, record.taskFile.deviceHead);
    // The five registers are ORed, so one stray AAh to EEh byte from the odd CDB positions is
    // enough to fail.
    EXPECT_EQ(0, record.taskFile.featureExt | record.taskFile.countExt | record.taskFile.lbaLowExt |
                     record.taskFile.lbaMidExt | record.taskFile.lbaHighExt);
    EXPECT_EQ(512u, record.dataSize);
    EXPECT_EQ(ata->identify_Data(), answer.data);
}

TEST_F(SatlPassthroughTest, RefusedProtocolsMultipleCountsAndReservedBytes)
{
    std::vector<uint8_t> icc = pt32(0x09, 0x00, 0xE5); // non-data, EXTEND
    icc[27] = 0x01;
    std::vector<uint8_t> reserved = pt32(0x06, 0x00, 0xE5);
    reserved[13] = 0x10;
    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        eReturnValues result;
        uint8_t asc;
        uint16_t field;
        // Field and bit form the expected field pointer: in the "(12) byte 10" row the value 04h
        // has bit 2 set, so the sense-key-specific bytes must be CAh 00h 0Ah.
        uint8_t bit;
    } cases[] = {
        {"(12) FPDMA", {0xA1, 0x18, 0, 0, 0, 0, 0, 0, 0, 0x60, 0, 0}, NOT_SUPPORTED, 0x24, 1, 4},
        {"(12) MULTIPLE_COUNT with READ SECTORS",
         {0xA1, 0x68, 0x0E, 0, 1, 0, 0, 0, 0x40, 0x20, 0, 0},
         BAD_PARAMETER,
         0x20,
         1,
         7},
        {"(12) byte 10", {0xA1, 0x06, 0, 0, 0, 0, 0, 0, 0, 0xE5, 0x04, 0}, NOT_SUPPORTED, 0x24, 10, 2},
        {"(32) MULTIPLE_COUNT", pt32(0x46, 0, 0xC4), BAD_PARAMETER, 0x20, 10, 6},
        {"(32) ICC with EXTEND", icc, NOT_SUPPORTED, 0x24, 27, 7},
        {"(32) byte 13", reserved, NOT_SUPPORTED, 0x24, 13, 4},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        // Emptying the logs per row ties the "nothing was sent" check to this CDB alone.
        clear_Logs();
        const SatlAnswer answer = run(row.cdb, 512);
        EXPECT_EQ(row.result, answer.result);
        EXPECT_SATL_FIELD(answer, row.asc, true, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
    // Without EXTEND the ICC byte is not looked at; READ MULTIPLE may carry a multiple count.
    std::vector<uint8_t> noExtend = pt32(0x06, 0x00, 0xE5);
    noExtend[27] = 0x01;
    EXPECT_EQ(SUCCESS, run(noExtend).result);
    clear_Logs();
    // Apart from the command byte, C4h instead of 20h, this is the CDB refused in the table, so
    // the opcode alone decides whether a multiple count is allowed.
    EXPECT_EQ(SUCCESS, run({0xA1, 0x68, 0x0E, 0, 1, 0, 0, 0, 0x40, 0xC4, 0, 0}, 512).result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0xC4, ata_Sent()[0].taskFile.command);
}

TEST_F(SatlPassthroughTest, ReturnResponseInformationSendsNothing)
{
    ASSERT_EQ(SUCCESS, run({0xA1, 0x06, 0x20, 0, 0, 0, 0, 0, 0x40, 0xE5, 0, 0}).result); // CHECK POWER MODE
    // Taken as a copy before the loop, so the expected values cannot follow later changes to the
    // drive record.
    const ataReturnedRegisters last = device.driveInfo.lastAtaRegisters;
    for (interfaceCase kind : {interfaceCase{RAID_INTERFACE}, interfaceCase{IDE_INTERFACE}})
    {
        device.driveInfo.interfaceType = kind.type;
        clear_Logs();
        // 1Eh carries PROTOCOL 15 in bits 4-1. The 8-byte buffer cuts the 14-byte ATA return
        // descriptor after its LBA low byte.
        const SatlAnswer answer = run({0xA1, 0x1E, 0x0E, 0, 0, 0, 0, 0, 0, 0xEC, 0, 0}, 8);
        EXPECT_EQ(SUCCESS, answer.result);
        EXPECT_TRUE(ata_Sent().empty()) << "the CDB's command byte never reaches the drive";
        EXPECT_EQ((std::vector<uint8_t>{0x09, 0x0C, 0x00, last.error, 0x00, last.count, 0x00, last.lbaLow}),
                  answer.data);
    }
}

TEST_F(SatlPassthroughTest, CheckConditionFillsTheResultsRingOnIde)
{
    open_Sat_Drive(satl_Drive_Config());
    // Sixteen commands are one more than the ring's fifteen slots, so the last one has to
    // overwrite the oldest.
    for (unsigned n = 1; n <= 16; ++n)
    {
        SCOPED_TRACE(n);
        // SET FEATURES with CK_COND; the count register tells the commands apart.
        const SatlAnswer answer =
            run({0x85, 0x06, 0x20, 0x00, 0x66, 0x00, static_cast<uint8_t>(n), 0, 0, 0, 0, 0, 0, 0x40, 0xEF, 0x00});
        EXPECT_EQ(SUCCESS, answer.result);
        EXPECT_SATL_SENSE(answer, 0x00, 0x00, 0x1D);
        // Log indexes run from 1 to 15: n = 15 gives 15 and n = 16 gives 1 again. The array counts
        // from zero, hence index - 1 below.
        const uint8_t index = static_cast<uint8_t>((n - 1) % 15 + 1);
        EXPECT_EQ(index, answer.sense[8] & 0x0F) << "log index in fixed byte 8";
        EXPECT_EQ(n, answer.sense[6]) << "COUNT";
        EXPECT_EQ(0x50, answer.sense[4]) << "STATUS";
        EXPECT_EQ(index, device.driveInfo.ataLogFlags.ataPassthroughResultsIndex);
        EXPECT_EQ(n, device.driveInfo.ataLogFlags.ataPassthroughResults[index - 1].count);
    }
    // The results page shows the ring: slot 1 holds the sixteenth command.
    const SatlAnswer page = run({0x4D, 0, 0x56, 0, 0, 0, 0, 0x01, 0x12, 0}, 274);
    EXPECT_EQ((std::vector<uint8_t>{0x16, 0x00, 0x01, 0x0E, 0x00, 0x00, 0x03, 0x0E, 0x09, 0x0C, 0x00, 0x00, 0x00, 16}),
              std::vector<uint8_t>(page.data.begin(), page.data.begin() + 14));
    // Skips the page header and the first parameter; byte 9 of a parameter is the COUNT register,
    // after 4 bytes of parameter header and 5 of descriptor.
    EXPECT_EQ(2, page.data[4 + 18 + 9]) << "slot 2: the second command";
}
} // namespace
