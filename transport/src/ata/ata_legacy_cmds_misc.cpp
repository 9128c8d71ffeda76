// The obsolete ATA commands besides the sector transfers: long sector access, WRITE SAME, SEEK,
// RECALIBRATE, FORMAT TRACK, SET MAX by CHS, IDENTIFY DEVICE DMA and CHECK POWER MODE 98h.
#include <cstdio>
#include <cstring>

#include "ata_checksum.h"
#include "ata_helper.h"
#include "ata_legacy_cmds.h"
#include "ata_names.h"
#include "ata/ata_legacy_record.h"
#include "error_translation.h"
#include "output_sink.h"

namespace
{
// Checks the arguments, takes a blank record from legacy_Record, fills in address, command code
// and any data description, then sends it and hands back the result code. The long, WRITE SAME and
// SET MAX commands each share a private helper, so their public entry points differ mainly in how
// they address the drive and in the texts they print. The address has to be in the record before
// legacy_Write_Same runs, because that helper may clear it again. Sending goes through
// legacy_Send, except for IDENTIFY DEVICE DMA, which checks the returned data before it reports a
// result.
constexpr uint32_t WRITE_SAME_TIMEOUT_SECONDS = 0xFFFFFFFF; // no time-out: it may write the whole drive

// READ LONG (22h/23h) and WRITE LONG (32h/33h): one sector, the length in bytes.
eReturnValues legacy_Long(tDevice* device, ataCommandRecord& record, bool write, bool withRetries, uint8_t* ptrData,
                          uint32_t dataSize, const char* announce, const char* resultName)
{
    // The callers check the device and the address range but leave the buffer to this test, so a
    // null buffer is refused here before anything is sent.
    if (ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    record.protocol = ATA_PROTOCOL_PIO;
    // A long sector is the sector data plus its ECC bytes, which need not be a multiple of 512.
    // The length is therefore given in bytes and carried outside the count register, which holds
    // the number of sectors instead.
    legacy_Set_Data(record, write ? XFER_DATA_OUT : XFER_DATA_IN, ptrData, dataSize, ATA_XFER_BYTES,
                    ATA_LENGTH_IN_TPSIU);
    record.taskFile.count = 1;
    if (write)
    {
        // The retry choice is part of the command code itself, so no register carries it.
        record.taskFile.command = withRetries ? ATA_WRITE_LONG : ATA_WRITE_LONG_NO_RETRY;
    }
    else
    {
        record.taskFile.command = withRetries ? ATA_READ_LONG : ATA_READ_LONG_NO_RETRY;
    }
    return legacy_Send(device, record, announce, resultName);
}

// WRITE SAME (E9h) once the address is in the record.
eReturnValues legacy_Write_Same(tDevice* device, ataCommandRecord& record, uint8_t subcommand, uint8_t sectorCount,
                                uint8_t* ptrData, uint32_t dataSize, const char* commandName, const char* resultName)
{
    // legacy_Record starts every record as a non-data command. The protocol has to be changed here
    // because legacy_Set_Data does not touch it.
    record.protocol = ATA_PROTOCOL_PIO;
    record.timeoutSeconds = WRITE_SAME_TIMEOUT_SECONDS;
    record.taskFile.feature = subcommand;
    record.taskFile.command = ATA_WRITE_SAME;
    // The sectorCount argument is ignored in this branch. The registers that the caller filled
    // from its address are overwritten, including the sector number of a CHS address.
    if (subcommand == ATA_LEGACY_WRITE_SAME_ALL)
    {
        // the whole drive: no address, one block of pattern
        record.taskFile.lbaLow = 0;
        record.taskFile.lbaMid = 0;
        record.taskFile.lbaHigh = 0;
        // Keeps the device selection and the LBA mode bit and clears the low four bits, which hold
        // the head or LBA bits 27:24. For example, E5h becomes E0h.
        record.taskFile.deviceHead = static_cast<uint8_t>(record.taskFile.deviceHead & 0xF0);
        // One block is also the length of the transfer in this form, so the count register can
        // serve as the length location.
        record.taskFile.count = 1;
        legacy_Set_Data(record, XFER_DATA_OUT, ptrData, dataSize, ATA_XFER_512_BYTE_BLOCKS, ATA_LENGTH_IN_COUNT);
    }
    else
    {
        // Here the count says how many sectors the drive writes, while the host sends a single
        // pattern buffer. With a count of 8 and a 512-byte pattern, reading the length from the
        // count would announce 4096 bytes, so the length is given in bytes elsewhere.
        record.taskFile.count = sectorCount;
        legacy_Set_Data(record, XFER_DATA_OUT, ptrData, dataSize, ATA_XFER_BYTES, ATA_LENGTH_IN_TPSIU);
    }
    // The text has to last only until legacy_Send returns. The longest one built here, for the CHS
    // form with a two-digit subcommand, takes 44 characters and the terminator.
    char announce[64] = {0};
    snprintf(announce, sizeof(announce), "%s, subcommand %Xh", commandName, subcommand);
    return legacy_Send(device, record, announce, resultName);
}

// Both subcommands need a pattern buffer. Any other subcommand must be stopped here, because
// legacy_Write_Same treats everything that is not ATA_LEGACY_WRITE_SAME_ALL as the range form.
bool write_Same_Arguments_Valid(uint8_t subcommand, const uint8_t* ptrData)
{
    return ptrData != nullptr && (subcommand == ATA_LEGACY_WRITE_SAME_RANGE || subcommand == ATA_LEGACY_WRITE_SAME_ALL);
}

// Serves both SET MAX forms. The record keeps the non-data protocol from legacy_Record, since the
// new limit travels entirely in the address registers. In the 48-bit form the extended address
// registers stay zero, because a CHS address fits in the ordinary ones.
eReturnValues legacy_Set_Max_CHS(tDevice* device, bool extendedCmd, uint16_t cylinder, uint8_t head, uint8_t sector,
                                 bool volatileValue, const char* announce, const char* resultName)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(extendedCmd);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    // The flag goes into bit 0 of the count register as it was passed; the other bits stay zero.
    record.taskFile.count = volatileValue ? 0x01 : 0x00;
    record.taskFile.command = extendedCmd ? ATA_SET_MAX_ADDRESS_EXT : ATA_SET_MAX;
    return legacy_Send(device, record, announce, resultName);
}
} // namespace

