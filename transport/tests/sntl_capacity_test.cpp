// READ CAPACITY (10) and (16) through the translator: the last LBA around 2^32 blocks, the
// block length of the current LBA format, provisioning bits, an empty namespace, refused fields.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
// Opens a simulated namespace of a chosen size and format, sends READ CAPACITY commands through
// the translator and compares the returned bytes. The capacity helpers expect success without
// sense and hand back the buffer, prefilled with 0xEE so that bytes left alone can be told from
// zeros. The translator answers from the identify data held in the device, so some tests edit that
// data directly after opening.
class SntlCapacity : public SntlSimFixture
{
  protected:
    void open_Namespace(uint64_t blocks, uint8_t formatIndex = 0)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.namespaces[0].size = blocks;
        config.namespaces[0].formatIndex = formatIndex;
        open_Identified(config);
    }
    std::vector<uint8_t> capacity_10()
    {
        std::vector<uint8_t> data(8, 0xEE);
        EXPECT_EQ(SUCCESS, translate({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, &data));
        expect_No_Sense();
        return data;
    }
    // The length goes only into byte 13, the lowest byte of the allocation length, so it must stay
    // below 256. The buffer remains 32 bytes whatever is asked for.
    std::vector<uint8_t> capacity_16(uint32_t length = 32)
    {
        std::vector<uint8_t> data(32, 0xEE);
        EXPECT_EQ(SUCCESS,
                  translate({0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(length), 0, 0}, &data));
        expect_No_Sense();
        return data;
    }
};
} // namespace

TEST_F(SntlCapacity, LastLbaAroundTwoToThe32Blocks)
{
    struct Row
    {
        uint64_t blocks;
        std::vector<uint8_t> capacity10;
        std::vector<uint8_t> capacity16;
    };
    // The four-byte field of the short command stops at FFFFFFFF. For 0x100000000 blocks that is
    // the true last LBA; with one block more the last LBA is 0x100000000, which no longer fits,
    // and the same bytes now send the caller to the long command.
    const std::vector<Row> rows = {
        {0xFFFFFFFFULL, hex("FFFFFFFE 00000200"), hex("00000000FFFFFFFE 00000200")},
        {0x100000000ULL, hex("FFFFFFFF 00000200"), hex("00000000FFFFFFFF 00000200")},
        {0x100000001ULL, hex("FFFFFFFF 00000200"), hex("0000000100000000 00000200")},
        {0x200000000ULL, hex("FFFFFFFF 00000200"), hex("00000001FFFFFFFF 00000200")},
        {1, hex("00000000 00000200"), hex("0000000000000000 00000200")},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.blocks);
        open_Namespace(row.blocks);
        EXPECT_EQ(row.capacity10, capacity_10());
        const std::vector<uint8_t> data = capacity_16();
        EXPECT_EQ(row.capacity16, slice(data, 0, 12));
        EXPECT_EQ(std::vector<uint8_t>(20, 0), slice(data, 12, 20));
        // The size comes from identify data already held, so nothing may reach the controller.
        EXPECT_EQ(0u, nvme_Commands());
    }
}

// FLBAS bits 3:0 name the format; beyond 16 formats bits 6:5 are the upper index bits.
TEST_F(SntlCapacity, BlockLengthOfTheCurrentFormat)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.namespaces[0].formatIndex = 2; // 4096 bytes
    open_Identified(config);
    EXPECT_EQ(hex("00001000"), slice(capacity_10(), 4, 4));

    // 40 formats: format 33 (index bits 5:4 = 10b, 3:0 = 0001b) has 4096-byte blocks, format 1
    // 512-byte ones.
    config.namespaces[0].lbaFormats = std::vector<SimNvmeLbaFormat>(40, SimNvmeLbaFormat(0, 9));
    // The second number is the block size as a power of two: 9 gives 512 bytes and 12 gives 4096.
    config.namespaces[0].lbaFormats[33] = SimNvmeLbaFormat(0, 12);
    config.namespaces[0].formatIndex = 33;
    open_Identified(config);
    // 33 is 100001b: the low four bits 0001 stay in place and the upper 10b moves to bits 6:5,
    // giving 0x40 + 0x01. If the simulation encoded it otherwise, the next check would prove
    // nothing.
    ASSERT_EQ(0x41, device.driveInfo.identifyData.nvmeNamespaceIdentify[26]); // FLBAS
    EXPECT_EQ(hex("00001000"), slice(capacity_16(), 8, 4));

    // With 16 formats or fewer bits 6:5 are not index bits: the same FLBAS reads format 1.
    device.driveInfo.identifyData.nvmeNamespaceIdentify[25] = 15; // NLBAF
    // NLBAF counts from zero, so 15 means 16 formats. The index is then only the low four bits of
    // 0x41, which is 1, a 512-byte format.
    EXPECT_EQ(hex("00000200"), slice(capacity_16(), 8, 4));
}

