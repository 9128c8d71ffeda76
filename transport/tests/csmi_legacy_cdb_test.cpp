// The legacy CSMI ATA pass-through CDB (E0h): the CDB byte for byte against its layout, and
// whole commands through a RAID device's issue-IO hook to a simulated target that decodes the
// CDB on its own and runs the task file on a simulated ATA drive.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ata_cmds_data.h"
#include "ata_helper.h"
#include "common_public.h"
#include "bridges/csmi_legacy_pt_cdb_helper.h"
#include "distinct_ata_record.h"
#include "hex_text.h"
#include "sim_legacy_bridges.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// Short aliases that keep each row of the tables below readable. K28 and K48 choose between 28-bit
// and 48-bit commands, KCOMPLETE the complete form.
const eAtaCommandKind K28 = ATA_CMD_28BIT;
const eAtaCommandKind K48 = ATA_CMD_48BIT;
const eAtaCommandKind KCOMPLETE = ATA_CMD_COMPLETE;
const eAtaTransferUnit BLOCKS = ATA_XFER_512_BYTE_BLOCKS;
const eAtaTransferUnit SECTORS = ATA_XFER_LOGICAL_SECTORS;
const eAtaTransferUnit BYTES = ATA_XFER_BYTES;
const eAtaTransferUnit NOUNIT = ATA_XFER_NONE;

struct CsmiCase
{
    const char* label;
    ataCommandRecord rec;
    eReturnValues result;
    // Left empty in rows that expect a refusal, where no CDB is compared.
    Bytes cdb;
};

// Takes the record by value and returns the changed copy, so a table row can wrap
// distinct_Record() directly. The layout has no place for either field, and setting one in a
// 48-bit or complete command must lead to a refusal.
ataCommandRecord with_Icc(ataCommandRecord rec, uint8_t icc, uint8_t aux4)
{
    rec.taskFile.icc = icc;
    rec.taskFile.aux4 = aux4;
    return rec;
}

