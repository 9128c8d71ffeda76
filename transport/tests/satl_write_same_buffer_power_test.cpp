// WRITE SAME, SYNCHRONIZE CACHE and WRITE LONG; READ and WRITE BUFFER with the error history
// and the microcode modes; START STOP UNIT by EPC and by the legacy power commands.
#include "satl_sim_fixture.h"

namespace
{
// Tests of the WRITE SAME translation, plus cache flush and WRITE LONG. A CDB goes through run
// when it has no data and through run_Out with a data buffer; ata_Sent then shows which ATA
// commands the simulated drive received, so a test can check both the SCSI answer and the path the
// translator chose.
class SatlWriteSameTest : public SatlSimFixture
{
  protected:
    // Builds WRITE SAME (16) with the LBA high byte first in bytes 2 to 9 and the block count in
    // bytes 10 to 13. For same16(0x3FF00, 0x100, 1), bytes 7 to 9 are 03 FF 00, byte 12 is 01 and
    // byte 1 is 01.
    static std::vector<uint8_t> same16(uint64_t lba, uint32_t blocks, uint8_t byte1 = 0)
    {
        std::vector<uint8_t> cdb(16, 0);
        cdb[0] = 0x93;
        cdb[1] = byte1;
        for (int i = 0; i < 8; ++i)
            cdb[2 + i] = uint8_t(lba >> (56 - 8 * i));
        for (int i = 0; i < 4; ++i)
            cdb[10 + i] = uint8_t(blocks >> (24 - 8 * i));
        return cdb;
    }
    // Builds WRITE SAME (10), whose count has only 16 bits in bytes 7 and 8. A request such as
    // 70000 blocks therefore needs same16.
    static std::vector<uint8_t> same10(uint32_t lba, uint16_t blocks, uint8_t byte1 = 0)
    {
        return {0x41,         byte1, uint8_t(lba >> 24),   uint8_t(lba >> 16), uint8_t(lba >> 8),
                uint8_t(lba), 0,     uint8_t(blocks >> 8), uint8_t(blocks),    0};
    }
};

// Every refusal here must come before anything reaches the drive, so the ATA log has to stay empty
// next to the expected sense data.
TEST_F(SatlWriteSameTest, RefusedFields)
{
    // The drive offers TRIM, so the refusal of UNMAP below cannot be put down to a drive that
    // lacks it.
    SimAtaDriveConfig config = satl_Drive_Config();
    config.trim = true;
    open_Drive(config);
    const std::vector<uint8_t> block(512, 1);
    struct Case
    {
        // Each CDB is valid for LBA 0 and one block except for the flag bits it sets, which keeps
        // the refusal tied to those bits.
        std::vector<uint8_t> cdb;
        uint16_t field;
        // The field pointer names the highest bit of the refused field, not the bit that was set:
        // 0x20 in byte 1 expects bit 7, and 0x01 in byte 6 expects bit 5.
        uint8_t bit;
    } cases[] = {
        {same10(0, 1, 0x08), 1, 3}, // UNMAP is not translated
        {same10(0, 1, 0x18), 1, 3}, // ANCHOR with UNMAP
        {same10(0, 1, 0x10), 1, 4}, {same10(0, 1, 0x20), 1, 7}, {same10(0, 1, 0x04), 1, 2},
        {same10(0, 1, 0x02), 1, 1}, {same10(0, 1, 0x01), 1, 0}, {{0x41, 0, 0, 0, 0, 0, 0x01, 0, 1, 0}, 6, 5},
    };
    for (const Case& row : cases)
    {
        // Empties the log first, so that the check for no ATA command speaks about this row alone.
        clear_Logs();
        const SatlAnswer answer = run_Out(row.cdb, block);
        EXPECT_EQ(NOT_SUPPORTED, answer.result);
        EXPECT_SATL_CDB_FIELD(answer, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty());
    }
    // Past the end of the medium, and less than one block of data.
    SatlAnswer answer = run_Out(same16(0x40000, 1), block);
    EXPECT_EQ(FAILURE, answer.result);
    // Sense 05/21/00 is ILLEGAL REQUEST, logical block address out of range. The medium ends at
    // LBA 0x3FFFF, so 0x40000 is the first address past it.
    EXPECT_SATL_SENSE(answer, 0x05, 0x21, 0x00);
    // The start is valid here but the range is not: 0x3FFF0 + 0x20 = 0x40010, which is beyond the
    // 0x40000 blocks of the medium.
    answer = run_Out(same16(0x3FFF0, 0x20), block);
    EXPECT_SATL_SENSE(answer, 0x05, 0x21, 0x00);
    // The 100 bytes do not fill one 512-byte block, so there is no complete pattern to repeat.
    // This is reported as a bad argument of the caller.
    answer = run_Out(same10(0, 4), std::vector<uint8_t>(100, 1));
    EXPECT_EQ(BAD_PARAMETER, answer.result);
    EXPECT_TRUE(ata_Sent().empty());
}

// Byte 1 is 0x01 (NDOB) in both requests, so they carry no data buffer and ask for zeros. The
// block count decides whether ZEROS EXT can be used.
TEST_F(SatlWriteSameTest, ZerosBySctOrZerosExt)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.zerosExt = true;
    open_Drive(config);
    // Remembered before the large request, because the translator must leave the device's default
    // time-out as it found it.
    const uint32_t timeout = device.driveInfo.defaultTimeout;
    // A 16-bit ATA count covers at most 65536 blocks, so 70000 has to go another way and opcode
    // 44h must not appear.
    EXPECT_EQ(SUCCESS, run(same16(0, 70000, 0x01)).result);
    for (uint8_t opcode : ata_Opcodes())
        EXPECT_NE(0x44, opcode) << "70000 blocks are too many for ZEROS EXT";
    EXPECT_EQ(timeout, device.driveInfo.defaultTimeout);
    clear_Logs();
    // 1000 blocks fit the count, and the whole request becomes a single ZEROS EXT with LBA and
    // count passed on unchanged.
    EXPECT_EQ(SUCCESS, run(same16(100, 1000, 0x01)).result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x44, ata_Sent()[0].taskFile.command);
    EXPECT_EQ(1000, ata_Sent()[0].taskFile.count);
    EXPECT_EQ(100u, ata_Sent()[0].taskFile.lba);
}

