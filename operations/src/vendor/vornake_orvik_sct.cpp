// The SCT status poll the maker's vendor commands share, their key page and data block, and the
// diagnostic information and identify pages.
#include "ata_sct.h"
#include "maker_family.h"
#include "memory_safety.h"
#include "sleep.h"
#include "vendor/vornake_orvik_internal.h"
#include "vornake_orvik_operations.h"

namespace
{
constexpr uint32_t POLL_INTERVAL_MS = 1000;
// At one second between readings this allows a running command about 15 minutes.
constexpr uint32_t RUNNING_READINGS_LIMIT = 900;
constexpr uint8_t DEVICE_STATE_IDLE = 0;

// Stores the low byte first whatever the host's byte order: 0xC220 becomes 20 C2.
void put_Le16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}
} // namespace

namespace vendor
{
bool is_Orvik_Drive(const tDevice* device)
{
    return device->driveInfo.driveType == ATA_DRIVE && is_Vornake_Family(device) == VORNAKE_VENDOR_G;
}

eReturnValues send_Orvik_Sct_Command(tDevice* device, uint16_t action, uint16_t function, uint8_t parameter)
{
    commandBuffer key(device, SCT_BLOCK_BYTES);
    if (!key.ok())
        return MEMORY_FAILURE;
    // Action, function and parameter land in bytes 0-1, 2-3 and 4; the rest of the 512-byte page
    // must stay zero.
    put_Le16(&key[SCT_KEY_ACTION], action);
    put_Le16(&key[SCT_KEY_FUNCTION], function);
    key[SCT_KEY_PANIC_INDEX] = parameter;
    return send_ATA_SCT_Command(device, key.get(), SCT_BLOCK_BYTES, false);
}

eReturnValues read_Orvik_Sct_Block(tDevice* device, const commandBuffer& block)
{
    // The dump loop reuses one buffer, so without this a transfer that fills less than 512 bytes
    // would leave parts of the previous block in it.
    block.zero();
    return send_ATA_SCT_Data_Transfer(device, XFER_DATA_IN, block.get(), SCT_BLOCK_BYTES);
}

// Does not test the device for null; the two public diagnostic functions do so before calling it.
eReturnValues get_Orvik_Sct_Page(tDevice* device, uint16_t action, uint8_t* page)
{
    if (page == nullptr)
        return BAD_PARAMETER;
    if (!is_Orvik_Drive(device))
        return NOT_SUPPORTED;
    eReturnValues result = send_Orvik_Sct_Command(device, action, ORVIK_DIAG_FUNCTION);
    if (result != SUCCESS)
        return result;
    result = ata_SCT_Check_Status(device, ORVIK_DIAG_POLLS, action, ORVIK_DIAG_FUNCTION);
    if (result != SUCCESS)
        return result;
    commandBuffer block(device, SCT_BLOCK_BYTES);
    if (!block.ok())
        return MEMORY_FAILURE;
    result = read_Orvik_Sct_Block(device, block);
    // The caller's page is written only after a good transfer, so on failure it keeps its old
    // contents.
    if (result == SUCCESS)
        safe_memcpy(page, ORVIK_DIAG_PAGE_BYTES, block.get(), SCT_BLOCK_BYTES);
    return result;
}
} // namespace vendor

using namespace vendor;

// Polls until the device is idle, an error occurs or a limit is passed. Two limits apply:
// RUNNING_READINGS_LIMIT while the extended status says the command is running, and the caller's
// retryLimit for other busy states.
eReturnValues ata_SCT_Check_Status(tDevice* device, uint32_t retryLimit, uint16_t actionCode, uint16_t functionCode)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != ATA_DRIVE)
        return NOT_SUPPORTED;
    commandBuffer status(device, SCT_BLOCK_BYTES);
    if (!status.ok())
        return MEMORY_FAILURE;
    uint64_t readings = 0;
    uint32_t runningReadings = 0;
    for (;;)
    {
        ++readings;
        status.zero();
        const eReturnValues read = send_ATA_SCT_Status(device, status.get(), SCT_BLOCK_BYTES);
        if (read != SUCCESS)
            return read;
        // The status describes the last SCT command the drive took. If its codes differ from ours,
        // another command has come in between and the rest of the page says nothing about this
        // one.
        if (le16(&status[SCT_STATUS_ACTION]) != actionCode || le16(&status[SCT_STATUS_FUNCTION]) != functionCode)
            return COMMAND_INTERRUPTED;
        const uint16_t extended = le16(&status[SCT_STATUS_EXTENDED]);
        if (status[SCT_STATUS_DEVICE_STATE] == DEVICE_STATE_IDLE)
        {
            // A command that ended with an SCT error code did not do its work.
            return extended == SCT_EXTENDED_OK || extended == SCT_EXTENDED_RUNNING ? SUCCESS : FAILURE;
        }
        if (extended == SCT_EXTENDED_RUNNING)
        {
            // Counted apart from retryLimit, so a long command is not cut off by a small limit:
            // the 901st running reading ends the wait.
            if (++runningReadings > RUNNING_READINGS_LIMIT)
                return COMMAND_TIMEOUT;
        }
        else if (readings > retryLimit)
        {
            // The count includes readings that showed a running command. With a limit of 1, a busy
            // first reading is followed by one delay, and a second one that is neither idle nor
            // running ends here.
            return COMMAND_TIMEOUT;
        }
        delay_Milliseconds(POLL_INTERVAL_MS);
    }
}

eReturnValues get_ATA_Orvik_Diag_Info(tDevice* device, uint8_t* page)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    return get_Orvik_Sct_Page(device, ORVIK_SCT_DIAG_INFO, page);
}

eReturnValues get_ATA_Orvik_Diag_Identify_Info(tDevice* device, uint8_t* page)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    return get_Orvik_Sct_Page(device, ORVIK_SCT_DIAG_IDENTIFY, page);
}
