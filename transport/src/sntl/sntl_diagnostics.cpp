// SEND DIAGNOSTIC as an NVMe device self-test, WRITE BUFFER as firmware image download and
// commit (with the reset the drive asks for), START STOP UNIT as a power state.
#include "sntl/sntl_internal.h"

#include "bit_manip.h"
#include "nvme_cmds.h"
#include "nvme_helper.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// Names the top bit of a byte when a whole field, or one starting at bit 7, is refused.
constexpr uint8_t FIELD_BIT = 7;

// Writes the sense data for a CDB field and supplies the matching result, so that a check can
// refuse in one statement.
eReturnValues refuse(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t field, uint8_t bit)
{
    sntl_Invalid_Field(device, scsiIoCtx, true, field, bit);
    return NOT_SUPPORTED;
}

// ---- SEND DIAGNOSTIC ----
constexpr uint8_t SELF_TEST_CODE_SHIFT = 5;
constexpr uint8_t PF = 0x10;
constexpr uint8_t SEND_DIAGNOSTIC_RESERVED = 0x08;
constexpr uint8_t SELFTEST = 0x04;
constexpr uint8_t DEVOFFL = 0x02;
constexpr uint8_t UNITOFFL = 0x01;
// Offset of the two-byte parameter list length, not a length itself.
constexpr size_t SEND_DIAGNOSTIC_LIST_LENGTH = 3;
constexpr uint8_t SCSI_DEFAULT_TEST = 0;
constexpr uint8_t SCSI_BACKGROUND_SHORT = 1;
constexpr uint8_t SCSI_BACKGROUND_EXTENDED = 2;
constexpr uint8_t SCSI_ABORT_BACKGROUND = 4;

// ---- WRITE BUFFER ----
constexpr uint8_t WRITE_BUFFER_MODE_MASK = 0x1F;
constexpr uint8_t MODE_SPECIFIC_SHIFT = 5;
// Tested after the mode specific bits have been shifted down, so these masks do not apply to CDB
// byte 1 directly.
constexpr uint8_t PO_ACT = 0x04; // mode specific bit 2
constexpr uint8_t HR_ACT = 0x02; // mode specific bit 1
constexpr size_t WRITE_BUFFER_ID = 2;
constexpr size_t WRITE_BUFFER_OFFSET = 3;
constexpr size_t WRITE_BUFFER_LENGTH = 6;
constexpr uint8_t MOST_FIRMWARE_SLOT = 7;
constexpr uint32_t DWORD_BYTES = 4;
constexpr uint8_t MODE_BIT = 4;
constexpr uint32_t COMMIT_REPLACE_ACTIVATE_AT_RESET = 1;
constexpr uint32_t COMMIT_REPLACE_ACTIVATE_NOW = 3;
constexpr uint8_t CONTROLLER_CHOOSES_SLOT = 0;

// ---- START STOP UNIT ----
constexpr size_t START_STOP_MODIFIER = 3;
constexpr size_t START_STOP_CONDITION = 4;
constexpr uint8_t POWER_CONDITION_MODIFIER_MASK = 0x0F;
constexpr uint8_t START_STOP_RESERVED_3 = 0xF0;
constexpr uint8_t START_STOP_RESERVED_4 = 0x08;
constexpr uint8_t POWER_CONDITION_SHIFT = 4;
constexpr uint8_t NO_FLUSH = 0x04;
constexpr uint8_t START = 0x01;
constexpr uint8_t PC_START_VALID = 0;
constexpr uint8_t PC_ACTIVE = 1;
constexpr uint8_t PC_IDLE = 2;
constexpr uint8_t PC_STANDBY = 3;
constexpr uint8_t MOST_IDLE_MODIFIER = 2;
constexpr uint8_t MOST_STANDBY_MODIFIER = 1;
constexpr uint8_t MODIFIER_BIT = 3;

