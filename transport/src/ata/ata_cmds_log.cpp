// ATA READ/WRITE LOG (DMA) EXT and SMART command builders.
#include "ata_cmds_log.h"

#include <cstring>

#include "ata_checksum.h"
#include "ata/ata_cmds_common.h"
#include "ata_helper.h"
#include "output_sink.h"
#include "ata_names.h"

using namespace ata_cmds_detail;

namespace
{
// Largest transfers the count registers can name (48-bit: 0 means 65536; SMART: 8 bits).
constexpr uint32_t LOG_EXT_MAX_BLOCKS = 65536;
// Equals 130560 bytes. A larger size is refused, because 256 blocks would become 0 in the 8-bit
// count register.
constexpr uint32_t SMART_MAX_BLOCKS = 255;

// Logs whose every 512-byte block carries a checksum byte.
bool log_Ext_Has_Checksum(uint8_t logAddress)
{
    switch (logAddress)
    {
    case ATA_LOG_EXT_COMPREHENSIVE_SMART_ERROR:
    case ATA_LOG_EXT_SMART_SELF_TEST:
    case ATA_LOG_NCQ_COMMAND_ERROR:
    case ATA_LOG_SATA_PHY_EVENT_COUNTERS:
    case ATA_LOG_DELAYED_LBA:
        return true;
    default:
        return false;
    }
}

// The counterpart of log_Ext_Has_Checksum for logs read through SMART. A log that is not listed is
// returned without a checksum test, so a new log whose blocks end in a checksum has to be added
// here to be verified.
bool smart_Log_Has_Checksum(uint8_t logAddress)
{
    switch (logAddress)
    {
    case ATA_LOG_SUMMARY_SMART_ERROR:
    case ATA_LOG_COMPREHENSIVE_SMART_ERROR:
    case ATA_LOG_SMART_SELF_TEST:
    case ATA_LOG_SELECTIVE_SELF_TEST:
        return true;
    default:
        return false;
    }
}

bool checksum_Fails(const uint8_t* data, uint32_t size)
{
    // is_Checksum_Valid also reports where the first bad block is. The callers need just the
    // verdict, so the position is dropped.
    uint32_t firstBad = 0;
    return !is_Checksum_Valid(data, size, &firstBad);
}

// The shared body of READ and WRITE LOG (DMA) EXT.
eReturnValues log_Ext_Command(tDevice* device, bool write, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                              uint32_t dataSize, bool useDma, uint16_t feature, bool forceCheckCondition)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Announced ahead of the size checks, so a request that is refused for its buffer or length
    // still shows up in the trace.
    if (names_Command(device))
    {
        drev_printf("Sending ATA %s Log Ext%s command - Log %02Xh, Page %u, Count %u\n", write ? "Write" : "Read",
                    useDma ? " DMA" : "", logAddress, static_cast<unsigned>(pageNumber),
                    static_cast<unsigned>(dataSize / ATA_BLOCK));
    }
    // Accepts whole blocks from 1 to 65536, that is 512 to 33554432 bytes. The lower bound is
    // needed because 0 passes the remainder test, and a count of 0 would ask the drive for 65536
    // blocks.
    if (ptrData == nullptr || dataSize < ATA_BLOCK || dataSize % ATA_BLOCK != 0 ||
        dataSize / ATA_BLOCK > LOG_EXT_MAX_BLOCKS)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_48BIT;
    cmd.direction = write ? XFER_DATA_OUT : XFER_DATA_IN;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    cmd.forceCheckCondition = forceCheckCondition;
    if (useDma)
    {
        // A caller who asks for DMA gets BAD_PARAMETER when it cannot be resolved; any retry with
        // the PIO opcode is left to that caller.
        if (!dma_Protocol(device, cmd.protocol))
        {
            return BAD_PARAMETER;
        }
        cmd.taskFile.command = write ? ATA_WRITE_LOG_DMA_EXT : ATA_READ_LOG_DMA_EXT;
    }
    else
    {
        cmd.protocol = ATA_PROTOCOL_PIO;
        cmd.taskFile.command = write ? ATA_WRITE_LOG_EXT : ATA_READ_LOG_EXT;
    }
    cmd.taskFile.lbaLow = logAddress;
    // The page number is split between LBA mid and its extended byte: page 0x0123 puts 0x23 in mid
    // and 0x01 in lbaMidExt. LBA low is already taken by the log address.
    cmd.taskFile.lbaMid = static_cast<uint8_t>(pageNumber);
    cmd.taskFile.lbaMidExt = static_cast<uint8_t>(pageNumber >> 8);
    // The largest length, 65536 blocks, is expressed as 0 in the 16-bit count.
    set_Count_16(cmd.taskFile, dataSize >> 9);
    set_Feature_16(cmd.taskFile, feature);
    cmd.taskFile.deviceHead = std_Device_Register(device);