// A head above 15 is refused rather than masked. legacy_Set_CHS keeps four bits, so head 16 would
// otherwise silently address head 0.
eReturnValues ata_Legacy_Read_Long_CHS(tDevice* device, bool withRetries, uint16_t cylinder, uint8_t head,
                                       uint8_t sector, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    return legacy_Long(device, record, false, withRetries, ptrData, dataSize, "Sending ATA Read Long (CHS)",
                       "Read Long (CHS)");
}

// The LBA limit is checked because legacy_Set_LBA drops everything above bit 27: 10000000h would
// otherwise read sector 0.
eReturnValues ata_Legacy_Read_Long(tDevice* device, bool withRetries, uint32_t lba, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || lba > LEGACY_MAX_LBA_28)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_LBA(device, record, lba);
    return legacy_Long(device, record, false, withRetries, ptrData, dataSize, "Sending ATA Read Long", "Read Long");
}

// Overwrites the addressed sector together with its ECC bytes, so the caller's buffer must hold
// both in the layout the drive expects.
eReturnValues ata_Legacy_Write_Long_CHS(tDevice* device, bool withRetries, uint16_t cylinder, uint8_t head,
                                        uint8_t sector, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    return legacy_Long(device, record, true, withRetries, ptrData, dataSize, "Sending ATA Write Long (CHS)",
                       "Write Long (CHS)");
}

// As with the read form, an LBA beyond 28 bits is refused. Here truncation would overwrite a
// different sector from the one asked for.
eReturnValues ata_Legacy_Write_Long(tDevice* device, bool withRetries, uint32_t lba, uint8_t* ptrData,
                                    uint32_t dataSize)
{
    if (device == nullptr || lba > LEGACY_MAX_LBA_28)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_LBA(device, record, lba);
    return legacy_Long(device, record, true, withRetries, ptrData, dataSize, "Sending ATA Write Long", "Write Long");
}

