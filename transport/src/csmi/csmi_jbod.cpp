// Ties a drive that was opened some other way to its phy behind the CSMI driver of its own
// descriptor, so its commands can go as CSMI pass-through.
#include <cstring>

#include "ata_names.h"
#include "bit_manip.h"
#include "csmi/csmi_device_internal.h"
#include "csmi/csmi_internal.h"
#include "memory_safety.h"

namespace
{
// What the lookups learn about the drive. The address and LUN count only once matched is true: a
// RAID entry that is turned down for its empty address can still leave its LUN here.
struct JbodMatch
{
    bool matched;
    uint8_t sasAddress[8];
    uint8_t sasLun[8];
};

// The RAID drive whose model and serial number contain the record's.
void match_In_RAID_Sets(tDevice* device, eKnownCSMIDriver driver, JbodMatch* match)
{
    csmiDeviceInfo* info = device->osInfo.csmiDeviceInfo;
    uint8_t raidInfo[csmi::RAID_INFO_LENGTH];
    // A driver that can't report RAID info leaves match untouched, so the setup goes on to probe
    // the phys instead.
    if (csmi_Get_RAID_Info(info->fd, 0, raidInfo, device->verbosity) != SUCCESS)
    {
        return;
    }
    const uint8_t* ri = raidInfo + csmi::IOCTL_HEADER_LENGTH;
    const uint32_t sets = get_Le32(ri + csmi::RI_NUMBER_OF_SETS);
    const uint32_t maxDrives = get_Le32(ri + csmi::RI_MAX_DRIVES_PER_SET);
    // One size serves every set because it comes from the largest drive count per set. For 4
    // drives that is 192 + 136 x 4 = 736 bytes.
    const uint32_t length = csmi_RAID_Config_Length(maxDrives);
    for (uint32_t set = 0; set < sets && !match->matched; ++set)
    {
        uint8_t* config = static_cast<uint8_t*>(safe_calloc(length, 1));
        if (config == nullptr)
        {
            // A failed allocation gives up this set only; the next one is still tried.
            continue;
        }
        if (csmi_Get_RAID_Config(info->fd, 0, config, length, set, 0, device->verbosity) == SUCCESS)
        {
            const uint8_t* body = config + csmi::IOCTL_HEADER_LENGTH;
            // The count byte can hold a code instead of a count, so it goes through the limit
            // function, with the set maximum and the buffer length, before it bounds the loop.
            const uint32_t drives = csmi_Config_Drive_Limit(body[csmi::RC_DRIVE_COUNT], maxDrives, length);
            const bool skip =
                csmi_Skip_By_Data_Type(info->csmiMajorRevision, info->csmiMinorRevision, body[csmi::RC_DATA_TYPE]);
            for (uint32_t d = 0; d < drives && !match->matched && !skip; ++d)
            {
                // Entries lie back to back: entry 2 starts at 36 + 136 x 2 = 308 in the body,
                // which is byte 328 of the buffer.
                const uint8_t* drive = body + csmi::RC_DRIVES + csmi::RD_ENTRY_LENGTH * d;
                // The fields are fixed width and may fill all their bytes, so the extra zero byte
                // ends the string.
                char model[csmi::RD_MODEL_LENGTH + 1] = {};
                char serial[csmi::RD_SERIAL_LENGTH + 1] = {};
                std::memcpy(model, drive + csmi::RD_MODEL, csmi::RD_MODEL_LENGTH);
                std::memcpy(serial, drive + csmi::RD_SERIAL, csmi::RD_SERIAL_LENGTH);
                if (!csmi_Text_Contains(model, device->driveInfo.modelNumber) ||
                    !csmi_Text_Contains(serial, device->driveInfo.serialNumber))
                {
                    continue;
                }
                std::memcpy(match->sasAddress, drive + csmi::RD_SAS_ADDRESS, 8);
                std::memcpy(match->sasLun, drive + csmi::RD_SAS_LUN, 8);
                // The setup finds the phy by this address, so unless the driver is Intel's an
                // entry with an empty address is not accepted and the search moves on to the next
                // drive.
                match->matched = is_Intel_Driver(driver) || !is_Empty(match->sasAddress, 8);
            }
        }
        safe_free_csmi_raid_config(&config);
    }
}

// Whether the drive on the phy the record now addresses is the record's own drive.
bool probe_Is_Same_Drive(tDevice* device)
{
    const csmiDeviceInfo* info = device->osInfo.csmiDeviceInfo;
    csmiProbeAnswer answer = {};
    // SATA and STP are tested first, so a phy that also reports SSP is probed with IDENTIFY alone.
    if ((info->portProtocol & (CSMI_PROTOCOL_SATA | CSMI_PROTOCOL_STP)) != 0)
    {
        csmi_Probe_Identify(device, ATA_IDENTIFY_DEVICE, &answer);
        // Blank text is turned down before the comparison, otherwise a blank answer would equal a
        // record whose model or serial number is blank too.
        return answer.answered && answer.model[0] != '\0' && answer.serial[0] != '\0' &&
               std::strcmp(answer.model, device->driveInfo.modelNumber) == 0 &&
               std::strcmp(answer.serial, device->driveInfo.serialNumber) == 0;
    }
    if ((info->portProtocol & CSMI_PROTOCOL_SSP) != 0)
    {
        csmi_Probe_Inquiry(device, &answer);
        // Many drives can share vendor and product, so these only rule a drive out early; the unit
        // serial number below decides.
        if (!answer.answered || std::strcmp(answer.vendor, device->driveInfo.t10VendorId) != 0 ||
            std::strcmp(answer.product, device->driveInfo.modelNumber) != 0)
        {
            return false;
        }
        char serial[93] = {};
        return csmi_Probe_Unit_Serial(device, serial) && serial[0] != '\0' &&
               std::strcmp(serial, device->driveInfo.serialNumber) == 0;
    }
    return false;
}
} // namespace

