// The logical block sizes a drive can be formatted to, per drive type, never written past the
// caller's room; the sector-size change of SCSI and ATA drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "format.h"
#include "health_sim_fixture.h"

namespace
{
// Drives of several kinds are asked through get_Supported_Formats which sector sizes they offer,
// and the returned list is checked entry by entry. SCSI and NVMe drives are shaped by their
// configuration before opening, ATA drives by log pages set after it. formatListBuffer supplies
// the list: numberOfSectorSizes goes in as the room available and comes back as the number of
// formats found, with a guard entry behind to show overruns. The last tests change the sector size
// and read the recorded commands to see what was sent.
constexpr uint64_t VALID = 1ULL << 63;

// A list with room for `capacity` entries and one guard entry behind them.
class formatListBuffer
{
  public:
    // Allocates one entry more than the list is told about. The memory starts at zero, so the
    // guard's valid flag is false until something is written there.
    explicit formatListBuffer(uint32_t capacity)
        : memory_(supported_Format_List_Bytes(capacity + 1), 0), capacity_(capacity)
    {
        list()->numberOfSectorSizes = capacity;
        guard().logicalBlockLength = 0xDEADBEEF;
    }
    // The list is a header followed by its entries in one block, viewed through the byte vector.
    // The vector is not resized after construction, so the pointer holds as long as the buffer
    // lives.
    supportedFormatList* list() { return reinterpret_cast<supportedFormatList*>(memory_.data()); }
    sectorSize& entry(uint32_t i) { return list()->sectorSizes[i]; }
    sectorSize& guard() { return list()->sectorSizes[capacity_]; }
    // Checks both fields because a stray entry could leave one of them as it was. It has no
    // meaning with capacity 0, where the guard is also entry 0.
    bool guard_Intact() { return guard().logicalBlockLength == 0xDEADBEEF && !guard().valid; }

  private:
    std::vector<uint8_t> memory_;
    uint32_t capacity_;
};

std::vector<uint8_t> capabilities_Page(bool sectorConfiguration)
{
    std::vector<uint8_t> data(512, 0);
    // Bit 63 marks a field as valid, and the page number 3 sits from bit 16 up. Stored low byte
    // first, the header reads 01 00 03 00 00 00 00 80.
    const uint64_t header = VALID | 0x03ULL << 16 | 1;
    // Bit 49 announces the sector configuration command and lands in byte 14 as 02h. The valid bit
    // is set in both cases, so false means a valid answer of no, not a missing one.
    const uint64_t capabilities = VALID | (sectorConfiguration ? 1ULL << 49 : 0);
    for (size_t i = 0; i < 8; ++i)
    {
        data[i] = static_cast<uint8_t>(header >> (8 * i));
        data[8 + i] = static_cast<uint8_t>(capabilities >> (8 * i));
    }
    return data;
}

// Sector Configuration log: descriptors of (check, logical sector size in bytes) by index.
std::vector<uint8_t> sector_Configuration_Log(std::initializer_list<std::pair<uint16_t, uint32_t>> descriptors)
{
    // Room for 32 descriptors of 16 bytes. A longer list would write past the end of the vector.
    std::vector<uint8_t> data(512, 0);
    size_t at = 0;
    for (const auto& d : descriptors)
    {
        data[at + 2] = static_cast<uint8_t>(d.first);
        data[at + 3] = static_cast<uint8_t>(d.first >> 8);
        // The log gives the size in 16-bit words, so 4096 bytes become 2048, stored as 00 08 00
        // 00.
        const uint32_t words = d.second / 2;
        for (size_t i = 0; i < 4; ++i)
            data[at + 4 + i] = static_cast<uint8_t>(words >> (8 * i));
        // Advances for an empty pair too. {0, 0} leaves 16 zero bytes, and later descriptors keep
        // their index, which is nothing but their position.
        at += 16;
    }
    return data;
}

SimScsiDiskConfig formatting_Disk()
{
    SimScsiDiskConfig config = health_Sas_Config();
    config.formatUnit = true;
    // One million blocks, the figure from which the size change test derives its new last LBA.
    config.maxLba = 999999;
    return config;
}

class SupportedFormats : public HealthSimFixture
{
};

TEST_F(SupportedFormats, AtaWithoutSectorConfigurationGivesTheCurrentSize)
{
    open_Ata();
    EXPECT_FALSE(is_Set_Sector_Configuration_Supported(&device));
    // The count of slots to make room for, not of formats found: the list below ends with one
    // entry.
    EXPECT_EQ(32u, get_Number_Of_Supported_Sector_Sizes(&device));
    // Entry 0 is the guard's memory here, so the test reads it as a result and does not ask
    // guard_Intact.
    formatListBuffer buffer(0); // no room asked for: the record's own entry
    ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, buffer.list()));
    EXPECT_FALSE(buffer.list()->deviceSupportsOtherFormats);
    EXPECT_EQ(1u, buffer.list()->numberOfSectorSizes);
    EXPECT_TRUE(buffer.entry(0).valid);
    EXPECT_TRUE(buffer.entry(0).currentFormat);
    EXPECT_EQ(512u, buffer.entry(0).logicalBlockLength);
    EXPECT_EQ(SECTOR_SIZE_ENTRY_SIZE_ONLY, buffer.entry(0).additionalInformationType);
}

