// Device utilities: predicates, transfer sizes, LBA alignment, the command-time line, the ATA
// checksum and the device-list operations, on records built in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "blank_device_record.h"
#include "captured_stdout.h"
#include "device_utils.h"

namespace
{

// ---- Command time ----

TEST(DeviceUtils, CommandTimeUsesTheLargestFittingUnit)
{
    constexpr uint64_t SECOND = UINT64_C(1000000000);
    // The rows sit on both sides of the unit limits: 999 stays in ns while 1000 becomes 1.00 us.
    // Above seconds the divisors are 60, 60 and 24, so 90 s prints as 1.50 m. Days are the largest
    // unit reached here: 100 days are not turned into anything longer.
    const struct
    {
        uint64_t nanoseconds;
        const char* text;
    } rows[] = {
        {0, "Command Time (ns): 0.00\n\n"},
        {1, "Command Time (ns): 1.00\n\n"},
        {999, "Command Time (ns): 999.00\n\n"},
        {1000, "Command Time (us): 1.00\n\n"},
        {1500, "Command Time (us): 1.50\n\n"},
        {2500000, "Command Time (ms): 2.50\n\n"},
        {59 * SECOND, "Command Time (s): 59.00\n\n"},
        {90 * SECOND, "Command Time (m): 1.50\n\n"},
        {3600 * SECOND, "Command Time (h): 1.00\n\n"},
        {3 * 86400 * SECOND, "Command Time (d): 3.00\n\n"},
        {100 * 86400 * SECOND, "Command Time (d): 100.00\n\n"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.text, stdout_Of([&] { print_Command_Time(row.nanoseconds); })) << row.nanoseconds;
    }
    // print_Time writes only the unit and the value with one line end. The words before them and
    // the blank line after them belong to print_Command_Time.
    EXPECT_EQ(" (us): 1.50\n", stdout_Of([] { print_Time(1500); }));
    EXPECT_EQ(" (ns): 0.00\n", stdout_Of([] { print_Time(0); }));
}

// ---- Predicates ----

TEST(DeviceUtils, SsdSataAndEmulation)
{
    // One record serves all three parts of this test. Each part sets the fields its predicate
    // reads, so values left by an earlier part do not matter.
    auto device = blank_Device();
    for (eMediaKind media : {MEDIA_HDD, MEDIA_SSD, MEDIA_SSM_FLASH, MEDIA_SSHD, MEDIA_NVM, MEDIA_UNKNOWN})
    {
        // Only MEDIA_SSD and MEDIA_NVM count as SSDs; SSM flash and the hybrid SSHD do not.
        device->driveInfo.mediaType = media;
        EXPECT_EQ(media == MEDIA_SSD || media == MEDIA_NVM, is_SSD(device.get())) << media;
    }

    // Word 76 counts only on an ATA drive and only when it is neither 0x0000 nor 0xFFFF and has
    // bit 0 clear. The SCSI row repeats the good word 0x0106 to show that the drive type alone is
    // enough to refuse it.
    const struct
    {
        eDeviceKind driveType;
        uint16_t word76;
        bool sata;
    } sataRows[] = {
        {ATA_DRIVE, 0x0106, true},   {ATA_DRIVE, 0x0000, false},
        {ATA_DRIVE, 0xFFFF, false},  {ATA_DRIVE, 0x0107, false}, // the reserved bit 0 is set: not a SATA word
        {SCSI_DRIVE, 0x0106, false},
    };
    for (const auto& row : sataRows)
    {
        device->driveInfo.driveType = row.driveType;
        set_Identify_Word(device.get(), 76, row.word76);
        EXPECT_EQ(row.sata, is_SATA(device.get())) << std::hex << row.word76;
    }

    // Emulation means that the bridge reports another logical block size than the drive behind it,
    // here 4096 against 512. The child's size counts only once `valid` is set, and equal sizes
    // give false again.
    device->driveInfo.logicalBlockSize = 4096;
    device->driveInfo.bridgeChildInfo.logicalBlockSize = 512;
    EXPECT_FALSE(is_Sector_Size_Emulation_Active(device.get())); // child not valid
    device->driveInfo.bridgeChildInfo.valid = true;
    EXPECT_TRUE(is_Sector_Size_Emulation_Active(device.get()));
    device->driveInfo.bridgeChildInfo.logicalBlockSize = 4096;
    EXPECT_FALSE(is_Sector_Size_Emulation_Active(device.get()));
}

// A table row for is_Removable_Media. `word0` is identify word 0, which decides on the IDE
// interface; the two inquiry bytes decide on the SCSI interface. Rows fill in the inputs of the
// other interface as well where the answer must not depend on them.
struct removableRow
{
    const char* name;
    eHostInterface interfaceType;
    eDeviceKind driveType;
    eMediaKind mediaType;
    uint16_t word0;
    uint8_t inquiry0;
    uint8_t inquiry1;
    bool removable;
};

TEST(DeviceUtils, RemovableMedia)
{
    // On IDE, bit 7 of word 0 means removable unless the word is 0xFFFF, and some drive and media
    // types are removable regardless. On SCSI, the RMB bit, 0x80 in inquiry byte 1, decides for
    // most device types listed, while types 0x05 and 0x0D are removable even with it clear. USB
    // and NVMe answer false although their rows set the removable bits.
    const removableRow rows[] = {
        {"IDE hard disk", IDE_INTERFACE, ATA_DRIVE, MEDIA_HDD, 0x0040, 0, 0, false},
        {"IDE removable bit", IDE_INTERFACE, ATA_DRIVE, MEDIA_HDD, 0x0080, 0, 0, true},
        {"IDE word 0 invalid though bit 7 set", IDE_INTERFACE, ATA_DRIVE, MEDIA_HDD, 0xFFFF, 0, 0, false},
        {"IDE ATAPI", IDE_INTERFACE, ATAPI_DRIVE, MEDIA_HDD, 0x0040, 0, 0, true},
        {"IDE unknown drive type", IDE_INTERFACE, UNKNOWN_DRIVE, MEDIA_HDD, 0x0040, 0, 0, true},
        {"IDE flash drive", IDE_INTERFACE, FLASH_DRIVE, MEDIA_HDD, 0x0040, 0, 0, true},
        {"IDE optical media", IDE_INTERFACE, ATA_DRIVE, MEDIA_OPTICAL, 0x0040, 0, 0, true},
        {"IDE SSM flash", IDE_INTERFACE, ATA_DRIVE, MEDIA_SSM_FLASH, 0x0040, 0, 0, true},
        {"IDE SSD", IDE_INTERFACE, ATA_DRIVE, MEDIA_SSD, 0x0040, 0, 0, false},
        {"SCSI disk, RMB clear", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x00, 0x00, false},
        {"SCSI disk, RMB set", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x00, 0x80, true},
        {"SCSI tape follows RMB", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x01, 0x00, false},
        {"SCSI storage array follows RMB", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x0C, 0x80, true},
        {"SCSI host-managed zoned follows RMB", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x14, 0x00, false},
        {"SCSI CD/DVD, RMB ignored", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x05, 0x00, true},
        {"SCSI enclosure", SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, 0, 0x0D, 0x00, true},
        {"USB never", USB_INTERFACE, SCSI_DRIVE, MEDIA_OPTICAL, 0x0080, 0x05, 0x80, false},
        {"NVMe never", NVME_INTERFACE, NVME_DRIVE, MEDIA_NVM, 0x0080, 0x00, 0x80, false},
    };
    for (const removableRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new record for each row, so that no type, word or inquiry byte carries over from the
        // row before.
        auto device = blank_Device();
        device->driveInfo.interfaceType = row.interfaceType;
        device->driveInfo.driveType = row.driveType;
        device->driveInfo.mediaType = row.mediaType;
        set_Identify_Word(device.get(), 0, row.word0);
        device->driveInfo.inquiryData[0] = row.inquiry0;
        device->driveInfo.inquiryData[1] = row.inquiry1;
        // The inner check runs while stdout is captured. googletest reports failures on stdout, so
        // the text of a failed inner check can end up in `printed` and make the next check fail as
        // well.
        std::string printed = stdout_Of([&] { EXPECT_EQ(row.removable, is_Removable_Media(device.get())); });
        EXPECT_EQ("", printed); // quiet below verbosity 3
    }
}

TEST(DeviceUtils, RemovableMediaTellsItsAnswerAtVerbosity3)
{
    auto device = blank_Device();
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    // Device type 0x05 is removable without the RMB bit, so this one byte is enough to get the
    // positive answer.
    device->driveInfo.inquiryData[0] = 0x05;
    device->verbosity = VERBOSITY_COMMAND_VERBOSE;
    std::string printed = stdout_Of([&] { is_Removable_Media(device.get()); });
    // Position 0 means that the output begins with this text. The file name and the line number
    // that follow are left out of the expectations, since they change when the source is moved or
    // edited.
    EXPECT_EQ(0u, printed.find("Calling from file : ")) << printed;
    EXPECT_NE(std::string::npos, printed.find(" function : is_Removable_Media line : "));
    EXPECT_NE(std::string::npos, printed.find(" \nThis is a Removable Media"));
    EXPECT_EQ('a', printed.back()); // no line end after the answer

    // Type 0 with the RMB bit still clear in byte 1 turns the same record into a fixed disk, so
    // only the answer changes.
    device->driveInfo.inquiryData[0] = 0x00;
    printed = stdout_Of([&] { is_Removable_Media(device.get()); });
    EXPECT_NE(std::string::npos, printed.find("This is not a Removable Media"));
}

// ---- Transfer sizes ----

TEST(DeviceUtils, SectorCounts)
{
    // The counts come from a byte limit: 64 KiB for IDE, SCSI, RAID and NVMe, 32 KiB for the other
    // interfaces listed, including the unnamed value 9. So 65536 / 512 = 128 and 65536 / 4096 =
    // 16, against 64 and 8 for USB. Only `readWrite` follows the drive's own block size; the other
    // two columns use the fixed sizes 512 and 4096.
    const struct
    {
        eHostInterface interfaceType;
        uint32_t logicalBlockSize;
        uint32_t readWrite;
        uint32_t for512;
        uint32_t for4096;
    } rows[] = {
        {IDE_INTERFACE, 512, 128, 128, 16},
        {SCSI_INTERFACE, 512, 128, 128, 16},
        {RAID_INTERFACE, 4096, 16, 128, 16},
        {NVME_INTERFACE, 4096, 16, 128, 16},
        {USB_INTERFACE, 4096, 8, 64, 8},
        {USB_INTERFACE, 512, 64, 64, 8},
        {MMC_INTERFACE, 512, 64, 64, 8},
        {SD_INTERFACE, 512, 64, 64, 8},
        {IEEE_1394_INTERFACE, 512, 64, 64, 8},
        {UNKNOWN_INTERFACE, 512, 64, 64, 8},
        {static_cast<eHostInterface>(9), 512, 64, 64, 8},
        {SCSI_INTERFACE, 0, 128, 128, 16}, // no block size yet: counted as 512-byte blocks
        {USB_INTERFACE, 0, 64, 64, 8},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "interface " << row.interfaceType << " block " << row.logicalBlockSize);
        auto device = blank_Device();
        device->driveInfo.interfaceType = row.interfaceType;
        device->driveInfo.logicalBlockSize = row.logicalBlockSize;
        // Must not divide by a logical block size of 0; the last two rows expect the same count as
        // for 512-byte blocks.
        EXPECT_EQ(row.readWrite, get_Sector_Count_For_Read_Write(device.get()));
        EXPECT_EQ(row.for512, get_Sector_Count_For_512B_Based_XFers(device.get()));
        EXPECT_EQ(row.for4096, get_Sector_Count_For_4096B_Based_XFers(device.get()));
    }
}

