// UNMAP through the translator: one Dataset Management command for the whole list, or none.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
constexpr uint64_t BLOCKS = 1000; // last LBA 999

struct Descriptor
{
    uint64_t lba;
    uint32_t blocks;
};

// The parameter list: header with both lengths, then the descriptors.
std::vector<uint8_t> unmap_List(const std::vector<Descriptor>& descriptors)
{
    const size_t descriptorBytes = 16 * descriptors.size();
    // Each descriptor takes 16 bytes after the 8-byte header; its last 4 bytes keep the zeros of
    // this fill.
    std::vector<uint8_t> list(8 + descriptorBytes, 0);
    // The first length leaves out its own two bytes but counts the other 6 of the header: two
    // descriptors give 38 here and 32 in the second length.
    list[0] = static_cast<uint8_t>((6 + descriptorBytes) >> 8);
    list[1] = static_cast<uint8_t>(6 + descriptorBytes);
    list[2] = static_cast<uint8_t>(descriptorBytes >> 8);
    list[3] = static_cast<uint8_t>(descriptorBytes);
    for (size_t i = 0; i < descriptors.size(); ++i)
    {
        for (int b = 0; b < 8; ++b)
        {
            // Big-endian: b = 0 takes the top byte of the LBA with a shift of 56, b = 7 the lowest
            // with a shift of 0.
            list[8 + 16 * i + b] = static_cast<uint8_t>(descriptors[i].lba >> (56 - 8 * b));
        }
        for (int b = 0; b < 4; ++b)
        {
            list[16 + 16 * i + b] = static_cast<uint8_t>(descriptors[i].blocks >> (24 - 8 * b));
        }
    }
    return list;
}

// Opens a simulated drive whose namespace is cut to 1000 blocks, sends UNMAP CDBs through
// translate() and looks straight at the medium to see which blocks changed.
class SntlUnmap : public SntlSimFixture
{
  protected:
    void SetUp() override
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.namespaces[0].size = BLOCKS;
        open_Identified(config);
    }
    // `listLength` goes into CDB bytes 7-8 and is independent of the vector's size, so a test can
    // make the two disagree. The list is taken by value because translate() is given a pointer to
    // a modifiable buffer.
    eReturnValues unmap(std::vector<uint8_t> list, uint16_t listLength, uint8_t group = 0)
    {
        return translate(
            {0x42, 0, 0, 0, 0, 0, group, static_cast<uint8_t>(listLength >> 8), static_cast<uint8_t>(listLength), 0},
            &list, XFER_DATA_OUT);
    }
    eReturnValues unmap(const std::vector<uint8_t>& list) { return unmap(list, static_cast<uint16_t>(list.size())); }
    void write_Blocks(uint64_t lba, uint32_t count)
    {
        // A non-zero pattern, so that zeroed() can tell written blocks from deallocated ones.
        std::vector<uint8_t> data(count * 512, 0x5A);
        nvme->medium(1).write(lba, count, data.data());
    }
    bool zeroed(uint64_t lba)
    {
        // Filled with EEh first, so that a read which delivers nothing is not mistaken for a
        // zeroed block.
        std::vector<uint8_t> block(512, 0xEE);
        nvme->medium(1).read(lba, 1, block.data());
        return block == std::vector<uint8_t>(512, 0);
    }
};
} // namespace