TEST_F(SupportedFormats, AtaSectorConfigurationLogIndexedByDescriptor)
{
    open_Ata();
    // Set after opening because the pages belong to the drive that open_Ata has just created.
    ata().set_Log_Page(0x30, 0x03, capabilities_Page(true));
    ata().set_Log_Page(0x2F, 0x00, sector_Configuration_Log({{0x1234, 512}, {0, 0}, {0xBEEF, 4096}, {0x0F0F, 520}}));
    ASSERT_TRUE(is_Set_Sector_Configuration_Supported(&device));
    formatListBuffer buffer(32);
    ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, buffer.list()));
    const supportedFormatList& list = *buffer.list();
    EXPECT_TRUE(list.deviceSupportsOtherFormats);
    // Counts the filled descriptors at 0, 2 and 3. The count is therefore no bound for the index:
    // a caller walking the entries has to go by slot and check valid.
    EXPECT_EQ(3u, list.numberOfSectorSizes);
    EXPECT_TRUE(buffer.entry(0).valid && buffer.entry(0).currentFormat);
    EXPECT_FALSE(buffer.entry(1).valid) << "an empty descriptor keeps its slot";
    EXPECT_EQ(1u, buffer.entry(1).ataSetSectorFields.descriptorIndex);
    EXPECT_EQ(4096u, buffer.entry(2).logicalBlockLength);
    EXPECT_FALSE(buffer.entry(2).currentFormat);
    EXPECT_EQ(0xBEEFu, buffer.entry(2).ataSetSectorFields.descriptorCheck);
    EXPECT_EQ(2u, buffer.entry(2).ataSetSectorFields.descriptorIndex);

    uint16_t check = 0;
    uint8_t index = 0;
    // The pair returned here, check code and index, identifies the descriptor for the wanted size.
    EXPECT_EQ(SUCCESS, ata_Map_Sector_Size_To_Descriptor_Check(&device, 512, &check, &index));
    EXPECT_EQ(0x1234u, check);
    EXPECT_EQ(0u, index);
    // The walk stops at the first empty slot: 4096 is behind it.
    EXPECT_EQ(NOT_SUPPORTED, ata_Map_Sector_Size_To_Descriptor_Check(&device, 4096, &check, &index));
    EXPECT_EQ(BAD_PARAMETER, ata_Map_Sector_Size_To_Descriptor_Check(&device, 512, nullptr, &index));
}

TEST_F(SupportedFormats, ListWritersStayInsideTheCallersRoom)
{
    enum Drive
    {
        ATA_LOG,
        SCSI_COMMON,
        SCSI_B4,
        NVME_FORMATS,
    };
    struct Row
    {
        const char* name;
        Drive drive;
        uint32_t capacity;
        uint32_t count;
    };
    // The ATA log holds three descriptors and the common list for a 512-byte drive three sizes, so
    // room for two cuts both short.
    const Row rows[] = {
        {"ATA log", ATA_LOG, 2, 2},
        {"SCSI common sizes", SCSI_COMMON, 2, 2},
        {"SCSI B4h", SCSI_B4, 4, 4},
        {"NVMe LBA formats", NVME_FORMATS, 3, 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so the B4h page added in one does not carry over to the next.
        SimScsiDiskConfig config = formatting_Disk();
        switch (row.drive)
        {
        case ATA_LOG:
            open_Ata();
            ata().set_Log_Page(0x30, 0x03, capabilities_Page(true));
            ata().set_Log_Page(0x2F, 0x00, sector_Configuration_Log({{1, 512}, {2, 520}, {3, 4096}}));
            break;
        case SCSI_COMMON:
            open_Scsi(config);
            break;
        case SCSI_B4:
            config.vpdPages.push_back(0xB4);
            open_Scsi(config);
            break;
        case NVME_FORMATS:
            open_Nvme();
            break;
        }
        formatListBuffer buffer(row.capacity);
        // A list that had to be cut short still counts as success, and the count then equals the
        // room.
        ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, buffer.list()));
        EXPECT_EQ(row.count, buffer.list()->numberOfSectorSizes);
        EXPECT_TRUE(buffer.guard_Intact());
    }
}

