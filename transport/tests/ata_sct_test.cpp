// SMART Command Transport against a simulated SATA drive: the key pages and data as the drive
// received them over logs E0h/E1h, the values it handed back, and the refusals made before
// anything is sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ata_sct.h"
#include "ata_wrappers.h"
#include "ata_wrappers_sim_fixture.h"
#include "memory_safety.h"

namespace
{

// The caller gives the offset of the low byte, so bytes 2Ch 01h read as 012Ch, or 300. Both reads
// use at(), which throws on a page that is too short, so a truncated transfer fails the test
// instead of reading past the vector.
uint16_t le16(const std::vector<uint8_t>& data, size_t offset)
{
    return static_cast<uint16_t>(data.at(offset) | data.at(offset + 1) << 8);
}

// Little-endian like le16, for fields of up to 8 bytes; a larger count would shift a 64-bit value
// by 64 or more, which is undefined. The cast comes before the shift because a promoted int could
// not hold the fifth byte and those after it.
uint64_t le(const std::vector<uint8_t>& data, size_t offset, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(data.at(offset + i)) << (8 * i);
    return value;
}

// Large enough for 48-bit start LBAs.
SimAtaDriveConfig sct_Drive_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // The last LBA is one short of FFFFFFFFFFFFh, so maxLba + 1 still fits the 6-byte LBA field of
    // a key page. RefusedWriteSameSendsNoData needs that to have an address that can be encoded
    // but does not exist on the drive.
    config.identity.maxLba = 0x0000FFFFFFFFFFFEULL;
    return config;
}

class AtaSct : public AtaWrappersSimFixture
{
  protected:
    void SetUp() override
    {
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        open_Drive(sct_Drive_Config());
    }
    // gtest runs this even after a fatal assertion, so an allocator replaced by
    // KeyPageAllocationFailure cannot stay in place for the next test. The allocators go back
    // before the base fixture tears down.
    void TearDown() override
    {
        reset_Allocators_For_Tests();
        AtaWrappersSimFixture::TearDown();
    }

    // The key pages written to log E0h since the last clear, as the drive received them.
    std::vector<std::vector<uint8_t>> key_Pages() const
    {
        // Collects the extended log writes only, PIO (3Fh) and DMA (57h). A key page sent by SMART
        // (B0h/D6h) is not matched, so a test that goes that way has to use log_Accesses instead.
        std::vector<std::vector<uint8_t>> pages;
        for (const SimAtaLogEntry& entry : sent())
        {
            const SimAtaTaskFile& tf = entry.ata.taskFile;
            // The log address keeps pattern data out: a write same with pattern sectors uses the
            // same opcode for log E1h, and counting that as a key page would break the page
            // counts.
            if ((tf.command == 0x3F || tf.command == 0x57) && tf.lba_Low() == SCT_COMMAND_STATUS_LOG)
                pages.push_back(entry.scsi.dataOut);
        }
        return pages;
    }

    // "57h E0h 512" per command: opcode (SMART subcommand for B0h), log address, bytes.
    std::vector<std::string> log_Accesses() const
    {
        std::vector<std::string> accesses;
        for (const SimAtaLogEntry& entry : sent())
        {
            const SimAtaTaskFile& tf = entry.ata.taskFile;
            char text[32];
            // For B0h the opcode alone does not tell a read from a write, so the subcommand in the
            // low byte of the feature register is added: D5h gives "B0h/D5h E0h 512" and D6h gives
            // "B0h/D6h E0h 512".
            if (tf.command == 0xB0)
                snprintf(text, sizeof(text), "B0h/%02Xh %02Xh %u", tf.feature & 0xFF, tf.lba_Low(),
                         entry.scsi.dxferLen);
            else
                snprintf(text, sizeof(text), "%02Xh %02Xh %u", tf.command, tf.lba_Low(), entry.scsi.dxferLen);
            accesses.push_back(text);
        }
        return accesses;
    }
};

// ---- Log access ----

