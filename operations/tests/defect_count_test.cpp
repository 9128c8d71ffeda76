// Pending and grown defect counts from the simulated drives: SMART attributes of a SATA drive,
// log page 15h/01h and READ DEFECT DATA of a SAS disk.
#include <vector>

#include "smart.h"
#include "smart_sim_fixture.h"

namespace
{
// Sets up simulated drives with known defects and checks the code and the number that
// get_Pending_List_Count and get_Grown_List_Count return. For SAS disks the tests also inspect the
// last command sent, because the address format and the fallback from the 12-byte to the 10-byte
// command depend on the drive. The count is set to 0 before most calls, so a number left by an
// earlier call cannot pass as a result.
constexpr uint8_t READ_DEFECT_DATA_10 = 0x37;
constexpr uint8_t READ_DEFECT_DATA_12 = 0xB7;

class DefectCount : public SmartSimFixture
{
};

// Gives distinct, rising addresses 77 apart: three defects are 4096, 4173 and 4250. A count of 0
// gives an empty list.
std::vector<uint64_t> many_Defects(size_t count)
{
    std::vector<uint64_t> lbas;
    for (size_t n = 0; n < count; ++n)
        lbas.push_back(0x1000 + n * 77);
    return lbas;
}
} // namespace

TEST_F(DefectCount, AtaFromAttributes)
{
    struct Case
    {
        const char* what;
        std::vector<SimSmartAttribute> attributes;
        eReturnValues pending;
        uint32_t pendingCount;
        eReturnValues grown;
        uint32_t grownCount;
    };
    // The count is the low 32 bits of the raw value. In the first row AB000000012345h must give
    // 12345h and FF00000007h must give 7, so the bytes above are dropped.
    const std::vector<Case> cases = {
        {"both",
         {{0x05, 0x33, 100, 100, 0x00AB000000012345ULL}, {0xC5, 0x32, 100, 100, 0xFF00000007ULL}},
         SUCCESS,
         7,
         SUCCESS,
         0x12345},
        {"no C5h", {{0x05, 0x33, 100, 100, 3}}, NOT_SUPPORTED, 0, SUCCESS, 3},
        {"neither", {{0x09, 0x32, 100, 100, 3}}, NOT_SUPPORTED, 0, NOT_SUPPORTED, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        open_Sata(ata_With_Attributes(row.attributes, {}));
        uint32_t count = 0;
        EXPECT_EQ(row.pending, get_Pending_List_Count(device.get(), &count));
        EXPECT_EQ(row.pendingCount, count);
        count = 0;
        EXPECT_EQ(row.grown, get_Grown_List_Count(device.get(), &count));
        EXPECT_EQ(row.grownCount, count);
    }
    SimAtaDriveConfig off = ata_With_Attributes({{0x05, 0x33, 100, 100, 3}}, {});
    // The attribute is present, so the refusal comes from SMART being off.
    off.smartEnabled = false;
    open_Sata(off);
    uint32_t count = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Grown_List_Count(device.get(), &count));
    EXPECT_EQ(0u, ata_Sent_Count(0xB0)) << "no SMART command with SMART off";
    EXPECT_EQ(BAD_PARAMETER, get_Grown_List_Count(device.get(), nullptr));
}

TEST_F(DefectCount, ScsiPendingFromLogPage)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.logPages.push_back(0x1501);
    open_Scsi(config);
    // The count is the big-endian value of parameter 0000h: 00 00 01 2C is 300. The second
    // parameter is filler that must not be added or taken for the count.
    scsi_Disk().set_Log_Parameters(
        0x15, 0x01, {{0x0000, 0x03, {0x00, 0x00, 0x01, 0x2C}}, {0x0001, 0x03, std::vector<uint8_t>(16, 0xEE)}});
    uint32_t count = 0;
    EXPECT_EQ(SUCCESS, get_Pending_List_Count(device.get(), &count));
    EXPECT_EQ(300u, count);

    open_Scsi();
    count = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Pending_List_Count(device.get(), &count)) << "a disk without page 15h/01h";
}

TEST_F(DefectCount, ScsiGrownByReadDefectData)
{
    struct Case
    {
        const char* what;
        uint16_t rotationRate;
        uint64_t maxLba;
        bool without12;
        size_t defects;
        uint8_t format;
    };
    // The format follows the drive: 5 for a rotating disk, 0 for an SSD whose last LBA fits 32
    // bits, 3 for a larger one. The second and third rows sit on either side of that limit,
    // FFFFFFFFh and 100000000h.
    const std::vector<Case> cases = {
        {"hard disk, physical sector", 7200, 1953525167ULL, false, 300, 5},
        {"small SSD, short block", 1, 0xFFFFFFFFULL, false, 3, 0},
        {"large SSD, long block", 1, 0x100000000ULL, false, 700, 3},
        {"hard disk without (12)", 7200, 1953525167ULL, true, 450, 5},
        {"small SSD without (12)", 1, 1000000, true, 900, 0},
        {"empty list", 7200, 1953525167ULL, false, 0, 5},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.rotationRate = row.rotationRate;
        config.maxLba = row.maxLba;
        config.readDefectData = true;
        config.grownDefects = many_Defects(row.defects);
        // Makes the disk refuse the 12-byte command, which forces the 10-byte one.
        if (row.without12)
            config.unsupportedOpcodes.insert(READ_DEFECT_DATA_12);
        open_Scsi(config);
        uint32_t count = 0;
        EXPECT_EQ(SUCCESS, get_Grown_List_Count(device.get(), &count));
        EXPECT_EQ(row.defects, count);
        const std::vector<SimCommandRecord> sent = scsi_Sent();
        // Stops here on an empty list, as back() on it would be undefined.
        ASSERT_FALSE(sent.empty());
        const SimCommandRecord& last = sent.back();
        EXPECT_EQ(row.without12 ? READ_DEFECT_DATA_10 : READ_DEFECT_DATA_12, last.opcode());
        // The same bits are in byte 2 of the 10-byte command and byte 1 of the 12-byte one. 0Dh,
        // for example, is format 5 in the low three bits and 08h, the grown list without the
        // primary one, under the mask 18h.
        EXPECT_EQ(row.format, (row.without12 ? last.cdb[2] : last.cdb[1]) & 0x07) << "the format for the drive";
        EXPECT_EQ(0x08, (row.without12 ? last.cdb[2] : last.cdb[1]) & 0x18) << "the grown list only";
        // One command is enough even for 700 defects. The second one appears only when the refused
        // 12-byte command is followed by the 10-byte one.
        EXPECT_EQ(row.without12 ? 2u : 1u, scsi_Sent_Count(READ_DEFECT_DATA_10) + scsi_Sent_Count(READ_DEFECT_DATA_12));
    }

    // The default disk does not offer defect data, and the NVMe drive after it has neither count.
    SimScsiDiskConfig none = sim_Sas_Disk_Config();
    open_Scsi(none);
    uint32_t count = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Grown_List_Count(device.get(), &count));
    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, get_Grown_List_Count(device.get(), &count));
    EXPECT_EQ(NOT_SUPPORTED, get_Pending_List_Count(device.get(), &count));
}
