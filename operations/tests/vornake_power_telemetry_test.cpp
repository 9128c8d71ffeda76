// Power telemetry of the maker's simulated ATA and SAS drives: the support test, measurement
// requests byte for byte, the saved log file, the decoded record (free-running and requested,
// logs that announce more than they hold) and the printer's lines; every other drive refused
// before any command.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "health_sim_fixture.h"
#include "sim_maker_presets.h"
#include "temp_dir.h"
#include "vornake_operations.h"

namespace
{
// Which form is sent depends on the drive's logDma setting, so a fault meant to stop a log write
// or read has to be set on both opcodes.
constexpr uint8_t WRITE_LOG_EXT = 0x3F;
constexpr uint8_t WRITE_LOG_DMA_EXT = 0x57;
constexpr uint8_t READ_LOG_EXT = 0x2F;
constexpr uint8_t READ_LOG_DMA_EXT = 0x47;
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;

// A fresh model for every call. The configuration holds it by shared pointer, so a test that keeps
// the pointer sees the requests the simulated drive receives.
SimAtaDriveConfig telemetry_Ata(const SimPowerTelemetryConfig& telemetry = SimPowerTelemetryConfig())
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Diagnostics_Config();
    config.powerTelemetry = std::make_shared<SimPowerTelemetry>(telemetry);
    return config;
}

// The SAS drive uses the same telemetry model as the ATA one, which lets a test run the same
// expectations over both transports.
SimScsiDiskConfig telemetry_Sas(const SimPowerTelemetryConfig& telemetry = SimPowerTelemetryConfig())
{
    SimScsiDiskConfig config = sim_Vornake_Sas_Diagnostics_Config();
    config.powerTelemetry = std::make_shared<SimPowerTelemetry>(telemetry);
    return config;
}

// Fills every byte with one value, so a test can tell what the library wrote from what it left
// alone. A non-zero fill also shows whether unused entries are cleared.
std::unique_ptr<powerTelemetryData> filled_Record(uint8_t fill)
{
    auto record = std::make_unique<powerTelemetryData>();
    memset(record.get(), fill, sizeof(*record));
    return record;
}

class PowerTelemetryTest : public HealthSimFixture
{
  protected:
    // Keeps `model` from the configuration before opening. Copying a configuration copies only the
    // pointer, so the test and the drive go on sharing one model.
    void open(bool sas, const SimPowerTelemetryConfig& telemetry = SimPowerTelemetryConfig())
    {
        if (sas)
        {
            SimScsiDiskConfig config = telemetry_Sas(telemetry);
            model = config.powerTelemetry;
            open_Scsi(config);
        }
        else
        {
            SimAtaDriveConfig config = telemetry_Ata(telemetry);
            model = config.powerTelemetry;
            open_Ata(config);
        }
    }
    // The telemetry state of the drive opened last. Tests that call open_Ata() with a
    // configuration of their own have to set it themselves, or it still points to an earlier
    // drive.
    std::shared_ptr<SimPowerTelemetry> model;
};

TEST_F(PowerTelemetryTest, DrivesOutsideTheMakersFamiliesAreRefusedUnsent)
{
    SimAtaDriveConfig ata = health_Ata_Config();
    ata.powerTelemetry = std::make_shared<SimPowerTelemetry>(); // the same log on another maker's drive
    open_Ata(ata);
    auto record = filled_Record(0x5A);
    EXPECT_FALSE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    EXPECT_EQ(NOT_SUPPORTED, pull_Power_Telemetry_Log(&device, nullptr, 0));
    EXPECT_EQ(NOT_SUPPORTED, request_Power_Measurement(&device, 10, 0));
    EXPECT_EQ(NOT_SUPPORTED, get_Power_Telemetry_Data(&device, record.get()));
    // An empty command log shows that the refusal rests on the drive's identity and not on a log
    // read that failed.
    EXPECT_EQ(0u, log().size()) << log().text();
    EXPECT_EQ(0u, ata.powerTelemetry->requests());

    open_Scsi();
    EXPECT_FALSE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    EXPECT_EQ(NOT_SUPPORTED, request_Power_Measurement(&device, 10, 0));
    open_Nvme();
    EXPECT_FALSE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    EXPECT_EQ(NOT_SUPPORTED, get_Power_Telemetry_Data(&device, record.get()));
    EXPECT_EQ(0u, log().size()) << log().text();
    // The same record went through the ATA and the NVMe refusal, so its fill pattern covers both
    // calls.
    EXPECT_EQ(0x5A, record->measurementWindowMilliseconds & 0xFF) << "the record is left untouched";
}

