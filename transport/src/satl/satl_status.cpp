// TEST UNIT READY, REQUEST SENSE, SEND DIAGNOSTIC and REPORT LUNS: the drive's state from CHECK
// POWER MODE, SANITIZE STATUS EXT and SMART; SMART self-tests or a read check.
#include <cstring>
#include <initializer_list>

#include "ata_cmds_data.h"
#include "ata_cmds_log.h"
#include "ata_cmds_power.h"
#include "ata_cmds_security.h"
#include "prng.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t STATUS_DEVICE_FAULT = 0x20;
constexpr uint8_t COUNT_EXT_COMPLETED = 0x80;   // SANITIZE STATUS COUNT bit 15
constexpr uint8_t COUNT_EXT_IN_PROGRESS = 0x40; // COUNT bit 14
constexpr uint8_t ASCQ_NOT_RESPOND_TO_SELECTION = 0x00;
constexpr uint8_t ASC_NOT_RESPOND_TO_SELECTION = 0x05;
constexpr uint8_t ASC_POWER_STATE_CHANGE = 0x5E;
constexpr uint8_t ASCQ_TO_IDLE = 0x42;
constexpr uint8_t ASCQ_TO_STANDBY = 0x43;
constexpr uint8_t ASC_COMMUNICATION_FAILURE = 0x08;
constexpr uint8_t ASC_SELF_TEST_FAILED = 0x3E;
constexpr uint8_t ASCQ_SELF_TEST_FAILED = 0x03;
constexpr uint8_t ASC_LUN_NOT_SUPPORTED = 0x25;
// The captive subcommands are the offline ones with bit 7 set. A captive test runs within the
// command, so the call waits for its result; an offline one goes on in the background.
constexpr uint8_t SMART_SHORT_CAPTIVE = 0x81;
constexpr uint8_t SMART_EXTENDED_CAPTIVE = 0x82;
constexpr uint8_t SMART_SHORT_OFFLINE = 0x01;
constexpr uint8_t SMART_EXTENDED_OFFLINE = 0x02;
constexpr uint8_t SMART_ABORT = 0x7F;
constexpr uint64_t READ_CHECK_SEED = 12432545;

// Progress in LBA bits 15 to 0, as a fraction of 65,536: lbaMid 0x80 with lbaLow 0 is 0x8000, half
// done. The registers must still be those of the sanitize status command.
uint16_t progress_Registers(const tDevice* device)
{
    const ataReturnedRegisters& regs = device->driveInfo.lastAtaRegisters;
    return static_cast<uint16_t>(regs.lbaMid << 8 | regs.lbaLow);
}

bool sanitize_Supported(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_MULTIPLE_SETTING, 0x1000);
}

// Sense with a progress-indication descriptor, in the format given.
void progress_Sense(uint8_t* sense, uint32_t size, bool descriptor, uint8_t key, uint8_t asc, uint8_t ascq,
                    uint16_t progress)
{
    uint8_t sks[SENSE_SKS_DESCRIPTOR_BYTES] = {};
    set_Sense_Key_Specific_Descriptor_Progress_Indicator(sks, progress);
    set_Sense_Data_For_Translation(sense, size, key, asc, ascq, descriptor, sks, 1);
}

// The part of a running self-test done, as a fraction of 65,536: byte 363's low nibble is the
// remaining work in tens of percent.
uint16_t self_Test_Progress(uint8_t status)
{
    const uint32_t remaining = status & 0x0F;
    // 0xF9 leaves 9 tenths and gives 1 * 65536 / 10 = 6553. A nibble of 10 or more counts as
    // nothing done, which also keeps the unsigned subtraction from wrapping.
    const uint32_t done = remaining >= 10 ? 0 : (10 - remaining) * 65536U / 10;
    // With nothing remaining the fraction is 65,536, which would turn into 0 in 16 bits; it is
    // held at 0xFFFF.
    return static_cast<uint16_t>(done > 0xFFFF ? 0xFFFF : done);
}

// The SMART health check of REQUEST SENSE.
void smart_Check(tDevice* device, uint8_t* sense, bool descriptor)
{
    // Without SMART enabled, or when the status command fails, the drive's health cannot be told,
    // and the answer is not ready with a communication failure.
    if (!satl_Smart_Enabled(device) || ata_SMART_Return_Status(device) != SUCCESS)
    {
        set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_NOT_READY, ASC_COMMUNICATION_FAILURE, 0,
                                       descriptor, nullptr, 0);
        return;
    }
    const ataReturnedRegisters& regs = device->driveInfo.lastAtaRegisters;
    // SMART RETURN STATUS gives its verdict in the LBA mid and high registers: this pair means a
    // threshold was exceeded. The key stays at no error because this is a prediction and not a
    // failed command.
    if (regs.lbaMid == ATA_SMART_BAD_SIG_MID && regs.lbaHigh == ATA_SMART_BAD_SIG_HI)
    {
        set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_NO_ERROR,
                                       ASC_FAILURE_PREDICTION_THRESHOLD_EXCEEDED,
                                       ASCQ_HARDWARE_IMPENDING_FAILURE_GENERAL, descriptor, nullptr, 0);
        return;
    }
    set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_NO_ERROR, 0, 0, descriptor, nullptr, 0);
}