    // Sent directly, without send_And_Report, so that the checksum verdict can be merged into ret
    // before the result is printed.
    eReturnValues ret = ata_Passthrough_Command(device, &cmd);
    // Only a successful read of a listed log is tested, so a transport or drive error is not
    // masked by the warning. The data stays in the buffer when the checksum is bad, and the caller
    // decides whether to use it.
    if (!write && ret == SUCCESS && log_Ext_Has_Checksum(logAddress) && checksum_Fails(ptrData, dataSize))
    {
        ret = WARN_INVALID_CHECKSUM;
    }
    if (write)
    {
        print_Result(device, useDma ? "Write Log Ext DMA" : "Write Log Ext", ret);
    }
    else
    {
        print_Result(device, useDma ? "Read Log Ext DMA" : "Read Log Ext", ret);
    }
    return ret;
}

// Prints the subcommand part of the SMART "Sending" line.
void announce_Smart(uint8_t subcommand, uint8_t lbaLow, uint32_t dataSize)
{
    drev_printf("Sending ATA SMART command - ");
    switch (subcommand)
    {
    case ATA_SMART_READ_DATA:
        drev_printf("Read Data\n");
        break;
    case ATA_SMART_READ_THRESHOLDS:
        drev_printf("Read Thresholds\n");
        break;
    case ATA_SMART_ATTRIBUTE_AUTOSAVE:
        drev_printf("Attribute Autosave\n");
        break;
    case ATA_SMART_SAVE_ATTRIBUTES:
        drev_printf("Save Attributes\n");
        break;
    case ATA_SMART_OFFLINE_IMMEDIATE:
        // LBA low holds the test number for this subcommand, while the log subcommands below use
        // it for the log address.
        drev_printf("Offline Immediate - test %02Xh\n", lbaLow);
        break;
    case ATA_SMART_READ_LOG:
        drev_printf("Read Log - Log %02Xh, Count %u\n", lbaLow, static_cast<unsigned>(dataSize / ATA_BLOCK));
        break;
    case ATA_SMART_WRITE_LOG:
        drev_printf("Write Log - Log %02Xh, Count %u\n", lbaLow, static_cast<unsigned>(dataSize / ATA_BLOCK));
        break;
    case ATA_SMART_ENABLE_OPERATIONS:
        drev_printf("Enable Operations\n");
        break;
    case ATA_SMART_DISABLE_OPERATIONS:
        drev_printf("Disable Operations\n");
        break;
    case ATA_SMART_RETURN_STATUS:
        drev_printf("Return Status\n");
        break;
    default:
        break;
    }
}

// Gives the name under which ata_SMART_Command reports its result; a subcommand without a case is
// reported as plain SMART.
const char* smart_Result_Name(uint8_t subcommand)
{
    switch (subcommand)
    {
    case ATA_SMART_READ_DATA:
        return "SMART Read Data";
    case ATA_SMART_READ_THRESHOLDS:
        return "SMART Read Thresholds";
    case ATA_SMART_ATTRIBUTE_AUTOSAVE:
        return "SMART Attribute Autosave";
    case ATA_SMART_SAVE_ATTRIBUTES:
        return "SMART Save Attribute";
    case ATA_SMART_OFFLINE_IMMEDIATE:
        return "SMART Offline Immediate";
    case ATA_SMART_READ_LOG:
        return "SMART Read Log";
    case ATA_SMART_WRITE_LOG:
        return "SMART Write Log";
    case ATA_SMART_ENABLE_OPERATIONS:
        return "SMART Enable Operations";
    case ATA_SMART_DISABLE_OPERATIONS:
        return "SMART Disable Operations";
    case ATA_SMART_RETURN_STATUS:
        return "SMART Return Status";
    default:
        return "SMART";
    }
}