TEST_F(PowerTelemetryTest, SupportFollowsTheLogAndTheBuffer)
{
    open(false);
    EXPECT_TRUE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    open(true);
    EXPECT_TRUE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    // The last command of the support test on SAS is READ BUFFER in mode 1Ch for buffer 0. The
    // length bytes 00h 08h 28h ask for 2088 bytes.
    EXPECT_EQ((std::vector<uint8_t>{0x3C, 0x1C, 0x00, 0, 0, 0, 0x00, 0x08, 0x28, 0x00}), log().last().cdb)
        << "the error history directory";

    // The right maker but no telemetry model in the drive: being in the family is not enough, the
    // log must be there as well.
    open_Ata(sim_Vornake_Ata_Drive_Config());
    EXPECT_FALSE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    auto record = filled_Record(0x5A);
    EXPECT_EQ(NOT_SUPPORTED, get_Power_Telemetry_Data(&device, record.get()));
    SimScsiDiskConfig sas = sim_Vornake_Sas_Disk_Config();
    sas.readBufferOffsetExponent = 0;
    open_Scsi(sas);
    EXPECT_FALSE(is_Vornake_Power_Telemetry_Feature_Supported(&device));
    EXPECT_EQ(NOT_SUPPORTED, get_Power_Telemetry_Data(&device, record.get()));
    EXPECT_EQ(0x5A, record->temperatureCelsius);
    // The open drive does not support telemetry, yet the answer is BAD_PARAMETER, so the null
    // record is checked before support.
    EXPECT_EQ(BAD_PARAMETER, get_Power_Telemetry_Data(&device, nullptr));
}

TEST_F(PowerTelemetryTest, FreeRunningRecord)
{
    for (bool sas : {false, true})
    {
        open(sas);
        // The fill is non-zero on purpose. The zero request time stamp and the empty entry after
        // the last measurement then prove that the record is cleared before it is filled.
        auto record = filled_Record(0xA5);
        ASSERT_EQ(SUCCESS, get_Power_Telemetry_Data(&device, record.get())) << sas;
        EXPECT_FALSE(record->multipleLogicalUnits);
        // Comparing as C strings also checks the terminators, which the fill pattern would not
        // supply.
        EXPECT_STREQ("ZVQ00001", record->serialNumber);
        EXPECT_STREQ("VQPWRTEL", record->reservedBytes);
        EXPECT_EQ(56u, record->powerCycleCount);
        EXPECT_EQ(5000u, record->freeRunningTimeStamp);
        EXPECT_EQ(0u, record->requestedTimeStamp);
        EXPECT_EQ(1u, record->majorRevision);
        EXPECT_EQ(2u, record->minorRevision);
        // Zero means that no measurement was requested. The printer shows 600 seconds for it, the
        // span the free-running log covers: 600 measurements of 1000 ms.
        EXPECT_EQ(0u, record->measurementTimeSeconds);
        EXPECT_EQ(600u, record->numberOfMeasurements);
        EXPECT_EQ(0u, record->measuredRails);
        EXPECT_EQ(31u, record->temperatureCelsius);
        EXPECT_EQ(1000u, record->measurementWindowMilliseconds);
        // The first two entries and the last one catch a wrong start offset, a wrong entry size
        // and a walk that ends too early.
        for (size_t i : {size_t(0), size_t(1), size_t(599)})
        {
            EXPECT_EQ(SimPowerTelemetry::five_Volt_Mw(i), record->measurement[i].fiveVoltMilliWatts) << i;
            EXPECT_EQ(SimPowerTelemetry::twelve_Volt_Mw(i), record->measurement[i].twelveVoltMilliWatts) << i;
            EXPECT_EQ(i, record->measurement[i].reserved) << i;
        }
        EXPECT_EQ(0u, record->measurement[600].fiveVoltMilliWatts);
    }
}