// The address is range-checked even for the whole-drive subcommand, which then discards it, so
// callers of that form still have to pass a head of 15 or less.
eReturnValues ata_Legacy_Write_Same_CHS(tDevice* device, uint8_t subcommand, uint8_t sectorCount, uint16_t cylinder,
                                        uint8_t head, uint8_t sector, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD || !write_Same_Arguments_Valid(subcommand, ptrData))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    return legacy_Write_Same(device, record, subcommand, sectorCount, ptrData, dataSize, "Sending ATA Write Same (CHS)",
                             "Write Same (CHS)");
}

// With ATA_LEGACY_WRITE_SAME_ALL the lba and sectorCount arguments have no effect on what is sent,
// and the whole drive is overwritten.
eReturnValues ata_Legacy_Write_Same(tDevice* device, uint8_t subcommand, uint8_t sectorCount, uint32_t lba,
                                    uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || lba > LEGACY_MAX_LBA_28 || !write_Same_Arguments_Valid(subcommand, ptrData))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_LBA(device, record, lba);
    return legacy_Write_Same(device, record, subcommand, sectorCount, ptrData, dataSize, "Sending ATA Write Same",
                             "Write Same");
}

eReturnValues ata_Legacy_Seek_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                  uint8_t lowCmdNibble)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    // The low four bits of the command code are left to the caller. Masking keeps a larger
    // argument from changing the command: 13h contributes just 3.
    record.taskFile.command = static_cast<uint8_t>(ATA_SEEK | (lowCmdNibble & 0x0F));
    return legacy_Send(device, record, "Sending ATA Seek (CHS)", "Seek (CHS)");
}

eReturnValues ata_Legacy_Seek(tDevice* device, uint32_t lba, uint8_t lowCmdNibble)
{
    if (device == nullptr || lba > LEGACY_MAX_LBA_28)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_LBA(device, record, lba);
    // The low nibble is masked as in the CHS form, so the upper half of the code stays that of
    // SEEK.
    record.taskFile.command = static_cast<uint8_t>(ATA_SEEK | (lowCmdNibble & 0x0F));
    return legacy_Send(device, record, "Sending ATA Seek", "Seek");
}

eReturnValues ata_Legacy_Recalibrate(tDevice* device, uint8_t lowCmdNibble, bool chsMode)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    if (chsMode)
    {
        // Sectors are numbered from 1 in CHS addressing, so the start of the drive is cylinder 0,
        // head 0, sector 1, where the LBA form uses 0.
        legacy_Set_CHS(device, record, 0, 0, 1);
    }
    else
    {
        legacy_Set_LBA(device, record, 0);
    }
    record.taskFile.command = static_cast<uint8_t>(ATA_RECALIBRATE | (lowCmdNibble & 0x0F));
    return legacy_Send(device, record, chsMode ? "Sending ATA Recalibrate (CHS)" : "Sending ATA Recalibrate",
                       chsMode ? "Recalibrate (CHS)" : "Recalibrate");
}

// Passes the register values through as given, without range checks, because their meaning depends
// on the drive. The protocol is also the caller's choice.
eReturnValues ata_Legacy_Format_Track(tDevice* device, uint8_t feature, uint8_t sectorCount, uint8_t lbaLow,
                                      uint8_t lbaMid, uint8_t lbaHigh, uint8_t* ptrData, uint32_t dataSize,
                                      eAtaProtocolKind protocol, bool lbaMode)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // A zero size or the non-data protocol makes this a command without data. The buffer is then
    // ignored and may be null.
    const bool sendsData = dataSize != 0 && protocol != ATA_PROTOCOL_NO_DATA;
    if (sendsData && ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    record.protocol = protocol;
    record.taskFile.command = ATA_FORMAT_TRACK;
    record.taskFile.feature = feature;
    record.taskFile.count = sectorCount;
    record.taskFile.lbaLow = lbaLow;
    record.taskFile.lbaMid = lbaMid;
    record.taskFile.lbaHigh = lbaHigh;
    // Bit 6 selects LBA addressing, which tells the drive how to read the three address registers.
    record.taskFile.deviceHead = static_cast<uint8_t>(legacy_Device_Register(device) | (lbaMode ? 0x40 : 0x00));
    if (sendsData)
    {
        // the format descriptor goes to the drive; without a direction it would never leave the host
        legacy_Set_Data(record, XFER_DATA_OUT, ptrData, dataSize, ATA_XFER_BYTES, ATA_LENGTH_IN_TPSIU);
    }
    return legacy_Send(device, record, lbaMode ? "Sending ATA Format Track" : "Sending ATA Format Track (CHS)",
                       lbaMode ? "Format Track" : "Format Track (CHS)");
}