TEST_F(AtaSct, LogsGoByGplOrBySmart)
{
    // The rows cover both choices that settle the opcode. With general-purpose logging, the DMA
    // mode picks 47h/57h or 2Fh/3Fh. Without it, or with sctSmartOnly set, the SMART subcommands
    // are used although the DMA mode is still UDMA, so the third row shows that the quirk wins
    // over gplSupported.
    const struct
    {
        const char* label;
        bool gpl;
        bool sctSmartOnly;
        uint8_t dmaMode;
        std::vector<std::string> expected; // status read, then key page write
    } rows[] = {
        {"general-purpose logging, UDMA", true, false, ATA_DMA_MODE_UDMA, {"47h E0h 512", "57h E0h 512"}},
        {"general-purpose logging, PIO", true, false, ATA_DMA_MODE_NO_DMA, {"2Fh E0h 512", "3Fh E0h 512"}},
        {"SCTSM quirk", true, true, ATA_DMA_MODE_UDMA, {"B0h/D5h E0h 512", "B0h/D6h E0h 512"}},
        {"no general-purpose logging", false, false, ATA_DMA_MODE_UDMA, {"B0h/D5h E0h 512", "B0h/D6h E0h 512"}},
    };
    for (const auto& row : rows)
    {
        // A newly opened drive per row drops the driveInfo changes of the row before. The logs are
        // not cleared here, so the exact comparison with two accesses also relies on open_Drive
        // leaving no earlier commands in sent().
        open_Drive(sct_Drive_Config());
        device.driveInfo.ataCapabilityFlags.gplSupported = row.gpl;
        device.driveInfo.ataCapabilityFlags.dmaMode = row.dmaMode;
        device.driveInfo.passthroughHacks.ataHacks.sctSmartOnly = row.sctSmartOnly;
        std::vector<uint8_t> status(512);
        std::vector<uint8_t> key(512);
        // The page is made of little-endian words: action 0003h, function 0001h, selection 0001h
        // and 012Ch = 300 units of 100 ms. The high bytes not set here stay zero from the vector's
        // initialization.
        key[0] = 0x03; // error recovery control, read timer, 30 s
        key[2] = 0x01;
        key[4] = 0x01;
        key[6] = 0x2C;
        key[7] = 0x01;
        EXPECT_EQ(SUCCESS, send_ATA_SCT_Status(&device, status.data(), 512)) << row.label;
        EXPECT_EQ(SUCCESS, send_ATA_SCT_Command(&device, key.data(), 512, false)) << row.label;
        EXPECT_EQ(row.expected, log_Accesses()) << row.label << "\n" << sent_Text();
        EXPECT_EQ(0x0003, le16(status, 0)) << row.label << ": SCT status format version";
    }
}

TEST_F(AtaSct, ForcedRegistersAskForCheckCondition)
{
    std::vector<uint8_t> key(512);
    // The same page goes out with and without forced registers, so the check condition bit can
    // differ only because of the last argument.
    for (bool force : {false, true})
    {
        key.assign(512, 0);
        key[0] = 0x04; // feature control, return state of the write cache feature
        key[2] = 0x02;
        key[4] = 0x01;
        // Cleared in each pass so that sent()[0] is the command of this pass and not the one
        // before.
        clear_Logs();
        EXPECT_EQ(SUCCESS, send_ATA_SCT(&device, XFER_DATA_OUT, SCT_COMMAND_STATUS_LOG, key.data(), 512, force));
        ASSERT_EQ(1u, sent().size());
        EXPECT_EQ(force, sent()[0].ata.ckCond) << sent_Text();
    }
}

