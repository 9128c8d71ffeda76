// INQUIRY, READ CAPACITY, TEST UNIT READY, REQUEST SENSE, REPORT LUNS, REPORT SUPPORTED OPERATION
// CODES and READ MEDIA SERIAL NUMBER against a simulated SAS disk: the CDBs as SPC-5 and SBC-4 lay
// them out, the copy of the standard INQUIRY data, and what the VPD and supported-opcode
// rejections teach the record.
#include "scsi_cmds_identify.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bit_manip.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
// Runs the identify-type command builders against a simulated SAS disk and checks what goes over
// the wire, which calls are refused before sending, and what the device record learns from answers
// and rejections. A test presets fields of the record or queues a fault, issues a command on the
// shared device, then reads the return code, the log of sent commands and the record. Faults must
// be queued just before the command they are meant for, since a one-shot fault is spent by the
// first command that matches it. The learning tests depend on the counters and flags starting out
// clear.
class ScsiIdentifyCmds : public ScsiCmdsSimFixture
{
  protected:
    // Returned by reference, so a test can both preset a flag and read back what the command under
    // test changed in the live record.
    tScsiHacks& hacks() { return device.driveInfo.passthroughHacks.scsiHacks; }

    // The page data goes into a local buffer and is dropped: callers look only at the return code
    // and at the counters and flags in hacks().
    eReturnValues vpd_Inquiry(uint8_t page)
    {
        uint8_t data[64] = {};
        return scsi_Inquiry(&device, data, sizeof(data), page, true, false);
    }
};

// Matches INQUIRY commands with EVPD set.
SimFault on_Vpd_Inquiry()
{
    // The null and size checks come first because byte 1 is read next. 12 01 83 matches and so
    // does 12 03 (EVPD with CmdDt), while a standard INQUIRY, 12 00, passes by and leaves a
    // one-shot fault unspent.
    return SimFault::when([](const SimFaultView& view) {
        return view.cdb != nullptr && view.cdb->size() >= 2 && (*view.cdb)[0] == 0x12 && ((*view.cdb)[1] & 0x01);
    });
}