// Gives the step in bytes that offsets and lengths must follow. A controller with no information
// is held to one unit; one with no restriction gets 1, which divides everything. Any other value
// is a number of units, so 3 means three units. The no-information case cannot go through the
// multiplication: it would yield 0, and the caller divides by the result.
uint32_t firmware_Granularity(uint8_t fwug)
{
    switch (fwug)
    {
    case NVME_FWUG_NO_INFORMATION:
        return NVME_FWUG_UNIT_BYTES;
    case NVME_FWUG_NO_RESTRICTION:
        return 1;
    default:
        return fwug * NVME_FWUG_UNIT_BYTES;
    }
}

// Downloads one piece of the image; the transfer never runs past the buffer.
eReturnValues download(tDevice* device, scsiIoContext* scsiIoCtx, uint32_t offset, uint32_t length)
{
    // A missing buffer counts as holding nothing, so any nonzero length is refused.
    const uint32_t held = scsiIoCtx->dataBuffer == nullptr ? 0 : scsiIoCtx->dataSize;
    // NVMe counts the download's offset and length in dwords, so both must be multiples of 4: a
    // 10-byte piece is refused. This applies even where the controller reports no granularity
    // restriction.
    if (length > held || length % DWORD_BYTES != 0 || offset % DWORD_BYTES != 0)
    {
        return refuse(device, scsiIoCtx, WRITE_BUFFER_LENGTH, FIELD_BIT);
    }
    const eReturnValues result =
        nvme_Firmware_Image_Dl(device, offset, length, scsiIoCtx->dataBuffer, scsiIoCtx->firstSegment,
                               scsiIoCtx->lastSegment, scsiIoCtx->timeoutSeconds);
    // Written for success and failure alike. When a commit follows, it replaces this sense data
    // with its own.
    sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    return result;
}

// Commits the image and makes it run: at once where the controller can, else through the reset
// the commit asks for (or a controller reset for an activation at the next reset).
eReturnValues commit(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t slot)
{
    const bool withoutReset = (sntl_Controller_Data(device)[NVME_IDC_FRMW] & NVME_FRMW_ACTIVATE_WITHOUT_RESET) != 0;
    // Both actions put the image into the slot; they differ in whether it starts at once or at the
    // next reset.
    const uint32_t action = withoutReset ? COMMIT_REPLACE_ACTIVATE_NOW : COMMIT_REPLACE_ACTIVATE_AT_RESET;
    const eReturnValues result = nvme_Firmware_Commit(device, action, slot, scsiIoCtx->timeoutSeconds);
    // A failed commit is reported from its own completion, and no reset is issued.
    if (result != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return result;
    }
    // A commit that returned SUCCESS can still carry a status asking for a reset. All three
    // answers are taken before any reset is issued, so nothing a reset does to the saved status
    // can change the choice.
    const bool subsystemReset =
        sntl_Last_Status_Is(device, NVME_SCT_COMMAND_SPECIFIC, NVME_SC_FIRMWARE_NEEDS_SUBSYSTEM_RESET);
    const bool controllerReset =
        sntl_Last_Status_Is(device, NVME_SCT_COMMAND_SPECIFIC, NVME_SC_FIRMWARE_NEEDS_CONVENTIONAL_RESET) ||
        sntl_Last_Status_Is(device, NVME_SCT_COMMAND_SPECIFIC, NVME_SC_FIRMWARE_NEEDS_CONTROLLER_RESET);
    // A subsystem reset takes precedence. Otherwise the controller is reset if the status asks for
    // it, or if the image was committed for the next reset, even with no such status. An image
    // activated at once with a plain success needs neither.
    if (subsystemReset)
    {
        (void)nvme_Subsystem_Reset(device);
    }
    else if (controllerReset || action == COMMIT_REPLACE_ACTIVATE_AT_RESET)
    {
        (void)nvme_Reset(device);
    }
    // Sense is cleared explicitly because the commit's status may be one of the reset requests
    // just handled, which should not reach the host as an error.
    sntl_Set_No_Sense(device, scsiIoCtx);
    return SUCCESS;
}

