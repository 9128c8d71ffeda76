// ATA power, control and feature command builders: power modes, FLUSH CACHE, diagnostics, sense
// data, date and time, multiple mode, streams, removable media, SET FEATURES with EPC, NV Cache.
#include "ata_cmds_power.h"

#include <cinttypes>
#include <string>

#include "ata/ata_cmds_common.h"
#include "output_sink.h"
#include "ata_names.h"

using namespace ata_cmds_detail;

namespace
{
// The largest whole number of seconds whose milliseconds fit in 32 bits; the Linux layer waits
// without limit beyond 4294966 s.
constexpr uint32_t FLUSH_CACHE_TIMEOUT_SECONDS = 4294967;
// Subcommand shared by the EPC builders below. The low nibble of subcommandLBALo picks the action,
// 0x00 to 0x06; flags are or-ed in above it or placed in LBA 25:24, and the power condition or
// source goes in the count field.
constexpr uint8_t SET_FEATURES_EPC = 0x4A;

// The 28-bit non-data commands without registers of their own.
eReturnValues simple_Non_Data(tDevice* device, uint8_t command, const char* text, const char* name)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, command);
    return send_Announced(device, cmd, text, name);
}

// The text is used both in the announcement and in the result name. The default returns a real
// string too, so the caller can append it without a null check.
const char* nv_Cache_Name(uint16_t subcommand)
{
    switch (subcommand)
    {
    case ATA_NV_CACHE_SET_POWER_MODE:
        return "Set NV Cache Power Mode";
    case ATA_NV_CACHE_RETURN_FROM_POWER_MODE:
        return "Return from NV Cache Power Mode";
    case ATA_NV_CACHE_ADD_LBAS_TO_PINNED_SET:
        return "Add LBA(s) to NV Cache Pinned Set";
    case ATA_NV_CACHE_REMOVE_LBAS_FROM_PINNED_SET:
        return "Remove LBA(s) from NV Cache Pinned Set";
    case ATA_NV_CACHE_QUERY_PINNED_SET:
        return "Query NV Cache Pinned Set";
    case ATA_NV_CACHE_QUERY_MISSES:
        return "Query NV Cache Misses";
    case ATA_NV_CACHE_FLUSH:
        return "Flush NV Cache";
    case ATA_NV_CACHE_ENABLE:
        return "NV Cache Enable";
    case ATA_NV_CACHE_DISABLE:
        return "NV Cache Disable";
    default:
        return "Unknown NV Cache feature";
    }
}
} // namespace

// Takes the mode from the returned count register. powerMode keeps its old value unless the result
// is SUCCESS, so callers must test the result before they use it.
eReturnValues ata_Check_Power_Mode(tDevice* device, uint8_t* powerMode)
{
    if (device == nullptr || powerMode == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, ATA_CHECK_POWER_MODE);
    eReturnValues ret = send_Announced(device, cmd, "Sending ATA Check Power Mode", "Check Power Mode");
    if (ret == SUCCESS)
    {
        *powerMode = cmd.returnedRegisters.count;
    }
    return ret;
}

eReturnValues ata_Idle(tDevice* device, uint8_t standbyTimerPeriod)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, ATA_IDLE);
    // Sent as given, with no conversion from seconds: ATA encodes the period, and 1 to 240 count
    // steps of five seconds, so 120 means ten minutes.
    cmd.taskFile.count = standbyTimerPeriod;
    if (names_Command(device))
    {
        drev_printf("Sending ATA Idle, standby timer = %Xh\n", static_cast<unsigned>(standbyTimerPeriod));
    }
    return send_And_Report(device, cmd, "Idle");
}

eReturnValues ata_Idle_Immediate(tDevice* device, bool unload)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, ATA_IDLE_IMMEDIATE);
    if (unload)
    {
        // The unload feature with its signature in the LBA registers ("UNL").
        cmd.taskFile.feature = 0x44;
        // 0x4C, 0x4E and 0x55 are the letters L, N and U, so the signature reads UNL from lbaHigh
        // down to lbaLow.
        cmd.taskFile.lbaLow = 0x4C;
        cmd.taskFile.lbaMid = 0x4E;
        cmd.taskFile.lbaHigh = 0x55;
    }
    if (names_Command(device))
    {
        drev_printf("Sending ATA Idle Immediate %s\n", unload ? " - Unload" : "");
    }
    return send_And_Report(device, cmd, "Idle Immediate");
}