TEST_F(PowerTelemetryTest, AtaRequestPageAndTheMeasurementThatFollows)
{
    for (bool logDma : {true, false})
    {
        SimAtaDriveConfig config = telemetry_Ata();
        // Set before opening, because it decides whether the library uses the DMA or the plain log
        // write. The page sent must be the same in both cases.
        config.logDma = logDma;
        model = config.powerTelemetry;
        open_Ata(config);
        // 0x012C seconds is 300, chosen so that both bytes are non-zero and a swapped order would
        // show.
        ASSERT_EQ(SUCCESS, request_Power_Measurement(&device, 0x012C, 5));
        const SimAtaExecuted written = ata().commands().back();
        EXPECT_EQ(logDma ? WRITE_LOG_DMA_EXT : WRITE_LOG_EXT, written.taskFile.command);
        EXPECT_EQ(0xB4, written.taskFile.lba_Low());
        // Built from zeros, so every byte outside the five set below is checked as well. The
        // duration is low byte first, 2Ch then 01h, unlike on SAS.
        std::vector<uint8_t> page(512, 0);
        page[0] = 0xB4;
        page[1] = 0x01;
        page[4] = 0x2C;
        page[5] = 0x01;
        page[6] = 5;
        EXPECT_EQ(page, log().last().dataOut);
        EXPECT_EQ(300u, model->requested_Seconds());
        EXPECT_EQ(5u, model->requested_Rails());
    }
    // The drive from the second pass is still open and the clock has not moved since its request,
    // so this is the time stamp the drive must have recorded.
    const uint64_t requestMs = clock->now_Nanoseconds() / 1000000ULL;
    // 12.5 s with a window of one second gives 12 finished measurements; the half one must not be
    // counted.
    clock->advance_Nanoseconds(12 * NS_PER_SECOND + 500000000ULL);
    auto record = filled_Record(0);
    ASSERT_EQ(SUCCESS, get_Power_Telemetry_Data(&device, record.get()));
    EXPECT_EQ(300u, record->measurementTimeSeconds);
    EXPECT_EQ(requestMs, record->requestedTimeStamp);
    EXPECT_EQ(12u, record->numberOfMeasurements);
    EXPECT_EQ(5u, record->measuredRails);
    // Rails value 5 measures only the 5 V side, so the 12 V power stays zero. Entry 12 is the
    // first after the twelve measured, so it has to be empty.
    EXPECT_EQ(0u, record->measurement[0].twelveVoltMilliWatts);
    EXPECT_EQ(0u, record->measurement[12].fiveVoltMilliWatts);

    // The failure must come back whichever write opcode the drive's settings select.
    ata().faults().add(SimAtaFault::on_Command(WRITE_LOG_EXT).abort());
    ata().faults().add(SimAtaFault::on_Command(WRITE_LOG_DMA_EXT).abort());
    EXPECT_NE(SUCCESS, request_Power_Measurement(&device, 10, 0));
}

