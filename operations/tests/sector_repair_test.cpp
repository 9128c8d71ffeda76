// Repair of unreadable LBAs on the simulated drives: the aligned physical sector, read back one
// logical sector at a time and rewritten with zeros only where unreadable, REASSIGN BLOCKS and its
// retries, the pass-through retry after PERMISSION DENIED, and the list helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dst.h"
#include "health_sim_fixture.h"
#include "sector_repair.h"

namespace
{
// A SAS disk that reallocates neither on read nor on write: a rewrite leaves a bad block bad.
SimScsiDiskConfig no_Reallocation_Config()
{
    // With both kinds of automatic reallocation off, repair_LBA() cannot rely on a rewrite and has
    // to turn to REASSIGN BLOCKS.
    SimScsiDiskConfig config = health_Sas_Config();
    config.autoWriteReallocation = false;
    config.autoReadReallocation = false;
    return config;
}

class SectorRepair : public HealthSimFixture
{
  protected:
    // Blocks first..first+count-1 hold a marker naming each block.
    void mark(uint64_t first, uint64_t count)
    {
        for (uint64_t lba = first; lba < first + count; ++lba)
            medium().write(lba, 1, marker(lba).data());
    }
    std::vector<uint8_t> marker(uint64_t lba)
    {
        // The fill byte follows the LBA modulo 16: 1003 % 16 = 11 gives ABh. Blocks less than 16
        // apart therefore differ, which covers a physical sector and its neighbours, but blocks 16
        // apart look alike. The byte lies between A0h and AFh, so a marked block can't pass for a
        // zeroed one.
        std::vector<uint8_t> block(medium().block_Bytes(), static_cast<uint8_t>(0xA0 + lba % 16));
        return block;
    }
    bool marked(uint64_t lba) { return medium().block(lba) == marker(lba); }
    bool zero(uint64_t lba) { return medium().block(lba) == std::vector<uint8_t>(medium().block_Bytes(), 0); }
    // The entry goes by reference because repair_LBA() writes back both the repair status and the
    // aligned LBA.
    eReturnValues repair(badLBAEntry& entry, bool force = false)
    {
        bool arre = true;
        bool awre = false;
        // When the question is not supported, the library clears both flags, so the starting value
        // of arre would be lost. Setting it again lets the repair go on as for a drive that
        // reallocates on read.
        if (get_Automatic_Reallocation_Support(&device, &arre, &awre) != SUCCESS)
            arre = true;
        return repair_LBA(&device, &entry, force, arre, awre);
    }
    // ATA commands that wrote user data.
    size_t ata_Writes()
    {
        size_t writes = 0;
        for (const SimAtaExecuted& command : ata().commands())
        {
            const uint8_t op = command.taskFile.command;
            // Write opcodes in 28-bit and 48-bit forms: by PIO, DMA, multiple, queued and FUA. A
            // write sent with an opcode outside this list would go uncounted, so extend it if the
            // library starts to use another.
            writes += (op == 0x30 || op == 0x34 || op == 0x35 || op == 0x39 || op == 0x3D || op == 0x61 || op == 0xC5 ||
                       op == 0xCA)
                          ? 1
                          : 0;
        }
        return writes;
    }
    // The parameter lists of every REASSIGN BLOCKS, as LBAs.
    std::vector<std::vector<uint64_t>> reassign_Lists()
    {
        std::vector<std::vector<uint64_t>> lists;
        for (const SimCommandRecord& record : sent())
        {
            if (record.opcode() != 0x07)
                continue;
            // The LONGLBA bit in CDB byte 1 selects 8-byte addresses instead of 4-byte ones. The
            // list length in header bytes 2 and 3 does not include the 4-byte header: 0020h is 32
            // bytes, or eight short LBAs, read from offset 4 up to 36.
            const size_t size = (record.cdb[1] & 0x02) ? 8 : 4;
            const size_t length = static_cast<size_t>(record.dataOut[2]) << 8 | record.dataOut[3];
            std::vector<uint64_t> lbas;
            for (size_t at = 4; at < 4 + length; at += size)
            {
                uint64_t lba = 0;
                // Addresses are big-endian: each step shifts what has been gathered by one byte,
                // so 00 00 12 30 becomes 1230h.
                for (size_t i = 0; i < size; ++i)
                    lba = lba << 8 | record.dataOut[at + i];
                lbas.push_back(lba);
            }
            lists.push_back(lbas);
        }
        return lists;
    }
};

TEST_F(SectorRepair, AtaKeepsTheReadableSectorsOfThePhysicalSector)
{
    open_Ata();
    // These eight logical sectors make up one physical sector. The bad one, 1003, lies inside it,
    // since 1003 - 1003 % 8 = 1000.
    mark(1000, 8);
    medium().add_Unreadable(1003);
    badLBAEntry entry = {1003, NOT_REPAIRED};
    device.verbosity = VERBOSITY_DEFAULT;
    const std::string out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, repair(entry)); });
    // The entry now names the start of the physical sector, so a caller that still needs the LBA
    // it reported must keep its own copy.
    EXPECT_EQ(1000u, entry.lba);
    EXPECT_EQ(static_cast<uint32_t>(REPAIRED), entry.repairStatus);
    // Only the unreadable sector may lose its data; zeroing the whole physical sector would also
    // clear the error but fail here.
    for (uint64_t lba : {1000, 1001, 1002, 1004, 1005, 1006, 1007})
        EXPECT_TRUE(marked(lba)) << lba;
    EXPECT_TRUE(zero(1003));
    EXPECT_TRUE(medium().unreadable().empty());
    EXPECT_EQ("\n\tAttempting repair on LBA 1000 (aligned)...repaired!\n", out);
}

