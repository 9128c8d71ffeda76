// Native command queuing command builders. The queued commands carry their tag in COUNT 7:3,
// the priority in COUNT 15:14 and their length in the feature registers; the device register
// holds only the LBA-mode bit (and FUA for the queued reads and writes).
#include "ata_cmds_ncq.h"

#include "ata/ata_cmds_common.h"
#include "output_sink.h"
#include "ata_names.h"

using namespace ata_cmds_detail;

namespace
{
constexpr uint8_t NCQ_DEVICE_FUA = 0x80;

// Moves a tag into bits 7:3, so tag 5 becomes 0x28 and tag 31 becomes 0xF8. Tags must stay within
// 0 to 31: the cast drops higher bits, and tag 32 would go out as tag 0.
uint8_t tag_Bits(uint8_t ncqTag)
{
    return static_cast<uint8_t>(ncqTag << 3);
}

// Puts a two-bit priority at the top of the upper count byte: 1 gives 0x40, 2 gives 0x80, and 4
// wraps to 0. Bits 5:0 stay clear so that a subcommand can be merged in.
uint8_t priority_Bits(uint8_t priority)
{
    return static_cast<uint8_t>(priority << 6);
}

// Spreads the value over four registers, lowest byte first: 0x12345678 puts 0x78 in aux1 and 0x12
// in aux4. The same aux must be given to kind_For, or the chosen command kind would not carry it.
void set_Aux(ataTaskFileRegisters& tf, uint32_t aux)
{
    tf.aux1 = static_cast<uint8_t>(aux);
    tf.aux2 = static_cast<uint8_t>(aux >> 8);
    tf.aux3 = static_cast<uint8_t>(aux >> 16);
    tf.aux4 = static_cast<uint8_t>(aux >> 24);
}

// Only the 32-byte pass-through CDB carries AUX and ICC.
eAtaCommandKind kind_For(uint32_t aux, uint8_t icc)
{
    return (aux != 0 || icc != 0) ? ATA_CMD_COMPLETE : ATA_CMD_48BIT;
}

// SEND / RECEIVE FPDMA QUEUED share everything but the opcode and the direction.
eReturnValues fpdma_Queued_Subcommand(tDevice* device, bool send, uint8_t subcommand, uint16_t pageCount,
                                      uint8_t priority, uint8_t ncqTag, uint64_t lba, uint32_t aux, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = kind_For(aux, 0);
    cmd.direction = send ? XFER_DATA_OUT : XFER_DATA_IN;
    cmd.protocol = ATA_PROTOCOL_FPDMA;
    cmd.lengthLocation = ATA_LENGTH_IN_FEATURE;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    cmd.dataBuffer = ptrData;
    // The byte count is rebuilt from the page count, so the buffer must hold pageCount whole
    // blocks; 3 pages mean 1536 bytes.
    cmd.dataSize = static_cast<uint32_t>(pageCount) * ATA_BLOCK;
    cmd.taskFile.command = send ? ATA_SEND_FPDMA_QUEUED : ATA_RECEIVE_FPDMA_QUEUED;
    set_Feature_16(cmd.taskFile, pageCount);
    // Priority 1 with subcommand 2 gives 0x42. The mask keeps a subcommand above 0x1F from
    // spilling into the priority bits.
    cmd.taskFile.countExt = static_cast<uint8_t>(priority_Bits(priority) | (subcommand & 0x1F));
    cmd.taskFile.count = tag_Bits(ncqTag);
    set_Lba_48(cmd.taskFile, lba);
    set_Aux(cmd.taskFile, aux);
    cmd.taskFile.deviceHead = ATA_DEVICE_LBA_MODE;
    if (names_Command(device))
    {
        drev_printf("Sending ATA %s FPDMA Queued, Subcommand %u\n", send ? "Send" : "Receive",
                    static_cast<unsigned>(subcommand));
    }
    return send_And_Report(device, cmd, send ? "Send FPDMA Queued" : "Receive FPDMA Queued");
}

// The log address in LBA 7:0, the page in LBA 15:8 and 39:32.
uint64_t log_Page_Lba(uint8_t logAddress, uint16_t pageNumber)
{
    return static_cast<uint64_t>(logAddress) | (static_cast<uint64_t>(pageNumber & 0xFF) << 8) |
           (static_cast<uint64_t>(pageNumber >> 8) << 32);
}

// Counts whole 512-byte pages: 1024 bytes give 2, and a remainder is dropped, so 1000 bytes give
// 1. The result has 16 bits, which limits dataSize to less than 32 MiB.
uint16_t pages_Of(uint32_t dataSize)
{
    return static_cast<uint16_t>(dataSize >> 9);
}

// Shared by the queued read and write. Unlike the subcommand path it counts in logical sectors,
// and ICC rather than AUX decides the command kind.
eReturnValues fpdma_Queued_Rw(tDevice* device, bool write, bool fua, uint64_t lba, uint8_t* ptrData,
                              uint16_t sectorCount, uint8_t priority, uint8_t ncqTag, uint8_t icc)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = kind_For(0, icc);
    cmd.direction = write ? XFER_DATA_OUT : XFER_DATA_IN;
    cmd.protocol = ATA_PROTOCOL_FPDMA;
    cmd.lengthLocation = ATA_LENGTH_IN_FEATURE;
    cmd.transferUnit = ATA_XFER_LOGICAL_SECTORS;
    cmd.dataBuffer = ptrData;
    // The size follows the drive's logical block: 8 sectors are 4096 bytes on a 512-byte drive and
    // 32768 on a 4096-byte one. It has to match ATA_XFER_LOGICAL_SECTORS above.
    cmd.dataSize = device->driveInfo.logicalBlockSize * sectorCount;
    cmd.taskFile.command = write ? ATA_WRITE_FPDMA_QUEUED : ATA_READ_FPDMA_QUEUED;
    set_Feature_16(cmd.taskFile, sectorCount);
    cmd.taskFile.countExt = priority_Bits(priority);
    cmd.taskFile.count = tag_Bits(ncqTag);
    set_Lba_48(cmd.taskFile, lba);
    cmd.taskFile.icc = icc;
    cmd.taskFile.deviceHead = static_cast<uint8_t>(ATA_DEVICE_LBA_MODE | (fua ? NCQ_DEVICE_FUA : 0));
    if (names_Command(device))
    {
        drev_printf("Sending ATA %s FPDMA Queued\n", write ? "Write" : "Read");
    }
    return send_And_Report(device, cmd, write ? "Write FPDMA Queued" : "Read FPDMA Queued");
}
} // namespace

