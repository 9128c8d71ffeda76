// Which commands carry LBA data: those go out on the block twin, whose SG_IO maps the caller's
// buffer for the transfer, while the SCSI generic node copies every byte through a buffer of its
// own.
#include "linux/sg_helper_internal.h"

#include "ata_names.h"
#include "sat/sat_helper.h"
#include "scsi_names.h"

namespace
{
constexpr uint32_t SAT_12_COMMAND_BYTE = 9;
constexpr uint32_t SAT_16_COMMAND_BYTE = 14;
constexpr uint32_t SAT_PROTOCOL_FLAGS_BYTE = 2; // T_DIR, BYT_BLOK, T_LENGTH
constexpr uint32_t VARIABLE_SERVICE_ACTION_BYTE = 8;

bool is_Ata_Sector_Transfer(uint8_t command)
{
    switch (command)
    {
    case ATA_READ_SECTORS:
    case ATA_READ_SECTORS_NO_RETRY:
    case ATA_READ_SECTORS_EXT:
    case ATA_READ_DMA_EXT:
    case ATA_READ_MULTIPLE_EXT:
    case ATA_READ_MULTIPLE:
    case ATA_READ_DMA:
    case ATA_READ_DMA_NO_RETRY:
    case ATA_WRITE_SECTORS:
    case ATA_WRITE_SECTORS_NO_RETRY:
    case ATA_WRITE_SECTORS_EXT:
    case ATA_WRITE_DMA_EXT:
    case ATA_WRITE_MULTIPLE_EXT:
    case ATA_WRITE_DMA_FUA_EXT:
    case ATA_WRITE_MULTIPLE:
    case ATA_WRITE_DMA:
    case ATA_WRITE_DMA_NO_RETRY:
    case ATA_WRITE_MULTIPLE_FUA_EXT:
    case ATA_WRITE_SAME:
        return true;
    default:
        return false;
    }
}

// The ATA command of a pass-through CDB moves LBA data. E9h is both the obsolete WRITE SAME
// (data out) and READ BUFFER DMA (data in): only the first counts.
bool is_Ata_Pass_Through_Transfer(const uint8_t* cdb, uint32_t cdbLength, uint32_t commandByte)
{
    if (cdbLength <= commandByte || !is_Ata_Sector_Transfer(cdb[commandByte]))
    {
        return false;
    }
    return !(cdb[commandByte] == ATA_WRITE_SAME && (cdb[SAT_PROTOCOL_FLAGS_BYTE] & SAT_T_DIR_IN) != 0);
}

bool is_Variable_Length_Transfer(const uint8_t* cdb, uint32_t cdbLength)
{
    if (cdbLength <= VARIABLE_SERVICE_ACTION_BYTE + 1)
    {
        return false;
    }
    const uint16_t action =
        static_cast<uint16_t>((cdb[VARIABLE_SERVICE_ACTION_BYTE] << 8) | cdb[VARIABLE_SERVICE_ACTION_BYTE + 1]);
    return action == SCSI_SA_READ_32 || action == SCSI_SA_WRITE_32 || action == SCSI_SA_VERIFY_32 ||
           action == SCSI_SA_WRITE_SAME_32;
}
} // namespace

bool is_Lba_Data_Command(const uint8_t* cdb, uint32_t cdbLength)
{
    if (cdb == nullptr || cdbLength == 0)
    {
        return false;
    }
    switch (cdb[0])
    {
    case SCSI_OP_READ_6:
    case SCSI_OP_WRITE_6:
    case SCSI_OP_READ_10:
    case SCSI_OP_WRITE_10:
    case SCSI_OP_VERIFY_10:
    case SCSI_OP_WRITE_SAME_10:
    case SCSI_OP_READ_12:
    case SCSI_OP_WRITE_12:
    case SCSI_OP_VERIFY_12:
    case SCSI_OP_READ_16:
    case SCSI_OP_WRITE_16:
    case SCSI_OP_VERIFY_16:
    case SCSI_OP_WRITE_SAME_16:
        return true;
    case SCSI_OP_VARIABLE_LENGTH:
        return is_Variable_Length_Transfer(cdb, cdbLength);
    case ATA_PASS_THROUGH_12:
        return is_Ata_Pass_Through_Transfer(cdb, cdbLength, SAT_12_COMMAND_BYTE);
    case ATA_PASS_THROUGH_16:
        return is_Ata_Pass_Through_Transfer(cdb, cdbLength, SAT_16_COMMAND_BYTE);
    default:
        return false;
    }
}
