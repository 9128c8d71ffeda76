// WRITE SAME, READ/WRITE LONG, cache and block-management CDBs as a simulated SAS disk receives
// them. Expected bytes are written out from the SBC-4 CDB layouts, independent of the builders.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <vector>

#include "scsi_cmds.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
using Bytes = std::vector<uint8_t>;

constexpr uint32_t NO_LIMIT_MS = UINT32_MAX; // what SG_IO gets for "no time-out"

// Checks the CDB builders against a simulated SAS disk. A call passes through the real send path,
// and the comparison uses what the disk received, so errors in direction, length or time-out show
// up as well as wrong CDB bytes.
class ScsiBlockCommandsTest : public ScsiCmdsSimFixture
{
  protected:
    // Prepares the disk on which the table rows run. Its capabilities matter, because each row
    // also expects a result from the disk and not just a CDB.
    void SetUp() override
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = 0x0FFFFFFFFFFFFFFFULL; // room for 64-bit LBAs; the medium is sparse
        // The rows that set UNMAP in WRITE SAME expect SUCCESS, so the disk has to be thin
        // provisioned.
        config.thinProvisioned = true;
        open_Disk(config);
        // The longest transfer in the table is the READ LONG (10) of 0xA1B2 = 41394 bytes, which
        // fits the 65536 bytes. The filler is not zero, so it can be told from an untouched
        // medium.
        rowBuffer.assign(65536, 0xA5);
    }
};

