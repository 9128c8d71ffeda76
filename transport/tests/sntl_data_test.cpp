// READ, WRITE, VERIFY, SYNCHRONIZE CACHE and WRITE LONG through the translator: one NVMe command
// each, as the simulated controller received it, and the data on its medium.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

#include <set>

namespace
{
// Sends SCSI data commands through the translator to a simulated NVMe controller, then checks the
// command the controller logged, the sense left behind and the blocks on the medium. The rw10,
// rw12 and rw16 helpers build the CDBs. Tests that look at a single command clear the machine's
// log before sending it, since the log keeps growing between calls. Refusals are judged by the
// byte and bit named in the sense, usually together with a check that no command was sent.
constexpr uint32_t BLOCK = 512;

// Its cdw12() reads the logged command, so it needs exactly one in the log: clear the log between
// two commands that are both examined.
class SntlData : public SntlSimFixture
{
  protected:
    // The CDW12 the controller saw: NLB 15:0, PRINFO 29:26, FUA 30.
    uint32_t cdw12() const { return only_Command().nvme.cdw[12]; }

    // Each byte is 7 more than the one before, modulo 256: seed 9 gives 9, 16, 23. The seed keeps
    // the data of different rows apart.
    std::vector<uint8_t> pattern(size_t bytes, uint8_t seed) const
    {
        std::vector<uint8_t> data(bytes);
        for (size_t i = 0; i < bytes; ++i)
        {
            data[i] = static_cast<uint8_t>(seed + i * 7);
        }
        return data;
    }
};

std::vector<uint8_t> rw10(uint8_t opcode, uint8_t byte1, uint32_t lba, uint16_t blocks)
{
    // CDB fields are big-endian: LBA 0x12345678 becomes 12 34 56 78 in bytes 2 to 5. Byte 6, the
    // group number, is left at 0 for callers to set.
    return {opcode,
            byte1,
            static_cast<uint8_t>(lba >> 24),
            static_cast<uint8_t>(lba >> 16),
            static_cast<uint8_t>(lba >> 8),
            static_cast<uint8_t>(lba),
            0,
            static_cast<uint8_t>(blocks >> 8),
            static_cast<uint8_t>(blocks),
            0};
}

std::vector<uint8_t> rw16(uint8_t opcode, uint8_t byte1, uint64_t lba, uint32_t blocks, uint8_t group = 0)
{
    std::vector<uint8_t> cdb(16, 0);
    cdb[0] = opcode;
    cdb[1] = byte1;
    for (int i = 0; i < 8; ++i)
    {
        // The shift falls from 56 to 0, so the highest byte of the LBA lands in byte 2 and the
        // lowest in byte 9.
        cdb[2 + i] = static_cast<uint8_t>(lba >> (56 - 8 * i));
    }
    for (int i = 0; i < 4; ++i)
    {
        cdb[10 + i] = static_cast<uint8_t>(blocks >> (24 - 8 * i));
    }
    cdb[14] = group;
    return cdb;
}

std::vector<uint8_t> rw12(uint8_t opcode, uint8_t byte1, uint32_t lba, uint32_t blocks)
{
    std::vector<uint8_t> cdb(12, 0);
    cdb[0] = opcode;
    cdb[1] = byte1;
    // One loop fills both four-byte fields, the LBA from byte 2 and the length from byte 6.
    for (int i = 0; i < 4; ++i)
    {
        cdb[2 + i] = static_cast<uint8_t>(lba >> (24 - 8 * i));
        cdb[6 + i] = static_cast<uint8_t>(blocks >> (24 - 8 * i));
    }
    return cdb;
}
} // namespace