TEST_F(SntlCapacity, ProvisioningBitsOfReadCapacity16)
{
    struct Row
    {
        uint16_t oncs;
        uint8_t nsfeat;
        uint8_t dlfeat;
        uint8_t byte14;
    };
    // In byte 14, 0x80 says that provisioning management is enabled and 0x40 that unmapped blocks
    // read as zeros. The second bit needs a dlfeat of 1, and both go when either oncs or nsfeat
    // lacks its support.
    const std::vector<Row> rows = {
        {0x009F, 0x01, 0x01, 0xC0}, {0x009F, 0x01, 0x02, 0x80}, {0x009F, 0x00, 0x01, 0x00}, {0x0000, 0x01, 0x01, 0x00}};
    for (const Row& row : rows)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.oncs = row.oncs;
        config.namespaces[0].features = row.nsfeat;
        config.namespaces[0].deallocateFeatures = row.dlfeat;
        open_Identified(config);
        EXPECT_EQ(row.byte14, capacity_16()[14]);
    }
}

TEST_F(SntlCapacity, AllocationLengthAndBufferBoundTheCopy)
{
    // With an allocation length of 20, bytes 0 to 19 are written and byte 20 keeps its fill.
    std::vector<uint8_t> data = capacity_16(20);
    EXPECT_EQ(0xEE, data[20]);
    EXPECT_NE(0xEE, data[19]);
    // One byte less than the 8 of the answer: the call fails as a whole and copies no part of it.
    std::vector<uint8_t> small(7, 0xEE);
    EXPECT_EQ(MEMORY_FAILURE, translate({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, &small));
    EXPECT_EQ(std::vector<uint8_t>(7, 0xEE), small);
    EXPECT_EQ(SUCCESS, translate({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// An empty namespace has no last LBA: not a wrapped FFFFFFFFFFFFFFFFh.
TEST_F(SntlCapacity, AnEmptyNamespaceIsNotReady)
{
    // Clears the size after the namespace was opened normally, so only the cached identify data
    // says that it is empty.
    std::memset(device.driveInfo.identifyData.nvmeNamespaceIdentify, 0, 8); // NSZE 0
    for (bool sixteen : {false, true})
    {
        std::vector<uint8_t> data(32, 0xEE);
        const eReturnValues result = sixteen ? translate({0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, &data)
                                             : translate({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, &data);
        EXPECT_EQ(FAILURE, result);
        expect_Sense(0x02, 0x04, 0x00);
        // The refusal must come before any copy, so the fill is still complete.
        EXPECT_EQ(std::vector<uint8_t>(32, 0xEE), data);
    }
}

TEST_F(SntlCapacity, ObsoleteAndReservedFieldsAreRefused)
{
    std::vector<uint8_t> data(32);
    // The last two numbers of a row are the byte and bit that the sense must point at. In 0x30 the
    // service action takes 0x10, so the stray bit is 5. A nonzero byte inside the obsolete LBA is
    // named itself, not the start of the field.
    expect_Cdb_Refusals(
        {
            {"(16) reserved bits of byte 1", {0x9E, 0x30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, 1, 5},
            {"(16) the obsolete LBA", {0x9E, 0x10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, 5, 0},
            {"(16) its last byte", {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 32, 0, 0}, 9, 6},
            {"(16) PMI", {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0x01, 0}, 14, 0},
            {"(10) PMI", {0x25, 0, 0, 0, 0, 0, 0, 0, 0x01, 0}, 8, 0},
            {"(10) byte 1", {0x25, 0x02, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
            {"(10) the obsolete LBA", {0x25, 0, 0x80, 0, 0, 0, 0, 0, 0, 0}, 2, 7},
        },
        &data);
}
