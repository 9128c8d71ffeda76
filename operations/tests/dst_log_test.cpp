// The self-test log of each protocol: ring walks over one and several pages, the ATA sense
// table, indexes outside the log, the error LBA of the newest test, and the printer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dst.h"
#include "health_sim_fixture.h"

namespace
{
// Stands for "no address" in both places the tests look: the failingLBA of a log entry and the LBA
// written by get_Error_LBA_From_DST_Log. ATA addresses have at most 48 bits, so no real one can
// equal it.
constexpr uint64_t NONE = UINT64_MAX;

// The helpers work on whichever drive the test opened last, so an open call has to come before
// read_Log or log_Results. Opening again starts with an empty log, which lets loops reuse one test
// body for several configurations.
class DstLog : public HealthSimFixture
{
  protected:
    // Reads the log afresh on each call and returns a copy, so a log read earlier keeps its old
    // contents when more results are added. The structure is zeroed first, so a refused read
    // leaves zero entries and not stack garbage.
    selfTestLog read_Log(eReturnValues expected = SUCCESS)
    {
        selfTestLog log;
        std::memset(&log, 0, sizeof(log));
        // EXPECT and not ASSERT, because googletest's fatal assertions can be used only in
        // functions that return void.
        EXPECT_EQ(expected, get_DST_Log_Entries(&device, &log));
        return log;
    }
    // The hours of each entry, newest first (the tests number their results by hours).
    static std::vector<uint64_t> hours_Of(const selfTestLog& log)
    {
        std::vector<uint64_t> hours;
        for (uint32_t i = 0; i < log.numberOfEntries; ++i)
            hours.push_back(log.entry[i].powerOnHours);
        return hours;
    }
    // Results 1..count as the drive logged them, oldest first (the hours tell them apart).
    void log_Results(unsigned count)
    {
        // Numbering starts at 1 on each call. A second call on the same drive therefore repeats
        // hours already in the log, and the tests must tell the two batches apart by position.
        for (unsigned n = 1; n <= count; ++n)
            ata().add_Self_Test_Log_Entry(0x01, 0x00, 0, static_cast<uint16_t>(n));
    }
};

TEST_F(DstLog, OnePageExtendedLogWalksBackFromTheIndexAndWraps)
{
    open_Ata();
    log_Results(22); // 19 descriptors: results 4..22 remain, 22 at descriptor 3
    selfTestLog log = read_Log();
    EXPECT_EQ(DST_LOG_TYPE_ATA, log.logType);
    // Descriptors 3, 2 and 1 hold 22, 21 and 20. The walk then wraps to descriptor 19, which still
    // holds result 19, and goes down to descriptor 4 with result 4. Results 1 to 3 were
    // overwritten.
    EXPECT_EQ((std::vector<uint64_t>{22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}),
              hours_Of(log));
}

TEST_F(DstLog, ThreePageExtendedLogCrossesPages)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // Three pages of 19 descriptors make a ring of 57.
    config.extendedSelfTestLogPages = 3;
    open_Ata(config);
    log_Results(20); // index 20: page 1, first descriptor; then page 0's last (descriptor 19)
    selfTestLog log = read_Log();
    ASSERT_EQ(20u, log.numberOfEntries);
    EXPECT_EQ(20u, log.entry[0].powerOnHours);
    EXPECT_EQ(19u, log.entry[1].powerOnHours);
    EXPECT_EQ(1u, log.entry[19].powerOnHours);
    // The index is now 60 - 57 = 3, so the read takes descriptors 3, 2 and 1 of the first page and
    // then wraps to the end of the last page. The hours restart at 1 in this batch: the newest is
    // 40 and the 21st is 40 - 20 = 20.
    log_Results(40); // 60 results in a ring of 57: the newest 21 are read
    log = read_Log();
    ASSERT_EQ(21u, log.numberOfEntries);
    EXPECT_EQ(40u, log.entry[0].powerOnHours);
    EXPECT_EQ(20u, log.entry[20].powerOnHours);
}

TEST_F(DstLog, SmartLogWithoutGeneralPurposeLogging)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // Without general purpose logging the results come from SMART log 06h, whose ring holds 21
    // descriptors. Of 33 results the first 12 are overwritten, which leaves 33 down to 13.
    config.gpl = false;
    open_Ata(config);
    log_Results(33); // 21 descriptors: index 12
    selfTestLog log = read_Log();
    ASSERT_EQ(21u, log.numberOfEntries);
    EXPECT_EQ(33u, log.entry[0].powerOnHours);
    EXPECT_EQ(13u, log.entry[20].powerOnHours);
}