TEST_F(AtaSct, RefusalsSendNothing)
{
    std::vector<uint8_t> buffer(1024);
    // Valid targets for the rows that leave out just one pointer, so that the null argument is the
    // reason for the refusal.
    uint16_t value = 0;
    uint16_t flags = 0;
    // The result depends on the kind of mistake: a buffer of 511 bytes, one short of a block,
    // gives FAILURE, an unknown long sector mode gives NOT_SUPPORTED, and a wrong log, direction
    // or missing pointer gives BAD_PARAMETER. The largest write same row sits right on the limit:
    // 800000h sectors of 512 bytes are 100000000h bytes, one more than 32 bits can hold.
    const struct
    {
        const char* label;
        // The lambdas capture by reference and run only in the loop below, so buffer, value and
        // flags must stay in scope until it ends.
        std::function<eReturnValues()> call;
        eReturnValues expected;
    } rows[] = {
        {"log E2h", [&] { return send_ATA_SCT(&device, XFER_DATA_IN, 0xE2, buffer.data(), 512, false); },
         BAD_PARAMETER},
        {"log 00h", [&] { return send_ATA_SCT(&device, XFER_DATA_OUT, 0x00, buffer.data(), 512, false); },
         BAD_PARAMETER},
        {"no data direction", [&] { return send_ATA_SCT(&device, XFER_NO_DATA, 0xE0, buffer.data(), 512, false); },
         BAD_PARAMETER},
        {"two-way direction", [&] { return send_ATA_SCT(&device, XFER_DATA_IN_OUT, 0xE1, buffer.data(), 512, false); },
         BAD_PARAMETER},
        {"short status buffer", [&] { return send_ATA_SCT_Status(&device, buffer.data(), 511); }, FAILURE},
        {"short key page", [&] { return send_ATA_SCT_Command(&device, buffer.data(), 511, false); }, FAILURE},
        {"short data table buffer",
         [&] { return send_ATA_SCT_Data_Table(&device, 0x0001, 0x0002, buffer.data(), 511); }, FAILURE},
        {"data table without buffer", [&] { return send_ATA_SCT_Data_Table(&device, 0x0001, 0x0002, nullptr, 512); },
         BAD_PARAMETER},
        {"long sector access mode 3",
         [&] { return send_ATA_SCT_Read_Write_Long(&device, 3, 0, buffer.data(), 512, nullptr, nullptr); },
         NOT_SUPPORTED},
        {"long sector access mode 0",
         [&] { return send_ATA_SCT_Read_Write_Long(&device, 0, 0, buffer.data(), 512, nullptr, nullptr); },
         NOT_SUPPORTED},
        {"error recovery read without out value",
         [&] { return send_ATA_SCT_Error_Recovery_Control(&device, 0x0002, 0x0001, nullptr, 0); }, BAD_PARAMETER},
        {"error recovery function 4 without out value",
         [&] { return send_ATA_SCT_Error_Recovery_Control(&device, 0x0004, 0x0001, nullptr, 0); }, BAD_PARAMETER},
        {"feature control without state",
         [&] { return send_ATA_SCT_Feature_Control(&device, 0x0002, 0x0001, nullptr, &flags); }, BAD_PARAMETER},
        {"feature control without option flags",
         [&] { return send_ATA_SCT_Feature_Control(&device, 0x0002, 0x0001, &value, nullptr); }, BAD_PARAMETER},
        {"write same pattern without buffer",
         [&] { return send_ATA_SCT_Write_Same(&device, 0x0003, 0, 8, nullptr, 1); }, BAD_PARAMETER},
        {"write same 32-bit pattern without buffer",
         [&] { return send_ATA_SCT_Write_Same(&device, 0x0001, 0, 8, nullptr, 4); }, BAD_PARAMETER},
        {"write same pattern of no sectors",
         [&] { return send_ATA_SCT_Write_Same(&device, 0x0002, 0, 8, buffer.data(), 0); }, BAD_PARAMETER},
        {"write same pattern beyond 32 bits",
         [&] { return send_ATA_SCT_Write_Same(&device, 0x0103, 0, 8, buffer.data(), 0x800000); }, BAD_PARAMETER},
        {"null device", [&] { return send_ATA_SCT_Status(nullptr, buffer.data(), 512); }, BAD_PARAMETER},
    };
    for (const auto& row : rows)
    {
        // Without this, commands logged earlier would count against the row, as the check below
        // expects an empty machine log.
        clear_Logs();
        EXPECT_EQ(row.expected, row.call()) << row.label;
        EXPECT_EQ(0u, sim->machine().log().size()) << row.label << "\n" << sent_Text();
    }
}