eReturnValues ata_Standby(tDevice* device, uint8_t standbyTimerPeriod)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, ATA_STANDBY);
    cmd.taskFile.count = standbyTimerPeriod;
    if (names_Command(device))
    {
        drev_printf("Sending ATA Standby, standby timer - %Xh\n", static_cast<unsigned>(standbyTimerPeriod));
    }
    return send_And_Report(device, cmd, "Standby");
}

eReturnValues ata_Standby_Immediate(tDevice* device)
{
    return simple_Non_Data(device, ATA_STANDBY_IMMEDIATE, "Sending ATA Standby Immediate", "Standby Immediate");
}

// A sleeping ATA drive needs a reset before it takes commands again, and nothing here issues one;
// callers must plan for that.
eReturnValues ata_Sleep(tDevice* device)
{
    return simple_Non_Data(device, ATA_SLEEP, "Sending ATA Sleep", "Sleep");
}

// drqDataBlockCount sets how many sectors later Read and Write Multiple commands move per DRQ
// block. It is not compared with what the drive supports, so an unsuitable count shows up only in
// the result of the command.
eReturnValues ata_Set_Multiple_Mode(tDevice* device, uint8_t drqDataBlockCount)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, ATA_SET_MULTIPLE_MODE);
    cmd.taskFile.count = drqDataBlockCount;
    if (names_Command(device))
    {
        drev_printf("Sending ATA Set Multiple Mode - DRQ block count: %u\n", static_cast<unsigned>(drqDataBlockCount));
    }
    return send_And_Report(device, cmd, "Set Multiple Mode");
}

eReturnValues ata_Media_Eject(tDevice* device)
{
    return simple_Non_Data(device, ATA_MEDIA_EJECT, "Sending ATA Media Eject", "Media Eject");
}

eReturnValues ata_Get_Media_Status(tDevice* device)
{
    return simple_Non_Data(device, ATA_GET_MEDIA_STATUS, "Sending ATA Get Media Status", "Get Media Status");
}

eReturnValues ata_Media_Lock(tDevice* device)
{
    return simple_Non_Data(device, ATA_MEDIA_LOCK, "Sending ATA Media Lock", "Media Lock");
}

eReturnValues ata_Media_Unlock(tDevice* device)
{
    return simple_Non_Data(device, ATA_MEDIA_UNLOCK, "Sending ATA Media Unlock", "Media Unlock");
}

// One flag drives the command kind, the opcode and both texts, so that they stay in step; the
// extended opcode needs the 48-bit kind.
eReturnValues ata_Flush_Cache(tDevice* device, bool extendedCmd)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, extendedCmd ? ATA_CMD_48BIT : ATA_CMD_28BIT,
                                           extendedCmd ? ATA_FLUSH_CACHE_EXT : ATA_FLUSH_CACHE);
    // Flushing a large write cache can take longer than any fixed limit.
    cmd.timeoutSeconds = FLUSH_CACHE_TIMEOUT_SECONDS;
    return send_Announced(device, cmd, extendedCmd ? "Sending ATA Flush Cache Ext" : "Sending ATA Flush Cache",
                          extendedCmd ? "Flush Cache Ext" : "Flush Cache");
}

eReturnValues ata_Execute_Device_Diagnostic(tDevice* device, uint8_t* diagnosticCode)
{
    // Both pointers are needed, because the code is stored whatever the result of the send; only
    // this early return leaves diagnosticCode untouched.
    if (device == nullptr || diagnosticCode == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_48BIT, ATA_EXECUTE_DEVICE_DIAGNOSTIC);
    // Has to come after non_Data_Record, which builds the record for a plain non-data command;
    // diagnostics run under a protocol of their own.
    cmd.protocol = ATA_PROTOCOL_DEVICE_DIAGNOSTIC;
    eReturnValues ret =
        send_Announced(device, cmd, "Sending ATA Execute Device Diagnostic", "Data Execute Device Diagnostic");
    // The diagnostic code comes back as an error register, so it is wanted also on a failure.
    *diagnosticCode = cmd.returnedRegisters.error;
    return ret;
}

