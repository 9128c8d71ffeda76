// SANITIZE, FORMAT UNIT, FORMAT WITH PRESET, SECURITY PROTOCOL, diagnostic and buffer CDBs as a
// simulated SAS disk receives them. Expected bytes are written out from the SBC-4 and SPC-5 CDB
// layouts, independent of the builders.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <vector>

#include "scsi_cmds.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
using Bytes = std::vector<uint8_t>;

const uint8_t PATTERN[4] = {0xDE, 0xAD, 0xBE, 0xEF};

class ScsiFormatCommandsTest : public ScsiCmdsSimFixture
{
  protected:
    void SetUp() override
    {
        ScsiCmdsSimFixture::SetUp();
        rowBuffer.assign(4096, 0x5A);
    }
};

TEST_F(ScsiFormatCommandsTest, CdbBytesDirectionLengthAndTimeout)
{
    check_Rows({
        // SANITIZE: 48h, IMMED 7 ZNR 6 AUSE 5 service action 4:0, parameter list length 7-8.
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Block_Erase(d, true, true, false); },
         {0x48, 0xA2, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Cryptographic_Erase(d, false, false, true); },
         {0x48, 0x43, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Exit_Failure_Mode(d); },
         {0x48, 0x1F, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // Overwrite parameter list: INVERT 7, TEST 6:5, OVERWRITE COUNT 4:0; pattern length 2-3.
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Overwrite(d, false, false, false, false, 0, 1, PATTERN, 4); },
         {0x48, 0x01, 0, 0, 0, 0, 0, 0x00, 0x08, 0},
         SG_DXFER_TO_DEV,
         8,
         15000,
         NOT_SUPPORTED,
         {0x01, 0x00, 0x00, 0x04, 0xDE, 0xAD, 0xBE, 0xEF}},
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Overwrite(d, true, true, true, true, 3, 0x3F, PATTERN, 2); },
         {0x48, 0xE1, 0, 0, 0, 0, 0, 0x00, 0x06, 0},
         SG_DXFER_TO_DEV,
         6,
         15000,
         NOT_SUPPORTED,
         {0xFF, 0x00, 0x00, 0x02, 0xDE, 0xAD}},
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Overwrite(d, false, false, false, false, 0, 2, nullptr, 0); },
         {0x48, 0x01, 0, 0, 0, 0, 0, 0x00, 0x04, 0},
         SG_DXFER_TO_DEV,
         4,
         15000,
         NOT_SUPPORTED,
         {0x02, 0x00, 0x00, 0x00}},
        // Only the overwrite service action carries a parameter list.
        {"Sending SCSI Sanitize Command",
         "Sanitize",
         [](tDevice* d, uint8_t* b) { return scsi_Sanitize_Cmd(d, 0x02, false, false, false, 8, b); },
         {0x48, 0x02, 0, 0, 0, 0, 0, 0x00, 0x08, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // SECURITY PROTOCOL IN/OUT: A2h/B5h, protocol 1, specific 2-3, INC_512 bit 7 of byte 4, length 6-9.
        {"Sending SCSI Security Protocol In",
         "Security Protocol In",
         [](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_In(d, 0x01, 0x0203, false, 0x200, b); },
         {0xA2, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Security Protocol In",
         "Security Protocol In",
         [](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_In(d, 0xEF, 0x0001, true, 2, b); },
         {0xA2, 0xEF, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         1024,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Security Protocol In",
         "Security Protocol In",
         [](tDevice* d, uint8_t*) { return scsi_SecurityProtocol_In(d, 0x00, 0x0000, false, 8, nullptr); },
         {0xA2, 0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0, 0},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Security Protocol Out",
         "Security Protocol Out",
         [](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_Out(d, 0x02, 0x0405, false, 0x200, b, 0); },
         {0xB5, 0x02, 0x04, 0x05, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        {"Sending SCSI Security Protocol Out",
         "Security Protocol Out",
         [](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_Out(d, 0x02, 0x0000, true, 1, b, 60); },
         {0xB5, 0x02, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         60000,
         NOT_SUPPORTED},
        // FORMAT UNIT: 04h, FMTPINFO 7:6 LONGLIST 5 FMTDATA 4 CMPLST 3 format 2:0, vendor 2, FFMT 1:0 of 4.
        {"Sending SCSI Format Unit",
         "Format Unit",
         [](tDevice* d, uint8_t* b) { return scsi_Format_Unit(d, 3, true, true, true, 6, 0x5A, b, 12, 2, 3600); },
         {0x04, 0xFE, 0x5A, 0x00, 0x02, 0x00},
         SG_DXFER_TO_DEV,
         12,
         3600000,
         NOT_SUPPORTED},
        {"Sending SCSI Format Unit",
         "Format Unit",
         [](tDevice* d, uint8_t* b) { return scsi_Format_Unit(d, 0, false, false, false, 0, 0, b, 12, 0, 0); },
         {0x04, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // FORMAT WITH PRESET: 38h, IMMED 7 FMTMAXLBA 6, preset identifier 2-5.
        {"Sending SCSI Format With Preset",
         "Format With Preset",
         [](tDevice* d, uint8_t*) { return scsi_Format_With_Preset(d, true, true, 0x11223344, 0); },
         {0x38, 0xC0, 0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // SEND DIAGNOSTIC: 1Dh, code 7:5 PF 4 SELFTEST 2 DEVOFFL 1 UNITOFFL 0, list length 3-4.
        {"Sending SCSI Send Diagnostic Command",
         "Send Diagnostic",
         [](tDevice* d, uint8_t*) { return scsi_Send_Diagnostic(d, 1, 0, 0, 0, 0, 0, nullptr, 0, 120); },
         {0x1D, 0x20, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         120000,
         NOT_SUPPORTED},
        // No buffer, no data phase, whatever data size was passed.
        {"Sending SCSI Send Diagnostic Command",
         "Send Diagnostic",
         [](tDevice* d, uint8_t*) { return scsi_Send_Diagnostic(d, 0, 0, 1, 0, 0, 0, nullptr, 8, 0); },
         {0x1D, 0x04, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         15000,
         NOT_SUPPORTED},
        // Each flag is bit 0 of its argument (DEVOFFL 2 is clear).
        {"Sending SCSI Send Diagnostic Command",
         "Send Diagnostic",
         [](tDevice* d, uint8_t* b) { return scsi_Send_Diagnostic(d, 0, 0x11, 1, 2, 1, 0x0010, b, 16, 0); },
         {0x1D, 0x15, 0x00, 0x00, 0x10, 0x00},
         SG_DXFER_TO_DEV,
         16,
         15000,
         NOT_SUPPORTED},
        // The data follows the buffer, not the parameter list length.
        {"Sending SCSI Send Diagnostic Command",
         "Send Diagnostic",
         [](tDevice* d, uint8_t* b) { return scsi_Send_Diagnostic(d, 0, 1, 0, 0, 0, 0, b, 8, 0); },
         {0x1D, 0x10, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         8,
         15000,
         NOT_SUPPORTED},
        // RECEIVE DIAGNOSTIC RESULTS: 1Ch, PCV 0, page code 2, allocation length 3-4.
        {"Sending SCSI Receive Diagnostic Results, page code = 0x3A",
         "Receive Diagnostic Results",
         [](tDevice* d, uint8_t* b) { return scsi_Receive_Diagnostic_Results(d, true, 0x3A, 0x0102, b, 0); },
         {0x1C, 0x01, 0x3A, 0x01, 0x02, 0x00},
         SG_DXFER_FROM_DEV,
         0x0102,
         15000,
         NOT_SUPPORTED},
        // READ BUFFER (10): 3Ch, mode 1, buffer ID 2, offset 3-5, allocation length 6-8.
        {"Sending SCSI Read Buffer",
         "Read Buffer",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Buffer(d, 0x1C, 0x02, 0x00123456, 0x200, b); },
         {0x3C, 0x1C, 0x02, 0x12, 0x34, 0x56, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        // 24-bit fields: the length the OS is told is the one the CDB carries.
        {"Sending SCSI Read Buffer",
         "Read Buffer",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Buffer(d, 0x02, 0x00, 0xAB123456, 0x01000010, b); },
         {0x3C, 0x02, 0x00, 0x12, 0x34, 0x56, 0x00, 0x00, 0x10, 0x00},
         SG_DXFER_FROM_DEV,
         16,
         15000,
         NOT_SUPPORTED},
        // READ BUFFER (16): 9Bh, mode specific 7:5 mode 4:0, offset 2-9, length 10-13, buffer ID 14.
        {"Sending SCSI Read Buffer 16",
         "Read Buffer 16",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Buffer_16(d, 0x1C, 7, 0x05, 0x0102030405060708ULL, 0x200, b); },
         {0x9B, 0xFC, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x02, 0x00, 0x05, 0x00},
         SG_DXFER_FROM_DEV,
         512,
         15000,
         NOT_SUPPORTED},
        // WRITE BUFFER: 3Bh, mode specific 7:5 mode 4:0, buffer ID 2, offset 3-5, list length 6-8;
        // 30 seconds when no time-out is named, lengthened by the device default.
        {"Sending SCSI Write Buffer",
         "Write Buffer",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Buffer(d, 0x0E, 0, 0x01, 0x1000, 0x200, b, true, false, 0); },
         {0x3B, 0x0E, 0x01, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         30000,
         NOT_SUPPORTED},
        {"Sending SCSI Write Buffer",
         "Write Buffer",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Buffer(d, 0x0E, 0, 0x01, 0x1000, 0x200, b, true, false, 0); },
         {0x3B, 0x0E, 0x01, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00},
         SG_DXFER_TO_DEV,
         512,
         60000,
         NOT_SUPPORTED,
         {},
         60},
        {"Sending SCSI Write Buffer",
         "Write Buffer",
         [](tDevice* d, uint8_t*) {
             return scsi_Write_Buffer(d, 0x0D, 5, 0, 0x00ABCDEF, 0x400, nullptr, false, true, 45);
         },
         {0x3B, 0xAD, 0x00, 0xAB, 0xCD, 0xEF, 0x00, 0x04, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         45000,
         NOT_SUPPORTED},
    });
}

TEST_F(ScsiFormatCommandsTest, RefusedArgumentsSendNothing)
{
    static const uint8_t longPattern[513] = {};
    check_Refusals({
        {"overwrite pattern missing",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Overwrite(d, false, false, false, false, 0, 1, nullptr, 4); },
         512, ""},
        {"overwrite pattern longer than a block",
         [](tDevice* d, uint8_t*) {
             return scsi_Sanitize_Overwrite(d, false, false, false, false, 0, 1, longPattern, 513);
         },
         512, ""},
        // An unknown (zero) block size admits no pattern at all.
        {"overwrite with unknown block size",
         [](tDevice* d, uint8_t*) { return scsi_Sanitize_Overwrite(d, false, false, false, false, 0, 1, PATTERN, 4); },
         0, ""},
        // 65532 pattern bytes and the 4-byte header overflow the 16-bit parameter list length.
        {"overwrite list longer than the length field",
         [](tDevice* d, uint8_t*) {
             static const std::vector<uint8_t> hugePattern(65532, 0x11);
             return scsi_Sanitize_Overwrite(d, false, false, false, false, 0, 1, hugePattern.data(), 65532);
         },
         65536, ""},
        {"format data without a list",
         [](tDevice* d, uint8_t*) { return scsi_Format_Unit(d, 0, false, true, false, 0, 0, nullptr, 12, 0, 0); }, 512,
         "Sending SCSI Format Unit\n"},
        // 2^23 units of 512 bytes do not fit the 32-bit transfer length.
        {"security protocol in transfer overflow",
         [](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_In(d, 1, 0, true, 0x00800000, b); }, 512, ""},
        {"security protocol out transfer overflow",
         [](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_Out(d, 1, 0, true, 0xFFFFFFFF, b, 0); }, 512, ""},
        {"null device", [](tDevice*, uint8_t*) { return scsi_Sanitize_Exit_Failure_Mode(nullptr); }, 512, ""},
        {"null device",
         [](tDevice*, uint8_t* b) { return scsi_Write_Buffer(nullptr, 5, 0, 0, 0, 512, b, false, false, 0); }, 512, ""},
    });
}

TEST_F(ScsiFormatCommandsTest, OverwriteWithUnknownBlockSizeStillSendsAnEmptyPattern)
{
    device.driveInfo.logicalBlockSize = 0;
    EXPECT_EQ(NOT_SUPPORTED, scsi_Sanitize_Overwrite(&device, false, false, false, false, 0, 1, nullptr, 0));
    const std::vector<SimCommandRecord> ios = sent();
    ASSERT_EQ(1U, ios.size());
    EXPECT_EQ((Bytes{0x01, 0x00, 0x00, 0x00}), ios[0].dataOut);
}

// The segment flags of WRITE BUFFER reach the context the OS layer receives (the NVMe translator
// reads them there); a RAID hook stands in for the OS layer to see the context.
scsiIoContext capturedContext;
eReturnValues capture_Context(scsiIoContext* context)
{
    capturedContext = *context;
    return SUCCESS;
}

TEST(ScsiWriteBufferSegments, SegmentFlagsReachTheContext)
{
    struct SegmentRow
    {
        bool first;
        bool last;
    };
    const SegmentRow rows[] = {{true, false}, {false, false}, {false, true}, {true, true}};
    tDevice device = {};
    device.driveInfo.interfaceType = RAID_INTERFACE;
    device.issueIo = capture_Context;
    uint8_t data[512] = {};
    for (const SegmentRow& row : rows)
    {
        capturedContext = {};
        ASSERT_EQ(SUCCESS, scsi_Write_Buffer(&device, 0x0E, 0, 0, 0, sizeof(data), data, row.first, row.last, 0));
        EXPECT_EQ(row.first, capturedContext.firstSegment);
        EXPECT_EQ(row.last, capturedContext.lastSegment);
        EXPECT_EQ(0x3B, capturedContext.cdb[0]);
        EXPECT_EQ(30U, capturedContext.timeoutSeconds);
    }
    // Every other builder leaves both flags clear.
    capturedContext.firstSegment = capturedContext.lastSegment = true;
    ASSERT_EQ(SUCCESS, scsi_Read_Buffer(&device, 0x1C, 0, 0, sizeof(data), data));
    EXPECT_FALSE(capturedContext.firstSegment);
    EXPECT_FALSE(capturedContext.lastSegment);
}
} // namespace