// Takes the progress from lastAtaRegisters, so it has to follow ata_Sanitize_Status with no other
// ATA command in between.
void sanitize_In_Progress_Sense(tDevice* device, uint8_t* sense, uint32_t size, bool descriptor)
{
    progress_Sense(sense, size, descriptor, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
                   ASCQ_NOT_READY_SANITIZE_IN_PROGRESS, progress_Registers(device));
}

// Picks one state to report: sanitize in progress first, then the power condition, then a running
// self-test. If CHECK POWER MODE fails, the sanitize status and SMART have to explain why. The
// sense buffer must hold SATL_SENSE_SIZE bytes.
void request_Sense_Answer(tDevice* device, uint8_t* sense, bool descriptor)
{
    uint8_t powerMode = 0;
    if (ata_Check_Power_Mode(device, &powerMode) != SUCCESS)
    {
        if (!sanitize_Supported(device) || ata_Sanitize_Status(device, false) != SUCCESS)
        {
            smart_Check(device, sense, descriptor);
            return;
        }
        const uint8_t status = device->driveInfo.lastAtaRegisters.countExt;
        if ((status & COUNT_EXT_IN_PROGRESS) != 0)
        {
            sanitize_In_Progress_Sense(device, sense, SATL_SENSE_SIZE, descriptor);
        }
        else if ((status & COUNT_EXT_COMPLETED) != 0)
        {
            // The last sanitize ended well: the drive's state is what SMART says.
            smart_Check(device, sense, descriptor);
        }
        else
        {
            // Neither in progress nor completed well: the last sanitize failed, and the medium is
            // reported as corrupted.
            set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED,
                                           ASCQ_SANITIZE_COMMAND_FAILED, descriptor, nullptr, 0);
        }
        return;
    }
    // A drive can accept CHECK POWER MODE during a sanitize, so the status is asked here too. Only
    // a running sanitize matters on this path; any other outcome falls through to the power mode.
    if (sanitize_Supported(device) && ata_Sanitize_Status(device, false) == SUCCESS &&
        (device->driveInfo.lastAtaRegisters.countExt & COUNT_EXT_IN_PROGRESS) != 0)
    {
        sanitize_In_Progress_Sense(device, sense, SATL_SENSE_SIZE, descriptor);
        return;
    }
    if (powerMode == ATA_POWER_MODE_STANDBY_Z || powerMode == ATA_POWER_MODE_STANDBY_Y)
    {
        set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_NO_ERROR, ASC_POWER_STATE_CHANGE,
                                       ASCQ_TO_STANDBY, descriptor, nullptr, 0);
        return;
    }
    // A range test: it covers the idle modes as long as their constants lie between
    // ATA_POWER_MODE_IDLE and ATA_POWER_MODE_IDLE_C.
    if (powerMode >= ATA_POWER_MODE_IDLE && powerMode <= ATA_POWER_MODE_IDLE_C)
    {
        set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_NO_ERROR, ASC_POWER_STATE_CHANGE, ASCQ_TO_IDLE,
                                       descriptor, nullptr, 0);
        return;
    }
    // The plain no-error answer is written first and stands if SMART is off or its data cannot be
    // read; a running self-test then overwrites it.
    set_Sense_Data_For_Translation(sense, SATL_SENSE_SIZE, SENSE_KEY_NO_ERROR, 0, 0, descriptor, nullptr, 0);
    if (satl_Smart_Enabled(device) && satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 0x0002))
    {
        uint8_t smart[512] = {};
        // The high nibble of byte 363 is the self-test execution status, where 0xF means in
        // progress. 0xF9 passes the test, while 0x00, a finished test, leaves the no-error answer.
        if (ata_SMART_Read_Data(device, smart, sizeof(smart)) == SUCCESS && (smart[363] & 0xF0) == 0xF0)
        {
            progress_Sense(sense, SATL_SENSE_SIZE, descriptor, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
                           ASCQ_NOT_READY_SELF_TEST_IN_PROGRESS, self_Test_Progress(smart[363]));
        }
    }
}

eReturnValues self_Test_Failed(tDevice* device, scsiIoContext* ctx)
{
    satl_Sense(device, ctx, SENSE_KEY_HARDWARE_ERROR, ASC_SELF_TEST_FAILED, ASCQ_SELF_TEST_FAILED);
    return FAILURE;
}