// The SMART self-test log comes with the self-test, not with error logging: QEMU's drives have
// the one without the other and refuse the SMART log directory. A drive with neither has no log.
TEST_F(DstLog, SmartLogOfADriveWithoutErrorLogging)
{
    // Aborts SMART READ LOG (B0h/D5h) for address 00h, the directory, and lets other log addresses
    // through, so the self-test log itself stays readable. The fault belongs to the open drive and
    // must be added again after each open_Ata.
    const auto refuseDirectory = [this] {
        ata().faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                               return tf.command == 0xB0 && (tf.feature & 0xFF) == 0xD5 && tf.lba_Low() == 0x00;
                           }).abort());
    };
    SimAtaDriveConfig config = health_Ata_Config();
    config.gpl = false;
    config.smartErrorLog = false;
    // Both passes expect the same entries: a refused directory must not be taken as proof that the
    // self-test log is missing.
    for (bool refused : {false, true})
    {
        SCOPED_TRACE(refused);
        open_Ata(config);
        if (refused)
            refuseDirectory();
        log_Results(2);
        selfTestLog log = read_Log();
        EXPECT_EQ(DST_LOG_TYPE_ATA, log.logType);
        EXPECT_EQ((std::vector<uint64_t>{2, 1}), hours_Of(log));
    }

    // Now the identify bit is clear and the capability byte lacks bit 4, the self-test bit. With
    // the directory refused as well, nothing vouches for a log, and the read reports NOT_SUPPORTED
    // instead of an empty log.
    config.smartSelfTest = false;
    config.smartDataBytes[367] = 0x01; // off-line immediate only
    open_Ata(config);
    refuseDirectory();
    read_Log(NOT_SUPPORTED);
}

TEST_F(DstLog, AnIndexOutsideTheLogGivesAnEmptyLog)
{
    for (bool gpl : {true, false})
    {
        SCOPED_TRACE(gpl);
        SimAtaDriveConfig config = health_Ata_Config();
        config.gpl = gpl;
        open_Ata(config);
        log_Results(5);
        // Log 07h is the extended log read with general purpose logging, 06h its SMART
        // counterpart. An index of 255 lies beyond both rings, of 19 and 21 descriptors. The read
        // still succeeds and sets the type, but follows no descriptor.
        ata().set_Self_Test_Log_Index(gpl ? 0x07 : 0x06, 255);
        selfTestLog log = read_Log();
        EXPECT_EQ(DST_LOG_TYPE_ATA, log.logType);
        EXPECT_EQ(0u, log.numberOfEntries);
        // Index 0 means that no test was logged, so the five descriptors still on the drive must
        // not be reported.
        ata().set_Self_Test_Log_Index(gpl ? 0x07 : 0x06, 0);
        EXPECT_EQ(0u, read_Log().numberOfEntries);
        // With -1 the five results are read again, which shows that the forced index had hidden
        // them and not erased them.
        ata().set_Self_Test_Log_Index(gpl ? 0x07 : 0x06, -1);
        EXPECT_EQ(5u, read_Log().numberOfEntries);
    }
}

TEST_F(DstLog, AtaStatusesTranslateToSense)
{
    struct Row
    {
        uint8_t status;
        uint8_t key, asc, ascq;
        uint64_t lba; // as the log read gives it
    };
    // The high nibble of the status picks the sense: 1 to 3 give key 0Bh, 7 gives 03h, and 4, 5, 6
    // and 8 give 04h, each with 40h and 80h plus the nibble, so 70h becomes 03/40/87. All rows are
    // logged with LBA 1000, but a pass (00h) and a running test (F9h) must lose it. 90h has no
    // sense and keeps its LBA.
    const Row rows[] = {
        {0x00, 0, 0, 0, NONE},          {0xF9, 0, 0, 0, NONE},          {0x10, 0x0B, 0x40, 0x81, 1000},
        {0x20, 0x0B, 0x40, 0x82, 1000}, {0x30, 0x0B, 0x40, 0x83, 1000}, {0x40, 0x04, 0x40, 0x84, 1000},
        {0x50, 0x04, 0x40, 0x85, 1000}, {0x60, 0x04, 0x40, 0x86, 1000}, {0x70, 0x03, 0x40, 0x87, 1000},
        {0x80, 0x04, 0x40, 0x88, 1000}, {0x90, 0, 0, 0, 1000},
    };
    open_Ata();
    for (const Row& row : rows)
        ata().add_Self_Test_Log_Entry(0x02, row.status, 1000, 1);
    // All 48 bits set mean that the drive gave no address. Being added last, this result becomes
    // entry 0 and moves the table rows to entries 1 to 11.
    ata().add_Self_Test_Log_Entry(0x02, 0x70, 0xFFFFFFFFFFFFULL, 1); // no LBA
    selfTestLog log = read_Log();
    ASSERT_EQ(12u, log.numberOfEntries);
    EXPECT_EQ(NONE, log.entry[0].failingLBA);
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i)
    {
        // The log is newest first while the rows were added in table order, so the table is read
        // backwards: for i = 0, entry 1 is matched with row 10, status 90h.
        const Row& row = rows[sizeof(rows) / sizeof(rows[0]) - 1 - i];
        const selfTestLogEntry& entry = log.entry[i + 1];
        SCOPED_TRACE(static_cast<int>(row.status));
        EXPECT_EQ(row.status, entry.status);
        EXPECT_EQ(0x02u, entry.selfTestCode);
        EXPECT_EQ(row.key, entry.statusInfo.sense.senseKey);
        EXPECT_EQ(row.asc, entry.statusInfo.sense.asc);
        EXPECT_EQ(row.ascq, entry.statusInfo.sense.ascq);
        EXPECT_EQ(row.lba, entry.failingLBA);
    }
}