TEST_F(SntlUnmap, TheWholeListInOneDatasetManagementCommand)
{
    write_Blocks(0, 40);
    EXPECT_EQ(SUCCESS, unmap(unmap_List({{4, 2}, {10, 0}, {20, 3}, {990, 10}})));
    expect_No_Sense();
    const SimCommandRecord record = only_Command();
    EXPECT_EQ(0x09, record.nvme.opcode());
    // CDW10 holds the number of ranges less one, so three ranges read as 2.
    EXPECT_EQ(2u, record.nvme.cdw[10]) << "three ranges, the empty descriptor left out";
    EXPECT_EQ(0x4u, record.nvme.cdw[11]) << "deallocate";
    // The transfer has room for all 256 ranges of 16 bytes, however few are used.
    EXPECT_EQ(4096u, record.dxferLen);
    // A range is 4 bytes of attributes, a little-endian block count and a little-endian start LBA;
    // 990 is 3DEh and so appears as DE 03.
    EXPECT_EQ(hex("00000000 02000000 0400000000000000") + hex("00000000 03000000 1400000000000000") +
                  hex("00000000 0A000000 DE03000000000000"),
              slice(record.dataOut, 0, 48));
    EXPECT_EQ(std::vector<uint8_t>(16, 0), slice(record.dataOut, 48, 16));
    // Deallocated blocks read as zeros (DLFEAT 001b); the others keep their data.
    EXPECT_FALSE(zeroed(3));
    EXPECT_TRUE(zeroed(4));
    EXPECT_TRUE(zeroed(5));
    EXPECT_FALSE(zeroed(6));
    // The range {20, 3} covers LBAs 20 to 22, so 23 is the first block after it.
    EXPECT_TRUE(zeroed(22));
    EXPECT_FALSE(zeroed(23));
}

// A list with one bad descriptor is applied not at all.
TEST_F(SntlUnmap, OneRefusedDescriptorRefusesTheList)
{
    write_Blocks(0, 8);
    struct Row
    {
        const char* what;
        std::vector<Descriptor> descriptors;
        SntlRefusal refusal;
    };
    // The third number of each refusal is the offset of the bad field in the list. The second
    // descriptor starts at 8 + 16 = 24 with its LBA, and its block count follows at 32. {995, 6}
    // would need LBA 1000. In the last row, 10 + FFFFFFFFh is 9 in 32-bit arithmetic, which would
    // look in range.
    const std::vector<Row> rows = {
        {"one block past the end", {{0, 4}, {995, 6}}, {0x21, false, 32, 7}},
        {"an LBA past the end", {{0, 4}, {BLOCKS, 1}}, {0x21, false, 24, 7}},
        {"the first LBA past the end", {{BLOCKS, 1}}, {0x21, false, 8, 7}},
        {"a count that wraps", {{0, 4}, {10, 0xFFFFFFFF}}, {0x21, false, 32, 7}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FAILURE, unmap(unmap_List(row.descriptors)));
        expect_Refusal(row.refusal);
        EXPECT_FALSE(zeroed(0));
    }
    // The log is not cleared between the rows, so this zero covers all four lists.
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();
    // Ending exactly at the last LBA is fine.
    EXPECT_EQ(SUCCESS, unmap(unmap_List({{995, 5}})));
    EXPECT_EQ(1u, nvme_Commands());
}

TEST_F(SntlUnmap, AtMost256Descriptors)
{
    std::vector<Descriptor> descriptors;
    for (uint64_t i = 0; i < 256; ++i)
    {
        descriptors.push_back({i, 1});
    }
    EXPECT_EQ(SUCCESS, unmap(unmap_List(descriptors)));
    // 256 ranges, again stored less one.
    EXPECT_EQ(255u, only_Command().nvme.cdw[10]);
    sim->machine().log().clear();
    descriptors.push_back({300, 0}); // even an empty one counts
    EXPECT_EQ(FAILURE, unmap(unmap_List(descriptors)));
    expect_Sense(0x05, 0x26, 0x00);
    // The list is refused as a whole, so the sense data points at no single field.
    EXPECT_FALSE(sense().sksValid);
    EXPECT_EQ(0u, nvme_Commands());
}