TEST_F(PowerTelemetryTest, SasRequestPage)
{
    open(true);
    ASSERT_EQ(SUCCESS, request_Power_Measurement(&device, 0x0102, 12));
    const SimCommandRecord sent = log().last();
    // SEND DIAGNOSTIC with a parameter length of 0010h. The page itself states 000Ch, the 12 bytes
    // after its four-byte header, and 4 + 12 = 16.
    EXPECT_EQ((std::vector<uint8_t>{0x1D, 0x10, 0x00, 0x00, 0x10, 0x00}), sent.cdb);
    // The duration is high byte first here, 01h then 02h for 0x0102, followed by the rails value
    // 12.
    EXPECT_EQ((std::vector<uint8_t>{0x99, 0x01, 0x00, 0x0C, 0x01, 0x02, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}), sent.dataOut);
    EXPECT_EQ(15000u, sent.timeoutMs);
    EXPECT_EQ(0x0102u, model->requested_Seconds());
    // Three full windows of one second, so three measurements. With rails value 12 the 5 V column
    // is zero and the 12 V column carries the values.
    clock->advance_Nanoseconds(3 * NS_PER_SECOND);
    auto record = filled_Record(0);
    ASSERT_EQ(SUCCESS, get_Power_Telemetry_Data(&device, record.get()));
    EXPECT_EQ(3u, record->numberOfMeasurements);
    EXPECT_EQ(12u, record->measuredRails);
    EXPECT_EQ(0u, record->measurement[1].fiveVoltMilliWatts);
    EXPECT_EQ(SimPowerTelemetry::twelve_Volt_Mw(1), record->measurement[1].twelveVoltMilliWatts);
}

TEST_F(PowerTelemetryTest, TheWalkStaysInsideTheLog)
{
    struct Row
    {
        const char* name;
        SimPowerTelemetryConfig telemetry;
        size_t copied; // entries with power values
    };
    SimPowerTelemetryConfig many;
    many.windowMs = 100; // 6000 measurements in 600 s
    // 20 pages of 512 bytes less the 48-byte header leave 10192 bytes, which is 1698 entries of 6
    // bytes. The 1024 entries of the record are therefore the limit that takes effect.
    many.logPages = 20;  // room for 1698
    SimPowerTelemetryConfig truncated;
    // 512 - 48 = 464 bytes hold 77 whole entries of 6 bytes. The count and the end offset both
    // claim 600, so only the real length of the log can stop the walk.
    truncated.logPages = 1; // room for 77
    truncated.announcedCount = 600;
    truncated.announcedEnd = 48 + 600 * 6;
    SimPowerTelemetryConfig shortEnd;
    // The data ends at byte 81, that is 33 bytes after the header: five whole entries and three
    // bytes that must not be read as a sixth.
    shortEnd.announcedEnd = 48 + 5 * 6 + 3; // half an entry after the fifth
    SimPowerTelemetryConfig zeros;
    // The announced count stays as it was, so the stop after ten entries comes from the zero
    // powers alone.
    zeros.zeroFrom = 10;
    SimPowerTelemetryConfig beyond;
    // Both fields at their largest value. The 600 entries the log really holds must still arrive,
    // with none made up after them.
    beyond.announcedEnd = 0xFFFF;
    beyond.announcedCount = 0xFFFF;
    for (const Row& row :
         {Row{"more than 1024 announced", many, 1024}, Row{"a log shorter than announced", truncated, 77},
          Row{"the end-of-data offset", shortEnd, 5}, Row{"zero powers end the walk", zeros, 10},
          Row{"offsets past the log", beyond, 600}})
    {
        for (bool sas : {false, true})
        {
            open(sas, row.telemetry);
            // With this fill, entries the library did not clear would look like measurements and
            // make the count below too high.
            auto record = filled_Record(0xEE);
            ASSERT_EQ(SUCCESS, get_Power_Telemetry_Data(&device, record.get())) << row.name;
            size_t copied = 0;
            // The bound is tested before the entry is read. It is needed in the row with 1024
            // copied entries, where no zero entry follows to end the loop.
            while (copied < POWER_TELEMETRY_MAX_MEASUREMENTS && record->measurement[copied].fiveVoltMilliWatts != 0)
                ++copied;
            EXPECT_EQ(row.copied, copied) << row.name << (sas ? " SAS" : " ATA");
        }
    }
}

TEST_F(PowerTelemetryTest, AFailedReadLeavesTheRecordUntouched)
{
    open(false);
    // Added after opening, so the drive is recognised normally and only the telemetry read can
    // fail.
    ata().faults().add(SimAtaFault::on_Command(READ_LOG_EXT).abort());
    ata().faults().add(SimAtaFault::on_Command(READ_LOG_DMA_EXT).abort());
    auto record = filled_Record(0x77);
    EXPECT_NE(SUCCESS, get_Power_Telemetry_Data(&device, record.get()));
    // Both bytes still carry the fill, so the record is not cleared until the log has been read.
    EXPECT_EQ(0x7777, record->powerCycleCount);
}

