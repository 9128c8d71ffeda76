// START STOP UNIT: the power conditions by EPC (SET FEATURES 4Ah) on drives that have it, else
// by IDLE and STANDBY; START as a read check at a drawn LBA, STOP as flush and STANDBY
// IMMEDIATE, eject as MEDIA EJECT.
#include <cstring>

#include "ata_cmds_data.h"
#include "ata_cmds_log.h"
#include "ata_cmds_power.h"
#include "prng.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t PC_START_VALID = 0x0;
constexpr uint8_t PC_ACTIVE = 0x1;
constexpr uint8_t PC_IDLE = 0x2;
constexpr uint8_t PC_STANDBY = 0x3;
constexpr uint8_t PC_LU_CONTROL = 0x7;
constexpr uint8_t PC_FORCE_IDLE_0 = 0xA;
constexpr uint8_t PC_FORCE_STANDBY_0 = 0xB;
constexpr uint8_t EPC_ALL = 0xFF;
constexpr uint8_t EPC_STANDBY_Z = 0x00;
constexpr uint8_t EPC_STANDBY_Y = 0x01;
constexpr uint8_t EPC_IDLE_A = 0x81;
constexpr uint64_t SEED_EPC_START = 12432545;
constexpr uint64_t SEED_START = 1985733; // also the EPC ACTIVE check
constexpr uint64_t SEED_ACTIVE = 189843;
constexpr uint64_t SEED_LU_CONTROL = 4894653;
constexpr uint8_t ASC_MEDIA_LOAD_EJECT_FAILED = 0x53;

class startStop
{
  public:
    // Both flags are taken from the CDB once: IMMED is byte 1 bit 0 and NO_FLUSH is byte 4 bit 2.
    // They decide for the whole command which failures count and whether a flush is sent.
    startStop(tDevice* device, scsiIoContext* ctx)
        : device_(device), ctx_(ctx), immediate_((ctx->cdb[1] & 0x01) != 0), noFlush_((ctx->cdb[4] & 0x04) != 0)
    {
    }

    eReturnValues command_Error()
    {
        satl_Sense(device_, ctx_, SENSE_KEY_ABORTED_COMMAND, ASC_COMMAND_SEQUENCE_ERROR, 0);
        return ABORTED;
    }
    // A failed step ends the command unless IMMED asks to carry on.
    bool failed(eReturnValues ret) const { return ret != SUCCESS && !immediate_; }
    // With NO_FLUSH set the && stops early, so no flush is sent and the answer is false. With
    // IMMED set the flush is still sent, but its failure is not reported.
    bool flush_Failed()
    {
        return !noFlush_ &&
               failed(ata_Flush_Cache(device_, satl_Signed_Word_Has(device_, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x2000)));
    }
    // Reading one sector makes the drive reach its medium without moving data to the host. The
    // generator is seeded anew with the caller's constant, and the LBA is drawn from 0 to maxLba
    // inclusive, so the check needs a valid maxLba.
    eReturnValues spin_Up(uint64_t seed)
    {
        seed_64(seed);
        const uint64_t lba = random_Range_64(0, device_->driveInfo.maxLba);
        return ata_Read_Verify_Sectors(device_, satl_Is_48_Bit(device_), 1, lba);
    }
    eReturnValues refuse(uint16_t byte, uint8_t bit)
    {
        satl_Invalid_Field_In_Cdb(device_, ctx_, byte, bit);
        return NOT_SUPPORTED;
    }
    // START 0 with POWER CONDITION 0: stop, or eject a removable medium.
    eReturnValues stop_Or_Eject()
    {
        if ((ctx_->cdb[4] & 0x02) == 0)
        {
            // The flush comes first so that cached data is written before the drive spins down.
            // STANDBY IMMEDIATE is compared with SUCCESS directly, so its failure is reported even
            // with IMMED, unlike that of the flush.
            if (flush_Failed() || ata_Standby_Immediate(device_) != SUCCESS)
            {
                return command_Error();
            }
            return SUCCESS;
        }
        // Bit 7 of IDENTIFY word 0 marks a removable medium. Without it the refusal points at byte
        // 4 bit 1, the bit that asked for the eject.
        if ((satl_Word(device_, ATA_ID_GENERAL_CONFIGURATION) & 0x0080) == 0)
        {
            return refuse(4, 1);
        }
        if (ata_Media_Eject(device_) != SUCCESS)
        {
            satl_Sense(device_, ctx_, SENSE_KEY_ABORTED_COMMAND, ASC_MEDIA_LOAD_EJECT_FAILED, 0);
            return NOT_SUPPORTED;
        }
        return SUCCESS;
    }
    tDevice* device() { return device_; }
    scsiIoContext* ctx() { return ctx_; }

