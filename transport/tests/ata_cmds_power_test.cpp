// ATA power, control and feature builders against the simulated SATA drive: the registers as the
// SAT layer decoded them, the state the drive took on, the values handed back, and the refusals.
#include <gtest/gtest.h>

#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_power.h"

namespace
{
namespace P = SimSatProtocol;
constexpr uint8_t SET_FEATURES = 0xEF;
// Goes into the feature register of SET FEATURES. Which EPC action is meant is told by LBA 3:0,
// from 0 for restore up to 6 for power source.
constexpr uint8_t EPC = 0x4A;

using AtaCmdsPower = AtaBuilderSimFixture;

// Lets a row give a callable that takes just the device. The result comes last because it has a
// default: a row names it where the drive is expected to abort.
AtaBuilderCase non_Data_Case(const char* label, std::function<eReturnValues(tDevice*)> send,
                             const SimAtaTaskFile& registers, unsigned cdbSize, const char* announce,
                             const char* resultName, eReturnValues result = SUCCESS)
{
    // The callable is copied into the wrapper, which drops the buffer argument. A callable that
    // captured locals by reference still refers to them, so those variables must live until
    // check_Cases has run.
    return {label,          [send](tDevice* d, uint8_t*) { return send(d); },
            registers,      cdbSize,
            ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS,
            result,         announce,
            resultName,     0};
}

// SET FEATURES with the EPC subcommand, as the drive must see it (SATA: device register 00h plus
// LBA bits 27:24).
AtaBuilderCase epc_Case(const char* label, std::function<eReturnValues(tDevice*)> send, uint8_t count, uint32_t lba28)
{
    // Splits the 28-bit LBA the way the registers carry it: 03000001h becomes LBA 000001h with 03h
    // in the device register.
    return non_Data_Case(label, std::move(send),
                         ata_Registers(SET_FEATURES, EPC, count, lba28 & 0xFFFFFF, static_cast<uint8_t>(lba28 >> 24)),
                         12, "Sending ATA Set Features - subcommand 4Ah", "Set Features");
}

// Collects the cases in a vector first, because a few of them need a field changed that
// non_Data_Case fixes, and then runs them all in one go.
TEST_F(AtaCmdsPower, SimpleCommandsAsTheDriveSawThem)
{
    // Captured by reference in the first case, so it is declared outside the table and outlives
    // the run.
    uint8_t mode = 0;
    // Where arguments share a register the rows show the packing. SET FEATURES spreads 22h, 33h
    // and 0321h to LBA 213322h with 3 in the device register. CONFIGURE STREAM puts 12h above 85h,
    // which is the first flag as bit 7 and stream 5; 0Eh is cut to 6 and joined by the second flag
    // as bit 6, giving 46h.
    std::vector<AtaBuilderCase> cases = {
        non_Data_Case(
            "CHECK POWER MODE", [&](tDevice* d) { return ata_Check_Power_Mode(d, &mode); },
            ata_Registers(0xE5, 0, 0, 0, 0x00), 12, "Sending ATA Check Power Mode", "Check Power Mode"),
        non_Data_Case(
            "IDLE", [](tDevice* d) { return ata_Idle(d, 0x3C); }, ata_Registers(0xE3, 0, 0x3C, 0, 0x00), 12,
            "Sending ATA Idle, standby timer = 3Ch", "Idle"),
        non_Data_Case(
            "IDLE IMMEDIATE", [](tDevice* d) { return ata_Idle_Immediate(d, false); },
            ata_Registers(0xE1, 0, 0, 0, 0x00), 12, "Sending ATA Idle Immediate ", "Idle Immediate"),
        non_Data_Case(
            "IDLE IMMEDIATE with unload", [](tDevice* d) { return ata_Idle_Immediate(d, true); },
            ata_Registers(0xE1, 0x44, 0, 0x554E4C, 0x00), 12, "Sending ATA Idle Immediate  - Unload", "Idle Immediate"),
        non_Data_Case(
            "STANDBY", [](tDevice* d) { return ata_Standby(d, 0xF1); }, ata_Registers(0xE2, 0, 0xF1, 0, 0x00), 12,
            "Sending ATA Standby, standby timer - F1h", "Standby"),
        non_Data_Case(
            "STANDBY IMMEDIATE", [](tDevice* d) { return ata_Standby_Immediate(d); },
            ata_Registers(0xE0, 0, 0, 0, 0x00), 12, "Sending ATA Standby Immediate", "Standby Immediate"),
        non_Data_Case(
            "SLEEP", [](tDevice* d) { return ata_Sleep(d); }, ata_Registers(0xE6, 0, 0, 0, 0x00), 12,
            "Sending ATA Sleep", "Sleep"),
        non_Data_Case(
            "SET MULTIPLE MODE", [](tDevice* d) { return ata_Set_Multiple_Mode(d, 8); },
            ata_Registers(0xC6, 0, 8, 0, 0x00), 12, "Sending ATA Set Multiple Mode - DRQ block count: 8",
            "Set Multiple Mode"),
        // A fixed disk has no removable medium: the drive aborts these.
        non_Data_Case(
            "MEDIA EJECT", [](tDevice* d) { return ata_Media_Eject(d); }, ata_Registers(0xED, 0, 0, 0, 0x00), 12,
            "Sending ATA Media Eject", "Media Eject", ABORTED),
        non_Data_Case(
            "GET MEDIA STATUS", [](tDevice* d) { return ata_Get_Media_Status(d); }, ata_Registers(0xDA, 0, 0, 0, 0x00),
            12, "Sending ATA Get Media Status", "Get Media Status", ABORTED),
        non_Data_Case(
            "MEDIA LOCK", [](tDevice* d) { return ata_Media_Lock(d); }, ata_Registers(0xDE, 0, 0, 0, 0x00), 12,
            "Sending ATA Media Lock", "Media Lock", ABORTED),
        non_Data_Case(
            "MEDIA UNLOCK", [](tDevice* d) { return ata_Media_Unlock(d); }, ata_Registers(0xDF, 0, 0, 0, 0x00), 12,
            "Sending ATA Media Unlock", "Media Unlock", ABORTED),
        non_Data_Case(
            "SET DATE & TIME EXT", [](tDevice* d) { return ata_Set_Date_And_Time(d, 0x0000018C2D4E5F60); },
            ata_Registers(0x77, 0, 0, 0x018C2D4E5F60, 0x00), 16,
            "Sending ATA Set Data & Time Ext - time stamp: 0000018C2D4E5F60h", "Set Data & Time Ext"),
        non_Data_Case(
            "CONFIGURE STREAM", [](tDevice* d) { return ata_Configure_Stream(d, 5, true, false, 0x12, 0x3456); },
            ata_Registers(0x51, 0x1285, 0x3456, 0, 0x00), 16, "Sending ATA Configure Stream", "Configure Stream",
            ABORTED),
        non_Data_Case(
            "CONFIGURE STREAM, stream ID keeps bits 2:0",
            [](tDevice* d) { return ata_Configure_Stream(d, 0x0E, false, true, 0, 1); },
            ata_Registers(0x51, 0x0046, 1, 0, 0x00), 16, "Sending ATA Configure Stream", "Configure Stream", ABORTED),
        non_Data_Case(
            "SET FEATURES, LBA bits 11:8 of the high value in the device register",
            [](tDevice* d) { return ata_Set_Features(d, 0x02, 0x11, 0x22, 0x33, 0x0321); },
            ata_Registers(SET_FEATURES, 0x02, 0x11, 0x213322, 0x03), 12, "Sending ATA Set Features - subcommand 02h",
            "Set Features"),
    };
    // Flush waits without a time-out; the diagnostic runs as a 48-bit command of its own protocol.
    AtaBuilderCase flush = non_Data_Case(
        "FLUSH CACHE", [](tDevice* d) { return ata_Flush_Cache(d, false); }, ata_Registers(0xE7, 0, 0, 0, 0x00), 12,
        "Sending ATA Flush Cache", "Flush Cache");
    // non_Data_Case sets the default time-out, so it is replaced here. This must happen before
    // push_back, which stores a copy.
    flush.timeoutMs = ATA_TEST_INFINITE_TIMEOUT_MS;
    cases.push_back(flush);
    AtaBuilderCase flushExt = non_Data_Case(
        "FLUSH CACHE EXT", [](tDevice* d) { return ata_Flush_Cache(d, true); }, ata_Registers(0xEA, 0, 0, 0, 0x00), 16,
        "Sending ATA Flush Cache Ext", "Flush Cache Ext");
    // The EXT form needs the same time-out although it goes out as a 16-byte CDB.
    flushExt.timeoutMs = ATA_TEST_INFINITE_TIMEOUT_MS;
    cases.push_back(flushExt);
    // Starts at 0, so the 01h checked at the end has to come from the call.
    uint8_t code = 0;
    AtaBuilderCase diagnostic = non_Data_Case(
        "EXECUTE DEVICE DIAGNOSTIC", [&](tDevice* d) { return ata_Execute_Device_Diagnostic(d, &code); },
        ata_Registers(0x90, 0, 0, 0, 0x00), 16, "Sending ATA Execute Device Diagnostic",
        "Data Execute Device Diagnostic");
    // The helper describes the transfer as plain non-data; only the protocol differs for this
    // command, so the rest of the description is kept.
    diagnostic.transfer.protocol = P::DEVICE_DIAGNOSTIC;
    cases.push_back(diagnostic);
    // These three are captured by reference and must stay in scope until the run below.
    uint8_t key = 0xFF, asc = 0xFF, ascq = 0xFF;
    cases.push_back(non_Data_Case(
        "REQUEST SENSE DATA EXT", [&](tDevice* d) { return ata_Request_Sense_Data(d, &key, &asc, &ascq); },
        ata_Registers(0x0B, 0, 0, 0, 0x00), 16, "Sending ATA Request Sense Data", "Request Sense Data"));
    // The callables run here, not where the rows were built, so output variables hold their
    // results only after this line.
    check_Cases(cases);
    // The diagnostic code can be checked just once and after the run, since the case table itself
    // compares commands and results, not output arguments.
    EXPECT_EQ(0x01, code) << "no error detected";
}

// The count carries the power condition, or the power source in the last rows, and LBA 3:0 the
// action. The options are flag bits above it and, for the timer, a value in LBA 23:8.
TEST_F(AtaCmdsPower, EpcSubcommandsAsTheDriveSawThem)
{
    // For the timer 1234h, minutes, enable and save add 80h, 20h and 10h to action 2, which makes
    // 1234B2h. Set state uses the same two low flags with action 3: 33h. Restore with both flags
    // is 50h. Delayed entry is 02000000h and hold 01000000h, so they land in the device register.
    // For the power source FDh & 3 = 1.
    check_Cases({
        epc_Case(
            "restore, default and save",
            [](tDevice* d) { return ata_EPC_Restore_Power_Condition_Settings(d, 0x01, true, true); }, 0x01, 0x50),
        epc_Case(
            "restore", [](tDevice* d) { return ata_EPC_Restore_Power_Condition_Settings(d, 0xFF, false, false); }, 0xFF,
            0x00),
        epc_Case(
            "go to, delayed entry and hold: LBA bits 25 and 24",
            [](tDevice* d) { return ata_EPC_Go_To_Power_Condition(d, 0x81, true, true); }, 0x81, 0x03000001),
        epc_Case(
            "go to, delayed entry", [](tDevice* d) { return ata_EPC_Go_To_Power_Condition(d, 0x81, true, false); },
            0x81, 0x02000001),
        epc_Case(
            "set timer 1234h in minutes, enabled and saved",
            [](tDevice* d) { return ata_EPC_Set_Power_Condition_Timer(d, 0x01, 0x1234, true, true, true); }, 0x01,
            0x1234B2),
        epc_Case(
            "set timer",
            [](tDevice* d) { return ata_EPC_Set_Power_Condition_Timer(d, 0x83, 0x00FF, false, false, false); }, 0x83,
            0x00FF02),
        epc_Case(
            "set state, enabled and saved",
            [](tDevice* d) { return ata_EPC_Set_Power_Condition_State(d, 0x82, true, true); }, 0x82, 0x33),
        epc_Case(
            "set state, disabled", [](tDevice* d) { return ata_EPC_Set_Power_Condition_State(d, 0x82, false, false); },
            0x82, 0x03),
        epc_Case(
            "enable EPC", [](tDevice* d) { return ata_EPC_Enable_EPC_Feature_Set(d); }, 0, 0x04),
        epc_Case(
            "disable EPC", [](tDevice* d) { return ata_EPC_Disable_EPC_Feature_Set(d); }, 0, 0x05),
        epc_Case(
            "power source battery", [](tDevice* d) { return ata_EPC_Set_EPC_Power_Source(d, 1); }, 0x01, 0x06),
        epc_Case(
            "power source not battery", [](tDevice* d) { return ata_EPC_Set_EPC_Power_Source(d, 2); }, 0x02, 0x06),
        epc_Case(
            "power source keeps bits 1:0", [](tDevice* d) { return ata_EPC_Set_EPC_Power_Source(d, 0xFD); }, 0x01,
            0x06),
    });
}

// The feature register is the subcommand, and the count is the length in 512-byte blocks, 1024
// bytes giving 2. Flags such as "populate immediately" and "unpin all" are LBA bit 0.
TEST_F(AtaCmdsPower, NvCacheSubcommandsAsTheDriveSawThem)
{
    // The simulated drive has no NV Cache feature set and aborts every subcommand; what matters
    // here is what reached it.
    const AtaTransfer dmaOut1 = ata_Transfer(P::UDMA_DATA_OUT, false, 512, AtaUnit::blocks512);
    // Rows are written out in full because the direction and length of the transfer vary. The two
    // "all" rows show that subcommand 0011h with LBA 1 is non-data even when a buffer is passed:
    // the dedicated builder also sends count 0, while the general one keeps the caller's count of
    // 3. Query misses takes no size and expects one block of 512 bytes.
    check_Cases({
        {"add LBAs, populate immediately",
         [](tDevice* d, uint8_t* b) { return ata_NV_Cache_Add_LBAs_To_Cache(d, true, b, 1024); },
         ata_Registers(0xB6, 0x0010, 2, 1, 0x00), 16, ata_Transfer(P::UDMA_DATA_OUT, false, 1024, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED, "Sending ATA Non-Volatile Cache - Add LBA(s) to NV Cache Pinned Set",
         "Non-Volatile Cache - Add LBA(s) to NV Cache Pinned Set", 0},
        {"remove LBAs", [](tDevice* d, uint8_t* b) { return ata_NV_Remove_LBAs_From_Cache(d, false, b, 512); },
         ata_Registers(0xB6, 0x0011, 1, 0, 0x00), 16, dmaOut1, ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - Remove LBA(s) from NV Cache Pinned Set",
         "Non-Volatile Cache - Remove LBA(s) from NV Cache Pinned Set", 0},
        {"remove all LBAs is non-data even with a buffer",
         [](tDevice* d, uint8_t* b) { return ata_NV_Remove_LBAs_From_Cache(d, true, b, 4096); },
         ata_Registers(0xB6, 0x0011, 0, 1, 0x00), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - Remove LBA(s) from NV Cache Pinned Set",
         "Non-Volatile Cache - Remove LBA(s) from NV Cache Pinned Set", 0},
        {"general builder: unpin all moves no data",
         [](tDevice* d, uint8_t* b) { return ata_NV_Cache_Feature(d, 0x0011, 3, 1, b, 1536); },
         ata_Registers(0xB6, 0x0011, 3, 1, 0x00), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - Remove LBA(s) from NV Cache Pinned Set",
         "Non-Volatile Cache - Remove LBA(s) from NV Cache Pinned Set", 0},
        {"query pinned set", [](tDevice* d, uint8_t* b) { return ata_NV_Query_Pinned_Set(d, 0x123456789ABC, b, 2048); },
         ata_Registers(0xB6, 0x0012, 4, 0x123456789ABC, 0x00), 16,
         ata_Transfer(P::UDMA_DATA_IN, true, 2048, AtaUnit::blocks512), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - Query NV Cache Pinned Set", "Non-Volatile Cache - Query NV Cache Pinned Set",
         0},
        {"query misses", [](tDevice* d, uint8_t* b) { return ata_NV_Query_Misses(d, b); },
         ata_Registers(0xB6, 0x0013, 1, 0, 0x00), 16, ata_Transfer(P::UDMA_DATA_IN, true, 512, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED, "Sending ATA Non-Volatile Cache - Query NV Cache Misses",
         "Non-Volatile Cache - Query NV Cache Misses", 0},
        {"flush", [](tDevice* d, uint8_t*) { return ata_NV_Flush_NV_Cache(d, 0x89ABCDEF); },
         ata_Registers(0xB6, 0x0014, 0, 0x89ABCDEF, 0x00), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - Flush NV Cache", "Non-Volatile Cache - Flush NV Cache", 0},
        {"enable", [](tDevice* d, uint8_t*) { return ata_NV_Cache_Enable(d); }, ata_Registers(0xB6, 0x0015, 0, 0, 0x00),
         16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED, "Sending ATA Non-Volatile Cache - NV Cache Enable",
         "Non-Volatile Cache - NV Cache Enable", 0},
        {"disable", [](tDevice* d, uint8_t*) { return ata_NV_Cache_Disable(d); },
         ata_Registers(0xB6, 0x0016, 0, 0, 0x00), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - NV Cache Disable", "Non-Volatile Cache - NV Cache Disable", 0},
        {"set power mode", [](tDevice* d, uint8_t*) { return ata_NV_Cache_Feature(d, 0x0000, 0x0102, 0, nullptr, 0); },
         ata_Registers(0xB6, 0x0000, 0x0102, 0, 0x00), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Non-Volatile Cache - Set NV Cache Power Mode", "Non-Volatile Cache - Set NV Cache Power Mode", 0},
    });
}

// Subcommand 0020h is not one the builder has a text for, so it announces an unknown feature, and
// the call ends in BAD_PARAMETER with no SG_IO made.
TEST_F(AtaCmdsPower, UnknownNvCacheSubcommandIsRefusedByTheTransport)
{
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    eReturnValues ret = UNKNOWN;
    const std::string out = ata_Stdout_Of([&] { ret = ata_NV_Cache_Feature(&device, 0x0020, 0, 0, nullptr, 0); });
    device.verbosity = VERBOSITY_QUIET;
    EXPECT_EQ(BAD_PARAMETER, ret);
    EXPECT_EQ(0u, sg_Io_Count()) << log_Text();
    // A prefix test, as rfind may match only at position 0. Output that follows the announcement
    // is allowed and not compared.
    EXPECT_EQ(0u, out.rfind("Sending ATA Non-Volatile Cache - Unknown NV Cache feature\n", 0)) << out;
}

TEST_F(AtaCmdsPower, PowerCommandsChangeTheDriveState)
{
    // Ties each command to two views of the same state: the mode the simulated drive holds and the
    // byte a caller reads back through CHECK POWER MODE.
    struct Row
    {
        const char* label;
        std::function<eReturnValues(tDevice*)> send;
        SimAtaPowerMode mode;
        uint8_t reported; // CHECK POWER MODE count
    };
    // The immediate and the timer forms must lead to the same state, standby as 00h and idle as
    // 80h. The timer argument is 0 in both timer rows.
    const Row rows[] = {
        {"STANDBY IMMEDIATE", [](tDevice* d) { return ata_Standby_Immediate(d); }, SimAtaPowerMode::standby, 0x00},
        {"IDLE IMMEDIATE", [](tDevice* d) { return ata_Idle_Immediate(d, false); }, SimAtaPowerMode::idle, 0x80},
        {"STANDBY", [](tDevice* d) { return ata_Standby(d, 0); }, SimAtaPowerMode::standby, 0x00},
        {"IDLE", [](tDevice* d) { return ata_Idle(d, 0); }, SimAtaPowerMode::idle, 0x80},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Every row starts from active, so the mode found afterwards is due to its own command and
        // not left over from the row before.
        ata->set_Power_Mode(SimAtaPowerMode::active);
        ASSERT_EQ(SUCCESS, row.send(&device)) << log_Text();
        EXPECT_EQ(row.mode, ata->power_Mode());
        // 55h is none of the reported values 00h, 80h and FFh, so an output that was not written
        // would be noticed.
        uint8_t mode = 0x55;
        ASSERT_EQ(SUCCESS, ata_Check_Power_Mode(&device, &mode)) << log_Text();
        EXPECT_EQ(row.reported, mode);
    }
    // Active is set directly on the drive, since no command in the table leads to it. It completes
    // the set of reported values with FFh.
    ata->set_Power_Mode(SimAtaPowerMode::active);
    uint8_t mode = 0;
    ASSERT_EQ(SUCCESS, ata_Check_Power_Mode(&device, &mode));
    EXPECT_EQ(0xFF, mode);

    ASSERT_EQ(SUCCESS, ata_Set_Multiple_Mode(&device, 8));
    EXPECT_EQ(8, ata->multiple_Setting());
    // Disabling comes before enabling so that the cache flag has to change between the two checks,
    // whatever state the drive started in.
    ASSERT_EQ(SUCCESS, ata_Set_Features(&device, 0x82, 0, 0, 0, 0)) << "disable write cache";
    EXPECT_FALSE(ata->write_Cache_Enabled());
    ASSERT_EQ(SUCCESS, ata_Set_Features(&device, 0x02, 0, 0, 0, 0)) << "enable write cache";
    EXPECT_TRUE(ata->write_Cache_Enabled());
}

// Separates two kinds of output. Sense data and power mode are left alone when the command fails,
// so callers must check the result before using them. The diagnostic code is written in either
// case.
TEST_F(AtaCmdsPower, OutputsAreWrittenOnlyOnSuccess)
{
    // Descriptor sense carries the drive's registers also for a failed command.
    SimSatConfig satConfig;
    // Set before open_Drive, which takes the SAT settings together with the drive configuration.
    satConfig.sense = SimSatSense::descriptor;
    open_Drive(ata_Builder_Drive_Config(), satConfig);
    // The drive answers REQUEST SENSE DATA EXT with a sense key in LBA 19:16 (bits 23:20 are
    // reserved and must not leak into the key).
    SimAtaOutputs sense;
    // F52401h splits into key 5 from bits 19:16, ASC 24h from bits 15:8 and ASCQ 01h from bits
    // 7:0. The F in bits 23:20 is there to show up as F5h if the key were not masked.
    sense.lba = 0xF52401;
    ata->faults().add(SimAtaFault::on_Command(0x0B).outputs(sense).once());
    uint8_t key = 0, asc = 0, ascq = 0;
    ASSERT_EQ(SUCCESS, ata_Request_Sense_Data(&device, &key, &asc, &ascq)) << log_Text();
    EXPECT_EQ(0x05, key);
    EXPECT_EQ(0x24, asc);
    EXPECT_EQ(0x01, ascq);

    // Each fault is armed for one command, so it has to be added again just before the call it is
    // meant for.
    ata->faults().add(SimAtaFault::on_Command(0x0B).abort().once());
    // A non-zero marker: after the abort it must still be there, which rules out both writing the
    // registers and clearing the outputs.
    key = asc = ascq = 0x77;
    EXPECT_EQ(ABORTED, ata_Request_Sense_Data(&device, &key, &asc, &ascq));
    EXPECT_EQ(0x77, key);
    EXPECT_EQ(0x77, asc);
    EXPECT_EQ(0x77, ascq);

    ata->faults().add(SimAtaFault::on_Command(0xE5).abort().once());
    // Also differs from the codes 00h, 80h and FFh that the drive reports, so an unchanged value
    // cannot be confused with an answer.
    uint8_t mode = 0x77;
    EXPECT_EQ(ABORTED, ata_Check_Power_Mode(&device, &mode));
    EXPECT_EQ(0x77, mode);

    // The diagnostic code is the error register, wanted whatever the outcome.
    ata->faults().add(SimAtaFault::on_Command(0x90).error(0x51, 0x82).once());
    // Status 51h and error 82h were armed above, so reading 82h here shows that the error register
    // was handed out despite the FAILURE result.
    uint8_t code = 0;
    EXPECT_EQ(FAILURE, ata_Execute_Device_Diagnostic(&device, &code));
    EXPECT_EQ(0x82, code);
}

// Three groups of refusals: missing outputs, a null device, and NV Cache transfers on a drive
// without DMA. In each row a single thing is wrong, so the refusal has one cause.
TEST_F(AtaCmdsPower, RefusedArgumentsSendNothing)
{
    // Stands in for the outputs that are valid in a row, leaving exactly one null pointer per
    // REQUEST SENSE DATA case.
    uint8_t value = 0;
    // The null-device rows ignore the device passed to them and hand the builder a null pointer
    // instead.
    check_Refused({
        {"CHECK POWER MODE without output", [](tDevice* d) { return ata_Check_Power_Mode(d, nullptr); }},
        {"REQUEST SENSE DATA without key",
         [&](tDevice* d) { return ata_Request_Sense_Data(d, nullptr, &value, &value); }},
        {"REQUEST SENSE DATA without ASC",
         [&](tDevice* d) { return ata_Request_Sense_Data(d, &value, nullptr, &value); }},
        {"REQUEST SENSE DATA without ASCQ",
         [&](tDevice* d) { return ata_Request_Sense_Data(d, &value, &value, nullptr); }},
        {"EXECUTE DEVICE DIAGNOSTIC without output",
         [](tDevice* d) { return ata_Execute_Device_Diagnostic(d, nullptr); }},
        {"null device", [](tDevice*) { return ata_Flush_Cache(nullptr, true); }},
        {"null device, EPC", [](tDevice*) { return ata_EPC_Enable_EPC_Feature_Set(nullptr); }},
    });
    // Changed only after the first table has run, and left in place: the table below and the two
    // calls after it all depend on the missing DMA mode.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
    // A real buffer of one whole block, so that nothing but the DMA mode can make the following
    // calls fail.
    std::vector<uint8_t> buffer(512);
    uint8_t* buf = buffer.data();
    check_Refused({
        {"NV add LBAs without DMA", [&](tDevice* d) { return ata_NV_Cache_Add_LBAs_To_Cache(d, false, buf, 512); }},
        {"NV remove LBAs without DMA", [&](tDevice* d) { return ata_NV_Remove_LBAs_From_Cache(d, false, buf, 512); }},
        {"NV query pinned set without DMA", [&](tDevice* d) { return ata_NV_Query_Pinned_Set(d, 0, buf, 512); }},
        {"NV query misses without DMA", [&](tDevice* d) { return ata_NV_Query_Misses(d, buf); }},
    });
    // The non-data subcommands need no DMA.
    clear_Logs();
    // Unpin all has no data phase, so a null buffer with length 0 is accepted. The results are not
    // looked at; being sent at all is what counts here.
    ata_NV_Remove_LBAs_From_Cache(&device, true, nullptr, 0);
    ata_NV_Cache_Enable(&device);
    // The logs were cleared before the two calls, so the count of 2 means that both went out
    // without a DMA mode.
    EXPECT_EQ(2u, sent().size()) << log_Text();
}

// Checks the device register on a drive that still wants the old fixed bits. The other tests
// expect 00h or just LBA bits there.
TEST_F(AtaCmdsPower, ParallelDriveGetsTheLegacyDeviceBits)
{
    // With this flag false the fixed bits A0h are added to the device register; the line after
    // adds 10h for device 1, which together make B0h.
    device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = false;
    device.driveInfo.ataCapabilityFlags.isDevice1 = true;
    ata_Standby_Immediate(&device);
    // LBA bits 11:8 of 0F00h join the fixed bits: B0h | 0Fh = BFh. Using all four bits shows that
    // neither part overwrites the other.
    ata_Set_Features(&device, 0x02, 0, 0, 0, 0x0F00);
    // NV Cache leaves the device register 00h whatever the drive.
    ata_NV_Cache_Enable(&device);
    const std::vector<SimAtaLogEntry> entries = sent();
    // The entries are in sending order and are indexed below, so a wrong count has to end the test
    // here.
    ASSERT_EQ(3u, entries.size()) << log_Text();
    EXPECT_EQ(0xB0, entries[0].ata.taskFile.device) << entries[0].text();
    EXPECT_EQ(0xBF, entries[1].ata.taskFile.device) << entries[1].text();
    EXPECT_EQ(0x00, entries[2].ata.taskFile.device) << entries[2].text();
}
} // namespace