eReturnValues ata_Legacy_Set_Max_Address_CHS(tDevice* device, uint16_t newMaxCylinder, uint8_t newMaxHead,
                                             uint8_t newMaxSector, bool volatileValue)
{
    return legacy_Set_Max_CHS(device, false, newMaxCylinder, newMaxHead, newMaxSector, volatileValue,
                              "Sending ATA Set Max (CHS)", "Set Max (CHS)");
}

eReturnValues ata_Legacy_Set_Max_Address_Ext_CHS(tDevice* device, uint16_t newMaxCylinder, uint8_t newMaxHead,
                                                 uint8_t newMaxSector, bool volatileValue)
{
    return legacy_Set_Max_CHS(device, true, newMaxCylinder, newMaxHead, newMaxSector, volatileValue,
                              "Sending ATA Set Native Max Address Ext (CHS)", "Set Native Max Address Ext (CHS)");
}

// Reads the identify data by DMA, refreshes the copy kept in the device and checks the checksum. A
// checksum mismatch gives WARN_INVALID_CHECKSUM, but the data stays in both buffers.
eReturnValues ata_Legacy_Identify_Device_DMA(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    // the copy and the checksum read 512 bytes, whatever the caller says the buffer holds
    if (device == nullptr || ptrData == nullptr || dataSize < ATA_IDENTIFY_SIZE)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    // A drive without a DMA mode cannot run this command, so the call ends before anything is sent
    // or printed.
    if (!legacy_Set_DMA_Protocol(device, record))
    {
        return BAD_PARAMETER;
    }
    legacy_Set_Data(record, XFER_DATA_IN, ptrData, dataSize, ATA_XFER_512_BYTE_BLOCKS, ATA_LENGTH_IN_COUNT);
    record.taskFile.count = 1;
    record.taskFile.deviceHead = legacy_Device_Register(device);
    record.taskFile.command = ATA_IDENTIFY_DMA;
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("Sending ATA Identify DMA command\n");
    }
    // Sent directly rather than through legacy_Send, which would print the result before the
    // checksum test below had a chance to change it.
    eReturnValues result = ata_Passthrough_Command(device, &record);
    if (result == SUCCESS)
    {
        uint8_t* identify = device->driveInfo.identifyData.ataIdentify;
        // The caller may pass the device's own identify buffer. Copying it onto itself is skipped
        // because memcpy must not be given overlapping areas.
        if (ptrData != identify)
        {
            memcpy(identify, ptrData, ATA_IDENTIFY_SIZE);
        }
        uint32_t invalidBlock = 0;
        // Identify data without the signature byte carries no checksum to test, so its result
        // stays SUCCESS.
        if (ptrData[ATA_CHECKSUM_SIGNATURE_OFFSET] == ATA_CHECKSUM_SIGNATURE &&
            !is_Checksum_Valid(ptrData, ATA_IDENTIFY_SIZE, &invalidBlock))
        {
            result = WARN_INVALID_CHECKSUM;
        }
    }
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        print_Return_Enum("Identify DMA", result);
    }
    return result;
}

// The drive answers in the returned count register and no data is transferred. On failure
// powerMode is left unchanged, so callers must look at the result before using it.
eReturnValues ata_Legacy_Check_Power_Mode(tDevice* device, uint8_t* powerMode)
{
    if (device == nullptr || powerMode == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    record.taskFile.deviceHead = legacy_Device_Register(device);
    record.taskFile.command = ATA_CHECK_POWER_MODE_LEGACY;
    const eReturnValues result =
        legacy_Send(device, record, "Sending ATA Check Power Mode (Legacy 98h)", "Check Power Mode (Legacy 98h)");
    if (result == SUCCESS)
    {
        *powerMode = record.returnedRegisters.count;
    }
    return result;
}