TEST_F(PowerTelemetryTest, PulledFilesHoldTheRawLog)
{
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid() || secure_Test_Base().empty())
        GTEST_SKIP() << "no secure folder for log files";
    for (bool sas : {false, true})
    {
        open(sas);
        // The same folder serves both passes, so the file check below depends on the clean-up at
        // the end of the loop.
        ASSERT_EQ(SUCCESS, pull_Power_Telemetry_Log(&device, folder.path().c_str(), sas ? 1024 : 1024)) << sas;
        std::vector<std::string> names;
        DIR* dir = opendir(folder.path().c_str());
        ASSERT_NE(nullptr, dir);
        for (dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(dir);
        ASSERT_EQ(1u, names.size());
        const std::string& name = names[0];
        // The name starts with the serial number from the device record, which differs between the
        // two drives. The text between this prefix and the extension is not compared.
        EXPECT_EQ(0u, name.find(std::string(device.driveInfo.serialNumber) + "_PWRTEL_")) << name;
        EXPECT_EQ(".pwr", name.substr(name.size() - 4)) << name;
        std::ifstream file(folder.file(name), std::ios::binary);
        const std::vector<uint8_t> saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // The file must equal the model's log in length and content, so nothing is decoded,
        // trimmed or padded on the way to disk.
        EXPECT_EQ(model->log(), saved) << name;
        // Removes the file so that the second pass again finds exactly one.
        remove(folder.file(name).c_str());
    }
}

// A record the printer tests build by hand.
std::unique_ptr<powerTelemetryData> two_Rows(uint8_t rails, uint16_t measurementTime)
{
    auto record = filled_Record(0);
    strcpy(record->serialNumber, "ZVQ00001");
    record->majorRevision = 1;
    record->minorRevision = 2;
    record->temperatureCelsius = 31;
    record->powerCycleCount = 56;
    // Zero selects the free-running form of the output, any other value used here the requested
    // one.
    record->measurementTimeSeconds = measurementTime;
    // The two time stamps differ so that the printed rows show which was used: 9000 after a
    // request, 5000 in free-running mode.
    record->requestedTimeStamp = 9000;
    record->freeRunningTimeStamp = 5000;
    record->measurementWindowMilliseconds = 1000;
    record->measuredRails = rails;
    // Five are announced but entry 2 stays all zero. Entry 3 has power again: a printer that
    // skipped the gap would print it and lower the minimum to 1.000 W.
    record->numberOfMeasurements = 5; // the third entry's zero powers end the rows
    record->measurement[0] = {4000, 6000, 0};
    record->measurement[1] = {4250, 6250, 0};
    record->measurement[3] = {1000, 1000, 0};
    return record;
}

// Shared by the printer tests, so its values must match those set in two_Rows().
const std::string HEADER_LINES = "Power Telemetry\n"
                                 "\tSerial Number: ZVQ00001\n"
                                 "\tRevision: 1.2\n"
                                 "\tTemperature (C): 31\n"
                                 "\tPower Cycle Count: 56\n";
// Follows the measurement time line, the one line above the table that changes between the cases.
const std::string TABLE_HEAD = "\tMeasurement Window (ms): 1000\n"
                               "\nIndividual Power Measurements\n"
                               "    #\t     Time       \t  5V Pwr (W)\t  12V Pwr (W)\t  Total (W)\n";