  private:
    tDevice* device_;
    scsiIoContext* ctx_;
    bool immediate_;
    bool noFlush_;
};

// Moves the drive to one idle or standby condition. The modifier picks a descriptor in the power
// conditions log, and the drive is sent there only if that descriptor says the condition is
// supported, so a refusal changes no power state.
eReturnValues epc_Condition(startStop& s, uint8_t pc, uint8_t modifier)
{
    tDevice* device = s.device();
    const bool idle = pc == PC_IDLE || pc == PC_FORCE_IDLE_0;
    uint8_t page[512] = {};
    // Idle descriptors are read from log page 0 and standby ones from page 1. A failed read ends
    // the command even with IMMED, because support cannot be judged without the page.
    if (ata_Read_Log_Ext(device, SATL_LOG_POWER_CONDITIONS, idle ? 0 : 1, page, sizeof(page),
                         device->driveInfo.ataCapabilityFlags.logDmaSupported, 0) != SUCCESS)
    {
        return s.command_Error();
    }
    size_t descriptor = 0;
    uint8_t id = 0;
    if (idle && modifier <= 2)
    {
        // Idle descriptors are 64 bytes apart and their ids are consecutive: modifier 2 gives
        // offset 128 and id 83h.
        descriptor = 64U * modifier;
        id = static_cast<uint8_t>(EPC_IDLE_A + modifier);
    }
    else if (!idle && modifier <= 1)
    {
        // The standby offsets count from the start of the log, but the buffer holds page 1 alone,
        // so the 512 bytes of page 0 are taken off.
        descriptor = (modifier == 0 ? SATL_PC_STANDBY_Z : SATL_PC_STANDBY_Y) - 512;
        id = modifier == 0 ? EPC_STANDBY_Z : EPC_STANDBY_Y;
    }
    else
    {
        return s.refuse(3, 3);
    }
    if ((page[descriptor + 1] & 0x80) == 0)
    {
        return s.refuse(3, 3);
    }
    const bool force = pc == PC_FORCE_IDLE_0 || pc == PC_FORCE_STANDBY_0;
    // The order is flush, then the state of all conditions, then the move. Without IMMED the first
    // failure keeps the later steps from being sent; with IMMED all steps are tried and their
    // results ignored. The state argument is true for codes Ah and Bh and false for 2h and 3h.
    if (s.flush_Failed() || s.failed(ata_EPC_Set_Power_Condition_State(device, EPC_ALL, force, false)) ||
        s.failed(ata_EPC_Go_To_Power_Condition(device, id, false, false)))
    {
        return s.command_Error();
    }
    return SUCCESS;
}

eReturnValues epc_Start_Stop(startStop& s, uint8_t pc, uint8_t modifier)
{
    tDevice* device = s.device();
    const uint8_t byte4 = s.ctx()->cdb[4];
    switch (pc)
    {
    case PC_START_VALID:
        // The low two bits of byte 4 choose the action: 0 stops, 1 starts, 2 ejects, and 3, a
        // load, is refused at bit 1.
        if ((byte4 & 0x03) == 0x03)
            return s.refuse(4, 1);
        if ((byte4 & 0x01) != 0)
        {
            // The sense data comes from the registers the read check left behind, so no other ATA
            // command may come between the two.
            if (s.failed(s.spin_Up(SEED_EPC_START)))
            {
                satl_Sense_From_Registers(device, s.ctx());
                return FAILURE;
            }
            return SUCCESS;
        }
        return s.stop_Or_Eject();
    case PC_ACTIVE:
        if (s.failed(ata_EPC_Set_Power_Condition_State(device, EPC_ALL, false, false)) ||
            s.failed(s.spin_Up(SEED_START)))
        {
            return s.command_Error();
        }
        return SUCCESS;
    case PC_IDLE:
    case PC_FORCE_IDLE_0:
    case PC_STANDBY:
    case PC_FORCE_STANDBY_0:
        return epc_Condition(s, pc, modifier);
    case PC_LU_CONTROL:
        if (modifier != 0)
            return s.refuse(3, 3);
        return s.failed(ata_EPC_Set_Power_Condition_State(device, EPC_ALL, true, false)) ? s.command_Error() : SUCCESS;
    default:
        return s.refuse(4, 7);
    }
}