eReturnValues ata_Request_Sense_Data(tDevice* device, uint8_t* senseKey, uint8_t* additionalSenseCode,
                                     uint8_t* additionalSenseCodeQualifier)
{
    if (device == nullptr || senseKey == nullptr || additionalSenseCode == nullptr ||
        additionalSenseCodeQualifier == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_48BIT, ATA_REQUEST_SENSE_DATA_EXT);
    eReturnValues ret = send_Announced(device, cmd, "Sending ATA Request Sense Data", "Request Sense Data");
    // The sense key is in lbaHigh bits 3:0, the code in lbaMid and the qualifier in lbaLow:
    // registers 0x05, 0x24 and 0x00 read as 5/24/00. The three outputs change together or not at
    // all.
    if (ret == SUCCESS)
    {
        *senseKey = cmd.returnedRegisters.lbaHigh & 0x0F;
        *additionalSenseCode = cmd.returnedRegisters.lbaMid;
        *additionalSenseCodeQualifier = cmd.returnedRegisters.lbaLow;
    }
    return ret;
}

eReturnValues ata_Set_Date_And_Time(tDevice* device, uint64_t timeStamp)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_48BIT, ATA_SET_DATE_AND_TIME_EXT);
    // The LBA registers hold 48 bits, so timeStamp has to fit in them. It must already be in the
    // unit the drive expects, because nothing here converts it.
    set_Lba_48(cmd.taskFile, timeStamp);
    if (names_Command(device))
    {
        drev_printf("Sending ATA Set Data & Time Ext - time stamp: %016" PRIX64 "h\n", timeStamp);
    }
    return send_And_Report(device, cmd, "Set Data & Time Ext");
}

eReturnValues ata_Configure_Stream(tDevice* device, uint8_t streamID, bool addRemoveStreamBit, bool readWriteStreamBit,
                                   uint8_t defaultCCTL, uint16_t allocationUnit)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_48BIT, ATA_CONFIGURE_STREAM);
    // Stream 3 with both flags set gives 0xC3. Stream IDs run from 0 to 7; the mask would turn 9
    // into 1.
    cmd.taskFile.feature =
        static_cast<uint8_t>((streamID & 0x07) | (addRemoveStreamBit ? 0x80 : 0) | (readWriteStreamBit ? 0x40 : 0));
    cmd.taskFile.featureExt = defaultCCTL;
    set_Count_16(cmd.taskFile, allocationUnit);
    return send_Announced(device, cmd, "Sending ATA Configure Stream", "Configure Stream");
}

// General sender that the EPC builders go through. subcommandLBAHi stands for LBA 27:16: its low
// byte goes to lbaHigh, bits 11:8 to the device register, and bits 15:12 are dropped. The device
// bits are or-ed in so that those already in the record stay.
eReturnValues ata_Set_Features(tDevice* device, uint8_t subcommand, uint8_t subcommandCountField,
                               uint8_t subcommandLBALo, uint8_t subcommandLBAMid, uint16_t subcommandLBAHi)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_28BIT, ATA_SET_FEATURES);
    cmd.taskFile.feature = subcommand;
    cmd.taskFile.count = subcommandCountField;
    cmd.taskFile.lbaLow = subcommandLBALo;
    cmd.taskFile.lbaMid = subcommandLBAMid;
    cmd.taskFile.lbaHigh = static_cast<uint8_t>(subcommandLBAHi);
    // LBA bits 27:24 travel in the device register.
    cmd.taskFile.deviceHead |= static_cast<uint8_t>((subcommandLBAHi >> 8) & 0x0F);
    if (names_Command(device))
    {
        drev_printf("Sending ATA Set Features - subcommand %02Xh\n", static_cast<unsigned>(subcommand));
    }
    return send_And_Report(device, cmd, "Set Features");
}

eReturnValues ata_EPC_Restore_Power_Condition_Settings(tDevice* device, uint8_t powerConditionID, bool defaultBit,
                                                       bool save)
{
    // Action 0x00, with bit 6 for the defaults and bit 4 for save; both together give 0x50.
    const uint8_t lbaLow = static_cast<uint8_t>(0x00 | (defaultBit ? 0x40 : 0) | (save ? 0x10 : 0));
    return ata_Set_Features(device, SET_FEATURES_EPC, powerConditionID, lbaLow, 0, 0);
}