// Shared by both modes that download an image in pieces. The caller has already checked the mode
// specific bits.
eReturnValues write_Buffer_With_Offsets(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // The slot is not chosen here: the later activate command commits with slot 0, leaving the
    // choice to the controller.
    if (cdb[WRITE_BUFFER_ID] != 0)
    {
        return refuse(device, scsiIoCtx, WRITE_BUFFER_ID, FIELD_BIT);
    }
    // Both fields are three bytes wide, so neither can exceed FFFFFFh.
    const uint32_t offset = static_cast<uint32_t>(sntl_Get_Be(&cdb[WRITE_BUFFER_OFFSET], 3));
    const uint32_t length = static_cast<uint32_t>(sntl_Get_Be(&cdb[WRITE_BUFFER_LENGTH], 3));
    const uint32_t granularity = firmware_Granularity(sntl_Controller_Data(device)[NVME_IDC_FWUG]);
    // With a granularity of 4096, offset 8192 and length 4096 pass, while a length of 6144 is
    // refused. The rule holds for each piece, including the last. Either mismatch is reported at
    // the length field.
    if (offset % granularity != 0 || length % granularity != 0)
    {
        return refuse(device, scsiIoCtx, WRITE_BUFFER_LENGTH, FIELD_BIT);
    }
    // Activation is deferred: no commit here.
    return download(device, scsiIoCtx, offset, length);
}
} // namespace

// Refuses what has no counterpart first, then answers the default test itself, and only then maps
// the self-test code. The drive receives a command only for a background short, background
// extended or abort request.
eReturnValues sntl_Translate_SCSI_Send_Diagnostic_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // No diagnostic pages: PF (bit 4) is refused like the reserved bit 3.
    if (cdb[1] & PF)
    {
        return refuse(device, scsiIoCtx, 1, 4);
    }
    if (cdb[1] & SEND_DIAGNOSTIC_RESERVED)
    {
        return refuse(device, scsiIoCtx, 1, 3);
    }
    if (cdb[1] & DEVOFFL)
    {
        return refuse(device, scsiIoCtx, 1, 1);
    }
    if (cdb[1] & UNITOFFL)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1);
        return NOT_SUPPORTED;
    }
    const uint8_t reserved[] = {2};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    // No parameter data is accepted, so the list length must be 0.
    if (sntl_Get_Be16(&cdb[SEND_DIAGNOSTIC_LIST_LENGTH]) != 0)
    {
        return refuse(device, scsiIoCtx, SEND_DIAGNOSTIC_LIST_LENGTH, FIELD_BIT);
    }
    // Takes priority over the self-test code: with this bit set, bits 7:5 are not looked at.
    if (cdb[1] & SELFTEST)
    {
        return SUCCESS; // the default self-test passes at once
    }
    const uint8_t code = static_cast<uint8_t>(cdb[1] >> SELF_TEST_CODE_SHIFT);
    if (code == SCSI_DEFAULT_TEST)
    {
        return SUCCESS;
    }
    uint8_t nvmeCode = 0;
    // A byte 1 of 20h gives code 1, the short test; 80h gives 4, the abort; A0h gives 5 and is
    // refused.
    switch (code)
    {
    case SCSI_BACKGROUND_SHORT:
        nvmeCode = NVME_SELF_TEST_CODE_SHORT;
        break;
    case SCSI_BACKGROUND_EXTENDED:
        nvmeCode = NVME_SELF_TEST_CODE_EXTENDED;
        break;
    case SCSI_ABORT_BACKGROUND:
        nvmeCode = NVME_SELF_TEST_CODE_ABORT;
        break;
    default: // foreground tests have no NVMe counterpart
        return refuse(device, scsiIoCtx, 1, FIELD_BIT);
    }
    // Checked only now, so the default test succeeds even on a drive without self-test support.
    if (!(sntl_Oacs(device) & NVME_OACS_SELF_TEST))
    {
        return refuse(device, scsiIoCtx, 1, FIELD_BIT);
    }
    const eReturnValues result = nvme_Device_Self_Test(device, NVME_ALL_NAMESPACES, nvmeCode);
    // On success the sense buffer is left untouched. Success means the drive accepted the request;
    // a background test is still running then.
    if (result != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    }
    return result;
}

