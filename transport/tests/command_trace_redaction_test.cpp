// Commands whose data can carry a credential print only the data's length at the data-buffer
// verbosity, on every road to the simulated drives (SAT, SCSI, native NVMe, the legacy USB and
// CSMI bridges, the USB-to-NVMe bridges); every other command still dumps its data there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_data.h"
#include "ata_cmds_security.h"
#include "ata_helper.h"
#include "ata_wrappers.h"
#include "captured_output.h"
#include "cmds.h"
#include "cmds_sim_fixture.h"
#include "everything_printed.h"
#include "hex_text.h"
#include "hooked_ata_device.h"
#include "nvme_cmds.h"
#include "nvme_sim_fixture.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_rw.h"
#include "sim_legacy_bridges.h"
#include "sim_usb_nvme_bridges.h"

namespace
{
// The marker text the checks look for in the captured output. Copying it with `sizeof(PASSWORD) -
// 1` leaves out the terminator, so 16 bytes go into the block, at offsets 2 to 17, and the rest of
// the block stays zero.
const char PASSWORD[] = "Drevane-Secret!!";
const char PASSWORD_TEXT[] = "Drevane-"; // what the dump's character column would show of it
// With offset 2, the 7 bytes checked in hex lie at offsets 2 to 8 and the 8 characters of
// `PASSWORD_TEXT` at offsets 2 to 9. Moving the password can split either across two rows of the
// dump, and the searches would then miss it.
constexpr size_t PASSWORD_OFFSET = 2;
constexpr size_t PASSWORD_HEX_BYTES = 7; // one row of the hex dump holds them all
constexpr uint32_t BLOCK = 512;
// The phrase printed in place of the data. Both checks depend on it: it has to be present when the
// data is hidden and absent when it is dumped, so a change to the wording in the library must be
// repeated here.
const std::string NOT_SHOWN = "not shown";
// A protocol whose received data the builders would show; security_Receive shows none.
constexpr uint8_t OTHER_PROTOCOL = 0x20;

// A 512-byte block with the password a little way into it.
std::vector<uint8_t> secret_Block()
{
    std::vector<uint8_t> block(BLOCK, 0);
    std::memcpy(block.data() + PASSWORD_OFFSET, PASSWORD, sizeof(PASSWORD) - 1);
    return block;
}

// The password's first bytes as the hex dump prints them.
std::string password_Hex()
{
    return hex(reinterpret_cast<const uint8_t*>(PASSWORD), PASSWORD_HEX_BYTES);
}

// Looks for the password in both forms a dump can take, as characters and as hex. The third check
// keeps the test from passing merely because nothing was printed: the notice that replaces the
// data must be there.
void expect_Hidden(const std::string& printed)
{
    EXPECT_EQ(std::string::npos, printed.find(PASSWORD_TEXT)) << printed;
    EXPECT_EQ(std::string::npos, printed.find(password_Hex())) << printed;
    EXPECT_NE(std::string::npos, printed.find(NOT_SHOWN)) << printed;
}

// The notice must be missing from the whole captured text, so the callback whose output is checked
// must not also issue a command whose data is hidden.
void expect_Dumped(const std::string& printed)
{
    EXPECT_NE(std::string::npos, printed.find(password_Hex())) << printed;
    EXPECT_EQ(std::string::npos, printed.find(NOT_SHOWN)) << printed;
}

// One call that sends the secret block, or receives it (stored beforehand under `protocol`) into
// the buffer it is given.
struct SecretCall
{
    const char* label;
    std::function<eReturnValues(tDevice*, uint8_t*)> call;
    // Chooses the direction. True means the block is stored first and must come back in the
    // buffer; false means the buffer holds the block to send.
    bool receives;
    // Read by `check_Hidden` only for rows that receive, as the protocol to store the block under.
    // Rows that send may leave it 0.
    uint8_t protocol;
};

// How a drive kind's test reaches its drive.
struct SecretDrive
{
    // Run just before each call, so that what `last_Data_Out` returns afterwards belongs to that
    // call.
    std::function<void()> clear_Log;
    std::function<void(uint8_t protocol, uint8_t* block)> store; // puts a block on the drive
    // Gives an empty vector when nothing was logged, which compares unequal to the 512-byte block
    // and so fails the check instead of reading past an empty log.
    std::function<std::vector<uint8_t>()> last_Data_Out;         // what the drive got last
};

// Each call at the data-buffer verbosity: the password is neither printed nor lost on the way.
void check_Hidden(tDevice* device, const SecretDrive& drive, const std::vector<SecretCall>& calls)
{
    for (const SecretCall& row : calls)
    {
        SCOPED_TRACE(row.label);
        // A fresh block for each row, so a call that altered its buffer cannot affect the next
        // one.
        std::vector<uint8_t> block = secret_Block();
        std::vector<uint8_t> received(BLOCK, 0);
        if (row.receives)
        {
            // Stored before the log is cleared and outside the capture, so neither the log nor the
            // printed text of the call under test contains the storing command.
            drive.store(row.protocol, block.data());
        }
        // All sending rows use the same bytes. Without this, a call that sent nothing could pass
        // on the block left in the log by the row before it.
        drive.clear_Log();
        // Starts as something other than `SUCCESS`, so a receive that did not run cannot count as
        // a good one.
        eReturnValues ret = UNKNOWN;
        const std::string printed =
            everything_Printed(device, [&] { ret = row.call(device, row.receives ? received.data() : block.data()); });
        expect_Hidden(printed);
        if (row.receives)
        {
            // A receive must report success and also fill the buffer, which began as zeros. A
            // send's return value is not checked; it is judged by the bytes that reached the
            // drive.
            EXPECT_EQ(SUCCESS, ret) << printed;
            EXPECT_TRUE(received == block) << "the drive's answer did not arrive";
        }
        else
        {
            EXPECT_TRUE(drive.last_Data_Out() == block) << "the block did not reach the drive";
        }
    }
}

// The stored block received by a command that is not sensitive: dumped as any data.
void check_Dumped_Receive(tDevice* device, const SecretDrive& drive, uint8_t protocol,
                          const std::function<eReturnValues(tDevice*, uint8_t*)>& call)
{
    std::vector<uint8_t> block = secret_Block();
    // Stored outside the capture on purpose. Storing is itself a command with hidden data, and its
    // notice inside the captured text would make `expect_Dumped` fail.
    drive.store(protocol, block.data());
    std::vector<uint8_t> received(BLOCK, 0);
    // The return value is dropped here; the comparison of the received bytes below shows whether
    // the command worked.
    expect_Dumped(everything_Printed(device, [&] { call(device, received.data()); }));
    EXPECT_TRUE(received == block);
}

// The calls every drive kind is checked with, by the command-set builders' names.
std::vector<SecretCall> interface_Neutral_Calls()
{
    // The same four rows run against SATA, SAS and NVMe drives, so each simulated drive must
    // accept both protocol 01h and `OTHER_PROTOCOL`. Both receives are expected to be hidden,
    // whichever protocol they name.
    return {
        {"security_Send, protocol 01h", [](tDevice* d, uint8_t* b) { return security_Send(d, 0x01, 0, b, BLOCK); },
         false, 0x01},
        {"security_Send, another protocol",
         [](tDevice* d, uint8_t* b) { return security_Send(d, OTHER_PROTOCOL, 0, b, BLOCK); }, false, OTHER_PROTOCOL},
        {"security_Receive, protocol 01h",
         [](tDevice* d, uint8_t* b) { return security_Receive(d, 0x01, 0, b, BLOCK); }, true, 0x01},
        {"security_Receive, another protocol",
         [](tDevice* d, uint8_t* b) { return security_Receive(d, OTHER_PROTOCOL, 0, b, BLOCK); }, true, OTHER_PROTOCOL},
    };
}

// Takes the first list by value and appends to that copy, so the rows common to all drive kinds
// run before those specific to one.
std::vector<SecretCall> with(std::vector<SecretCall> calls, const std::vector<SecretCall>& more)
{
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

// ---------------------------------------------------------------- SAT (SATA drive)

class SatRedaction : public AtaBuilderSimFixture
{
  protected:
    void SetUp() override
    {
        // The reset takes no device, so the flags are not tied to this drive. Clearing them before
        // the open and again after the close keeps one test's fallbacks from changing how another
        // test's commands are sent.
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        SimAtaDriveConfig config = ata_Builder_Drive_Config();
        // Must list each protocol the rows below use (01h, 02h and `OTHER_PROTOCOL`), because
        // receive rows need their block accepted by the drive first.
        config.securityProtocols = {0x00, 0x01, 0x02, OTHER_PROTOCOL};
        open_Drive(config);
    }
    void TearDown() override
    {
        // The base class closes down first, so commands it may still send cannot set the flags
        // again after the reset.
        AtaBuilderSimFixture::TearDown();
        reset_ATA_DMA_Fallback_Flags_For_Tests();
    }
    // The three closures capture the fixture, so the returned value must not outlive the test that
    // asked for it.
    SecretDrive drive()
    {
        return {[this] { clear_Logs(); },
                [this](uint8_t protocol, uint8_t* block) {
                    // An assertion in a lambda leaves only the lambda. After a failed store the
                    // calling check carries on, and its comparison of the received bytes fails as
                    // well.
                    ASSERT_EQ(SUCCESS, ata_Trusted_Send(&device, false, protocol, 0, block, BLOCK)) << log_Text();
                },
                [this] {
                    const std::vector<SimAtaLogEntry> entries = sent();
                    // Takes the data from the SCSI side of the last log entry, that is, the bytes
                    // that travelled with the command carrying the ATA one.
                    return entries.empty() ? std::vector<uint8_t>() : entries.back().scsi.dataOut;
                }};
    }
};

// Adds the ATA builders to the common rows. A trusted receive with `OTHER_PROTOCOL` is left out
// because that one is expected to be dumped, which the next test checks.
TEST_F(SatRedaction, PasswordsAndTrustedPayloadsAreNotShown)
{
    check_Hidden(
        &device, drive(),
        with(interface_Neutral_Calls(),
             {
                 {"security set password", [](tDevice* d, uint8_t* b) { return ata_Security_Set_Password(d, b); },
                  false, 0},
                 {"security unlock", [](tDevice* d, uint8_t* b) { return ata_Security_Unlock(d, b); }, false, 0},
                 {"set max set password", [](tDevice* d, uint8_t* b) { return ata_Set_Max_Password(d, b, BLOCK); },
                  false, 0},
                 {"set max unlock", [](tDevice* d, uint8_t* b) { return ata_Set_Max_Unlock(d, b, BLOCK); }, false, 0},
                 {"trusted send, protocol 01h",
                  [](tDevice* d, uint8_t* b) { return ata_Trusted_Send(d, false, 0x01, 0, b, BLOCK); }, false, 0x01},
                 {"trusted send, another protocol",
                  [](tDevice* d, uint8_t* b) { return ata_Trusted_Send(d, false, OTHER_PROTOCOL, 0, b, BLOCK); }, false,
                  OTHER_PROTOCOL},
                 {"trusted receive, protocol 02h",
                  [](tDevice* d, uint8_t* b) { return ata_Trusted_Receive(d, false, 0x02, 0, b, BLOCK); }, true, 0x02},
             }));
}

// Uses the same password block as the hidden cases, so the test shows that the command decides
// what is printed, not the content of the data.
TEST_F(SatRedaction, OtherCommandsStillDumpTheirData)
{
    std::vector<uint8_t> block = secret_Block();
    expect_Dumped(everything_Printed(&device, [&] { ata_DCO_Set(&device, false, block.data(), BLOCK); }));
    check_Dumped_Receive(&device, drive(), OTHER_PROTOCOL, [](tDevice* d, uint8_t* b) {
        return ata_Trusted_Receive(d, false, OTHER_PROTOCOL, 0, b, BLOCK);
    });
}

// ---------------------------------------------------------------- SCSI (SAS disk)

class ScsiRedaction : public CmdsScsiSimFixture
{
  protected:
    void SetUp() override
    {
        SimScsiSecurityConfig security;
        // Covers the protocols the rows below send and receive, including EFh, the one the rows
        // label as ATA password.
        security.securityProtocols = {0x00, 0x01, 0x02, 0xEF, OTHER_PROTOCOL};
        open_Disk(sim_Sas_Disk_Config(), security);
    }
    SecretDrive drive()
    {
        return {[this] { log().clear(); },
                [this](uint8_t protocol, uint8_t* block) {
                    ASSERT_EQ(SUCCESS, scsi_SecurityProtocol_Out(&device, protocol, 0, false, BLOCK, block, 15));
                },
                [this] {
                    const std::vector<SimCommandRecord> all = sent();
                    return all.empty() ? std::vector<uint8_t>() : all.back().dataOut;
                }};
    }
    // Builds a row that sends. The protocol is captured by value because the lambda outlives this
    // function, and the label is kept as a bare pointer, so callers pass string literals.
    static SecretCall protocol_Out(const char* label, uint8_t protocol)
    {
        return {label,
                [protocol](tDevice* d, uint8_t* b) {
                    return scsi_SecurityProtocol_Out(d, protocol, 0, false, BLOCK, b, 15);
                },
                false, protocol};
    }
    // Builds a row that receives. The protocol also goes into the row itself, so `check_Hidden`
    // stores the block under the same protocol that the call reads back.
    static SecretCall protocol_In(const char* label, uint8_t protocol)
    {
        return {
            label,
            [protocol](tDevice* d, uint8_t* b) { return scsi_SecurityProtocol_In(d, protocol, 0, false, BLOCK, b); },
            true, protocol};
    }
};

// Every protocol sent here must be hidden, but of the direct receives just 01h, 02h and EFh are
// listed; the one for `OTHER_PROTOCOL` belongs to the next test.
TEST_F(ScsiRedaction, SecurityProtocolPayloadsAreNotShown)
{
    check_Hidden(
        &device, drive(),
        with(interface_Neutral_Calls(), {
                                            protocol_Out("security protocol out, 01h", 0x01),
                                            protocol_Out("security protocol out, ATA password", 0xEF),
                                            protocol_Out("security protocol out, another protocol", OTHER_PROTOCOL),
                                            protocol_In("security protocol in, 01h", 0x01),
                                            protocol_In("security protocol in, 02h", 0x02),
                                            protocol_In("security protocol in, ATA password", 0xEF),
                                        }));
}

TEST_F(ScsiRedaction, OtherCommandsStillDumpTheirData)
{
    std::vector<uint8_t> block = secret_Block();
    expect_Dumped(
        everything_Printed(&device, [&] { scsi_Write_10(&device, 0, false, false, 0, 0, 1, block.data(), BLOCK); }));
    // Only the callable is taken from the row, so the empty label is not shown anywhere.
    check_Dumped_Receive(&device, drive(), OTHER_PROTOCOL, protocol_In("", OTHER_PROTOCOL).call);
}

// ---------------------------------------------------------------- NVMe (native)

class NvmeRedaction : public NvmeSimFixture
{
  protected:
    void SetUp() override
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        // Protocol 02h is absent because no row for this drive uses it; a row added for it would
        // need it listed here.
        config.securityProtocols = {0x00, 0x01, 0xEF, OTHER_PROTOCOL};
        open_Drive(config);
    }
    SecretDrive drive()
    {
        return {[this] { sim->machine().log().clear(); },
                [this](uint8_t protocol, uint8_t* block) {
                    ASSERT_EQ(SUCCESS, nvme_Security_Send(&device, protocol, 0, 0, block, BLOCK));
                },
                [this] {
                    const std::vector<SimCommandRecord> commands = sent();
                    return commands.empty() ? std::vector<uint8_t>() : commands.back().dataOut;
                }};
    }
};

// The direct receive uses EFh, while the common rows cover receives of 01h and `OTHER_PROTOCOL`
// through `security_Receive`.
TEST_F(NvmeRedaction, SecuritySendAndReceivePayloadsAreNotShown)
{
    check_Hidden(
        &device, drive(),
        with(interface_Neutral_Calls(),
             {
                 {"security send, protocol 01h",
                  [](tDevice* d, uint8_t* b) { return nvme_Security_Send(d, 0x01, 0, 0, b, BLOCK); }, false, 0x01},
                 {"security send, another protocol",
                  [](tDevice* d, uint8_t* b) { return nvme_Security_Send(d, OTHER_PROTOCOL, 0, 0, b, BLOCK); }, false,
                  OTHER_PROTOCOL},
                 {"security receive, ATA password",
                  [](tDevice* d, uint8_t* b) { return nvme_Security_Receive(d, 0xEF, 0, 0, b, BLOCK); }, true, 0xEF},
             }));
}

// The write and the receive cover both directions of data. The receive names
// `nvme_Security_Receive` directly, since `security_Receive` with the same protocol is expected to
// hide its data.
TEST_F(NvmeRedaction, OtherCommandsStillDumpTheirData)
{
    std::vector<uint8_t> block = secret_Block();
    expect_Dumped(
        everything_Printed(&device, [&] { nvme_Write(&device, 0, 0, false, false, 0, 0, block.data(), BLOCK); }));
    check_Dumped_Receive(&device, drive(), OTHER_PROTOCOL, [](tDevice* d, uint8_t* b) {
        return nvme_Security_Receive(d, OTHER_PROTOCOL, 0, 0, b, BLOCK);
    });
}

// ---------------------------------------------------------------- what carries a sensitive command

// The contexts a RAID record's issue-IO hook received, and whether each was marked.
std::vector<bool> hookMarks;

// Stands in for the drive: it notes the mark and reports success without moving data. The notes go
// to a file-level vector, so each step has to clear it before its call.
eReturnValues marking_Hook(scsiIoContext* ctx)
{
    hookMarks.push_back(ctx->sensitive);
    return SUCCESS;
}

// The SAT and CSMI CDBs carry the ATA record: their contexts are marked when the record is.
TEST(CommandTraceCarriers, ContextsCarryingASensitiveRecordAreMarked)
{
    for (ePassthroughMethod type : {ATA_PASSTHROUGH_SAT, ATA_PASSTHROUGH_CSMI})
    {
        SCOPED_TRACE(static_cast<int>(type));
        std::unique_ptr<tDevice> device = hooked_Ata_Device(type, marking_Hook);
        std::vector<uint8_t> block = secret_Block();

        hookMarks.clear();
        const std::string hidden = everything_Printed(
            device.get(), [&] { ata_Trusted_Send(device.get(), false, 0x01, 0, block.data(), BLOCK); });
        // Must stop the test here, since calling `front()` on an empty vector is undefined.
        ASSERT_FALSE(hookMarks.empty());
        // Only the first context is judged; if the library issues more for the same call, their
        // marks are not examined.
        EXPECT_TRUE(hookMarks.front()) << "the context carrying the record";
        expect_Hidden(hidden);

        hookMarks.clear();
        const std::string dumped =
            everything_Printed(device.get(), [&] { ata_DCO_Set(device.get(), false, block.data(), BLOCK); });
        ASSERT_FALSE(hookMarks.empty());
        // The counterpart with the same block and hook: a command that is not sensitive must leave
        // its context unmarked, or its data would be hidden too.
        EXPECT_FALSE(hookMarks.front());
        expect_Dumped(dumped);
    }
}

// USB bridges that send a command's data in vendor SCSI commands of their own.
class BridgeRedaction : public ::testing::Test
{
  protected:
    void TearDown() override { close_Bridge(); }