eReturnValues ata_EPC_Go_To_Power_Condition(tDevice* device, uint8_t powerConditionID, bool delayedEntry,
                                            bool holdPowerCondition)
{
    // Delayed entry is LBA bit 25, hold LBA bit 24.
    const uint16_t lbaHigh = static_cast<uint16_t>((delayedEntry ? 0x0200 : 0) | (holdPowerCondition ? 0x0100 : 0));
    // This action keeps its flags out of lbaLow: with both set lbaHigh is 0x0300, which
    // ata_Set_Features turns into device bits 1 and 0.
    return ata_Set_Features(device, SET_FEATURES_EPC, powerConditionID, 0x01, 0, lbaHigh);
}

eReturnValues ata_EPC_Set_Power_Condition_Timer(tDevice* device, uint8_t powerConditionID, uint16_t timerValue,
                                                bool timerUnits, bool enable, bool save)
{
    // Action 0x02 with all three flags set gives 0xB2. timerUnits only tells the drive which unit
    // to apply; timerValue is not scaled here.
    const uint8_t lbaLow =
        static_cast<uint8_t>(0x02 | (timerUnits ? 0x80 : 0) | (enable ? 0x20 : 0) | (save ? 0x10 : 0));
    // The timer is split with its low byte in lbaMid and its high byte in lbaHigh: 0x1234 sends
    // 0x34 and 0x12. After the shift the value is at most 0xFF, so no timer bit reaches the device
    // register.
    return ata_Set_Features(device, SET_FEATURES_EPC, powerConditionID, lbaLow, static_cast<uint8_t>(timerValue),
                            static_cast<uint16_t>(timerValue >> 8));
}

eReturnValues ata_EPC_Set_Power_Condition_State(tDevice* device, uint8_t powerConditionID, bool enable, bool save)
{
    // Action 0x03; enabling and saving together give 0x33. Bits 5 and 4 are placed as in the timer
    // builder.
    const uint8_t lbaLow = static_cast<uint8_t>(0x03 | (enable ? 0x20 : 0) | (save ? 0x10 : 0));
    return ata_Set_Features(device, SET_FEATURES_EPC, powerConditionID, lbaLow, 0, 0);
}

eReturnValues ata_EPC_Enable_EPC_Feature_Set(tDevice* device)
{
    return ata_Set_Features(device, SET_FEATURES_EPC, 0, 0x04, 0, 0);
}

eReturnValues ata_EPC_Disable_EPC_Feature_Set(tDevice* device)
{
    return ata_Set_Features(device, SET_FEATURES_EPC, 0, 0x05, 0, 0);
}

eReturnValues ata_EPC_Set_EPC_Power_Source(tDevice* device, uint8_t powerSource)
{
    // The source takes two bits of the count field; the mask keeps the others clear, so 5 would go
    // out as 1.
    return ata_Set_Features(device, SET_FEATURES_EPC, static_cast<uint8_t>(powerSource & 0x03), 0x06, 0, 0);
}