TEST_F(SectorRepair, AtaAlignmentOffsetMovesThePhysicalSector)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.lowestAlignedLba = 1; // LBA 0 one sector into its physical sector: sectors start at 7, 15 ...
    open_Ata(config);
    // With LBA 0 one sector in, 1003 is at position (1003 + 1) % 8 = 4 of its physical sector,
    // which therefore starts at 999 and ends at 1006. Ignoring the offset would give 1000.
    mark(999, 8);
    medium().add_Unreadable(1003);
    badLBAEntry entry = {1003, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    EXPECT_EQ(999u, entry.lba);
    EXPECT_TRUE(zero(1003));
    EXPECT_TRUE(marked(999));
    EXPECT_TRUE(marked(1006));
}

TEST_F(SectorRepair, ASectorThatReadsAndVerifiesIsNotRewritten)
{
    open_Ata();
    mark(1000, 8);
    badLBAEntry entry = {1005, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    // Data that can be read back must not be put at risk by a write. The entry is still moved to
    // the aligned LBA, although nothing was repaired.
    EXPECT_EQ(0u, ata_Writes());
    EXPECT_EQ(1000u, entry.lba);
}

TEST_F(SectorRepair, PermissionDeniedIsRetriedOnceThroughAtaPassThrough)
{
    open_Ata();
    mark(2000, 8);
    medium().add_Unreadable(2001);
    badLBAEntry entry = {2001, NOT_REPAIRED};
    device.verbosity = VERBOSITY_DEFAULT;
    // Declared outside the block so that the text can still be examined once the guard has gone
    // out of scope.
    std::string out;
    {
        PermissionGuard guard(device);
        out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, repair(entry)); });
        // The guard's count is read while it is still alive. One refusal here and one executed
        // write below show that the refused write did not reach the drive and that the
        // pass-through was tried just once.
        EXPECT_EQ(1u, PermissionGuard::refusedWrites());
    }
    EXPECT_EQ(static_cast<uint32_t>(REPAIRED), entry.repairStatus);
    EXPECT_EQ(1u, ata_Writes());
    EXPECT_TRUE(marked(2000));
    EXPECT_TRUE(zero(2001));
    EXPECT_NE(std::string::npos, out.find("access denied!\n\tAttempting SAT ATA Pass-through command for repair..."))
        << out;
    EXPECT_NE(std::string::npos, out.find("repaired!\n")) << out;
}

