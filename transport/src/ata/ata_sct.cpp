// SMART Command Transport over logs E0h (key page, status) and E1h (data).
#include "ata_sct.h"

#include <cstring>

#include "ata_cmds_log.h"
#include "ata_wrappers.h"
#include "memory_safety.h"
#include "output_sink.h"

namespace
{
// Command and status calls move one page of this size: a larger caller buffer is used only up to
// it, a smaller one is refused.
constexpr uint32_t SCT_KEY_PAGE_SIZE = 512;

void put_Le16(uint8_t* page, size_t offset, uint16_t value)
{
    page[offset] = static_cast<uint8_t>(value);
    page[offset + 1] = static_cast<uint8_t>(value >> 8);
}

// Stores the low bytes of the value, lowest first, and drops the rest: an LBA stored with 6 bytes
// keeps bits 47:0. The byte count must not exceed 8, since shifting a uint64_t by 64 or more bits
// is undefined.
void put_Le(uint8_t* page, size_t offset, uint64_t value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        page[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Zeroed key page with the action and function codes.
uint8_t* new_Key_Page(const tDevice* device, uint16_t actionCode, uint16_t functionCode)
{
    // The caller owns the page and has to release it with safe_Free_aligned on every path. Fields
    // it does not set reach the drive as 0. The device is dereferenced here, so callers test it
    // for null first.
    uint8_t* page = static_cast<uint8_t*>(safe_calloc_aligned(SCT_KEY_PAGE_SIZE, 1, device->osInfo.minimumAlignment));
    if (page != nullptr)
    {
        put_Le16(page, 0, actionCode);
        put_Le16(page, 2, functionCode);
    }
    return page;
}

// The 16-bit value an SCT command hands back: (LBA low << 8) | count of the returned registers.
uint16_t returned_Value(const tDevice* device)
{
    // Read this before another command is sent on the device, and only after one sent with
    // forceRTFRs. LBA low 02h and count 10h give 0x0210, which is 528.
    const ataReturnedRegisters& rtfr = device->driveInfo.lastAtaRegisters;
    return static_cast<uint16_t>((rtfr.lbaLow << 8) | rtfr.count);
}

bool write_Same_Sends_Data(uint16_t functionCode)
{
    return functionCode == 0x0002 || functionCode == 0x0003 || functionCode == 0x0102 || functionCode == 0x0103;
}

bool write_Same_Pattern_In_Key_Page(uint16_t functionCode)
{
    return functionCode == 0x0001 || functionCode == 0x0101;
}

bool write_Same_Pattern_Length_In_Key_Page(uint16_t functionCode)
{
    return functionCode == 0x0003 || functionCode == 0x0103;
}
} // namespace

// Common path of the SCT calls below. forceRTFRs has an effect on writes only; the log reads take
// no such argument.
eReturnValues send_ATA_SCT(tDevice* device, eDataDirection direction, uint8_t logAddress, uint8_t* dataBuf,
                           uint32_t dataSize, bool forceRTFRs)
{
    if (device == nullptr || (logAddress != SCT_COMMAND_STATUS_LOG && logAddress != SCT_DATA_TRANSFER_LOG) ||
        (direction != XFER_DATA_IN && direction != XFER_DATA_OUT))
        return BAD_PARAMETER;
    // General purpose logging is preferred; the SMART log commands serve drives without it and
    // those flagged sctSmartOnly. Key page and data go through the same test, so both parts of one
    // SCT command use the same kind of log command.
    const bool useGpl =
        device->driveInfo.ataCapabilityFlags.gplSupported && !device->driveInfo.passthroughHacks.ataHacks.sctSmartOnly;
    if (direction == XFER_DATA_IN)
    {
        if (useGpl)
            return send_ATA_Read_Log_Ext_Cmd(device, logAddress, 0, dataBuf, dataSize, 0);
        return ata_SMART_Read_Log(device, logAddress, dataBuf, dataSize);
    }
    if (useGpl)
        return send_ATA_Write_Log_Ext_Cmd(device, logAddress, 0, dataBuf, dataSize, forceRTFRs);
    return ata_SMART_Write_Log(device, logAddress, dataBuf, dataSize, forceRTFRs);
}

eReturnValues send_ATA_SCT_Status(tDevice* device, uint8_t* dataBuf, uint32_t dataSize)
{
    if (dataSize < SCT_KEY_PAGE_SIZE)
        return FAILURE;
    return send_ATA_SCT(device, XFER_DATA_IN, SCT_COMMAND_STATUS_LOG, dataBuf, SCT_KEY_PAGE_SIZE, false);
}

eReturnValues send_ATA_SCT_Command(tDevice* device, uint8_t* dataBuf, uint32_t dataSize, bool forceRTFRs)
{
    if (dataSize < SCT_KEY_PAGE_SIZE)
        return FAILURE;
    return send_ATA_SCT(device, XFER_DATA_OUT, SCT_COMMAND_STATUS_LOG, dataBuf, SCT_KEY_PAGE_SIZE, forceRTFRs);
}

eReturnValues send_ATA_SCT_Data_Transfer(tDevice* device, eDataDirection direction, uint8_t* dataBuf, uint32_t dataSize)
{
    return send_ATA_SCT(device, direction, SCT_DATA_TRANSFER_LOG, dataBuf, dataSize, false);
}

eReturnValues send_ATA_SCT_Read_Write_Long(tDevice* device, uint8_t mode, uint64_t lba, uint8_t* dataBuf,
                                           uint32_t dataSize, uint16_t* numberOfECCCRCBytes,
                                           uint16_t* numberOfBlocksRequested)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (mode != 1 && mode != 2)
        return NOT_SUPPORTED;
    uint8_t* keyPage = new_Key_Page(device, SCT_ACTION_LONG_SECTOR_ACCESS, mode);
    if (keyPage == nullptr)
    {
        drev_perror("Calloc failure!\n");
        return MEMORY_FAILURE;
    }
    put_Le(keyPage, 4, lba, 6);
    eReturnValues ret = send_ATA_SCT_Command(device, keyPage, SCT_KEY_PAGE_SIZE, true);
    if (ret == SUCCESS)
    {
        const ataReturnedRegisters& rtfr = device->driveInfo.lastAtaRegisters;
        // Both outputs are taken before the data transfer, because that is a further command with
        // registers of its own. Either pointer may be null.
        if (numberOfECCCRCBytes != nullptr)
            *numberOfECCCRCBytes = returned_Value(device);
        if (numberOfBlocksRequested != nullptr)
            *numberOfBlocksRequested = static_cast<uint16_t>((rtfr.lbaHigh << 8) | rtfr.lbaMid);
        // From here the caller sees the result of the data transfer. A key page that failed is
        // followed by no data.
        ret = send_ATA_SCT_Data_Transfer(device, mode == 1 ? XFER_DATA_IN : XFER_DATA_OUT, dataBuf, dataSize);
    }
    safe_Free_aligned(&keyPage);
    return ret;
}

eReturnValues send_ATA_SCT_Write_Same(tDevice* device, uint16_t functionCode, uint64_t startLBA, uint64_t fillCount,
                                      uint8_t* pattern, uint64_t patternLength)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    // Refused before the key page goes out: a key page whose data never follows would leave the
    // drive waiting for it, and a byte count that wraps in 32 bits would send the wrong data.
    uint32_t transferSize = 0;
    if (write_Same_Sends_Data(functionCode))
    {
        // The division catches a product that wraps in 64 bits: with 512-byte blocks a
        // patternLength of 2^55 + 1 gives bytes = 512, and 512 / 512 = 1 differs from it. A block
        // size of 0 makes bytes 0 and is refused before the division.
        const uint64_t bytes = patternLength * device->driveInfo.logicalBlockSize;
        if (pattern == nullptr || bytes == 0 || bytes > UINT32_MAX ||
            (device->driveInfo.logicalBlockSize != 0 && bytes / device->driveInfo.logicalBlockSize != patternLength))
            return BAD_PARAMETER;
        transferSize = static_cast<uint32_t>(bytes);
    }
    if (write_Same_Pattern_In_Key_Page(functionCode) && pattern == nullptr && patternLength != 0)
        return BAD_PARAMETER;