TEST_F(AtaSct, StatusReadsOne512ByteBlock)
{
    // The buffer is twice the size needed and filled with EEh, so a transfer sized by the caller's
    // length instead of one block would show at byte 512, the first one past the status data.
    std::vector<uint8_t> status(1024, 0xEE);
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Status(&device, status.data(), 1024));
    EXPECT_EQ(std::vector<std::string>{"47h E0h 512"}, log_Accesses()) << sent_Text();
    EXPECT_EQ(0xEE, status[512]) << "nothing beyond the status block is written";
    EXPECT_EQ(35, status[200]) << "current temperature";
}

// ---- Error recovery control ----

TEST_F(AtaSct, ErrorRecoveryControlSetsAndReturnsTheTimer)
{
    // 300 x 100 ms for reads; the drive hands it back as LBA low 01h, count 2Ch.
    uint16_t current = 0xFFFF;
    // The out value starts at FFFFh, which is neither the limit being set nor zero, so any write
    // to it by the set function would be noticed.
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Error_Recovery_Control(&device, 0x0001, 0x0001, &current, 300));
    EXPECT_EQ(0xFFFF, current) << "setting returns no value";
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Error_Recovery_Control(&device, 0x0002, 0x0001, &current, 0));
    EXPECT_EQ(300, current);
    // These registers belong to the latest command, so they must be checked before the next call
    // replaces them. The timer is put together from both: 01h * 256 + 2Ch = 256 + 44 = 300.
    EXPECT_EQ(0x01, device.driveInfo.lastAtaRegisters.lbaLow);
    EXPECT_EQ(0x2C, device.driveInfo.lastAtaRegisters.count);
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Error_Recovery_Control(&device, 0x0002, 0x0002, &current, 0));
    EXPECT_EQ(0, current) << "the write timer was not set";

    const std::vector<std::vector<uint8_t>> pages = key_Pages();
    // Fatal on purpose: the loop below indexes expected with the page number, and expected has
    // three entries.
    ASSERT_EQ(3u, pages.size()) << sent_Text();
    const struct
    {
        // The limit is nonzero only in the page that sets the timer; both pages that return a
        // timer carry 0.
        uint16_t function, selection, limit;
    } expected[] = {{1, 1, 300}, {2, 1, 0}, {2, 2, 0}};
    for (size_t i = 0; i < pages.size(); ++i)
    {
        ASSERT_EQ(512u, pages[i].size());
        EXPECT_EQ(0x0003, le16(pages[i], 0)) << i;
        EXPECT_EQ(expected[i].function, le16(pages[i], 2)) << i;
        EXPECT_EQ(expected[i].selection, le16(pages[i], 4)) << i;
        EXPECT_EQ(expected[i].limit, le16(pages[i], 6)) << i;
        // The four words fill bytes 0 to 7, and the other 504 bytes of the 512 must be zero.
        EXPECT_TRUE(is_Empty(pages[i].data() + 8, 504)) << i;
    }
    for (const SimAtaLogEntry& entry : sent())
    {
        EXPECT_TRUE(entry.ata.ckCond) << "returned registers are forced: " << entry.text();
    }
}

TEST_F(AtaSct, RefusedErrorRecoveryLeavesTheValue)
{
    // A refusal leaves this out value as it was, unlike feature control, which clears its out
    // values before sending. Callers of the two functions cannot handle failure in the same way.
    uint16_t current = 0x1234;
    EXPECT_EQ(ABORTED, send_ATA_SCT_Error_Recovery_Control(&device, 0x0002, 0x0009, &current, 0));
    EXPECT_EQ(0x1234, current);
}

// ---- Feature control ----