    // A machine with the one bridge `add` puts on it, opened on /dev/sg0 with this passthrough.
    void open_Bridge(const std::function<void(SimMachine&)>& add, ePassthroughMethod type, eDeviceKind kind)
    {
        // The tests open several bridges in a loop, so the previous one has to be closed before
        // its machine is replaced.
        close_Bridge();
        sim = std::make_unique<ScopedSimMachine>();
        // The bridge must be on the machine before `get_Device` runs, because that is what puts
        // the drive behind /dev/sg0.
        add(sim->machine());
        device = tDevice();
        // Filled in after the record is reset, which would otherwise wipe it, and before the open,
        // which receives it as part of the record.
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", &device));
        // These fields are set by hand after the open, so that the commands take the road under
        // test whatever the open left in the record.
        device.driveInfo.driveType = kind;
        device.driveInfo.passthroughHacks.passthroughType = type;
        device.driveInfo.logicalBlockSize = BLOCK;
        device.driveInfo.namespaceId = 1;
    }
    void close_Bridge()
    {
        // `sim` doubles as the sign that a bridge is set up. The device is closed while its
        // machine still exists, and resetting the pointer makes a further call, such as the one
        // from `TearDown`, do nothing.
        if (sim)
        {
            close_Device(&device);
            sim.reset();
        }
    }