    uint8_t* keyPage = new_Key_Page(device, SCT_ACTION_WRITE_SAME, functionCode);
    if (keyPage == nullptr)
    {
        drev_perror("Calloc failure!\n");
        return MEMORY_FAILURE;
    }
    // Key page layout: start LBA in bytes 4-9, fill count in 12-19, pattern in 20-23, pattern
    // length in 24-31.
    put_Le(keyPage, 4, startLBA, 6);
    put_Le(keyPage, 12, fillCount, 8);
    if (write_Same_Pattern_In_Key_Page(functionCode))
    {
        // Up to four pattern bytes, the first one most significant.
        uint32_t value = 0;
        const uint64_t count = patternLength < 4 ? patternLength : 4;
        for (uint64_t i = 0; i < count; ++i)
        {
            // Four pattern bytes 11h 22h 33h 44h build 0x11223344; no shift follows the fourth, or
            // the first would be pushed out. put_Le then stores 44h 33h 22h 11h.
            value |= pattern[i];
            if (i != 3)
                value <<= 8;
        }
        put_Le(keyPage, 20, value, 4);
    }
    if (write_Same_Pattern_Length_In_Key_Page(functionCode))
        put_Le(keyPage, 24, patternLength, 8);

    eReturnValues ret = send_ATA_SCT_Command(device, keyPage, SCT_KEY_PAGE_SIZE, false);
    if (ret == SUCCESS && write_Same_Sends_Data(functionCode))
        ret = send_ATA_SCT_Data_Transfer(device, XFER_DATA_OUT, pattern, transferSize);
    safe_Free_aligned(&keyPage);
    return ret;
}