TEST_F(AtaSct, FeatureControlSetsAndReturnsState)
{
    // State and flags go both ways: function 0001h sends them, while 0002h and 0003h overwrite
    // them with what the drive returns.
    uint16_t state = 3; // write cache disabled
    uint16_t flags = 0;
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Feature_Control(&device, 0x0001, 0x0001, &state, &flags));
    // Asks the simulated drive itself, so the test proves that the setting took effect and not
    // just that the command was accepted.
    EXPECT_FALSE(drive->ata.write_Cache_Enabled());

    state = 0x7777; // cleared before the page is built, so the drive never sees it
    flags = 0x8888;
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Feature_Control(&device, 0x0002, 0x0001, &state, &flags));
    EXPECT_EQ(3, state);
    EXPECT_EQ(0, flags);

    state = 0x7777;
    flags = 0x8888;
    // Function 0003h returns its result in the option flags and leaves the state at the cleared 0,
    // the reverse of function 0002h above, which fills the state and leaves the flags at 0.
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Feature_Control(&device, 0x0003, 0x0001, &state, &flags));
    EXPECT_EQ(0, state);
    EXPECT_EQ(0x0001, flags);

    const std::vector<std::vector<uint8_t>> pages = key_Pages();
    ASSERT_EQ(3u, pages.size()) << sent_Text();
    const struct
    {
        // The zeros in the second and third rows are the proof that 7777h and 8888h were cleared
        // before the page was built.
        uint16_t function, feature, state, flags;
    } expected[] = {{1, 1, 3, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}};
    for (size_t i = 0; i < pages.size(); ++i)
    {
        EXPECT_EQ(0x0004, le16(pages[i], 0)) << i;
        EXPECT_EQ(expected[i].function, le16(pages[i], 2)) << i;
        EXPECT_EQ(expected[i].feature, le16(pages[i], 4)) << i;
        EXPECT_EQ(expected[i].state, le16(pages[i], 6)) << i;
        EXPECT_EQ(expected[i].flags, le16(pages[i], 8)) << i;
        EXPECT_TRUE(is_Empty(pages[i].data() + 10, 502)) << i;
    }
    for (const SimAtaLogEntry& entry : sent())
    {
        EXPECT_TRUE(entry.ata.ckCond) << entry.text();
    }
}

TEST_F(AtaSct, RefusedFeatureControlReturnsNoState)
{
    // Both values start nonzero so that the clearing can be seen. After a failed call the caller's
    // old values are gone, and the zeros must not be taken for a state reported by the drive.
    uint16_t state = 0x7777;
    uint16_t flags = 0x8888;
    EXPECT_EQ(ABORTED, send_ATA_SCT_Feature_Control(&device, 0x0002, 0x00FF, &state, &flags));
    EXPECT_EQ(0, state) << "cleared before sending, not filled from the refusal";
    EXPECT_EQ(0, flags);
}

// ---- Data tables ----

TEST_F(AtaSct, DataTableIsReadAfterItsKeyPage)
{
    // The caller's buffer serves first as the key page and then as the target of the table read.
    // The EEh fill would turn up in the page sent if the buffer were not cleared in between.
    std::vector<uint8_t> buffer(512, 0xEE);
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Data_Table(&device, 0x0001, 0x0002, buffer.data(), 512));
    EXPECT_EQ((std::vector<std::string>{"57h E0h 512", "47h E1h 512"}), log_Accesses()) << sent_Text();
    const std::vector<std::vector<uint8_t>> pages = key_Pages();
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(0x0005, le16(pages[0], 0));
    EXPECT_EQ(0x0001, le16(pages[0], 2));
    EXPECT_EQ(0x0002, le16(pages[0], 4));
    EXPECT_TRUE(is_Empty(pages[0].data() + 6, 506)) << "the rest of the caller's buffer was cleared";
    // The result comes back as data through log E1h, not in registers, so no check condition is
    // asked for.
    EXPECT_FALSE(sent()[0].ata.ckCond);
    // The temperature history table.
    EXPECT_EQ(0x0002, le16(buffer, 0));
    EXPECT_EQ(128, le16(buffer, 30));
    // The same temperature that StatusReadsOne512ByteBlock finds at byte 200 of the status block.
    EXPECT_EQ(35, buffer[34]);
}

TEST_F(AtaSct, RefusedDataTableIsNotRead)
{
    // Table 0009h is refused at the key page, and the read of log E1h must then be left out, as
    // there is no table to fetch.
    std::vector<uint8_t> buffer(512);
    EXPECT_EQ(ABORTED, send_ATA_SCT_Data_Table(&device, 0x0001, 0x0009, buffer.data(), 512));
    EXPECT_EQ(std::vector<std::string>{"57h E0h 512"}, log_Accesses()) << sent_Text();
}