TEST_F(SatlWriteSameTest, RepeatedWritesOfOneBlock)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    // Without SCT WRITE SAME the translator falls back to ordinary writes, which is the path this
    // test follows.
    config.sctWriteSame = false;
    open_Drive(config);
    const std::vector<uint8_t> block(512, 0x42);
    // Aborts the write that starts at LBA 13. From LBA 10 with one block per write, 10, 11 and 12
    // succeed and the fourth write fails.
    ata->faults().add(
        SimAtaFault::when([](const SimAtaTaskFile& tf) { return tf.command == 0x35 && tf.lba == 13; }).abort());
    SatlAnswer answer = run_Out(same10(10, 10), block);
    EXPECT_NE(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00);
    EXPECT_EQ(4u, ata_Sent().size()) << "ten single-block writes, the fourth fails";
    // Blocks written before the failure stay written, and LBA 12 is the last of them. The six
    // writes after the failure are not attempted.
    EXPECT_EQ(block, ata->medium().block(12));
    ata->faults().clear();

    // NUMBER OF LOGICAL BLOCKS 0: to the end of the medium; a buffer of several blocks holds
    // copies of the first one.
    std::vector<uint8_t> buffer(2048, 0x99);
    // Only the first 512 bytes hold the pattern and the rest holds 0x99. The translator must copy
    // the first block over the others before it writes, or 0x99 would reach the medium.
    std::fill(buffer.begin(), buffer.begin() + 512, 0x24);
    clear_Logs();
    EXPECT_EQ(SUCCESS, run_Out(same16(0x3FF00, 0), buffer).result);
    // LBA 0x3FF03 is the fourth block of the first write, so it comes from a part of the buffer
    // that held 0x99 before.
    EXPECT_EQ(std::vector<uint8_t>(512, 0x24), ata->medium().block(0x3FF03));
    EXPECT_EQ(std::vector<uint8_t>(512, 0x24), ata->medium().block(0x3FFFF));
    // The range is 0x40000 - 0x3FF00 = 256 blocks. The 2048-byte buffer holds four blocks, which
    // gives 256 / 4 = 64 writes.
    EXPECT_EQ(64u, ata_Sent().size()) << "256 blocks, four per write";

    // Zeros without ZEROS EXT or SCT: whole blocks per write.
    clear_Logs();
    // With NDOB there is no caller buffer to limit the size of a write, so 256 blocks need two
    // writes of 128 rather than 64 writes of four.
    EXPECT_EQ(SUCCESS, run(same16(0x3FF00, 0x100, 0x01)).result);
    EXPECT_EQ(std::vector<uint8_t>(512, 0), ata->medium().block(0x3FFFF));
    EXPECT_EQ(2u, ata_Sent().size()) << "128 blocks per write";
}