// Reads SMART data or thresholds and tests every block's checksum on success.
eReturnValues smart_Read_Checked(tDevice* device, uint8_t subcommand, uint8_t* ptrData, uint32_t dataSize)
{
    // ata_SMART_Command refuses a null device, a null buffer and a size below one block, so in
    // those cases ret is not SUCCESS and the checksum test never touches the buffer.
    eReturnValues ret =
        ata_SMART_Command(device, subcommand, 0, ptrData, dataSize, ATA_SMART_DEFAULT_TIMEOUT_SECONDS, false, 0);
    // A failed command keeps its own error code; only SUCCESS can turn into the checksum warning,
    // and the data read stays available to the caller.
    if (ret == SUCCESS && checksum_Fails(ptrData, dataSize))
    {
        ret = WARN_INVALID_CHECKSUM;
        if (names_Command(device))
        {
            drev_printf("Warning: Checksum is invalid\n");
        }
    }
    return ret;
}
} // namespace

// The feature register value is passed through for reads, while a forced check condition is not
// offered.
eReturnValues ata_Read_Log_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                               uint32_t dataSize, bool useDma, uint16_t featureRegister)
{
    return log_Ext_Command(device, false, logAddress, pageNumber, ptrData, dataSize, useDma, featureRegister, false);
}

// The mirror of the read: the feature register is fixed at 0 and the caller may force a check
// condition. The buffer's checksum is not examined on this path.
eReturnValues ata_Write_Log_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                uint32_t dataSize, bool useDma, bool forceCheckCondition)
{
    return log_Ext_Command(device, true, logAddress, pageNumber, ptrData, dataSize, useDma, 0, forceCheckCondition);
}

// All SMART builders end here. The subcommand decides the direction, and the direction decides
// which arguments count: data commands derive the count register from dataSize and ignore
// countValue, while non-data commands send countValue and need no buffer.
eReturnValues ata_SMART_Command(tDevice* device, uint8_t subcommand, uint8_t lbaLow, uint8_t* ptrData,
                                uint32_t dataSize, uint32_t timeoutSeconds, bool forceCheckCondition,
                                uint8_t countValue)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (names_Command(device))
    {
        announce_Smart(subcommand, lbaLow, dataSize);
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_28BIT;
    bool dataIn = false;
    // Three subcommands read, one writes, and all others are treated as non-data. A new subcommand
    // that moves data must be added here, or it would be sent without a transfer.
    switch (subcommand)
    {
    case ATA_SMART_READ_DATA:
    case ATA_SMART_READ_THRESHOLDS:
    case ATA_SMART_READ_LOG:
        dataIn = true;
        cmd.direction = XFER_DATA_IN;
        break;
    case ATA_SMART_WRITE_LOG:
        cmd.direction = XFER_DATA_OUT;
        break;
    default:
        cmd.direction = XFER_NO_DATA;
        break;
    }
    if (cmd.direction == XFER_NO_DATA)
    {
        set_Non_Data(cmd);
        // For non-data subcommands the count register is a plain argument, such as the on or off
        // value of the autosave setting.
        cmd.taskFile.count = countValue;
    }
    else
    {
        // The 8-bit count cannot name more than 255 blocks; a larger buffer would not match it.
        if (ptrData == nullptr || dataSize < ATA_BLOCK || dataSize / ATA_BLOCK > SMART_MAX_BLOCKS)
        {
            return BAD_PARAMETER;
        }
        cmd.protocol = ATA_PROTOCOL_PIO;
        cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
        cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
        // One 512-byte block gives 1. The check above keeps the result between 1 and 255, so the
        // cast loses nothing.
        cmd.taskFile.count = static_cast<uint8_t>(dataSize >> 9);
    }
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    cmd.taskFile.command = ATA_SMART;
    cmd.taskFile.feature = subcommand;
    cmd.taskFile.lbaLow = lbaLow;
    // SMART commands must carry this fixed signature in LBA mid and high, which leaves LBA low as
    // the one LBA register free for an argument.
    cmd.taskFile.lbaMid = ATA_SMART_SIG_MID;
    cmd.taskFile.lbaHigh = ATA_SMART_SIG_HI;
    cmd.taskFile.deviceHead = std_Device_Register(device);
    cmd.timeoutSeconds = timeoutSeconds;
    cmd.forceCheckCondition = forceCheckCondition;

    // A rejected read leaves zeros, never stale data the caller might take for an answer.
    if (dataIn)
    {
        // Runs after the buffer and size checks, so ptrData is valid to write, and before the
        // command is sent, so it cannot erase an answer.
        memset(ptrData, 0, dataSize);
    }
    return send_And_Report(device, cmd, smart_Result_Name(subcommand));
}