// ---- LBA alignment ----

TEST(DeviceUtils, AlignLbaToThePhysicalBlock)
{
    // Here blockAlignment is the offset of LBA 0 inside its physical block. With 4096/512 there
    // are 8 logical blocks per physical one, so offset 1 puts the first full block at 8 - 1 = 7,
    // and LBA 9 goes down to 7. LBA 3 lies before that and goes to 0, not below it. UINT64_MAX is
    // itself a block start at offset 1, a case where adding the offset to the LBA would overflow
    // 64 bits.
    const struct
    {
        uint32_t physical;
        uint32_t logical;
        uint16_t alignment;
        uint64_t lba;
        uint64_t aligned;
    } rows[] = {
        {4096, 512, 0, 1001, 1000},
        {4096, 512, 0, 1000, 1000},
        {4096, 512, 0, 7, 0},
        {512, 512, 3, 1001, 1001}, // one logical block per physical block
        {4096, 4096, 0, 77, 77},
        {0, 512, 0, 77, 77},  // physical size unknown
        {4096, 0, 0, 77, 77}, // logical size unknown
        // LBA 0 one block into its physical block: physical blocks start at 7, 15, 23 ...
        {4096, 512, 1, 7, 7},
        {4096, 512, 1, 9, 7},
        {4096, 512, 1, 14, 7},
        {4096, 512, 1, 15, 15},
        {4096, 512, 1, 3, 0}, // in the first, partial physical block
        {4096, 512, 1, 0, 0},
        {4096, 512, 1, UINT64_MAX, UINT64_MAX},
        {4096, 512, 0, UINT64_MAX, UINT64_MAX - 7},
        {8192, 512, 5, 100, 91}, // 16 per physical block, starting at 11, 27, 43 ... 91, 107
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.physical << "/" << row.logical << " offset " << row.alignment << " LBA "
                                        << row.lba);
        auto device = blank_Device();
        device->driveInfo.physicalBlockSize = row.physical;
        device->driveInfo.logicalBlockSize = row.logical;
        device->driveInfo.blockAlignment = row.alignment;
        EXPECT_EQ(row.aligned, align_LBA(device.get(), row.lba));
    }
}