// Uses three drives in turn, since the answers depend on the IDENTIFY data: the default one, one
// without flush commands, and the default one opened again for WRITE LONG.
TEST_F(SatlWriteSameTest, SynchronizeCacheAndWriteLong)
{
    EXPECT_EQ(SUCCESS, run({0x35, 0, 0, 0, 0, 0, 0, 0, 0, 0}).result);
    EXPECT_EQ((std::vector<uint8_t>{0xEA}), ata_Opcodes());
    // IMMED is bit 1 of byte 1. The request returns SUCCESS, yet the answer carries sense data
    // that points at this bit, so both have to be checked.
    SatlAnswer answer = run({0x35, 0x02, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_CDB_FIELD(answer, 1, 1);
    SimAtaDriveConfig config = satl_Drive_Config();
    // In word 83 bit 14 marks the word as valid, while bits 12 and 13, the two flush commands, are
    // clear.
    config.identifyWords[83] = 0x4000; // neither flush command
    open_Drive(config);
    // With no flush command to send, the translator answers GOOD by itself and the drive sees
    // nothing.
    EXPECT_SATL_GOOD(run({0x91, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(ata_Sent().empty());

    open_Drive(satl_Drive_Config()); // 512-byte logical sectors in 4096-byte physical ones
    // Byte 1 is WR_UNCOR (0x40) over service action 11h. The length 0x0200 in bytes 12 and 13 is
    // what gets refused, because marking a sector takes no data.
    std::vector<uint8_t> wl16 = {0x9F, 0x51, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0x02, 0x00, 0, 0};
    EXPECT_SATL_CDB_FIELD(run(wl16), 12, 7);
    // WR_UNCOR without PBLOCK is refused at the PBLOCK bit on this drive, where one physical
    // sector holds eight logical ones.
    EXPECT_SATL_CDB_FIELD(run({0x3F, 0x40, 0, 0, 0, 0x20, 0, 0, 0, 0}), 1, 5);
    clear_Logs();
    EXPECT_EQ(SUCCESS, run({0x3F, 0x60, 0, 0, 0, 0x20, 0, 0, 0, 0}).result); // PBLOCK
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x45, ata_Sent()[0].taskFile.command);
    EXPECT_EQ(0x55, ata_Sent()[0].taskFile.feature);
    clear_Logs();
    // 0xC0 is COR_DIS with WR_UNCOR. It selects feature AAh instead of 55h and is accepted without
    // PBLOCK, even for LBA 0x21, which does not start a physical sector.
    EXPECT_EQ(SUCCESS, run({0x3F, 0xC0, 0, 0, 0, 0x21, 0, 0, 0, 0}).result); // COR_DIS: flagged
    EXPECT_EQ(0xAA, ata_Sent()[0].taskFile.feature);
    EXPECT_EQ(0x21u, ata_Sent()[0].taskFile.lba);
}

// READ BUFFER and WRITE BUFFER tests. The mode in the low five bits of byte 1 selects quite
// different translations: the drive's data buffer, the error history from the internal status
// logs, or a microcode download.
class SatlBufferTest : public SatlSimFixture
{
  protected:
    // Offset and length are 24-bit fields, high byte first. The length in the CDB is separate from
    // the buffer size given to run, which lets a test ask for more than the buffer holds.
    static std::vector<uint8_t> read_Buffer(uint8_t mode, uint8_t id, uint32_t offset, uint32_t length)
    {
        return {0x3C,
                mode,
                id,
                uint8_t(offset >> 16),
                uint8_t(offset >> 8),
                uint8_t(offset),
                uint8_t(length >> 16),
                uint8_t(length >> 8),
                uint8_t(length),
                0};
    }
    // Takes byte 1 whole, because microcode modes use its top three bits as flags above the mode.
    // The buffer ID stays 0.
    static std::vector<uint8_t> write_Buffer(uint8_t byte1, uint32_t offset, uint32_t length)
    {
        return {0x3B,
                byte1,
                0,
                uint8_t(offset >> 16),
                uint8_t(offset >> 8),
                uint8_t(offset),
                uint8_t(length >> 16),
                uint8_t(length >> 8),
                uint8_t(length),
                0};
    }
    // Opens a drive whose internal status log has three 512-byte pages, so the directory must
    // report 3 * 512 = 0x600 bytes. The argument adds the saved log beside the current one.
    void open_Internal_Status(bool saved)
    {
        SimAtaDriveConfig config = satl_Drive_Config();
        config.internalStatusPages = 3;
        config.savedInternalStatus = saved;
        open_Drive(config);
    }
};

TEST_F(SatlBufferTest, DataAndDescriptorModes)
{
    // The descriptor is four bytes long, and a length of 3 is refused at the start of the length
    // field instead of being cut.
    EXPECT_SATL_CDB_FIELD(run(read_Buffer(0x03, 0, 0, 3), 4), 6, 7);
    EXPECT_EQ((std::vector<uint8_t>{0x09, 0, 0, 0}), run(read_Buffer(0x03, 0, 0, 4), 4).data);
    std::vector<uint8_t> data(512);
    for (size_t i = 0; i < 512; ++i)
        data[i] = uint8_t(i);
    // Writes a counting pattern to the drive's buffer. The next read returns its first 100 bytes,
    // which shows that a short read is allowed although a short write is not.
    EXPECT_SATL_GOOD(run_Out(write_Buffer(0x02, 0, 512), data));
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 100), run(read_Buffer(0x02, 0, 0, 100), 100).data);
    EXPECT_SATL_CDB_FIELD(run_Out(write_Buffer(0x02, 0, 256), std::vector<uint8_t>(256, 0)), 6, 7);
    // Mode 0Ah is not translated. The pointer names bit 4, the top of the five-bit mode field.
    EXPECT_SATL_CDB_FIELD(run(read_Buffer(0x0A, 0, 0, 4), 4), 1, 4);
}

TEST_F(SatlBufferTest, ErrorHistoryDirectory)
{
    open_Internal_Status(false);
    ASSERT_TRUE(device.driveInfo.ataLogFlags.currentInternalStatusLogSupported);
    SatlAnswer answer = run(read_Buffer(0x1C, 0x00, 0, 64), 64);
    EXPECT_EQ(SUCCESS, answer.result);
    const std::vector<uint8_t> head = {'A', 'T', 'A', ' ', ' ', ' ', ' ', ' ', 0x00, 0x06};
    EXPECT_EQ(head, std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 10));
    // The list length 0x0008 stands for one 8-byte entry: buffer ID 10h with 0x600 bytes
    // available.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x08, 0x10, 0x01, 0x04, 0x00, 0x00, 0x00, 0x06, 0x00}),
              std::vector<uint8_t>(answer.data.begin() + 30, answer.data.begin() + 40));
    // The header takes 32 bytes and the single entry 8, so the other 24 of the 64 bytes must be
    // zero.
    EXPECT_EQ(std::vector<uint8_t>(24, 0), std::vector<uint8_t>(answer.data.begin() + 40, answer.data.end()))
        << "a 40-byte directory";

    open_Internal_Status(true);
    const uint8_t before = ata->internal_Status_Generation();
    answer = run(read_Buffer(0x1C, 0x01, 0, 64), 64);
    EXPECT_EQ(before + 1, ata->internal_Status_Generation()) << "buffer ID 01h captures new data";
    // The list length is now 0x0010 for two entries, 10h for the current log and 11h for the saved
    // one, each with 0x600 bytes. The directory therefore ends at byte 48.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x10, 0x10, 0x01, 0x03, 0x00, 0x00, 0x00, 0x06, 0x00, 0x11, 0x02, 0x02, 0x00,
                                    0x00, 0x00, 0x06, 0x00}),
              std::vector<uint8_t>(answer.data.begin() + 30, answer.data.begin() + 48));
}