// Only parameter data inside both the parameter list length and the buffer is read.
TEST_F(SntlUnmap, ParameterDataIsReadOnlyWhereItIs)
{
    const std::vector<uint8_t> two = unmap_List({{1, 1}, {2, 1}});
    // A list length that ends inside the second descriptor: only the first is whole.
    EXPECT_EQ(SUCCESS, unmap(two, 8 + 16 + 10));
    // The 34 bytes hold the header, one descriptor and 10 bytes of the next; CDW10 = 0 means one
    // range.
    EXPECT_EQ(0u, only_Command().nvme.cdw[10]);
    // Block descriptor data length shorter than the list length, and not a multiple of 16.
    sim->machine().log().clear();
    std::vector<uint8_t> list = two;
    // 31 bytes of descriptors hold one whole descriptor, and the remaining 15 are ignored.
    list[3] = 16 + 15;
    EXPECT_EQ(SUCCESS, unmap(list));
    EXPECT_EQ(0u, only_Command().nvme.cdw[10]);

    struct Row
    {
        const char* what;
        std::vector<uint8_t> list;
        uint16_t listLength;
    };
    // 4 is less than the 8-byte header, and 48 is more than the 40 bytes that `two` holds.
    const std::vector<Row> lengthErrors = {
        {"a list length of 4", two, 4},
        {"a list length beyond the buffer", two, 48},
    };
    for (const Row& row : lengthErrors)
    {
        SCOPED_TRACE(row.what);
        sim->machine().log().clear();
        // The call itself returns SUCCESS; the refusal shows in the sense data, which points at
        // the list length in CDB byte 7.
        EXPECT_EQ(SUCCESS, unmap(row.list, row.listLength));
        expect_Refusal({0x1A, true, 7, 7});
        EXPECT_EQ(0u, nvme_Commands());
    }
    // The CDB announces 40 bytes, but no buffer is passed at all.
    EXPECT_EQ(SUCCESS, translate({0x42, 0, 0, 0, 0, 0, 0, 0, 40, 0}));
    expect_Refusal({0x1A, true, 7, 7});

    // Nothing to unmap: nothing sent.
    std::vector<uint8_t> short15 = two;
    // 15 bytes are one short of a descriptor, so the list counts as empty rather than wrong.
    short15[3] = 15;
    const std::vector<std::vector<uint8_t>> nothing = {short15, unmap_List({{5, 0}, {6, 0}})};
    for (const std::vector<uint8_t>& quiet : nothing)
    {
        EXPECT_EQ(SUCCESS, unmap(quiet));
        expect_No_Sense();
    }
    EXPECT_EQ(SUCCESS, unmap(two, 0));
    EXPECT_EQ(0u, nvme_Commands());
}

TEST_F(SntlUnmap, RefusedCdbFieldsAndDriveFailures)
{
    const std::vector<uint8_t> list = unmap_List({{1, 1}});
    // The value 01h sets bit 0, yet bit 5 is expected, since the pointer names the leftmost bit of
    // the field. 80h lies outside that field and is reported at its own bit 7.
    EXPECT_EQ(NOT_SUPPORTED, unmap(list, 24, 0x01));
    expect_Cdb_Refusal(6, 5);
    EXPECT_EQ(NOT_SUPPORTED, unmap(list, 24, 0x80));
    expect_Cdb_Refusal(6, 7);
    std::vector<uint8_t> copy = list;
    EXPECT_EQ(NOT_SUPPORTED, translate({0x42, 0x01, 0, 0, 0, 0, 0, 0, 24, 0}, &copy, XFER_DATA_OUT));
    expect_Cdb_Refusal(1, 0);
    EXPECT_EQ(NOT_SUPPORTED, translate({0x42, 0, 0, 0, 0x20, 0, 0, 0, 24, 0}, &copy, XFER_DATA_OUT));
    expect_Cdb_Refusal(4, 5);
    EXPECT_EQ(0u, nvme_Commands());

    // The fault hits the Dataset Management command (opcode 09h) once; the drive's internal error
    // must come back as sense 04h/44h/00h.
    nvme->faults().add(SimNvmeFault::on_Io(0x09).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_EQ(FAILURE, unmap(list));
    expect_Sense(0x04, 0x44, 0x00);
}