// Many rows expect NOT_SUPPORTED. They are still useful, because the disk refuses the command only
// after it has been sent, and its CDB, direction, length and time-out can be compared. A refusal
// inside the builder would leave nothing to compare; such cases are in the test of refused
// arguments further down.
TEST_F(ScsiBlockCommandsTest, CdbBytesDirectionLengthAndTimeout)
{
    // A row holds the two printed texts, the call, the expected CDB, the transfer direction, the
    // byte count, the time-out in milliseconds and the result. The last value of the longer rows
    // is the device's default time-out in seconds: for START STOP UNIT 60 gives 60000 ms, while 20
    // leaves the 30000 ms in force. A transfer of 0 bytes always goes with SG_DXFER_NONE. This
    // also holds for WRITE LONG with a null buffer, where the CDB keeps the length 0x0200 but no
    // data phase takes place.
    check_Rows({
        // WRITE SAME (10): 41h, WRPROTECT 7:5 ANCHOR 4 UNMAP 3, LBA 2-5, group 6, blocks 7-8.
        {"Sending SCSI Write Same 10",
         "Write Same 10",
         [](tDevice* d, uint8_t* b) {
             // The four LBA bytes differ from each other, so a swapped or shifted byte is noticed.
             // The transfer is 512 bytes although 0x0010 blocks are written, because WRITE SAME
             // sends its pattern once and the disk repeats it.
             return scsi_Write_Same_10(d, 0, false, false, 0x11223344, 0x1F, 0x0010, b, 512);
         },
         {0x41, 0x00, 0x11, 0x22, 0x33, 0x44, 0x0F, 0x00, 0x10, 0x00},
         SG_DXFER_TO_DEV,
         512,
         NO_LIMIT_MS,
         SUCCESS},
        // Protection fields on a disk formatted without protection, ANCHOR without ANC_SUP.
        {"Sending SCSI Write Same 10",
         "Write Same 10",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Same_10(d, 7, true, true, 1, 0, 1, b, 512); },
         {0x41, 0xF8, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00},
         SG_DXFER_TO_DEV,
         512,
         NO_LIMIT_MS,
         NOT_SUPPORTED},
        // WRITE SAME (16): 93h, flags 1 (NDOB bit 0), LBA 2-9, blocks 10-13, group 14.
        {"Sending SCSI Write Same 16",
         "Write Same 16",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Same_16(d, 0, false, false, false, 0x1000, 0x03, 8, b, 512); },
         {0x93, 0x00, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 0x00, 0x00, 0x00, 0x08, 0x03, 0x00},
         SG_DXFER_TO_DEV,
         512,
         NO_LIMIT_MS,
         SUCCESS},
        // NDOB: no data phase although a buffer is passed.
        {"Sending SCSI Write Same 16",
         "Write Same 16",
         [](tDevice* d, uint8_t* b) {
             // UNMAP (0x08) and NDOB (0x01) combine to 0x09 in byte 1. NDOB wins over the buffer
             // and the length of 512 given here: both are ignored, the direction becomes
             // SG_DXFER_NONE and the count 0.
             return scsi_Write_Same_16(d, 0, false, true, true, 0x0102030405060708ULL, 0x3A, 0x0A0B0C0D, b, 512);
         },
         {0x93, 0x09, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x0A, 0x00},
         SG_DXFER_NONE,
         0,
         NO_LIMIT_MS,
         SUCCESS},
        {"Sending SCSI Write Same 16",
         "Write Same 16",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Same_16(d, 7, true, false, false, 0, 0, 1, b, 512); },
         {0x93, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0},
         SG_DXFER_TO_DEV,
         512,
         NO_LIMIT_MS,
         NOT_SUPPORTED},
        // READ LONG (10): 3Eh, PBLOCK 2 CORRCT 1, LBA 2-5, byte transfer length 7-8.
        {"Sending SCSI Read Long 10",
         "Read Long 10",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Long_10(d, true, true, 0x11223344, 0xA1B2, b); },
         {0x3E, 0x06, 0x11, 0x22, 0x33, 0x44, 0x00, 0xA1, 0xB2, 0x00},
         SG_DXFER_FROM_DEV,
         0xA1B2,
         15000,
         NOT_SUPPORTED},
        // READ LONG (16): 9Eh/11h, LBA 2-9, length 12-13, PBLOCK 1 CORRCT 0 of byte 14.
        {"Sending SCSI Read Long 16",
         "Read Long 16",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Long_16(d, true, false, 0x0102030405060708ULL, 0x0210, b); },
         {0x9E, 0x11, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x02, 0x10, 0x02, 0x00},
         SG_DXFER_FROM_DEV,
         0x0210,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Read Long 16",
         "Read Long 16",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Long_16(d, false, true, 1, 0, b); },
         {0x9E, 0x11, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0x01, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // WRITE LONG (10): 3Fh, COR_DIS 7 WR_UNCOR 6 PBLOCK 5.
        {"Sending SCSI Write Long 10",
         "Write Long 10",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Long_10(d, true, true, true, 0x11223344, 0x0200, b); },
         {0x3F, 0xE0, 0x11, 0x22, 0x33, 0x44, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Write Long 10",
         "Write Long 10",
         [](tDevice* d, uint8_t*) { return scsi_Write_Long_10(d, false, true, false, 5, 0x0200, nullptr); },
         {0x3F, 0x40, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // WRITE LONG (16): 9Fh, flags over service action 11h in byte 1.
        {"Sending SCSI Write Long 16",
         "Write Long 16",
         [](tDevice* d, uint8_t* b) {
             // With the three flags off, byte 1 is the bare service action 11h. The next row turns
             // them all on and expects 0xE0 + 0x11 = 0xF1, which shows that flags and service
             // action share the byte without overlap.
             return scsi_Write_Long_16(d, false, false, false, 0x0102030405060708ULL, 0x0200, b);
         },
         {0x9F, 0x11, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Write Long 16",
         "Write Long 16",
         [](tDevice* d, uint8_t*) { return scsi_Write_Long_16(d, true, true, true, 1, 0, nullptr); },
         {0x9F, 0xF1, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // SYNCHRONIZE CACHE (10): 35h, IMMED 1, LBA 2-5, group 6 (5 bits), blocks 7-8.
        {"Sending SCSI Synchronize Cache 10",
         "Synchronize Cache 10",
         [](tDevice* d, uint8_t*) { return scsi_Synchronize_Cache_10(d, true, 0x00001000, 0x3F, 0x0010); },
         {0x35, 0x02, 0x00, 0x00, 0x10, 0x00, 0x1F, 0x00, 0x10, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         SUCCESS},
        // SYNCHRONIZE CACHE (16): 91h, LBA 2-9, blocks 10-13, group 14.
        {"Sending SCSI Synchronize Cache 16",
         "Synchronize Cache 16",
         [](tDevice* d, uint8_t*) {
             // The LBA runs from 01 to 08 and the block count from 0A to 0D, so each CDB position
             // has its own value and any mix-up between the two fields is visible. IMMED is off
             // here, which leaves byte 1 at 0.
             return scsi_Synchronize_Cache_16(d, false, 0x0102030405060708ULL, 0x15, 0x0A0B0C0D);
         },
         {0x91, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x15, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         SUCCESS},
        // PRE-FETCH (10)/(16): 34h/90h, the SYNCHRONIZE CACHE layouts.
        {"Sending SCSI Pre-Fetch 10",
         "Pre-Fetch 10",
         [](tDevice* d, uint8_t*) { return scsi_Prefetch_10(d, true, 0x11223344, 0x2A, 0xA1B2); },
         {0x34, 0x02, 0x11, 0x22, 0x33, 0x44, 0x2A, 0xA1, 0xB2, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Pre-Fetch 16",
         "Pre-Fetch 16",
         [](tDevice* d, uint8_t*) { return scsi_Prefetch_16(d, true, 0x0102030405060708ULL, 0x2A, 0x0A0B0C0D); },
         {0x90, 0x02, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x2A, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // UNMAP: 42h, ANCHOR 0, group 6, parameter list length 7-8.
        {"Sending SCSI Unmap",
         "Unmap",
         [](tDevice* d, uint8_t* b) { return scsi_Unmap(d, true, 0x2A, 24, b); },
         {0x42, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x18, 0x00},
         SG_DXFER_TO_DEV,
         24,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Unmap",
         "Unmap",
         [](tDevice* d, uint8_t* b) { return scsi_Unmap(d, false, 0, 0, b); },
         {0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // GET LBA STATUS: 9Eh/12h, LBA 2-9, allocation length 10-13.
        {"Sending SCSI Get LBA Status",
         "Get LBA Status",
         [](tDevice* d, uint8_t* b) { return scsi_Get_Lba_Status(d, 0x0102030405060708ULL, 0x1000, b); },
         {0x9E, 0x12, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x1000,
         15000,
         NOT_SUPPORTED},
        // REASSIGN BLOCKS: 07h, LONGLBA 1 LONGLIST 0.
        {"Sending SCSI Reassign Blocks",
         "Reassign Blocks",
         [](tDevice* d, uint8_t* b) { return scsi_Reassign_Blocks(d, true, true, 8, b); },
         {0x07, 0x03, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         8,
         15000,
         NOT_SUPPORTED},
        // READ DEFECT DATA (10): 37h, PLIST 4 GLIST 3 format 2:0 in byte 2, length 7-8.
        {"Sending SCSI Read Defect Data 10",
         "Read Defect Data 10",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Defect_Data_10(d, true, true, 0x0D, 0x0200, b); },
         {0x37, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        // READ DEFECT DATA (12): B7h, flags in byte 1, descriptor index 2-5, length 6-9.
        {"Sending SCSI Read Defect Data 12",
         "Read Defect Data 12",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Defect_Data_12(d, true, false, 4, 0x11223344, 0x1000, b); },
         {0xB7, 0x14, 0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x1000,
         15000,
         NOT_SUPPORTED},
        // REPORT REFERRALS: 9Eh/13h, LBA 2-9, length 10-13, ONE_SEG bit 0 of byte 14.
        {"Sending SCSI Report Referrals",
         "Report Referrals",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Referrals(d, 0x0102030405060708ULL, 0x200, true, b); },
         {0x9E, 0x13, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00},
         SG_DXFER_FROM_DEV,
         0x200,
         15000,
         NOT_SUPPORTED},
        // START STOP UNIT: 1Bh, IMMED bit 0, modifier byte 3, condition 7:4 NO_FLUSH 2 LOEJ 1 START 0.
        {"Sending SCSI Start Stop Unit",
         "Start Stop Unit",
         [](tDevice* d, uint8_t*) { return scsi_Start_Stop_Unit(d, false, 0, 3, false, false, false); },
         {0x1B, 0x00, 0x00, 0x00, 0x30, 0x00},
         SG_DXFER_NONE,
         0,
         30000,
         SUCCESS},
        {"Sending SCSI Start Stop Unit",
         "Start Stop Unit",
         [](tDevice* d, uint8_t*) { return scsi_Start_Stop_Unit(d, true, 0x00, 0x00, true, false, true); },
         {0x1B, 0x01, 0x00, 0x00, 0x05, 0x00},
         SG_DXFER_NONE,
         0,
         30000,
         SUCCESS},
        // Modifier and condition keep their low 4 bits: IDLE_B.
        {"Sending SCSI Start Stop Unit",
         "Start Stop Unit",
         [](tDevice* d, uint8_t*) { return scsi_Start_Stop_Unit(d, false, 0x21, 0x12, false, false, false); },
         {0x1B, 0x00, 0x00, 0x01, 0x20, 0x00},
         SG_DXFER_NONE,
         0,
         30000,
         SUCCESS},
        // LOEJ on a disk without removable medium.
        {"Sending SCSI Start Stop Unit",
         "Start Stop Unit",
         [](tDevice* d, uint8_t*) { return scsi_Start_Stop_Unit(d, false, 0, 0, false, true, false); },
         {0x1B, 0x00, 0x00, 0x00, 0x02, 0x00},
         SG_DXFER_NONE,
         0,
         30000,
         NOT_SUPPORTED},
        // A device default only lengthens the 30 seconds.
        {"Sending SCSI Start Stop Unit",
         "Start Stop Unit",
         [](tDevice* d, uint8_t*) { return scsi_Start_Stop_Unit(d, false, 0, 0, false, false, true); },
         {0x1B, 0, 0, 0, 0x01, 0},
         SG_DXFER_NONE,
         0,
         60000,
         SUCCESS,
         {},
         60},
        {"Sending SCSI Start Stop Unit",
         "Start Stop Unit",
         [](tDevice* d, uint8_t*) { return scsi_Start_Stop_Unit(d, false, 0, 0, false, false, true); },
         {0x1B, 0, 0, 0, 0x01, 0},
         SG_DXFER_NONE,
         0,
         30000,
         SUCCESS,
         {},
         20},
        // PREVENT ALLOW MEDIUM REMOVAL: 1Eh, PREVENT bits 1:0 of byte 4.
        {"Sending SCSI Prevent Allow Medium Removal",
         "Prevent Allow Medium Removal",
         [](tDevice* d, uint8_t*) { return scsi_Prevent_Allow_Medium_Removal(d, 5); },
         {0x1E, 0x00, 0x00, 0x00, 0x01, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Rezero Unit",
         "Rezero Unit",
         [](tDevice* d, uint8_t*) { return scsi_Rezero_Unit(d); },
         {0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
    });
}

// The 32-byte WRITE SAME exists only on a medium formatted with type 2 protection.
TEST_F(ScsiBlockCommandsTest, WriteSame32OnTypeTwoProtection)
{
    // The protection type is a property of how the disk is formatted, so the disk of the fixture
    // cannot serve here. A second one with the same size and provisioning is added to the
    // simulated machine.
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = 0x0FFFFFFFFFFFFFFFULL;
    config.thinProvisioned = true;
    // Type 2 is what makes the 32-byte command acceptable. The rows below expect SUCCESS and
    // depend on it.
    config.protectionType = 2;
    SimNodes nodes;
    // The new disk needs node names and a target number of its own, so that it can exist beside
    // the disk opened in SetUp.
    nodes.sg = "sg1";
    nodes.block = "sdb";
    nodes.address.target = 1;
    // The disk must be part of the machine before get_Device is called, otherwise there is no node
    // to open.
    sim->machine().add_Sas_Disk(nodes, config);
    // Starts from a zeroed structure. The version block and the scan flags have to be filled in
    // before get_Device, which receives them through this same structure.
    tDevice protectedDisk = {};
    ASSERT_EQ(SUCCESS, get_Version_Block(&protectedDisk.versionBlock));
    protectedDisk.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
    // The path has to match the sg1 node named above. ASSERT stops the test here, since the rows
    // cannot run on a device that is not open.
    ASSERT_EQ(SUCCESS, get_Device("/dev/sg1", &protectedDisk));
    const std::vector<ScsiSimRow> rows = {
        // WRITE SAME (32): 7Fh, group 6, additional length 18h, SA 000Dh, flags 10, LBA 12-19,
        // reference tag 20-23, application tag 24-25, tag mask 26-27, blocks 28-31.
        {"Sending SCSI Write Same 32",
         "Write Same 32",
         [](tDevice* d, uint8_t* b) {
             // The order of the arguments is not the order in the CDB. The three tags come after
             // the buffer in the call, but they fill bytes 20 to 27, ahead of the block count in
             // bytes 28 to 31.
             return scsi_Write_Same_32(d, 0, false, false, false, 0x0102030405060708ULL, 0x17, 0x0A0B0C0D, b,
                                       0x11223344, 0x5566, 0x7788, 512);
         },
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x18, 0x00, 0x0D, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04,
          0x05, 0x06, 0x07, 0x08, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x0A, 0x0B, 0x0C, 0x0D},
         SG_DXFER_TO_DEV,
         512,
         NO_LIMIT_MS,
         SUCCESS},
        {"Sending SCSI Write Same 32",
         "Write Same 32",
         [](tDevice* d, uint8_t* b) {
             // In the 32-byte form the flags are in byte 10, not in byte 1: UNMAP 0x08 and NDOB
             // 0x01 give 0x09. LBA 0x20 ends at byte 19 and the count 4 at byte 31. As in the
             // 16-byte form, NDOB drops the buffer and the 512 bytes.
             return scsi_Write_Same_32(d, 0, false, true, true, 0x20, 0, 4, b, 0, 0, 0, 512);
         },
         {0x7F, 0, 0, 0,    0, 0, 0, 0x18, 0x00, 0x0D, 0x09, 0, 0, 0, 0, 0,
          0,    0, 0, 0x20, 0, 0, 0, 0,    0,    0,    0,    0, 0, 0, 0, 0x04},
         SG_DXFER_NONE,
         0,
         NO_LIMIT_MS,
         SUCCESS},
    };
    // The second argument sends the rows to the protected disk instead of the disk of the fixture.
    check_Rows(rows, protectedDisk);
    // This device was opened by the test itself, so the test also has to close it.
    close_Device(&protectedDisk);
}

// The table proves what is sent; this test proves what arrives. It reads the simulated medium
// directly, without a READ command whose own errors could hide a fault in the write.
TEST_F(ScsiBlockCommandsTest, WriteSameReachesTheMedium)
{
    // The pattern block really travels: the disk fills the range with it.
    for (uint32_t i = 0; i < 512; ++i)
    {
        // Since 7 is odd, the low byte of i * 7 takes all 256 values before it repeats: i = 36
        // gives 252 and i = 37 gives 259 - 256 = 3. A shifted or partly sent block therefore does
        // not match.
        rowBuffer[i] = static_cast<uint8_t>(i * 7);
    }
    // Four blocks from 0x200 cover the LBAs 0x200 to 0x203, while the buffer supplies just one
    // block of 512 bytes. ASSERT is used because the medium is not worth comparing after a failed
    // write.
    ASSERT_EQ(SUCCESS, scsi_Write_Same_16(&device, 0, false, false, false, 0x200, 0, 4, rowBuffer.data(), 512));
    // Takes only the first 512 bytes, as the rest of the row buffer still holds the 0xA5 filler.
    const Bytes pattern(rowBuffer.begin(), rowBuffer.begin() + 512);
    for (uint64_t lba = 0x200; lba < 0x204; ++lba)
    {
        EXPECT_EQ(pattern, drive->disk().medium().block(lba)) << "LBA " << lba;
    }
    // The block right after the range must not hold the pattern. This catches a count that is one
    // too high, which the loop above would not see.
    EXPECT_NE(pattern, drive->disk().medium().block(0x204));
}

// These calls have arguments the builders can reject by themselves. Nothing may be sent or
// printed, so a rejected call leaves no trace on the disk or in the output.
TEST_F(ScsiBlockCommandsTest, RefusedArgumentsSendAndPrintNothing)
{
    // Each entry has a name for the failure message and a call. A null buffer is an error for
    // WRITE SAME when NDOB is false, because the pattern would have no source. For the null device
    // cases the lambda ignores the device it receives and passes nullptr.
    check_Refusals({
        {"write same 10 without buffer",
         [](tDevice* d, uint8_t*) { return scsi_Write_Same_10(d, 0, false, false, 0, 0, 1, nullptr, 512); }},
        {"write same 16 without buffer or NDOB",
         [](tDevice* d, uint8_t*) { return scsi_Write_Same_16(d, 0, false, false, false, 0, 0, 1, nullptr, 512); }},
        {"write same 32 without buffer or NDOB",
         [](tDevice* d, uint8_t*) {
             // NDOB is the third flag and is false here. With it set, a null buffer would be no
             // error, since no data is sent. The transfer length of 512 stays valid, so that the
             // missing buffer is the one reason for the refusal.
             return scsi_Write_Same_32(d, 0, false, false, false, 0, 0, 1, nullptr, 0, 0, 0, 512);
         }},
        {"reassign blocks without buffer",
         [](tDevice* d, uint8_t*) { return scsi_Reassign_Blocks(d, false, false, 8, nullptr); }},
        {"null device",
         [](tDevice*, uint8_t* b) { return scsi_Write_Same_10(nullptr, 0, false, false, 0, 0, 1, b, 512); }},
        {"null device",
         [](tDevice*, uint8_t*) { return scsi_Start_Stop_Unit(nullptr, false, 0, 0, false, false, true); }},
    });
}
} // namespace