TEST_F(SatlBufferTest, ErrorHistoryData)
{
    open_Internal_Status(true);
    SatlAnswer answer = run(read_Buffer(0x1C, 0x10, 0, 1024), 1024);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0x00, 0x00, 0x50, 0xC2, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 15));
    EXPECT_EQ(0, answer.data[382]) << "bytes 14-382 cleared";
    EXPECT_EQ('D', answer.data[384]);
    // Offset 512 skips page 0, so the first byte returned belongs to page 1. The expected value
    // depends on page number and capture generation, and a wrong page or an old capture would
    // show.
    answer = run(read_Buffer(0x1C, 0x10, 512, 512), 512);
    EXPECT_EQ(uint8_t(0x24 ^ 1 ^ ata->internal_Status_Generation()), answer.data[0]) << "page 1 as read";
    EXPECT_SATL_CDB_FIELD(run(read_Buffer(0x1C, 0x20, 0, 512), 512), 2, 7);
    // IDs that cannot be served here give 05/2C/00, a command sequence error, while ID 20h above
    // gets a field pointer. The next call gets the same sense for 100 bytes, which is not a whole
    // number of 512-byte pages.
    EXPECT_SATL_SENSE(run(read_Buffer(0x1C, 0x05, 0, 512), 512), 0x05, 0x2C, 0x00);
    EXPECT_SATL_SENSE(run(read_Buffer(0x1C, 0x10, 0, 100), 100), 0x05, 0x2C, 0x00);
    EXPECT_SATL_CDB_FIELD(run(read_Buffer(0x1C, 0x10, 0, 1024), 512), 6, 7); // more than the buffer holds

    open_Drive(satl_Drive_Config()); // no internal status log
    EXPECT_SATL_SENSE(run(read_Buffer(0x1C, 0x00, 0, 64), 64), 0x05, 0x2C, 0x00);
}