TEST_F(DstLog, ErrorLbaOnlyForAReadFailureOfTheNewestTestOnTheDrive)
{
    struct Row
    {
        uint8_t status;
        uint64_t lba;
        bool found;
    };
    const Row rows[] = {
        {0x70, 1000, true},     {0x25, 1000, false},              // electrical failure
        {0x00, 1000, false},    {0x70, 0xFFFFFFFFFFFFULL, false}, // no address
        {0x70, 1000000, false},                                   // beyond the maximum LBA (999999)
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(row.status) << " " << row.lba);
        open_Ata();
        // Its LBA 5 would show up in the result if the search went past the newest entry.
        ata().add_Self_Test_Log_Entry(0x01, 0x70, 5, 1); // an older read failure does not count
        ata().add_Self_Test_Log_Entry(0x01, row.status, row.lba, 2);
        // Starts at 0 so that the check for NONE proves the function writes the LBA even when it
        // returns false.
        uint64_t lba = 0;
        EXPECT_EQ(row.found, get_Error_LBA_From_DST_Log(&device, &lba));
        EXPECT_EQ(row.found ? row.lba : NONE, lba);
    }
}

TEST_F(DstLog, ScsiResultsPage)
{
    SimScsiDiskConfig config = health_Sas_Config();
    open_Scsi(config);
    EXPECT_EQ(0u, read_Log().numberOfEntries); // twenty empty parameters
    // The bad block is there for the long test and gone before the short one, so the older result
    // is a failure and the newest a pass.
    disk().medium().add_Unreadable(0x123456);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_LONG, false, 0));
    disk().medium().remove_Unreadable(0x123456);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    selfTestLog log = read_Log();
    EXPECT_EQ(DST_LOG_TYPE_SCSI, log.logType);
    ASSERT_EQ(2u, log.numberOfEntries);
    EXPECT_EQ(0x00u, log.entry[0].status);
    EXPECT_EQ(1u, log.entry[0].selfTestCode);
    // The SCSI result 7 is stored in the high nibble, as in an ATA status byte, so callers can
    // compare statuses without asking for the protocol.
    EXPECT_EQ(0x70u, log.entry[1].status);
    EXPECT_EQ(2u, log.entry[1].selfTestCode);
    EXPECT_EQ(0x123456u, log.entry[1].failingLBA);
    EXPECT_EQ(1234u, log.entry[1].powerOnHours);
    EXPECT_EQ(0x03u, log.entry[1].statusInfo.sense.senseKey);
    EXPECT_EQ(0x11u, log.entry[1].statusInfo.sense.asc);
    uint64_t lba = 0;
    EXPECT_FALSE(get_Error_LBA_From_DST_Log(&device, &lba)); // the newest passed
}