// The record holds each drive's own statement of alignment: SCSI the lowest aligned LBA (READ
// CAPACITY (16)), ATA the offset of LBA 0 in its physical block (word 209, from the identify data).
TEST(DeviceUtils, AlignLbaReadsEachDriveTypesAlignment)
{
    struct Row
    {
        eDeviceKind type;
        uint16_t blockAlignment;
        uint16_t word209;
        uint64_t lowest;
        uint64_t lba;
        uint64_t aligned;
    };
    // With 8 logical blocks per physical one, the SCSI value 9 becomes 9 mod 8 = 1, so LBA 8 goes
    // down to 1. ATA word 209 counts only with bit 14 set and bit 15 clear: 0x4001 holds offset 1,
    // so the lowest aligned LBA is 8 - 1 = 7. The NVMe row reads the record's field as an offset,
    // so 1 gives 7 as well.
    const Row rows[] = {
        {SCSI_DRIVE, 7, 0, 7, 14, 7}, // physical blocks at 7, 15, 23 ...
        {SCSI_DRIVE, 7, 0, 7, 15, 15},    {SCSI_DRIVE, 7, 0, 7, 6, 0},
        {SCSI_DRIVE, 0, 0, 0, 14, 8},     {SCSI_DRIVE, 9, 0, 1, 8, 1}, // beyond one physical block: taken modulo
        {ATA_DRIVE, 0, 0x4001, 7, 14, 7},                              // LBA 0 one block into its physical block
        {ATA_DRIVE, 7, 0x4001, 7, 9, 7}, // the identify word rules, not the record's field
        {ATA_DRIVE, 1, 0x0001, 0, 9, 8}, // word 209 not valid: no offset
        {ATA_DRIVE, 0, 0x4000, 0, 9, 8},  {NVME_DRIVE, 1, 0, 7, 14, 7},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " alignment " << row.blockAlignment << " word 209 "
                                        << row.word209 << " LBA " << row.lba);
        auto device = blank_Device();
        device->driveInfo.driveType = row.type;
        device->driveInfo.physicalBlockSize = 4096;
        device->driveInfo.logicalBlockSize = 512;
        device->driveInfo.blockAlignment = row.blockAlignment;
        set_Identify_Word(device.get(), 209, row.word209);
        // Checked apart from align_LBA, because this is where the two ways of stating alignment
        // become one value; the rounding then starts from it.
        EXPECT_EQ(row.lowest, lowest_Aligned_LBA(device.get()));
        EXPECT_EQ(row.aligned, align_LBA(device.get(), row.lba));
    }
    auto device = blank_Device();
    EXPECT_EQ(0u, lowest_Aligned_LBA(device.get())); // sizes unknown
    EXPECT_EQ(0u, lowest_Aligned_LBA(nullptr));
}