TEST_F(SntlData, WritesAndReadsEveryCdbSizeWithOneNvmeCommandEach)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> write;
        std::vector<uint8_t> read;
        uint32_t blocks;
        uint64_t lba;
    };
    // The 6-byte CDB spreads its LBA over bytes 1 to 3: 01 02 03 is 0x10203. Its length is a
    // single byte, where 0 stands for 256 blocks.
    const std::vector<Row> rows = {
        {"6", {0x0A, 0x01, 0x02, 0x03, 4, 0}, {0x08, 0x01, 0x02, 0x03, 4, 0}, 4, 0x10203},
        {"6, length 0 is 256", {0x0A, 0, 0, 0x10, 0, 0}, {0x08, 0, 0, 0x10, 0, 0}, 256, 0x10},
        {"10", rw10(0x2A, 0, 0x12345678, 8), rw10(0x28, 0, 0x12345678, 8), 8, 0x12345678},
        {"12", rw12(0xAA, 0, 0x100, 3), rw12(0xA8, 0, 0x100, 3), 3, 0x100},
        {"16, above 32 bits", rw16(0x8A, 0, 0x10000000010ULL, 2), rw16(0x88, 0, 0x10000000010ULL, 2), 2,
         0x10000000010ULL},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<uint8_t> written = pattern(row.blocks * BLOCK, static_cast<uint8_t>(row.blocks));
        // Set-up and earlier rows leave commands in the log, and only_Command below needs this one
        // alone.
        sim->machine().log().clear();
        EXPECT_EQ(SUCCESS, translate_Cdb(row.write, &written, XFER_DATA_OUT));
        expect_No_Sense();
        const SimCommandRecord write = only_Command();
        EXPECT_EQ(0x01, write.nvme.opcode());
        // The NVMe block count is zero-based: 8 blocks are sent as 7.
        EXPECT_EQ(row.blocks - 1, write.nvme.cdw[12] & 0xFFFF);
        std::vector<uint8_t> onMedium(row.blocks * BLOCK);
        // Read straight from the medium, so that a mistake shared by the translated write and read
        // cannot hide itself.
        nvme->medium(1).read(row.lba, row.blocks, onMedium.data());
        EXPECT_EQ(written, onMedium);

        std::vector<uint8_t> read(row.blocks * BLOCK, 0xEE);
        sim->machine().log().clear();
        EXPECT_EQ(SUCCESS, translate_Cdb(row.read, &read));
        expect_No_Sense();
        EXPECT_EQ(0x02, only_Command().nvme.opcode());
        EXPECT_EQ(written, read);
    }
}

TEST_F(SntlData, ForceUnitAccess)
{
    std::vector<uint8_t> data(BLOCK);
    EXPECT_EQ(SUCCESS, translate_Cdb(rw10(0x28, 0x08, 0, 1), &data));
    // FUA is bit 3 of CDB byte 1 and bit 30 of CDW12. The rest is 0 because one block is counted
    // as 0.
    EXPECT_EQ(0x40000000u, cdw12());
    sim->machine().log().clear();
    // 0x18 is DPO (0x10) together with FUA (0x08); only FUA may show up in the command.
    EXPECT_EQ(SUCCESS, translate_Cdb(rw16(0x8A, 0x18, 0, 1), &data, XFER_DATA_OUT)); // DPO ignored
    EXPECT_EQ(0x40000000u, cdw12());
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, translate_Cdb(rw12(0xA8, 0x00, 0, 1), &data));
    EXPECT_EQ(0u, cdw12());
}

// No transfer that the NVMe command cannot carry or the caller's buffer cannot hold is sent.
TEST_F(SntlData, TransferLengthsThatCannotBeSentAreRefused)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        size_t buffer;
        uint16_t field;
    };
    // The zero-based 16-bit count reaches 65536 blocks at most, so 65537 cannot be expressed. The
    // last number is the first byte of the transfer length, which starts at 10, 6, 7 or 4
    // depending on the CDB size.
    const std::vector<Row> rows = {
        {"16, 65537 blocks", rw16(0x88, 0, 0, 65537), BLOCK, 10},
        {"12, 65537 blocks", rw12(0xAA, 0, 0, 65537), BLOCK, 6},
        {"10, a buffer one byte short", rw10(0x28, 0, 0, 8), 8 * BLOCK - 1, 7},
        {"6, 256 blocks into 255", {0x08, 0, 0, 0, 0, 0}, 255 * BLOCK, 4},
        {"12, no buffer", rw12(0xA8, 0, 0, 1), 0, 6},
        {"16 write, a short buffer", rw16(0x8A, 0, 0, 2), BLOCK, 10},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<uint8_t> data(row.buffer);
        // The call itself reports SUCCESS; the refusal is carried by the sense checked on the next
        // line.
        EXPECT_EQ(SUCCESS, translate_Cdb(row.cdb, row.buffer == 0 ? nullptr : &data));
        expect_Cdb_Refusal(row.field, 7);
    }
    // Nothing to move is no command at all.
    EXPECT_EQ(SUCCESS, translate_Cdb(rw10(0x28, 0, 0, 0)));
    expect_No_Sense();
    // The log is not cleared inside the loop, so the zero also covers the refused rows above.
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();

    SimNvmeControllerConfig unlimited = nvme_Test_Controller_Config();
    unlimited.mdts = 0; // the kernel takes any transfer size
    open_Identified(unlimited);
    std::vector<uint8_t> largest(65536u * BLOCK);
    EXPECT_EQ(SUCCESS, translate_Cdb(rw16(0x88, 0, 0, 65536), &largest));
    // 65536 blocks are sent as FFFFh, the largest count the field can hold.
    EXPECT_EQ(0xFFFFu, cdw12() & 0xFFFF);
}