TEST(CsmiLegacyCdb, Layout)
{
    // In byte 1, bit 7 is set when the length counts 512-byte units and clear for a byte length.
    // The rest is the protocol code, odd for data in and even for data out: PIO in by blocks is
    // 81h, PIO out by bytes 02h. Bytes 3, 5 and 7 to 9 carry the extended registers and stay zero
    // for 28-bit commands. Bytes 14 and 15 hold the length, high byte first. A byte length is
    // stored halved, so 2048 becomes 0400h and 20000h becomes 10000h, which no longer fits.
    const std::vector<CsmiCase> cases = {
        {"IDENTIFY DEVICE",
         distinct_Record(K28, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0xEC, 512, BLOCKS),
         SUCCESS,
         {0xE0, 0x81, 0xEC, 0x00, 0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x55, 0x44, 0x33, 0xE6, 0x00, 0x01}},
        {"48-bit READ DMA EXT",
         distinct_Record(K48, ATA_PROTOCOL_UDMA, XFER_DATA_IN, 0x25, 4096, SECTORS),
         SUCCESS,
         {0xE0, 0x83, 0x25, 0xAA, 0x11, 0xBB, 0x22, 0x99, 0x88, 0x77, 0x55, 0x44, 0x33, 0xE6, 0x00, 0x08}},
        {"complete WRITE DMA EXT",
         distinct_Record(KCOMPLETE, ATA_PROTOCOL_DMA, XFER_DATA_OUT, 0x35, 0x1FFFE00, BLOCKS),
         SUCCESS,
         {0xE0, 0x84, 0x35, 0xAA, 0x11, 0xBB, 0x22, 0x99, 0x88, 0x77, 0x55, 0x44, 0x33, 0xE6, 0xFF, 0xFF}},
        {"non-data",
         distinct_Record(K28, ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, 0xE5, 0, NOUNIT),
         SUCCESS,
         {0xE0, 0x00, 0xE5, 0x00, 0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x55, 0x44, 0x33, 0xE6, 0x00, 0x00}},
        {"PIO out by bytes",
         distinct_Record(K28, ATA_PROTOCOL_PIO, XFER_DATA_OUT, 0x92, 0x1FFFE, BYTES),
         SUCCESS,
         {0xE0, 0x02, 0x92, 0x00, 0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x55, 0x44, 0x33, 0xE6, 0xFF, 0xFF}},
        {"FPDMA in",
         distinct_Record(K48, ATA_PROTOCOL_FPDMA, XFER_DATA_IN, 0x60, 512, SECTORS),
         SUCCESS,
         {0xE0, 0x87, 0x60, 0xAA, 0x11, 0xBB, 0x22, 0x99, 0x88, 0x77, 0x55, 0x44, 0x33, 0xE6, 0x00, 0x01}},
        {"DMA queued out",
         distinct_Record(K28, ATA_PROTOCOL_DMA_QUEUED, XFER_DATA_OUT, 0xCC, 1024, BLOCKS),
         SUCCESS,
         {0xE0, 0x88, 0xCC, 0x00, 0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x55, 0x44, 0x33, 0xE6, 0x00, 0x02}},
        {"packet in",
         distinct_Record(K28, ATA_PROTOCOL_PACKET, XFER_DATA_IN, 0xA0, 2048, BYTES),
         SUCCESS,
         {0xE0, 0x05, 0xA0, 0x00, 0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x55, 0x44, 0x33, 0xE6, 0x04, 0x00}},
        {"28-bit ignores ICC",
         with_Icc(distinct_Record(K28, ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, 0xE5, 0, NOUNIT), 1, 0),
         SUCCESS,
         {0xE0, 0x00, 0xE5, 0x00, 0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x55, 0x44, 0x33, 0xE6, 0x00, 0x00}},
        {"48-bit with ICC",
         with_Icc(distinct_Record(K48, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0x25, 512, BLOCKS), 1, 0),
         OS_COMMAND_NOT_AVAILABLE,
         {}},
        {"complete with AUX",
         with_Icc(distinct_Record(KCOMPLETE, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0x25, 512, BLOCKS), 0, 1),
         OS_COMMAND_NOT_AVAILABLE,
         {}},
        {"byte count of 20000h",
         distinct_Record(K28, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0x2F, 0x20000, BYTES),
         OS_COMMAND_NOT_AVAILABLE,
         {}},
        {"block count above FFFFh",
         distinct_Record(K48, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0x25, 0x2000000, BLOCKS),
         OS_COMMAND_NOT_AVAILABLE,
         {}},
    };
    for (const CsmiCase& row : cases)
    {
        SCOPED_TRACE(row.label);
        uint8_t cdb[16];
        // Filled with 0xEE so that a byte the builder leaves unset differs from the expected CDB,
        // including those that must be zero.
        std::memset(cdb, 0xEE, sizeof(cdb));
        EXPECT_EQ(row.result, build_CSMI_Passthrough_CDB(cdb, &row.rec));
        // After a refusal the contents of the buffer are not checked, so callers should not count
        // on them.
        if (row.result == SUCCESS)
        {
            EXPECT_EQ(hex(row.cdb), hex(cdb, sizeof(cdb)));
        }
    }
}

