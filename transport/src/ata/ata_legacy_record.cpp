// Register conventions shared by the legacy ATA builders.
#include "ata/ata_legacy_record.h"

#include "ata_helper.h"
#include "error_translation.h"
#include "output_sink.h"

// Turns addresses, counts and buffers into fields of an ataCommandRecord and sends the finished
// record. A builder starts with legacy_Record, which describes a command without data, then adds
// address, data and protocol as needed and ends with legacy_Send. The helpers dereference the
// device unchecked and cut off address bits that do not fit, so callers must rule out null and
// out-of-range values first.
ataCommandRecord legacy_Record(bool extendedCmd)
{
    ataCommandRecord record = ataCommandRecord();
    record.commandKind = extendedCmd ? ATA_CMD_48BIT : ATA_CMD_28BIT;
    record.direction = XFER_NO_DATA;
    record.protocol = ATA_PROTOCOL_NO_DATA;
    record.transferUnit = ATA_XFER_NONE;
    record.lengthLocation = ATA_LENGTH_NONE;
    return record;
}

uint8_t legacy_Device_Register(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.isDevice1 ? 0xB0 : 0xA0;
}

// Cylinder 1000 (3E8h) with head 5 on device 1 gives LBA mid E8h, LBA high 03h and device register
// B5h.
void legacy_Set_CHS(const tDevice* device, ataCommandRecord& record, uint16_t cylinder, uint8_t head, uint8_t sector)
{
    record.taskFile.lbaLow = sector;
    record.taskFile.lbaMid = static_cast<uint8_t>(cylinder & 0xFF);
    record.taskFile.lbaHigh = static_cast<uint8_t>(cylinder >> 8);
    record.taskFile.deviceHead = static_cast<uint8_t>(legacy_Device_Register(device) | (head & 0x0F));
}

// LBA 0ABCDEF1h on device 0 gives F1h, DEh and BCh in the three registers and EAh in the device
// register.
void legacy_Set_LBA(const tDevice* device, ataCommandRecord& record, uint32_t lba)
{
    record.taskFile.lbaLow = static_cast<uint8_t>(lba & 0xFF);
    record.taskFile.lbaMid = static_cast<uint8_t>((lba >> 8) & 0xFF);
    record.taskFile.lbaHigh = static_cast<uint8_t>((lba >> 16) & 0xFF);
    record.taskFile.deviceHead = static_cast<uint8_t>(legacy_Device_Register(device) | 0x40 | ((lba >> 24) & 0x0F));
}

// The full count wraps to zero by design: 256 becomes 00h. For a 48-bit record, 300 becomes count
// 2Ch and count ext 01h.
void legacy_Set_Count(ataCommandRecord& record, uint32_t sectors)
{
    record.taskFile.count = static_cast<uint8_t>(sectors & 0xFF);
    if (record.commandKind == ATA_CMD_48BIT)
    {
        record.taskFile.countExt = static_cast<uint8_t>((sectors >> 8) & 0xFF);
    }
}

void legacy_Set_Data(ataCommandRecord& record, eDataDirection direction, uint8_t* ptrData, uint32_t dataSize,
                     eAtaTransferUnit unit, eAtaLengthLocation location)
{
    record.direction = direction;
    record.dataBuffer = ptrData;
    record.dataSize = dataSize;
    record.transferUnit = unit;
    record.lengthLocation = location;
}

bool legacy_Set_DMA_Protocol(const tDevice* device, ataCommandRecord& record)
{
    switch (device->driveInfo.ataCapabilityFlags.dmaMode)
    {
    case ATA_DMA_MODE_NO_DMA:
        return false;
    case ATA_DMA_MODE_UDMA:
        record.protocol = ATA_PROTOCOL_UDMA;
        return true;
    default:
        record.protocol = ATA_PROTOCOL_DMA;
        return true;
    }
}

uint8_t legacy_Multiple_Count(const tDevice* device)
{
    const uint8_t setting = device->driveInfo.ataCapabilityFlags.multipleSectorCount;
    uint8_t exponent = 0;
    // A setting of 16 gives 4 and 24 also gives 4; 0 and 1 both give 0.
    while (exponent < 7 && (1u << (exponent + 1)) <= setting)
    {
        ++exponent;
    }
    return exponent;
}

uint32_t legacy_Logical_Sector_Size(const tDevice* device)
{
    return device->driveInfo.logicalBlockSize != 0 ? device->driveInfo.logicalBlockSize : 512;
}

// sectorSize must not be zero. A remainder is dropped, so 1000 bytes at 512 count as one sector,
// and *sectors is written even when the result is false.
bool legacy_Sectors_In_Size(uint32_t dataSize, uint32_t sectorSize, bool extendedCmd, uint32_t* sectors)
{
    *sectors = dataSize / sectorSize;
    return *sectors != 0 && *sectors <= (extendedCmd ? LEGACY_MAX_SECTORS_48 : LEGACY_MAX_SECTORS_28);
}

eReturnValues legacy_Send(tDevice* device, ataCommandRecord& record, const char* announce, const char* resultName)
{
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("%s\n", announce);
    }
    const eReturnValues result = ata_Passthrough_Command(device, &record);
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        print_Return_Enum(resultName, result);
    }
    return result;
}