// ---- Checksum ----

TEST(DeviceUtils, ChecksumMakesTheBlockSumToZero)
{
    // The pattern leaves 511 * 7 + 3 = 3580, modulo 256 = 252, in the last byte. That old value
    // must be replaced and kept out of the sum, or the block would not add up to zero.
    std::vector<uint8_t> block(512);
    for (size_t i = 0; i < block.size(); ++i)
    {
        block[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    std::string printed;
    printed = stdout_Of([&] { EXPECT_EQ(SUCCESS, calculate_Checksum(block.data(), 512)); });
    // The sum includes the checksum byte itself. 512 bytes of at most 255 add up to no more than
    // 130560, so the total does not wrap before the modulo.
    unsigned sum = 0;
    for (uint8_t byte : block)
    {
        sum += byte;
    }
    EXPECT_EQ(0u, sum % 256);
    // Only the start is compared, because a buffer address that differs from run to run follows
    // it. The counter of 511 is the number of bytes summed, 0 to 510; byte 511 receives the
    // result.
    EXPECT_EQ(0u, printed.find("calculate_Checksum: blksize 512, pBuf ")) << printed;
    EXPECT_NE(std::string::npos, printed.find("\ncalculate_Checksum: counter 511\n"));

    std::fill(block.begin(), block.end(), 0);
    // A sum of zero needs a checksum of zero, the one case where negating the sum gives no new
    // value.
    stdout_Of([&] { calculate_Checksum(block.data(), 512); });
    EXPECT_EQ(0, block[511]);
}

TEST(DeviceUtils, ChecksumRefusesBadArgumentsSilently)
{
    // One byte more than a block, so the size of 513 stays within the buffer even if the call were
    // to read it.
    std::vector<uint8_t> block(513, 0xAA);
    for (uint32_t size : {0u, 256u, 511u, 513u})
    {
        std::string printed = stdout_Of([&] { EXPECT_EQ(BAD_PARAMETER, calculate_Checksum(block.data(), size)); });
        EXPECT_EQ("", printed) << size;
    }
    // None of the refused sizes may have written a checksum; the byte still has its fill value.
    EXPECT_EQ(0xAA, block[511]);
    EXPECT_EQ("", stdout_Of([] { EXPECT_EQ(BAD_PARAMETER, calculate_Checksum(nullptr, 512)); }));
}

// ---- Device lists ----

void make_Csmi(tDevice* device)
{
    // Sets the three things is_CSMI_Device needs together: a name beginning with SCSI in capitals,
    // the RAID interface and a block in raidDevice. The CsmiDevice test takes them away one at a
    // time.
    strcpy(device->osInfo.friendlyName, "SCSI0:1");
    device->driveInfo.interfaceType = RAID_INTERFACE;
    // The block must come from malloc, because remove_Device releases it with the record. Records
    // that stay in a list need release_Csmi, or free as in CsmiDevice.
    device->raidDevice = malloc(32);
}

std::vector<tDevice> device_List(const std::vector<const char*>& serials)
{
    std::vector<tDevice> list(serials.size() + 1); // one spare record beyond the count
    // Clears the padding bytes too, which matters because RemoveDevice compares whole records with
    // memcmp.
    memset(list.data(), 0, list.size() * sizeof(tDevice));
    for (size_t i = 0; i < serials.size(); ++i)
    {
        strcpy(list[i].driveInfo.serialNumber, serials[i]);
        list[i].driveInfo.interfaceType = SCSI_INTERFACE;
        // The handle is numbered by the starting position, so after records have moved up it still
        // tells which original record is in a slot.
        snprintf(list[i].osInfo.handleName, sizeof(list[i].osInfo.handleName), "/dev/sg%zu", i);
    }
    return list;
}

// Walks the whole vector, past the reduced count as well. Removed records leave a zeroed slot at
// the end, which is_CSMI_Device refuses, so no block is freed twice.
void release_Csmi(std::vector<tDevice>& list)
{
    for (tDevice& device : list)
    {
        if (is_CSMI_Device(&device))
        {
            free(device.raidDevice);
            device.raidDevice = nullptr;
        }
    }
}

TEST(DeviceUtils, CsmiDevice)
{
    auto device = blank_Device();
    make_Csmi(device.get());
    EXPECT_TRUE(is_CSMI_Device(device.get()));
    // Keeps the only pointer to the block while the record's copy is cleared, so that it can be
    // put back and freed at the end.
    void* block = device->raidDevice;
    device->raidDevice = nullptr;
    EXPECT_FALSE(is_CSMI_Device(device.get()));
    device->raidDevice = block;
    strcpy(device->osInfo.friendlyName, "scsi0");
    EXPECT_FALSE(is_CSMI_Device(device.get()));
    // The capitals return before the interface changes, so the refusal below does not come from
    // the lower-case name tried just before.
    strcpy(device->osInfo.friendlyName, "SCSI");
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    EXPECT_FALSE(is_CSMI_Device(device.get()));
    free(block);
}

TEST(DeviceUtils, RemoveDevice)
{
    std::vector<tDevice> list = device_List({"A", "B", "C"});
    uint32_t count = 3;
    // Index 3 is the first one past a count of 3, and the spare record does not make it valid. The
    // call fails and leaves the count as it was.
    EXPECT_EQ(FAILURE, remove_Device(list.data(), 3, &count));
    EXPECT_EQ(3u, count);

    // Removing the last record moves nothing: its slot is cleared and the count drops to 2.
    EXPECT_EQ(SUCCESS, remove_Device(list.data(), 2, &count));
    EXPECT_EQ(2u, count);
    tDevice zero;
    // memset rather than an initialiser, so the padding is zero as well and memcmp compares like
    // with like.
    memset(&zero, 0, sizeof(zero));
    EXPECT_EQ(0, memcmp(&zero, &list[2], sizeof(tDevice)));
    EXPECT_STREQ("B", list[1].driveInfo.serialNumber);

    // B moves from slot 1 to slot 0 as a whole record, handle included, and the slot it leaves is
    // zeroed.
    EXPECT_EQ(SUCCESS, remove_Device(list.data(), 0, &count));
    EXPECT_EQ(1u, count);
    EXPECT_STREQ("B", list[0].driveInfo.serialNumber);
    EXPECT_STREQ("/dev/sg1", list[0].osInfo.handleName);
    EXPECT_EQ(0, memcmp(&zero, &list[1], sizeof(tDevice)));

    EXPECT_EQ(BAD_PARAMETER, remove_Device(nullptr, 0, &count));
    EXPECT_EQ(BAD_PARAMETER, remove_Device(list.data(), 0, nullptr));
}

// The leak checker of the sanitizer build notices a CSMI block that is not freed.
TEST(DeviceUtils, RemoveDeviceFreesTheCsmiBlock)
{
    std::vector<tDevice> list = device_List({"A", "B"});
    make_Csmi(&list[0]);
    uint32_t count = 2;
    EXPECT_EQ(SUCCESS, remove_Device(list.data(), 0, &count));
    EXPECT_STREQ("B", list[0].driveInfo.serialNumber);
    // The null pointer came over with B. The freed block's address must not stay in slot 0, where
    // a later release would free it again.
    EXPECT_EQ(nullptr, list[0].raidDevice);
}

// A row for remove_Duplicate_Devices. `kept` lists the handles expected to remain, in order; they
// come from the starting positions, so they name the survivor even when the serials are equal.
struct duplicateCase
{
    const char* name;
    std::vector<const char*> serials;
    std::vector<size_t> csmi; // indexes of the CSMI records
    std::vector<std::string> kept;
};

TEST(DeviceUtils, RemoveDuplicateDevices)
{
    // Two records are duplicates when exactly one of them is CSMI and the earlier serial is not
    // empty and begins the later one. The CSMI record goes, whichever comes first. In the last
    // row, removing index 2 moves sg4 from index 4 to 3, so the search has to go on with the moved
    // records and the reduced count to find the second pair.
    const duplicateCase cases[] = {
        {"CSMI view after the native one", {"ZA1", "ZA1"}, {1}, {"/dev/sg0"}},
        {"CSMI view before the native one", {"ZA1", "ZA1"}, {0}, {"/dev/sg1"}},
        {"CSMI serial extends the native one", {"ZA1", "ZA1  X"}, {1}, {"/dev/sg0"}},
        {"native serial extends the CSMI one", {"ZA1", "ZA1X"}, {0}, {"/dev/sg1"}},
        {"the earlier serial must be the prefix", {"ZA1X", "ZA1"}, {1}, {"/dev/sg0", "/dev/sg1"}},
        {"two native records are kept", {"ZA1", "ZA1"}, {}, {"/dev/sg0", "/dev/sg1"}},
        {"two CSMI records are kept", {"ZA1", "ZA1"}, {0, 1}, {"/dev/sg0", "/dev/sg1"}},
        {"empty serials never match", {"", ""}, {1}, {"/dev/sg0", "/dev/sg1"}},
        {"several pairs", {"A1", "B2", "A1", "C3", "B2"}, {2, 4}, {"/dev/sg0", "/dev/sg1", "/dev/sg3"}},
    };
    for (const duplicateCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        std::vector<tDevice> list = device_List(testCase.serials);
        for (size_t index : testCase.csmi)
        {
            make_Csmi(&list[index]);
        }
        // Holds the number of records on the way in and the number left on the way out; the loop
        // below reads only that many.
        uint32_t count = static_cast<uint32_t>(testCase.serials.size());
        EXPECT_EQ(SUCCESS, remove_Duplicate_Devices(list.data(), &count, 0xFFFF));
        std::vector<std::string> kept;
        for (uint32_t i = 0; i < count; ++i)
        {
            kept.push_back(list[i].osInfo.handleName);
        }
        EXPECT_EQ(testCase.kept, kept);
        // CSMI records that were kept still own their blocks, as in the row with two of them.
        // Removed ones have had theirs freed already.
        release_Csmi(list);
    }
}

TEST(DeviceUtils, RemoveDuplicateDevicesArguments)
{
    std::vector<tDevice> list = device_List({"A"});
    uint32_t count = 1;
    // One record or none cannot form a pair. With a last argument of 0 both calls return UNKNOWN
    // rather than SUCCESS, while a null list or count gives BAD_PARAMETER.
    EXPECT_EQ(UNKNOWN, remove_Duplicate_Devices(list.data(), &count, 0));
    count = 0;
    EXPECT_EQ(UNKNOWN, remove_Duplicate_Devices(list.data(), &count, 0));
    EXPECT_EQ(BAD_PARAMETER, remove_Duplicate_Devices(nullptr, &count, 0));
    EXPECT_EQ(BAD_PARAMETER, remove_Duplicate_Devices(list.data(), nullptr, 0));
}

} // namespace