// ---- Write same ----

TEST_F(AtaSct, WriteSameWithAPatternInTheKeyPage)
{
    // The caller gives the pattern with its most significant byte first, and the key page stores
    // it little-endian: 12h 34h 56h 78h is sent as 78h 56h 34h 12h. Of a longer pattern just the
    // first four bytes count, so E5h in the last row is dropped.
    const struct
    {
        const char* label;
        uint16_t function;
        std::vector<uint8_t> pattern;
        std::vector<uint8_t> keyBytes20To23;
    } rows[] = {
        {"four bytes", 0x0001, {0x12, 0x34, 0x56, 0x78}, {0x78, 0x56, 0x34, 0x12}},
        {"two bytes", 0x0001, {0x12, 0x34}, {0x00, 0x34, 0x12, 0x00}},
        {"more than four bytes", 0x0101, {0xA1, 0xB2, 0xC3, 0xD4, 0xE5}, {0xD4, 0xC3, 0xB2, 0xA1}},
    };
    for (const auto& row : rows)
    {
        clear_Logs();
        // The row is const, so the call gets a writable copy.
        std::vector<uint8_t> pattern = row.pattern;
        EXPECT_EQ(SUCCESS,
                  send_ATA_SCT_Write_Same(&device, row.function, 0x123456789A, 16, pattern.data(), pattern.size()))
            << row.label;
        EXPECT_EQ(std::vector<std::string>{"57h E0h 512"}, log_Accesses()) << row.label << "\n" << sent_Text();
        const std::vector<std::vector<uint8_t>> pages = key_Pages();
        ASSERT_EQ(1u, pages.size()) << row.label;
        const std::vector<uint8_t>& key = pages[0];
        EXPECT_EQ(0x0002, le16(key, 0)) << row.label;
        EXPECT_EQ(row.function, le16(key, 2)) << row.label;
        // The start LBA takes more than 32 bits, so a field cut to four bytes would fail here. It
        // fills bytes 4 to 9, and the 8-byte sector count starts at byte 12.
        EXPECT_EQ(0x123456789Au, le(key, 4, 6)) << row.label;
        EXPECT_EQ(0u, le(key, 10, 2)) << row.label;
        EXPECT_EQ(16u, le(key, 12, 8)) << row.label;
        EXPECT_EQ(row.keyBytes20To23, std::vector<uint8_t>(key.begin() + 20, key.begin() + 24)) << row.label;
        EXPECT_TRUE(is_Empty(key.data() + 24, 488)) << row.label;
        // A pattern held in the key page needs no transfer through log E1h and no returned
        // registers, so this one command is the whole exchange.
        EXPECT_FALSE(sent()[0].ata.ckCond) << row.label;
    }
}

TEST_F(AtaSct, WriteSameFillsTheMediumWithThe32BitPattern)
{
    std::vector<uint8_t> pattern = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Write_Same(&device, 0x0001, 100, 4, pattern.data(), pattern.size()));
    // Four blocks from LBA 100 end at 103. Checking 103 and then 104 catches a count that is off
    // by one in either direction.
    const std::vector<uint8_t> block = drive->ata.medium().block(103);
    ASSERT_EQ(512u, block.size());
    EXPECT_EQ(0x78, block[0]);
    // The pattern repeats every four bytes as 78h 56h 34h 12h. Byte 511 is 4 * 127 + 3, the fourth
    // byte of the last repeat, so the block is filled to its end.
    EXPECT_EQ(0x12, block[511]);
    EXPECT_TRUE(is_Empty(drive->ata.medium().block(104).data(), 512));
}