// Three blocks read back: the first, the last and one drawn with a fixed seed.
bool read_Check(tDevice* device)
{
    const bool ext = satl_Is_48_Bit(device);
    const uint64_t maxLba = device->driveInfo.maxLba;
    // maxLba is itself read, so it has to be the last valid address and not the number of sectors.
    // A failure at the first block skips the rest.
    if (ata_Read_Verify_Sectors(device, ext, 1, 0) != SUCCESS ||
        ata_Read_Verify_Sectors(device, ext, 1, maxLba) != SUCCESS)
    {
        return false;
    }
    // Seeding right before the draw makes it repeatable: a given maxLba leads to the same third
    // block.
    seed_64(READ_CHECK_SEED);
    return ata_Read_Verify_Sectors(device, ext, 1, random_Range_64(0, maxLba)) == SUCCESS;
}

uint32_t extended_Self_Test_Timeout(tDevice* device)
{
    uint8_t smart[512] = {};
    if (ata_SMART_Read_Data(device, smart, sizeof(smart)) != SUCCESS)
    {
        // If the drive does not give its estimate, the largest value is used so that a long
        // captive test is not cut short.
        return UINT32_MAX;
    }
    // Minutes become seconds: 300 minutes give 18,000. Even the 16-bit maximum, 65,535 * 60 =
    // 3,932,100, fits.
    return satl_Extended_Self_Test_Minutes(smart) * 60U;
}
} // namespace

// A drive that accepts CHECK POWER MODE is ready, whatever mode it reports. After a refusal the
// cause is narrowed down: device fault, no answer to the sanitize status, sanitize running, then a
// failed sanitize.
eReturnValues translate_SCSI_Test_Unit_Ready_Command(tDevice* device, scsiIoContext* ctx)
{
    for (uint16_t i = 1; i <= 4; ++i)
    {
        if (ctx->cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    uint8_t powerMode = 0;
    if (ata_Check_Power_Mode(device, &powerMode) == SUCCESS)
    {
        satl_No_Sense(device, ctx);
        return SUCCESS;
    }
    // Kept as a copy, because the sanitize status command replaces lastAtaRegisters and the last
    // resort below still needs the registers of the refusal.
    const ataReturnedRegisters checkPower = device->driveInfo.lastAtaRegisters;
    if ((checkPower.status & STATUS_DEVICE_FAULT) != 0)
    {
        satl_Sense(device, ctx, SENSE_KEY_HARDWARE_ERROR, ASC_INTERNAL_TARGET_FAILURE, 0);
    }
    else if (ata_Sanitize_Status(device, false) != SUCCESS)
    {
        satl_Sense(device, ctx, SENSE_KEY_NOT_READY, ASC_NOT_RESPOND_TO_SELECTION, ASCQ_NOT_RESPOND_TO_SELECTION);
    }
    else if ((device->driveInfo.lastAtaRegisters.countExt & COUNT_EXT_IN_PROGRESS) != 0)
    {
        sanitize_In_Progress_Sense(device, ctx->senseBuffer, ctx->senseSize, satl_Descriptor_Sense(device));
    }
    else if ((device->driveInfo.lastAtaRegisters.countExt & COUNT_EXT_COMPLETED) != 0)
    {
        // No sanitize to blame: the refused CHECK POWER MODE tells what is wrong.
        set_Sense_Data_By_RTFRs(device, &checkPower, ctx->senseBuffer, ctx->senseSize);
    }
    else
    {
        satl_Sense(device, ctx, SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED, ASCQ_SANITIZE_COMMAND_FAILED);
    }
    // A drive that is not ready also ends here with SUCCESS: the command itself was translated,
    // and the sense data carries the condition.
    return SUCCESS;
}

eReturnValues translate_SCSI_Request_Sense_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    // Bit 0 of byte 1 is left out of the check: it is DESC, the host's choice of sense format.
    if ((cdb[1] & 0xFE) != 0 || cdb[2] != 0 || cdb[3] != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, (cdb[1] & 0xFE) != 0 ? 1 : cdb[2] != 0 ? 2 : 3);
        return NOT_SUPPORTED;
    }
    uint8_t answer[SATL_SENSE_SIZE] = {};
    // The format follows the DESC bit of this request and not satl_Descriptor_Sense. The answer is
    // the command's data and goes to the data buffer, while refusals use the sense buffer.
    request_Sense_Answer(device, answer, (cdb[1] & 0x01) != 0);
    // The allocation length in byte 4 cuts the answer: 8 returns the first 8 bytes and 0 returns
    // nothing, neither being an error.
    satl_Copy_Out(ctx, answer, cdb[4] < SATL_SENSE_SIZE ? cdb[4] : SATL_SENSE_SIZE);
    return SUCCESS;
}

