// FORMAT UNIT, REASSIGN BLOCKS, SANITIZE and UNMAP through the translator: the parameter checks,
// the ATA commands they become, the bounded rewrites of the certification, and the sense of
// each failure.
#include "satl_sim_fixture.h"

namespace
{
// Gives 2048 blocks, which the 127-block commands below cover in 17 steps: 16 x 127 = 2032, then
// 16 more. Chunks therefore start at 0, 127, 254 and so on.
constexpr uint64_t FORMAT_MAX_LBA = 2047;

// Adds helpers for a small drive, FORMAT UNIT calls and a look into the logged commands. The
// counts and buffers come from the fixture's logs, so a test that issues several commands clears
// the logs between them.
class SatlFormatTest : public SatlSimFixture
{
  protected:
    // The callback runs after the small capacity is set and before the drive is opened, so it can
    // override any setting, the capacity included.
    void open_Small(const std::function<void(SimAtaDriveConfig&)>& change = {})
    {
        SimAtaDriveConfig config = satl_Drive_Config();
        config.identity.maxLba = FORMAT_MAX_LBA;
        if (change)
            change(config);
        open_Drive(config);
    }
    // The default byte 1, 10h, is FMTDATA alone: a parameter list follows, with a short header.
    SatlAnswer format(const std::vector<uint8_t>& list, uint8_t byte1 = 0x10)
    {
        return run_Out({0x04, byte1, 0, 0, 0, 0}, list);
    }
    size_t count_Of(uint8_t opcode)
    {
        size_t n = 0;
        for (uint8_t code : ata_Opcodes())
            n += code == opcode ? 1 : 0;
        return n;
    }
    // Collects the data sent with DATA SET MANAGEMENT (06h) and its XL form (07h), in sending
    // order.
    std::vector<std::vector<uint8_t>> dsm_Buffers()
    {
        std::vector<std::vector<uint8_t>> buffers;
        for (const SimCsmiRecord& record : stp_Sent())
            if (record.taskFile.command == 0x06 || record.taskFile.command == 0x07)
                buffers.push_back(record.dataOut);
        return buffers;
    }
    // Reads a little-endian number from its highest byte down: E8h 03h gives 03h, then 3E8h. The
    // range at to at + bytes must lie within data.
    static uint64_t le(const std::vector<uint8_t>& data, size_t at, size_t bytes)
    {
        uint64_t value = 0;
        for (size_t i = bytes; i > 0; --i)
            value = value << 8 | data[at + i - 1];
        return value;
    }
};

TEST_F(SatlFormatTest, CdbAndParameterRefusals)
{
    // The cdb flag selects ASC 24h with a pointer into the CDB, or 26h with one into the list.
    // Multi-bit fields are reported at their top bit, whichever bit is set: pattern type 02h gives
    // bit 7. DEFECT LIST FORMAT 100b is reported where the defect list would begin: byte 4 after a
    // bare header, byte 10 after the header, a 4-byte pattern descriptor and a 2-byte pattern.
    struct Case
    {
        const char* label;
        uint8_t byte1;
        std::vector<uint8_t> list;
        bool cdb;
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {"CMPLST", 0x18, {0, 0x80, 0, 0}, true, 1, 3},
        {"FMTPINFO", 0x50, {0, 0x80, 0, 0}, true, 1, 6},
        {"FOV and IMMED", 0x10, {0, 0x82, 0, 0}, false, 1, 1},
        {"FOV and STPF", 0x10, {0, 0x90, 0, 0}, false, 1, 4},
        {"byte 0", 0x10, {0x01, 0x80, 0, 0}, false, 0, 0},
        {"FOV clear with IP", 0x10, {0, 0x08, 0, 0, 0, 0, 0, 0}, false, 1, 3},
        {"FOV clear with DCRT", 0x10, {0, 0x20, 0, 0}, false, 1, 5},
        {"DEFECT LIST FORMAT 100b, short header", 0x14, {0, 0x80, 0, 0}, false, 4, 7},
        {"DEFECT LIST FORMAT 100b with a pattern", 0x14, {0, 0x88, 0, 0, 0, 0, 0, 2, 0xAA, 0xBB}, false, 10, 0},
        {"defect list length", 0x10, {0, 0x80, 0, 8}, false, 2, 7},
        {"long header byte 3", 0x30, {0, 0x80, 0, 0x01, 0, 0, 0, 0}, false, 3, 3},
        {"IP MODIFIER", 0x10, {0, 0x88, 0, 0, 0x40, 0, 0, 0}, false, 4, 7},
        {"pattern type 02h", 0x10, {0, 0x88, 0, 0, 0, 0x02, 0, 0}, false, 5, 7},
    };
    open_Small();
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        clear_Logs();
        const SatlAnswer answer = format(row.list, row.byte1);
        EXPECT_EQ(NOT_SUPPORTED, answer.result);
        EXPECT_SATL_FIELD(answer, row.cdb ? 0x24 : 0x26, row.cdb, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
    // A list shorter than its header or its pattern is refused before any command.
    for (const std::vector<uint8_t>& list :
         {std::vector<uint8_t>{0, 0x80}, std::vector<uint8_t>{0, 0x88, 0, 0, 0, 0, 0, 8, 1}})
    {
        // The first list has 2 bytes of a 4-byte header; the second announces an 8-byte pattern
        // and holds one byte of it. Both are length errors, not field errors, so the sense is 1Ah.
        const SatlAnswer answer = format(list);
        EXPECT_EQ(BAD_PARAMETER, answer.result);
        EXPECT_SATL_SENSE(answer, 0x05, 0x1A, 0x00);
        EXPECT_TRUE(ata_Sent().empty());
    }
}

TEST_F(SatlFormatTest, NothingToDo)
{
    open_Small();
    // Each of these formats leaves nothing to write and nothing to verify: no parameter list,
    // certification disabled without a pattern, or a header of zeros.
    EXPECT_EQ(SUCCESS, run({0x04, 0, 0, 0, 0, 0}).result); // FMTDATA clear
    EXPECT_EQ(SUCCESS, format({0, 0xA0, 0, 0}).result);    // FOV, DCRT, no IP
    EXPECT_EQ(SUCCESS, format({0, 0x00, 0, 0}).result);    // FOV clear
    EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
}

TEST_F(SatlFormatTest, FourBytePatternBySctWriteSameOnly)
{
    open_Small();
    // A8h is FOV + DCRT + IP: write the pattern, skip the certification. One command for 2048
    // blocks shows that the pattern was not written in 127-block pieces.
    const SatlAnswer answer = format({0, 0xA8, 0, 0, 0, 0x01, 0, 4, 0xDE, 0xAD, 0xBE, 0xEF});
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ(0u, count_Of(0x42)) << ata_Text();
    EXPECT_EQ(1u, ata_Sent().size()) << ata_Text();
}

TEST_F(SatlFormatTest, PatternWriteAndCertification)
{
    // Without SCT Write Same the pattern has to go out through ordinary writes (35h).
    open_Small([](SimAtaDriveConfig& c) { c.sctWriteSame = false; });
    const SatlAnswer answer = format({0, 0x88, 0, 0, 0, 0x00, 0, 2, 0xA5, 0x5A});
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_GOOD(answer);
    // The two pattern bytes open each block and the rest is zero. The first and last blocks are
    // checked, so a short final chunk that was missed would show.
    std::vector<uint8_t> block(512, 0);
    block[0] = 0xA5;
    block[1] = 0x5A;
    EXPECT_EQ(block, ata->medium().block(0));
    EXPECT_EQ(block, ata->medium().block(FORMAT_MAX_LBA));
    EXPECT_EQ(17u, count_Of(0x35)) << "127 blocks per write over 2048";
    EXPECT_EQ(17u, count_Of(0x42));
}

TEST_F(SatlFormatTest, FailedPatternWriteIsAWriteFault)
{
    open_Small([](SimAtaDriveConfig& c) { c.sctWriteSame = false; });
    // Fails the first write alone. The abort would map to 0Bh/00h/00h by its registers, yet the
    // format reports a write fault, 03h/03h/00h.
    ata->faults().add(SimAtaFault::on_Command(0x35).abort().once());
    const SatlAnswer answer = format({0, 0x88, 0, 0, 0, 0x00, 0, 2, 0xA5, 0x5A});
    EXPECT_NE(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x03, 0x03, 0x00);
    EXPECT_EQ(0u, count_Of(0x42)) << "no certification of an unformatted medium";
}

TEST_F(SatlFormatTest, RewritesOfAnUnreadableChunkAreBounded)
{
    open_Small();
    // The chunk at LBA 127 never reads back.
    ata->faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                          // The mask keeps the 48 LBA bits. With no once(), the chunk reports UNC
                          // on each verify, however often it is rewritten.
                          return tf.command == 0x42 && (tf.lba & 0xFFFFFFFFFFFFULL) == 127;
                      }).error(0x51, 0x40));
    // 80h is FOV without IP, so any 35h in the log is a rewrite made by the certification.
    SatlAnswer answer = format({0, 0x80, 0, 0}); // verify only
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    EXPECT_SATL_SENSE(answer, 0x03, 0x14, 0x01);
    // Three rewrites, then the pass gives up; without a limit this chunk would hold it forever.
    EXPECT_EQ(3u, count_Of(0x35)) << ata_Text();

    // A re-verify that fails otherwise ends the pass as well.
    ata->faults().clear();
    // Two faults on the third chunk (2 x 127): UNC once, which starts a rewrite, then an abort for
    // the verify that follows it.
    ata->faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                          return tf.command == 0x42 && (tf.lba & 0xFFFFFFFFFFFFULL) == 254;
                      })
                          .error(0x51, 0x40)
                          .once());
    ata->faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                          return tf.command == 0x42 && (tf.lba & 0xFFFFFFFFFFFFULL) == 254;
                      }).abort());
    clear_Logs();
    answer = format({0, 0x80, 0, 0});
    EXPECT_SATL_SENSE(answer, 0x03, 0x14, 0x01);
    // One write, not three: a re-verify that fails with anything but an unreadable block is not
    // worth another rewrite.
    EXPECT_EQ(1u, count_Of(0x35));
}