TEST_F(SectorRepair, ScsiWithoutReallocationGetsReassignBlocks)
{
    const SimScsiDiskConfig config = no_Reallocation_Config();
    open_Scsi(config);
    // Both start as true, so the false answers must come from the drive's mode page.
    bool arre = true, awre = true;
    ASSERT_EQ(SUCCESS, get_Automatic_Reallocation_Support(&device, &arre, &awre));
    EXPECT_FALSE(arre);
    EXPECT_FALSE(awre);
    mark(0x1230, 8);
    medium().add_Unreadable(0x1234);
    badLBAEntry entry = {0x1234, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    EXPECT_EQ(0x1230u, entry.lba);
    const std::vector<std::vector<uint64_t>> lists = reassign_Lists();
    ASSERT_EQ(1u, lists.size());
    // 1234h is rounded down to 1230h, and all eight logical blocks of the physical sector are
    // named, not just the bad one.
    EXPECT_EQ((std::vector<uint64_t>{0x1230, 0x1231, 0x1232, 0x1233, 0x1234, 0x1235, 0x1236, 0x1237}), lists[0]);
    std::vector<uint8_t> head;
    // Checks the raw bytes, which the decoded list hides: a short header with a length of 32
    // bytes, then the first 4-byte LBA. Taking eight bytes needs a list with at least one address.
    for (const SimCommandRecord& record : sent())
        if (record.opcode() == 0x07)
            head.assign(record.dataOut.begin(), record.dataOut.begin() + 8);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 32, 0x00, 0x00, 0x12, 0x30}), head);
    EXPECT_TRUE(medium().unreadable().empty());
    // A readable neighbour was reassigned too, yet its contents must still be there afterwards.
    EXPECT_TRUE(marked(0x1233));
}

