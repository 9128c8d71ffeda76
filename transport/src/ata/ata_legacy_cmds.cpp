// Sector reads, writes and verifies of the CHS and obsolete ATA command forms.
#include "ata_legacy_cmds.h"

#include "ata/ata_legacy_record.h"
#include "ata_names.h"

namespace
{
// The three sector-moving forms of a read: which opcodes, protocol and texts.
struct ReadForm
{
    uint8_t opcode28;
    uint8_t opcode48;
    const char* announce28;
    const char* announce48;
    const char* result28;
    const char* result48;
};

// Common path of the CHS reads. The form supplies opcodes and texts, dma and multiple select the
// transfer type, and extendedCmd picks the 48-bit half of the form. Sector count and buffer size
// come from the caller separately and have to agree: 8 sectors of 512 bytes need 4096 bytes.
eReturnValues legacy_Read_CHS(tDevice* device, const ReadForm& form, bool dma, bool multiple, uint16_t cylinder,
                              uint8_t head, uint8_t sector, uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize,
                              bool extendedCmd)
{
    // The sector limit applies to the 28-bit command alone; the extended one can use the full
    // range of the 16-bit parameter.
    if (device == nullptr || ptrData == nullptr || head > LEGACY_MAX_HEAD ||
        (!extendedCmd && sectorCount > LEGACY_MAX_SECTORS_28))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(extendedCmd);
    // If no DMA protocol can be set for this device, the command is refused instead of falling
    // back to PIO, because the opcode is a DMA opcode.
    if (dma && !legacy_Set_DMA_Protocol(device, record))
    {
        return BAD_PARAMETER;
    }
    if (!dma)
    {
        record.protocol = ATA_PROTOCOL_PIO;
    }
    legacy_Set_Data(record, XFER_DATA_IN, ptrData, dataSize, ATA_XFER_LOGICAL_SECTORS, ATA_LENGTH_IN_COUNT);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    legacy_Set_Count(record, sectorCount);
    record.taskFile.command = extendedCmd ? form.opcode48 : form.opcode28;
    // The multiple commands move data in blocks of the size set on the drive, so the record has to
    // name that size as well. For the other forms the field stays as legacy_Record left it.
    if (multiple)
    {
        record.multipleCount = legacy_Multiple_Count(device);
    }
    return legacy_Send(device, record, extendedCmd ? form.announce48 : form.announce28,
                       extendedCmd ? form.result48 : form.result28);
}

// The write counterpart of ReadForm, with one more opcode for writes that must reach the media
// before the drive reports completion (FUA). Such writes share the 48-bit texts.
struct WriteForm
{
    uint8_t opcode28;
    uint8_t opcode48;
    uint8_t opcode48Fua; // 0: no FUA form
    const char* announce28;
    const char* announce48;
    const char* result28;
    const char* result48;
};

// Works like legacy_Read_CHS, but derives the sector count from dataSize, so the two cannot
// disagree. fua has an effect only together with extendedCmd.
eReturnValues legacy_Write_CHS(tDevice* device, const WriteForm& form, bool dma, bool multiple, uint16_t cylinder,
                               uint8_t head, uint8_t sector, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd,
                               bool fua)
{
    uint32_t sectors = 0;
    // The order matters: the null test stops the evaluation before the device is asked for its
    // sector size. 4096 bytes are 8 sectors of 512 bytes but only one of 4096, so the size has to
    // come from the device.
    if (device == nullptr || ptrData == nullptr || head > LEGACY_MAX_HEAD ||
        !legacy_Sectors_In_Size(dataSize, legacy_Logical_Sector_Size(device), extendedCmd, &sectors))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(extendedCmd);
    if (dma && !legacy_Set_DMA_Protocol(device, record))
    {
        return BAD_PARAMETER;
    }
    if (!dma)
    {
        record.protocol = ATA_PROTOCOL_PIO;
    }
    legacy_Set_Data(record, XFER_DATA_OUT, ptrData, dataSize, ATA_XFER_LOGICAL_SECTORS, ATA_LENGTH_IN_COUNT);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    legacy_Set_Count(record, sectors);
    if (extendedCmd)
    {
        // A form without a FUA opcode falls back to the plain 48-bit write without reporting an
        // error.
        record.taskFile.command = (fua && form.opcode48Fua != 0) ? form.opcode48Fua : form.opcode48;
    }
    else
    {
        // There is no 28-bit FUA opcode in the forms, so fua is ignored here.
        record.taskFile.command = form.opcode28;
    }
    if (multiple)
    {
        record.multipleCount = legacy_Multiple_Count(device);
    }
    return legacy_Send(device, record, extendedCmd ? form.announce48 : form.announce28,
                       extendedCmd ? form.result48 : form.result28);
}

// The initializers are matched by position: both opcodes, both announcements, then both result
// names, the 28-bit one first each time. Swapping two of the same type would still compile.
constexpr ReadForm READ_DMA = {
    ATA_READ_DMA,     ATA_READ_DMA_EXT,    "Sending ATA Read DMA (CHS)", "Sending ATA Read DMA Ext (CHS)",
    "Read DMA (CHS)", "Read DMA Ext (CHS)"};
constexpr ReadForm READ_MULTIPLE = {ATA_READ_MULTIPLE,
                                    ATA_READ_MULTIPLE_EXT,
                                    "Sending ATA Read Multiple (CHS)",
                                    "Sending ATA Read Multiple Ext (CHS)",
                                    "Read Multiple (CHS)",
                                    "Read Multiple Ext (CHS)"};
constexpr ReadForm READ_SECTORS = {ATA_READ_SECTORS,
                                   ATA_READ_SECTORS_EXT,
                                   "Sending ATA Read Sectors (CHS)",
                                   "Sending ATA Read Sectors Ext (CHS)",
                                   "Read Sectors (CHS)",
                                   "Read Sectors Ext (CHS)"};
// The third opcode is the FUA form, which is used only when the caller asks for it in a 48-bit
// write.
constexpr WriteForm WRITE_DMA = {ATA_WRITE_DMA,
                                 ATA_WRITE_DMA_EXT,
                                 ATA_WRITE_DMA_FUA_EXT,
                                 "Sending ATA Write DMA (CHS)",
                                 "Sending ATA Write DMA Ext (CHS)",
                                 "Write DMA (CHS)",
                                 "Write DMA Ext (CHS)"};
constexpr WriteForm WRITE_MULTIPLE = {ATA_WRITE_MULTIPLE,
                                      ATA_WRITE_MULTIPLE_EXT,
                                      ATA_WRITE_MULTIPLE_FUA_EXT,
                                      "Sending ATA Write Multiple (CHS)",
                                      "Sending ATA Write Multiple Ext (CHS)",
                                      "Write Multiple (CHS)",
                                      "Write Multiple Ext (CHS)"};
// The 0 marks that no FUA opcode exists, which is why the public function for this form has no fua
// parameter.
constexpr WriteForm WRITE_SECTORS = {ATA_WRITE_SECTORS,
                                     ATA_WRITE_SECTORS_EXT,
                                     0,
                                     "Sending ATA Write Sectors (CHS)",
                                     "Sending ATA Write Sectors Ext (CHS)",
                                     "Write Sectors (CHS)",
                                     "Write Sectors Ext (CHS)"};

// WRITE VERIFY (3Ch), 28-bit, counted in 512-byte blocks.
eReturnValues legacy_Write_Verify(tDevice* device, ataCommandRecord& record, uint8_t* ptrData, uint32_t dataSize,
                                  const char* announce, const char* resultName)
{
    // The block size is fixed at 512 whatever the drive's sector size, to match the transfer unit
    // set below: 4096 bytes count as 8 blocks. The false selects the 28-bit limit.
    uint32_t sectors = 0;
    if (ptrData == nullptr || !legacy_Sectors_In_Size(dataSize, 512, false, &sectors))
    {
        return BAD_PARAMETER;
    }
    // The record arrives with its CHS or LBA address already set, and the caller has checked the
    // device; only data, count and opcode are added here.
    record.protocol = ATA_PROTOCOL_PIO;
    legacy_Set_Data(record, XFER_DATA_OUT, ptrData, dataSize, ATA_XFER_512_BYTE_BLOCKS, ATA_LENGTH_IN_COUNT);
    legacy_Set_Count(record, sectors);
    record.taskFile.command = ATA_WRITE_VERIFY;
    return legacy_Send(device, record, announce, resultName);
}
} // namespace

