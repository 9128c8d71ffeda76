// READ, WRITE, VERIFY, WRITE AND VERIFY, COMPARE AND WRITE, ORWRITE and XPWRITE against a
// simulated SAS disk: the CDBs as SBC-4 lays them out, the data phases, the guards, and data that
// really reaches the medium and comes back.
#include "scsi_cmds_rw.h"

#include <gtest/gtest.h>

#include <vector>

#include "scsi_cmds_sim_fixture.h"
#include "scsi_helper.h"

namespace
{
// Runs the command builders against a simulated SAS disk and judges them by the machine's command
// log, the returned codes and the contents of the disk. The base fixture opens a new disk before
// each test and clears the log, so a test sees just the commands it sent itself. Three tests hand
// tables of calls and expected CDBs to check_Cdb_Cases; the others call the builders directly to
// check refusals, data written and read back, and sense data. Calls within one test share the
// device record, so a setting such as the block size stays in force for later calls.
class ScsiRwCmds : public ScsiCmdsSimFixture
{
  protected:
    // Decodes the sense bytes held in the device record, not a value returned by a builder. Call
    // it straight after the command under test, since a later command may replace those bytes.
    uint8_t last_Sense_Key()
    {
        // The helper fills all four values; just the key is handed back, and the others exist to
        // satisfy its signature.
        uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
        get_Sense_Key_ASC_ASCQ_FRU(device.driveInfo.lastSenseData, static_cast<uint32_t>(SENSE_DATA_SIZE), &key, &asc,
                                   &ascq, &fru);
        return key;
    }