// Allocates the CSMI record, fills it from the driver's answers and then looks for the drive's
// phy. The SAS address comes from the driver's device address query or else from the RAID sets,
// and the phy is found by comparing addresses. With neither, each attached phy is probed until one
// answers as this drive. On success the record stays on the device; a failure after the allocation
// frees it and returns NOT_SUPPORTED.
eReturnValues jbod_Setup_CSMI_Info(int /*unused*/, tDevice* device, uint8_t controllerNumber, uint8_t hostIndex,
                                   uint8_t pathId, uint8_t targetId, uint8_t lun)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    csmiDeviceInfo* info = static_cast<csmiDeviceInfo*>(safe_calloc(1, sizeof(csmiDeviceInfo)));
    if (info == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // The record is attached before it is filled because the RAID lookup and the probes reach it
    // through the device.
    device->osInfo.csmiDeviceInfo = info;
    info->fd = device->osInfo.fd;
    info->controllerNumber = controllerNumber;
    info->csmiDeviceInfoValid = true;
    uint8_t driverInfo[csmi::DRIVER_INFO_LENGTH];
    uint8_t config[csmi::CNTLR_CONFIG_LENGTH];
    uint8_t status[csmi::CNTLR_STATUS_LENGTH];
    if (csmi_Get_Basic_Info(info->fd, 0, driverInfo, config, status, device->verbosity) != 0)
    {
        safe_free_csmi_dev_info(&device->osInfo.csmiDeviceInfo);
        return NOT_SUPPORTED;
    }
    const uint8_t* di = driverInfo + csmi::IOCTL_HEADER_LENGTH;
    info->csmiMajorRevision = static_cast<uint16_t>(get_Le(di + csmi::DI_CSMI_MAJOR, 2));
    info->csmiMinorRevision = static_cast<uint16_t>(get_Le(di + csmi::DI_CSMI_MINOR, 2));
    info->controllerFlags = get_Le32(config + csmi::IOCTL_HEADER_LENGTH + csmi::CC_FLAGS);
    info->setupLun = lun;
    info->hostIndex = hostIndex;
    info->pathId = pathId;
    info->targetId = targetId;
    info->lun = lun;
    info->scsiAddressValid = true;
    char driverName[csmi::DI_NAME_LENGTH + 1] = {};
    csmi_Driver_Name(driverInfo, driverName);
    // The driver type has to be known before the lookups: it decides whether the address query is
    // made and which RAID entries are accepted.
    info->knownDriver = get_Known_CSMI_Driver_Type(driverName);

    JbodMatch match = {};
    if (info->knownDriver != CSMI_DRIVER_HPCISS)
    {
        uint8_t address[csmi::DEVICE_ADDRESS_LENGTH];
        if (csmi_Get_Device_Address(info->fd, info->controllerNumber, address, hostIndex, pathId, targetId, lun,
                                    device->verbosity) == SUCCESS)
        {
            std::memcpy(match.sasAddress, address + csmi::IOCTL_HEADER_LENGTH + csmi::DA_SAS_ADDRESS, 8);
            std::memcpy(match.sasLun, address + csmi::IOCTL_HEADER_LENGTH + csmi::DA_SAS_LUN, 8);
            match.matched = true;
        }
    }
    // The RAID sets are read only when the address query gave nothing and the controller flags
    // report RAID support; otherwise an unmatched drive goes straight to probing.
    if (!match.matched && (info->controllerFlags &
                           (CSMI_CONTROLLER_SAS_RAID | CSMI_CONTROLLER_SATA_RAID | CSMI_CONTROLLER_SMART_ARRAY)) != 0)
    {
        match_In_RAID_Sets(device, info->knownDriver, &match);
    }
    if (match.matched)
    {
        std::memcpy(info->sasAddress, match.sasAddress, 8);
        std::memcpy(info->sasLUN, match.sasLun, 8);
    }

    uint8_t phyInfo[csmi::PHY_INFO_LENGTH] = {};
    if (csmi_Get_Phy_Info(info->fd, info->controllerNumber, phyInfo, device->verbosity) != SUCCESS)
    {
        safe_free_csmi_dev_info(&device->osInfo.csmiDeviceInfo);
        return NOT_SUPPORTED;
    }
    const uint32_t phys = csmi_Number_Of_Phys(phyInfo);
    bool found = false;
    uint32_t attachedSeen = 0;
    // The reported count limits attached phys, not table slots, so empty slots don't use it up.
    // With a count of 4 and only slots 0 and 6 attached, slot 6 is still reached, and the scan
    // ends at slot 32 if nothing is found.
    for (uint32_t n = 0; n < csmi::PI_MAX_PHYS && !found && attachedSeen < phys; ++n)
    {
        const uint8_t* entry = csmi_Phy_Entry(phyInfo, n);
        const uint8_t* attached = entry + csmi::PE_ATTACHED;
        if (attached[csmi::ID_DEVICE_TYPE] == csmi::DEVICE_TYPE_NONE)
        {
            continue;
        }
        ++attachedSeen;
        if (match.matched)
        {
            // A known address settles the match without sending the drive a command. If no
            // attached phy has it, the setup fails and does not fall back to probing.
            if (std::memcmp(attached + csmi::ID_SAS_ADDRESS, info->sasAddress, 8) == 0)
            {
                info->portIdentifier = entry[csmi::PE_PORT];
                info->phyIdentifier = attached[csmi::ID_PHY];
                info->portProtocol = attached[csmi::ID_TARGET_PROTOCOL];
                found = true;
            }
            continue;
        }
        // The probe addresses whatever the record holds, so these fields must be set before it
        // runs. A rejected phy's values are overwritten by the next one, and the LUN stays zero
        // from the allocation.
        info->portIdentifier = entry[csmi::PE_PORT];
        info->phyIdentifier = attached[csmi::ID_PHY];
        info->portProtocol = attached[csmi::ID_TARGET_PROTOCOL];
        std::memcpy(info->sasAddress, attached + csmi::ID_SAS_ADDRESS, 8);
        found = probe_Is_Same_Drive(device);
    }
    if (!found)
    {
        safe_free_csmi_dev_info(&device->osInfo.csmiDeviceInfo);
        return NOT_SUPPORTED;
    }
    return SUCCESS;
}