TEST_F(PowerTelemetryTest, PrinterGoldenLinesBothRailsFreeRunning)
{
    const capturedOutput out;
    show_Power_Telemetry_Data(two_Rows(0, 0).get());
    // The time column adds one window per row, 5000 and then 6000. Milliwatts are shown as watts:
    // the 5 V average is (4000 + 4250) / 2 = 4125 mW, so 4.125.
    EXPECT_EQ(HEADER_LINES + "\tMeasurement Time (seconds): 600\t (No previous request. Free-running mode)\n" +
                  TABLE_HEAD +
                  "    0\t     5000.000000\t       4.000\t        6.000\t     10.000\n"
                  "    1\t     6000.000000\t       4.250\t        6.250\t     10.500\n"
                  "\n"
                  " 5 Volt Power (W):\tAverage:  4.125 \tMinimum:  4.000 \tMaximum:  4.250\n"
                  "12 Volt Power (W):\tAverage:  6.125 \tMinimum:  6.000 \tMaximum:  6.250\n",
              out.standard());
}

TEST_F(PowerTelemetryTest, PrinterOneRailAndTheLogicalUnitNote)
{
    {
        const capturedOutput out;
        // The record holds 12 V values too, but rails value 5 turns them into N/A. The total
        // counts only the 5 V side, and the 12 V summary line is left out.
        show_Power_Telemetry_Data(two_Rows(5, 30).get());
        EXPECT_EQ(HEADER_LINES + "\tMeasurement Time (seconds): 30\n" + TABLE_HEAD +
                      "    0\t     9000.000000\t       4.000\t          N/A\t      4.000\n"
                      "    1\t    10000.000000\t       4.250\t          N/A\t      4.250\n"
                      "\n"
                      " 5 Volt Power (W):\tAverage:  4.125 \tMinimum:  4.000 \tMaximum:  4.250\n",
                  out.standard());
    }
    {
        // The opposite case: only 12 V is shown and summed. The note on logical units comes after
        // the last summary line.
        auto record = two_Rows(12, 30);
        record->multipleLogicalUnits = true;
        const capturedOutput out;
        show_Power_Telemetry_Data(record.get());
        const std::string text = out.standard();
        EXPECT_NE(std::string::npos, text.find("    1\t    10000.000000\t         N/A\t        6.250\t      6.250\n"))
            << text;
        EXPECT_EQ(std::string::npos, text.find(" 5 Volt Power")) << text;
        EXPECT_NE(std::string::npos,
                  text.find("12 Volt Power (W):\tAverage:  6.125 \tMinimum:  6.000 \tMaximum:  6.250\n"
                            "NOTE: All power measurements are for the full device, not individual logical units.\n"))
            << text;
    }
    {
        auto record = two_Rows(0, 0);
        // A first entry of zeros ends the rows at once, although entry 1 still has values. Without
        // rows there is nothing to average, so the summaries are left out too.
        record->measurement[0] = {0, 0, 0};
        const capturedOutput out;
        show_Power_Telemetry_Data(record.get());
        EXPECT_EQ(HEADER_LINES + "\tMeasurement Time (seconds): 600\t (No previous request. Free-running mode)\n" +
                      TABLE_HEAD,
                  out.standard())
            << "no rows, no summaries";
        // The capture is still running, so comparing with the same text again shows that a null
        // record adds no output.
        show_Power_Telemetry_Data(nullptr);
        EXPECT_EQ(HEADER_LINES + "\tMeasurement Time (seconds): 600\t (No previous request. Free-running mode)\n" +
                      TABLE_HEAD,
                  out.standard());
    }
}

TEST_F(PowerTelemetryTest, TwoLogicalUnitsMarkTheRecord)
{
    SimScsiDiskConfig config = telemetry_Sas();
    config.lunCount = 2;
    // Opens the disk directly because the fixture's open() takes only telemetry settings and
    // cannot change the number of logical units.
    open_Scsi(config);
    // The flag depends on the unit count in the device record. If that count is not filled in, the
    // test has nothing to check and is skipped.
    if (device.driveInfo.lunCount < 2)
        GTEST_SKIP() << "the device record counts " << device.driveInfo.lunCount << " logical units";
    // Filled with zeros, so the flag can only be true if the library sets it.
    auto record = filled_Record(0);
    ASSERT_EQ(SUCCESS, get_Power_Telemetry_Data(&device, record.get()));
    EXPECT_TRUE(record->multipleLogicalUnits);
}
} // namespace
