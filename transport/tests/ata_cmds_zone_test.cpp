// ATA zone, element and reconfiguration builders against the simulated SATA drive: the registers,
// CDB size (48-bit or complete), protocol and time-outs as the SAT layer decoded them, and the
// refused actions. The simulated drive is not zoned and has no depopulation: it aborts every one
// of these commands, which shows they reached it.
#include <gtest/gtest.h>

#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_zone.h"

namespace
{
namespace P = SimSatProtocol;
using AtaCmdsZone = AtaBuilderSimFixture;

// These opcodes land in the command register, while the particular zone action goes in the low
// bits of the feature register. That is why many rows below share an opcode and differ in the
// feature value.
constexpr uint8_t ZAC_IN = 0x4A;
constexpr uint8_t ZAC_OUT = 0x9F;

// Expected transfer for a data-in command. UDMA is what the fixture's drive uses until a test
// changes dmaMode, and the length is counted in 512-byte blocks, so 1024 bytes go with a count
// register of 2.
AtaTransfer pages_In(uint32_t bytes)
{
    return ata_Transfer(P::UDMA_DATA_IN, true, bytes, AtaUnit::blocks512);
}

// Fills in what the data-in rows share. The CDB size stays a parameter because a non-zero AUX
// value moves the command from the 16-byte to the 32-byte CDB.
AtaBuilderCase zone_In(const char* label, std::function<eReturnValues(tDevice*, uint8_t*)> send,
                       const SimAtaTaskFile& registers, unsigned cdbSize, uint32_t bytes)
{
    return {label,
            std::move(send),
            registers,
            cdbSize,
            pages_In(bytes),
            ATA_TEST_DEFAULT_TIMEOUT_MS,
            ABORTED,
            "Sending ATA Zone Management In",
            "Zone Management In",
            0};
}

// Adapts a call without a buffer to the two-argument form of the rows. It assumes the 16-byte CDB
// and no data; complete() raises the size for a command with AUX.
AtaBuilderCase zone_Out(const char* label, std::function<eReturnValues(tDevice*)> send, const SimAtaTaskFile& registers)
{
    // The callable is captured by copy, since the row runs it after this function has returned and
    // its parameter is gone.
    return {label,
            [send](tDevice* d, uint8_t*) { return send(d); },
            registers,
            16,
            ata_Non_Data(),
            ATA_TEST_DEFAULT_TIMEOUT_MS,
            ABORTED,
            "Sending ATA Zone Management Out",
            "Zone Management Out",
            0};
}

// A command carrying AUX goes in the 32-byte CDB.
AtaBuilderCase complete(AtaBuilderCase row)
{
    row.cdbSize = 32;
    return row;
}

// The last row guards the action field: of the 0xFF passed as action-specific bits, 0xE0 survives,
// so the register reads 0x01E0. If bits 4:0 got through as well, they would turn action 0 into
// another action.
TEST_F(AtaCmdsZone, ZoneManagementInAsTheDriveSawIt)
{
    // The feature register holds the action in its low bits and the options in its high byte. In
    // the first row options 0x3F and the partial bit 0x80 make 0xBF, which with action 0 gives
    // 0xBF00. ZONE ACTIVATE adds 0x80 for all zones and 0x20 when a zone count is sent: 0x08 +
    // 0x80 + 0x20 = 0xA8, below the argument 0x02 in the high byte. The count 16 sits in the upper
    // half of AUX, 0x00100000. With NOZSRC set, the 0x20 bit and AUX both vanish, leaving 0x0288.
    check_Cases({
        zone_In(
            "REPORT ZONES EXT, options and partial in feature 15:8",
            [](tDevice* d, uint8_t* b) { return ata_Report_Zones_Ext(d, 0x3F, true, 2, 0x123456789ABC, b, 1024); },
            ata_Registers(ZAC_IN, 0xBF00, 2, 0x123456789ABC, 0x40), 16, 1024),
        zone_In(
            "REPORT ZONES EXT",
            [](tDevice* d, uint8_t* b) { return ata_Report_Zones_Ext(d, 0x11, false, 1, 0, b, 512); },
            ata_Registers(ZAC_IN, 0x1100, 1, 0, 0x40), 16, 512),
        zone_In(
            "REPORT REALMS EXT",
            [](tDevice* d, uint8_t* b) { return ata_Report_Realms_Ext(d, 0x05, 1, 0x1000, b, 512); },
            ata_Registers(ZAC_IN, 0x0506, 1, 0x1000, 0x40), 16, 512),
        zone_In(
            "REPORT ZONE DOMAINS EXT",
            [](tDevice* d, uint8_t* b) { return ata_Report_Zone_Domains_Ext(d, 0x3F, 4, 0x2000, b, 2048); },
            ata_Registers(ZAC_IN, 0x3F07, 4, 0x2000, 0x40), 16, 2048),
        zone_In(
            "ZONE ACTIVATE EXT, all, zone count in AUX: a complete command",
            [](tDevice* d, uint8_t* b) { return ata_Zone_Activate_Ext(d, true, 1, 0x4000, false, 16, 0x02, b, 512); },
            ata_Registers(ZAC_IN, 0x02A8, 1, 0x4000, 0x40, 0x00100000), 32, 512),
        zone_In(
            "ZONE ACTIVATE EXT, NOZSRC: no AUX, stays 48-bit",
            [](tDevice* d, uint8_t* b) { return ata_Zone_Activate_Ext(d, true, 1, 0x4000, true, 16, 0x02, b, 512); },
            ata_Registers(ZAC_IN, 0x0288, 1, 0x4000, 0x40), 16, 512),
        zone_In(
            "ZONE QUERY EXT",
            [](tDevice* d, uint8_t* b) { return ata_Zone_Query_Ext(d, false, 1, 0x8000, false, 0x1234, 0, b, 512); },
            ata_Registers(ZAC_IN, 0x0029, 1, 0x8000, 0x40, 0x12340000), 32, 512),
        zone_In(
            "general builder keeps only feature bits 7:5 of the action-specific bits",
            [](tDevice* d, uint8_t* b) { return ata_ZAC_Management_In(d, 0x00, 0x01, 0xFF, 1, 0, 0, b, 512); },
            ata_Registers(ZAC_IN, 0x01E0, 1, 0, 0x40), 16, 512),
    });
}

TEST_F(AtaCmdsZone, ZoneManagementOutAsTheDriveSawIt)
{
    // Bit 8 of the feature register means all zones, so closing all is 0x0100 + 0x01 = 0x0101. The
    // builders then drop the zone ID and count they were given: OPEN ZONE passes 5 and 5, yet both
    // registers must be 0.
    check_Cases({
        zone_Out(
            "CLOSE ZONE EXT", [](tDevice* d) { return ata_Close_Zone_Ext(d, false, 0x123456789ABC, 3); },
            ata_Registers(ZAC_OUT, 0x0001, 3, 0x123456789ABC, 0x40)),
        zone_Out(
            "CLOSE ZONE EXT all: no zone ID or count",
            [](tDevice* d) { return ata_Close_Zone_Ext(d, true, 0x123456789ABC, 3); },
            ata_Registers(ZAC_OUT, 0x0101, 0, 0, 0x40)),
        zone_Out(
            "FINISH ZONE EXT", [](tDevice* d) { return ata_Finish_Zone_Ext(d, false, 0x80000, 1); },
            ata_Registers(ZAC_OUT, 0x0002, 1, 0x80000, 0x40)),
        zone_Out(
            "OPEN ZONE EXT all", [](tDevice* d) { return ata_Open_Zone_Ext(d, true, 5, 5); },
            ata_Registers(ZAC_OUT, 0x0103, 0, 0, 0x40)),
        zone_Out(
            "RESET WRITE POINTERS EXT", [](tDevice* d) { return ata_Reset_Write_Pointers_Ext(d, false, 0x100000, 0); },
            ata_Registers(ZAC_OUT, 0x0004, 0, 0x100000, 0x40)),
        zone_Out(
            "SEQUENTIALIZE ZONE EXT", [](tDevice* d) { return ata_Sequentialize_Zone_Ext(d, false, 0x200000, 2); },
            ata_Registers(ZAC_OUT, 0x0005, 2, 0x200000, 0x40)),
        complete(zone_Out(
            "general builder with AUX: a complete command, no data even with a buffer",
            [](tDevice* d) {
                // A real buffer and length are passed to show that they do not turn the command
                // into a data transfer; the row still expects no data.
                uint8_t buffer[512] = {};
                // The 16-bit AUX argument goes in the upper half of the 32-bit register, so 0xBEEF
                // is expected as 0xBEEF0000.
                return ata_ZAC_Management_Out(d, 0x04, 0x00, 1, 0x3000, 0xBEEF, buffer, sizeof(buffer));
            },
            ata_Registers(ZAC_OUT, 0x0004, 1, 0x3000, 0x40, 0xBEEF0000))),
    });
}

TEST_F(AtaCmdsZone, ElementAndConfigurationCommandsAsTheDriveSawThem)
{
    // Like zone_Out, but with the time-out and the names left to the row, because these commands
    // differ in both: several may run without limit and one has 3600000 ms, an hour.
    auto element = [](const char* label, std::function<eReturnValues(tDevice*)> send, const SimAtaTaskFile& registers,
                      uint32_t timeoutMs, const char* announce, const char* name) {
        return AtaBuilderCase{label,          [send](tDevice* d, uint8_t*) { return send(d); },
                              registers,      16,
                              ata_Non_Data(), timeoutMs,
                              ABORTED,        announce,
                              name,           0};
    };
    // Element IDs are split over two registers: 0x0A0B0C0D puts 0x0A0B in feature and 0x0C0D in
    // count. For GET PHYSICAL ELEMENT STATUS the filter 0x02 moves to bits 7:6 (0x80) and the
    // report type 0x1F is cut to 0x0F, which gives 0x8F in the high byte. The sector descriptor
    // index 9 keeps its low three bits and arrives as 1. The device register is 0x00 here, not the
    // 0x40 of the zone commands.
    check_Cases({
        {"GET PHYSICAL ELEMENT STATUS",
         [](tDevice* d, uint8_t* b) {
             return ata_Get_Physical_Element_Status(d, 0x02, 0x1F, 0x0000000100000002, b, 1024);
         },
         ata_Registers(0x12, 0x8F00, 2, 0x0000000100000002, 0x00), 16, pages_In(1024), ATA_TEST_DEFAULT_TIMEOUT_MS,
         ABORTED, "Sending ATA Get Physical Element Status", "Get Physical Element Status", 0},
        element(
            "REMOVE ELEMENT AND TRUNCATE",
            [](tDevice* d) { return ata_Remove_Element_And_Truncate(d, 0x0A0B0C0D, 0x0000123456789ABC); },
            ata_Registers(0x7C, 0x0A0B, 0x0C0D, 0x123456789ABC, 0x00), ATA_TEST_INFINITE_TIMEOUT_MS,
            "Sending ATA Remove And Truncate", "Remove And Truncate"),
        element(
            "REMOVE ELEMENT AND MODIFY ZONES",
            [](tDevice* d) { return ata_Remove_Element_And_Modify_Zones(d, 0x01020304); },
            ata_Registers(0x7E, 0x0102, 0x0304, 0, 0x00), ATA_TEST_INFINITE_TIMEOUT_MS,
            "Sending ATA Remove And Modify Zones", "Remove And Modify Zones"),
        element(
            "RESTORE ELEMENTS AND REBUILD", [](tDevice* d) { return ata_Restore_Elements_And_Rebuild(d); },
            ata_Registers(0x7D, 0, 0, 0, 0x00), ATA_TEST_INFINITE_TIMEOUT_MS,
            "Sending ATA Restore Elements and Rebuild", "Restore Elements and Rebuild"),
        element(
            "MUTATE EXT", [](tDevice* d) { return ata_Mutate_Ext(d, true, 0xFEDCBA98); },
            ata_Registers(0x96, 0x0001, 0, 0xFEDCBA98, 0x00), ATA_TEST_INFINITE_TIMEOUT_MS, "Sending ATA Mutate Ext",
            "Mutate Ext"),
        element(
            "SET SECTOR CONFIGURATION EXT, descriptor index keeps bits 2:0",
            [](tDevice* d) { return ata_Set_Sector_Configuration_Ext(d, 0xA1B2, 9); },
            ata_Registers(0xB2, 0xA1B2, 1, 0, 0x00), 3600000, "Sending ATA Set Sector Configuration Ext",
            "Set Sector Configuration Ext"),
    });
}

TEST_F(AtaCmdsZone, RefusedArgumentsSendNothing)
{
    std::vector<uint8_t> buffer(512);
    uint8_t* buf = buffer.data();
    // The null-device entries ignore the device they are handed and pass nullptr themselves. The
    // buffer is valid, so the device is the one bad argument.
    std::vector<std::pair<const char*, std::function<eReturnValues(tDevice*)>>> calls = {
        {"null device", [&](tDevice*) { return ata_Report_Zones_Ext(nullptr, 0, false, 1, 0, buf, 512); }},
        {"null device, element", [](tDevice*) { return ata_Restore_Elements_And_Rebuild(nullptr); }},
    };
    // None of these belongs to an action the data-in rows use (0x00 and 0x06 to 0x09). 0x01 to
    // 0x05 are the data-out actions, so this also shows that the two directions are not mixed up.
    for (uint8_t action : {0x01, 0x02, 0x03, 0x04, 0x05, 0x0A, 0x1F, 0xFF})
    {
        // Captured by value because the calls run after the loop, when a reference to action would
        // dangle.
        calls.push_back({"ZAC MANAGEMENT IN, not an IN action",
                         [=](tDevice* d) { return ata_ZAC_Management_In(d, action, 0, 0, 1, 0, 0, buf, 512); }});
    }
    // The mirror image of the list above: 0x00 and 0x06 to 0x09 are data-in actions, and the
    // data-out builder accepts 0x01 to 0x05.
    for (uint8_t action : {0x00, 0x06, 0x07, 0x08, 0x09, 0x0A, 0xFF})
    {
        calls.push_back({"ZAC MANAGEMENT OUT, not an OUT action",
                         [=](tDevice* d) { return ata_ZAC_Management_Out(d, action, 0, 0, 0, 0, nullptr, 0); }});
    }
    // Has to run while the drive still has DMA. After the next step the data-in calls would be
    // refused for the missing DMA, and a wrong action could slip through unnoticed.
    check_Refused(calls);

    // Changes the fixture's own device, so every call from here to the end of the test sees a
    // drive without DMA.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
    check_Refused({
        {"REPORT ZONES without DMA", [&](tDevice* d) { return ata_Report_Zones_Ext(d, 0, false, 1, 0, buf, 512); }},
        {"ZONE ACTIVATE without DMA",
         [&](tDevice* d) { return ata_Zone_Activate_Ext(d, true, 1, 0, false, 1, 0, buf, 512); }},
        {"GET PHYSICAL ELEMENT STATUS without DMA",
         [&](tDevice* d) { return ata_Get_Physical_Element_Status(d, 0, 0, 0, buf, 512); }},
    });
    // The non-data zone actions need no DMA.
    clear_Logs();
    // The return value is of no interest, as the simulated drive aborts the command. What counts
    // is the single entry in the log, which was emptied just before.
    ata_Close_Zone_Ext(&device, true, 0, 0);
    EXPECT_EQ(1u, sent().size()) << log_Text();
}

TEST_F(AtaCmdsZone, DmaModeChoosesTheProtocol)
{
    // The rows above cover the UDMA protocol; this mode must make the same builders ask for plain
    // DMA.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_DMA;
    std::vector<uint8_t> buffer(512);
    ata_Report_Zones_Ext(&device, 0, false, 1, 0, buffer.data(), 512);
    ata_Get_Physical_Element_Status(&device, 0, 0, 0, buffer.data(), 512);
    const std::vector<SimAtaLogEntry> entries = sent();
    // Stops the test on a wrong count, since the loop below would pass without checking anything
    // if no command had been sent.
    ASSERT_EQ(2u, entries.size()) << log_Text();
    for (const SimAtaLogEntry& entry : entries)
    {
        EXPECT_EQ(P::DMA, entry.ata.protocol) << entry.text();
        EXPECT_TRUE(entry.ata.tDir) << entry.text();
    }
}
} // namespace