    std::unique_ptr<ScopedSimMachine> sim;
    tDevice device = tDevice();
};

TEST_F(BridgeRedaction, LegacyAtaBridges)
{
    // Each pair joins a simulated bridge family to the passthrough type that speaks to it; a
    // mismatched pair would send commands the bridge does not expect.
    for (const auto& family : {std::make_pair(SimLegacyBridgeFamily::cypress, ATA_PASSTHROUGH_CYPRESS),
                               std::make_pair(SimLegacyBridgeFamily::ti, ATA_PASSTHROUGH_TI)})
    {
        SCOPED_TRACE(static_cast<int>(family.second));
        open_Bridge(
            [&](SimMachine& machine) {
                SimLegacyBridgeConfig config;
                config.family = family.first;
                SimAtaDriveConfig drive = sim_Ata_Drive_Config();
                // The drive behind the bridge is set up for trusted commands with protocol 01h,
                // the one sent below.
                drive.trustedComputing = true;
                drive.securityProtocols = {0x00, 0x01};
                sim_Add_Usb_Legacy_Bridge(machine, SimNodes(), config, drive);
            },
            family.second, ATA_DRIVE);
        std::vector<uint8_t> block = secret_Block();
        // Unlike `check_Hidden`, this looks at the printed text alone and does not check that the
        // block reached the drive.
        expect_Hidden(
            everything_Printed(&device, [&] { ata_Trusted_Send(&device, false, 0x01, 0, block.data(), BLOCK); }));
        expect_Hidden(everything_Printed(&device, [&] { ata_Security_Set_Password(&device, block.data()); }));
        expect_Dumped(everything_Printed(&device, [&] { ata_DCO_Set(&device, false, block.data(), BLOCK); }));
    }
}

TEST_F(BridgeRedaction, UsbNvmeBridges)
{
    for (const auto& family : {std::make_pair(SimUsbNvmeBridgeFamily::jmicron, NVME_PASSTHROUGH_JMICRON),
                               std::make_pair(SimUsbNvmeBridgeFamily::realtek, NVME_PASSTHROUGH_REALTEK)})
    {
        SCOPED_TRACE(static_cast<int>(family.second));
        open_Bridge(
            [&](SimMachine& machine) {
                SimUsbNvmeBridgeConfig config;
                config.family = family.first;
                SimNvmeControllerConfig controller = sim_Nvme_Controller_Config();
                // Just the protocols needed for the one security send below; nothing is received
                // through these bridges.
                controller.securityProtocols = {0x00, 0x01};
                sim_Add_Usb_Nvme_Bridge(machine, SimNodes(), config, controller);
            },
            family.second, NVME_DRIVE);
        std::vector<uint8_t> block = secret_Block();
        expect_Hidden(
            everything_Printed(&device, [&] { nvme_Security_Send(&device, 0x01, 0, 0, block.data(), BLOCK); }));
        // A plain write of the same block is the control: it shows that this road does dump data
        // when the command is not sensitive.
        expect_Dumped(
            everything_Printed(&device, [&] { nvme_Write(&device, 0, 0, false, false, 0, 0, block.data(), BLOCK); }));
    }
}
} // namespace