// Base for the queued commands without data. Callers pass countExtValue ready-made because its
// meaning changes with the subcommand: priority bits for an abort, a count value for Set Features,
// the upper sector-count byte for Zeros Ext.
eReturnValues ata_NCQ_Non_Data(tDevice* device, uint8_t subcommand, uint16_t subcommandSpecific, uint8_t countExtValue,
                               uint8_t ncqTag, uint64_t lba, uint32_t aux)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = kind_For(aux, 0);
    set_Non_Data(cmd);
    cmd.taskFile.command = ATA_NCQ_NON_DATA;
    // The specific field is 12 bits wide and is split across both feature bytes: with subcommand 5
    // and 0xABC, feature becomes 0xC5 and featureExt 0xAB. Bits 15:12 are lost.
    cmd.taskFile.feature = static_cast<uint8_t>((subcommand & 0x0F) | ((subcommandSpecific & 0x0F) << 4));
    cmd.taskFile.featureExt = static_cast<uint8_t>(subcommandSpecific >> 4);
    cmd.taskFile.countExt = countExtValue;
    cmd.taskFile.count = tag_Bits(ncqTag);
    set_Lba_48(cmd.taskFile, lba);
    set_Aux(cmd.taskFile, aux);
    cmd.taskFile.deviceHead = ATA_DEVICE_LBA_MODE;
    if (names_Command(device))
    {
        drev_printf("Sending ATA NCQ Non Data, Subcommand %u\n", static_cast<unsigned>(subcommand));
    }
    return send_And_Report(device, cmd, "NCQ Non Data");
}

// The tag to abort travels in LBA 7:3, shifted like the command's own tag in count; aborting tag 3
// gives LBA 0x18. Only the low four bits of abortType survive.
eReturnValues ata_NCQ_Abort_NCQ_Queue(tDevice* device, uint8_t abortType, uint8_t priority, uint8_t ncqTag,
                                      uint8_t tagToAbort)
{
    return ata_NCQ_Non_Data(device, ATA_NCQ_ABORT_NCQ_QUEUE, static_cast<uint16_t>(abortType & 0x0F),
                            priority_Bits(priority), ncqTag, tag_Bits(tagToAbort), 0);
}

eReturnValues ata_NCQ_Deadline_Handling(tDevice* device, bool readDataNotContinue, bool writeDataNotContinue,
                                        uint8_t ncqTag)
{
    // Feature bit 5 is RDNC, bit 4 WDNC: bits 1 and 0 of the subcommand-specific field.
    const uint16_t specific = static_cast<uint16_t>((readDataNotContinue ? 0x2 : 0) | (writeDataNotContinue ? 0x1 : 0));
    return ata_NCQ_Non_Data(device, ATA_NCQ_DEADLINE_HANDLING, specific, 0, ncqTag, 0, 0);
}