// The two literals are dma and multiple; this is the one read that needs a DMA protocol for the
// device.
eReturnValues ata_Legacy_Read_DMA_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                      uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize, bool extendedCmd)
{
    return legacy_Read_CHS(device, READ_DMA, true, false, cylinder, head, sector, ptrData, sectorCount, dataSize,
                           extendedCmd);
}

// A PIO read whose record also carries the multiple count.
eReturnValues ata_Legacy_Read_Multiple_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                           uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize, bool extendedCmd)
{
    return legacy_Read_CHS(device, READ_MULTIPLE, false, true, cylinder, head, sector, ptrData, sectorCount, dataSize,
                           extendedCmd);
}

// Plain PIO: neither DMA nor a multiple count is involved.
eReturnValues ata_Legacy_Read_Sectors_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                          uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize, bool extendedCmd)
{
    return legacy_Read_CHS(device, READ_SECTORS, false, false, cylinder, head, sector, ptrData, sectorCount, dataSize,
                           extendedCmd);
}

// The sector count follows from dataSize, so there is no parameter for it. With extendedCmd false,
// fua has no effect.
eReturnValues ata_Legacy_Write_DMA_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                       uint8_t* ptrData, uint32_t dataSize, bool extendedCmd, bool fua)
{
    return legacy_Write_CHS(device, WRITE_DMA, true, false, cylinder, head, sector, ptrData, dataSize, extendedCmd,
                            fua);
}

