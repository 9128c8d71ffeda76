// What the send cores' follow-up commands leave in the device record (it keeps describing the
// command itself), and the one time-out rule every road to a drive applies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_helper.h"
#include "cmds_sim_fixture.h"
#include "hex_text.h"
#include "hooked_ata_device.h"
#include "scsi_helper.h"
#include "linux/sg_helper_internal.h"
#include "virtual_clock.h"

namespace
{
using Bytes = std::vector<uint8_t>;

constexpr uint8_t REQUEST_SENSE = 0x03;
constexpr uint8_t ATA_CHECK_POWER_MODE = 0xE5;
constexpr uint8_t ATA_READ_NATIVE_MAX_EXT = 0x27;
constexpr uint64_t COMMAND_TIME_NS = 3000000000ULL;
constexpr uint64_t FOLLOW_UP_TIME_NS = 7;

// A RAID record's issue-IO hook stands in for the drive: it answers each context as the case says
// and keeps the time-outs it was given.
std::function<eReturnValues(scsiIoContext*)> answer;
std::vector<uint32_t> timeouts;

eReturnValues hook(scsiIoContext* ctx)
{
    timeouts.push_back(ctx->timeoutSeconds);
    return answer(ctx);
}

void put(uint8_t* buffer, uint32_t size, const Bytes& bytes)
{
    if (buffer != nullptr)
    {
        std::memcpy(buffer, bytes.data(), bytes.size() < size ? bytes.size() : size);
    }
}

// Fixed-format ATA PASS-THROUGH sense: status 51h, error 04h, EXTEND and LBA UPPER NONZERO set,
// no log index; the upper LBA bytes have to be fetched.
const Bytes FIXED_PT_SENSE = {0x70, 0, 0x01, 0x04, 0x51, 0x40, 0x00, 0x0A, 0xA0, 0x11, 0x22, 0x33, 0x00, 0x1D};
// The REQUEST SENSE data (descriptor format) with the ATA Status Return descriptor.
const Bytes DESCRIPTOR_PT_SENSE = {0x72, 0x01, 0x00, 0x1D, 0,    0,    0,    0x0E, 0x09, 0x0C, 0x01,
                                   0x04, 0x00, 0x00, 0x44, 0x11, 0x55, 0x22, 0x66, 0x33, 0x40, 0x51};

std::unique_ptr<tDevice> hooked_Sat_Device()
{
    timeouts.clear();
    return hooked_Ata_Device(ATA_PASSTHROUGH_SAT, hook);
}

// READ NATIVE MAX ADDRESS EXT: 48-bit, non-data, so the 16-byte CDB asks for the registers.
ataCommandRecord read_Native_Max_Ext(uint32_t timeoutSeconds = 0)
{
    ataCommandRecord rec = {};
    rec.commandKind = ATA_CMD_48BIT;
    rec.direction = XFER_NO_DATA;
    rec.protocol = ATA_PROTOCOL_NO_DATA;
    rec.taskFile.command = ATA_READ_NATIVE_MAX_EXT;
    rec.taskFile.deviceHead = 0x40;
    rec.transferUnit = ATA_XFER_NONE;
    rec.lengthLocation = ATA_LENGTH_NONE;
    rec.timeoutSeconds = timeoutSeconds;
    return rec;
}

// The upper LBA bytes of a fixed-format answer come from a REQUEST SENSE after the command.
TEST(SendCoreFollowUps, RegisterReadLeavesTheCommandsSenseAndTime)
{
    std::unique_ptr<tDevice> device = hooked_Sat_Device();
    unsigned requestSenses = 0;
    answer = [&](scsiIoContext* ctx) {
        if (ctx->cdb[0] == REQUEST_SENSE)
        {
            ++requestSenses;
            put(ctx->dataBuffer, ctx->dataSize, DESCRIPTOR_PT_SENSE);
            ctx->device->driveInfo.lastCommandTimeNs = FOLLOW_UP_TIME_NS;
            return SUCCESS;
        }
        put(ctx->senseBuffer, ctx->senseSize, FIXED_PT_SENSE);
        ctx->device->driveInfo.lastCommandTimeNs = COMMAND_TIME_NS;
        return SUCCESS;
    };
    ataCommandRecord rec = read_Native_Max_Ext();
    EXPECT_EQ(ABORTED, ata_Passthrough_Command(device.get(), &rec));
    EXPECT_EQ(1u, requestSenses);
    EXPECT_EQ(COMMAND_TIME_NS, device->driveInfo.lastCommandTimeNs);
    EXPECT_EQ(hex(FIXED_PT_SENSE), hex(device->driveInfo.lastSenseData, FIXED_PT_SENSE.size()));
    EXPECT_EQ(0, device->driveInfo.lastSenseData[FIXED_PT_SENSE.size()]);
    EXPECT_EQ(0x51, device->driveInfo.lastAtaRegisters.status);
    EXPECT_EQ(0x44, device->driveInfo.lastAtaRegisters.lbaLowExt) << "the fetched upper bytes";
}

using SendCoreSimFollowUps = AtaBuilderSimFixture;

// That driver wants a CHECK POWER MODE after an error; the record keeps the failed command's.
TEST_F(SendCoreSimFollowUps, CheckPowerModeAfterAnErrorLeavesTheCommandsSenseAndTime)
{
    ScopedVirtualClock clock;
    SimSatConfig satConfig;
    satConfig.sense = SimSatSense::descriptor;
    open_Drive(ata_Builder_Drive_Config(), satConfig);
    device.osInfo.osType = OS_WINDOWS;
    device.driveInfo.interfaceType = IDE_INTERFACE;
    ata->faults().add(SimAtaFault::on_Command(ATA_READ_NATIVE_MAX_EXT).abort().take_Ms(2000).once());
    ataCommandRecord rec = read_Native_Max_Ext();
    EXPECT_EQ(ABORTED, ata_Passthrough_Command(&device, &rec));
    const std::vector<SimCommandRecord> ios = sim->machine().log().sg_Io();
    ASSERT_EQ(2u, ios.size()) << log_Text();
    EXPECT_EQ(ATA_CHECK_POWER_MODE, ios[1].cdb.size() == 16 ? ios[1].cdb[14] : ios[1].cdb[9]) << log_Text();
    ASSERT_FALSE(ios[0].sense.empty());
    EXPECT_EQ(hex(ios[0].sense), hex(device.driveInfo.lastSenseData, ios[0].sense.size()));
    EXPECT_GE(device.driveInfo.lastCommandTimeNs, 2000000000ULL);
    EXPECT_EQ(0x51, device.driveInfo.lastAtaRegisters.status);
}

// A command that names no time-out gets 15 seconds, a device default only lengthens it, and no
// time-out stays none: alike for a SCSI CDB, an ATA record and what SG_IO is handed.
struct TimeoutRow
{
    uint32_t deviceDefault;
    uint32_t requested;
    uint32_t effective;
};

const TimeoutRow TIMEOUT_ROWS[] = {
    {0, 0, 15}, {10, 0, 15}, {20, 0, 20}, {20, 10, 20}, {20, 30, 30}, {0, 4294967295u, 4294967295u},
};

TEST(SendCoreTimeouts, OneRuleForScsiAndAta)
{
    answer = [](scsiIoContext*) { return SUCCESS; };
    for (const TimeoutRow& row : TIMEOUT_ROWS)
    {
        SCOPED_TRACE(std::to_string(row.deviceDefault) + " / " + std::to_string(row.requested));
        std::unique_ptr<tDevice> device = hooked_Sat_Device();
        device->driveInfo.defaultTimeout = row.deviceDefault;
        const uint8_t testUnitReady[6] = {};
        scsi_Send_Cdb(device.get(), testUnitReady, sizeof(testUnitReady), nullptr, 0, XFER_NO_DATA, nullptr, 0,
                      row.requested);
        ataCommandRecord rec = read_Native_Max_Ext(row.requested);
        ata_Passthrough_Command(device.get(), &rec);
        ASSERT_EQ(2u, timeouts.size());
        EXPECT_EQ(row.effective, timeouts[0]) << "SCSI";
        EXPECT_EQ(row.effective, timeouts[1]) << "ATA";
        EXPECT_EQ(row.effective, rec.timeoutSeconds);
    }
}

using SendCoreSgTimeouts = CmdsScsiSimFixture;

TEST_F(SendCoreSgTimeouts, TheSameRuleReachesSgIo)
{
    for (const TimeoutRow& row : TIMEOUT_ROWS)
    {
        SCOPED_TRACE(std::to_string(row.deviceDefault) + " / " + std::to_string(row.requested));
        device.driveInfo.defaultTimeout = row.deviceDefault;
        scsiIoContext ctx = {};
        ctx.device = &device;
        ctx.cdbLength = 6; // TEST UNIT READY
        ctx.direction = XFER_NO_DATA;
        ctx.senseBuffer = device.driveInfo.lastSenseData;
        ctx.senseSize = SENSE_DATA_SIZE;
        ctx.timeoutSeconds = row.requested;
        log().clear();
        EXPECT_EQ(SUCCESS, send_IO(&ctx));
        const uint32_t expectedMs = row.effective == 4294967295u ? row.effective : row.effective * 1000;
        EXPECT_EQ(expectedMs, only_Sent().timeoutMs);
    }
}
} // namespace
