// The ATA sector size change and storage-element depopulation carried out by the simulated drive:
// afterwards the record's block size and maximum LBA are the drive's; a size the Sector
// Configuration log does not list, or a refused element, changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "depopulate.h"
#include "format.h"
#include "health_sim_fixture.h"

namespace
{
constexpr uint8_t SET_SECTOR_CONFIGURATION_EXT = 0xB2;
// The highest address, not the count: the drive has 1,000,000 blocks, so ranges over the whole
// medium are written as MAX_LBA + 1.
constexpr uint64_t MAX_LBA = 999999; // health_Ata_Config: 512-byte sectors

// Sizes by descriptor index; slot 2 is empty.
SimAtaDriveConfig sector_Config_Drive()
{
    SimAtaDriveConfig config = health_Ata_Config();
    // Each pair is a descriptor's check word and its sector size. 520 stands behind the empty slot
    // on purpose, so that a test can ask for a size the drive holds but set_Sector_Configuration()
    // must not accept.
    config.sectorConfigurations = {{0x1A2B, 512}, {0x3C4D, 4096}, {0, 0}, {0x5E6F, 520}};
    return config;
}

SimAtaDriveConfig depopulation_Drive()
{
    SimAtaDriveConfig config = health_Ata_Config();
    // The first number is the identifier, the third the health, the fourth the maximum LBA left
    // once the element is gone, and the flag tells whether it may be restored. The three
    // capacities differ, so the resulting maximum LBA shows which element was taken out.
    config.physicalElements = {{1, 1, 10, 899999, true}, {2, 1, 20, 799999, true}, {3, 1, 30, 699999, false}};
    config.repopulation = true;
    config.depopulationSeconds = 3600;
    return config;
}

class SectorConfigAta : public HealthSimFixture
{
  protected:
    // Filters the drive's own list of executed commands, so it shows what reached the drive and
    // not what the library meant to send. The result is a copy in order of execution.
    std::vector<SimAtaExecuted> commands_Of(uint8_t opcode)
    {
        std::vector<SimAtaExecuted> found;
        for (const SimAtaExecuted& command : ata().commands())
            if (command.taskFile.command == opcode)
                found.push_back(command);
        return found;
    }
    // Commands other than log reads and IDENTIFY DEVICE: those that could change the drive.
    std::vector<std::string> changing_Commands()
    {
        std::vector<std::string> found;
        for (const SimAtaExecuted& command : ata().commands())
        {
            const uint8_t op = command.taskFile.command;
            // 2Fh and 47h are the log reads and ECh is IDENTIFY DEVICE; 0Bh, REQUEST SENSE DATA
            // EXT, is let through as well because it only fetches sense data.
            if (op != 0x2F && op != 0x47 && op != 0xEC && op != 0x0B)
                found.push_back(command.name);
        }
        return found;
    }
    uint32_t element_Health(uint32_t identifier)
    {
        // The array is zeroed and larger than the three configured elements, so unused slots carry
        // identifier 0. Ask for nonzero identifiers only, or an empty slot would match. An
        // identifier that is not found gives FFFFFFFFh, which equals neither 20 nor 255, the
        // values the tests expect.
        physicalElement elements[8] = {};
        EXPECT_EQ(SUCCESS, get_Physical_Element_Descriptors(&device, 8, elements));
        for (const physicalElement& element : elements)
            if (element.elementIdentifier == identifier)
                return element.elementHealth;
        return 0xFFFFFFFF;
    }
};

TEST_F(SectorConfigAta, SizeChangesAndTheRecordFollowsTheDrive)
{
    open_Ata(sector_Config_Drive());
    ASSERT_TRUE(is_Set_Sector_Configuration_Supported(&device));
    struct Step
    {
        uint32_t size;
        uint16_t check;
        uint8_t index;
        uint64_t maxLba;
        uint32_t physical;
    };
    // The capacity in bytes stays: 1,000,000 x 512 = 125,000 x 4096 bytes; the physical sector
    // stays 4096 bytes.
    const Step steps[] = {{4096, 0x3C4D, 1, 124999, 4096}, {512, 0x1A2B, 0, MAX_LBA, 4096}};
    // Both steps run on the one drive opened above, so their order matters: the second starts from
    // 4096-byte sectors and has to bring back the first layout.
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.size);
        // Every block is stamped anew at its present size, so a stamp still found after the change
        // is data that outlived it. The block count is asked from the medium because it differs
        // between the steps.
        medium().stamp(0, medium().block_Count());
        ata().clear_Commands();
        ASSERT_EQ(SUCCESS, set_Sector_Configuration(&device, step.size));
        const std::vector<SimAtaExecuted> sent = commands_Of(SET_SECTOR_CONFIGURATION_EXT);
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(step.check, sent[0].taskFile.feature);
        // The low three bits of the count field carry the descriptor index, and the feature field
        // above carries that descriptor's check word. Both must come from the same descriptor.
        EXPECT_EQ(step.index, sent[0].taskFile.count & 0x07);
        // Drive and device record are checked separately, since either could change without the
        // other.
        EXPECT_EQ(step.size, ata().logical_Sector_Bytes());
        EXPECT_EQ(step.maxLba, ata().accessible_Max_Lba());
        EXPECT_EQ(step.size, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(step.physical, device.driveInfo.physicalBlockSize);
        EXPECT_EQ(step.maxLba, device.driveInfo.maxLba);
        uint64_t stamped = 0;
        EXPECT_FALSE(medium().first_Stamped(0, step.maxLba + 1, stamped)) << "old data at LBA " << stamped;

        // The list marks the new size as the current one.
        std::vector<uint8_t> memory(supported_Format_List_Bytes(32), 0);
        supportedFormatList* list = reinterpret_cast<supportedFormatList*>(memory.data());
        // This field works both ways: it goes in as the room in the buffer, 32 entries, and comes
        // back as the number filled in. Three come back because one of the four descriptors is
        // empty.
        list->numberOfSectorSizes = 32;
        ASSERT_EQ(SUCCESS, get_Supported_Formats(&device, list));
        EXPECT_EQ(3u, list->numberOfSectorSizes);
        EXPECT_TRUE(list->sectorSizes[step.index].currentFormat);
        // The steps use only indexes 0 and 1, so 1 - index is the size that was current before.
        EXPECT_FALSE(list->sectorSizes[1 - step.index].currentFormat);
    }
}