TEST(CsmiLegacyCdb, ProtocolsWithoutACode)
{
    // Raw numbers cast to the protocol type, the last far outside the range. Each must be refused,
    // not sent with some default code.
    for (uint32_t protocol : {0u, 4u, 5u, 8u, 10u, 11u, 12u, 99u})
    {
        SCOPED_TRACE(protocol);
        ataCommandRecord rec =
            distinct_Record(K28, static_cast<eAtaProtocolKind>(protocol), XFER_NO_DATA, 0x00, 0, NOUNIT);
        uint8_t cdb[16] = {};
        EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, build_CSMI_Passthrough_CDB(cdb, &rec));
    }
    // A record that is valid in itself, so the refusals below can come only from the null
    // pointers.
    ataCommandRecord rec = distinct_Record(K28, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0xEC, 512, BLOCKS);
    uint8_t cdb[16] = {};
    EXPECT_EQ(BAD_PARAMETER, build_CSMI_Passthrough_CDB(nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, build_CSMI_Passthrough_CDB(cdb, nullptr));
    EXPECT_EQ(BAD_PARAMETER, send_CSMI_Legacy_ATA_Passthrough(nullptr, &rec));
    // Even for a command that ended in SUCCESS the answer is NOT_SUPPORTED, as this CDB brings no
    // registers back.
    EXPECT_EQ(NOT_SUPPORTED, get_RTFRs_From_CSMI_Legacy(nullptr, &rec, SUCCESS));
}

// The RAID layer's issue-IO hook in front of the simulated target: the context becomes one SCSI
// command for the target, its answer goes back into the context as an SSP sender leaves it.
SimLegacyBridge* activeTarget = nullptr;
// Added to the time the hook reports, so a test can simulate a command of many seconds without
// waiting.
uint64_t extraTimeNs = 0;
// Lets a test prove that a command was refused before it reached the hook.
int hookCalls = 0;

// The device holds this as a plain function taking nothing but the context, so the target and the
// test's settings have to come from the globals above. A test must set activeTarget before it
// sends a command.
eReturnValues target_Issue_Io(scsiIoContext* ctx)
{
    ++hookCalls;
    SimScsiCommand command;
    command.cdb.assign(ctx->cdb, ctx->cdb + ctx->cdbLength);
    command.timeoutMs = ctx->timeoutSeconds * 1000;
    switch (ctx->direction)
    {
    case XFER_DATA_IN:
        command.direction = SimDataDirection::fromDevice;
        // Tells the target how much the caller can take. The data itself is copied back after
        // execution.
        command.dataInCapacity = ctx->dataSize;
        break;
    case XFER_DATA_OUT:
        command.direction = SimDataDirection::toDevice;
        command.dataOut.assign(ctx->dataBuffer, ctx->dataBuffer + ctx->dataSize);
        break;
    default:
        command.direction = SimDataDirection::none;
        break;
    }
    // Fills in the command's data, sense bytes and busy time, which the rest of the function
    // copies back to the caller's side.
    activeTarget->execute(command);
    if (ctx->direction == XFER_DATA_IN && ctx->dataBuffer != nullptr)
    {
        // Copies the smaller of the two sizes. After a short transfer the tail of the caller's
        // buffer keeps its old contents.
        const size_t n = command.dataIn.size() < ctx->dataSize ? command.dataIn.size() : ctx->dataSize;
        // An empty vector may return a null data(), which must not be passed to memcpy even for
        // zero bytes.
        if (n != 0)
        {
            std::memcpy(ctx->dataBuffer, command.dataIn.data(), n);
        }
    }
    if (ctx->senseBuffer != nullptr)
    {
        // Cleared first, so a command that returns no sense or a short one cannot leave bytes of
        // an earlier error behind.
        std::memset(ctx->senseBuffer, 0, ctx->senseSize);
        const size_t n = command.sense.size() < ctx->senseSize ? command.sense.size() : ctx->senseSize;
        if (n != 0)
        {
            std::memcpy(ctx->senseBuffer, command.sense.data(), n);
        }
    }
    // Milliseconds to nanoseconds, widened to 64 bits before multiplying: 5 ms become 5,000,000
    // ns, while 5 s would already exceed 32 bits.
    ctx->device->driveInfo.lastCommandTimeNs = uint64_t(command.busyMs) * 1000000u + extraTimeNs;
    // SUCCESS means just that the command was delivered. A drive error travels in the sense data,
    // and the layer above has to derive its result from there.
    return SUCCESS;
}