TEST_F(AtaSct, WriteSameWithPatternSectorsSendsThemThroughLogE1h)
{
    SimAtaDriveConfig config = sct_Drive_Config();
    // With 4096-byte sectors, a pattern length counted in 512-byte units would give the wrong
    // transfer size and the wrong length field.
    config.identity.logicalBlockSize = 4096;
    open_Drive(config);
    std::vector<uint8_t> pattern(8192);
    // The two sectors differ in every byte: byte j is j + 1 in the first and j + 2 in the second,
    // modulo 256, because 4096 is a multiple of 256. Swapped or repeated sectors are therefore
    // noticed.
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i / 4096 + 1 + i);
    // For this function the last argument counts pattern sectors, not bytes: 2 * 4096 gives the
    // 8192 bytes expected at log E1h.
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Write_Same(&device, 0x0003, 40, 4, pattern.data(), 2));
    EXPECT_EQ((std::vector<std::string>{"57h E0h 512", "57h E1h 8192"}), log_Accesses()) << sent_Text();
    // Kept in a local because key below is a reference into it.
    const std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(pattern, entries[1].scsi.dataOut);
    const std::vector<uint8_t>& key = entries[0].scsi.dataOut;
    EXPECT_EQ(0x0003, le16(key, 2));
    EXPECT_EQ(2u, le(key, 24, 8)) << "pattern length in logical sectors";
    EXPECT_TRUE(is_Empty(key.data() + 20, 4));
    // Blocks 40..43 repeat the two pattern sectors.
    EXPECT_EQ(std::vector<uint8_t>(pattern.begin(), pattern.begin() + 4096), drive->ata.medium().block(42));
    // The medium shows the pattern wrapping round: block 42 is 40 + 2 and starts again with the
    // first sector, and block 43 takes the second.
    EXPECT_EQ(std::vector<uint8_t>(pattern.begin() + 4096, pattern.end()), drive->ata.medium().block(43));
}

TEST_F(AtaSct, WriteSameFunction2SendsOneSector)
{
    std::vector<uint8_t> pattern(512, 0xC3);
    // Two blocks from LBA 8 are written from a single pattern sector, so block 9 can match only if
    // the drive repeated it.
    EXPECT_EQ(SUCCESS, send_ATA_SCT_Write_Same(&device, 0x0002, 8, 2, pattern.data(), 1));
    EXPECT_EQ((std::vector<std::string>{"57h E0h 512", "57h E1h 512"}), log_Accesses()) << sent_Text();
    EXPECT_EQ(pattern, drive->ata.medium().block(9));
    // Bytes 20 to 31 cover both the 32-bit pattern and the pattern length, which function 0003h
    // does fill in.
    EXPECT_TRUE(is_Empty(key_Pages().at(0).data() + 20, 12)) << "no pattern fields for function 0002h";
}

TEST_F(AtaSct, RefusedWriteSameSendsNoData)
{
    std::vector<uint8_t> pattern(512, 0xC3);
    // This is FFFFFFFFFFFFh, which still fits the 6-byte LBA field. The key page is therefore
    // sent, and the refusal comes from the drive, before any pattern data goes to log E1h.
    const uint64_t beyondTheDrive = sct_Drive_Config().identity.maxLba + 1;
    EXPECT_EQ(ABORTED, send_ATA_SCT_Write_Same(&device, 0x0002, beyondTheDrive, 1, pattern.data(), 1));
    EXPECT_EQ(std::vector<std::string>{"57h E0h 512"}, log_Accesses()) << sent_Text();
}

// ---- Long sector access ----