TEST_F(SntlData, RefusedFieldsAndCdbLengths)
{
    std::vector<uint8_t> grouped10 = rw10(0x28, 0, 0, 1);
    // 0x41 is the reserved bit 6 plus group number 1, so the refusal has to single out bit 6.
    grouped10[6] = 0x41;
    std::vector<uint8_t> data(BLOCK);
    expect_Cdb_Refusals(
        {
            {"6, reserved bits", {0x08, 0x20, 0, 0, 1, 0}, 1, 5},
            {"10, FUA and bit 0", rw10(0x28, 0x09, 0, 1), 1, 3},
            {"10, RARC", rw10(0x28, 0x04, 0, 1), 1, 2},
            {"10 write, bit 1", rw10(0x2A, 0x02, 0, 1), 1, 1},
            {"10, group byte bit 6", grouped10, 6, 6},
            {"16, group byte bit 7", rw16(0x88, 0, 0, 1, 0x80), 14, 7},
        },
        &data);
    // The group number itself (bits 5:0) is accepted.
    grouped10[6] = 0x01;
    EXPECT_EQ(SUCCESS, translate_Cdb(grouped10, &data));
    // A CDB longer than its opcode's.
    std::vector<uint8_t> twelve = rw10(0x28, 0, 0, 1);
    // The opcode fixes the CDB at 10 bytes. At 12 the opcode itself is refused, with the sense
    // pointing at byte 0.
    twelve.resize(12, 0);
    EXPECT_EQ(BAD_PARAMETER, translate_Cdb(twelve, &data));
    expect_Refusal({0x20, true, 0, 7});
}

// PRINFO by RDPROTECT / WRPROTECT on a namespace formatted with protection information; none
// without it and none for the 6-byte commands.
TEST_F(SntlData, ProtectionInformationField)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.namespaces[0].formatIndex = 1;           // 512 + 8, the metadata in its own buffer
    config.namespaces[0].protectionSettings = 0x01; // type 1
    open_Identified(config);
    struct Row
    {
        uint8_t protect;
        uint8_t readPrinfo;
        uint8_t writePrinfo;
    };
    // Of the four PRINFO bits, 0x08 is PRACT and 0x04, 0x02 and 0x01 check the guard, the
    // application tag and the reference tag. So 0x0F acts and checks everything, while 0x03 leaves
    // out the guard.
    const std::vector<Row> rows = {{0, 0x0F, 0x08}, {1, 0x07, 0x07}, {2, 0x03, 0x03},
                                   {3, 0x00, 0x00}, {4, 0x04, 0x04}, {5, 0x07, 0x07}};
    std::vector<uint8_t> data = pattern(BLOCK, 9);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(int(row.protect));
        // Without PRACT the protection information needs a metadata buffer the translator does
        // not have: the kernel refuses the command.
        sim->machine().log().clear();
        const eReturnValues written =
            translate_Cdb(rw16(0x8A, static_cast<uint8_t>(row.protect << 5), 0, 1), &data, XFER_DATA_OUT);
        // Compares the whole dword: one block gives a count of 0 and FUA is clear, so PRINFO alone
        // may be set. For 0x08 that is 0x20000000.
        EXPECT_EQ(static_cast<uint32_t>(row.writePrinfo) << 26, cdw12());
        // Success is expected exactly when PRACT is set, which in this table is row 0 only.
        EXPECT_EQ(row.writePrinfo & 0x08, written == SUCCESS ? 0x08 : 0) << sense_Text();
        sim->machine().log().clear();
        std::vector<uint8_t> read(BLOCK);
        const eReturnValues result = translate_Cdb(rw10(0x28, static_cast<uint8_t>(row.protect << 5), 0, 1), &read);
        EXPECT_EQ(static_cast<uint32_t>(row.readPrinfo) << 26, cdw12());
        EXPECT_EQ(row.readPrinfo & 0x08, result == SUCCESS ? 0x08 : 0) << sense_Text();
    }
    std::vector<uint8_t> read(BLOCK);
    // Reads back what row 0 wrote. With a protect value of 0 PRACT is set, so the controller
    // checks and removes the protection information.
    ASSERT_EQ(SUCCESS, translate_Cdb(rw10(0x28, 0, 0, 1), &read));
    EXPECT_EQ(data, read) << "the data only, protection information stripped";
    for (uint8_t reserved : {6, 7})
    {
        sim->machine().log().clear();
        // 6 and 7 shifted by 5 give 0xC0 and 0xE0. Both are refused at bit 7, the top of the
        // field, before anything is sent.
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(rw10(0x28, static_cast<uint8_t>(reserved << 5), 0, 1), &data));
        expect_Cdb_Refusal(1, 7);
        EXPECT_EQ(0u, nvme_Commands());
    }
    sim->machine().log().clear();
    // PRINFO 0 means no PRACT, so on this namespace the command fails like the rows above; only
    // the field it carried matters here.
    EXPECT_NE(SUCCESS, translate({0x08, 0, 0, 0, 1, 0}, &data));
    EXPECT_EQ(0u, cdw12() >> 26) << "6-byte: no PRINFO";

    // Extended LBAs: the host block holds the metadata too, so 512 bytes cannot take one block.
    config.namespaces[0].metadataAtEndOfLba = true;
    config.namespaces[0].protectionSettings = 0;
    open_Identified(config);
    EXPECT_EQ(SUCCESS, translate_Cdb(rw10(0x28, 0, 0, 1), &data));
    expect_Cdb_Refusal(7, 7);
    // One extended block takes 512 + 8 = 520 bytes; the refusal above was for a buffer without
    // those last 8.
    std::vector<uint8_t> extended(BLOCK + 8);
    EXPECT_EQ(SUCCESS, translate_Cdb(rw10(0x28, 0, 0, 1), &extended));
    expect_No_Sense();

    // Back to a namespace without protection, where all eight field values, 6 and 7 included, are
    // accepted and leave PRINFO at 0.
    open_Identified(nvme_Test_Controller_Config()); // no protection
    for (uint8_t protect = 0; protect < 8; ++protect)
    {
        sim->machine().log().clear();
        EXPECT_EQ(SUCCESS, translate_Cdb(rw10(0x2A, static_cast<uint8_t>(protect << 5), 0, 1), &data, XFER_DATA_OUT));
        EXPECT_EQ(0u, cdw12() >> 26);
    }
}

