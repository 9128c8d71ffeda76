// Node kinds, the sysfs walk (adapter, driver, device files, SCSI address) and the mapping
// between a SCSI device's generic node and its block node.
#include "output_sink.h"
#include "linux/sg_helper_internal.h"

#include "memory_safety.h"
#include "os_interface.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

namespace
{
// The pattern may sit at any place in the text, directory part included. A null text counts as
// holding nothing, which lets the handle tests below take a null handle without a check of their
// own.
bool contains(const char* text, const char* pattern)
{
    return text != nullptr && std::strstr(text, pattern) != nullptr;
}

bool contains(const std::string& text, const char* pattern)
{
    return text.find(pattern) != std::string::npos;
}

// Copies with truncation; the destination is always terminated.
void copy_Text(char* destination, size_t destinationSize, const char* source)
{
    // A zero size leaves no room even for the terminator, so nothing is written.
    if (destination == nullptr || destinationSize == 0)
    {
        return;
    }
    // A null source becomes an empty string, which readers of these fields take as not set.
    snprintf(destination, destinationSize, "%s", source != nullptr ? source : "");
}

// Gives "sg3" for "/dev/sg3" and returns a bare "sg3" unchanged, so callers accept a full path or
// a plain node name. A path that ends in a slash gives an empty string.
std::string last_Component(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the last slash: "/a/b" gives "/a", while "/a" and a bare name give an empty string.
// Repeated calls therefore end at empty instead of staying at the root.
std::string parent_Of(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return (slash == std::string::npos || slash == 0) ? std::string() : path.substr(0, slash);
}

// stat follows links, so a link that leads to a directory counts as one too.
bool is_Directory(const std::string& path)
{
    struct stat info = {};
    return get_Os_Interface()->stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The target of a symbolic link; false when the path is no link or cannot be read.
bool read_Link(const std::string& path, std::string& target)
{
    // lstat looks at the link itself; stat would follow it and report the type of the target.
    struct stat info = {};
    if (get_Os_Interface()->lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
    {
        return false;
    }
    char buffer[SYSFS_PATH_SIZE] = {};
    // readlink adds no terminator. Holding one byte back from its size keeps buffer[length] inside
    // the array even when the target fills it.
    ssize_t length = get_Os_Interface()->readlink(path.c_str(), buffer, sizeof(buffer) - 1);
    if (length <= 0)
    {
        return false;
    }
    buffer[length] = '\0';
    target = buffer;
    return true;
}

// A class entry's target (../../devices/...) as an absolute path below /sys.
std::string absolute_Sysfs_Path(const std::string& linkTarget)
{
    // An absolute target is taken as it is. Otherwise the leading "../" steps are dropped and /sys
    // is put in front: "../../devices/x" has start 6 and becomes "/sys/devices/x".
    if (!linkTarget.empty() && linkTarget[0] == '/')
    {
        return linkTarget;
    }
    size_t start = 0;
    // start moves on only after three matching characters, so it cannot pass the end of the
    // string, where compare would throw.
    while (linkTarget.compare(start, 3, "../") == 0)
    {
        start += 3;
    }
    return "/sys/" + linkTarget.substr(start);
}

// The "0x" is required: "0x1234" gives 0x1234, a line without the prefix fails. On failure value
// keeps what it held, and the caller leaves the matching valid flag alone.
bool read_Prefixed_Hex(const std::string& path, uint32_t& value)
{
    char line[64] = {};
    unsigned int parsed = 0;
    if (read_Sysfs_First_Line(path, line, sizeof(line)) && sscanf(line, "0x%x", &parsed) == 1)
    {
        value = parsed;
        return true;
    }
    return false;
}

// Same as above, but parsed into a single byte, so the result stays within 0 to 255.
bool read_Prefixed_Hex_Byte(const std::string& path, uint32_t& value)
{
    char line[64] = {};
    unsigned char parsed = 0;
    if (read_Sysfs_First_Line(path, line, sizeof(line)) && sscanf(line, "0x%hhx", &parsed) == 1)
    {
        value = parsed;
        return true;
    }
    return false;
}

// For attribute files that print hex digits without a prefix, such as the USB IDs: "1234" gives
// 0x1234, not decimal 1234.
bool read_Plain_Hex(const std::string& path, uint32_t& value)
{
    char line[64] = {};
    unsigned int parsed = 0;
    if (read_Sysfs_First_Line(path, line, sizeof(line)) && sscanf(line, "%x", &parsed) == 1)
    {
        value = parsed;
        return true;
    }
    return false;
}

// The driver link beside an adapter's attribute files.
void read_Driver_Link(const std::string& directory, sysFsInfo* info)
{
    // The raw link text is passed on, since the version lookup searches it for "/bus" itself.
    // Without a driver link, driverInfo stays as it was.
    std::string driverTarget;
    if (read_Link(directory + "/driver", driverTarget))
    {
        get_Driver_Version_Info_From_Path(driverTarget.c_str(), info);
    }
}

// vendor, device and revision of a PCI function, then its driver.
void read_Pci_Function(const std::string& pciPath, sysFsInfo* info)
{
    // Each ID has its own valid flag, so one unreadable file does not discard the others.
    tAdapterInfo& adapter = info->adapterInfo;
    if (read_Prefixed_Hex(pciPath + "/vendor", adapter.vendorId))
    {
        adapter.vendorIdValid = true;
    }
    if (read_Prefixed_Hex(pciPath + "/device", adapter.productId))
    {
        adapter.productIdValid = true;
    }
    if (read_Prefixed_Hex_Byte(pciPath + "/revision", adapter.revision))
    {
        adapter.revisionValid = true;
    }
    read_Driver_Link(pciPath, info);
    // Set even when no attribute could be read; the valid flags tell which IDs can be used.
    adapter.adapterType = ADAPTER_TYPE_PCI;
}

// Stores the absolute path and answers the path cut before the marker; empty when the marker
// is missing or leads the path.
std::string cut_Device_Path(const char* linkTarget, const char* marker, sysFsInfo* info)
{
    std::string absolute = absolute_Sysfs_Path(linkTarget);
    // Stored before the marker is looked for, because the device file reader needs this path even
    // when no adapter is found.
    copy_Text(info->sysfsPath, sizeof(info->sysfsPath), absolute.c_str());
    // The first match counts. With marker "/ata",
    // "/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/..." is cut to
    // "/sys/devices/pci0000:00/0000:00:17.0", the directory of the PCI function.
    size_t cut = absolute.find(marker);
    if (cut == std::string::npos || cut == 0)
    {
        return std::string();
    }
    return absolute.substr(0, cut);
}

// The kind selects the class directory, the /dev folder of the node and the direction of the
// generic/block mapping.
enum class eNodeClass
{
    none,
    block,
    bsg,
    generic,
};

// A bsg name can contain a block prefix ("sas_host0" holds "st"), so bsg is told first.
eNodeClass node_Class(const char* handle)
{
    // The whole handle is searched, folder included: "/dev/bsg/0:0:0:0" is recognised by its
    // folder, while the bare name "0:0:0:0" would give none.
    if (is_Block_SCSI_Generic_Handle(handle))
    {
        return eNodeClass::bsg;
    }
    if (is_Block_Device_Handle(handle))
    {
        return eNodeClass::block;
    }
    if (is_SCSI_Generic_Handle(handle))
    {
        return eNodeClass::generic;
    }
    return eNodeClass::none;
}

// The trailing slash lets callers append a node name directly. A null result tells them that the
// handle has no class to search.
const char* class_Directory(eNodeClass kind)
{
    switch (kind)
    {
    case eNodeClass::block:
        return "/sys/class/block/";
    case eNodeClass::bsg:
        return "/sys/class/bsg/";
    case eNodeClass::generic:
        return "/sys/class/scsi_generic/";
    case eNodeClass::none:
        break;
    }
    return nullptr;
}

// Strict decimal number of a u32, no sign; advances the cursor.
bool parse_Decimal(const char*& cursor, uint32_t& value)
{
    // At least one digit is needed, which also rejects signs, blanks and an empty string.
    if (*cursor < '0' || *cursor > '9')
    {
        return false;
    }
    uint64_t number = 0;
    while (*cursor >= '0' && *cursor <= '9')
    {
        // number is at most UINT32_MAX before this step, so the 64-bit product cannot wrap.
        // "4294967295" passes, while "4294967296" is refused at its last digit.
        number = number * 10 + static_cast<uint64_t>(*cursor - '0');
        if (number > UINT32_MAX)
        {
            return false;
        }
        ++cursor;
    }
    // Written on success only. The cursor now stands on the first character that is no digit, for
    // the caller to check.
    value = static_cast<uint32_t>(number);
    return true;
}
} // namespace

// Reads one line of at most lineSize - 1 characters and strips its line end. False means the file
// could not be opened or held nothing to read.
bool read_Sysfs_First_Line(const std::string& path, char* line, size_t lineSize)
{
    FILE* file = get_Os_Interface()->fopen(path.c_str(), "r");
    if (file == nullptr)
    {
        return false;
    }
    bool read = fgets(line, static_cast<int>(lineSize), file) != nullptr;
    fclose(file);
    if (read)
    {
        // strcspn gives the index of the first CR or LF, or the length when there is neither; the
        // write then just replaces the terminator with itself.
        line[strcspn(line, "\r\n")] = '\0';
    }
    return read;
}

// ---- Node kinds ----

bool is_Block_Device_Handle(const char* handle)
{
    // These are plain substring tests over the whole handle, so a caller that must tell the kinds
    // apart has to test for bsg first, as node_Class does.
    return contains(handle, "sd") || contains(handle, "st") || contains(handle, "sr") || contains(handle, "scd");
}

// "bsg" itself contains "sg", so it has to be excluded here.
bool is_SCSI_Generic_Handle(const char* handle)
{
    return contains(handle, "sg") && !contains(handle, "bsg");
}

bool is_Block_SCSI_Generic_Handle(const char* handle)
{
    return contains(handle, "bsg");
}

// NVMe handles leave both the walk and the mapping early, before any class directory is touched.
bool is_NVMe_Handle(const char* handle)
{
    return contains(handle, "nvme");
}

// ---- Driver version ----

bool get_Driver_Version_Info_From_String(const char* driverVersionString, uint32_t* versionList,
                                         uint8_t versionListCount, uint8_t* versionsParsed)
{
    // Counts the numbers read even when the string is refused: "1.2.x" gives 2 and false,
    // "3.1.4[7]" gives 4 and true. A lone "5" gives 1 and false, since a minor number is required.
    uint8_t parsed = 0;
    bool valid = false;
    // The count must be exactly 4, because a full version writes indexes 0 to 3.
    if (driverVersionString != nullptr && versionList != nullptr && versionListCount == 4)
    {
        const char* cursor = driverVersionString;
        // major "." minor [ "." revision [ "[" build [ "]" ] ] ]
        if (parse_Decimal(cursor, versionList[0]))
        {
            parsed = 1;
            // The && moves the cursor past the separator only if the separator was there. The
            // later levels work the same way.
            if (*cursor == '.' && parse_Decimal(++cursor, versionList[1]))
            {
                parsed = 2;
                if (*cursor == '\0')
                {
                    valid = true;
                }
                else if (*cursor == '.' && parse_Decimal(++cursor, versionList[2]))
                {
                    parsed = 3;
                    if (*cursor == '\0')
                    {
                        valid = true;
                    }
                    else if (*cursor == '[' && parse_Decimal(++cursor, versionList[3]))
                    {
                        parsed = 4;
                        if (*cursor == ']')
                        {
                            // The closing bracket is optional, but text after it makes the version
                            // invalid.
                            ++cursor;
                        }
                        valid = *cursor == '\0';
                    }
                }
            }
        }
    }
    // The count is optional for the caller, and is reported for refused input as well.
    if (versionsParsed != nullptr)
    {
        *versionsParsed = parsed;
    }
    return valid;
}

// Fills the driver's name and version from the driver link. The result tells only whether the
// version was parsed; the name is stored either way.
bool get_Driver_Version_Info_From_Path(const char* driverPath, sysFsInfo* info)
{
    if (driverPath == nullptr || info == nullptr)
    {
        return false;
    }
    bool versionParsed = false;
    tDriverInfo& driver = info->driverInfo;
    std::string target = driverPath;
    // "../../../bus/pci/drivers/ahci" is cut to "/bus/pci/drivers/ahci", which leads to
    // "/sys/bus/pci/drivers/ahci/module/version".
    size_t bus = target.find("/bus");
    if (bus != std::string::npos)
    {
        std::string versionPath = "/sys" + target.substr(bus) + "/module/version";
        struct stat fileInfo = {};
        // A missing or empty version file is no error here: the version fields are skipped and the
        // name is still set below.
        if (get_Os_Interface()->stat(versionPath.c_str(), &fileInfo) == 0 && fileInfo.st_size > 0)
        {
            FILE* file = get_Os_Interface()->fopen(versionPath.c_str(), "r");
            if (file != nullptr)
            {
                char versionText[4096] = {};
                // One byte is held back for the terminator, as fread adds none.
                size_t length = fread(versionText, 1, sizeof(versionText) - 1, file);
                fclose(file);
                versionText[length] = '\0';
                // The kernel ends attribute files with a line feed, which is no part of a version.
                versionText[strcspn(versionText, "\r\n")] = '\0';
                drev_printf("versionFileData = %s\n", versionText);
                copy_Text(driver.driverVersionString, sizeof(driver.driverVersionString), versionText);
                // Parsed into locals first, so the numbers of a half-read string do not reach the
                // driver fields.
                uint32_t numbers[4] = {0, 0, 0, 0};
                uint8_t count = 0;
                if (get_Driver_Version_Info_From_String(versionText, numbers, 4, &count))
                {
                    versionParsed = true;
                    driver.major = numbers[0];
                    driver.majorValid = true;
                    driver.minor = numbers[1];
                    driver.minorValid = true;
                    // A version may stop after two numbers. "3.1" marks major and minor valid and
                    // leaves the flags of revision and build alone.
                    if (count >= 3)
                    {
                        driver.revision = numbers[2];
                        driver.revisionValid = true;
                    }
                    if (count >= 4)
                    {
                        driver.build = numbers[3];
                        driver.buildValid = true;
                    }
                }
                else
                {
                    // The numbers are cleared, but the text copied above remains for display.
                    driver.major = 0;
                    driver.minor = 0;
                    driver.revision = 0;
                    driver.build = 0;
                }
            }
        }
    }
    copy_Text(driver.driverName, sizeof(driver.driverName), last_Component(target).c_str());
    return versionParsed;
}

// ---- Adapter readers ----

void get_SYS_FS_ATA_Info(const char* linkTarget, sysFsInfo* info)
{
    if (linkTarget == nullptr || info == nullptr)
    {
        return;
    }
    // Set before the path is cut, so both types hold even when the link has no "/ata" part and no
    // adapter is read.
    info->driveType = ATA_DRIVE;
    info->interfaceType = IDE_INTERFACE;
    std::string pciPath = cut_Device_Path(linkTarget, "/ata", info);
    if (!pciPath.empty())
    {
        read_Pci_Function(pciPath, info);
    }
}

// The link is cut at "/host": ".../1-2/1-2:1.0/host6/..." gives the interface ".../1-2/1-2:1.0",
// and its parent ".../1-2" holds the ID files. IDs and driver thus come from two different
// directories.
void get_SYS_FS_USB_Info(const char* linkTarget, sysFsInfo* info)
{
    if (linkTarget == nullptr || info == nullptr)
    {
        return;
    }
    info->interfaceType = USB_INTERFACE;
    info->driveType = SCSI_DRIVE;
    std::string interfacePath = cut_Device_Path(linkTarget, "/host", info);
    if (interfacePath.empty())
    {
        return;
    }
    // The cut path is the USB interface; its parent is the USB device with the IDs.
    std::string usbDevice = parent_Of(interfacePath);
    if (usbDevice.empty())
    {
        return;
    }
    tAdapterInfo& adapter = info->adapterInfo;
    if (read_Plain_Hex(usbDevice + "/idVendor", adapter.vendorId))
    {
        adapter.vendorIdValid = true;
    }
    if (read_Plain_Hex(usbDevice + "/idProduct", adapter.productId))
    {
        adapter.productIdValid = true;
    }
    if (read_Plain_Hex(usbDevice + "/bcdDevice", adapter.revision))
    {
        adapter.revisionValid = true;
    }
    // The USB device itself is driven by the USB core; the driver in front of the drive
    // (usb-storage, uas) is bound to the interface.
    read_Driver_Link(interfacePath, info);
    adapter.adapterType = ADAPTER_TYPE_USB;
}

// The IDs come from a single modalias line of the unit directory, not from one file each as for
// PCI and USB.
void get_SYS_FS_1394_Info(const char* linkTarget, sysFsInfo* info)
{
    if (linkTarget == nullptr || info == nullptr)
    {
        return;
    }
    info->interfaceType = IEEE_1394_INTERFACE;
    info->driveType = SCSI_DRIVE;
    std::string unitPath = cut_Device_Path(linkTarget, "/host", info);
    if (unitPath.empty())
    {
        return;
    }
    tAdapterInfo& adapter = info->adapterInfo;
    char line[256] = {};
    unsigned int vendor = 0;
    unsigned int product = 0;
    unsigned int specifier = 0;
    unsigned int revision = 0;
    // All four numbers must be found or none is stored.
    // "ieee1394:ven00001234mo00005678sp0000000Aver00000002" gives 0x1234, 0x5678, 0xA and 2; %8x
    // stops each one after eight digits.
    if (read_Sysfs_First_Line(unitPath + "/modalias", line, sizeof(line)) &&
        sscanf(line, "ieee1394:ven%8xmo%8xsp%8xver%8x", &vendor, &product, &specifier, &revision) == 4)
    {
        adapter.vendorId = vendor;
        adapter.productId = product;
        adapter.specifierId = specifier;
        adapter.revision = revision;
        adapter.vendorIdValid = true;
        adapter.productIdValid = true;
        adapter.specifierIdValid = true;
        adapter.revisionValid = true;
    }
    adapter.adapterType = ADAPTER_TYPE_IEEE1394;
    read_Driver_Link(unitPath, info);
}

// Takes the links that name no other transport. The part before "/host" is read as a PCI function.
void get_SYS_FS_SCSI_Info(const char* linkTarget, sysFsInfo* info)
{
    if (linkTarget == nullptr || info == nullptr)
    {
        return;
    }
    info->interfaceType = SCSI_INTERFACE;
    info->driveType = SCSI_DRIVE;
    std::string pciPath = cut_Device_Path(linkTarget, "/host", info);
    if (!pciPath.empty())
    {
        read_Pci_Function(pciPath, info);
    }
}

// ---- Device files and address ----

void get_Linux_SYS_FS_SCSI_Device_File_Info(sysFsInfo* info)
{
    // sysfsPath is filled by the adapter readers through cut_Device_Path, so one of them has to
    // run first.
    if (info == nullptr || info->sysfsPath[0] == '\0')
    {
        return;
    }
    std::string deviceDir = std::string(info->sysfsPath) + "/device";
    char line[64] = {};
    unsigned char type = 0;
    // The type file holds a decimal number. The inquiry data is used only when that file cannot be
    // opened, not when its text fails to parse.
    FILE* typeFile = get_Os_Interface()->fopen((deviceDir + "/type").c_str(), "r");
    if (typeFile != nullptr)
    {
        if (fgets(line, sizeof(line), typeFile) != nullptr && sscanf(line, "%hhu", &type) == 1)
        {
            info->peripheralDeviceType = type;
        }
        fclose(typeFile);
    }
    else
    {
        FILE* inquiry = get_Os_Interface()->fopen((deviceDir + "/inquiry").c_str(), "rb");
        if (inquiry != nullptr)
        {
            uint8_t firstByte = 0;
            if (fread(&firstByte, 1, 1, inquiry) == 1)
            {
                // The low five bits of the first INQUIRY byte are the device type, the upper three
                // a qualifier: 0x25 gives type 5.
                info->peripheralDeviceType = firstByte & 0x1F;
            }
            fclose(inquiry);
        }
    }
    unsigned short depth = 0;
    // Reset first, so an unreadable file reads as depth 0. The device type, by contrast, keeps its
    // earlier value when nothing is read.
    info->queueDepth = 0;
    if (read_Sysfs_First_Line(deviceDir + "/queue_depth", line, sizeof(line)) && sscanf(line, "%hu", &depth) == 1)
    {
        info->queueDepth = depth;
    }
}

void get_SYS_FS_SCSI_Address(const char* linkTarget, sysFsInfo* info)
{
    if (linkTarget == nullptr || info == nullptr)
    {
        return;
    }
    // .../<host:channel:target:lun>/<class>/<node>
    std::string address = last_Component(parent_Of(parent_Of(linkTarget)));
    // For ".../0:0:1:0/block/sda", dropping two components leaves "0:0:1:0": host 0, channel 0,
    // target 1, lun 0.
    const char* cursor = address.c_str();
    uint32_t parts[4] = {0, 0, 0, 0};
    for (int part = 0; part < 4; ++part)
    {
        // The address fields are one byte wide, so a part above 255 is refused instead of being
        // cut to a wrong address.
        if (!parse_Decimal(cursor, parts[part]) || parts[part] > UINT8_MAX)
        {
            return;
        }
        if (part < 3)
        {
            if (*cursor != ':')
            {
                return;
            }
            ++cursor;
        }
    }
    if (*cursor != '\0')
    {
        return;
    }
    // Stored only after the whole text has passed, so the address is never partly filled.
    info->scsiAddress.host = static_cast<uint8_t>(parts[0]);
    info->scsiAddress.channel = static_cast<uint8_t>(parts[1]);
    info->scsiAddress.target = static_cast<uint8_t>(parts[2]);
    info->scsiAddress.lun = static_cast<uint8_t>(parts[3]);
}

// ---- The walk ----

void get_Linux_SYS_FS_Info(const char* handle, sysFsInfo* info)
{
    if (handle == nullptr || handle[0] == '\0' || info == nullptr)
    {
        return;
    }
    // NVMe needs no walk: the handle is kept as given and no second handle is set.
    if (is_NVMe_Handle(handle))
    {
        info->interfaceType = NVME_INTERFACE;
        info->driveType = NVME_DRIVE;
        copy_Text(info->handleName, sizeof(info->handleName), handle);
        return;
    }
    eNodeClass kind = node_Class(handle);
    const char* classDir = class_Directory(kind);
    if (classDir == nullptr)
    {
        info->interfaceType = SCSI_INTERFACE;
        info->driveType = UNKNOWN_DRIVE;
        return;
    }
    // Without the class directory or the link below, info keeps the defaults its caller put in.
    if (!is_Directory(classDir))
    {
        return;
    }
    std::string target;
    if (!read_Link(std::string(classDir) + last_Component(handle), target))
    {
        return;
    }

    // The transport is told from words in the link target, and the first match wins. The chosen
    // reader also stores sysfsPath, which the device file call after this chain depends on.
    if (contains(target, "ata"))
    {
        get_SYS_FS_ATA_Info(target.c_str(), info);
    }
    else if (contains(target, "usb"))
    {
        get_SYS_FS_USB_Info(target.c_str(), info);
    }
    else if (contains(target, "fw"))
    {
        get_SYS_FS_1394_Info(target.c_str(), info);
    }
    else
    {
        get_SYS_FS_SCSI_Info(target.c_str(), info);
    }

    get_Linux_SYS_FS_SCSI_Device_File_Info(info);

    // The name comes from the link target, so handleName has the full /dev form even if the caller
    // passed a bare name.
    std::string nodeName = last_Component(target);
    snprintf(info->handleName, sizeof(info->handleName), kind == eNodeClass::bsg ? "/dev/bsg/%s" : "/dev/%s",
             nodeName.c_str());

    get_SYS_FS_SCSI_Address(target.c_str(), info);

    // The mapping hands over two allocated copies. Starting from null lets the release at the end
    // run whether or not a pair was found.
    char* genericName = nullptr;
    char* blockName = nullptr;
    if (map_Block_To_Generic_Handle(handle, &genericName, &blockName) == SUCCESS)
    {
        char twin[OS_SECOND_HANDLE_NAME_SIZE] = {};
        int length = 0;
        if (kind == eNodeClass::block)
        {
            // A generic name with "sg", such as "sg3", becomes "/dev/sg3". Other names come from
            // the bsg class, so "0:0:0:0" becomes "/dev/bsg/0:0:0:0".
            length = snprintf(twin, sizeof(twin), is_SCSI_Generic_Handle(genericName) ? "/dev/%s" : "/dev/bsg/%s",
                              genericName);
        }
        else
        {
            length = snprintf(twin, sizeof(twin), "/dev/%s", blockName);
        }
        // A cut name would name another node; such a twin is left out.
        if (length > 0 && static_cast<size_t>(length) < sizeof(twin))
        {
            copy_Text(info->secondHandleName, sizeof(info->secondHandleName), twin);
        }
        // This runs after the adapter readers on purpose: the block name replaces the drive type
        // they set, so "sr0" ends as ATAPI_DRIVE and "st0" as TAPE_DRIVE. With no pair found,
        // their type stays.
        if (contains(blockName, "sr") || contains(blockName, "scd"))
        {
            info->driveType = ATAPI_DRIVE;
        }
        else if (contains(blockName, "st"))
        {
            info->driveType = TAPE_DRIVE;
        }
    }
    safe_Free(&genericName);
    safe_Free(&blockName);
}

// Runs the walk into a temporary record and copies the result to the device. If the record cannot
// be allocated, the device is left unchanged.
void set_Device_Fields_From_Handle(const char* handle, tDevice* device)
{
    if (handle == nullptr || device == nullptr)
    {
        return;
    }
    sysFsInfo* info = static_cast<sysFsInfo*>(safe_calloc(1, sizeof(sysFsInfo)));
    if (info == nullptr)
    {
        return;
    }
    // Defaults for the early returns of the walk that touch neither field.
    info->driveType = SCSI_DRIVE;
    info->interfaceType = SCSI_INTERFACE;
    get_Linux_SYS_FS_Info(handle, info);

    device->driveInfo.driveType = static_cast<eDeviceKind>(info->driveType);
    device->driveInfo.interfaceType = static_cast<eHostInterface>(info->interfaceType);
    device->driveInfo.adapterInfo = info->adapterInfo;
    device->driveInfo.driverInfo = info->driverInfo;
    // An empty name means the walk did not get far enough to know the node, so the names already
    // in the device are kept.
    if (info->handleName[0] != '\0')
    {
        copy_Text(device->osInfo.handleName, sizeof(device->osInfo.handleName), info->handleName);
        copy_Text(device->osInfo.friendlyName, sizeof(device->osInfo.friendlyName),
                  last_Component(info->handleName).c_str());
    }
    if (info->secondHandleName[0] != '\0')
    {
        copy_Text(device->osInfo.secondHandleName, sizeof(device->osInfo.secondHandleName), info->secondHandleName);
        copy_Text(device->osInfo.secondHandleFriendlyName, sizeof(device->osInfo.secondHandleFriendlyName),
                  last_Component(info->secondHandleName).c_str());
        // Set only together with a name; when there is no twin the flag is left as it was.
        device->osInfo.secondHandleValid = true;
    }
    safe_Free(&info);
}

// ---- Generic <-> block mapping ----

eReturnValues map_Block_To_Generic_Handle(const char* handle, char** genericHandle, char** blockHandle)
{
    // SUCCESS hands two strings to the caller, who must free them. NOT_SUPPORTED means there is
    // nothing to search, UNKNOWN that the search found no partner. On those two results the
    // outputs are not written.
    if (handle == nullptr || genericHandle == nullptr || blockHandle == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (is_NVMe_Handle(handle))
    {
        return NOT_SUPPORTED;
    }
    std::string ownName = last_Component(handle);
    eNodeClass kind = node_Class(handle);
    const char* classDir = class_Directory(kind);
    if (classDir == nullptr || !is_Directory(classDir))
    {
        return NOT_SUPPORTED;
    }
    std::string ownTarget;
    if (!read_Link(std::string(classDir) + ownName, ownTarget))
    {
        return NOT_SUPPORTED;
    }
    // Both sides are made absolute before they are compared, because the number of leading "../"
    // steps is no part of the device's identity.
    ownTarget = absolute_Sysfs_Path(ownTarget);

    const char* searchDir = nullptr;
    const char* classWord = nullptr;
    if (kind == eNodeClass::block)
    {
        // A block node looks for its partner in scsi_generic first; bsg is searched only when that
        // directory is absent. The other kinds look in the block class.
        if (is_Directory("/sys/class/scsi_generic/"))
        {
            searchDir = "/sys/class/scsi_generic/";
            classWord = "/scsi_generic/";
        }
        else if (is_Directory("/sys/class/bsg/"))
        {
            searchDir = "/sys/class/bsg/";
            classWord = "/bsg/";
        }
    }
    else if (is_Directory("/sys/class/block/"))
    {
        searchDir = "/sys/class/block/";
        classWord = "/block/";
    }
    if (searchDir == nullptr)
    {
        return NOT_SUPPORTED;
    }

    struct dirent** entries = nullptr;
    // On failure scandir returns -1, so the loop is skipped and the result stays UNKNOWN. No
    // filter is given, but read_Link drops "." and ".." since they are no links.
    int count = get_Os_Interface()->scandir(searchDir, &entries, nullptr, alphasort);
    eReturnValues result = UNKNOWN;
    for (int index = 0; index < count; ++index)
    {
        // The loop runs on after a match because the remaining entries still have to be freed.
        if (result == UNKNOWN)
        {
            std::string entryTarget;
            if (read_Link(std::string(searchDir) + entries[index]->d_name, entryTarget))
            {
                entryTarget = absolute_Sysfs_Path(entryTarget);
                // The comparison covers word + 1 characters to include the slash. Without it, the
                // entry directory ".../0:0:0:1" would also match a node below ".../0:0:0:10".
                size_t word = entryTarget.find(classWord);
                // Same SCSI device directory: the entry's path up to its class folder begins
                // the node's own path. Alphabetical order puts a disk before its partitions.
                if (word != std::string::npos && ownTarget.compare(0, word + 1, entryTarget, 0, word + 1) == 0)
                {
                    std::string entryName = last_Component(entryTarget);
                    // The node's own name goes to the output of its own kind and the found entry
                    // to the other, whichever side the search began from.
                    const std::string& generic = kind == eNodeClass::block ? entryName : ownName;
                    const std::string& block = kind == eNodeClass::block ? ownName : entryName;
                    *genericHandle = strdup(generic.c_str());
                    *blockHandle = strdup(block.c_str());
                    result = SUCCESS;
                    // If either copy failed, both are released, so the caller does not get half a
                    // pair.
                    if (*genericHandle == nullptr || *blockHandle == nullptr)
                    {
                        safe_Free(genericHandle);
                        safe_Free(blockHandle);
                        result = MEMORY_FAILURE;
                    }
                }
            }
        }
        safe_free_dirent(&entries[index]);
    }
    // scandir allocates the array apart from its entries, so it needs its own release.
    safe_Free(&entries);
    return result;
}