TEST_F(SectorRepair, AFurtherDefectIsSentAsTheDriveNamedIt)
{
    const SimScsiDiskConfig config = no_Reallocation_Config();
    open_Scsi(config);
    medium().add_Unreadable(0x1234);
    // Reassigning 1232h makes the drive report a further defect at 2000h.
    disk().add_Reassign_Further_Defect(0x1232, 0x2000);
    badLBAEntry entry = {0x1234, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    const std::vector<std::vector<uint64_t>> lists = reassign_Lists();
    ASSERT_EQ(2u, lists.size());
    // The second list leaves out 1230h and 1231h, which were dealt with before the drive stopped,
    // resumes at 1232h and adds the newly named LBA at the end. The nine blocks reassigned in
    // total hold no repeats.
    EXPECT_EQ((std::vector<uint64_t>{0x1232, 0x1233, 0x1234, 0x1235, 0x1236, 0x1237, 0x2000}), lists[1]);
    EXPECT_EQ((std::vector<uint64_t>{0x1230, 0x1231, 0x1232, 0x1233, 0x1234, 0x1235, 0x1236, 0x1237, 0x2000}),
              disk().reassigned());
}

TEST_F(SectorRepair, ReassignRetriesStopAtFiveAndAtADefectBeyondTheDrive)
{
    const SimScsiDiskConfig config = no_Reallocation_Config();
    open_Scsi(config);
    medium().add_Unreadable(0x1234);
    // Every reassignment finds one more defect.
    disk().add_Reassign_Further_Defect(0x1230, 0x3000);
    // Together with the link above this makes a chain of seven defects, 3000h to 3006h. It must
    // stay longer than the retry limit: five lists use up only five links, so it is the limit that
    // ends the loop and not the end of the chain.
    for (uint64_t n = 0; n < 6; ++n)
        disk().add_Reassign_Further_Defect(0x3000 + n, 0x3001 + n);
    badLBAEntry entry = {0x1234, NOT_REPAIRED};
    EXPECT_EQ(FAILURE, repair(entry));
    EXPECT_EQ(5u, reassign_Lists().size());
    EXPECT_EQ(static_cast<uint32_t>(REPAIR_FAILED), entry.repairStatus);

    open_Scsi(config);
    medium().add_Unreadable(0x1234);
    // The drive now names an LBA 100 past its last one. Sending that back could not work, so the
    // repair gives up after the first list. Opening the disk again also starts a new command
    // record, which is why the count is 1 and not 6.
    disk().add_Reassign_Further_Defect(0x1230, config.maxLba + 100);
    entry = {0x1234, NOT_REPAIRED};
    EXPECT_EQ(FAILURE, repair(entry));
    EXPECT_EQ(1u, reassign_Lists().size());
}

TEST_F(SectorRepair, ScsiLowestAlignedLbaIsThePhysicalSectorStart)
{
    SimScsiDiskConfig config = health_Sas_Config();
    // Here the field is the first aligned LBA itself, 7, whereas the ATA configuration reaches the
    // same layout with the offset 1.
    config.lowestAlignedLba = 7; // physical blocks at 7, 15, 23 ...
    open_Scsi(config);
    ASSERT_EQ(7u, device.driveInfo.blockAlignment);
    // Marks 6 to 16, so blocks on both sides of the physical block 7 to 14 are covered. LBA 14 is
    // its last one; rounding without the alignment would give 8.
    mark(6, 11);
    medium().add_Unreadable(14);
    badLBAEntry entry = {14, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    EXPECT_EQ(7u, entry.lba);
    EXPECT_TRUE(zero(14));
    for (uint64_t lba : {6, 7, 13, 15, 16})
        EXPECT_TRUE(marked(lba)) << lba;
}

TEST_F(SectorRepair, NvmeReadsFirstAndTheVerifyDecides)
{
    open_Nvme();
    bool arre = false, awre = false;
    ASSERT_EQ(SUCCESS, get_Automatic_Reallocation_Support(&device, &arre, &awre));
    EXPECT_TRUE(arre);
    EXPECT_TRUE(awre);
    badLBAEntry entry = {77, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    // Opcode 01h is a write only on an I/O queue; on the admin queue it creates a submission
    // queue. Records that are not I/O commands therefore count as 0 and pass.
    for (const SimCommandRecord& record : log().all())
        EXPECT_NE(0x01u, record.nvme.present() && record.nvme.queue == 'I' ? record.nvme.opcode() : 0u);
    medium().add_Unreadable(78);
    entry = {78, NOT_REPAIRED};
    EXPECT_EQ(SUCCESS, repair(entry));
    EXPECT_TRUE(medium().unreadable().empty());
}

TEST_F(SectorRepair, ReallocationSupportPerDriveType)
{
    open_Ata();
    // Each flag starts as the opposite of what is expected, so an answer the library failed to
    // store would show. The values left by this call serve the SAS disk below in the same way.
    bool arre = false, awre = true;
    EXPECT_EQ(SUCCESS, get_Automatic_Reallocation_Support(&device, &arre, &awre));
    EXPECT_TRUE(arre);
    EXPECT_FALSE(awre);
    SimScsiDiskConfig config = health_Sas_Config();
    config.autoReadReallocation = false;
    open_Scsi(config);
    EXPECT_EQ(SUCCESS, get_Automatic_Reallocation_Support(&device, &arre, &awre));
    EXPECT_FALSE(arre);
    EXPECT_TRUE(awre);
    // Page 01h, which holds the ARRE and AWRE bits, is not among the offered pages, so there is
    // nothing to read them from.
    config.modePages = {0x0A00};
    open_Scsi(config);
    arre = awre = true;
    EXPECT_EQ(NOT_SUPPORTED, get_Automatic_Reallocation_Support(&device, &arre, &awre));
    EXPECT_FALSE(arre);
    EXPECT_FALSE(awre);
    EXPECT_EQ(NOT_SUPPORTED, get_Automatic_Reallocation_Support(&device, nullptr, nullptr));
}

TEST(SectorRepairList, SortDropsRepeats)
{
    // Only the LBA decides what counts as a repeat; the three entries for 5 have different
    // statuses and still become one. The count is passed by address and shrinks from 4 to 2. Which
    // status survives is left open.
    badLBAEntry list[] = {{5, 0}, {3, 0}, {5, 1}, {5, 2}};
    uint32_t count = 4;
    sort_Error_LBA_List(list, &count);
    ASSERT_EQ(2u, count);
    EXPECT_EQ(3u, list[0].lba);
    EXPECT_EQ(5u, list[1].lba);
    badLBAEntry one[] = {{9, 0}};
    count = 1;
    sort_Error_LBA_List(one, &count);
    EXPECT_EQ(1u, count);
    // A null list must be accepted even with a count of 1.
    sort_Error_LBA_List(nullptr, &count);
    EXPECT_EQ(-1, errorLBACompare(&list[0], &list[1]));
    EXPECT_EQ(1, errorLBACompare(&list[1], &list[0]));
    EXPECT_EQ(0, errorLBACompare(&list[0], &list[0]));
}

TEST(SectorRepairList, SearchFromBothEnds)
{
    // The search needs a list sorted by LBA. First, last and middle entries are looked up, then
    // 35, which falls between two of them.
    const badLBAEntry list[] = {{10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}};
    EXPECT_EQ(0u, find_LBA_Entry_In_List(list, 5, 10));
    EXPECT_EQ(4u, find_LBA_Entry_In_List(list, 5, 50));
    EXPECT_EQ(2u, find_LBA_Entry_In_List(list, 5, 30));
    EXPECT_EQ(LBA_ENTRY_NOT_FOUND, find_LBA_Entry_In_List(list, 5, 35));
    EXPECT_EQ(LBA_ENTRY_NOT_FOUND, find_LBA_Entry_In_List(nullptr, 5, 10));
    EXPECT_EQ(LBA_ENTRY_NOT_FOUND, find_LBA_Entry_In_List(list, 0, 10));
    EXPECT_TRUE(is_LBA_Already_In_The_List(list, 4, 40));
    // 50 is in the array at index 4, but a length of 4 ends at index 3, so it must not be seen.
    EXPECT_FALSE(is_LBA_Already_In_The_List(list, 4, 50));
}

TEST(SectorRepairList, PrintedWithTheAccessNote)
{
    const badLBAEntry list[] = {{1000, REPAIRED}, {2000, REPAIR_ACCESS_DENIED}};
    const std::string out = library_Output_Of([&] { print_LBA_Error_List(list, 2); });
    // The whole text is compared, so column widths matter. Defect numbers start at 1 while list
    // indexes start at 0.
    EXPECT_EQ("                            Bad LBAs                            \n"
              "Defect Number          Defect LBA                            Repair Status\n"
              "    1                  1000                                  Repaired\n"
              "    2                  2000                             Access Denied\n"
              "\nNOTE: Some LBAs could not be repaired because access to them was denied.\n"
              "This may happen when a secondary drive with a file system installed on\n"
              "it is recognized by the current host OS, but the current host doesn't have\n"
              "permission to change the contents of the second drive.\n\n",
              out);
}

class DstAndClean : public SectorRepair
{
};

TEST_F(DstAndClean, RepairsWhatTheTestsFind)
{
    open_Ata();
    // 5003 lies in the physical sector 5000 to 5007 and 5010 in the next one, 5008 to 5015. 900000
    // is divisible by 8 and so already aligned.
    medium().add_Unreadable(5003);
    medium().add_Unreadable(5010); // in the neighbourhood of the first
    medium().add_Unreadable(900000);
    device.verbosity = VERBOSITY_DEFAULT;
    bool attempted = false;
    const std::string out =
        library_Output_Of([&] { EXPECT_EQ(SUCCESS, run_DST_And_Clean(&device, 10, nullptr, &attempted)); });
    EXPECT_TRUE(attempted);
    EXPECT_TRUE(medium().unreadable().empty());
    EXPECT_NE(std::string::npos, out.find("Reparing LBA 5003\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Reparing LBA 5008\n")) << out; // found by the verify around it
    EXPECT_NE(std::string::npos, out.find("Reparing LBA 900000\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Bad LBAs")) << out;
    size_t repairs = 0;
    // Looks for the word as the library spells it. Searching on from at + 1 keeps the loop from
    // finding the same place again.
    for (size_t at = out.find("Reparing"); at != std::string::npos; at = out.find("Reparing", at + 1))
        ++repairs;
    EXPECT_EQ(3u, repairs) << out;
}

TEST_F(DstAndClean, AFullExternalListEndsTheLoop)
{
    open_Ata();
    medium().add_Unreadable(5003);
    medium().add_Unreadable(900000);
    // The array has room for two entries, but the list is declared with a size of 1. The second
    // entry is a sentinel whose LBA would change if the library wrote past the end.
    std::vector<badLBAEntry> entries(2, badLBAEntry{0xABCD, NOT_REPAIRED});
    uint64_t count = 0;
    dstAndCleanErrorList list = {entries.data(), &count, 1};
    EXPECT_EQ(FAILURE, run_DST_And_Clean(&device, 10, &list, nullptr));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(5000u, entries[0].lba);
    EXPECT_EQ(0xABCDu, entries[1].lba); // nothing written past the list
    // The first error was stored and repaired; the other one remains because the list had no room
    // to record it.
    EXPECT_EQ(1u, medium().unreadable().size());
}

TEST_F(DstAndClean, NothingFound)
{
    open_Ata();
    device.verbosity = VERBOSITY_DEFAULT;
    const std::string out =
        library_Output_Of([&] { EXPECT_EQ(SUCCESS, run_DST_And_Clean(&device, 0, nullptr, nullptr)); });
    EXPECT_NE(std::string::npos, out.find("No bad LBAs detected during DST and Clean.\n")) << out;
}
} // namespace