TEST_F(SatlFormatTest, ReassignBlocks)
{
    open_Small();
    // Short list: LBAs 5 and the max LBA.
    EXPECT_EQ(SUCCESS, run_Out({0x07, 0, 0, 0, 0, 0}, {0, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0x07, 0xFF}).result);
    // Readable blocks are verified and left alone, one command for each LBA.
    EXPECT_EQ((std::vector<uint8_t>{0x42, 0x42}), ata_Opcodes());
    // LBA 800h (2048) is one past the last block.
    SatlAnswer answer = run_Out({0x07, 0, 0, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0x08, 0x00});
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_SENSE(answer, 0x05, 0x21, 0x00);

    // An unreadable block is rewritten with zeros and verified again.
    ata->medium().write(9, 1, std::vector<uint8_t>(512, 0x77).data());
    // The block holds 77h beforehand, so zeros found later can only come from the rewrite.
    ata->medium().add_Unreadable(9);
    clear_Logs();
    // LONGLBA: the length in bytes 0-3, 8-byte LBAs.
    answer = run_Out({0x07, 0x02, 0, 0, 0, 0}, {0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 9});
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_GOOD(answer);
    EXPECT_EQ(std::vector<uint8_t>(512, 0), ata->medium().block(9));
    EXPECT_EQ(0x42, ata_Opcodes().front());
    EXPECT_EQ(0x42, ata_Opcodes().back());

    // Any other verify failure is reported; nothing is written.
    ata->medium().write(10, 1, std::vector<uint8_t>(512, 0x77).data());
    ata->faults().add(SimAtaFault::on_Command(0x42).abort().once());
    clear_Logs();
    answer = run_Out({0x07, 0, 0, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 10});
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00);
    // The abort says nothing about the medium, so the block must not be overwritten: one verify is
    // sent and the 77h data survives.
    EXPECT_EQ((std::vector<uint8_t>{0x42}), ata_Opcodes());
    EXPECT_EQ(std::vector<uint8_t>(512, 0x77), ata->medium().block(10));
}