class CsmiLegacySim : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        SimLegacyBridgeConfig config;
        config.family = SimLegacyBridgeFamily::csmi;
        SimAtaDriveConfig drive = sim_Ata_Drive_Config();
        // Large enough for the 48-bit address used in the read test, 0x00123456789A.
        drive.identity.maxLba = 0x0000FFFFFFFFFFFEULL;
        target = std::make_unique<SimLegacyBridge>(sim_Legacy_Bridge_Scsi_Config(drive), drive, config);
        // A borrowed pointer for the hook. The fixture's unique_ptr keeps ownership.
        activeTarget = target.get();
        // Globals outlive a test, so the simulated delay and the call count of the previous one
        // have to be reset.
        extraTimeNs = 0;
        hookCalls = 0;
        std::memset(&device, 0, sizeof(device));
        device.osInfo.osType = OS_LINUX;
        device.osInfo.minimumAlignment = 8;
        device.driveInfo.interfaceType = RAID_INTERFACE;
        device.driveInfo.driveType = ATA_DRIVE;
        // Selects the legacy CDB for ATA commands sent through this device. Without it these tests
        // would not exercise that builder.
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_CSMI;
        // With this set, IDENTIFY goes out with a device byte of 00h, as its CDB is expected to
        // show below.
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = true;
        device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
        device.driveInfo.logicalBlockSize = 512;
        device.issueIo = target_Issue_Io;
        // A marker pattern: a test can tell afterwards whether a command stored anything in the
        // device's last registers.
        std::memset(&device.driveInfo.lastAtaRegisters, 0xA5, sizeof(device.driveInfo.lastAtaRegisters));
    }
    // Runs before the members are destroyed, so the global never points to a deleted target.
    void TearDown() override { activeTarget = nullptr; }

    std::unique_ptr<SimLegacyBridge> target;
    tDevice device;
};

TEST_F(CsmiLegacySim, IdentifyReachesTheDrive)
{
    uint8_t buffer[512] = {};
    EXPECT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    const std::vector<SimLegacyBridgeRecord> records = target->commands();
    ASSERT_EQ(1u, records.size());
    // The sector count 1 appears twice: in byte 6 as the drive's count register, and in bytes 14
    // and 15 as the transfer length, 512 / 512.
    EXPECT_EQ(hex({0xE0, 0x81, 0xEC, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01}), hex(records[0].cdb));
    const std::vector<SimAtaExecuted> executed = target->ata().commands();
    ASSERT_EQ(1u, executed.size());
    EXPECT_EQ(0xEC, executed[0].taskFile.command);
    EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, executed[0].protocol);
    EXPECT_EQ(512u, executed[0].transferBytes);
    EXPECT_EQ(0, std::memcmp(target->ata().identify_Data().data(), buffer, 512));
    // No registers come back this way, and the device's last registers are not this command's.
    const uint8_t a5[sizeof(ataReturnedRegisters)] = {0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5,
                                                      0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5};
    // The array takes its size from the structure but lists 16 values. If the structure grew, the
    // missing ones would be zero and this comparison would fail until the list is extended.
    EXPECT_EQ(0, std::memcmp(a5, &device.driveInfo.lastAtaRegisters, sizeof(a5)));
}

