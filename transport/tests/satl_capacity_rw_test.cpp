// READ CAPACITY from each way IDENTIFY states a capacity, and the READ, WRITE, VERIFY and WRITE
// AND VERIFY families: the ATA command chosen for each drive, the CDB checks, data buffers that
// are never overrun, and the byte-check comparisons over the whole range.
#include "satl_sim_fixture.h"

namespace
{
// Each test opens a simulated drive, sends CDBs through the fixture's run and run_Out, then checks
// three things separately: the returned result, the sense data and the ATA commands logged. A
// refused command can still return SUCCESS, so a check on the result alone does not show that the
// command was accepted.
class SatlCapacityRwTest : public SatlSimFixture
{
  protected:
    // The LBA goes big-endian into bytes 2-5 and the block count into bytes 7-8; byte 6 stays 0.
    // byte1 carries the flag bits: 0x08 is FUA for reads and writes, while 0x02, 0x04 and 0x06 are
    // BYTCHK 01b, 10b and 11b for the verify commands.
    static std::vector<uint8_t> cdb10(uint8_t op, uint32_t lba, uint16_t blocks, uint8_t byte1 = 0)
    {
        return {op,           byte1, uint8_t(lba >> 24),   uint8_t(lba >> 16), uint8_t(lba >> 8),
                uint8_t(lba), 0,     uint8_t(blocks >> 8), uint8_t(blocks),    0};
    }
    // The LBA fills bytes 2-9 and the block count bytes 10-13, high byte first: 65537 blocks
    // become 00 01 00 01. The count is 32 bits wide here, so tests can ask for more than an ATA
    // command can carry.
    static std::vector<uint8_t> cdb16(uint8_t op, uint64_t lba, uint32_t blocks, uint8_t byte1 = 0)
    {
        std::vector<uint8_t> cdb(16, 0);
        cdb[0] = op;
        cdb[1] = byte1;
        for (int i = 0; i < 8; ++i)
            cdb[2 + i] = uint8_t(lba >> (56 - 8 * i));
        for (int i = 0; i < 4; ++i)
            cdb[10 + i] = uint8_t(blocks >> (24 - 8 * i));
        return cdb;
    }
    // The 32 in byte 13 is the allocation length and must agree with the buffer size passed beside
    // it.
    std::vector<uint8_t> capacity16() { return run({0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, 32).data; }
    std::vector<uint8_t> capacity10() { return run({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8).data; }
    // Values wrap modulo 256; seed 3 starts 3, 16, 29.
    static std::vector<uint8_t> pattern(size_t bytes, uint8_t seed)
    {
        std::vector<uint8_t> data(bytes);
        for (size_t i = 0; i < bytes; ++i)
            data[i] = static_cast<uint8_t>(i * 13 + seed);
        return data;
    }
};

TEST_F(SatlCapacityRwTest, ReadCapacityFromEachCapacityForm)
{
    struct Case
    {
        const char* label;
        // Runs on a fresh configuration before open_Drive, so one row's changes never reach the
        // next.
        std::function<void(SimAtaDriveConfig&)> configure;
        // Bytes 0-7 hold the last LBA, not the sector count, and 8-11 the logical block length.
        // The low half of byte 13 is the physical block exponent: 3 means 512 << 3 = 4096 bytes.
        std::vector<uint8_t> sixteen; // bytes 0-15
        std::vector<uint8_t> ten;
    } cases[] = {
        {"48-bit, 512 logical in 4096 physical",
         [](SimAtaDriveConfig&) {},
         {0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0, 0, 0x02, 0x00, 0, 0x03, 0, 0},
         {0x00, 0x03, 0xFF, 0xFF, 0, 0, 0x02, 0x00}},
        {"28-bit words 60-61",
         [](SimAtaDriveConfig& c) { c.lba48 = false; },
         {0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0, 0, 0x02, 0x00, 0, 0x03, 0, 0},
         {0x00, 0x03, 0xFF, 0xFF, 0, 0, 0x02, 0x00}},
        {"cylinders, heads and sectors",
         [](SimAtaDriveConfig& c) {
             // Bit 9, the LBA capability, is clear in 0x2D00. The capacity then comes from the
             // geometry: the expected last LBA 0xFBFC0F is 16383 x 16 x 63 - 1.
             c.identifyWords[49] = 0x2D00; // no LBA
             c.identifyWords[60] = 0;
             c.identifyWords[61] = 0;
             // Clears bit 3 as well, so words 230-233 are not announced as a capacity source.
             c.identifyWords[69] = 0;
         },
         {0, 0, 0, 0, 0, 0xFB, 0xFC, 0x0F, 0, 0, 0x02, 0x00, 0, 0x03, 0, 0},
         {0x00, 0xFB, 0xFC, 0x0F, 0, 0, 0x02, 0x00}},
        {"2^32 + 5 sectors",
         [](SimAtaDriveConfig& c) { c.identity.maxLba = 0x100000004ULL; },
         {0, 0, 0, 0x01, 0, 0, 0, 0x04, 0, 0, 0x02, 0x00, 0, 0x03, 0, 0},
         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x02, 0x00}},
        {"words 230-233 (word 69 bit 3)",
         [](SimAtaDriveConfig& c) {
             // The low word comes first: 0x0001 and 0x1233 make 0x11233 sectors, hence a last LBA
             // of 0x11232.
             c.identifyWords[230] = 0x1233;
             c.identifyWords[231] = 0x0001;
         },
         {0, 0, 0, 0, 0, 0x01, 0x12, 0x32, 0, 0, 0x02, 0x00, 0, 0x03, 0, 0},
         {0x00, 0x01, 0x12, 0x32, 0, 0, 0x02, 0x00}},
        {"4096-byte logical sectors",
         [](SimAtaDriveConfig& c) {
             // The last LBA stays 0x3FFFF because it counts logical blocks; only the block length
             // (0x1000) and the exponent (0) change.
             c.identity.logicalBlockSize = 4096;
             c.identity.physicalBlockExponent = 0;
         },
         {0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0, 0, 0x10, 0x00, 0, 0x00, 0, 0},
         {0x00, 0x03, 0xFF, 0xFF, 0, 0, 0x10, 0x00}},
        {"lowest aligned LBA 1, TRIM reading zeros",
         [](SimAtaDriveConfig& c) {
             // The alignment lands in the low bits of bytes 14-15, giving the 0x01. TRIM with
             // zeroed reads sets the top two bits of byte 14, giving the 0xC0.
             c.lowestAlignedLba = 1;
             c.trim = true;
         },
         {0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF, 0, 0, 0x02, 0x00, 0, 0x03, 0xC0, 0x01},
         {0x00, 0x03, 0xFF, 0xFF, 0, 0, 0x02, 0x00}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        SimAtaDriveConfig config = satl_Drive_Config();
        row.configure(config);
        open_Drive(config);
        const std::vector<uint8_t> sixteen = capacity16();
        EXPECT_EQ(row.sixteen, std::vector<uint8_t>(sixteen.begin(), sixteen.begin() + 16));
        EXPECT_EQ(std::vector<uint8_t>(16, 0), std::vector<uint8_t>(sixteen.begin() + 16, sixteen.end()));
        // The 10-byte form has only 32 bits for the last LBA, so 0x100000004 is reported as
        // FFFFFFFF, which tells the host to use the 16-byte form.
        EXPECT_EQ(row.ten, capacity10());
    }
}

TEST_F(SatlCapacityRwTest, ReadCapacityRefusals)
{
    // Byte 5 lies inside the LBA field, which must be zero here; the sense data points at the very
    // bit that was set.
    SatlAnswer answer = run({0x9E, 0x10, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, 32);
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    EXPECT_SATL_CDB_FIELD(answer, 5, 0);
    // 0x30 is service action 10h with reserved bit 5 added, so the command is still recognised and
    // only that bit is refused.
    answer = run({0x9E, 0x30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, 32);
    EXPECT_SATL_CDB_FIELD(answer, 1, 5);
    answer = run({0x25, 0, 0, 0, 0, 0, 0, 0, 0x01, 0}, 8);
    EXPECT_SATL_CDB_FIELD(answer, 8, 0);
    // The answer needs 8 bytes. A buffer of 4 fails as a whole and stays zero instead of receiving
    // a cut-off LBA.
    EXPECT_EQ(MEMORY_FAILURE, run({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4).result);
    EXPECT_TRUE(std::vector<uint8_t>(4, 0) == run({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4).data);
}

// FUA reads send a verify ahead of the read. FUA writes use 0x3D on the 48-bit DMA drive, and on
// PIO drives a plain write followed by a verify.
TEST_F(SatlCapacityRwTest, AtaCommandForEachDriveAndFua)
{
    struct Drive
    {
        const char* label;
        bool lba48;
        bool dma;
        std::vector<uint8_t> read, readFua, write, writeFua;
    } drives[] = {
        {"48-bit DMA", true, true, {0x25}, {0x42, 0x25}, {0x35}, {0x3D}},
        {"48-bit PIO", true, false, {0x24}, {0x42, 0x24}, {0x34}, {0x34, 0x42}},
        {"28-bit DMA", false, true, {0xC8}, {0x40, 0xC8}, {0xCA}, {0xCA}},
        {"28-bit PIO", false, false, {0x20}, {0x40, 0x20}, {0x30}, {0x30, 0x40}},
    };
    for (const Drive& drive : drives)
    {
        SCOPED_TRACE(drive.label);
        SimAtaDriveConfig config = satl_Drive_Config();
        config.lba48 = drive.lba48;
        config.dma = drive.dma;
        open_Drive(config);
        const std::vector<uint8_t> data = pattern(4 * 512, 3);
        // The order matters: the writes put the pattern at LBA 100, and the reads after them
        // expect to get it back.
        const struct
        {
            std::vector<uint8_t> cdb;
            bool out;
            const std::vector<uint8_t>& expected;
        } commands[] = {{cdb10(0x2A, 100, 4), true, drive.write},
                        {cdb10(0x2A, 100, 4, 0x08), true, drive.writeFua},
                        {cdb10(0x28, 100, 4), false, drive.read},
                        {cdb10(0x28, 100, 4, 0x08), false, drive.readFua}};
        for (const auto& command : commands)
        {
            clear_Logs();
            const SatlAnswer answer = command.out ? run_Out(command.cdb, data) : run(command.cdb, 4 * 512);
            EXPECT_EQ(SUCCESS, answer.result) << ata_Text();
            EXPECT_SATL_GOOD(answer);
            EXPECT_EQ(command.expected, ata_Opcodes()) << ata_Text();
            // With FUA on a PIO drive the last command is the verify, so this also checks that it
            // covers the same LBA and count as the write.
            const SimAtaExecuted last = ata_Sent().back();
            EXPECT_EQ(100u, last.taskFile.lba & 0xFFFFFF);
            EXPECT_EQ(4, last.taskFile.count & 0xFF);
            if (!command.out)
            {
                EXPECT_EQ(data, answer.data);
            }
        }
    }
}

TEST_F(SatlCapacityRwTest, TransferLengths)
{
    // READ (6) with length 0 reads 256 blocks.
    SatlAnswer answer = run({0x08, 0, 0, 10, 0, 0}, 256 * 512);
    EXPECT_EQ(SUCCESS, answer.result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(256, ata_Sent()[0].taskFile.count);
    clear_Logs();
    // Unlike READ (6), a length of 0 here means no blocks: the command succeeds without reaching
    // the drive.
    answer = run(cdb10(0x28, 0, 0), 512);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_TRUE(ata_Sent().empty());
    // One block more than a 16-bit ATA count can express. The buffer is far too small as well, yet
    // the answer is not BAD_PARAMETER, so the length limit is judged before the buffer size.
    answer = run(cdb16(0x88, 0, 65537), 512);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_CDB_FIELD(answer, 10, 7);
    EXPECT_TRUE(ata_Sent().empty());
    csmi->clear_Records();
    answer = run(cdb16(0x88, 0, 65536), 65536 * 512);
    const std::vector<SimCsmiRecord> records = stp_Sent();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(0x25, records[0].taskFile.command);
    EXPECT_EQ(0, records[0].taskFile.count) << "65536 blocks go out as count 0";

    SimAtaDriveConfig config = satl_Drive_Config();
    // 28-bit commands carry at most 256 sectors, so 257 is the first length refused.
    config.lba48 = false;
    open_Drive(config);
    for (const std::vector<uint8_t>& cdb : {cdb10(0x28, 0, 257), cdb16(0x8A, 0, 65536)})
    {
        answer = run(cdb, 65536 * 512, {}, cdb[0] == 0x8A ? XFER_DATA_OUT : XFER_DATA_IN);
        EXPECT_EQ(SUCCESS, answer.result);
        EXPECT_SATL_SENSE(answer, 0x05, 0x24, 0x00);
        EXPECT_EQ((std::vector<uint8_t>{0, 0, 0}), answer.sks()) << "no sense-key-specific bytes";
        EXPECT_TRUE(ata_Sent().empty());
    }
}

TEST_F(SatlCapacityRwTest, RefusedFieldsAndShortBuffers)
{
    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        uint32_t dataSize;
        eReturnValues result;
        // Names the first byte of the offending field, and bit its highest bit: a length is
        // reported at 4, 7 or 10 depending on the CDB size.
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {"READ (6) byte 1 bit 5", {0x08, 0x20, 0, 0, 1, 0}, 512, NOT_SUPPORTED, 1, 5},
        {"READ (10) RARC", cdb10(0x28, 0, 1, 0x04), 512, NOT_SUPPORTED, 1, 2},
        {"READ (10) byte 1 bit 0", cdb10(0x28, 0, 1, 0x01), 512, NOT_SUPPORTED, 1, 0},
        {"READ (10) group byte 40h", {0x28, 0, 0, 0, 0, 0, 0x40, 0, 1, 0}, 512, NOT_SUPPORTED, 6, 6},
        {"READ (10) of 8 blocks into one", cdb10(0x28, 0, 8), 512, BAD_PARAMETER, 7, 7},
        {"WRITE (16) of 2 blocks from one", cdb16(0x8A, 0, 2), 512, BAD_PARAMETER, 10, 7},
        {"READ (6) without a buffer", {0x08, 0, 0, 0, 1, 0}, 0, BAD_PARAMETER, 4, 7},
        {"VERIFY (16) BYTCHK 10b", cdb16(0x8F, 0, 1, 0x04), 512, NOT_SUPPORTED, 1, 2},
        {"VERIFY (10) byte 1 bit 3", cdb10(0x2F, 0, 1, 0x08), 512, NOT_SUPPORTED, 1, 3},
        {"VERIFY (10) BYTCHK 01b of 4 blocks with 1", cdb10(0x2F, 0, 4, 0x02), 512, BAD_PARAMETER, 7, 7},
        {"WRITE AND VERIFY (10) of 4 blocks with 1", cdb10(0x2E, 0, 4), 512, BAD_PARAMETER, 7, 7},
        {"WRITE AND VERIFY (10) BYTCHK 10b", cdb10(0x2E, 0, 1, 0x04), 512, SUCCESS, 1, 2},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        clear_Logs();
        const bool out = row.cdb[0] == 0x8A || row.cdb[0] == 0x2E;
        const SatlAnswer answer = run(row.cdb, row.dataSize, {}, out ? XFER_DATA_OUT : XFER_DATA_IN);
        EXPECT_EQ(row.result, answer.result);
        // Checked on every row, since the sense data must name the field whichever result the row
        // expects.
        EXPECT_SATL_CDB_FIELD(answer, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
}

TEST_F(SatlCapacityRwTest, WrittenDataReadsBack)
{
    const std::vector<uint8_t> data = pattern(16 * 512, 9);
    EXPECT_EQ(SUCCESS, run_Out(cdb16(0x8A, 0x1000, 16), data).result);
    EXPECT_EQ(data, run(cdb16(0x88, 0x1000, 16), 16 * 512).data);
    // Reads the medium directly, so matching mistakes in the write and read paths cannot cancel
    // out.
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 512), ata->medium().block(0x1000));
    const SatlAnswer verified = run_Out(cdb16(0x8F, 0x1000, 16, 0x02), data);
    EXPECT_SATL_GOOD(verified);
}

TEST_F(SatlCapacityRwTest, VerifyComparesTheWholeRange)
{
    const std::vector<uint8_t> data = pattern(600 * 512, 1);
    ASSERT_EQ(SUCCESS, run_Out(cdb16(0x8A, 0, 600), data).result);
    clear_Logs();
    SatlAnswer answer = run(cdb16(0x8F, 0, 600), 0);
    EXPECT_SATL_GOOD(answer);
    EXPECT_EQ((std::vector<uint8_t>{0x42}), ata_Opcodes());

    std::vector<uint8_t> differs = data;
    differs[599 * 512 + 7] ^= 0x01; // the last block
    // A miscompare still returns SUCCESS; only the sense data, key 0Eh, tells it apart from a
    // match.
    answer = run_Out(cdb16(0x8F, 0, 600, 0x02), differs);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0E, 0x1D, 0x00);

    // BYTCHK 11b: one block of data, compared with every block of the range.
    const std::vector<uint8_t> block(512, 0x5A);
    std::vector<uint8_t> same;
    for (int i = 0; i < 600; ++i)
        same.insert(same.end(), block.begin(), block.end());
    ASSERT_EQ(SUCCESS, run_Out(cdb16(0x8A, 0, 600), same).result);
    clear_Logs();
    answer = run_Out(cdb16(0x8F, 0, 600, 0x06), block);
    EXPECT_SATL_GOOD(answer);
    EXPECT_EQ(3u, ata_Sent().size()) << "600 blocks read back in chunks";
    // Changes the last block behind the translator's back, so the mismatch is found only if the
    // comparison runs through the final chunk.
    ata->medium().write(599, 1, std::vector<uint8_t>(512, 0).data());
    answer = run_Out(cdb16(0x8F, 0, 600, 0x06), block);
    EXPECT_SATL_SENSE(answer, 0x0E, 0x1D, 0x00);

    // Block 599 still differs, but the read fails at 300 first, so a medium error is reported
    // instead of a miscompare.
    ata->medium().add_Unreadable(300);
    answer = run_Out(cdb16(0x8F, 0, 600, 0x06), block);
    EXPECT_NE(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x03, 0x11, 0x00);
    // F0h is fixed-format sense with the valid bit set; bytes 3-6 then hold the failing LBA, 0x12C
    // = 300.
    EXPECT_EQ(
        (std::vector<uint8_t>{0xF0, 0x00, 0x00, 0x01, 0x2C}),
        (std::vector<uint8_t>{answer.sense[0], answer.sense[3], answer.sense[4], answer.sense[5], answer.sense[6]}));
}

TEST_F(SatlCapacityRwTest, WriteAndVerifyWritesTheCdbsBlocks)
{
    const std::vector<uint8_t> data = pattern(8 * 512, 5);
    // The EEh filler shows whether anything past the two requested blocks gets written: 0x202 must
    // keep it although the buffer holds data for it.
    ata->medium().fill(0x200, 8, std::vector<uint8_t>(512, 0xEE));
    const SatlAnswer answer = run_Out(cdb10(0x2E, 0x200, 2), data); // a buffer of 8 blocks, 2 asked for
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_GOOD(answer);
    EXPECT_EQ((std::vector<uint8_t>{0x35, 0x42}), ata_Opcodes());
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 512, data.begin() + 1024), ata->medium().block(0x201));
    EXPECT_EQ(std::vector<uint8_t>(512, 0xEE), ata->medium().block(0x202));

    // BYTCHK 11b writes the one block to each block of the range, then compares.
    const std::vector<uint8_t> block(512, 0x3C);
    EXPECT_SATL_GOOD(run_Out(cdb10(0x2E, 0x300, 5, 0x06), block));
    for (uint64_t lba = 0x300; lba < 0x305; ++lba)
        EXPECT_EQ(block, ata->medium().block(lba));
}
} // namespace