eReturnValues sntl_Translate_SCSI_Write_Buffer_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // Without firmware download and commit in the controller no mode can work, so the opcode
    // itself is refused.
    if (!(sntl_Oacs(device) & NVME_OACS_FIRMWARE))
    {
        sntl_Invalid_Operation_Code(device, scsiIoCtx);
        return NOT_SUPPORTED;
    }
    // Byte 1 holds the mode in bits 4:0 and the mode specific field in bits 7:5. A value of 8Dh
    // splits into mode 0Dh and mode specific 4, which is PO_ACT alone.
    const uint8_t mode = cdb[1] & WRITE_BUFFER_MODE_MASK;
    const uint8_t modeSpecific = static_cast<uint8_t>(cdb[1] >> MODE_SPECIFIC_SHIFT);
    const uint32_t offset = static_cast<uint32_t>(sntl_Get_Be(&cdb[WRITE_BUFFER_OFFSET], 3));
    const uint32_t length = static_cast<uint32_t>(sntl_Get_Be(&cdb[WRITE_BUFFER_LENGTH], 3));
    switch (mode)
    {
    case SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE:
    {
        // This mode carries the whole image in one command: offset 0, a nonzero length, and a
        // commit straight after the download.
        if (modeSpecific != 0)
        {
            return refuse(device, scsiIoCtx, 1, FIELD_BIT);
        }
        if (offset != 0)
        {
            return refuse(device, scsiIoCtx, WRITE_BUFFER_OFFSET, FIELD_BIT);
        }
        if (length == 0)
        {
            return refuse(device, scsiIoCtx, WRITE_BUFFER_LENGTH, FIELD_BIT);
        }
        // The buffer id is the slot: one the commit cannot take is refused before any download.
        if (cdb[WRITE_BUFFER_ID] > MOST_FIRMWARE_SLOT)
        {
            sntl_Invalid_Cdb_Byte(device, scsiIoCtx, WRITE_BUFFER_ID);
            return NOT_SUPPORTED;
        }
        const eReturnValues downloaded = download(device, scsiIoCtx, 0, length);
        // Stops here so that an image that did not arrive in full is never committed.
        if (downloaded != SUCCESS)
        {
            return downloaded;
        }
        return commit(device, scsiIoCtx, cdb[WRITE_BUFFER_ID]);
    }
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER:
        // Activation at power-on must be requested and activation at hard reset must not be. Bit 0
        // of the field is not looked at.
        if (!(modeSpecific & PO_ACT) || (modeSpecific & HR_ACT))
        {
            return refuse(device, scsiIoCtx, 1, FIELD_BIT);
        }
        return write_Buffer_With_Offsets(device, scsiIoCtx);
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER:
        if (modeSpecific != 0)
        {
            return refuse(device, scsiIoCtx, 1, FIELD_BIT);
        }
        return write_Buffer_With_Offsets(device, scsiIoCtx);
    // Uses the pieces downloaded by earlier commands and carries no data, so slot, offset and
    // length must all be 0.
    case SCSI_WB_ACTIVATE_DEFERRED_MICROCODE:
        if (modeSpecific != 0)
        {
            return refuse(device, scsiIoCtx, 1, FIELD_BIT);
        }
        if (cdb[WRITE_BUFFER_ID] != 0)
        {
            return refuse(device, scsiIoCtx, WRITE_BUFFER_ID, FIELD_BIT);
        }
        if (offset != 0)
        {
            return refuse(device, scsiIoCtx, WRITE_BUFFER_OFFSET, FIELD_BIT);
        }
        if (length != 0)
        {
            return refuse(device, scsiIoCtx, WRITE_BUFFER_LENGTH, FIELD_BIT);
        }
        return commit(device, scsiIoCtx, CONTROLLER_CHOOSES_SLOT);
    default:
        return refuse(device, scsiIoCtx, 1, MODE_BIT);
    }
}