TEST_F(SupportedFormats, ScsiBlockLengthsPageMarksTheCurrentProtection)
{
    SimScsiDiskConfig config = formatting_Disk();
    config.vpdPages.push_back(0xB4);
    config.formatBlockLengths = {512, 4096};
    config.formatProtectionTypes = 0x05; // types 0 and 2
    config.protectionType = 2;
    config.inquiryBitsSet[5] = 0x01; // PROTECT
    open_Scsi(config);
    // A descriptor takes 8 bytes, so 16 / 8 gives 2.
    EXPECT_EQ(2u, get_Number_Of_Supported_Sector_Sizes(&device)) << "page length 16: two descriptors";
    formatListBuffer buffer(2);
    ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, buffer.list()));
    const supportedFormatList& list = *buffer.list();
    EXPECT_EQ(2u, list.numberOfSectorSizes);
    // False because the sizes come from the drive's own B4h page and not from the built-in list.
    EXPECT_FALSE(list.scsiInformationNotReported);
    EXPECT_TRUE(list.protectionInformationSupported);
    EXPECT_TRUE(list.protectionType2Supported);
    EXPECT_TRUE(buffer.entry(0).currentFormat);
    EXPECT_FALSE(buffer.entry(1).currentFormat);
    // 05h is 101b: bit 2 is set for type 2 and bit 1 is clear for type 1.
    EXPECT_TRUE(buffer.entry(0).scsiSectorBits.t2ps);
    EXPECT_FALSE(buffer.entry(0).scsiSectorBits.t1ps);
    EXPECT_TRUE(buffer.entry(0).scsiSectorBits.grdChk);
}

TEST_F(SupportedFormats, ScsiBuiltInListsAndNoFormatUnit)
{
    struct Row
    {
        const char* name;
        bool formatUnit, fast;
        uint32_t blockSize;
        std::vector<uint32_t> sizes;
    };
    // Fast format opens both size families. Without it the list stays in the family of the present
    // block size, and without FORMAT UNIT just the present size is left, even though the drive
    // lists page B4h.
    const Row rows[] = {
        {"fast format", true, true, 512, {512, 520, 528, 4096, 4112, 4160}},
        {"512-byte drive", true, false, 512, {512, 520, 528}},
        {"4096-byte drive", true, false, 4096, {4096, 4112, 4160}},
        {"no FORMAT UNIT, B4h listed", false, false, 512, {512}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimScsiDiskConfig config = formatting_Disk();
        config.formatUnit = row.formatUnit;
        config.fastFormat = row.fast;
        config.logicalBlockSize = row.blockSize;
        if (!row.formatUnit)
            config.vpdPages.push_back(0xB4);
        open_Scsi(config);
        // Eight is more than the longest list of six, so the count shows what the library offers
        // and not the room.
        formatListBuffer buffer(8);
        ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, buffer.list()));
        ASSERT_EQ(row.sizes.size(), buffer.list()->numberOfSectorSizes);
        for (size_t i = 0; i < row.sizes.size(); ++i)
        {
            EXPECT_EQ(row.sizes[i], buffer.entry(static_cast<uint32_t>(i)).logicalBlockLength);
            EXPECT_EQ(row.sizes[i] == row.blockSize, buffer.entry(static_cast<uint32_t>(i)).currentFormat);
        }
        // The built-in lists are used in the rows with FORMAT UNIT, which have no B4h page, so the
        // two flags agree in this table.
        EXPECT_EQ(row.formatUnit, buffer.list()->scsiInformationNotReported);
        EXPECT_EQ(row.fast, buffer.list()->scsiFastFormatSupported);
    }
}