// A PIO write with the multiple count; of the two PIO writes, this is the one with a FUA form.
eReturnValues ata_Legacy_Write_Multiple_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                            uint8_t* ptrData, uint32_t dataSize, bool extendedCmd, bool fua)
{
    return legacy_Write_CHS(device, WRITE_MULTIPLE, false, true, cylinder, head, sector, ptrData, dataSize, extendedCmd,
                            fua);
}

// Passes false for fua, as its form has no such opcode.
eReturnValues ata_Legacy_Write_Sectors_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                           uint8_t* ptrData, uint32_t dataSize, bool extendedCmd)
{
    return legacy_Write_CHS(device, WRITE_SECTORS, false, false, cylinder, head, sector, ptrData, dataSize, extendedCmd,
                            false);
}

// The drive reads the sectors and reports errors without sending data, so there is no buffer to
// check, and the protocol and direction remain those from legacy_Record.
eReturnValues ata_Legacy_Read_Verify_Sectors_CHS(tDevice* device, bool extendedCmd, uint16_t sectorCount,
                                                 uint16_t cylinder, uint8_t head, uint8_t sector)
{
    // Same limits as in legacy_Read_CHS: the 28-bit count limit is skipped for the extended
    // command.
    if (device == nullptr || head > LEGACY_MAX_HEAD || (!extendedCmd && sectorCount > LEGACY_MAX_SECTORS_28))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(extendedCmd);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    legacy_Set_Count(record, sectorCount);
    record.taskFile.command = extendedCmd ? ATA_READ_VERIFY_SECTORS_EXT : ATA_READ_VERIFY_SECTORS;
    return legacy_Send(device, record,
                       extendedCmd ? "Sending ATA Read Verify Sectors Ext (CHS)"
                                   : "Sending ATA Read Verify Sectors (CHS)",
                       extendedCmd ? "Read Verify Sectors Ext (CHS)" : "Read Verify Sectors (CHS)");
}

// Exists only as a 28-bit command, hence the fixed false for legacy_Record and no extendedCmd
// parameter.
eReturnValues ata_Legacy_Read_Verify_Sectors_No_Retry_CHS(tDevice* device, uint8_t sectorCount, uint16_t cylinder,
                                                          uint8_t head, uint8_t sector)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    // The count goes into the register unchanged. An 8-bit parameter always fits, so no range
    // check is needed, and in 28-bit ATA commands a 0 here means 256 sectors.
    record.taskFile.count = sectorCount;
    record.taskFile.command = ATA_READ_VERIFY_SECTORS_NO_RETRY;
    return legacy_Send(device, record, "Sending ATA Read Verify Sectors - No Retry (CHS)",
                       "Read Verify Sectors - No Retry (CHS)");
}

// The LBA variant of the function above; just the address check and the address setter differ.
eReturnValues ata_Read_Verify_Sectors_No_Retry(tDevice* device, uint8_t sectorCount, uint64_t lba)
{
    // The limit is tested on the full 64-bit value, before the cast below. Otherwise 0x100000000
    // would be cut to 0 and the wrong sectors would be verified.
    if (device == nullptr || lba > LEGACY_MAX_LBA_28)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_LBA(device, record, static_cast<uint32_t>(lba));
    record.taskFile.count = sectorCount;
    record.taskFile.command = ATA_READ_VERIFY_SECTORS_NO_RETRY;
    return legacy_Send(device, record, "Sending ATA Read Verify Sectors - No Retry", "Read Verify Sectors - No Retry");
}

// The checks are split: device and head are tested here, because building the address needs them,
// while the buffer and its size are tested in legacy_Write_Verify. Nothing is sent if either part
// fails.
eReturnValues ata_Legacy_Write_Verify_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                          uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || head > LEGACY_MAX_HEAD)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_CHS(device, record, cylinder, head, sector);
    return legacy_Write_Verify(device, record, ptrData, dataSize, "Sending ATA Write Verify (CHS)",
                               "Write Verify (CHS)");
}

// Shares the data half with the CHS variant and differs in the address. The LBA is already 32 bits
// wide, so it needs the range check but no cast.
eReturnValues ata_Legacy_Write_Verify(tDevice* device, uint32_t lba, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || lba > LEGACY_MAX_LBA_28)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord record = legacy_Record(false);
    legacy_Set_LBA(device, record, lba);
    return legacy_Write_Verify(device, record, ptrData, dataSize, "Sending ATA Write Verify", "Write Verify");
}