TEST_F(CsmiLegacySim, ReadSectorsReachesTheDrive)
{
    std::vector<uint8_t> stored(4 * 512);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i * 3 + 1);
    // Placed directly on the medium, so the read is checked against data that never went through
    // the CDB.
    target->ata().medium().write(0x00123456789AULL, 4, stored.data());
    std::vector<uint8_t> buffer(stored.size(), 0);
    // The last argument asks for the extended command, 24h, which this address needs because it
    // does not fit in 28 bits. The second read passes false with an address that does fit and must
    // use 20h.
    EXPECT_EQ(SUCCESS, ata_Read_Sectors(&device, 0x00123456789AULL, buffer.data(), 4, 2048, true));
    const std::vector<SimAtaExecuted> executed = target->ata().commands();
    ASSERT_EQ(1u, executed.size());
    EXPECT_EQ(0x24, executed[0].taskFile.command);
    EXPECT_EQ(4, executed[0].taskFile.count);
    EXPECT_EQ(0x00123456789AULL, executed[0].taskFile.lba);
    EXPECT_EQ(0x40, executed[0].taskFile.device);
    EXPECT_EQ(2048u, executed[0].transferBytes);
    EXPECT_TRUE(stored == buffer);

    // Clearing the log matters for the check that follows, which expects a single command. The
    // buffer is zeroed with it.
    std::fill(buffer.begin(), buffer.end(), 0);
    target->ata().clear_Commands();
    EXPECT_EQ(SUCCESS, ata_Read_Sectors(&device, 0x0123456, buffer.data(), 1, 512, false));
    ASSERT_EQ(1u, target->ata().commands().size());
    EXPECT_EQ(0x20, target->ata().commands()[0].taskFile.command);
    EXPECT_EQ(0x123456u, target->ata().commands()[0].taskFile.lba28());
}

TEST_F(CsmiLegacySim, DriveErrorsComeBackAsSense)
{
    target->ata().faults().add(SimAtaFault::on_Command(0xEC).abort().once());
    uint8_t buffer[512] = {};
    // The hook itself returned SUCCESS, so ABORTED can only have been worked out from the sense
    // data.
    EXPECT_EQ(ABORTED, ata_Identify(&device, buffer, sizeof(buffer)));
    // In fixed-format sense data the key is the low half of byte 2. 0Bh is ABORTED COMMAND.
    EXPECT_EQ(0x0B, device.driveInfo.lastSenseData[2] & 0x0F);
}

TEST_F(CsmiLegacySim, RefusedBeforeSending)
{
    // A slow command first: its time must not make the refusal a time-out.
    extraTimeNs = 40ULL * 1000000000ULL;
    // The limit of 60 seconds lets the command with 40 simulated seconds pass, and that long time
    // then remains in the device.
    device.driveInfo.defaultTimeout = 60;
    uint8_t buffer[512] = {};
    ASSERT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    hookCalls = 0;
    // Filled with FFh so that the zeros expected below must come from the refused command.
    std::memset(device.driveInfo.lastSenseData, 0xFF, SENSE_DATA_SIZE);
    // With the long limit gone, the 40 seconds left from the first command would look like a
    // time-out if they were not reset.
    device.driveInfo.defaultTimeout = 0;
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, ata_Hard_Reset(&device));
    EXPECT_EQ(0, hookCalls);
    const uint8_t clear[SENSE_DATA_SIZE] = {};
    EXPECT_EQ(0, std::memcmp(clear, device.driveInfo.lastSenseData, SENSE_DATA_SIZE));
    EXPECT_EQ(0u, device.driveInfo.lastCommandTimeNs);
}

TEST_F(CsmiLegacySim, TimeOut)
{
    ataCommandRecord rec = distinct_Record(K28, ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, 0xE5, 0, NOUNIT);
    // Replaces the device byte set by distinct_Record() with zero before the record goes to the
    // drive.
    rec.taskFile.deviceHead = 0x00;
    rec.timeoutSeconds = 15;
    extraTimeNs = 20ULL * 1000000000ULL;
    // 20 simulated seconds against a limit of 15. The command did reach the target and the hook
    // reported SUCCESS, so the time-out is decided afterwards from the measured time.
    EXPECT_EQ(COMMAND_TIMEOUT, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(nullptr, rec.senseBuffer) << "the temporary sense buffer is released";
    EXPECT_EQ(0, rec.senseSize);
    device.driveInfo.defaultTimeout = 60;
    // The test has not touched the record's own 15 seconds, yet the same 20 seconds now pass, so
    // the device's default of 60 takes part in the limit.
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    // A successful command leaves the returned registers zero. A caller must not read these zeros
    // as values from the drive.
    const ataReturnedRegisters zero = {};
    EXPECT_EQ(0, std::memcmp(&zero, &rec.returnedRegisters, sizeof(zero)));
}
} // namespace