eReturnValues ata_NCQ_Set_Features(tDevice* device, uint8_t setFeaturesSubcommand, uint8_t countValue,
                                   uint8_t lbaLowValue, uint8_t lbaMidValue, uint16_t lbaHighValue, uint8_t ncqTag)
{
    // The SET FEATURES subcommand goes to FEATURE 15:8, leaving feature bits 7:4 zero.
    const uint16_t specific = static_cast<uint16_t>(setFeaturesSubcommand) << 4;
    // lbaHighValue supplies LBA 27:16: 0x0123 puts 0x23 in bits 23:16 and 1 in bits 27:24, and its
    // top four bits are ignored. ata_Set_Features splits its own high value the same way.
    const uint64_t lba = static_cast<uint64_t>(lbaLowValue) | (static_cast<uint64_t>(lbaMidValue) << 8) |
                         (static_cast<uint64_t>(lbaHighValue & 0xFF) << 16) |
                         (static_cast<uint64_t>((lbaHighValue >> 8) & 0x0F) << 24);
    return ata_NCQ_Non_Data(device, ATA_NCQ_SET_FEATURES, specific, countValue, ncqTag, lba, 0);
}

eReturnValues ata_NCQ_Zeros_Ext(tDevice* device, uint16_t numberOfSectors, uint64_t lba, bool trim, uint8_t ncqTag)
{
    // The sector count is split: the low byte ends up in featureExt, after the base method shifts
    // it back by four, and the high byte in countExt. For 0x1234 specific is 0x340, so featureExt
    // is 0x34 and countExt 0x12.
    const uint16_t specific = static_cast<uint16_t>((numberOfSectors & 0xFF) << 4);
    return ata_NCQ_Non_Data(device, ATA_NCQ_ZERO_EXT, specific, static_cast<uint8_t>(numberOfSectors >> 8), ncqTag, lba,
                            trim ? 0x2 : 0);
}

eReturnValues ata_NCQ_Receive_FPDMA_Queued(tDevice* device, uint8_t subcommand, uint16_t pageCount, uint8_t priority,
                                           uint8_t ncqTag, uint64_t lba, uint32_t aux, uint8_t* ptrData)
{
    return fpdma_Queued_Subcommand(device, false, subcommand, pageCount, priority, ncqTag, lba, aux, ptrData);
}

eReturnValues ata_NCQ_Send_FPDMA_Queued(tDevice* device, uint8_t subcommand, uint16_t pageCount, uint8_t priority,
                                        uint8_t ncqTag, uint64_t lba, uint32_t aux, uint8_t* ptrData)
{
    return fpdma_Queued_Subcommand(device, true, subcommand, pageCount, priority, ncqTag, lba, aux, ptrData);
}

// Wraps the log read in a Receive FPDMA Queued. logFeature goes out in AUX 15:0, so a nonzero one
// switches the command to ATA_CMD_COMPLETE. dataSize should be a multiple of 512, as pages_Of
// rounds down.
eReturnValues ata_NCQ_Read_Log_DMA_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                       uint32_t dataSize, uint16_t logFeature, uint8_t priority, uint8_t ncqTag)
{
    return ata_NCQ_Receive_FPDMA_Queued(device, ATA_RECEIVE_FPDMA_READ_LOG_DMA_EXT, pages_Of(dataSize), priority,
                                        ncqTag, log_Page_Lba(logAddress, pageNumber), logFeature, ptrData);
}

// Trim is AUX bit 0, which also makes kind_For pick ATA_CMD_COMPLETE. The block in ptrData is sent
// as it stands, and the LBA is unused and stays 0.
eReturnValues ata_NCQ_Data_Set_Management(tDevice* device, bool trim, uint8_t* ptrData, uint32_t dataSize,
                                          uint8_t priority, uint8_t ncqTag)
{
    return ata_NCQ_Send_FPDMA_Queued(device, ATA_SEND_FPDMA_DATA_SET_MANAGEMENT, pages_Of(dataSize), priority, ncqTag,
                                     0, trim ? 1 : 0, ptrData);
}

eReturnValues ata_NCQ_Write_Log_DMA_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                        uint32_t dataSize, uint8_t priority, uint8_t ncqTag)
{
    return ata_NCQ_Send_FPDMA_Queued(device, ATA_SEND_FPDMA_WRITE_LOG_DMA_EXT, pages_Of(dataSize), priority, ncqTag,
                                     log_Page_Lba(logAddress, pageNumber), 0, ptrData);
}

eReturnValues ata_NCQ_Read_FPDMA_Queued(tDevice* device, bool fua, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount,
                                        uint8_t priority, uint8_t ncqTag, uint8_t icc)
{
    return fpdma_Queued_Rw(device, false, fua, lba, ptrData, sectorCount, priority, ncqTag, icc);
}

eReturnValues ata_NCQ_Write_FPDMA_Queued(tDevice* device, bool fua, uint64_t lba, uint8_t* ptrData,
                                         uint16_t sectorCount, uint8_t priority, uint8_t ncqTag, uint8_t icc)
{
    return fpdma_Queued_Rw(device, true, fua, lba, ptrData, sectorCount, priority, ncqTag, icc);
}
