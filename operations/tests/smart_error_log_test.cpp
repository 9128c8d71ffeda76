// The SMART error log readers against simulated logs 01h, 02h and 03h: the order of the ring
// walks and their stop rules, the copies of 28-bit and 48-bit entries, the checksum flag and the
// refusals.
#include <vector>

#include "sim_ata_error_logs.h"
#include "smart_error_log.h"
#include "smart_sim_fixture.h"

namespace
{
// These values do double duty in the tests: they name the log that the simulator installs, and
// they choose the reader. SUMMARY goes to the summary reader, while the other two share the
// comprehensive reader and differ in its last argument.
constexpr uint8_t SUMMARY = 0x01;
constexpr uint8_t COMPREHENSIVE = 0x02;
constexpr uint8_t EXTENDED = 0x03;

// Entries 1..last filled except `holes`; each entry's life timestamp is its number.
SimAtaErrorLogContent numbered_Log(uint16_t pages, unsigned index, uint16_t errorCount, unsigned last,
                                   std::vector<unsigned> holes = {})
{
    SimAtaErrorLogContent content;
    content.pages = pages;
    content.index = index;
    content.errorCount = errorCount;
    for (unsigned n = 1; n <= last; ++n)
    {
        // A hole gets no key in `entries`, which is how a test leaves a slot empty inside the
        // filled range.
        if (std::find(holes.begin(), holes.end(), n) != holes.end())
            continue;
        SimAtaLoggedError error;
        error.lifeHours = static_cast<uint16_t>(n);
        error.commands[4].command = 0x25;
        content.entries[n] = error;
    }
    return content;
}

// Both ends are included: range_Down(7, 1) gives 7 to 1, and a `from` below `to` gives nothing.
// The n > 0 test matters when `to` is 0, because an unsigned n is always >= 0 and would wrap round
// after 0.
std::vector<unsigned> range_Down(unsigned from, unsigned to)
{
    std::vector<unsigned> numbers;
    for (unsigned n = from; n >= to && n > 0; --n)
        numbers.push_back(n);
    return numbers;
}

// Takes `a` by value and appends to that copy. It builds the expected order of a walk that wraps,
// such as 7 to 1 followed by 10, 9, 8.
std::vector<unsigned> join(std::vector<unsigned> a, const std::vector<unsigned>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SmartErrorLog : public SmartSimFixture
{
  protected:
    // The order is fixed: the configuration has to be sized for the log before the drive is opened
    // with it, and the contents can go in only once `sata` exists. `config` is passed by value, so
    // the sizing does not reach the caller's copy.
    void open_With(uint8_t log, const SimAtaErrorLogContent& content, SimAtaDriveConfig config = sim_Ata_Drive_Config())
    {
        sim_Size_Ata_Error_Log(config, log, content);
        open_Sata(config);
        sim_Install_Ata_Error_Log(sata->ata, log, content);
    }

    // The life timestamps of the entries the reader of `log` returned, in order.
    template <typename Record>
    static std::vector<unsigned> order(const Record& record)
    {
        std::vector<unsigned> hours;
        // The `extended` flag tells which form of the error was filled in, so the timestamp must
        // be taken from that form.
        for (unsigned i = 0; i < record.numberOfEntries; ++i)
            hours.push_back(record.entries[i].extended ? record.entries[i].error.extended.lifeTimestamp
                                                       : record.entries[i].error.data.lifeTimestamp);
        return hours;
    }

    // Uses EXPECT rather than ASSERT because a fatal gtest assertion needs a void function and
    // this one returns the order. With the default, a walk that finds nothing must still report
    // SUCCESS.
    std::vector<unsigned> read_Order(uint8_t log, eReturnValues expected = SUCCESS)
    {
        if (log == SUMMARY)
        {
            ataSummaryErrorLog record = {};
            EXPECT_EQ(expected, get_ATA_Summary_SMART_Error_Log(device.get(), &record));
            return order(record);
        }
        ataComprehensiveErrorLog record = {};
        // The last argument picks the log: true reads 02h, false reads 03h, and the record has to
        // say in extLog which one it holds.
        EXPECT_EQ(expected, get_ATA_Comprehensive_SMART_Error_Log(device.get(), &record, log == COMPREHENSIVE));
        EXPECT_EQ(log == EXTENDED, record.extLog);
        return order(record);
    }
};

TEST_F(SmartErrorLog, RingWalksStartAtTheIndexAndStopByTheirRules)
{
    struct Row
    {
        const char* what;
        uint8_t log;
        SimAtaErrorLogContent content;
        std::vector<unsigned> expected;
    };
    // Logs 01h and 02h hold 5 entries to a sector and log 03h holds 4 to a page. Two sectors of
    // 02h make 10 slots, so index 7 walks 7 to 1 and goes on at 10, 9, 8. Empty slots are passed
    // over: from 3 with holes 2 and 4 the walk gives 3, 1, 5. The error count also limits it:
    // index 2 with 3 errors in 8 slots gives 2, 1, 8. The caps are 30 to 6, which is 25 entries,
    // and 50 to 1 plus 120 to 71, which is 100.
    const Row rows[] = {
        {"summary, index 5", SUMMARY, numbered_Log(1, 5, 10, 5), {5, 4, 3, 2, 1}},
        {"summary, one error counted", SUMMARY, numbered_Log(1, 2, 1, 5), {2}},
        {"summary, empty slots skipped", SUMMARY, numbered_Log(1, 3, 10, 5, {2, 4}), {3, 1, 5}},
        {"summary, index 0", SUMMARY, numbered_Log(1, 0, 10, 5), {}},
        {"summary, index past slot 5", SUMMARY, numbered_Log(1, 6, 10, 5), {}},
        {"summary, error count 0", SUMMARY, numbered_Log(1, 3, 0, 5), {}},
        {"02h, two sectors, index 7", COMPREHENSIVE, numbered_Log(2, 7, 50, 10), join(range_Down(7, 1), {10, 9, 8})},
        {"02h, index past the log", COMPREHENSIVE, numbered_Log(1, 6, 50, 5), {}},
        {"02h, at most 25", COMPREHENSIVE, numbered_Log(6, 30, 999, 30), range_Down(30, 6)},
        {"03h, one page, index 4", EXTENDED, numbered_Log(1, 4, 50, 4), {4, 3, 2, 1}},
        {"03h, two pages, index 6", EXTENDED, numbered_Log(2, 6, 50, 8), {6, 5, 4, 3, 2, 1, 8, 7}},
        {"03h, index past the log", EXTENDED, numbered_Log(2, 9, 50, 8), {}},
        {"03h, at most 100", EXTENDED, numbered_Log(30, 50, 999, 120), join(range_Down(50, 1), range_Down(120, 71))},
        {"03h, error count below the filled slots", EXTENDED, numbered_Log(2, 2, 3, 8), {2, 1, 8}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_With(row.log, row.content);
        EXPECT_EQ(row.expected, read_Order(row.log));
    }
}

TEST_F(SmartErrorLog, HeaderFieldsAndTheChecksumFlag)
{
    struct Row
    {
        uint8_t log;
        uint16_t pages;
        unsigned index;
        std::set<uint16_t> bad;
        bool checksumsValid;
    };
    // A spoiled page counts even when the index lies on another page: with index 2 on two pages of
    // 03h the newest entry is on page 0, yet bad page 1 clears the flag.
    const Row rows[] = {
        {SUMMARY, 1, 0, {}, true},         {SUMMARY, 1, 2, {0}, false},  {COMPREHENSIVE, 2, 0, {}, true},
        {COMPREHENSIVE, 2, 3, {0}, false}, {EXTENDED, 2, 0, {}, true},   {EXTENDED, 2, 6, {}, true},
        {EXTENDED, 2, 6, {0}, false},      {EXTENDED, 2, 6, {1}, false}, {EXTENDED, 2, 2, {1}, false},
    };
    for (const Row& row : rows)
    {
        // The int cast prints the log as a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "log " << int(row.log) << " index " << row.index);
        SimAtaErrorLogContent content = numbered_Log(row.pages, row.index, 7, row.pages * 4u);
        content.version = 2;
        content.badChecksumPages = row.bad;
        open_With(row.log, content);
        if (row.log == SUMMARY)
        {
            ataSummaryErrorLog record = {};
            ASSERT_EQ(SUCCESS, get_ATA_Summary_SMART_Error_Log(device.get(), &record));
            EXPECT_EQ(2, record.version);
            EXPECT_EQ(7, record.deviceErrorCount);
            EXPECT_EQ(row.checksumsValid, record.checksumsValid);
            continue;
        }
        ataComprehensiveErrorLog record = {};
        ASSERT_EQ(SUCCESS, get_ATA_Comprehensive_SMART_Error_Log(device.get(), &record, row.log == COMPREHENSIVE));
        EXPECT_EQ(2, record.version);
        EXPECT_EQ(7, record.deviceErrorCount);
        EXPECT_EQ(row.checksumsValid, record.checksumsValid);
    }
}

// Gives each byte of the wide fields its own value, so a swapped or dropped byte shows in the
// comparison. The LBA 0A0B0C0D0E0Fh must come back as 0F, 0E, 0D in a 28-bit entry, and with 0C,
// 0B, 0A as the extended bytes in a 48-bit one.
SimAtaLoggedError error_With_Two_Commands()
{
    SimAtaLoggedError error;
    SimAtaLoggedCommand older;
    older.feature = 0x0102;
    older.count = 0x0304;
    older.lba = 0x0A0B0C0D0E0FULL;
    older.device = 0xE0;
    older.command = 0x60;
    older.timestampMs = 0x11223344;
    error.commands[3] = older;
    SimAtaLoggedCommand failing = older;
    failing.command = 0x25;
    failing.deviceControl = 0x08;
    error.commands[4] = failing;
    error.error = 0x40;
    error.status = 0x51;
    error.count = 0x0506;
    error.lba = 0x212223242526ULL;
    error.device = 0x4A;
    error.extendedInfo = {0xAA, 0xBB};
    error.state = 0x04;
    error.lifeHours = 0x1234;
    return error;
}

TEST_F(SmartErrorLog, EntriesCopyOnlyTheCommandsTheLogHolds)
{
    SimAtaErrorLogContent content;
    content.index = 1;
    content.errorCount = 1;
    content.entries[1] = error_With_Two_Commands();

    open_With(SUMMARY, content);
    ataSummaryErrorLog summary = {};
    ASSERT_EQ(SUCCESS, get_ATA_Summary_SMART_Error_Log(device.get(), &summary));
    ASSERT_EQ(1, summary.numberOfEntries);
    const ataErrorLogEntry& entry = summary.entries[0];
    EXPECT_FALSE(entry.extended);
    EXPECT_EQ(2, entry.numberOfCommands);
    // Slots 0 to 2 were never filled, and the entry keeps commands at their log positions instead
    // of packing them: the two sit at 3 and 4.
    EXPECT_EQ(0, entry.commands[2].command.command);
    const ataErrorCommand& older = entry.commands[3].command;
    EXPECT_EQ(0x02, older.feature);
    EXPECT_EQ(0x04, older.count);
    EXPECT_EQ(0x0F, older.lbaLow);
    EXPECT_EQ(0x0E, older.lbaMid);
    EXPECT_EQ(0x0D, older.lbaHigh);
    EXPECT_EQ(0xE0, older.device);
    EXPECT_EQ(0x60, older.command);
    EXPECT_EQ(0x11223344u, older.timestamp);
    EXPECT_EQ(0x08, entry.commands[4].command.deviceControl);
    EXPECT_EQ(0x25, entry.commands[4].command.command);
    const ataErrorData& error = entry.error.data;
    EXPECT_EQ(0x40, error.error);
    EXPECT_EQ(0x06, error.count);
    EXPECT_EQ(0x26, error.lbaLow);
    EXPECT_EQ(0x25, error.lbaMid);
    EXPECT_EQ(0x24, error.lbaHigh);
    EXPECT_EQ(0x4A, error.device);
    EXPECT_EQ(0x51, error.status);
    EXPECT_EQ(0xAA, error.extendedErrorInfo[0]);
    EXPECT_EQ(0xBB, error.extendedErrorInfo[1]);
    EXPECT_EQ(0x04, error.state);
    EXPECT_EQ(0x1234, error.lifeTimestamp);

    // The same content goes into the 48-bit log, where the high bytes that log 01h had to drop
    // must turn up in the Ext fields.
    open_With(EXTENDED, content);
    ataComprehensiveErrorLog extended = {};
    ASSERT_EQ(SUCCESS, get_ATA_Comprehensive_SMART_Error_Log(device.get(), &extended, false));
    ASSERT_EQ(1, extended.numberOfEntries);
    const ataErrorLogEntry& ext = extended.entries[0];
    EXPECT_TRUE(ext.extended);
    EXPECT_EQ(2, ext.numberOfCommands);
    const ataErrorCommandExt& command = ext.commands[3].extended;
    EXPECT_EQ(0x02, command.feature);
    EXPECT_EQ(0x01, command.featureExt);
    EXPECT_EQ(0x04, command.count);
    EXPECT_EQ(0x03, command.countExt);
    EXPECT_EQ(0x0F, command.lbaLow);
    EXPECT_EQ(0x0C, command.lbaLowExt);
    EXPECT_EQ(0x0E, command.lbaMid);
    EXPECT_EQ(0x0B, command.lbaMidExt);
    EXPECT_EQ(0x0D, command.lbaHigh);
    EXPECT_EQ(0x0A, command.lbaHighExt);
    EXPECT_EQ(0x60, command.command);
    EXPECT_EQ(0x11223344u, command.timestamp);
    const ataErrorDataExt& data = ext.error.extended;
    EXPECT_EQ(0x06, data.count);
    EXPECT_EQ(0x05, data.countExt);
    EXPECT_EQ(0x26, data.lbaLow);
    EXPECT_EQ(0x23, data.lbaLowExt);
    EXPECT_EQ(0x21, data.lbaHighExt);
    EXPECT_EQ(0x51, data.status);
    EXPECT_EQ(0x04, data.state);
    EXPECT_EQ(0x1234, data.lifeTimestamp);
}

TEST_F(SmartErrorLog, Refusals)
{
    ataSummaryErrorLog summary = {};
    ataComprehensiveErrorLog comprehensive = {};
    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, get_ATA_Summary_SMART_Error_Log(device.get(), nullptr)) << "drive type first";
    EXPECT_EQ(NOT_SUPPORTED, get_ATA_Comprehensive_SMART_Error_Log(device.get(), &comprehensive, false));

    open_With(SUMMARY, numbered_Log(1, 1, 1, 1));
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Summary_SMART_Error_Log(device.get(), nullptr));
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Comprehensive_SMART_Error_Log(device.get(), nullptr, false));
    // Makes the drive abort the log read, so the reader gets past its parameter checks and fails
    // on the command itself.
    sata->ata.faults().add(SimAtaFault::on_Command(0xB0, 0xD5).abort());
    EXPECT_EQ(FAILURE, get_ATA_Summary_SMART_Error_Log(device.get(), &summary));
    EXPECT_EQ(0, summary.numberOfEntries);

    SimAtaDriveConfig disabled = sim_Ata_Drive_Config();
    disabled.smartEnabled = false;
    open_With(SUMMARY, numbered_Log(1, 1, 1, 1), disabled);
    EXPECT_EQ(NOT_SUPPORTED, get_ATA_Summary_SMART_Error_Log(device.get(), &summary));
    EXPECT_EQ(NOT_SUPPORTED, get_ATA_Comprehensive_SMART_Error_Log(device.get(), &comprehensive, true));
}
} // namespace
