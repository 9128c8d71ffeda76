// Changing the logical sector size of a drive: SET SECTOR CONFIGURATION EXT on ATA drives (with
// the maker's quick format as recovery when the drive lost the feature), a fast FORMAT UNIT on
// SCSI drives.
#include "format.h"

#include <initializer_list>

#include "ata_cmds_zone.h"
#include "ata_identify.h"
#include "device_utils.h"
#include "health/health_helpers.h"
#include "lba_io.h"
#include "maker_family.h"
#include "output_sink.h"
#include "sg_helper.h"
#include "sleep.h"
#include "vornake_operations.h"

namespace
{
// Changes a drive's logical sector size and wipes the old partition tables on the way.
// set_Sector_Configuration_With_Force first checks support and, for ATA, looks up the descriptor
// for the size, while nothing on the drive has changed yet. It then locks and unmounts the drive,
// clears the first and last block, and hands over to the ATA or SCSI routine. The ATA routine
// reads the drive's identity again after the command and may run the maker's quick format as
// recovery. The SCSI routine passes the work to run_Format_Unit.
void print_Lines(const tDevice* device, std::initializer_list<const char*> lines)
{
    if (!health::verbose(device))
        return;
    for (const char* line : lines)
        drev_printf("%s\n", line);
}

// Zeroes LBA 0 and the last LBA, where the partition tables live.
void clear_Partition_Tables(tDevice* device)
{
    const health::commandBuffer block = health::lba_Block(device, device->driveInfo.logicalBlockSize);
    bool cleared = block.ok() && device->driveInfo.logicalBlockSize != 0;
    if (cleared)
    {
        // Each result is stored before the two are combined, so the last block is written even if
        // the first write failed.
        const bool first = write_LBA(device, 0, false, block.get(), device->driveInfo.logicalBlockSize) == SUCCESS;
        const bool last = write_LBA(device, device->driveInfo.maxLba, false, block.get(),
                                    device->driveInfo.logicalBlockSize) == SUCCESS;
        cleared = first && last;
    }
    // A failure here only warns; the caller still goes on with the sector size change.
    if (!cleared)
        print_Lines(device, {"WARNING: Unable to erase MBR. If unable to write a partition after this operation, erase "
                             "the first sector of the device",
                             "         and the last sector (max LBA) then try creating new partitions again."});
}

// The Sector Configuration descriptor of the requested size, looked up before anything changes.
struct sectorChoice
{
    // Stays SUCCESS for drives that are not ATA, since no descriptor is looked up for them.
    eReturnValues mapped = SUCCESS;
    uint16_t check = 0;
    uint8_t index = 0;
};

// The returned value is that of the lookup or of the command; the recovery below never changes it.
eReturnValues ata_Set_Sector_Size(tDevice* device, const sectorChoice& choice, bool force)
{
    eReturnValues result = choice.mapped;
    // With force, a failed lookup gets this far. The command is then skipped, as there is no valid
    // check code to send, but the steps after it still run.
    if (result == SUCCESS)
        result = ata_Set_Sector_Configuration_Ext(device, choice.check, choice.index);
    delay_Seconds(1);
    // The record still describes the drive as it was before the command, so it is filled again
    // before support is tested.
    fill_In_ATA_Drive_Info(device);
    const bool stillSupported = is_Set_Sector_Configuration_Supported(device);
    // With force, the recovery branch is entered even though the drive still reports the feature.
    if (stillSupported && !force)
        return result;
    if (!stillSupported)
        print_Lines(device, {"ERROR: The device was reset during sector size change. Device may not be usable!"});
    // The quick format is meant for the maker's hard drives, so other makers' drives and SSDs get
    // no recovery attempt.
    if (is_Vornake_Family(device) == VORNAKE && !is_SSD(device))
    {
        print_Lines(device, {"Attempting Vornake quick format to recover the device."});
        if (vornake_Quick_Format(device) != SUCCESS)
            print_Lines(device, {"WARNING: Vornake quick format did not complete successfully!"});
        fill_In_ATA_Drive_Info(device);
        if (!is_Set_Sector_Configuration_Supported(device))
            print_Lines(device, {"ERROR: Quick format did not recover the device. The device may not be usable!"});
        else
            print_Lines(device,
                        {"Vornake quick format successfully recovered the device!",
                         "If sector size change is attempted again, format only single disks at a time,",
                         "disable all background software, disable any management hardware or software, and then",
                         "try again if the sector size is not correct."});
    }
    return result;
}

eReturnValues scsi_Set_Sector_Size(tDevice* device, uint32_t size)
{
    // The request holds the size in 16 bits; without this test 65536 would be cut to 0.
    if (size > UINT16_MAX)
        return BAD_PARAMETER;
    formatUnitParameters request = {};
    // The type depends on whether one size divides the other: going from 512 to 4096 gives type 1,
    // from 512 to 520 gives type 2.
    request.formatType = is_Requested_Sector_Size_Multiple(device, size) ? 1 : 2;
    request.defaultFormat = true;
    request.currentBlockSize = false;
    request.newBlockSize = static_cast<uint16_t>(size);
    return run_Format_Unit(device, request, true);
}
} // namespace

eReturnValues set_Sector_Configuration(tDevice* device, uint32_t requestedLogicalSectorSize)
{
    return set_Sector_Configuration_With_Force(device, requestedLogicalSectorSize, false);
}

// Force lets the run continue past a missing feature and past a size that the drive does not list.
// The partition tables are cleared in those cases too.
eReturnValues set_Sector_Configuration_With_Force(tDevice* device, uint32_t requestedLogicalSectorSize, bool force)
{
    if (!is_Set_Sector_Configuration_Supported(device) && !force)
        return NOT_SUPPORTED;
    // A size the drive does not list is refused before the partition tables are cleared.
    sectorChoice choice;
    const bool ata = device->driveInfo.driveType == ATA_DRIVE;
    if (ata)
    {
        choice.mapped =
            ata_Map_Sector_Size_To_Descriptor_Check(device, requestedLogicalSectorSize, &choice.check, &choice.index);
        if (choice.mapped != SUCCESS && !force)
            return choice.mapped;
    }
    print_Lines(
        device,
        {"Setting the drive sector size quickly.", "This command may appear to hang the utiliy. Do NOT interrupt this",
         "command for at least 1 hour if it appears hung. The drive is busy",
         "performing the sector size change and is not able to indicate its", "progress during this time.",
         "This often only takes a few minutes to complete and return completion",
         "of this command to the utility but in some cases it may take this full",
         "hour before the drive is ready to use.",
         "After this command has completed successfully the drive is ready to", "read and write data.",
         "Be aware that the drive may begin performing vendor unique background",
         "activity which may prevent idle and standby timers from taking affect",
         "until the background activity has completed.",
         "If this command takes an hour or the command reports a failure due to",
         "interruption by the system with a reset, recovery will be attempted",
         "automatically. You may attempt to run this command again if recovery", "does not appear successfull."});
    // The order matters: file systems are unmounted before their partition tables are overwritten,
    // and the lock is held until the size change and a possible recovery are over.
    os_Lock_Device(device);
    os_Unmount_File_Systems_On_Device(device);
    clear_Partition_Tables(device);
    const eReturnValues result =
        ata ? ata_Set_Sector_Size(device, choice, force) : scsi_Set_Sector_Size(device, requestedLogicalSectorSize);
    os_Unlock_Device(device);
    // The system's view of the disk dates from before the wipe, so it is refreshed whether or not
    // the change succeeded.
    os_Update_File_System_Cache(device);
    return result;
}