TEST_F(SatlBufferTest, MicrocodeModes)
{
    std::vector<uint8_t> image(1024, 0x3C);
    // Mode 05h downloads and saves in one step. It becomes DOWNLOAD MICROCODE DMA (93h) with
    // subcommand 07h and a count of 1024 / 512 = 2 blocks.
    SatlAnswer answer = run_Out(write_Buffer(0x05, 0, 1024), image);
    EXPECT_EQ(SUCCESS, answer.result);
    // The result is SUCCESS, but the sense is a unit attention, 06/3F/01, which tells the host
    // that the microcode has changed.
    EXPECT_SATL_SENSE(answer, 0x06, 0x3F, 0x01);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x93, ata_Sent()[0].taskFile.command);
    EXPECT_EQ(0x07, ata_Sent()[0].taskFile.feature & 0xFF);
    EXPECT_EQ(2, ata_Sent()[0].taskFile.count);
    clear_Logs();
    // A length that is not whole 512-byte blocks would send a cut image.
    EXPECT_SATL_CDB_FIELD(run_Out(write_Buffer(0x05, 0, 1000), std::vector<uint8_t>(1000, 0)), 6, 7);
    EXPECT_SATL_CDB_FIELD(run_Out(write_Buffer(0x07, 0, 1000), std::vector<uint8_t>(1000, 0)), 6, 7);
    EXPECT_SATL_CDB_FIELD(run_Out(write_Buffer(0x05, 0, 2048), image), 6, 7); // more than the buffer holds
    EXPECT_TRUE(ata_Sent().empty());

    clear_Logs();
    // 0xAD is mode 0Dh in the low five bits with bits 7 and 5 above it. It maps to subcommand 0Eh,
    // the deferred download. Adding bit 6, as in 0xED below, is refused.
    answer = run_Out(write_Buffer(0xAD, 0, 512), std::vector<uint8_t>(512, 1)); // PO_ACT and VSE_ACT
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ(0x0E, ata_Sent()[0].taskFile.feature & 0xFF);
    EXPECT_SATL_CDB_FIELD(run_Out(write_Buffer(0xED, 0, 512), std::vector<uint8_t>(512, 1)), 1, 7);

    // Makes the drive complete the command with a count of 2, which reports the new microcode as
    // active. The activation in mode 0Fh sends no image and must then raise the same unit
    // attention as a direct download.
    ata->faults().add(SimAtaFault::on_Command(0x93).outputs([] {
        SimAtaOutputs o;
        o.count = 0x02;
        return o;
    }()));
    answer = run(write_Buffer(0x0F, 0, 0));
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x06, 0x3F, 0x01);
}