    // Builds repeatable test data: byte i is seed + 13 * i, cut to 8 bits. Seed 0x21 gives 0x21,
    // 0x2E, 0x3B and so on, so neighbouring bytes always differ and a zero-filled read buffer
    // cannot match.
    static std::vector<uint8_t> pattern(size_t size, uint8_t seed)
    {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(seed + i * 13);
        return bytes;
    }
};

// Several arguments are wider than their CDB field on purpose, to show that the builder masks them
// and does not spill into neighbouring bits. In READ (6), LBA 0x12345678 keeps its low 21 bits,
// 0x145678; in READ (10), group number 0x25 keeps its low 5 bits, 0x05.
TEST_F(ScsiRwCmds, ReadAndWriteCdbsFollowTheStandard)
{
    // Each row holds the call, the CDB, the direction, the byte count and the two printed names.
    // In the 10-, 12- and 16-byte reads, CDB byte 1 combines the protect value in bits 7:5 with
    // DPO 0x10, FUA 0x08 and RARC 0x04, so three true flags with protect 0 give 0x1C. A zero
    // transfer length in the 10-byte forms must turn the data phase off even though a buffer of
    // 512 bytes is passed.
    const std::vector<ScsiCdbCase> cases = {
        // The 6-byte forms keep LBA bits 20:0.
        {"READ (6)",
         [](tDevice* d, uint8_t* b) { return scsi_Read_6(d, 0x12345678, 8, b, 4096); },
         {0x08, 0x14, 0x56, 0x78, 0x08, 0x00},
         SG_DXFER_FROM_DEV,
         4096,
         "Sending SCSI Read 6",
         "Read 6"},
        {"READ (6) of 256 blocks",
         [](tDevice* d, uint8_t* b) { return scsi_Read_6(d, 0x10, 0, b, 256 * 512); },
         {0x08, 0x00, 0x00, 0x10, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         256 * 512,
         "Sending SCSI Read 6",
         "Read 6"},
        {"READ (10)",
         [](tDevice* d, uint8_t* b) { return scsi_Read_10(d, 0, true, true, true, 0x01020304, 0x25, 0x10, b, 8192); },
         {0x28, 0x1C, 0x01, 0x02, 0x03, 0x04, 0x05, 0x00, 0x10, 0x00},
         SG_DXFER_FROM_DEV,
         8192,
         "Sending SCSI Read 10",
         "Read 10"},
        {"READ (10) of no blocks",
         [](tDevice* d, uint8_t* b) { return scsi_Read_10(d, 0, false, false, false, 0, 0, 0, b, 512); },
         {0x28, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Read 10",
         "Read 10"},
        {"READ (12)",
         [](tDevice* d, uint8_t* b) {
             // Protect 2 gives 0x40 and FUA adds 0x08, hence 0x48 in byte 1. The length 0x102
             // needs two bytes, which shows the byte order of the 32-bit length field in bytes 6
             // to 9.
             return scsi_Read_12(d, 2, false, true, false, 0xA1B2C3D4, 0x1F, 0x102, b, 0x102 * 512);
         },
         {0xA8, 0x48, 0xA1, 0xB2, 0xC3, 0xD4, 0x00, 0x00, 0x01, 0x02, 0x1F, 0x00},
         SG_DXFER_FROM_DEV,
         0x102 * 512,
         "Sending SCSI Read 12",
         "Read 12"},
        {"READ (16)",
         [](tDevice* d, uint8_t* b) {
             // Protect 7 fills bits 7:5 (0xE0) and the three flags add 0x1C, giving 0xFC. Group
             // number 0x3F is one bit too wide and must arrive as 0x1F.
             return scsi_Read_16(d, 7, true, true, true, 0x0102030405060708ULL, 0x3F, 1, b, 512);
         },
         {0x88, 0xFC, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x00, 0x01, 0x1F, 0x00},
         SG_DXFER_FROM_DEV,
         512,
         "Sending SCSI Read 16",
         "Read 16"},
        {"READ (32)",
         [](tDevice* d, uint8_t* b) {
             // In the 32-byte form the flags move to byte 10: protect 1 (0x20), DPO (0x10) and
             // RARC (0x04) make 0x34. After the buffer come the reference tag, the application tag
             // and its mask, which land in bytes 20 to 27, and the data size is the last argument.
             return scsi_Read_32(d, 1, true, false, true, 0x1122334455667788ULL, 0x05, 4, b, 0xAABBCCDD, 0x1234, 0xFFFF,
                                 2048);
         },
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x18, 0x00, 0x09, 0x34, 0x00, 0x11, 0x22, 0x33, 0x44,
          0x55, 0x66, 0x77, 0x88, 0xAA, 0xBB, 0xCC, 0xDD, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x04},
         SG_DXFER_FROM_DEV,
         2048,
         "Sending SCSI Read 32",
         "Read 32"},
        {"WRITE (6)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_6(d, 0x1FFFFF, 1, b, 512); },
         {0x0A, 0x1F, 0xFF, 0xFF, 0x01, 0x00},
         SG_DXFER_TO_DEV,
         512,
         "Sending SCSI Write 6",
         "Write 6"},
        {"WRITE (10)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_10(d, 1, true, false, 0x100, 0, 2, b, 1024); },
         {0x2A, 0x30, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00},
         SG_DXFER_TO_DEV,
         1024,
         "Write 10",
         "Write 10"},
        {"WRITE (10) of no blocks",
         [](tDevice* d, uint8_t* b) { return scsi_Write_10(d, 0, false, false, 0x100, 0, 0, b, 512); },
         {0x2A, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Write 10",
         "Write 10"},
        {"WRITE (12)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_12(d, 0, false, true, 0x10, 3, 0x100, b, 0x100 * 512); },
         {0xAA, 0x08, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00},
         SG_DXFER_TO_DEV,
         0x100 * 512,
         "Write 12",
         "Write 12"},
        {"WRITE (16) with DPO, FUA and WRPROTECT 3",
         [](tDevice* d, uint8_t* b) { return scsi_Write_16(d, 3, true, true, 0x100000000ULL, 0, 8, b, 4096); },
         {0x8A, 0x78, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         4096,
         "Write 16",
         "Write 16"},
        {"WRITE (32)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_32(d, 5, false, true, 0x20, 0x11, 1, b, 0x20, 0, 0, 512); },
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x18, 0x00, 0x0B, 0xA8, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
         SG_DXFER_TO_DEV,
         512,
         "Sending Write 32",
         "Write 32"},
    };
    // The helper ignores what the builder returns, because the simulated disk refuses many of
    // these commands; what reached the disk and what was printed decide the outcome. Its buffer is
    // 256 KiB, so a new row must not transfer more than that.
    check_Cdb_Cases(device, log(), cases);
}

// Byte check sits in bits 2:1 of CDB byte 1, so 01b, 10b and 11b appear as 0x02, 0x04 and 0x06.
// With protect 2 and DPO, byte check 01b gives 0x40 + 0x10 + 0x02 = 0x52.
TEST_F(ScsiRwCmds, VerifyAndWriteAndVerifyCdbsFollowTheStandard)
{
    // The byte check value decides whether a VERIFY sends data. 01b sends all the blocks, 4 * 512
    // = 2048 bytes in the first row, while 11b sends a single 512-byte block although the CDB
    // names 8 blocks. 00b and 10b send nothing, and neither does 01b with a transfer length of
    // zero, even when the caller passes a buffer and a size.
    const std::vector<ScsiCdbCase> cases = {
        {"VERIFY (10), byte check 01b",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_10(d, 2, true, 1, 0x1000, 2, 4, b, 2048); },
         {0x2F, 0x52, 0x00, 0x00, 0x10, 0x00, 0x02, 0x00, 0x04, 0x00},
         SG_DXFER_TO_DEV,
         2048,
         "Sending Verify 10",
         "Verify 10"},
        // Medium verification only: no data phase whatever buffer is passed.
        {"VERIFY (10), byte check 00b",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_10(d, 0, false, 0, 0x1000, 0, 4, b, 2048); },
         {0x2F, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x04, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending Verify 10",
         "Verify 10"},
        {"VERIFY (12), byte check 11b",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_12(d, 0, false, 3, 5, 0, 8, b, 512); },
         {0xAF, 0x06, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         "Sending Verify 12",
         "Verify 12"},
        {"VERIFY (16), byte check 10b",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_16(d, 0, false, 2, 0x200000000ULL, 0, 8, b, 4096); },
         {0x8F, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending Verify 16",
         "Verify 16"},
        {"VERIFY (16), byte check 01b",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_16(d, 0, false, 1, 0x10, 0x09, 8, b, 4096); },
         {0x8F, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x08, 0x09, 0x00},
         SG_DXFER_TO_DEV,
         4096,
         "Sending Verify 16",
         "Verify 16"},
        {"VERIFY (16), byte check 01b of no blocks",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_16(d, 0, false, 1, 0x10, 0, 0, b, 4096); },
         {0x8F, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending Verify 16",
         "Verify 16"},
        {"VERIFY (32)",
         [](tDevice* d, uint8_t* b) { return scsi_Verify_32(d, 0, true, 0, 7, 0, 0x10, b, 512, 1, 2, 3); },
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x00, 0x0A, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x10},
         SG_DXFER_NONE,
         0,
         "Sending Verify 32",
         "Verify 32"},
        {"WRITE AND VERIFY (10)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_10(d, 0, true, 1, 0x40, 1, 1, b, 512); },
         {0x2E, 0x12, 0x00, 0x00, 0x00, 0x40, 0x01, 0x00, 0x01, 0x00},
         SG_DXFER_TO_DEV,
         512,
         "Write and Verify 10",
         "Write and Verify 10"},
        // The data size, not the transfer length, decides the data phase.
        {"WRITE AND VERIFY (10) of no bytes",
         [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_10(d, 0, false, 0, 0x40, 0, 8, b, 0); },
         {0x2E, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x08, 0x00},
         SG_DXFER_NONE,
         0,
         "Write and Verify 10",
         "Write and Verify 10"},
        {"WRITE AND VERIFY (12)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_12(d, 1, false, 0, 0x40, 0, 2, b, 1024); },
         {0xAE, 0x20, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         1024,
         "Write and Verify 12",
         "Write and Verify 12"},
        {"WRITE AND VERIFY (16)",
         [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_16(d, 0, false, 0, 0xFFFFFFFFFFULL, 0, 1, b, 512); },
         {0x8E, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         "Write and Verify 16",
         "Write and Verify 16"},
        {"WRITE AND VERIFY (32)",
         [](tDevice* d, uint8_t* b) {
             // The data size comes last here, after the tags, whereas scsi_Verify_32 takes it
             // right after the buffer. The arguments are plain integers, so the compiler would
             // accept a mixed-up order; the distinct tag values 0x99, 0xBEEF and 0x00FF make such
             // a slip show in bytes 20 to 27.
             return scsi_Write_And_Verify_32(d, 2, true, 1, 0x99, 4, 1, b, 0x99, 0xBEEF, 0x00FF, 512);
         },
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x18, 0x00, 0x0C, 0x52, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x99, 0x00, 0x00, 0x00, 0x99, 0xBE, 0xEF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x01},
         SG_DXFER_TO_DEV,
         512,
         "Sending Write and Verify 32",
         "Write and Verify 32"},
    };
    check_Cdb_Cases(device, log(), cases);
}

// Covers commands whose data length follows different rules. COMPARE AND WRITE carries the compare
// data and then the write data, so 2 blocks of 512 bytes need 2 * 2 * 512 = 2048 bytes, while
// ORWRITE (16) sends one set: 3 * 512 = 1536.
TEST_F(ScsiRwCmds, CompareOrAndXorWriteCdbsFollowTheStandard)
{
    const std::vector<ScsiCdbCase> cases = {
        {"COMPARE AND WRITE",
         [](tDevice* d, uint8_t* b) { return scsi_Compare_And_Write(d, 0, true, true, 0x10, 2, 0x07, b, 2048); },
         {0x89, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x02, 0x07, 0x00},
         SG_DXFER_TO_DEV,
         2048,
         "Sending SCSI Compare And Write",
         "Compare And Write"},
        {"COMPARE AND WRITE of no blocks",
         [](tDevice* d, uint8_t* b) { return scsi_Compare_And_Write(d, 0, false, false, 0x10, 0, 0, b, 2048); },
         {0x89, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Compare And Write",
         "Compare And Write"},
        {"ORWRITE (16)",
         [](tDevice* d, uint8_t* b) { return scsi_Orwrite_16(d, 1, false, false, 0x123, 3, 2, b, 1536); },
         {0x8B, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x23, 0x00, 0x00, 0x00, 0x03, 0x02, 0x00},
         SG_DXFER_TO_DEV,
         1536,
         "Sending SCSI ORWrite 16",
         "ORWrite 16"},
        {"ORWRITE (32)",
         [](tDevice* d, uint8_t* b) {
             // Bytes 2, 3 and 6 must come out as 0x07, 0x0F and 0x01, trimmed to fields of three,
             // four and five bits. The values 0x01020304 and 0x05060708 go into bytes 20 to 23 and
             // 24 to 27, in that order.
             return scsi_Orwrite_32(d, 0x0F, 0x1F, 0x21, 0, true, true, 0x55, 0x01020304, 0x05060708, 1, b, 512);
         },
         {0x7F, 0x00, 0x07, 0x0F, 0x00, 0x00, 0x01, 0x18, 0x00, 0x0E, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x55, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x00, 0x01},
         SG_DXFER_TO_DEV,
         512,
         "Sending SCSI ORWrite 32",
         "ORWrite 32"},
        // XPWRITE sends whole blocks of the device: 8 x 4096 bytes.
        {"XPWRITE (10)",
         [](tDevice* d, uint8_t* b) {
             // XPWRITE takes no data size, so the builder works it out from the block size in the
             // record, which therefore has to be set before the call. The new value stays in the
             // record for the rows that follow.
             d->driveInfo.logicalBlockSize = 4096;
             // The three flags give DPO 0x10, FUA 0x08 and XORPINFO 0x01, together 0x19 in byte 1.
             return scsi_xp_Write_10(d, true, true, true, 0x200, 0, 8, b);
         },
         {0x51, 0x19, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x08, 0x00},
         SG_DXFER_TO_DEV,
         32768,
         "Sending SCSI XP Write 10",
         "Write XD Write 10"},
        {"XPWRITE (32)",
         [](tDevice* d, uint8_t* b) {
             // Set again so that this row does not depend on the one before it: 2 blocks * 4096 =
             // 8192 bytes.
             d->driveInfo.logicalBlockSize = 4096;
             return scsi_xp_Write_32(d, false, true, false, 0x300, 2, 2, b);
         },
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x18, 0x00, 0x06, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02},
         SG_DXFER_TO_DEV,
         8192,
         "Sending SCSI XP Write 32",
         "XP Write 32"},
    };
    check_Cdb_Cases(device, log(), cases);
}

// The other arguments describe an ordinary one-block transfer with a real buffer, which leaves the
// null device as the reason for the refusal. The XPWRITE builders read the block size from the
// record, so their null check has to come before that. A new builder needs its own entry in this
// list.
TEST_F(ScsiRwCmds, NullDeviceIsRefusedByEveryBuilder)
{
    check_Null_Device_Refused(
        log(),
        {
            [](tDevice* d, uint8_t* b) { return scsi_Read_6(d, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Read_10(d, 0, false, false, false, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Read_12(d, 0, false, false, false, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Read_16(d, 0, false, false, false, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Read_32(d, 0, false, false, false, 0, 0, 1, b, 0, 0, 0, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_6(d, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_10(d, 0, false, false, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_12(d, 0, false, false, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_16(d, 0, false, false, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_32(d, 0, false, false, 0, 0, 1, b, 0, 0, 0, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Verify_10(d, 0, false, 1, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Verify_12(d, 0, false, 1, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Verify_16(d, 0, false, 1, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Verify_32(d, 0, false, 1, 0, 0, 1, b, 512, 0, 0, 0); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_10(d, 0, false, 0, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_12(d, 0, false, 0, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_16(d, 0, false, 0, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Write_And_Verify_32(d, 0, false, 0, 0, 0, 1, b, 0, 0, 0, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Compare_And_Write(d, 0, false, false, 0, 1, 0, b, 1024); },
            [](tDevice* d, uint8_t* b) { return scsi_Orwrite_16(d, 0, false, false, 0, 1, 0, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_Orwrite_32(d, 0, 0, 0, 0, false, false, 0, 0, 0, 1, b, 512); },
            [](tDevice* d, uint8_t* b) { return scsi_xp_Write_10(d, false, false, false, 0, 0, 1, b); },
            [](tDevice* d, uint8_t* b) { return scsi_xp_Write_32(d, false, false, false, 0, 0, 1, b); },
        });
}

TEST_F(ScsiRwCmds, GuardsRefuseBeforeAnythingIsPrintedOrSent)
{
    // Announcements are printed at this level. Without it the empty-output check below would pass
    // even if a builder printed its announcement before refusing.
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    // With 4096-byte blocks, 0x100000 blocks come to exactly 0x100000000 bytes, whose low 32 bits
    // are zero. One block fewer, 0xFFFFF000 bytes, would still fit.
    device.driveInfo.logicalBlockSize = 4096;
    // Results are collected and checked after the capture ends, because a failing expectation
    // inside it would print into the captured output and confuse the check on that output.
    std::vector<eReturnValues> results;
    const std::string out = scsi_Cmds_Stdout_Of([&] {
        // 6-byte transfer length 0 means 256 blocks: there must be a buffer for them.
        results.push_back(scsi_Read_6(&device, 0, 0, nullptr, 0));
        // WRITE (6) shares the rule of READ (6): a zero length stands for 256 blocks, so it cannot
        // be treated as a command without data.
        results.push_back(scsi_Write_6(&device, 0, 0, nullptr, 0));
        // There is no size argument that could reveal the missing buffer; one block already means
        // 4096 bytes are needed.
        results.push_back(scsi_xp_Write_10(&device, false, false, false, 0, 0, 1, nullptr));
        results.push_back(scsi_xp_Write_32(&device, false, false, false, 0, 0, 1, nullptr));
        // 2^20 blocks of 4096 bytes do not fit the 32-bit transfer length of the OS layer.
        uint8_t block[16] = {};
        // The buffer is just 16 bytes long, so the refusal must come before any of the data is
        // touched.
        results.push_back(scsi_xp_Write_32(&device, false, false, false, 0, 0, 0x100000, block));
    });
    for (eReturnValues ret : results)
        EXPECT_EQ(BAD_PARAMETER, ret);
    EXPECT_EQ("", out);
    EXPECT_TRUE(sent().empty()) << log().text();
}

// Here the size is given but the buffer is missing, and the transfer length is one block, so the
// zero-length case of the 6-byte forms is not involved. Output is left unchecked; what counts is
// the returned code and that the log stays empty.
TEST_F(ScsiRwCmds, NullBufferWithDataSizeReachesTheSendCoreRefusal)
{
    EXPECT_EQ(BAD_PARAMETER, scsi_Read_10(&device, 0, false, false, false, 0, 0, 1, nullptr, 512));
    EXPECT_EQ(BAD_PARAMETER, scsi_Write_6(&device, 0, 1, nullptr, 512));
    EXPECT_TRUE(sent().empty()) << log().text();
}

TEST_F(ScsiRwCmds, WrittenBlocksReachTheMediumAndReadBack)
{
    // The expected bytes stay constant, and the builder gets a copy because it takes a pointer to
    // writable data.
    const std::vector<uint8_t> data = pattern(4 * 512, 0x21);
    std::vector<uint8_t> out = data;
    // An assertion, since the comparisons below mean nothing if the write failed.
    ASSERT_EQ(SUCCESS, scsi_Write_10(&device, 0, false, true, 1000, 0, 4, out.data(), 2048));
    // Looks at the simulated medium directly, without a read builder, so a write and a read that
    // share the same mistake cannot hide it. Bytes 512 to 1023 belong to the second block written,
    // LBA 1000 + 1.
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 512, data.begin() + 1024), drive->disk().medium().block(1001));

    // Starts as zeros, so a read that reports success without delivering data fails the
    // comparison.
    std::vector<uint8_t> back(2048, 0);
    ASSERT_EQ(SUCCESS, scsi_Read_16(&device, 0, false, false, false, 1000, 0, 4, back.data(), 2048));
    EXPECT_EQ(data, back);
    // The same blocks through the 6- and 12-byte forms.
    std::vector<uint8_t> six(512, 0);
    // LBA 1003 is the fourth block, which starts at byte 3 * 512 = 1536 of the data.
    ASSERT_EQ(SUCCESS, scsi_Read_6(&device, 1003, 1, six.data(), 512));
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 1536, data.end()), six);
    std::vector<uint8_t> twelve(1024, 0);
    // Two blocks from LBA 1001 cover bytes 512 to 1535.
    ASSERT_EQ(SUCCESS, scsi_Read_12(&device, 0, false, false, false, 1001, 0, 2, twelve.data(), 1024));
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 512, data.begin() + 1536), twelve);
}

TEST_F(ScsiRwCmds, VerifyComparesAgainstTheMedium)
{
    std::vector<uint8_t> data = pattern(1024, 0x42);
    ASSERT_EQ(SUCCESS, scsi_Write_6(&device, 50, 2, data.data(), 1024));
    EXPECT_EQ(SUCCESS, scsi_Verify_10(&device, 0, false, 1, 50, 0, 2, data.data(), 1024));
    // Without a byte check the disk verifies its own medium, so a null buffer with size 0 is a
    // valid call and must succeed.
    EXPECT_EQ(SUCCESS, scsi_Verify_16(&device, 0, false, 0, 50, 0, 2, nullptr, 0));
    // Changes the host's copy, not the medium. Byte 700 lies in the second block, at offset 188 of
    // LBA 51, so the comparison has to go past the first block to find it. XOR with 0xFF always
    // changes the byte.
    data[700] ^= 0xFF;
    EXPECT_NE(SUCCESS, scsi_Verify_10(&device, 0, false, 1, 50, 0, 2, data.data(), 1024));
    // The sense key separates a real miscompare from a VERIFY that failed for another reason, such
    // as an unsupported command.
    EXPECT_EQ(SENSE_KEY_MISCOMPARE, last_Sense_Key());
}

TEST_F(ScsiRwCmds, VerifyWithoutByteCheckOnABlockNodeSendsNoBuffer)
{
    // The block layer refuses a transfer length without a data direction.
    SimNodes nodes;
    // With no sg name the fixture opens the block node instead, and the bsg node is switched off
    // as well.
    nodes.sg = "";
    nodes.bsg = false;
    // Replaces the machine that SetUp created and opens the record anew; the node choice has to be
    // made before this call.
    open_Disk(sim_Sas_Disk_Config(), nodes);
    std::vector<uint8_t> buffer(2048, 0);
    const uint32_t size = static_cast<uint32_t>(buffer.size());
    // A real buffer and size are passed on purpose: byte check 00b has no data phase, so the
    // builder must drop both and send a transfer length of zero.
    EXPECT_EQ(SUCCESS, scsi_Verify_10(&device, 0, false, 0, 0, 0, 4, buffer.data(), size));
    const SimCommandRecord io = only_Sent();
    // Confirms that the command went through the block node, without which the test would not
    // cover the case it is meant for.
    EXPECT_EQ("/dev/sda", io.node);
    EXPECT_EQ(SG_DXFER_NONE, io.direction);
    EXPECT_EQ(0u, io.dxferLen);
}

TEST_F(ScsiRwCmds, RefusedTenByteFormIsReturnedWithoutFallback)
{
    // A device of SCSI version 4 that knows only the 6-byte READ and WRITE. Falling back to them is
    // the LBA I/O's choice; the builder reports the refusal and sends nothing else.
    faults().add(SimFault::refuse_Read_Write_Size(10));
    device.driveInfo.scsiVersion = 4;
    std::vector<uint8_t> data = pattern(512, 0x07);
    // Puts known data at LBA 77 for the final read, and shows that the 6-byte form still works
    // with the fault in place.
    EXPECT_EQ(SUCCESS, scsi_Write_6(&device, 77, 1, data.data(), 512));
    // Drops the preparing write from the log, so the count below covers the two 10-byte attempts
    // alone.
    log().clear();

    std::vector<uint8_t> back(512, 0);
    EXPECT_NE(SUCCESS, scsi_Read_10(&device, 0, false, false, false, 77, 0, 1, back.data(), 512));
    EXPECT_NE(SUCCESS, scsi_Write_10(&device, 0, false, false, 77, 0, 1, data.data(), 512));
    std::vector<SimCommandRecord> ios = sent();
    // Must stop the test on a mismatch, because the next lines index the first two entries. A
    // third entry would mean a fallback or a retry was sent.
    ASSERT_EQ(2u, ios.size()) << log().text();
    EXPECT_EQ(0x28, ios[0].opcode());
    EXPECT_EQ(0x2A, ios[1].opcode());
    // This is the sense left by the WRITE (10), the last command sent.
    EXPECT_EQ(SENSE_KEY_ILLEGAL_REQUEST, last_Sense_Key());
    // The builder must not record what it learned from the refusal: both flags stay false, so
    // choosing a command size remains with the caller.
    const tScsiHacks& hacks = device.driveInfo.passthroughHacks.scsiHacks;
    EXPECT_FALSE(hacks.readWriteKnown);
    EXPECT_FALSE(hacks.rw6);

    // An explicit 6-byte read still works after the two refusals and returns the block written at
    // the start.
    EXPECT_EQ(SUCCESS, scsi_Read_6(&device, 77, 1, back.data(), 512));
    EXPECT_EQ(data, back);
}
} // namespace