TEST_F(SupportedFormats, NvmeFormatsBySlotWithInvalidOnesLeftInPlace)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // The arguments are metadata bytes, the power of two of the sector size, and relative
    // performance. The third slot is thus 4096-byte sectors (2 to the 12th) with 8 bytes of
    // metadata, and a power of 0 marks an unused slot.
    config.namespaces[0].lbaFormats = {SimNvmeLbaFormat(0, 9, 2), SimNvmeLbaFormat(0, 0, 0),
                                       SimNvmeLbaFormat(8, 12, 1)};
    config.namespaces[0].formatIndex = 2;
    config.namespaces[0].protectionCapabilities = 0x0B; // types 1, 2, first eight bytes
    open_Nvme(config);
    EXPECT_EQ(3u, get_Number_Of_Supported_Sector_Sizes(&device));
    // Three entries are needed for two usable formats, since the unused slot in the middle keeps
    // its place.
    formatListBuffer buffer(3);
    ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, buffer.list()));
    const supportedFormatList& list = *buffer.list();
    EXPECT_EQ(2u, list.numberOfSectorSizes);
    EXPECT_TRUE(buffer.entry(0).valid);
    EXPECT_FALSE(buffer.entry(1).valid);
    EXPECT_TRUE(buffer.entry(2).valid && buffer.entry(2).currentFormat);
    EXPECT_EQ(8u, buffer.entry(2).nvmeSectorBits.metadataSize);
    EXPECT_EQ(1u, buffer.entry(2).nvmeSectorBits.relativePerformance);
    EXPECT_TRUE(list.protectionType1Supported && list.protectionType2Supported && !list.protectionType3Supported);
    EXPECT_TRUE(list.nvmePILocationValid && list.piFirstEightMetadataBytes && !list.piLastEightMetadataBytes);
    EXPECT_TRUE(list.metadataExtendedLBA && list.metadataSeparateBuffer);

    // Declared before the call so that the printed text is caught.
    capturedOutput out;
    show_Supported_Formats(&list);
    // The row for slot 0: performance 2 is printed as Good and the line ends with its metadata
    // size, 0.
    EXPECT_NE(std::string::npos, out.standard().find(" " + std::string(15, ' ') +
                                                     "512     Y     ?     ?     N"
                                                     "                  Good              0\n"))
        << out.standard();
    EXPECT_NE(std::string::npos, out.standard().find("\tType 2 - Logical Block Guard and Logical Block Reference Tag "
                                                     "(except first block)\n\t\t 32byte read/write CDBs allowed\n"));
}

TEST_F(SupportedFormats, SizeMultiples)
{
    open_Scsi(formatting_Disk());
    struct Row
    {
        uint32_t device, request;
        bool multiple;
    };
    // The relation holds in both directions, so 512 and 4096 match either way round. A zero on
    // either side is refused, including 0 with 0.
    for (const Row& row : {Row{512, 4096, true}, Row{4096, 512, true}, Row{520, 4096, false}, Row{4096, 520, false},
                           Row{0, 0, false}, Row{512, 0, false}, Row{512, 512, true}})
    {
        // Changes the device record alone. The simulated disk keeps its block size.
        device.driveInfo.logicalBlockSize = row.device;
        EXPECT_EQ(row.multiple, is_Requested_Sector_Size_Multiple(&device, row.request))
            << row.device << " " << row.request;
    }
}

TEST_F(SupportedFormats, ScsiSectorSizeChangeIsAFastFormat)
{
    SimScsiDiskConfig config = formatting_Disk();
    config.fastFormat = true;
    config.formatSeconds = 30;
    open_Scsi(config);
    ASSERT_TRUE(is_Set_Sector_Configuration_Supported(&device));
    ASSERT_EQ(SUCCESS, set_Sector_Configuration(&device, 4096));
    // The drive and the library's record must both change, or later transfers would use the wrong
    // block size.
    EXPECT_EQ(4096u, disk().config().logicalBlockSize);
    EXPECT_EQ(4096u, device.driveInfo.logicalBlockSize);
    // 1000000 blocks of 512 bytes hold 125000 blocks of 4096, so the last address is 124999.
    EXPECT_EQ(124999u, device.driveInfo.maxLba);
    std::vector<uint8_t> formatCdb;
    // Keeps the last FORMAT UNIT found, opcode 04h, and skips the other commands sent around it.
    for (const SimCommandRecord& record : sent())
        if (record.opcode() == 0x04)
            formatCdb = record.cdb;
    ASSERT_EQ(6u, formatCdb.size());
    EXPECT_EQ(0x01, formatCdb[4]) << "4096 is a multiple of 512: fast format kind 1";

    ASSERT_EQ(SUCCESS, set_Sector_Configuration(&device, 4160));
    // The log still holds the first format command. The newer one overwrites it in this loop, so
    // the check below sees the second change.
    for (const SimCommandRecord& record : sent())
        if (record.opcode() == 0x04)
            formatCdb = record.cdb;
    // The block size is now 4096, and 4160 is not a multiple of it, so the other fast format kind
    // is used.
    EXPECT_EQ(0x02, formatCdb[4]);
}

TEST_F(SupportedFormats, SectorSizeChangeRefusedWithoutSupport)
{
    open_Ata();
    const size_t before = sent().size();
    EXPECT_EQ(NOT_SUPPORTED, set_Sector_Configuration(&device, 4096));
    // One command more than before: a format or a sector configuration command on top of the query
    // would break the equality.
    EXPECT_EQ(before, sent().size() - 1) << "only the support query went out";
    open_Scsi(formatting_Disk()); // FORMAT UNIT without fast format
    EXPECT_EQ(NOT_SUPPORTED, set_Sector_Configuration(&device, 4096));
    // FORMAT UNIT alone is not enough for a size change, and the refusal must come before a format
    // command reaches the disk.
    EXPECT_EQ(0u, sent_Count(0x04));
}
} // namespace