TEST_F(SatlFormatTest, SanitizeRefusals)
{
    open_Small([](SimAtaDriveConfig& c) { c.sanitizeBlockErase = false; });
    // Service action 01h with a parameter list length of 8 in bytes 7-8: a 4-byte header and a
    // 4-byte pattern.
    const std::vector<uint8_t> overwrite = {0x48, 0x01, 0, 0, 0, 0, 0, 0, 8, 0};
    // Byte 0 of the list holds INVERT in bit 7, TEST in bits 6-5 and the count in bits 4-0. Counts
    // 0 and 17 lie just outside 1 to 16 and are reported at bit 4, the top of the field.
    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        std::vector<uint8_t> list;
        bool cdbField;
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {"OVERWRITE without a list", {0x48, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true, 7, 7},
        {"a 2-byte pattern", overwrite, {0x01, 0, 0, 2, 0, 0, 0, 0}, false, 2, 7},
        {"OVERWRITE COUNT 0", overwrite, {0x00, 0, 0, 4, 1, 2, 3, 4}, false, 0, 4},
        {"OVERWRITE COUNT 17", overwrite, {0x11, 0, 0, 4, 1, 2, 3, 4}, false, 0, 4},
        {"TEST", overwrite, {0x41, 0, 0, 4, 1, 2, 3, 4}, false, 0, 6},
        {"BLOCK ERASE on a crypto-only drive", {0x48, 0x02, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true, 1, 4},
        {"service action 04h", {0x48, 0x04, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true, 1, 4},
        {"byte 5", {0x48, 0x03, 0, 0, 0, 0x02, 0, 0, 0, 0}, {}, true, 5, 1},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        clear_Logs();
        // Rows without a list go through run(), as those commands send no data.
        const SatlAnswer answer = row.list.empty() ? run(row.cdb) : run_Out(row.cdb, row.list);
        EXPECT_EQ(NOT_SUPPORTED, answer.result);
        EXPECT_SATL_FIELD(answer, row.cdbField ? 0x24 : 0x26, row.cdbField, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
    // The CDB announces 8 bytes but 4 are supplied. That is a caller's mistake, hence
    // BAD_PARAMETER where the rows above give NOT_SUPPORTED.
    const SatlAnswer shortList = run_Out(overwrite, {0x01, 0, 0, 4});
    EXPECT_EQ(BAD_PARAMETER, shortList.result);
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SatlFormatTest, SanitizePollsAndReportsRefusalsEvenWithImmed)
{
    // The erase takes simulated time, so the translator has to poll before it can report the end.
    open_Small([](SimAtaDriveConfig& c) { c.sanitizeMs = 30000; });
    SatlAnswer answer = run_Out({0x48, 0x01, 0, 0, 0, 0, 0, 0, 8, 0}, {0x90, 0, 0, 4, 0x12, 0x34, 0x56, 0x78});
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_GOOD(answer);
    const std::vector<SimAtaExecuted> sent = ata_Sent();
    // The start command and at least two status polls; the assertion also protects the indexing
    // below.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(0x0014, sent[0].taskFile.feature);
    // List byte 90h is INVERT (80h) + 16 passes (10h). The ATA count has four bits for the passes,
    // where 0 stands for 16, so 80h remains.
    EXPECT_EQ(0x0080, sent[0].taskFile.count) << "INVERT, 16 passes as 0";
    // The pattern fills LBA bits 31:0, below the 4F57h signature that the overwrite command
    // requires.
    EXPECT_EQ(0x4F5712345678ULL, sent[0].taskFile.lba);
    EXPECT_EQ(0x0000, sent.back().taskFile.feature);
    EXPECT_FALSE(ata->sanitize_In_Progress());

    ata->faults().add(SimAtaFault::on_Command(0xB4).abort().once());
    clear_Logs();
    // 83h is IMMED (80h) + service action 03h. IMMED skips the polling, not the result of the
    // start command, so the abort still reaches the caller.
    answer = run({0x48, 0x83, 0, 0, 0, 0, 0, 0, 0, 0}); // IMMED crypto erase, refused
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00);
    clear_Logs();
    answer = run({0x48, 0x83, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ(1u, ata_Sent().size()) << "IMMED: no polling";
    EXPECT_TRUE(ata->sanitize_In_Progress());
}

TEST_F(SatlFormatTest, UnmapSplitsRanges)
{
    // The lambda is called on the spot to build the configuration; TRIM has to be on, or UNMAP is
    // refused as an unknown operation code.
    open_Drive([] {
        SimAtaDriveConfig c = satl_Drive_Config();
        c.trim = true;
        return c;
    }());
    // One descriptor of 200,000 blocks at LBA 1000.
    std::vector<uint8_t> list = {0, 22, 0,    16,   0,    0,    0,    0,    0, 0, 0, 0,
                                 0, 0,  0x03, 0xE8, 0x00, 0x03, 0x0D, 0x40, 0, 0, 0, 0};
    SatlAnswer answer = run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0}, list);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_GOOD(answer);
    std::vector<std::vector<uint8_t>> buffers = dsm_Buffers();
    ASSERT_EQ(1u, buffers.size());
    // A range entry holds the LBA in its low 48 bits and a 16-bit count above them, so 65535
    // blocks is the most it can carry. 200,000 = 3 x 65535 + 3395, and each range starts where the
    // one before it ended.
    const uint64_t expected[][2] = {{1000, 65535}, {66535, 65535}, {132070, 65535}, {197605, 3395}};
    for (size_t i = 0; i < 4; ++i)
    {
        const uint64_t entry = le(buffers[0], 8 * i, 8);
        EXPECT_EQ(expected[i][0], entry & 0xFFFFFFFFFFFFULL) << i;
        EXPECT_EQ(expected[i][1], entry >> 48) << i;
    }
    // Unused entries stay zero, which the drive takes as empty ranges.
    EXPECT_EQ(0u, le(buffers[0], 32, 8));

    // A range ending at the max LBA is accepted; one block more is out of range.
    list = {0, 22, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03, 0xFF, 0xF0, 0, 0, 0, 0x10, 0, 0, 0, 0};
    // LBA 3FFF0h with 10h blocks ends at 3FFFFh, the last block.
    EXPECT_SATL_GOOD(run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0}, list));
    list[19] = 0x11;
    answer = run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0}, list);
    EXPECT_EQ(FAILURE, answer.result);
    // The pointer names byte 16 of the list, the block count, and not the LBA at byte 8, which is
    // itself in range.
    EXPECT_SATL_FIELD(answer, 0x21, false, 16, 7);

    // Zero-length descriptors: one all-zero buffer; a list length of 5: PARAMETER LIST LENGTH ERROR.
    clear_Logs();
    list[19] = 0x00;
    EXPECT_EQ(SUCCESS, run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0}, list).result);
    buffers = dsm_Buffers();
    ASSERT_EQ(1u, buffers.size());
    EXPECT_EQ(std::vector<uint8_t>(buffers[0].size(), 0), buffers[0]);
    // Five bytes cannot hold the 8-byte header. This refusal returns SUCCESS with sense pointing
    // at the length in the CDB, while the next one, where the buffer is shorter than the CDB says,
    // returns BAD_PARAMETER.
    answer = run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 5, 0}, list);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_FIELD(answer, 0x1A, true, 7, 7);
    answer = run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 48, 0}, list); // the list says more than the buffer holds
    EXPECT_EQ(BAD_PARAMETER, answer.result);
}