// The NV Cache wrappers below end here. The record starts as non-data, the subcommand decides
// whether a transfer is added, and an unknown one is still handed on, under protocol 0. With a
// transfer, ptrData must cover dataSize, and countField must state the same length in 512-byte
// blocks.
eReturnValues ata_NV_Cache_Feature(tDevice* device, uint16_t subcommand, uint16_t countField, uint64_t lba,
                                   uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Record(device, ATA_CMD_48BIT, ATA_NV_CACHE);
    // Overrides whatever non_Data_Record put in the device register, so it must stay after that
    // call.
    cmd.taskFile.deviceHead = 0x00;
    set_Feature_16(cmd.taskFile, subcommand);
    set_Count_16(cmd.taskFile, countField);
    set_Lba_48(cmd.taskFile, lba);
    eDataDirection dmaDirection = XFER_NO_DATA;
    switch (subcommand)
    {
    case ATA_NV_CACHE_SET_POWER_MODE:
    case ATA_NV_CACHE_RETURN_FROM_POWER_MODE:
    case ATA_NV_CACHE_FLUSH:
    case ATA_NV_CACHE_ENABLE:
    case ATA_NV_CACHE_DISABLE:
        break;
    case ATA_NV_CACHE_ADD_LBAS_TO_PINNED_SET:
        dmaDirection = XFER_DATA_OUT;
        break;
    case ATA_NV_CACHE_REMOVE_LBAS_FROM_PINNED_SET:
        // LBA bit 0 unpins every LBA and carries no list.
        if ((lba & 0x01) == 0)
        {
            dmaDirection = XFER_DATA_OUT;
        }
        break;
    case ATA_NV_CACHE_QUERY_PINNED_SET:
    case ATA_NV_CACHE_QUERY_MISSES:
        dmaDirection = XFER_DATA_IN;
        break;
    default:
        // Handed on without a protocol: the transport refuses what it cannot name.
        cmd.protocol = static_cast<eAtaProtocolKind>(0);
        break;
    }
    if (dmaDirection != XFER_NO_DATA)
    {
        // dma_Protocol fills in cmd.protocol for this drive; if it cannot, the command is refused
        // before anything is sent, since there is no PIO fallback here.
        if (!dma_Protocol(device, cmd.protocol))
        {
            return BAD_PARAMETER;
        }
        cmd.direction = dmaDirection;
        cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
        cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
        cmd.dataBuffer = ptrData;
        cmd.dataSize = dataSize;
    }
    const char* name = nv_Cache_Name(subcommand);
    if (names_Command(device))
    {
        drev_printf("Sending ATA Non-Volatile Cache - %s\n", name);
    }
    const std::string returnName = std::string("Non-Volatile Cache - ") + name;
    return send_And_Report(device, cmd, returnName.c_str());
}

// The length goes out as 512-byte blocks, 1024 bytes giving a count of 2, and LBA bit 0 asks for
// immediate population. The literal 0x0010 must equal ATA_NV_CACHE_ADD_LBAS_TO_PINNED_SET, or the
// switch would set up no outgoing transfer.
eReturnValues ata_NV_Cache_Add_LBAs_To_Cache(tDevice* device, bool populateImmediately, uint8_t* ptrData,
                                             uint32_t dataSize)
{
    return ata_NV_Cache_Feature(device, 0x0010, static_cast<uint16_t>(dataSize >> 9), populateImmediately ? 1 : 0,
                                ptrData, dataSize);
}

eReturnValues ata_NV_Remove_LBAs_From_Cache(tDevice* device, bool unpinAll, uint8_t* ptrData, uint32_t dataSize)
{
    // LBA 1 makes the shared builder skip the transfer, so no buffer is needed and ptrData and
    // dataSize are ignored. The other path sends LBA 0, which keeps the list transfer.
    if (unpinAll)
    {
        return ata_NV_Cache_Feature(device, 0x0011, 0, 1, nullptr, 0);
    }
    return ata_NV_Cache_Feature(device, 0x0011, static_cast<uint16_t>(dataSize >> 9), 0, ptrData, dataSize);
}

// The LBA field carries a block number rather than a disk address here. dataSize should be a
// multiple of 512, since the count drops a remainder.
eReturnValues ata_NV_Query_Pinned_Set(tDevice* device, uint64_t dataBlockNumber, uint8_t* ptrData, uint32_t dataSize)
{
    return ata_NV_Cache_Feature(device, 0x0012, static_cast<uint16_t>(dataSize >> 9), dataBlockNumber, ptrData,
                                dataSize);
}

// The transfer is fixed at one 512-byte block, so ptrData must point to at least that much; there
// is no size argument to check it against.
eReturnValues ata_NV_Query_Misses(tDevice* device, uint8_t* ptrData)
{
    return ata_NV_Cache_Feature(device, 0x0013, 1, 0, ptrData, 512);
}

// The LBA field holds the minimum number of blocks to flush, not an address.
eReturnValues ata_NV_Flush_NV_Cache(tDevice* device, uint32_t minNumberOfLogicalBlocks)
{
    return ata_NV_Cache_Feature(device, 0x0014, 0, minNumberOfLogicalBlocks, nullptr, 0);
}

eReturnValues ata_NV_Cache_Enable(tDevice* device)
{
    return ata_NV_Cache_Feature(device, 0x0015, 0, 0, nullptr, 0);
}

eReturnValues ata_NV_Cache_Disable(tDevice* device)
{
    return ata_NV_Cache_Feature(device, 0x0016, 0, 0, nullptr, 0);
}