TEST_F(SntlData, VerifyIsACompareWithForceUnitAccess)
{
    std::vector<uint8_t> written = pattern(4 * BLOCK, 3);
    // Puts the reference data on the medium directly, so the compare is the first command in the
    // log.
    nvme->medium(1).write(100, 4, written.data());
    std::vector<uint8_t> compare = written;
    EXPECT_EQ(SUCCESS, translate_Cdb(rw16(0x8F, 0x02, 100, 4), &compare, XFER_DATA_OUT));
    expect_No_Sense();
    const SimCommandRecord record = only_Command();
    EXPECT_EQ(0x05, record.nvme.opcode());
    // Bit 30 is FUA and the low bits are 4 - 1 = 3 blocks. FUA makes the compare look at the
    // medium although the CDB did not ask for it.
    EXPECT_EQ(0x40000003u, record.nvme.cdw[12]);
    EXPECT_EQ(written, record.dataOut);

    // Byte 700 lies in the second of the four blocks, so a compare limited to the first block
    // would miss it.
    compare[700] ^= 0xFF;
    EXPECT_EQ(FAILURE, translate_Cdb(rw10(0x2F, 0x02, 100, 4), &compare, XFER_DATA_OUT));
    expect_Sense(0x0E, 0x1D, 0x00);

    struct Row
    {
        const char* what;
        uint8_t byte1;
        uint16_t field;
        uint8_t bit;
    };
    // BYTCHK is bits 2:1 and only 1 (0x02) is supported; its other values are refused at the
    // field's upper bit. Bits 3 and 0 are set together with a valid BYTCHK, so they are what gets
    // refused there.
    const std::vector<Row> rows = {
        {"BYTCHK 0", 0x00, 1, 2}, {"BYTCHK 2", 0x04, 1, 2}, {"BYTCHK 3", 0x06, 1, 2},
        {"bit 3", 0x0A, 1, 3},    {"bit 0", 0x03, 1, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        sim->machine().log().clear();
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(rw10(0x2F, row.byte1, 100, 4), &compare, XFER_DATA_OUT));
        expect_Cdb_Refusal(row.field, row.bit);
        EXPECT_EQ(0u, nvme_Commands());
    }
    // VRPROTECT on a protected namespace: all checks for 0, PRACT otherwise.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.namespaces[0].formatIndex = 1;
    config.namespaces[0].protectionSettings = 0x01;
    open_Identified(config);
    std::vector<uint8_t> one(BLOCK, 0);
    // The outcome is left unchecked, because only the PRINFO that reached the controller is of
    // interest.
    translate_Cdb(rw10(0x2F, 0x02, 0, 1), &one, XFER_DATA_OUT);
    // The shift binds before the mask. The mask is needed because FUA, at bit 30, would otherwise
    // remain as 0x10.
    EXPECT_EQ(0x0Fu, cdw12() >> 26 & 0x0F);
    sim->machine().log().clear();
    // 0x62 is a VRPROTECT of 3 (0x60) with the byte check 0x02.
    translate_Cdb(rw10(0x2F, 0x62, 0, 1), &one, XFER_DATA_OUT);
    EXPECT_EQ(0x08u, cdw12() >> 26 & 0x0F);
}