// START STOP UNIT tests. The same CDB leads to different ATA commands on a drive with Extended
// Power Conditions (EPC) and on one without, so the exact order of opcodes is checked.
class SatlPowerTest : public SatlSimFixture
{
  protected:
    // Byte 4 holds the power condition in bits 7:4, NO_FLUSH in bit 2, LOEJ in bit 1 and START in
    // bit 0. ssu(0xB0, 1) gives 1B 00 00 01 B0 00.
    static std::vector<uint8_t> ssu(uint8_t byte4, uint8_t modifier = 0, bool immediate = false)
    {
        return {0x1B, uint8_t(immediate ? 1 : 0), 0, modifier, byte4, 0};
    }
    void open_Epc()
    {
        SimAtaDriveConfig config = satl_Drive_Config();
        config.epc = true;
        open_Drive(config);
    }
};

TEST_F(SatlPowerTest, LegacyPowerCommands)
{
    // The cache flush (EAh) must come before STANDBY IMMEDIATE (E0h), so that written data is on
    // the medium before the drive stops.
    EXPECT_EQ(SUCCESS, run(ssu(0x00)).result); // stop
    EXPECT_EQ((std::vector<uint8_t>{0xEA, 0xE0}), ata_Opcodes());
    clear_Logs();
    EXPECT_EQ(SUCCESS, run(ssu(0x04)).result); // NO_FLUSH
    EXPECT_EQ((std::vector<uint8_t>{0xE0}), ata_Opcodes());
    clear_Logs();
    EXPECT_EQ(SUCCESS, run(ssu(0x01)).result); // start: one block read back
    EXPECT_EQ((std::vector<uint8_t>{0x42}), ata_Opcodes());
    clear_Logs();
    EXPECT_EQ(SUCCESS, run(ssu(0x20, 1)).result); // IDLE; this drive cannot unload
    EXPECT_EQ((std::vector<uint8_t>{0xEA, 0xE3}), ata_Opcodes());
    SimAtaDriveConfig unload = satl_Drive_Config();
    // Bit 13 of word 84 announces the unload feature. With it, the same IDLE request ends with an
    // additional IDLE IMMEDIATE (E1h).
    unload.identifyWords[84] = 0x6163; // IDLE IMMEDIATE with UNLOAD
    open_Drive(unload);
    EXPECT_EQ(SUCCESS, run(ssu(0x20, 1)).result);
    EXPECT_EQ((std::vector<uint8_t>{0xEA, 0xE3, 0xE1}), ata_Opcodes());
    clear_Logs();
    EXPECT_EQ(SUCCESS, run(ssu(0x30)).result);
    EXPECT_EQ((std::vector<uint8_t>{0xEA, 0xE2}), ata_Opcodes());
    EXPECT_SATL_CDB_FIELD(run(ssu(0xA0)), 4, 7); // FORCE_IDLE_0 without EPC
    EXPECT_SATL_CDB_FIELD(run(ssu(0x03)), 4, 1); // START with LOEJ
    EXPECT_SATL_CDB_FIELD(run(ssu(0x02)), 4, 1); // eject, not removable
    EXPECT_SATL_CDB_FIELD(run(ssu(0x00, 0x10)), 3, 4);
    ata->set_Power_Mode(SimAtaPowerMode::idle);
    // Answers the next CHECK POWER MODE with 82h, one time only. With that answer LU_CONTROL
    // (condition 7) is refused, and the zero sense key specific bytes mean that no field is named.
    ata->faults().add(SimAtaFault::on_Command(0xE5)
                          .outputs([] {
                              SimAtaOutputs o;
                              o.count = 0x82;
                              return o;
                          }())
                          .once());
    SatlAnswer answer = run(ssu(0x70));
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    EXPECT_SATL_SENSE(answer, 0x05, 0x24, 0x00);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0}), answer.sks());

    // This fault stays in place for both starts below: with IMMED the answer is GOOD, without it
    // the same failed read check is reported.
    ata->faults().add(SimAtaFault::on_Command(0x42).abort());
    EXPECT_SATL_GOOD(run(ssu(0x01, 0, true))); // IMMED: the failed read check is not reported
    answer = run(ssu(0x01));
    EXPECT_EQ(ABORTED, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x2C, 0x00);
}

