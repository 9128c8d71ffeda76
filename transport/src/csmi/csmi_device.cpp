// A drive behind a CSMI driver as a device record: "csmi:" handles, the open by handle, the
// close and the printer of the record's CSMI block.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "bit_manip.h"
#include "cmds.h"
#include "csmi/csmi_device_internal.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "csmi/sata_helper_func.h"
#include "memory_safety.h"
#include "os_interface.h"
#include "output_sink.h"

namespace
{
// An unsigned decimal number at *text; false when no digit is read or it overflows.
bool read_Number(const char*& text, uint32_t* value)
{
    // strtoul would accept leading blanks and a sign, so the first character must be a digit; "-1"
    // is refused here instead of wrapping to a large number.
    if (*text < '0' || *text > '9')
    {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long number = std::strtoul(text, &end, 10);
    // Where unsigned long has 64 bits, ERANGE alone would let through values that do not fit:
    // 4294967295 passes, 4294967296 is refused by the comparison.
    if (errno == ERANGE || number > UINT32_MAX || end == text)
    {
        return false;
    }
    *value = static_cast<uint32_t>(number);
    // The position moves only on success and then stands on the first character after the digits,
    // where skip_Separator continues.
    text = end;
    return true;
}

// Skips the one separator after a number; false at the end of the text.
bool skip_Separator(const char*& text)
{
    // Stepping over the terminator would send the next read past the end of the string, so an
    // ended text means that a field is missing.
    if (*text == '\0')
    {
        return false;
    }
    ++text;
    return true;
}
} // namespace

// Splits "csmi:0:1:2:0:/dev/x" into controller 0, port 1, phy 2, LUN 0 and path "/dev/x";
// "csmi:0:N:1:2:0" sets the N flag and has no path. The numbers are written while parsing, so
// after a false result some of them may already have changed. When the handle has no path, the
// result is true and *path is not written, so the caller must set it to null beforehand.
bool get_CSMI_Handle_Fields_From_Input(const char* filename, bool* nFlag, uint32_t* controllerNumber, uint32_t* port,
                                       uint32_t* phy, uint32_t* lun, char** path)
{
    if (filename == nullptr || nFlag == nullptr || controllerNumber == nullptr || port == nullptr || phy == nullptr ||
        lun == nullptr || std::strncmp(filename, "csmi:", 5) != 0)
    {
        return false;
    }
    const char* text = filename + 5;
    if (!read_Number(text, controllerNumber) || !skip_Separator(text))
    {
        return false;
    }
    *nFlag = std::strncmp(text, "N:", 2) == 0;
    if (*nFlag)
    {
        text += 2;
    }
    if (!read_Number(text, port) || !skip_Separator(text) || !read_Number(text, phy) || !skip_Separator(text) ||
        !read_Number(text, lun))
    {
        return false;
    }
    if (*text == '\0')
    {
        return true;
    }
    ++text; // the separator before the path
    // A null path pointer is accepted only for handles that end after the LUN; here there is text
    // that could not be handed over.
    if (path == nullptr)
    {
        return false;
    }
    *path = strdup(text);
    // The copy belongs to the caller, who has to free it; a failed allocation counts as a failed
    // parse.
    return *path != nullptr;
}

// A coarse test that looks for "csmi" anywhere in the name. The strict check of prefix and fields
// is in get_CSMI_Handle_Fields_From_Input, so a name accepted here can still be refused there.
bool is_CSMI_Handle(const char* filename)
{
    return filename != nullptr && std::strstr(filename, "csmi") != nullptr;
}

// "/dev/" alone is refused because a name has to follow it, and ".." is refused wherever it
// occurs, even inside a longer name.
bool csmi_Controller_Path_Allowed(const char* path)
{
    // The handle names a controller node; anything else (another file, a way out of /dev) is refused.
    return path != nullptr && std::strncmp(path, "/dev/", 5) == 0 && path[5] != '\0' &&
           std::strstr(path, "..") == nullptr;
}

void csmi_Driver_Name(const uint8_t* driverInfo, char name[csmi::DI_NAME_LENGTH + 1])
{
    // The array is one byte longer than the driver's field, so clearing all of it leaves a
    // terminator even when the name fills the field completely.
    std::memset(name, 0, csmi::DI_NAME_LENGTH + 1);
    std::memcpy(name, driverInfo + csmi::IOCTL_HEADER_LENGTH + csmi::DI_NAME, csmi::DI_NAME_LENGTH);
}

uint32_t csmi_Query_Verbosity(uint64_t flags)
{
    // The tests run from the most to the least detailed level, so the highest flag wins: 0x600000
    // gives VERBOSITY_BUFFERS, not VERBOSITY_COMMAND_VERBOSE.
    if ((flags & 0x400000) != 0)
    {
        return VERBOSITY_BUFFERS;
    }
    if ((flags & 0x200000) != 0)
    {
        return VERBOSITY_COMMAND_VERBOSE;
    }
    if ((flags & 0x100000) != 0)
    {
        return VERBOSITY_COMMAND_NAMES;
    }
    return VERBOSITY_DEFAULT;
}

namespace
{
// The first phy entry that the handle's port and phy select (255 in one of them matches any).
bool match_Phy(const uint8_t* phyInfo, csmiDeviceInfo* info, uint32_t port, uint32_t phy)
{
    const uint8_t* body = phyInfo + csmi::IOCTL_HEADER_LENGTH;
    const uint32_t phys = body[csmi::PI_NUMBER_OF_PHYS];
    // The count comes from the driver, so the loop is also limited to the number of entries the
    // buffer can hold.
    for (uint32_t n = 0; n < phys && n < csmi::PI_MAX_PHYS; ++n)
    {
        const uint8_t* entry = body + csmi::PI_ENTRIES + csmi::PI_ENTRY_LENGTH * n;
        const uint8_t* attached = entry + csmi::PE_ATTACHED;
        const bool portMatches = entry[csmi::PE_PORT] == port;
        const bool phyMatches = attached[csmi::ID_PHY] == phy;
        // Port 255 with phy 3 takes the first entry whose attached phy is 3, whatever its port.
        // With 255 in both fields the wildcard has nothing to match on, and an entry is taken only
        // if it reports 255 itself.
        if ((portMatches && phyMatches) || (port == 255 && phyMatches) || (phy == 255 && portMatches))
        {
            // Protocol and SAS address steer the rest of the opening: which address queries run,
            // and whether the drive is treated as ATA.
            info->portProtocol = attached[csmi::ID_TARGET_PROTOCOL];
            std::memcpy(info->sasAddress, attached + csmi::ID_SAS_ADDRESS, 8);
            return true;
        }
    }
    // Without a match, protocol and address keep the zeros of the freshly allocated block, and the
    // opening goes on with those.
    return false;
}

// The RAID drive of this SAS address whose SCSI address has the handle's LUN.
eReturnValues find_SCSI_Address_In_RAID_Sets(tDevice* device, uint32_t lun)
{
    csmiDeviceInfo* info = device->osInfo.csmiDeviceInfo;
    uint8_t raidInfo[csmi::RAID_INFO_LENGTH];
    // A controller that gives no RAID information is no error for the opening, which then tries
    // the direct address query. MEMORY_FAILURE is the only failure this function returns.
    if (csmi_Get_RAID_Info(info->fd, info->controllerNumber, raidInfo, device->verbosity) != SUCCESS)
    {
        return SUCCESS;
    }
    const uint8_t* ri = raidInfo + csmi::IOCTL_HEADER_LENGTH;
    const uint32_t sets = get_Le32(ri + csmi::RI_NUMBER_OF_SETS);
    const uint32_t maxDrives = get_Le32(ri + csmi::RI_MAX_DRIVES_PER_SET);
    // The buffer size follows from the driver's maximum, not from the drive count of one set, so
    // the same length serves each set.
    const uint32_t length = csmi_RAID_Config_Length(maxDrives);
    for (uint32_t set = 0; set < sets && !info->scsiAddressValid; ++set)
    {
        // Each set gets a fresh zeroed buffer, released at the end of the same pass whether or not
        // the query succeeded.
        uint8_t* config = static_cast<uint8_t*>(safe_calloc(length, 1));
        if (config == nullptr)
        {
            return MEMORY_FAILURE;
        }
        if (csmi_Get_RAID_Config(info->fd, info->controllerNumber, config, length, set, 0, device->verbosity) ==
            SUCCESS)
        {
            const uint8_t* body = config + csmi::IOCTL_HEADER_LENGTH;
            // The drive count is a byte from the driver; the limit keeps the reads below inside
            // the buffer just allocated.
            const uint32_t drives = csmi_Config_Drive_Limit(body[csmi::RC_DRIVE_COUNT], maxDrives, length);
            for (uint32_t d = 0; d < drives && !info->scsiAddressValid; ++d)
            {
                const uint8_t* drive = body + csmi::RC_DRIVES + csmi::RD_ENTRY_LENGTH * d;
                if (std::memcmp(drive + csmi::RD_SAS_ADDRESS, info->sasAddress, 8) != 0)
                {
                    continue;
                }
                uint8_t address[csmi::SCSI_ADDRESS_LENGTH];
                // The handle's LUN is compared with the LUN of the SCSI address the driver
                // answers, not with the 8-byte SAS LUN. The address buffer starts uninitialized,
                // so it may be read only after the query has succeeded, which the order of the two
                // conditions ensures.
                if (csmi_Get_SCSI_Address(info->fd, info->controllerNumber, address, drive + csmi::RD_SAS_ADDRESS,
                                          drive + csmi::RD_SAS_LUN, device->verbosity) == SUCCESS &&
                    address[csmi::IOCTL_HEADER_LENGTH + csmi::SA_LUN] == lun)
                {
                    const uint8_t* a = address + csmi::IOCTL_HEADER_LENGTH;
                    info->hostIndex = a[csmi::SA_HOST_INDEX];
                    info->pathId = a[csmi::SA_PATH_ID];
                    info->targetId = a[csmi::SA_TARGET_ID];
                    info->lun = a[csmi::SA_LUN];
                    std::memcpy(info->sasLUN, drive + csmi::RD_SAS_LUN, 8);
                    // Setting this flag ends both loops, so the first matching drive is kept.
                    info->scsiAddressValid = true;
                }
            }
        }
        safe_free_csmi_raid_config(&config);
    }
    return SUCCESS;
}
} // namespace

// Takes the smallest of three bounds. With a drive count of 12, a driver maximum of 8 and room for
// 6 entries, the limit goes from 12 to 8 to 6. A count above MAX_DRIVE_COUNT is a code rather than
// a number and gives 0.
uint32_t csmi_Config_Drive_Limit(uint8_t driveCount, uint32_t maxDrives, uint32_t length)
{
    uint32_t limit = driveCount > csmi::MAX_DRIVE_COUNT ? 0 : driveCount;
    limit = limit < maxDrives ? limit : maxDrives;
    const uint32_t inside = csmi_RAID_Config_Entries(length);
    return limit < inside ? limit : inside;
}

// Parses the handle, opens the controller node, attaches a CSMI block to the record and fills it
// from a series of queries. Once the node is open, a query that fails merely leaves its fields at
// zero; a failed allocation ends the opening. The descriptor and any attached block then stay in
// the record, where close_CSMI_RAID_Device finds them.
eReturnValues get_CSMI_RAID_Device(const char* filename, tDevice* device)
{
    if (filename == nullptr || device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // This check precedes the first write to the record, since a caller built with another
    // structure layout would have its fields at other offsets.
    if (!validate_Device_Struct(device->versionBlock))
    {
        return LIBRARY_MISMATCH;
    }
    snprintf(device->osInfo.handleName, sizeof(device->osInfo.handleName), "%s", filename);
    bool nFlag = false;
    uint32_t controller = 0;
    uint32_t port = 0;
    uint32_t phy = 0;
    uint32_t lun = 0;
    // Has to start as null: the parser leaves it alone for a handle without a path, and the check
    // below depends on that.
    char* path = nullptr;
    // The parser accepts handles with the N flag or without a path, but neither can be opened
    // here, as a controller node is needed.
    if (!get_CSMI_Handle_Fields_From_Input(filename, &nFlag, &controller, &port, &phy, &lun, &path) ||
        path == nullptr || path[0] == '\0' || nFlag || !csmi_Controller_Path_Allowed(path))
    {
        safe_Free(&path);
        return BAD_PARAMETER;
    }
    // The friendly name is only a label: a long path is cut to the field.
    snprintf(device->osInfo.friendlyName, sizeof(device->osInfo.friendlyName), "csmi:%u:%u:%u:%u:%s", controller, port,
             phy, lun, path);
    const int fd = get_Os_Interface()->open(path, O_RDWR | O_NONBLOCK);
    safe_Free(&path);
    device->osInfo.fd = fd;
    if (fd < 0)
    {
        device->osInfo.lastRecordedError = static_cast<uint32_t>(errno);
        return FAILURE;
    }
    device->osInfo.minimumAlignment = 8;
    device->issueIo = send_CSMI_IO;
    device->driveInfo.driveType = SCSI_DRIVE;
    device->driveInfo.interfaceType = RAID_INTERFACE;
    // Zeroed memory matters here: the valid flags start as false, and protocol, SAS address and
    // SAS LUN have defined values if no query fills them.
    csmiDeviceInfo* info = static_cast<csmiDeviceInfo*>(safe_calloc(1, sizeof(csmiDeviceInfo)));
    if (info == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // Attached before the queries run, because find_SCSI_Address_In_RAID_Sets reads the block
    // through the record and an early return must not lose it.
    device->osInfo.csmiDeviceInfo = info;
    // A second copy of the same descriptor, not a duplicate; it is closed once, through osInfo.fd.
    info->fd = fd;
    info->controllerNumber = controller;
    info->csmiDeviceInfoValid = true;

    uint8_t driverInfo[csmi::DRIVER_INFO_LENGTH];
    // Stays empty when the driver information query fails, so the driver name comparison near the
    // end does not match.
    char driverName[csmi::DI_NAME_LENGTH + 1] = {};
    if (csmi_Get_Driver_Info(fd, controller, driverInfo, device->verbosity) == SUCCESS)
    {
        const uint8_t* body = driverInfo + csmi::IOCTL_HEADER_LENGTH;
        info->csmiMajorRevision = static_cast<uint16_t>(get_Le(body + csmi::DI_CSMI_MAJOR, 2));
        info->csmiMinorRevision = static_cast<uint16_t>(get_Le(body + csmi::DI_CSMI_MINOR, 2));
        csmi_Driver_Name(driverInfo, driverName);
        info->securityAccess = get_CSMI_Security_Access(driverName);
    }
    uint8_t config[csmi::CNTLR_CONFIG_LENGTH];
    if (csmi_Get_Controller_Configuration(fd, controller, config, device->verbosity) == SUCCESS)
    {
        info->controllerFlags = get_Le32(config + csmi::IOCTL_HEADER_LENGTH + csmi::CC_FLAGS);
    }

    info->portIdentifier = static_cast<uint8_t>(port);
    info->phyIdentifier = static_cast<uint8_t>(phy);
    uint8_t phyInfo[csmi::PHY_INFO_LENGTH] = {};
    if (csmi_Get_Phy_Info(fd, controller, phyInfo, device->verbosity) == SUCCESS)
    {
        match_Phy(phyInfo, info, port, phy);
    }
    // For an SSP drive the RAID sets are searched first, since they supply the SAS LUN along with
    // the SCSI address. This needs the SAS address that match_Phy stored.
    if ((info->portProtocol & CSMI_PROTOCOL_SSP) != 0 && find_SCSI_Address_In_RAID_Sets(device, lun) == MEMORY_FAILURE)
    {
        return MEMORY_FAILURE;
    }
    // Fallback for drives without the SATA protocol bit, including those with no known protocol.
    // The SAS LUN is still all zero at this point, because the RAID search fills it only together
    // with a valid SCSI address.
    if ((info->portProtocol & CSMI_PROTOCOL_SATA) == 0 && !info->scsiAddressValid)
    {
        uint8_t address[csmi::SCSI_ADDRESS_LENGTH];
        if (csmi_Get_SCSI_Address(fd, controller, address, info->sasAddress, info->sasLUN, device->verbosity) ==
            SUCCESS)
        {
            const uint8_t* a = address + csmi::IOCTL_HEADER_LENGTH;
            info->hostIndex = a[csmi::SA_HOST_INDEX];
            info->pathId = a[csmi::SA_PATH_ID];
            info->targetId = a[csmi::SA_TARGET_ID];
            info->lun = a[csmi::SA_LUN];
            info->scsiAddressValid = true;
        }
    }
    // Replaces the SCSI_DRIVE type set after the open. The drive stays ATA even if the signature
    // query fails; then only the signature fields remain unset.
    if ((info->portProtocol & (CSMI_PROTOCOL_SATA | CSMI_PROTOCOL_STP)) != 0)
    {
        device->driveInfo.driveType = ATA_DRIVE;
        uint8_t signature[csmi::SATA_SIGNATURE_LENGTH];
        if (csmi_Get_SATA_Signature(fd, controller, signature, info->phyIdentifier, device->verbosity) == SUCCESS)
        {
            std::memcpy(info->signatureFIS, signature + csmi::IOCTL_HEADER_LENGTH + csmi::SIG_FIS, csmi::FIS_LENGTH);
            info->signatureFISValid = true;
            // The low four bits of byte 1 hold the port multiplier port: 83h gives port 3.
            info->portMultiplierPort = info->signatureFIS[1] & 0x0F;
        }
    }
    // These Intel drivers give no SCSI address; it is encoded in the SAS address they report.
    if (std::strncmp(driverName, "iaStorA", 7) == 0 && !info->scsiAddressValid)
    {
        // An SAS address starting 00 01 02 gives LUN 0, target 1 and path 2. The host index is not
        // part of this encoding and stays zero.
        info->lun = info->sasAddress[0];
        info->targetId = info->sasAddress[1];
        info->pathId = info->sasAddress[2];
        info->scsiAddressValid = true;
    }
    // Has to come last: the identification step refuses a record whose interface type is still
    // unknown.
    return fill_Drive_Info_Data(device);
}

// Closes the descriptor through osInfo.fd, then releases the block that holds the other copy of
// it. Setting fd to -1 keeps a second call from closing a number that may by then belong to
// another file.
eReturnValues close_CSMI_RAID_Device(tDevice* device)
{
    if (device == nullptr)
    {
        return MEMORY_FAILURE;
    }
    if (device->osInfo.fd >= 0)
    {
        get_Os_Interface()->close(device->osInfo.fd);
    }
    device->osInfo.fd = -1;
    safe_free_csmi_dev_info(&device->osInfo.csmiDeviceInfo);
    device->osInfo.lastRecordedError = 0;
    return SUCCESS;
}

bool is_CSMI_Device_Info_Valid(const csmiDeviceInfo* info)
{
    return info != nullptr && info->csmiDeviceInfoValid;
}

void print_CSMI_Device_Info(tDevice* device)
{
    if (device == nullptr || !is_CSMI_Device_Info_Valid(device->osInfo.csmiDeviceInfo))
    {
        drev_printf("No CSMI info, not a CSMI supporting device.\n");
        return;
    }
    const csmiDeviceInfo* info = device->osInfo.csmiDeviceInfo;
    drev_printf("\n=====CSMI Info=====\n");
    drev_printf("\tCSMI Version: %u.%u\n", info->csmiMajorRevision, info->csmiMinorRevision);
    static const char* const ACCESS[] = {"None", "Restricted", "Limited", "Full"};
    drev_printf("\tSecurity Access: ");
    // The value is checked before it indexes the names, so one beyond the list prints an empty
    // entry instead of reading past the array.
    if (info->securityAccess <= CSMI_SECURITY_ACCESS_FULL)
    {
        drev_printf("%s", ACCESS[info->securityAccess]);
    }
    drev_printf("\n");
    // Indexed by the driver enumeration, so the order of the names must follow its values, with
    // CSMI_DRIVER_HP_SAMD as the last.
    static const char* const DRIVERS[] = {"Unknown",      "Intel Rapid Storage Technology",
                                          "Intel VROC",   "AMD RCRAID",
                                          "HPCISS",       "ARCSAS",
                                          "Intel RST VD", "Generic Intel",
                                          "HP SAMD"};
    drev_printf("\tCSMI Known driver type: ");
    if (info->knownDriver <= CSMI_DRIVER_HP_SAMD)
    {
        drev_printf("%s", DRIVERS[info->knownDriver]);
    }
    drev_printf("\n");
    // Such a device is described by path, target and LUN alone, so the phy, SAS address and
    // signature output is skipped.
    if (info->intelRstNvme && info->intelRstNvmeValid)
    {
        drev_printf("\tIntel RST NVMe device.\n");
        drev_printf("\t\tPath ID  : %u\n", info->pathId);
        drev_printf("\t\tTarget ID: %u\n", info->targetId);
        drev_printf("\t\tLUN      : %u\n", info->lun);
        return;
    }
    drev_printf("\tPHY ID: %Xh\n", info->phyIdentifier);
    drev_printf("\tPort ID: %Xh\n", info->portIdentifier);
    drev_printf("\tSupported Port Protocols:\n");
    static const char* const PROTOCOLS[] = {"SATA", "SMP", "STP", "SSP"};
    // Bit n of the protocol mask belongs to name n: 05h prints SATA and STP.
    for (unsigned bit = 0; bit < 4; ++bit)
    {
        if ((info->portProtocol & (1U << bit)) != 0)
        {
            drev_printf("\t\t%s\n", PROTOCOLS[bit]);
        }
    }
    const uint8_t* a = info->sasAddress;
    drev_printf("\tSAS Address: %02X%02X%02X%02X%02X%02X%02X%02Xh\n", a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    const uint8_t* l = info->sasLUN;
    drev_printf("\tSAS Lun: %02X%02X%02X%02X%02X%02X%02X%02Xh\n", l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
    drev_printf("\tSCSI Address: ");
    if (info->scsiAddressValid)
    {
        drev_printf("\n");
        drev_printf("\t\tHost Index: %u\n", info->hostIndex);
        drev_printf("\t\tPath ID  : %u\n", info->pathId);
        drev_printf("\t\tTarget ID: %u\n", info->targetId);
        drev_printf("\t\tLUN      : %u\n", info->lun);
    }
    else
    {
        drev_printf("Not Valid\n");
    }
    if (info->signatureFISValid)
    {
        drev_printf("\tSATA Signature FIS:\n");
        print_FIS(info->signatureFIS, csmi::FIS_LENGTH);
    }
}