// Turns the power condition into an NVMe power state number, checks that the drive has it, flushes
// unless told not to, then sets the Power Management feature. State 0 is full power; higher
// numbers are lower-power states.
eReturnValues sntl_Translate_SCSI_Start_Stop_Unit_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    const uint8_t reserved[] = {1, 2};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    // Only the upper half of this byte is reserved; the lower half is the modifier, so the mask
    // keeps it out of the reported bit.
    if (cdb[START_STOP_MODIFIER] & START_STOP_RESERVED_3)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, START_STOP_MODIFIER, START_STOP_RESERVED_3);
        return NOT_SUPPORTED;
    }
    if (cdb[START_STOP_CONDITION] & START_STOP_RESERVED_4)
    {
        return refuse(device, scsiIoCtx, START_STOP_CONDITION, 3);
    }
    const uint8_t modifier = cdb[START_STOP_MODIFIER] & POWER_CONDITION_MODIFIER_MASK;
    const uint8_t condition = static_cast<uint8_t>(cdb[START_STOP_CONDITION] >> POWER_CONDITION_SHIFT);
    // NPSS is the number of the last power state, not a count: 4 means states 0 to 4. It is held
    // as a signed int because the standby cases subtract from it and may go below zero.
    const int npss = sntl_Controller_Data(device)[NVME_IDC_NPSS];
    int state = 0;
    switch (condition)
    {
    case PC_START_VALID:
        if (modifier != 0)
        {
            return refuse(device, scsiIoCtx, START_STOP_MODIFIER, MODIFIER_BIT);
        }
        // Start selects state 0 and stop selects the last state the drive has.
        state = (cdb[START_STOP_CONDITION] & START) ? 0 : npss;
        break;
    case PC_ACTIVE:
        if (modifier != 0)
        {
            return refuse(device, scsiIoCtx, START_STOP_MODIFIER, MODIFIER_BIT);
        }
        state = 0;
        break;
    case PC_IDLE:
        if (modifier > MOST_IDLE_MODIFIER)
        {
            return refuse(device, scsiIoCtx, START_STOP_MODIFIER, MODIFIER_BIT);
        }
        // Idle modifiers 0, 1 and 2 select states 1, 2 and 3, counted up from full power.
        state = modifier + 1;
        break;
    case PC_STANDBY:
        if (modifier > MOST_STANDBY_MODIFIER)
        {
            return refuse(device, scsiIoCtx, START_STOP_MODIFIER, MODIFIER_BIT);
        }
        // Standby counts down from the last state. With NPSS 4, modifier 0 gives state 2 and
        // modifier 1 gives state 3; the last state itself is left for stop. With NPSS 1, modifier
        // 0 gives -1, which the range check below refuses.
        state = modifier == 0 ? npss - 2 : npss - 1;
        break;
    default:
        return refuse(device, scsiIoCtx, START_STOP_CONDITION, FIELD_BIT);
    }
    // A state the drive does not have is refused before anything is sent.
    if (state < 0 || state > npss)
    {
        return refuse(device, scsiIoCtx, START_STOP_CONDITION, FIELD_BIT);
    }
    // The flush comes before the state change, and if it fails the power state stays as it was. It
    // also runs for start and active requests unless NO_FLUSH is set.
    if (!(cdb[START_STOP_CONDITION] & NO_FLUSH))
    {
        const eReturnValues flushed = nvme_Flush(device);
        if (flushed != SUCCESS)
        {
            sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
            return flushed;
        }
    }
    // Zeroed first, so options not set here are passed as 0.
    nvmeSetFeaturesOptions options = {};
    options.featureIdentifier = NVME_FEATURE_POWER_MANAGEMENT;
    options.featureValue = static_cast<uint32_t>(state);
    const eReturnValues result = nvme_Set_Features(device, &options);
    // Replaces nothing from the flush, which writes sense data only when it fails; the host sees
    // the outcome of the feature command.
    sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    return result;
}