TEST_F(SatlFormatTest, UnmapWithDataSetManagementXl)
{
    open_Drive([] {
        SimAtaDriveConfig c = satl_Drive_Config();
        c.trim = true;
        c.dsmXl = true;
        return c;
    }());
    // Without this flag the rest would exercise the 16-bit ranges of the previous test.
    ASSERT_TRUE(device.driveInfo.ataLogFlags.dsmXlSupported);
    // Block 70000 lies deep in the range. A count cut to 16 bits would be 3392 and stop long
    // before it, leaving the 66h data in place.
    ata->medium().write(70000, 1, std::vector<uint8_t>(512, 0x66).data());
    const std::vector<uint8_t> list = {0, 22, 0,    16,   0,    0,    0,    0,    0, 0, 0, 0,
                                       0, 0,  0x03, 0xE8, 0x00, 0x03, 0x0D, 0x40, 0, 0, 0, 0};
    EXPECT_SATL_GOOD(run_Out({0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0}, list));
    EXPECT_EQ((std::vector<uint8_t>{0x07}), ata_Opcodes()) << ata_Text();
    const std::vector<std::vector<uint8_t>> buffers = dsm_Buffers();
    ASSERT_EQ(1u, buffers.size());
    EXPECT_EQ(1000u, le(buffers[0], 0, 8));
    // An XL entry is 16 bytes, an 8-byte LBA and an 8-byte count, so the whole descriptor fits in
    // one entry without a split.
    EXPECT_EQ(200000u, le(buffers[0], 8, 8));
    EXPECT_EQ(std::vector<uint8_t>(512, 0), ata->medium().block(70000));
}
} // namespace