TEST_F(SntlData, SynchronizeCacheFlushesTheNamespace)
{
    // The CDB names 8 blocks from LBA 0x10, but an NVMe flush takes no range, so one flush for
    // namespace 1 stands for the request.
    EXPECT_EQ(SUCCESS, translate({0x35, 0, 0, 0, 0x10, 0, 0, 0, 8, 0}));
    expect_No_Sense();
    const SimCommandRecord flush = only_Command();
    EXPECT_EQ(0x00, flush.nvme.opcode());
    EXPECT_EQ(1u, flush.nvme.nsid());
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, translate_Cdb(rw16(0x91, 0, 0, 0)));
    EXPECT_EQ(1u, nvme_Commands());

    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, translate({0x35, 0x02, 0, 0, 0, 0, 0, 0, 0, 0})); // IMMED
    expect_Cdb_Refusal(1, 1);
    // Unlike the reads, which accept a group number, this command refuses one.
    EXPECT_EQ(SUCCESS, translate_Cdb(rw16(0x91, 0, 0, 0, 0x01)));
    expect_Cdb_Refusal(14, 0);
    // Counts from the last clearing of the log, so it covers both refusals.
    EXPECT_EQ(0u, nvme_Commands());
}

TEST_F(SntlData, WriteLongMarksOneBlockUncorrectable)
{
    // 0xD1 is COR_DIS (0x80), WR_UNCOR (0x40) and service action 0x11. The length stays 0, since
    // no data goes with it.
    std::vector<uint8_t> writeLong16 = {0x9F, 0xD1, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(SUCCESS, translate_Cdb(writeLong16));
    expect_No_Sense();
    const SimCommandRecord record = only_Command();
    EXPECT_EQ(0x04, record.nvme.opcode());
    EXPECT_EQ(0x20u, record.nvme.cdw[10]);
    EXPECT_EQ(0u, record.nvme.cdw[12]) << "one block";
    // Looks at the medium itself: LBA 0x20 and no neighbour may be marked.
    EXPECT_EQ((std::set<uint64_t>{0x20}), nvme->medium(1).unreadable());
    std::vector<uint8_t> data(BLOCK);
    // The mark must be visible to a host: reading that block ends in a medium error, an
    // unrecovered read.
    EXPECT_EQ(FAILURE, translate_Cdb(rw10(0x28, 0, 0x20, 1), &data));
    expect_Sense(0x03, 0x11, 0x00);
    // The 10-byte form has no service action, so byte 1 holds just the two flags. It uses the next
    // LBA, 0x21.
    EXPECT_EQ(SUCCESS, translate({0x3F, 0xC0, 0, 0, 0, 0x21, 0, 0, 0, 0}));

    // A nonzero byte length is refused at the first byte of its field, 12 or 7, even when the
    // value sits in the next byte, as in the second row. A missing flag is named by its own bit:
    // 0x51 lacks bit 7 and 0x80 lacks bit 6.
    expect_Cdb_Refusals({
        {"a byte length", {0x9F, 0xD1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0x02, 0, 0, 0}, 12, 7},
        {"(10) a byte length", {0x3F, 0xC0, 0, 0, 0, 1, 0, 0, 1, 0}, 7, 7},
        {"COR_DIS clear", {0x9F, 0x51, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, 7},
        {"WR_UNCOR clear", {0x3F, 0x80, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 6},
        {"PBLOCK", {0x3F, 0xE0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 5},
        {"(10) reserved bits", {0x3F, 0xC4, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 2},
        {"(16) byte 11", {0x9F, 0xD1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0x10, 0, 0, 0, 0}, 11, 4},
    });
}
