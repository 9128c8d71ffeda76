// Repair of one unreadable LBA: its whole physical sector is read one logical sector at a time,
// written back with zeros only where a sector could not be read, and verified; a sector that
// reads and verifies is left alone. SCSI drives that do not reallocate by themselves get
// REASSIGN BLOCKS for what the rewrite did not mend.
#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <vector>

#include "device_utils.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "lba_io.h"
#include "output_sink.h"
#include "scsi_cmds_block.h"
#include "scsi_cmds_pages.h"
#include "scsi_helper.h"
#include "sector_repair.h"

using namespace health;

namespace
{
// The commands one repair uses: the interface's own, or ATA commands through the pass-through.
struct sectorCommands
{
    eReturnValues (*read)(tDevice*, uint64_t, bool, uint8_t*, uint32_t);
    eReturnValues (*write)(tDevice*, uint64_t, bool, uint8_t*, uint32_t);
    eReturnValues (*flush)(tDevice*);
    eReturnValues (*verify)(tDevice*, uint64_t, uint32_t);
};
const sectorCommands interfaceCommands = {read_LBA, write_LBA, flush_Cache, verify_LBA};
const sectorCommands ataCommands = {ata_Read, ata_Write, ata_Flush_Cache_Command, ata_Read_Verify};

struct sectorShape
{
    uint32_t logicalBytes;
    uint32_t perPhysical;
};

sectorShape shape_Of(const tDevice* device, bool bridgedAta)
{
    uint32_t logical = device->driveInfo.logicalBlockSize;
    uint32_t physical = device->driveInfo.physicalBlockSize;
    if (bridgedAta && device->driveInfo.bridgeChildInfo.logicalBlockSize != 0)
    {
        logical = device->driveInfo.bridgeChildInfo.logicalBlockSize;
        physical = device->driveInfo.bridgeChildInfo.physicalBlockSize;
    }
    if (logical == 0)
    {
        logical = 512;
    }
    const uint32_t perPhysical = physical > logical ? physical / logical : 1;
    return sectorShape{logical, perPhysical};
}

// Reads the physical sector one logical sector at a time into `sector`; a sector that cannot be
// read stays zero. SUCCESS when every sector read, FAILURE when some did not, or the failure that
// stopped the reading (anything but a read failure: nothing may be written then).
eReturnValues read_Sector(tDevice* device, const sectorCommands& commands, uint64_t lba, const sectorShape& shape,
                          uint8_t* sector)
{
    commandBuffer one = lba_Block(device, shape.logicalBytes);
    if (!one.ok())
    {
        return MEMORY_FAILURE;
    }
    eReturnValues result = SUCCESS;
    for (uint32_t i = 0; i < shape.perPhysical; ++i)
    {
        std::memset(one.get(), 0, shape.logicalBytes);
        const eReturnValues read = commands.read(device, lba + i, false, one.get(), shape.logicalBytes);
        if (read == SUCCESS)
        {
            std::memcpy(sector + static_cast<size_t>(i) * shape.logicalBytes, one.get(), shape.logicalBytes);
        }
        else if (read == FAILURE)
        {
            result = FAILURE;
        }
        else
        {
            return read;
        }
    }
    return result;
}

// The parameter list of REASSIGN BLOCKS for these LBAs (ascending); longLba for 8-byte descriptors.
std::vector<uint8_t> reassign_List(const std::vector<uint64_t>& lbas, bool longLba)
{
    const size_t descriptor = longLba ? REASSIGN_LONG_DESCRIPTOR : REASSIGN_SHORT_DESCRIPTOR;
    const size_t length = descriptor * lbas.size();
    std::vector<uint8_t> list(REASSIGN_HEADER_BYTES + length, 0);
    list[2] = static_cast<uint8_t>(length >> 8);
    list[3] = static_cast<uint8_t>(length);
    size_t at = REASSIGN_HEADER_BYTES;
    for (uint64_t lba : lbas)
    {
        for (size_t byte = 0; byte < descriptor; ++byte)
        {
            list[at + byte] = static_cast<uint8_t>(lba >> (8 * (descriptor - 1 - byte)));
        }
        at += descriptor;
    }
    return list;
}

// What the sense data of a refused REASSIGN BLOCKS lets the next attempt send: the LBAs the drive
// did not reassign, plus a further defective LBA it names. False when it names nothing usable.
bool next_Reassign_List(tDevice* device, std::vector<uint64_t>& lbas)
{
    senseFields fields = {};
    get_Sense_Data_Fields(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    if (!fields.validStructure || fields.senseKey != SENSE_KEY_MEDIUM_ERROR)
    {
        return false;
    }
    const uint64_t maxLba = device->driveInfo.maxLba;
    const uint64_t low32 = fields.fixedFormat ? 0xFFFFFFFFULL : UINT64_MAX;
    const uint64_t further = fields.information & low32;
    if (fields.valid && further > maxLba)
    {
        return false; // a defect the drive cannot have: nothing more to send
    }
    bool changed = false;
    const uint64_t firstNotReassigned = fields.commandSpecificInformation & low32;
    if (firstNotReassigned <= maxLba)
    {
        // Those below it are reassigned already.
        lbas.erase(std::remove_if(lbas.begin(), lbas.end(), [&](uint64_t lba) { return lba < firstNotReassigned; }),
                   lbas.end());
        changed = true;
    }
    if (fields.valid)
    {
        // The drive named this block: it is sent as named.
        if (std::find(lbas.begin(), lbas.end(), further) == lbas.end())
        {
            lbas.push_back(further);
            std::sort(lbas.begin(), lbas.end());
        }
        changed = true;
    }
    return changed && !lbas.empty();
}

eReturnValues reassign_Sector(tDevice* device, uint64_t lba, uint32_t perPhysical)
{
    std::vector<uint64_t> lbas;
    for (uint32_t i = 0; i < perPhysical; ++i)
    {
        lbas.push_back(lba + i);
    }
    eReturnValues result = FAILURE;
    for (unsigned attempt = 0; attempt < REASSIGN_ATTEMPTS; ++attempt)
    {
        const bool longLba = lbas.back() > REASSIGN_SHORT_LBA_LIMIT;
        std::vector<uint8_t> list = reassign_List(lbas, longLba);
        commandBuffer data(device, list.size());
        if (!data.ok())
        {
            return MEMORY_FAILURE;
        }
        std::memcpy(data.get(), list.data(), list.size());
        result = scsi_Reassign_Blocks(device, longLba, false, static_cast<uint32_t>(list.size()), data.get());
        if (result == SUCCESS || !next_Reassign_List(device, lbas))
        {
            break;
        }
    }
    if (result == SUCCESS)
    {
        result = verify_LBA(device, lba, perPhysical);
    }
    return result;
}

uint32_t status_Of(eReturnValues result)
{
    switch (result)
    {
    case SUCCESS:
        return REPAIRED;
    case FAILURE:
        return REPAIR_FAILED;
    case PERMISSION_DENIED:
        return REPAIR_ACCESS_DENIED;
    default:
        return NOT_REPAIRED;
    }
}

eReturnValues repair_Once(tDevice* device, badLBAEntry* entry, bool forcePassthrough, bool arre)
{
    const eDeviceKind type = device->driveInfo.driveType;
    const bool ataPassthrough = forcePassthrough && (type == ATA_DRIVE || type == ATAPI_DRIVE);
    const bool bridged = device->driveInfo.interfaceType != IDE_INTERFACE;
    const sectorShape shape = shape_Of(device, ataPassthrough && bridged);
    const sectorCommands& commands = ataPassthrough ? ataCommands : interfaceCommands;
    const uint32_t bytes = shape.logicalBytes * shape.perPhysical;
    commandBuffer sector = lba_Block(device, bytes);
    if (!sector.ok())
    {
        return MEMORY_FAILURE;
    }
    entry->lba = align_LBA(device, entry->lba);
    entry->repairStatus = NOT_REPAIRED;
    if (device->verbosity >= VERBOSITY_DEFAULT)
    {
        drev_printf("\n\tAttempting repair on LBA %" PRIu64 " (aligned)", entry->lba);
    }
    eReturnValues result = read_Sector(device, commands, entry->lba, shape, sector.get());
    if (result == SUCCESS)
    {
        result = commands.verify(device, entry->lba, shape.perPhysical);
    }
    if (result == FAILURE)
    {
        // Written back as read, with zeros where the drive could not read.
        result = commands.write(device, entry->lba, false, sector.get(), bytes);
        if (result == SUCCESS)
        {
            result = commands.flush(device);
        }
        if (result == SUCCESS)
        {
            result = commands.verify(device, entry->lba, shape.perPhysical);
        }
        if (result != SUCCESS && !ataPassthrough && !arre && type != NVME_DRIVE && result != PERMISSION_DENIED)
        {
            result = reassign_Sector(device, entry->lba, shape.perPhysical);
        }
    }
    entry->repairStatus = status_Of(result);
    if (device->verbosity >= VERBOSITY_DEFAULT)
    {
        drev_printf("...");
        drev_printf("%s\n", result == SUCCESS             ? "repaired!"
                            : result == PERMISSION_DENIED ? "access denied!"
                                                          : "failed!");
    }
    return result;
}
} // namespace

eReturnValues get_Automatic_Reallocation_Support(tDevice* device, bool* automaticReadReallocationEnabled,
                                                 bool* automaticWriteReallocationEnabled)
{
    bool arre = false;
    bool awre = false;
    eReturnValues result = NOT_SUPPORTED;
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        arre = true;
        result = SUCCESS;
        break;
    case NVME_DRIVE:
        arre = true;
        awre = true;
        result = SUCCESS;
        break;
    default:
    {
        commandBuffer page(device, MODE_SENSE_10_BYTES);
        if (!page.ok())
        {
            return MEMORY_FAILURE;
        }
        size_t header = MODE_HEADER_10_BYTES;
        if (scsi_Mode_Sense_10(device, MODE_PAGE_READ_WRITE_ERROR_RECOVERY, MODE_SENSE_10_BYTES, 0, true, false,
                               SCSI_PAGE_CONTROL_CURRENT, page.get()) != SUCCESS)
        {
            std::memset(page.get(), 0, page.size());
            header = MODE_HEADER_6_BYTES;
            if (scsi_Mode_Sense_6(device, MODE_PAGE_READ_WRITE_ERROR_RECOVERY, MODE_SENSE_6_BYTES, 0, true,
                                  SCSI_PAGE_CONTROL_CURRENT, page.get()) != SUCCESS)
            {
                break;
            }
        }
        if ((page[header] & 0x3F) == MODE_PAGE_READ_WRITE_ERROR_RECOVERY && page[header + 1] == RW_RECOVERY_PAGE_LENGTH)
        {
            awre = (page[header + RW_RECOVERY_FLAGS] & RW_RECOVERY_AWRE) != 0;
            arre = (page[header + RW_RECOVERY_FLAGS] & RW_RECOVERY_ARRE) != 0;
            result = SUCCESS;
        }
        break;
    }
    }
    if (automaticReadReallocationEnabled != nullptr)
    {
        *automaticReadReallocationEnabled = arre;
    }
    if (automaticWriteReallocationEnabled != nullptr)
    {
        *automaticWriteReallocationEnabled = awre;
    }
    return result;
}

eReturnValues repair_LBA(tDevice* device, badLBAEntry* lba, bool forcePassthroughCommand,
                         bool automaticReadReallocationEnabled, bool automaticWriteReallocationEnabled)
{
    (void)automaticWriteReallocationEnabled; // every sector is read before anything is written
    if (device == nullptr || lba == nullptr)
    {
        return BAD_PARAMETER;
    }
    eReturnValues result = repair_Once(device, lba, forcePassthroughCommand, automaticReadReallocationEnabled);
    if (result == PERMISSION_DENIED && !forcePassthroughCommand && device->driveInfo.interfaceType != IDE_INTERFACE &&
        device->driveInfo.driveType == ATA_DRIVE && !is_Sector_Size_Emulation_Active(device))
    {
        if (device->verbosity >= VERBOSITY_DEFAULT)
        {
            drev_printf("\tAttempting SAT ATA Pass-through command for repair...");
        }
        result = repair_Once(device, lba, true, automaticReadReallocationEnabled);
    }
    return result;
}
