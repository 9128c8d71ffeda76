// Whether a drive can write same over a range: SCT write same (ATA), the WRITE SAME (16) and
// (10) operation codes by REPORT SUPPORTED OPERATION CODES or CmdDt INQUIRY (SCSI), and the
// Block Limits page's MAXIMUM WRITE SAME LENGTH and WSNZ.
#include "writesame.h"

#include "ata_names.h"
#include "erase/erase_names.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using namespace erase_names;

namespace
{
constexpr uint32_t OPCODE_ANSWER_BYTES = 20;
constexpr uint32_t CMDDT_ANSWER_BYTES = 22;
constexpr uint8_t SCSI_VERSION_NONE = 1;
constexpr uint8_t SCSI_VERSION_SCSI_2 = 2;
constexpr uint8_t SCSI_VERSION_SPC_2 = 4;
constexpr uint64_t WRITE_SAME_16_MAX_BLOCKS = 0xFFFFFFFFULL;
constexpr uint64_t WRITE_SAME_10_MAX_BLOCKS = 0xFFFFULL;

// The support value (byte 1 bits 2:0) of one operation code; false when the query failed.
bool opcode_Support(tDevice* device, const health::commandBuffer& answer, uint8_t opcode, uint8_t& value)
{
    answer.zero();
    eReturnValues result = FAILURE;
    if (device->driveInfo.scsiVersion > SCSI_VERSION_SPC_2)
        result = scsi_Report_Supported_Operation_Codes(device, false, RSOC_ONE_COMMAND, opcode, 0, OPCODE_ANSWER_BYTES,
                                                       answer.get());
    else
        result = scsi_Inquiry(device, answer.get(), CMDDT_ANSWER_BYTES, opcode, false, true);
    if (result != SUCCESS)
        return false;
    value = answer[1] & RSOC_SUPPORT_MASK;
    return true;
}

bool scsi_Write_Same_Opcodes(tDevice* device, uint64_t* maximum)
{
    health::commandBuffer answer(device,
                                 OPCODE_ANSWER_BYTES > CMDDT_ANSWER_BYTES ? OPCODE_ANSWER_BYTES : CMDDT_ANSWER_BYTES);
    if (!answer.ok())
    {
        drev_perror("Error allocating memory to check write same support");
        return false;
    }
    uint8_t value16 = 0;
    uint8_t value10 = 0;
    const bool supports16 =
        opcode_Support(device, answer, SCSI_OP_WRITE_SAME_16, value16) && value16 == RSOC_SUPPORTED_STANDARD;
    const bool supports10 =
        opcode_Support(device, answer, SCSI_OP_WRITE_SAME_10, value10) && value10 == RSOC_SUPPORTED_STANDARD;
    if (maximum != nullptr)
        *maximum = supports16 ? WRITE_SAME_16_MAX_BLOCKS : (supports10 ? WRITE_SAME_10_MAX_BLOCKS : 0);
    return supports16 || supports10;
}

// The Block Limits page decides for a range; `supported` is left alone without a full page.
void apply_Block_Limits(tDevice* device, uint64_t range, uint64_t* maximum, bool& supported)
{
    health::commandBuffer page(device, BLOCK_LIMITS_PAGE_BYTES);
    if (!page.ok())
    {
        drev_perror("Error allocating memory to check block limits VPD page");
        supported = false;
        return;
    }
    if (scsi_Inquiry(device, page.get(), BLOCK_LIMITS_PAGE_BYTES, VPD_BLOCK_LIMITS, true, false) != SUCCESS ||
        health::be16(page.get() + 2) < BLOCK_LIMITS_FULL_LENGTH)
        return;
    const bool wsnz = (page[BLOCK_LIMITS_WSNZ] & 0x01) != 0;
    const uint64_t limit = static_cast<uint64_t>(health::be32(page.get() + BLOCK_LIMITS_MAX_WRITE_SAME)) << 32 |
                           health::be32(page.get() + BLOCK_LIMITS_MAX_WRITE_SAME + 4);
    // 0 reports no limit of the drive's own: the command's field is then the limit.
    if (limit != 0)
        *maximum = limit;
    if (limit >= range)
        supported = supported && !(limit > WRITE_SAME_16_MAX_BLOCKS && wsnz);
    else
        supported = supported && limit == 0 && !wsnz;
}
} // namespace

bool is_Write_Same_Supported(tDevice* device, uint64_t startingLBA, uint64_t requestedNumberOfLogicalBlocks,
                             uint64_t* maxNumberOfLogicalBlocksPerCommand)
{
    (void)startingLBA;
    if (device == nullptr)
        return false;
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        if (!health::identify_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_WRITE_SAME))
            return false;
        if (maxNumberOfLogicalBlocksPerCommand != nullptr)
            *maxNumberOfLogicalBlocksPerCommand = device->driveInfo.maxLba + 1;
        return true;
    }
    if (device->driveInfo.driveType != SCSI_DRIVE || device->driveInfo.scsiVersion <= SCSI_VERSION_NONE)
        return false;
    bool supported = false;
    if (device->driveInfo.scsiVersion == SCSI_VERSION_SCSI_2)
    {
        supported = true;
        if (maxNumberOfLogicalBlocksPerCommand != nullptr)
            *maxNumberOfLogicalBlocksPerCommand = WRITE_SAME_10_MAX_BLOCKS;
    }
    else
    {
        supported = scsi_Write_Same_Opcodes(device, maxNumberOfLogicalBlocksPerCommand);
    }
    // A limit of the Block Limits page narrows what the operation codes allow; it never adds a
    // command the drive does not have.
    if (device->driveInfo.scsiVersion >= SCSI_VERSION_SPC_2 && maxNumberOfLogicalBlocksPerCommand != nullptr)
        apply_Block_Limits(device, requestedNumberOfLogicalBlocks, maxNumberOfLogicalBlocksPerCommand, supported);
    return supported;
}