eReturnValues send_ATA_SCT_Error_Recovery_Control(tDevice* device, uint16_t functionCode, uint16_t selectionCode,
                                                  uint16_t* currentValue, uint16_t recoveryTimeLimit)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    uint8_t* keyPage = new_Key_Page(device, SCT_ACTION_ERROR_RECOVERY_CONTROL, functionCode);
    if (keyPage == nullptr)
    {
        drev_perror("Calloc failure!\n");
        return MEMORY_FAILURE;
    }
    // Only these two functions answer with a value; for others currentValue may be null and stays
    // untouched. The test follows the allocation, so its early return has to free the page.
    const bool returnsValue = functionCode == 0x0002 || functionCode == 0x0004;
    if (returnsValue && currentValue == nullptr)
    {
        safe_Free_aligned(&keyPage);
        return BAD_PARAMETER;
    }
    put_Le16(keyPage, 4, selectionCode);
    put_Le16(keyPage, 6, recoveryTimeLimit);
    const eReturnValues ret = send_ATA_SCT_Command(device, keyPage, SCT_KEY_PAGE_SIZE, true);
    if (ret == SUCCESS && returnsValue)
        *currentValue = returned_Value(device);
    safe_Free_aligned(&keyPage);
    return ret;
}

eReturnValues send_ATA_SCT_Feature_Control(tDevice* device, uint16_t functionCode, uint16_t featureCode,
                                           uint16_t* state, uint16_t* optionFlags)
{
    if (device == nullptr || state == nullptr || optionFlags == nullptr)
        return BAD_PARAMETER;
    uint8_t* keyPage = new_Key_Page(device, SCT_ACTION_FEATURE_CONTROL, functionCode);
    if (keyPage == nullptr)
    {
        drev_perror("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    // State and option flags are inputs for function 0001h alone. For other codes the caller's
    // values are cleared to keep them out of the key page, and they stay 0 if the command fails.
    if (functionCode != 0x0001)
    {
        *state = 0;
        *optionFlags = 0;
    }
    put_Le16(keyPage, 4, featureCode);
    put_Le16(keyPage, 6, *state);
    put_Le16(keyPage, 8, *optionFlags);
    const eReturnValues ret = send_ATA_SCT_Command(device, keyPage, SCT_KEY_PAGE_SIZE, true);
    if (ret == SUCCESS)
    {
        // Both answers arrive in the same registers, so a call fills one output and the other
        // keeps the 0 set above.
        if (functionCode == 0x0002)
            *state = returned_Value(device);
        else if (functionCode == 0x0003)
            *optionFlags = returned_Value(device);
    }
    safe_Free_aligned(&keyPage);
    return ret;
}

eReturnValues send_ATA_SCT_Data_Table(tDevice* device, uint16_t functionCode, uint16_t tableID, uint8_t* dataBuf,
                                      uint32_t dataSize)
{
    if (device == nullptr || dataBuf == nullptr)
        return BAD_PARAMETER;
    // The key page is built in the caller's buffer, so it must hold a whole one.
    if (dataSize < SCT_KEY_PAGE_SIZE)
        return FAILURE;
    memset(dataBuf, 0, SCT_KEY_PAGE_SIZE);
    put_Le16(dataBuf, 0, SCT_ACTION_DATA_TABLE);
    put_Le16(dataBuf, 2, functionCode);
    put_Le16(dataBuf, 4, tableID);
    eReturnValues ret = send_ATA_SCT_Command(device, dataBuf, dataSize, false);
    // Only function 0001h is followed by a read. The buffer is cleared first so that key page
    // bytes cannot pass for table data; after other functions it still holds the key page.
    if (ret == SUCCESS && functionCode == 0x0001)
    {
        memset(dataBuf, 0, dataSize);
        ret = send_ATA_SCT_Data_Transfer(device, XFER_DATA_IN, dataBuf, dataSize);
    }
    return ret;
}