TEST_F(AtaSct, LongSectorAccessTakesItsCountsFromTheReturnedRegisters)
{
    // The simulated drive has no long sector access; here it accepts the key page as a drive
    // with it would, returning 012Ch ECC/CRC bytes (LBA low, count) and one block (LBA high, mid).
    SimAtaOutputs accepted;
    accepted.status = SimAtaStatus::GOOD;
    accepted.count = 0x2C;
    // The wrapper joins the registers in pairs: LBA low 01h and count 2Ch give 012Ch, or 300
    // ECC/CRC bytes, and LBA high 00h and mid 01h give 0001h blocks.
    accepted.lba = 0x000100 | 0x01; // LBA low 01h, LBA mid 01h, LBA high 00h
    drive->ata.faults().add(
        SimAtaFault::when([](const SimAtaTaskFile& tf) { return tf.command == 0x57 && tf.lba_Low() == 0xE0; })
            .outputs(accepted)
            .once());
    // The data read of log E1h needs its own canned answer, since the drive did not really process
    // the key page. Both answers apply once, one to each step of the exchange.
    SimAtaOutputs done;
    drive->ata.faults().add(
        SimAtaFault::when([](const SimAtaTaskFile& tf) { return tf.command == 0x47 && tf.lba_Low() == 0xE1; })
            .outputs(done)
            .once());
    std::vector<uint8_t> buffer(1024);
    uint16_t eccBytes = 0;
    uint16_t blocks = 0;
    EXPECT_EQ(SUCCESS,
              send_ATA_SCT_Read_Write_Long(&device, 1, 0xABCDEF012345, buffer.data(), 1024, &eccBytes, &blocks));
    EXPECT_EQ((std::vector<std::string>{"57h E0h 512", "47h E1h 1024"}), log_Accesses()) << sent_Text();
    EXPECT_EQ(0x012C, eccBytes);
    EXPECT_EQ(0x0001, blocks);
    const std::vector<uint8_t> key = key_Pages().at(0);
    EXPECT_EQ(0x0001, le16(key, 0));
    EXPECT_EQ(0x0001, le16(key, 2));
    // All six bytes of the LBA differ, so a swapped or missing byte in the field would be seen.
    EXPECT_EQ(0xABCDEF012345u, le(key, 4, 6));
    EXPECT_TRUE(is_Empty(key.data() + 10, 502));
    // The counts exist only in the returned registers, so the key page has to ask for a check
    // condition to get them back.
    EXPECT_TRUE(sent()[0].ata.ckCond);
}

TEST_F(AtaSct, LongSectorAccessRefusedByTheDrive)
{
    std::vector<uint8_t> buffer(512);
    // Two different values, so that the checks below show each count untouched after the refusal.
    // No canned answer is added here; the simulated drive itself turns the key page down.
    uint16_t eccBytes = 0x5555;
    uint16_t blocks = 0x6666;
    EXPECT_EQ(ABORTED, send_ATA_SCT_Read_Write_Long(&device, 2, 10, buffer.data(), 512, &eccBytes, &blocks));
    EXPECT_EQ(std::vector<std::string>{"57h E0h 512"}, log_Accesses()) << sent_Text();
    EXPECT_EQ(0x5555, eccBytes);
    EXPECT_EQ(0x6666, blocks);
    EXPECT_EQ(0x0002, le16(key_Pages().at(0), 2)) << "write long";
}

// ---- Allocation ----

int failing_Memalign(void**, size_t, size_t)
{
    // posix_memalign reports failure by its return value and not through errno. The out pointer is
    // left unwritten, so the code under test has to go by the return value alone.
    return ENOMEM;
}

TEST_F(AtaSct, KeyPageAllocationFailure)
{
    std::vector<uint8_t> pattern(4, 1);
    uint16_t value = 0;
    uint16_t flags = 0;
    clear_Logs();
    // Installed only once the drive is open and the pattern is allocated, so the failure meets
    // just the four calls below. Their arguments pass the earlier parameter checks, so
    // MEMORY_FAILURE comes from the key page allocation.
    set_Posix_Memalign_For_Tests(failing_Memalign);
    EXPECT_EQ(MEMORY_FAILURE, send_ATA_SCT_Write_Same(&device, 0x0001, 0, 1, pattern.data(), 4));
    EXPECT_EQ(MEMORY_FAILURE, send_ATA_SCT_Error_Recovery_Control(&device, 0x0002, 1, &value, 0));
    EXPECT_EQ(MEMORY_FAILURE, send_ATA_SCT_Feature_Control(&device, 0x0002, 1, &value, &flags));
    EXPECT_EQ(MEMORY_FAILURE, send_ATA_SCT_Read_Write_Long(&device, 1, 0, pattern.data(), 4, nullptr, nullptr));
    reset_Allocators_For_Tests();
    // The key page is allocated before anything is sent, so a failed allocation leaves the drive
    // untouched.
    EXPECT_EQ(0u, sim->machine().log().size());
}

} // namespace