TEST_F(SectorConfigAta, UnlistedSizeRefusedBeforeAnyCommand)
{
    struct Row
    {
        const char* name;
        uint32_t size;
    };
    const Row rows[] = {
        {"a size no descriptor has", 1024},
        {"a size behind the first empty slot", 520},
        {"size 0", 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        open_Ata(sector_Config_Drive());
        // With all blocks stamped, the first one without a stamp would reveal a write, even one
        // made by a command the opcode filter lets through.
        medium().stamp(0, MAX_LBA + 1);
        ata().clear_Commands();
        EXPECT_EQ(NOT_SUPPORTED, set_Sector_Configuration(&device, row.size));
        EXPECT_EQ(std::vector<std::string>(), changing_Commands());
        uint64_t lost = 0;
        EXPECT_FALSE(medium().first_Unstamped(0, MAX_LBA + 1, lost)) << "LBA " << lost << " was written";
        EXPECT_EQ(512u, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(MAX_LBA, device.driveInfo.maxLba);
    }
}

TEST_F(SectorConfigAta, RefusedChangeLeavesDriveAndRecord)
{
    open_Ata(sector_Config_Drive());
    // The fault fires a single time, so a silent retry would succeed and change the sector size.
    // The count of one command and the unchanged sizes below rule that out.
    ata().faults().add(SimAtaFault::on_Command(SET_SECTOR_CONFIGURATION_EXT).abort().once());
    EXPECT_NE(SUCCESS, set_Sector_Configuration(&device, 4096));
    EXPECT_EQ(1u, commands_Of(SET_SECTOR_CONFIGURATION_EXT).size());
    EXPECT_EQ(512u, ata().logical_Sector_Bytes());
    EXPECT_EQ(512u, device.driveInfo.logicalBlockSize);
    EXPECT_EQ(MAX_LBA, device.driveInfo.maxLba);
}

TEST_F(SectorConfigAta, DepopulationTruncatesAndTheRecordFollows)
{
    struct Row
    {
        const char* name;
        uint32_t element;
        uint64_t requestedMaxLba;
        eReturnValues result;
        uint64_t maxLba;
        const char* message; // printed at verbosity 1 (nullptr: none checked)
    };
    // A requested maximum LBA of 0 means whatever the element leaves. Element 2 leaves 799999, so
    // 700000 is accepted as smaller, while 800000 is one too many and must leave the capacity at
    // 999999.
    const Row rows[] = {
        {"what the element leaves", 2, 0, SUCCESS, 799999, nullptr},
        {"a smaller max LBA asked for", 2, 700000, SUCCESS, 700000, nullptr},
        {"a max LBA beyond what it leaves", 2, 800000, FAILURE, MAX_LBA,
         "Depopulation failed due to invalid new max LBA specified"},
        {"an element the drive does not have", 7, 0, FAILURE, MAX_LBA,
         "Depopulation failed due to invalid element specified"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh drive for each row, since a successful row has already truncated the one it
        // used.
        open_Ata(depopulation_Drive());
        uint64_t seconds = 0;
        ASSERT_TRUE(is_Depopulation_Feature_Supported(&device, &seconds));
        EXPECT_EQ(3600u, seconds);
        device.verbosity = VERBOSITY_DEFAULT;
        capturedOutput out;
        EXPECT_EQ(row.result, perform_Depopulate_Physical_Element(&device, row.element, row.requestedMaxLba, true));
        if (row.message != nullptr)
        {
            EXPECT_NE(std::string::npos, out.standard().find(row.message)) << out.standard();
        }
        EXPECT_EQ(row.maxLba, ata().accessible_Max_Lba());
        EXPECT_EQ(row.maxLba, device.driveInfo.maxLba);
        // A depopulated element reports health 255; after a refusal element 2 still has its
        // configured 20.
        EXPECT_EQ(row.result == SUCCESS ? 255u : 20u, element_Health(2));
        // Starts with a value the test does not expect, so a call that returned SUCCESS without
        // filling it in would be noticed.
        eDepopStatus state = DEPOP_FAILED;
        EXPECT_EQ(SUCCESS, get_Depopulate_Progress(&device, &state, nullptr));
        EXPECT_EQ(DEPOP_NOT_IN_PROGRESS, state);
    }
}

TEST_F(SectorConfigAta, RepopulationRestoresTheCapacity)
{
    open_Ata(depopulation_Drive());
    ASSERT_TRUE(is_Repopulate_Feature_Supported(&device, nullptr));
    EXPECT_EQ(FAILURE, perform_Repopulate_Physical_Element(&device, true)) << "nothing depopulated yet";
    ASSERT_EQ(SUCCESS, perform_Depopulate_Physical_Element(&device, 1, 0, true));
    // The capacity must really have shrunk first, or the restored maximum LBA below would prove
    // nothing.
    ASSERT_EQ(899999u, device.driveInfo.maxLba);
    ASSERT_EQ(SUCCESS, perform_Repopulate_Physical_Element(&device, true));
    EXPECT_EQ(MAX_LBA, ata().accessible_Max_Lba());
    EXPECT_EQ(MAX_LBA, device.driveInfo.maxLba);
    EXPECT_NE(255u, element_Health(1));

    // An element that does not allow restoration stays out, and its capacity with it.
    ASSERT_EQ(SUCCESS, perform_Depopulate_Physical_Element(&device, 3, 0, true));
    device.verbosity = VERBOSITY_DEFAULT;
    capturedOutput out;
    EXPECT_EQ(FAILURE, perform_Repopulate_Physical_Element(&device, true));
    // Element 3 is configured as not restorable, so the maximum LBA stays at the 699999 it left
    // behind.
    EXPECT_EQ(699999u, device.driveInfo.maxLba);
    EXPECT_EQ(255u, element_Health(3));
}
} // namespace