eReturnValues ata_SMART_Read_Data(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    return smart_Read_Checked(device, ATA_SMART_READ_DATA, ptrData, dataSize);
}

eReturnValues ata_SMART_Read_Thresholds(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    return smart_Read_Checked(device, ATA_SMART_READ_THRESHOLDS, ptrData, dataSize);
}

// The choice travels in the count register: 0xF1 switches autosave on and 0x00 switches it off.
eReturnValues ata_SMART_Attribute_Autosave(tDevice* device, bool enable)
{
    return ata_SMART_Command(device, ATA_SMART_ATTRIBUTE_AUTOSAVE, 0, nullptr, 0, ATA_SMART_DEFAULT_TIMEOUT_SECONDS,
                             false, enable ? 0xF1 : 0x00);
}

eReturnValues ata_SMART_Save_Attributes(tDevice* device)
{
    return ata_SMART_Command(device, ATA_SMART_SAVE_ATTRIBUTES, 0, nullptr, 0, ATA_SMART_DEFAULT_TIMEOUT_SECONDS, false,
                             0);
}

// The test number goes into LBA low. The timeout comes from the caller, not from the SMART
// default.
eReturnValues ata_SMART_Offline(tDevice* device, uint8_t testNumber, uint32_t timeoutSeconds)
{
    return ata_SMART_Command(device, ATA_SMART_OFFLINE_IMMEDIATE, testNumber, nullptr, 0, timeoutSeconds, false, 0);
}

eReturnValues ata_SMART_Read_Log(tDevice* device, uint8_t logAddress, uint8_t* ptrData, uint32_t dataSize)
{
    eReturnValues ret = ata_SMART_Command(device, ATA_SMART_READ_LOG, logAddress, ptrData, dataSize,
                                          ATA_SMART_DEFAULT_TIMEOUT_SECONDS, false, 0);
    // The order of the tests matters: the buffer is examined only after a successful read, and
    // only for logs known to carry checksums. Other logs would give false warnings.
    if (ret == SUCCESS && smart_Log_Has_Checksum(logAddress) && checksum_Fails(ptrData, dataSize))
    {
        ret = WARN_INVALID_CHECKSUM;
        if (names_Command(device))
        {
            drev_printf("Warning: Log Checksum is invalid\n");
        }
    }
    return ret;
}

// The buffer is sent as it is; a log that needs checksums must already contain them.
eReturnValues ata_SMART_Write_Log(tDevice* device, uint8_t logAddress, uint8_t* ptrData, uint32_t dataSize,
                                  bool forceCheckCondition)
{
    return ata_SMART_Command(device, ATA_SMART_WRITE_LOG, logAddress, ptrData, dataSize,
                             ATA_SMART_DEFAULT_TIMEOUT_SECONDS, forceCheckCondition, 0);
}

eReturnValues ata_SMART_Enable_Operations(tDevice* device)
{
    return ata_SMART_Command(device, ATA_SMART_ENABLE_OPERATIONS, 0, nullptr, 0, ATA_SMART_DEFAULT_TIMEOUT_SECONDS,
                             false, 0);
}

eReturnValues ata_SMART_Disable_Operations(tDevice* device)
{
    return ata_SMART_Command(device, ATA_SMART_DISABLE_OPERATIONS, 0, nullptr, 0, ATA_SMART_DEFAULT_TIMEOUT_SECONDS,
                             false, 0);
}

// Forces a check condition because the drive gives its verdict in the returned registers, not in a
// data block; without it the transport might report success and leave the registers out.
eReturnValues ata_SMART_Return_Status(tDevice* device)
{
    return ata_SMART_Command(device, ATA_SMART_RETURN_STATUS, 0, nullptr, 0, ATA_SMART_DEFAULT_TIMEOUT_SECONDS, true,
                             0);
}

// Uses the count register as the switch, with 0xF8 to enable and 0x00 to disable.
eReturnValues ata_SMART_Auto_Offline(tDevice* device, bool enable)
{
    return ata_SMART_Command(device, ATA_SMART_AUTO_OFFLINE, 0, nullptr, 0, ATA_SMART_DEFAULT_TIMEOUT_SECONDS, false,
                             enable ? 0xF8 : 0x00);
}
