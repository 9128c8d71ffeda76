// ATA SMART off-line data collection: the support question, the console countdown over the
// virtual clock, and the collection status the drive reports.
#include <cstring>

#include "ata_cmds_log.h"
#include "smart.h"
#include "smart_sim_fixture.h"

namespace
{
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_READ_DATA = 0xD0;
constexpr uint8_t SMART_OFFLINE_IMMEDIATE = 0xD4;

// The drive reports the collection time little-endian in bytes 364 and 365, so 3725 (0E8Dh) is
// stored as 8Dh, 0Eh. Byte 367 is the capability: bit 0 set means EXECUTE OFF-LINE IMMEDIATE is
// there, and bit 2 set means a host command aborts the collection instead of suspending it. The
// default 7Bh has bit 0 set and bit 2 clear.
SimAtaDriveConfig collecting_For(uint16_t seconds, uint8_t capability = 0x7B)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.smartDataBytes = {
        {364, static_cast<uint8_t>(seconds)}, {365, static_cast<uint8_t>(seconds >> 8)}, {367, capability}};
    return config;
}

class SmartOffline : public SmartSimFixture
{
};
} // namespace

TEST_F(SmartOffline, SupportAndCollectionTime)
{
    open_Sata(collecting_For(3725, 0x7F));
    bool aborted = false;
    uint16_t seconds = 0;
    EXPECT_TRUE(is_ATA_SMART_Offline_Supported(device.get(), &aborted, &seconds));
    EXPECT_TRUE(aborted);
    EXPECT_EQ(3725, seconds);

    open_Sata(collecting_For(600, 0x7A)); // no EXECUTE OFF-LINE IMMEDIATE
    // A value other than the drive's 600 shows that a refusal leaves the output alone.
    seconds = 1;
    EXPECT_FALSE(is_ATA_SMART_Offline_Supported(device.get(), &aborted, &seconds));
    EXPECT_EQ(1, seconds);

    // Unreadable SMART data does not deny it; the outputs stay as they were.
    open_Sata();
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_DATA).abort());
    seconds = 7;
    EXPECT_TRUE(is_ATA_SMART_Offline_Supported(device.get(), &aborted, &seconds));
    EXPECT_EQ(7, seconds);

    // IDENTIFY's self-test bit clear: the capability byte still decides; without it, nothing does.
    SimAtaDriveConfig noIdentifyBit = collecting_For(288, 0x19);
    noIdentifyBit.smartSelfTest = false;
    open_Sata(noIdentifyBit);
    EXPECT_TRUE(is_ATA_SMART_Offline_Supported(device.get(), &aborted, &seconds));
    EXPECT_EQ(288, seconds);
    // Now both sources are gone: IDENTIFY denies self-test and the capability byte can't be read.
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_DATA).abort());
    EXPECT_FALSE(is_ATA_SMART_Offline_Supported(device.get(), &aborted, &seconds));

    SimAtaDriveConfig off = sim_Ata_Drive_Config();
    off.smartEnabled = false;
    open_Sata(off);
    // Null outputs are accepted here, and the empty list below shows that the answer comes without
    // a command to the drive.
    EXPECT_FALSE(is_ATA_SMART_Offline_Supported(device.get(), nullptr, nullptr));
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SmartOffline, CountsDownAndReportsTheStatus)
{
    open_Sata(collecting_For(3725));
    // Drops any waits left from opening the drive, so that the count below is the countdown alone:
    // one wait for each of the 3725 seconds.
    clock->clear_Waits();
    const std::string printed = library_Output_Of([&] { EXPECT_EQ(SUCCESS, run_SMART_Offline(device.get())); });
    // A find result of 0 means the output begins with this text. 3725 seconds are 1 hour, 2
    // minutes and 5 seconds; the completion time after the last words is left unchecked.
    EXPECT_EQ(0u, printed.find("Data Collection time:  1 hours,  2 minutes,  5 seconds\n"
                               "\tInterrupting commands will cause data collection to suspend and will restart after "
                               "a vendor specific event.\n"
                               "\tEstimated completion Time : sometime after "))
        << printed.substr(0, 300);
    EXPECT_NE(std::string::npos, printed.find("\r 1 hours,  2 minutes,  5 seconds remaining"));
    EXPECT_NE(std::string::npos, printed.find("\r 0 hours,  0 minutes,  1 seconds remaining"));
    const std::string end = "\r 0 hours,  0 minutes,  0 seconds remaining\n\nSMART Off-line data collection completed "
                            "without error\n";
    // The last match must end where the output ends, so nothing may be printed after the status.
    EXPECT_EQ(printed.size() - end.size(), printed.rfind(end));
    EXPECT_EQ(3725u, clock->waits().size());
    EXPECT_EQ(1u, ata_Sent_Count(ATA_SMART, SMART_OFFLINE_IMMEDIATE));
    // SMART data is needed twice, for the collection time before the countdown and for the status
    // after it.
    EXPECT_EQ(2u, ata_Sent_Count(ATA_SMART, SMART_READ_DATA));
    EXPECT_FALSE(sata->ata.offline_Collection_Running());
}