eReturnValues translate_SCSI_Send_Diagnostic_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    // Tested from the highest bit down, so the sense data points at the leftmost offender: 0x0A in
    // byte 1 is refused at bit 3, not bit 1.
    for (uint8_t bit : {3, 1, 0})
    {
        if ((cdb[1] & (1U << bit)) != 0)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 1, bit);
            return NOT_SUPPORTED;
        }
    }
    if (cdb[2] != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, 2);
        return NOT_SUPPORTED;
    }
    // A parameter list is not accepted, so its 16-bit length must be zero; the pointer names the
    // field's first byte.
    if (satl_Be16(&cdb[3]) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 3, 7);
        return NOT_SUPPORTED;
    }
    const bool selfTest = satl_Self_Test_Supported(device);
    const bool enabled = satl_Smart_Enabled(device);
    // With the SELFTEST bit the self-test code in bits 7 to 5 is not looked at. A drive without
    // usable SMART self-tests is checked by reading three blocks instead, so this default test
    // does not depend on SMART.
    if ((cdb[1] & 0x04) != 0)
    {
        const bool passed =
            selfTest && enabled ? ata_SMART_Offline(device, SMART_SHORT_CAPTIVE, 120) == SUCCESS : read_Check(device);
        if (!passed)
        {
            return self_Test_Failed(device, ctx);
        }
        satl_No_Sense(device, ctx);
        return SUCCESS;
    }
    // From here on a specific test is asked for, and reading blocks is no substitute. Missing
    // support is refused as an invalid field, support that is switched off as a feature not
    // enabled.
    if (!selfTest)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 7);
        return NOT_SUPPORTED;
    }
    if (!enabled)
    {
        satl_Sense(device, ctx, SENSE_KEY_ABORTED_COMMAND, ASC_ATA_DEVICE_FEATURE_NOT_ENABLED,
                   ASCQ_ATA_DEVICE_FEATURE_NOT_ENABLED);
        return NOT_SUPPORTED;
    }
    // The self-test code: 0x40 in byte 1 gives 2, the extended background test.
    switch (cdb[1] >> 5)
    {
    // No test asked for and no parameter list: there is nothing to do, and no command is sent to
    // the drive.
    case 0:
        return SUCCESS;
    case 1:
    case 2:
        // Success means that the drive accepted the test, not that it passed. While it runs,
        // REQUEST SENSE reports its progress.
        if (ata_SMART_Offline(device, (cdb[1] >> 5) == 1 ? SMART_SHORT_OFFLINE : SMART_EXTENDED_OFFLINE, 15) != SUCCESS)
        {
            // A self-test the drive refused did not start.
            satl_Sense_From_Registers(device, ctx);
            return FAILURE;
        }
        return SUCCESS;
    case 4:
        if (ata_SMART_Offline(device, SMART_ABORT, 15) != SUCCESS)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 1, 7);
            return NOT_SUPPORTED;
        }
        return SUCCESS;
    case 5:
        return ata_SMART_Offline(device, SMART_SHORT_CAPTIVE, 120) == SUCCESS ? SUCCESS : self_Test_Failed(device, ctx);
    case 6:
    {
        // Asked before the test starts, since a captive test keeps the drive busy until it ends.
        // The braces confine timeout, as C++ does not let a switch jump past its initialisation
        // into default.
        const uint32_t timeout = extended_Self_Test_Timeout(device);
        satl_No_Sense(device, ctx);
        return ata_SMART_Offline(device, SMART_EXTENDED_CAPTIVE, timeout) == SUCCESS ? SUCCESS
                                                                                     : self_Test_Failed(device, ctx);
    }
    default:
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 7);
        return NOT_SUPPORTED;
    }
}

eReturnValues translate_SCSI_Report_Luns_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    // Byte 2, the report type, and bytes 6 to 9, the allocation length, are left out because they
    // carry arguments.
    for (uint16_t i : {1, 3, 4, 5, 10})
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    // An 8-byte header and one 8-byte entry. LUN 0 is an entry of zeros, so it needs no writing of
    // its own.
    uint8_t answer[16] = {};
    switch (cdb[2])
    {
    case 0x00:
        // The list length in bytes 0 to 3 is big-endian and leaves out the header: 8 bytes for one
        // LUN.
        answer[3] = 0x08;
        break;
    // These report types are known but have no LUN to show, so the list length stays 0 and the
    // command still succeeds.
    case 0x01:
    case 0x02:
    case 0x10:
    case 0x11:
    case 0x12:
        break;
    default:
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_LUN_NOT_SUPPORTED, 0);
        return NOT_SUPPORTED;
    }
    const uint32_t allocation = satl_Be32(&cdb[6]);
    // A short allocation length is not an error: 8 returns the header alone, whose list length
    // still tells the host how much there is.
    satl_Copy_Out(ctx, answer, allocation < sizeof(answer) ? allocation : sizeof(answer));
    return SUCCESS;
}