// Table test for the CDB layouts. Multi-byte fields are most significant byte first, so the VPD
// row's length 1FCh must appear as 01 FC in bytes 3 and 4. The length told to the OS is checked
// apart from the one in the CDB, because the two differ when a field is too narrow: 12345h travels
// as 2345h.
TEST_F(ScsiIdentifyCmds, CdbsDirectionsAndLengthsFollowTheStandard)
{
    // Each row gives a label, the call, the exact CDB, the data direction, the transfer length and
    // the texts that go with the command. A row without data needs both SG_DXFER_NONE and length
    // 0.
    const std::vector<ScsiCdbCase> cases = {
        {"standard INQUIRY",
         [](tDevice* d, uint8_t* b) { return scsi_Inquiry(d, b, 36, 0, false, false); },
         {0x12, 0x00, 0x00, 0x00, 0x24, 0x00},
         SG_DXFER_FROM_DEV,
         36,
         "Sending SCSI Inquiry",
         "Inquiry"},
        {"VPD INQUIRY",
         [](tDevice* d, uint8_t* b) { return scsi_Inquiry(d, b, 0x1FC, 0x83, true, false); },
         {0x12, 0x01, 0x83, 0x01, 0xFC, 0x00},
         SG_DXFER_FROM_DEV,
         0x1FC,
         "Sending SCSI Inquiry, VPD = 83h",
         "Inquiry"},
        {"CmdDt INQUIRY",
         [](tDevice* d, uint8_t* b) { return scsi_Inquiry(d, b, 22, 0x28, false, true); },
         {0x12, 0x02, 0x28, 0x00, 0x16, 0x00},
         SG_DXFER_FROM_DEV,
         22,
         "Sending SCSI Inquiry, CmdDt = 28h",
         "Inquiry"},
        // The allocation length field holds 16 bits; the transfer keeps the whole length.
        {"INQUIRY longer than 16 bits",
         [](tDevice* d, uint8_t* b) { return scsi_Inquiry(d, b, 0x12345, 0x00, true, false); },
         {0x12, 0x01, 0x00, 0x23, 0x45, 0x00},
         SG_DXFER_FROM_DEV,
         0x12345,
         "Sending SCSI Inquiry, VPD = 00h",
         "Inquiry"},
        {"INQUIRY of length 0",
         [](tDevice* d, uint8_t* b) { return scsi_Inquiry(d, b, 0, 0, false, false); },
         {0x12, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Inquiry",
         "Inquiry"},
        {"READ CAPACITY (10)",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Capacity_10(d, b, 8); },
         {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_FROM_DEV,
         8,
         "Sending SCSI Read Capacity 10 command",
         "Read Capacity 10"},
        {"READ CAPACITY (10) without a buffer",
         [](tDevice* d, uint8_t*) { return scsi_Read_Capacity_10(d, nullptr, 8); },
         {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Read Capacity 10 command",
         "Read Capacity 10"},
        {"READ CAPACITY (16)",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Capacity_16(d, b, 32); },
         {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x20, 0, 0},
         SG_DXFER_FROM_DEV,
         32,
         "Sending SCSI Read Capacity 16 command",
         "Read Capacity 16"},
        {"TEST UNIT READY",
         [](tDevice* d, uint8_t*) { return scsi_Test_Unit_Ready(d, nullptr); },
         {0x00, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Test Unit Ready",
         "Test Unit Ready"},
        // The CDB asks for at most 252 bytes; the transfer keeps the caller's length.
        {"REQUEST SENSE of 512 bytes",
         [](tDevice* d, uint8_t* b) { return scsi_Request_Sense_Cmd(d, false, b, 512); },
         {0x03, 0x00, 0x00, 0x00, 0xFC, 0x00},
         SG_DXFER_FROM_DEV,
         512,
         "Sending SCSI Request Sense Command",
         "Request Sense"},
        {"REQUEST SENSE, descriptor format",
         [](tDevice* d, uint8_t* b) { return scsi_Request_Sense_Cmd(d, true, b, 18); },
         {0x03, 0x01, 0x00, 0x00, 0x12, 0x00},
         SG_DXFER_FROM_DEV,
         18,
         "Sending SCSI Request Sense Command",
         "Request Sense"},
        {"REPORT LUNS",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Luns(d, 0x02, 0x1000, b); },
         {0xA0, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x1000,
         "Sending SCSI Report LUNs",
         "Report LUNs"},
        {"REPORT SUPPORTED OPERATION CODES",
         [](tDevice* d, uint8_t* b) {
             // Byte 2 combines two arguments: RCTD is bit 7 and the options are bits 2:0, so true
             // and 2 give 80h | 02h = 82h. In the next row F9h & 07h leaves 1, which shows that
             // stray high option bits cannot switch RCTD on.
             return scsi_Report_Supported_Operation_Codes(d, true, 2, 0x9E, 0x0010, 0x200, b);
         },
         {0xA3, 0x0C, 0x82, 0x9E, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x200,
         "Requesting SCSI Supported Op Codes",
         "Supported Op Codes"},
        {"REPORT SUPPORTED OPERATION CODES, options cut to 3 bits",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Supported_Operation_Codes(d, false, 0xF9, 0x28, 0, 0x20, b); },
         {0xA3, 0x0C, 0x01, 0x28, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x20,
         "Requesting SCSI Supported Op Codes",
         "Supported Op Codes"},
        {"READ MEDIA SERIAL NUMBER",
         [](tDevice* d, uint8_t* b) { return scsi_Read_Media_Serial_Number(d, 0x00020344, b); },
         {0xAB, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x44, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x00020344,
         "Sending SCSI Read Media Serial Number",
         "Read Media Serial Number"},
    };
    // The rows hand the helper's buffer on with their own lengths, up to 20344h (131,908) bytes
    // for READ MEDIA SERIAL NUMBER, so a longer row must still fit that buffer.
    check_Cdb_Cases(device, log(), cases);
}

TEST_F(ScsiIdentifyCmds, DeviceDefaultTimeoutLengthensTheCommand)
{
    // The default is in seconds and the sent record in milliseconds, so 40 becomes 40000. It has
    // to exceed the builder's own time-out, or the lengthening would not show.
    device.driveInfo.defaultTimeout = 40;
    EXPECT_EQ(SUCCESS, scsi_Test_Unit_Ready(&device, nullptr));
    EXPECT_EQ(40000u, only_Sent().timeoutMs);
}

TEST_F(ScsiIdentifyCmds, NullDeviceIsRefusedByEveryBuilder)
{
    // The lambdas hide the differing signatures, so one helper can pass a null device to all of
    // them. Their other arguments are ordinary ones, which leaves the device as the only ground
    // for refusal.
    check_Null_Device_Refused(log(), {
                                         [](tDevice* d, uint8_t* b) { return scsi_Inquiry(d, b, 36, 0, false, false); },
                                         [](tDevice* d, uint8_t* b) { return scsi_Read_Capacity_10(d, b, 8); },
                                         [](tDevice* d, uint8_t* b) { return scsi_Read_Capacity_16(d, b, 32); },
                                         [](tDevice* d, uint8_t*) { return scsi_Test_Unit_Ready(d, nullptr); },
                                         [](tDevice* d, uint8_t* b) { return scsi_Request_Sense_Cmd(d, false, b, 18); },
                                         [](tDevice* d, uint8_t* b) { return scsi_Report_Luns(d, 0, 16, b); },
                                         [](tDevice* d, uint8_t* b) {
                                             return scsi_Report_Supported_Operation_Codes(d, false, 0, 0, 0, 64, b);
                                         },
                                         [](tDevice* d, uint8_t* b) { return scsi_Read_Media_Serial_Number(d, 64, b); },
                                     });
}

TEST_F(ScsiIdentifyCmds, RequestSenseWithoutBufferIsRefusedAfterItsAnnouncement)
{
    // The announcement is printed only at a high enough verbosity, and it is the evidence here
    // that the buffer check comes after it.
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    eReturnValues ret = SUCCESS;
    // Only the one call runs under the capture, so the text compared below is all its own. The
    // result starts as SUCCESS so that a call that never ran could not pass for a refusal.
    std::string out = scsi_Cmds_Stdout_Of([&] { ret = scsi_Request_Sense_Cmd(&device, false, nullptr, 18); });
    EXPECT_EQ(BAD_PARAMETER, ret);
    EXPECT_EQ("Sending SCSI Request Sense Command\n", out);
    EXPECT_TRUE(sent().empty()) << log().text();
}

// A null buffer with a non-zero length is an error for these two builders. READ CAPACITY (10)
// differs: its row in the CDB table turns the same combination into a command without data.
TEST_F(ScsiIdentifyCmds, NullBufferWithLengthReachesTheSendCoreRefusal)
{
    EXPECT_EQ(BAD_PARAMETER, scsi_Report_Luns(&device, 0, 16, nullptr));
    EXPECT_EQ(BAD_PARAMETER, scsi_Inquiry(&device, nullptr, 36, 0, false, false));
    EXPECT_TRUE(sent().empty()) << log().text();
}

TEST_F(ScsiIdentifyCmds, StandardInquiryKeepsUpTo96BytesInTheRecord)
{
    // The number kept is the smaller of the length asked for and 96: 36 bytes give 36, 255 bytes
    // give 96.
    struct Case
    {
        uint32_t length;
        size_t kept;
    };
    for (const Case& row : {Case{36, 36}, Case{255, 96}})
    {
        SCOPED_TRACE(row.length);
        // The EEh filling marks bytes the command did not write. After the 36-byte INQUIRY, bytes
        // 0 to 35 must equal the disk's answer and those from 36 on must still be EEh.
        memset(device.driveInfo.inquiryData, 0xEE, sizeof(device.driveInfo.inquiryData));
        std::vector<uint8_t> data(row.length);
        ASSERT_EQ(SUCCESS, scsi_Inquiry(&device, data.data(), row.length, 0, false, false));
        // The expected bytes come from the disk model and not from the caller's buffer, so a wrong
        // transfer cannot agree with itself. The second row indexes this answer up to byte 95.
        const std::vector<uint8_t> answer = drive->unit().standard_Inquiry();
        for (size_t i = 0; i < INQUIRY_DATA_SIZE; ++i)
        {
            const uint8_t expected = i < row.kept ? answer[i] : 0xEE;
            ASSERT_EQ(expected, device.driveInfo.inquiryData[i]) << "byte " << i;
        }
        EXPECT_EQ(7, device.driveInfo.scsiVersion);
    }
}

// Here the caller's buffer is the record's own copy, so source and destination coincide. The data
// must survive that, and the version must still be taken from it.
TEST_F(ScsiIdentifyCmds, InquiryIntoTheRecordsOwnCopySetsTheVersion)
{
    ASSERT_EQ(SUCCESS, scsi_Inquiry(&device, device.driveInfo.inquiryData, INQUIRY_DATA_SIZE, 0, false, false));
    // Byte 8 is the first byte of the vendor identification, so a match shows that the disk's
    // answer arrived and was not cleared afterwards.
    EXPECT_EQ(drive->unit().standard_Inquiry()[8], device.driveInfo.inquiryData[8]);
    EXPECT_EQ(7, device.driveInfo.scsiVersion);
}

TEST_F(ScsiIdentifyCmds, OnlyASuccessfulStandardInquiryTouchesTheCopy)
{
    // 99 is a marker that none of the three commands below could produce, so finding it at the end
    // proves that the version was left alone.
    device.driveInfo.scsiVersion = 99;
    uint8_t data[64] = {};
    // A VPD page, a failed standard INQUIRY, and one too short to hold the version byte.
    ASSERT_EQ(SUCCESS, scsi_Inquiry(&device, data, sizeof(data), 0x80, true, false));
    // Queued only after the VPD INQUIRY has succeeded: the fault matches any opcode 12h and would
    // otherwise be spent on that command.
    faults().add(SimFault::on_Opcode(0x12).check_Condition(0x04, 0x44, 0x00).once());
    EXPECT_NE(SUCCESS, scsi_Inquiry(&device, data, sizeof(data), 0, false, false));
    // The version is byte 2, the third byte, so a 2-byte answer ends just before it. The command
    // itself still succeeds.
    EXPECT_EQ(SUCCESS, scsi_Inquiry(&device, data, 2, 0, false, false));
    EXPECT_EQ(99, device.driveInfo.scsiVersion);
    EXPECT_EQ(0, device.driveInfo.inquiryData[8]) << "only the 2 bytes of the short INQUIRY are kept";
}

TEST_F(ScsiIdentifyCmds, VersionByteGivesTheScsiVersion)
{
    struct Case
    {
        uint8_t versionByte;
        uint8_t scsiVersion;
    };
    // Some values are mapped and the rest pass through unchanged. 83h becomes 3, 43h becomes 3 and
    // 8Bh becomes 11, as if the top two bits were dropped, but 80h becomes 2 and not 0. 85h stays
    // 133 and 45h stays 69, so masking every value would break those rows.
    const Case cases[] = {{0x06, 6},   {0x80, 2}, {0x81, 1},    {0x82, 2},    {0x83, 3},
                          {0x84, 4},   {0x43, 3}, {0x0A, 10},   {0x8B, 11},   {0x4C, 12},
                          {0x85, 133}, {0x00, 0}, {0x45, 0x45}, {0x0D, 0x0D}, {0x07, 7}};
    for (const Case& row : cases)
    {
        SCOPED_TRACE(static_cast<int>(row.versionByte));
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = row.versionByte;
        // The version byte is part of the disk's configuration, so each row opens a disk of its
        // own before the INQUIRY.
        open_Disk(config);
        uint8_t data[36] = {};
        ASSERT_EQ(SUCCESS, scsi_Inquiry(&device, data, sizeof(data), 0, false, false));
        EXPECT_EQ(row.scsiVersion, device.driveInfo.scsiVersion);
    }
}

TEST_F(ScsiIdentifyCmds, SupportedPagesListRefusedMeansNoVpdPagesAtOnce)
{
    // Page 00h lists the pages a device supports, so with no VPD success on record a single
    // refusal of it is enough to set noVpdPages. Other pages need five.
    faults().add(on_Vpd_Inquiry().invalid_Opcode().once());
    EXPECT_NE(SUCCESS, vpd_Inquiry(0x00));
    EXPECT_TRUE(hacks().noVpdPages);
    EXPECT_EQ(1, hacks().vpdInquiryFailureCount);
}

TEST_F(ScsiIdentifyCmds, SupportedPagesListRefusedWithUnitSerialNumberKnownIsOnlyCounted)
{
    // A known unit serial number speaks for VPD support, so the same refusal of page 00h raises
    // the count to 1 but must not set the flag.
    hacks().unitSerialNumberAvailable = true;
    faults().add(on_Vpd_Inquiry().invalid_Opcode().once());
    EXPECT_NE(SUCCESS, vpd_Inquiry(0x00));
    EXPECT_FALSE(hacks().noVpdPages);
    EXPECT_EQ(1, hacks().vpdInquiryFailureCount);
}

TEST_F(ScsiIdentifyCmds, OtherPagesTakeTheFifthRefusalWithoutSuccess)
{
    // Without once() the fault stays in force and answers all five INQUIRY commands below.
    faults().add(on_Vpd_Inquiry().invalid_Opcode());
    // Pins the threshold from below: counts 1 to 4 leave the flag clear, and only the fifth
    // refusal, after the loop, sets it.
    for (int i = 1; i <= 4; ++i)
    {
        EXPECT_NE(SUCCESS, vpd_Inquiry(0x80));
        EXPECT_FALSE(hacks().noVpdPages) << "after refusal " << i;
    }
    EXPECT_NE(SUCCESS, vpd_Inquiry(0x80));
    EXPECT_TRUE(hacks().noVpdPages);
    EXPECT_EQ(5, hacks().vpdInquiryFailureCount);
}

TEST_F(ScsiIdentifyCmds, OneVpdSuccessKeepsThePagesForGood)
{
    // This success has to come before the fault is queued. Its count of 1 is what disarms both
    // refusal rules tested below.
    ASSERT_EQ(SUCCESS, vpd_Inquiry(0x80));
    EXPECT_EQ(1, hacks().vpdInquirySuccessCount);
    // Page 00h and page 80h refusals alike: the device has shown it answers VPD pages.
    faults().add(on_Vpd_Inquiry().check_Condition(0x05, 0x24, 0x00));
    // The first pass asks for page 00h, which would set the flag at once on an untried device, and
    // the seven that follow take the count past five. The flag must hold out against both.
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(SUCCESS, vpd_Inquiry(i == 0 ? 0x00 : 0xB0));
    EXPECT_FALSE(hacks().noVpdPages);
    EXPECT_EQ(8, hacks().vpdInquiryFailureCount);
}

TEST_F(ScsiIdentifyCmds, EvpdBitRefusedByFieldPointerMeansNoVpdPages)
{
    // The simulated disk's own answer to a reserved bit is a field pointer; script the EVPD one.
    faults().add(on_Vpd_Inquiry().check_Condition(0x05, 0x24, 0x00).field_Pointer(true, 1, 0).once());
    // The pointer names CDB byte 1, bit 0, which is EVPD itself. Page 83h is asked for so that the
    // rule for a refused page 00h cannot be what sets the flag.
    EXPECT_NE(SUCCESS, vpd_Inquiry(0x83));
    EXPECT_TRUE(hacks().noVpdPages);
    // The pointer settles the matter without counting, so both counters stay at 0.
    EXPECT_EQ(0, hacks().vpdInquiryFailureCount);
    EXPECT_EQ(0, hacks().vpdInquirySuccessCount);
}

TEST_F(ScsiIdentifyCmds, FieldPointerElsewhereOrWithCmdDtTeachesNothing)
{
    // EVPD with CmdDt: the simulated disk refuses CmdDt at byte 1 itself.
    uint8_t data[64] = {};
    // Byte 1 is 03h here. The refusal falls on the byte that holds EVPD, but CmdDt is the cause,
    // so it says nothing about VPD support.
    EXPECT_NE(SUCCESS, scsi_Inquiry(&device, data, sizeof(data), 0x00, true, true));
    // A pointer at the page code.
    faults().add(on_Vpd_Inquiry().check_Condition(0x05, 0x24, 0x00).field_Pointer(true, 2).once());
    // Page 00h is the strictest choice, since a plain refusal of it would set the flag at once. A
    // pointer at byte 2 must not even be counted.
    EXPECT_NE(SUCCESS, vpd_Inquiry(0x00));
    // Not an ILLEGAL REQUEST at all.
    faults().add(on_Vpd_Inquiry().check_Condition(0x02, 0x04, 0x01).once());
    // NOT READY describes a passing state of the device and not its abilities, so this failure
    // stays uncounted too.
    EXPECT_NE(SUCCESS, vpd_Inquiry(0x00));
    EXPECT_FALSE(hacks().noVpdPages);
    EXPECT_EQ(0, hacks().vpdInquiryFailureCount);
    EXPECT_EQ(0, hacks().vpdInquirySuccessCount);
}

TEST_F(ScsiIdentifyCmds, VpdCountersStopAt255)
{
    // Starting at 254 reaches the limit in one step: 255, then 255 twice more. A counter that
    // wrapped to 0 would make a device that answers VPD pages look like one that never did.
    hacks().vpdInquirySuccessCount = 254;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(SUCCESS, vpd_Inquiry(0x80));
    EXPECT_EQ(255, hacks().vpdInquirySuccessCount);

    // The failure half runs second because its fault has no once() and would spoil the successes
    // above.
    hacks().vpdInquiryFailureCount = 254;
    faults().add(on_Vpd_Inquiry().invalid_Opcode());
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(SUCCESS, vpd_Inquiry(0x80));
    EXPECT_EQ(255, hacks().vpdInquiryFailureCount);
}

TEST_F(ScsiIdentifyCmds, TestUnitReadyFillsTheStatusRecordKeepingItsFormat)
{
    // Fixed format: NOT READY, 04h/01h, FRU 5Ah.
    faults().add(SimFault::on_Opcode(0x00)
                     .raw_Sense({0x70, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01,
                                 0x5A, 0x00, 0x00, 0x00})
                     .once());
    // The format starts as ABh, which the sense data does not contain, so finding it afterwards
    // shows the field was left alone. The other fields start at 0 and must come from sense bytes
    // 2, 12, 13 and 14.
    scsiStatus status = {0xAB, 0, 0, 0, 0};
    EXPECT_NE(SUCCESS, scsi_Test_Unit_Ready(&device, &status));
    EXPECT_EQ(0xAB, status.format);
    EXPECT_EQ(0x02, status.senseKey);
    EXPECT_EQ(0x04, status.asc);
    EXPECT_EQ(0x01, status.ascq);
    EXPECT_EQ(0x5A, status.fru);

    // The fault is spent, so this call succeeds. The same record is passed in without a reset,
    // which shows that a success clears the old sense key and ASC.
    EXPECT_EQ(SUCCESS, scsi_Test_Unit_Ready(&device, &status));
    EXPECT_EQ(0, status.senseKey);
    EXPECT_EQ(0, status.asc);
}

TEST_F(ScsiIdentifyCmds, SupportedOpcodesInvalidFieldWithoutPointerDropsTheFormUsed)
{
    struct Case
    {
        uint8_t options;
        bool allKept;
        bool singleKept;
    };
    // Option 0 asks for the list of all commands, while 1 and 3 ask about a single one. A refusal
    // therefore clears only the flag of the form that was used.
    for (const Case& row : {Case{1, true, false}, Case{0, false, true}, Case{3, true, false}})
    {
        SCOPED_TRACE(static_cast<int>(row.options));
        // Both flags are set again for each row because the row before has cleared one of them.
        hacks().reportAllOpcodes = true;
        hacks().reportSingleOpcodes = true;
        faults().add(SimFault::on_Opcode(0xA3).check_Condition(0x05, 0x24, 0x00).once());
        uint8_t data[64] = {};
        EXPECT_NE(SUCCESS, scsi_Report_Supported_Operation_Codes(&device, false, row.options, 0x28, 0, 64, data));
        EXPECT_EQ(row.allKept, hacks().reportAllOpcodes);
        EXPECT_EQ(row.singleKept, hacks().reportSingleOpcodes);
        // The command itself was recognised, only a field in it was refused, so it must not be
        // written off as a whole.
        EXPECT_FALSE(hacks().noReportOpcodes);
    }
}

TEST_F(ScsiIdentifyCmds, SupportedOpcodesInvalidOpcodeMeansNoReportOpcodes)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // The disk now rejects opcode A3h outright instead of a field within the CDB.
    config.unsupportedOpcodes.insert(0xA3);
    open_Disk(config);
    // Set after the disk is opened, so nothing done while opening it can alter the starting state.
    hacks().reportAllOpcodes = true;
    hacks().reportSingleOpcodes = true;
    uint8_t data[64] = {};
    EXPECT_NE(SUCCESS, scsi_Report_Supported_Operation_Codes(&device, false, 0, 0, 0, 64, data));
    // The two form flags keep their values, so on their own they do not tell whether the command
    // works: noReportOpcodes has to be consulted as well.
    EXPECT_TRUE(hacks().noReportOpcodes);
    EXPECT_TRUE(hacks().reportAllOpcodes);
    EXPECT_TRUE(hacks().reportSingleOpcodes);
}

TEST_F(ScsiIdentifyCmds, SupportedOpcodesFieldPointerAtByte2)
{
    struct Case
    {
        const char* label;
        bool rctd;
        uint16_t byte;
        int bit; // -1: no bit pointer
        bool singleKept;
    };
    // Byte 2 holds RCTD in bit 7 and the reporting options in bits 2:0. A pointer at bit 2 blames
    // the options and drops the single form, one at bit 7 blames RCTD and keeps it. Without a bit
    // number the blame is clear only if RCTD was not sent, since the options are then all that
    // byte 2 carries. Byte 3 is the requested opcode and says nothing about the form.
    const Case cases[] = {
        {"reporting options bit, with RCTD", true, 2, 2, false},
        {"RCTD bit, with RCTD", true, 2, 7, true},
        {"no bit pointer, with RCTD", true, 2, -1, true},
        {"no bit pointer, without RCTD", false, 2, -1, false},
        {"another byte", false, 3, -1, true},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        // Restored for each row, or a row that expects the flag to be kept would fail after one
        // that cleared it.
        hacks().reportSingleOpcodes = true;
        faults().add(
            SimFault::on_Opcode(0xA3).check_Condition(0x05, 0x24, 0x00).field_Pointer(true, row.byte, row.bit).once());
        uint8_t data[64] = {};
        EXPECT_NE(SUCCESS, scsi_Report_Supported_Operation_Codes(&device, row.rctd, 1, 0x28, 0, 64, data));
        EXPECT_EQ(row.singleKept, hacks().reportSingleOpcodes);
    }
}

TEST_F(ScsiIdentifyCmds, SupportedOpcodesReservedOptionsRefusedByTheDisk)
{
    // Reporting options 5 are reserved; the simulated disk points at byte 2 bit 2 itself.
    hacks().reportSingleOpcodes = true;
    // Set so that the last check can show that the refusal costs only the single form.
    hacks().reportAllOpcodes = true;
    uint8_t data[64] = {};
    // RCTD and options 5 make byte 2 85h. RCTD is set, so the flag falls only because the pointer
    // names a bit of the options.
    EXPECT_NE(SUCCESS, scsi_Report_Supported_Operation_Codes(&device, true, 5, 0x28, 0, 64, data));
    EXPECT_FALSE(hacks().reportSingleOpcodes);
    EXPECT_TRUE(hacks().reportAllOpcodes);
}

TEST_F(ScsiIdentifyCmds, SupportedOpcodesAnswerReachesTheCaller)
{
    uint8_t data[64] = {};
    ASSERT_EQ(SUCCESS, scsi_Report_Supported_Operation_Codes(&device, false, 1, 0x28, 0, sizeof(data), data));
    // The mask keeps the three-bit support field and leaves out the other bits of byte 1, which
    // may be set without affecting the result.
    EXPECT_EQ(0x03, data[1] & 0x07) << "READ (10) is supported as the standard says";
    EXPECT_EQ(0x28, data[4]) << "the CDB usage data starts with the opcode";
}

TEST_F(ScsiIdentifyCmds, ReadCapacityAnswersReachTheCaller)
{
    uint8_t ten[8] = {};
    ASSERT_EQ(SUCCESS, scsi_Read_Capacity_10(&device, ten, sizeof(ten)));
    // The expected values are read from the configuration of the open disk, so the test holds for
    // other sizes as well.
    const SimScsiDiskConfig& config = drive->disk().config();
    // The cast drops the upper 32 bits, so this comparison needs a disk whose last LBA fits the
    // 10-byte command. For a larger one READ CAPACITY (10) reports FFFFFFFFh.
    EXPECT_EQ(static_cast<uint32_t>(config.maxLba), bytes_To_Uint32(ten[0], ten[1], ten[2], ten[3]));
    EXPECT_EQ(config.logicalBlockSize, bytes_To_Uint32(ten[4], ten[5], ten[6], ten[7]));
    uint8_t sixteen[32] = {};
    ASSERT_EQ(SUCCESS, scsi_Read_Capacity_16(&device, sixteen, sizeof(sixteen)));
    // The upper half is widened to 64 bits before the shift, because shifting a 32-bit value by 32
    // is undefined. Bytes 0 to 3 are the upper half and bytes 4 to 7 the lower.
    const uint64_t maxLba =
        (static_cast<uint64_t>(bytes_To_Uint32(sixteen[0], sixteen[1], sixteen[2], sixteen[3])) << 32) |
        bytes_To_Uint32(sixteen[4], sixteen[5], sixteen[6], sixteen[7]);
    EXPECT_EQ(config.maxLba, maxLba);
}
} // namespace