TEST_F(SmartOffline, UnreadableSmartDataStartsWithoutCountdown)
{
    open_Sata();
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_DATA).abort());
    const std::string printed = library_Output_Of([&] { EXPECT_EQ(SUCCESS, run_SMART_Offline(device.get())); });
    EXPECT_EQ(0u, printed.find("Data Collection time:  0 hours,  0 minutes,  0 seconds\n")) << printed;
    // find gives the first match, and here it must also be the end of the output: one such
    // countdown line, no status after it.
    EXPECT_EQ(printed.size() - strlen("\r 0 hours,  0 minutes,  0 seconds remaining\n"),
              printed.find("\r 0 hours,  0 minutes,  0 seconds remaining\n"))
        << "no status without SMART data";
    EXPECT_EQ(1u, ata_Sent_Count(ATA_SMART, SMART_OFFLINE_IMMEDIATE));
}

TEST_F(SmartOffline, StatusPhrases)
{
    struct Case
    {
        uint8_t status;
        const char* phrase;
    };
    // Bit 7 matters for code 3: 03h is in progress, 83h is reserved. It makes no difference
    // between 00h and 80h or between 3Fh and BFh. C5h without bit 7 is 45h and, like 40h, vendor
    // specific.
    const std::vector<Case> cases = {
        {0x00, "never started"},
        {0x80, "never started"},
        {0x82, "completed without error"},
        {0x03, "is progress"},
        {0x83, "status is reserved"},
        {0x84, "was suspended by an interrupting command from the host"},
        {0x05, "was aborted by an interrupting command from the host"},
        {0x86, "was aborted by the device with a fatal error"},
        {0x40, "status is vendor specific"},
        {0xC5, "status is vendor specific"},
        {0x01, "status is reserved"},
        {0x3F, "status is reserved"},
        {0x87, "status is reserved"},
        {0xBF, "status is reserved"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(unsigned(row.status));
        // A collection time of 0 leaves no seconds to count down, so each row goes straight to the
        // status.
        SimAtaDriveConfig config = collecting_For(0);
        config.smartDataBytes[362] = row.status;
        open_Sata(config);
        const std::string printed = library_Output_Of([&] { run_SMART_Offline(device.get()); });
        EXPECT_NE(std::string::npos,
                  printed.find(std::string("\nSMART Off-line data collection ") + row.phrase + "\n"));
    }
}

TEST_F(SmartOffline, ACommandDuringCollectionInterruptsIt)
{
    struct Case
    {
        uint8_t capability;
        uint8_t status;
    };
    for (const Case& row : std::vector<Case>{{0x7B, 0x84}, {0x7F, 0x85}})
    {
        open_Sata(collecting_For(600, row.capability));
        ASSERT_EQ(SUCCESS, ata_SMART_Offline(device.get(), 0x00, 15));
        EXPECT_TRUE(sata->ata.offline_Collection_Running());
        uint8_t status = 0;
        // Reading the status is itself a command to the drive, so it interrupts the collection it
        // asks about: 7Bh suspends and reports 84h, 7Fh aborts and reports 85h.
        ASSERT_EQ(SUCCESS, get_SMART_Offline_Status(device.get(), &status));
        EXPECT_EQ(row.status, status);
    }
    EXPECT_EQ(BAD_PARAMETER, get_SMART_Offline_Status(device.get(), nullptr));
    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, run_SMART_Offline(device.get()));
}