// Serves drives without EPC. The modifier matters for PC_IDLE alone, and PC_FORCE_IDLE_0 has no
// case here, so it is refused as an unknown power condition.
eReturnValues legacy_Start_Stop(startStop& s, uint8_t pc, uint8_t modifier)
{
    tDevice* device = s.device();
    const uint8_t byte4 = s.ctx()->cdb[4];
    switch (pc)
    {
    case PC_START_VALID:
        if ((byte4 & 0x03) == 0x03)
            return s.refuse(4, 1);
        if ((byte4 & 0x01) != 0)
            return s.failed(s.spin_Up(SEED_START)) ? s.command_Error() : SUCCESS;
        return s.stop_Or_Eject();
    case PC_ACTIVE:
        return s.failed(ata_Idle(device, 0)) || s.failed(s.spin_Up(SEED_ACTIVE)) ? s.command_Error() : SUCCESS;
    case PC_IDLE:
        if (s.flush_Failed() || s.failed(ata_Idle(device, 0)))
            return s.command_Error();
        // A nonzero modifier asks for a deeper idle, so IDLE IMMEDIATE follows where its support
        // bit is set. A drive without that bit stays in the plain idle and the command still
        // succeeds.
        if (modifier != 0 && satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 0x2000) &&
            s.failed(ata_Idle_Immediate(device, true)))
            return s.command_Error();
        return SUCCESS;
    case PC_STANDBY:
        return s.flush_Failed() || s.failed(ata_Standby(device, 0)) ? s.command_Error() : SUCCESS;
    case PC_LU_CONTROL:
    {
        uint8_t mode = 0;
        // The present mode is asked first, because the command sent next has to match it: a drive
        // in standby gets STANDBY and an idle one gets IDLE. If the query fails, mode means
        // nothing, so nothing more is sent.
        const eReturnValues checked = ata_Check_Power_Mode(device, &mode);
        if (checked != SUCCESS)
        {
            return s.failed(checked) ? s.command_Error() : SUCCESS;
        }
        switch (mode)
        {
        case ATA_POWER_MODE_STANDBY_Z:
            return s.failed(ata_Standby(device, 0)) ? s.command_Error() : SUCCESS;
        case ATA_POWER_MODE_NV_CACHE_SPUN_DOWN:
        case ATA_POWER_MODE_NV_CACHE_SPUN_UP:
        case ATA_POWER_MODE_ACTIVE_OR_IDLE:
            // IDLE by itself could leave an active drive idle, so a read check follows to bring it
            // back to work.
            return s.failed(ata_Idle(device, 0)) || s.failed(s.spin_Up(SEED_LU_CONTROL)) ? s.command_Error() : SUCCESS;
        case ATA_POWER_MODE_IDLE:
            return s.failed(ata_Idle(device, 0)) ? s.command_Error() : SUCCESS;
        default:
            satl_Sense(device, s.ctx(), SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
            return NOT_SUPPORTED;
        }
    }
    case PC_FORCE_STANDBY_0:
        if (!satl_Word_Has(device, ATA_ID_CAPABILITIES, 0x2000))
            return s.refuse(4, 7);
        return s.flush_Failed() || s.failed(ata_Standby_Immediate(device)) ? s.command_Error() : SUCCESS;
    default:
        return s.refuse(4, 7);
    }
}
} // namespace

eReturnValues translate_SCSI_Start_Stop_Unit_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xFE) != 0 || cdb[2] != 0 || (cdb[3] & 0xF0) != 0)
    {
        // The lowest offending byte is named when several are wrong. The low half of byte 3 is
        // left out of the test because it carries the modifier.
        satl_Refuse_Cdb_Byte(device, ctx, (cdb[1] & 0xFE) != 0 ? 1 : cdb[2] != 0 ? 2 : 3);
        return NOT_SUPPORTED;
    }
    if ((cdb[4] & 0x08) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 4, 3);
        return NOT_SUPPORTED;
    }
    startStop s(device, ctx);
    // Byte 4 = 34h with byte 3 = 01h gives pc 3 and modifier 1 with NO_FLUSH set: on an EPC drive,
    // standby_y without a flush.
    const uint8_t pc = static_cast<uint8_t>(cdb[4] >> 4);
    const uint8_t modifier = static_cast<uint8_t>(cdb[3] & 0x0F);
    const eReturnValues ret =
        satl_Epc_Supported(device) ? epc_Start_Stop(s, pc, modifier) : legacy_Start_Stop(s, pc, modifier);
    // A failing branch has already set its own sense data, which must not be overwritten. Failures
    // ignored because of IMMED arrive here as SUCCESS and get no sense.
    if (ret == SUCCESS)
    {
        satl_No_Sense(device, ctx);
    }
    return ret;
}