TEST_F(DstLog, NvmeResultsWithAndWithoutAnLba)
{
    open_Nvme();
    EXPECT_EQ(0u, read_Log().numberOfEntries); // every result unused
    SimNvmeSelfTestOutcome noLba;
    noLba.result = 7;
    noLba.segment = 3;
    // The outcome has to be set before the test is started, and the clock moved past the 120 s of
    // a short test, or there is no result to read yet.
    nvme->set_Next_Self_Test_Outcome(noLba);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    clock->advance_Nanoseconds(200 * 1000000000ULL);
    uint64_t lba = 0;
    EXPECT_FALSE(get_Error_LBA_From_DST_Log(&device, &lba)); // a failure without an address
    EXPECT_EQ(NONE, lba);
    std::vector<uint8_t> raw(28, 0);
    // The high nibble is the self-test code, 2, and the low nibble the result, 5. The library
    // moves the result into the high nibble of its status, hence 50h below.
    raw[0] = 0x25;        // extended, fatal
    // Bit 2, which would make the status code type valid, stays clear. The type is therefore
    // reported as invalid and printed as NA in "NA/02".
    raw[2] = 0x02 | 0x08; // failing LBA and status code valid
    raw[16] = 0x40;
    raw[17] = 0x0D; // LBA 0D40h
    raw[25] = 0x02;
    // The last two bytes are vendor specific and little endian: 34h 12h read as 1234h.
    raw[26] = 0x34;
    raw[27] = 0x12;
    nvme->add_Self_Test_Log_Entry(raw);
    selfTestLog log = read_Log();
    EXPECT_EQ(DST_LOG_TYPE_NVME, log.logType);
    ASSERT_EQ(2u, log.numberOfEntries);
    const selfTestLogEntry& entry = log.entry[0];
    EXPECT_EQ(2u, entry.selfTestCode);
    EXPECT_EQ(0x50u, entry.status);
    EXPECT_EQ(0x0D40u, entry.failingLBA);
    EXPECT_FALSE(entry.statusInfo.nvme.statusCodeTypeValid);
    EXPECT_TRUE(entry.statusInfo.nvme.statusCodeValid);
    EXPECT_EQ(0x02u, entry.statusInfo.nvme.statusCode);
    EXPECT_EQ(0x1234u, entry.vendorSpecific.nvmeVendorSpecific);
    EXPECT_EQ(0x70u, log.entry[1].status);
    // NVMe has no checkpoint, so the field carries the failed segment, 3, which the printer shows
    // under "Segment#".
    EXPECT_EQ(3u, log.entry[1].checkpoint);
    EXPECT_EQ(NONE, log.entry[1].failingLBA);
    const std::string out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, print_DST_Log_Entries(&log)); });
    EXPECT_NE(std::string::npos, out.find("NA/02")) << out;
    EXPECT_NE(std::string::npos, out.find("Failed on segment 3")) << out;
    EXPECT_NE(std::string::npos, out.find("Segment#")) << out;

    // A read failure with its LBA is one to repair.
    SimNvmeSelfTestOutcome withLba;
    withLba.result = 7;
    withLba.lbaValid = true;
    withLba.failingLba = 4321;
    nvme->set_Next_Self_Test_Outcome(withLba);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    clock->advance_Nanoseconds(200 * 1000000000ULL);
    EXPECT_TRUE(get_Error_LBA_From_DST_Log(&device, &lba));
    EXPECT_EQ(4321u, lba);
}

TEST_F(DstLog, AtaLogPrinted)
{
    open_Ata();
    selfTestLog empty;
    std::memset(&empty, 0, sizeof(empty));
    EXPECT_EQ("\n===DST Log===\nDST Has never been run/no DST entries found.\n",
              library_Output_Of([&] { print_DST_Log_Entries(&empty); }));
    EXPECT_EQ(BAD_PARAMETER, print_DST_Log_Entries(nullptr));
    // Bit 7 of the code marks a captive test, so 82h is an extended captive one. The next result,
    // F3h, is still running with three tenths left, printed as 30%. It was added last, so it is
    // printed as number 1.
    ata().add_Self_Test_Log_Entry(0x82, 0x70, 1000, 77);
    ata().add_Self_Test_Log_Entry(0x01, 0xF3, 0, 78);
    selfTestLog log = read_Log();
    const std::string out = library_Output_Of([&] { print_DST_Log_Entries(&log); });
    EXPECT_NE(std::string::npos,
              out.find(" # Test                   Timestamp  Execution Status            Error LBA       "
                       "Checkpoint  Sense Info\n"))
        << out;
    EXPECT_NE(std::string::npos, out.find(" 1 Short (offline)        78         In progress (30%)")) << out;
    // After the LBA come checkpoint 0 and the sense that status 70h translates to, so this line
    // also ties the printer to the sense table.
    EXPECT_NE(std::string::npos,
              out.find(" 2 Extended (captive)     77         Read Failure                1000            0"
                       "           03/40/87 \n"))
        << out;
    EXPECT_NE(std::string::npos, out.find("NOTE: DST Log entries are printed out in order from newest to oldest"))
        << out;
}
} // namespace