TEST_F(SatlPowerTest, EjectOnARemovableDrive)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.removable = true;
    open_Drive(config);
    EXPECT_EQ(SUCCESS, run(ssu(0x02)).result);
    EXPECT_TRUE(ata->media_Ejected());
    // The second eject fails in the drive. Sense 0B/53/00 says that the media eject failed, which
    // differs from the field pointer that a drive with fixed medium gives for LOEJ.
    ata->faults().add(SimAtaFault::on_Command(0xED).abort());
    const SatlAnswer answer = run(ssu(0x02));
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x53, 0x00);
}

TEST_F(SatlPowerTest, EpcPowerConditions)
{
    open_Epc();
    EXPECT_EQ(SUCCESS, run(ssu(0x20, 1)).result); // IDLE, Idle_b
    std::vector<SimAtaExecuted> sent = ata_Sent();
    ASSERT_EQ(4u, sent.size()) << ata_Text();
    EXPECT_EQ(0x47, sent[0].taskFile.command) << "log 08h page 0";
    EXPECT_EQ(0xEA, sent[1].taskFile.command);
    // Power condition FFh addresses all conditions together. Their timers are disabled first,
    // since they could otherwise move the drive out of the condition requested next.
    EXPECT_EQ(0xFF, sent[2].taskFile.count);
    EXPECT_EQ(0x03, sent[2].taskFile.lba_Low()) << "Set Power Condition State, disable";
    EXPECT_EQ(0x82, sent[3].taskFile.count);
    EXPECT_EQ(0x01, sent[3].taskFile.lba_Low()) << "Go To Power Condition";
    clear_Logs();
    // Condition Bh with modifier 1 is Standby_y. Standby conditions are described on page 1 of log
    // 08h, while idle conditions are on page 0.
    EXPECT_EQ(SUCCESS, run(ssu(0xB0, 1, false)).result); // FORCE_STANDBY_0, Standby_y
    sent = ata_Sent();
    EXPECT_EQ(1u, sent[0].taskFile.lba_Mid()) << "log 08h page 1";
    // 0x23 is subcommand 3 with bit 5 set, which enables the condition. The 0x03 seen earlier is
    // the same subcommand with the bit clear.
    EXPECT_EQ(0x23, sent[2].taskFile.lba_Low()) << "enable";
    EXPECT_EQ(0x01, sent[3].taskFile.count);
    EXPECT_SATL_CDB_FIELD(run(ssu(0x20, 3)), 3, 3);
    EXPECT_SATL_CDB_FIELD(run(ssu(0x70, 1)), 3, 3);
    EXPECT_SATL_CDB_FIELD(run(ssu(0x50)), 4, 7);
    std::vector<uint8_t> page0(512, 0);
    // Leaves one supported condition in the log, so the following request for Idle_c (modifier 2)
    // has to be refused at the modifier field.
    page0[1] = 0x80;
    ata->set_Log_Page(0x08, 0, page0); // only Idle_a supported
    EXPECT_SATL_CDB_FIELD(run(ssu(0x20, 2)), 3, 3);
    clear_Logs();
    EXPECT_EQ(SUCCESS, run(ssu(0x10)).result); // ACTIVE
    EXPECT_EQ((std::vector<uint8_t>{0xEF, 0x42}), ata_Opcodes());
}
} // namespace
