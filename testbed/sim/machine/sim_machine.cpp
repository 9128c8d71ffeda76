/*
 * Assembles a simulated Linux machine: it writes the sysfs, /proc and /dev entries of controllers,
 * disks, partitions and mounts into the fake root, and keeps the objects behind the /dev paths in
 * a map. The SATA, SAS and USB builders first lay out the controller, then compose the device
 * folder for their transport and hand both to add_Scsi_Device(), which creates the unit's
 * attributes and nodes. Mounts, scripted failures and the records of opens and unmounts are shared
 * state under one recursive mutex, because the builders call each other while holding it. Commands
 * to a drive are serialised separately, by the drive's own lock. ScopedSimMachine installs a
 * machine's OS interface for its lifetime and puts the previous one back.
 */
#include "sim_machine.h"

#include "sim_os_interface.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <sys/sysmacros.h>

namespace
{
// `digits` is a minimum width filled with zeros, not a limit: 0x2 with 4 digits and the prefix
// gives "0x0002", and a longer value is written in full.
std::string hex_Text(uint64_t value, int digits, bool prefix)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), prefix ? "0x%0*llx" : "%0*llx", digits,
                  static_cast<unsigned long long>(value));
    return buffer;
}

// The kernel writes module names with underscores, so without an explicit module "usb-storage"
// becomes "usb_storage".
std::string module_Of(const std::string& driver, const std::string& module)
{
    if (!module.empty())
        return module;
    std::string name = driver;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

// Gives the number in a node name, "sg12" giving 12; a name without trailing digits gives 0.
unsigned trailing_Number(const std::string& name)
{
    size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    return start < name.size() ? static_cast<unsigned>(std::stoul(name.substr(start))) : 0;
}

// sda -> 0, sdb -> 1, sdaa -> 26: the kernel's disk name order.
unsigned block_Index(const std::string& name)
{
    unsigned index = 0;
    // Skips the two letters "sd" and stops at the first character that is not a letter. Each
    // letter after the first adds 26 for the shorter names that come before: sdba goes from 1 to 1
    // * 26 + 0 + 26 = 52, right after sdaz at 51.
    for (size_t i = 2; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i)
        index = index * 26 + static_cast<unsigned>(name[i] - 'a') + (i > 2 ? 26u : 0u);
    return index;
}

// Keeps the padding spaces of the field. Bytes that run out early give a shorter or empty text
// instead of a read past the end.
std::string text_Field(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    std::string text;
    for (size_t i = offset; i < offset + width && i < bytes.size(); ++i)
        text += static_cast<char>(bytes[i]);
    return text;
}

// Blanks separate the fields of a mount table line, so those inside a field are written in octal,
// as the kernel does: "/mnt/my disk" becomes "/mnt/my\040disk". The backslash is escaped too, or a
// reader could not tell it from an escape.
std::string escape_Mount_Field(const std::string& field)
{
    std::string out;
    for (char c : field)
    {
        if (c == ' ')
            out += "\\040";
        else if (c == '\t')
            out += "\\011";
        else if (c == '\n')
            out += "\\012";
        else if (c == '\\')
            out += "\\134";
        else
            out += c;
    }
    return out;
}

// Joins the first `parts` numbers of host, channel, target and LUN: three parts of host 2, channel
// 0, target 1 give "2:0:1". The host is there even when fewer than one is asked for.
std::string hctl_Parts(const SimScsiAddress& address, int parts)
{
    std::string text = std::to_string(address.host);
    if (parts > 1)
        text += ":" + std::to_string(address.channel);
    if (parts > 2)
        text += ":" + std::to_string(address.target);
    if (parts > 3)
        text += ":" + std::to_string(address.lun);
    return text;
}

// host<H>/.../target<H:C:T>/<H:C:T:L> below a given folder.
std::string scsi_Path(const std::string& hostParent, const std::string& betweenHostAndTarget,
                      const SimScsiAddress& address)
{
    // The result stays relative to /sys/devices when `hostParent` is, which is what
    // add_Scsi_Device() expects, as it puts that prefix in front itself.
    return hostParent + "/host" + std::to_string(address.host) + betweenHostAndTarget + "/target" +
           hctl_Parts(address, 3) + "/" + address.text();
}
} // namespace

// The path is relative to /sys/devices. The empty module name makes add_Driver() derive it from
// the driver, here "ahci" for both.
SimPciFunction sim_Ahci_Controller()
{
    return {"pci0000:00/0000:00:1f.2", 0x8086, 0xA102, 0x31, 0x1028, 0x07A1, 0x010601, "ahci", "", "3.0"};
}

SimPciFunction sim_Sas_Hba()
{
    return {"pci0000:00/0000:00:01.0/0000:01:00.0",
            0x1000,
            0x0097,
            0x02,
            0x1000,
            0x30E0,
            0x010700,
            "mpt3sas",
            "",
            "43.100.00.00"};
}

// With an empty module version add_Driver() writes no version file for xhci_hcd.
SimPciFunction sim_Xhci_Controller()
{
    return {"pci0000:00/0000:00:14.0", 0x8086, 0xA36D, 0x10, 0x1028, 0x0869, 0x0C0330, "xhci_hcd", "", ""};
}

SimMachine::SimMachine() : os_(new SimOsInterface(*this))
{
    for (const char* folder :
         {"/dev/bsg", "/sys/class/block", "/sys/class/bsg", "/sys/class/scsi_generic", "/sys/block",
          "/sys/bus/pci/drivers", "/sys/bus/usb/drivers", "/sys/bus/scsi/drivers", "/sys/module"})
        root_.make_Dir(folder);
    // A machine starts with nothing mounted, but the tables must exist for code that opens them;
    // add_Mount() and unmount() rewrite both.
    root_.write_File("/proc/self/mounts", "");
    root_.write_File("/proc/self/mountinfo", "");
    write_Swap_Table();
    // Raw links keep exactly this text. Both end at /proc/self/mounts, so they show each later
    // rewrite of that file without being touched again.
    root_.make_Raw_Link("/proc/mounts", "self/mounts");
    root_.make_Raw_Link("/etc/mtab", "../proc/self/mounts");
}

SimMachine::~SimMachine() = default;

drevOsInterface& SimMachine::os_Interface()
{
    return *os_;
}

// Creates the driver and module folders and links them to each other, as sysfs does. Calling it
// again for the same driver only writes the same entries once more, so each device can ask for its
// driver without checking whether it is there.
void SimMachine::add_Driver(const std::string& bus, const std::string& driver, const std::string& module,
                            const std::string& moduleVersion)
{
    // A function without a driver is a valid case: it gets its attributes but no driver or module
    // entry.
    if (driver.empty())
        return;
    // The mutex is recursive because callers such as add_Pci_Function() hold it already.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string driverDir = "/sys/bus/" + bus + "/drivers/" + driver;
    const std::string moduleDir = "/sys/module/" + module_Of(driver, module);
    root_.make_Dir(driverDir);
    root_.make_Dir(moduleDir);
    if (!moduleVersion.empty())
        root_.write_File(moduleDir + "/version", moduleVersion + "\n");
    root_.make_Link(driverDir + "/module", moduleDir);
    root_.make_Link(moduleDir + "/drivers/" + bus + ":" + driver, driverDir);
}

// Returns the absolute sysfs folder, which the disk builders pass on as the adapter of their
// device. Adding the same function again rewrites its files, so several disks can share one
// controller.
std::string SimMachine::add_Pci_Function(const SimPciFunction& function)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string dir = "/sys/devices/" + function.path;
    root_.write_File(dir + "/vendor", hex_Text(function.vendor, 4, true) + "\n");
    root_.write_File(dir + "/device", hex_Text(function.device, 4, true) + "\n");
    root_.write_File(dir + "/revision", hex_Text(function.revision, 2, true) + "\n");
    root_.write_File(dir + "/subsystem_vendor", hex_Text(function.subsystemVendor, 4, true) + "\n");
    root_.write_File(dir + "/subsystem_device", hex_Text(function.subsystemDevice, 4, true) + "\n");
    root_.write_File(dir + "/class", hex_Text(function.classCode, 6, true) + "\n");
    add_Driver("pci", function.driver, function.module, function.moduleVersion);
    if (!function.driver.empty())
        root_.make_Link(dir + "/driver", "/sys/bus/pci/drivers/" + function.driver);
    return dir;
}

// Registers the unit and creates its sysfs folder and the nodes that `nodes` asks for; an empty sg
// or block name, or bsg unset, leaves that node out. `deviceDir` is relative to /sys/devices,
// while `adapterDir` is stored as given. The conflict checks come before this method writes or
// registers anything.
SimScsiDevice& SimMachine::add_Scsi_Device(const SimNodes& nodes, std::unique_ptr<SimScsiLogicalUnit> unit,
                                           const std::string& deviceDir, const std::string& adapterDir)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string dir = "/sys/devices/" + deviceDir;
    // Two devices on one address or one node name would silently share files; refuse it loudly.
    for (const std::string& name : {nodes.sg, nodes.block})
        if (!name.empty() && nodes_.count("/dev/" + name))
            throw std::logic_error("simulated machine: /dev/" + name + " exists already");
    if (nodes.bsg && nodes_.count("/dev/bsg/" + nodes.address.text()))
        throw std::logic_error("simulated machine: /dev/bsg/" + nodes.address.text() + " exists already");
    // Catches what the node checks miss: two units with different node names, or with none, in the
    // same folder.
    for (const auto& existing : scsiDevices_)
        if (existing->sysfs_Dir() == dir)
            throw std::logic_error("simulated machine: a SCSI device exists already at " + dir);
    auto owned = std::make_unique<SimScsiDevice>(std::move(unit), nodes.address, dir);
    // Taken before the pointer is moved into the list. The device itself stays where it is on the
    // heap, so this reference, which the nodes and the caller also get, outlives any growth of the
    // list.
    SimScsiDevice& device = *owned;
    scsiDevices_.push_back(std::move(owned));
    device.set_Adapter_Dir(adapterDir);
    device.set_Queue_Depth(nodes.queueDepth);

    // What the midlayer keeps of the unit when it scans it.
    std::vector<uint8_t> inquiry = device.unit().standard_Inquiry();
    // The low five bits of the first INQUIRY byte are the device type; the upper three are the
    // qualifier and must not leak into the number. No INQUIRY data counts as type 0, a disk.
    root_.write_File(dir + "/type", std::to_string(inquiry.empty() ? 0 : inquiry[0] & 0x1F) + "\n");
    root_.write_File(dir + "/inquiry", inquiry);
    root_.write_File(dir + "/queue_depth", std::to_string(nodes.queueDepth) + "\n");
    // Vendor, product and revision lie at fixed places in standard INQUIRY data: bytes 8 to 15, 16
    // to 31 and 32 to 35.
    root_.write_File(dir + "/vendor", text_Field(inquiry, 8, 8) + "\n");
    root_.write_File(dir + "/model", text_Field(inquiry, 16, 16) + "\n");
    root_.write_File(dir + "/rev", text_Field(inquiry, 32, 4) + "\n");
    root_.write_File(dir + "/state", "running\n");
    root_.write_File(dir + "/timeout", "30\n");

    if (!nodes.sg.empty())
    {
        // The sg minor is the number in the node's name, so sg3 appears as 21:3.
        const unsigned minor = trailing_Number(nodes.sg);
        const std::string classDir = dir + "/scsi_generic/" + nodes.sg;
        root_.write_File(classDir + "/dev", "21:" + std::to_string(minor) + "\n");
        root_.make_Link(classDir + "/device", dir);
        root_.make_Link("/sys/class/scsi_generic/" + nodes.sg, classDir);
        device.sg_Node = "/dev/" + nodes.sg;
        add_Device_Node(device.sg_Node, std::make_shared<SimSgNode>(device, minor));
    }
    if (!nodes.block.empty())
    {
        // Each sd disk owns sixteen minors, the first for the whole disk and the rest for its
        // partitions: sda starts at 0, sdb at 16, sdc at 32.
        const unsigned minor = (16 * block_Index(nodes.block)) & 0xFF;
        const std::string blockDir = dir + "/block/" + nodes.block;
        root_.write_File(blockDir + "/dev", "8:" + std::to_string(minor) + "\n");
        root_.write_File(blockDir + "/ro", "0\n");
        // Only a disk has a capacity and block sizes to publish; another kind of unit gets its
        // block node without these files.
        if (SimScsiDisk* disk = dynamic_cast<SimScsiDisk*>(&device.unit()))
        {
            const SimScsiDiskConfig& config = disk->config();
            // sysfs counts in units of 512 bytes whatever the logical block is, and maxLba is the
            // last address, hence the + 1: maxLba 999 with 4096-byte blocks gives 1000 * 4096 /
            // 512 = 8000.
            uint64_t sectors = (config.maxLba + 1) * config.logicalBlockSize / 512;
            root_.write_File(blockDir + "/size", std::to_string(sectors) + "\n");
            root_.write_File(blockDir + "/removable", config.removable ? "1\n" : "0\n");
            root_.write_File(blockDir + "/queue/logical_block_size", std::to_string(config.logicalBlockSize) + "\n");
            // The exponent counts logical blocks per physical block in powers of two: 512 with
            // exponent 3 is 512 << 3 = 4096.
            root_.write_File(blockDir + "/queue/physical_block_size",
                             std::to_string(config.logicalBlockSize << config.physicalBlockExponent) + "\n");
            // A rotation rate of 1 is the SCSI code for a medium that does not rotate; every other
            // value, 0 included, is shown as rotating.
            root_.write_File(blockDir + "/queue/rotational", config.rotationRate == 1 ? "0\n" : "1\n");
        }
        root_.make_Link(blockDir + "/device", dir);
        root_.make_Dir(blockDir + "/holders");
        root_.make_Link("/sys/class/block/" + nodes.block, blockDir);
        root_.make_Link("/sys/block/" + nodes.block, blockDir);
        add_Driver("scsi", "sd", "sd_mod", "");
        root_.make_Link(dir + "/driver", "/sys/bus/scsi/drivers/sd");
        // add_Partition() finds the disk by this path, so it has to be set before partitions are
        // added.
        device.block_Node = "/dev/" + nodes.block;
        add_Device_Node(device.block_Node, std::make_shared<SimBlockNode>(device, nodes.block, minor));
    }
    if (nodes.bsg)
    {
        const std::string name = nodes.address.text();
        const std::string bsgDir = dir + "/bsg/" + name;
        // The name is an address and holds no single number to use, so minors come from a running
        // counter.
        const unsigned minor = nextBsgMinor_++;
        root_.write_File(bsgDir + "/dev", "247:" + std::to_string(minor) + "\n");
        root_.make_Link(bsgDir + "/device", dir);
        root_.make_Link("/sys/class/bsg/" + name, bsgDir);
        device.bsg_Node = "/dev/bsg/" + name;
        add_Device_Node(device.bsg_Node, std::make_shared<SimBsgNode>(device, minor));
    }
    return device;
}

// The empty file makes the path visible to anything that walks or resolves the tree; the map entry
// supplies the behaviour. Both are needed. A second call for the same path replaces the first
// device, which is why add_Scsi_Device() looks for conflicts beforehand.
void SimMachine::add_Device_Node(const std::string& path, std::shared_ptr<SimDevice> device)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    root_.write_File(path, "");
    nodes_[path] = std::move(device);
}

// The link is written relative to its folder, so /dev/disk/by-id/x to /dev/sda holds "../../sda".
// The target need not exist yet.
void SimMachine::add_Udev_Link(const std::string& linkPath, const std::string& target)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (linkPath.compare(0, 5, "/dev/") != 0 || target.compare(0, 5, "/dev/") != 0)
        throw std::logic_error("simulated machine: udev links live in /dev: " + linkPath + " -> " + target);
    root_.make_Link(linkPath, target);
}

SimScsiDevice& SimMachine::add_Sata_Ahci_Disk(const SimNodes& nodes, const SimScsiDiskConfig& disk,
                                              const SimPciFunction& controller, unsigned ataPort)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string adapter = add_Pci_Function(controller);
    // libata numbers its ports from 1 and SCSI hosts from 0, so a port of 0 means "derive it":
    // host 0 gets ata1, host 4 gets ata5.
    const std::string port = "ata" + std::to_string(ataPort ? ataPort : nodes.address.host + 1u);
    root_.make_Dir(adapter + "/" + port + "/ata_port/" + port);
    // The port folder lies between controller and host. This uses controller.path and not
    // `adapter`, which already begins with /sys/devices/.
    const std::string deviceDir = scsi_Path(controller.path + "/" + port, "", nodes.address);
    return add_Scsi_Device(nodes, std::make_unique<SimScsiDisk>(disk), deviceDir, adapter);
}

SimScsiDevice& SimMachine::add_Sas_Disk(const SimNodes& nodes, const SimScsiDiskConfig& disk, const SimPciFunction& hba)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string adapter = add_Pci_Function(hba);
    // One end device per target: host 0, target 1 gives port-0:1 and end_device-0:1, both between
    // the host and target folders.
    const std::string port = std::to_string(nodes.address.host) + ":" + std::to_string(nodes.address.target);
    const std::string deviceDir = scsi_Path(hba.path, "/port-" + port + "/end_device-" + port, nodes.address);
    SimScsiDevice& device = add_Scsi_Device(nodes, std::make_unique<SimScsiDisk>(disk), deviceDir, adapter);
    // Written last because the folder is asked from the finished device. Sixteen digits keep the
    // leading zeros of the 64-bit name.
    root_.write_File(device.sysfs_Dir() + "/sas_address", hex_Text(disk.wwn, 16, true) + "\n");
    return device;
}

// With the sg and block names cleared, add_Scsi_Device() creates neither node; whether the bsg
// node appears follows the default in SimNodes.
SimScsiDevice& SimMachine::add_Bsg_Only_Node(const SimScsiAddress& address, const SimScsiDiskConfig& disk,
                                             const SimPciFunction& hba)
{
    SimNodes nodes;
    nodes.sg.clear();
    nodes.block.clear();
    nodes.address = address;
    return add_Sas_Disk(nodes, disk, hba);
}

SimScsiDevice& SimMachine::add_Usb_Disk(const SimNodes& nodes, const SimScsiDiskConfig& disk, const SimUsbDevice& usb)
{
    return add_Usb_Unit(nodes, std::make_unique<SimScsiDisk>(disk), usb);
}

// Lays out the chain from host controller through root hub and device to interface, then puts the
// SCSI host below the interface. The unit may be of any kind; add_Usb_Disk() is the case of a
// plain disk.
SimScsiDevice& SimMachine::add_Usb_Unit(const SimNodes& nodes, std::unique_ptr<SimScsiLogicalUnit> unit,
                                        const SimUsbDevice& usb)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    add_Pci_Function(usb.hostController);
    // The module has to be named here, since the one derived from the driver would be "usb" and
    // not "usbcore".
    add_Driver("usb", "usb", "usbcore", "");
    const std::string bus = std::to_string(usb.bus);
    const std::string rootHub = "/sys/devices/" + usb.hostController.path + "/usb" + bus;
    root_.write_File(rootHub + "/idVendor", "1d6b\n"); // the Linux Foundation's root hub
    // The root hub's product number follows the speed of the attached device: 5000 Mbit/s and more
    // gives a USB 3 hub, anything slower a USB 2 one.
    root_.write_File(rootHub + "/idProduct", usb.speedMbps >= 5000 ? "0003\n" : "0002\n");
    root_.write_File(rootHub + "/bcdDevice", "0601\n");
    root_.make_Link(rootHub + "/driver", "/sys/bus/usb/drivers/usb");
    // The kernel's name for a USB device is bus, dash, port: bus 2 and port "1.4" give "2-1.4",
    // and its first interface is "2-1.4:1.0".
    const std::string deviceName = bus + "-" + usb.port;
    const std::string usbDevice = rootHub + "/" + deviceName;
    root_.write_File(usbDevice + "/idVendor", hex_Text(usb.idVendor, 4, false) + "\n");
    // USB attributes are plain hex digits, unlike the PCI ones, which carry 0x.
    root_.write_File(usbDevice + "/idProduct", hex_Text(usb.idProduct, 4, false) + "\n");
    root_.write_File(usbDevice + "/bcdDevice", hex_Text(usb.bcdDevice, 4, false) + "\n");
    root_.write_File(usbDevice + "/manufacturer", usb.manufacturer + "\n");
    root_.write_File(usbDevice + "/product", usb.product + "\n");
    root_.write_File(usbDevice + "/serial", usb.serial + "\n");
    root_.write_File(usbDevice + "/speed", std::to_string(usb.speedMbps) + "\n");
    root_.make_Link(usbDevice + "/driver", "/sys/bus/usb/drivers/usb");
    const std::string interfaceDir = usbDevice + "/" + deviceName + ":1.0";
    root_.write_File(interfaceDir + "/bInterfaceClass", "08\n");
    root_.write_File(interfaceDir + "/bInterfaceSubClass", "06\n");
    // The interface protocol has to agree with the driver bound below: 62 is USB Attached SCSI, 50
    // is bulk-only transport.
    root_.write_File(interfaceDir + "/bInterfaceProtocol", usb.driver == "uas" ? "62\n" : "50\n");
    add_Driver("usb", usb.driver, "", usb.moduleVersion);
    root_.make_Link(interfaceDir + "/driver", "/sys/bus/usb/drivers/" + usb.driver);
    const std::string deviceDir = scsi_Path(
        usb.hostController.path + "/usb" + bus + "/" + deviceName + "/" + deviceName + ":1.0", "", nodes.address);
    // The adapter of a USB unit is the USB device, not the PCI host controller, so a search for
    // the adapter ends at the bridge.
    return add_Scsi_Device(nodes, std::move(unit), deviceDir, usbDevice);
}

// Namespaces get the first try, then the SCSI disk whose block node has this name. The disk must
// have been added before; when nothing matches, nothing is created.
void SimMachine::add_Partition(const std::string& block, unsigned number)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (add_Namespace_Partition(block, number))
        return;
    for (const auto& device : scsiDevices_)
    {
        if (device->block_Node != "/dev/" + block)
            continue;
        // A disk name that ends in a digit needs a "p" to keep the two numbers apart; "sda" with 1
        // is simply sda1.
        const bool endsInDigit = std::isdigit(static_cast<unsigned char>(block.back())) != 0;
        const std::string name = block + (endsInDigit ? "p" : "") + std::to_string(number);
        // Counts on from the disk's own minor: sdb2 is 16 + 2 = 18. Numbers up to 15 stay within
        // the disk's sixteen.
        const unsigned minor = ((16 * block_Index(block)) & 0xFF) + number;
        const std::string dir = device->sysfs_Dir() + "/block/" + block + "/" + name;
        root_.write_File(dir + "/partition", std::to_string(number) + "\n");
        root_.write_File(dir + "/dev", "8:" + std::to_string(minor) + "\n");
        root_.make_Dir(dir + "/holders");
        root_.make_Link("/sys/class/block/" + name, dir);
        add_Device_Node("/dev/" + name, std::make_shared<SimPartitionNode>(minor));
        return;
    }
}

void SimMachine::add_Mount(const std::string& device, const std::string& mountPoint, const std::string& type,
                           const std::string& options)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    mounts_.push_back(Mount{device, mountPoint, type, options});
    write_Mount_Table();
}

// Writes both tables anew from mounts_, so call it after each change to that list or the files
// show the old state.
void SimMachine::write_Mount_Table()
{
    std::string table;
    std::string info;
    for (const Mount& mount : mounts_)
    {
        table += escape_Mount_Field(mount.device) + " " + escape_Mount_Field(mount.mountPoint) + " " + mount.type +
                 " " + mount.options + " 0 0\n";
        // The index comes from the element's position in the vector, so `mount` must stay a
        // reference; a copy would have an unrelated address.
        info += mount_Info_Line(mount, static_cast<size_t>(&mount - mounts_.data()));
    }
    root_.write_File("/proc/self/mounts", table);
    root_.write_File("/proc/self/mountinfo", info);
}

std::string SimMachine::mount_Info_Line(const Mount& mount, size_t index) const
{
    dev_t number = makedev(0, static_cast<unsigned>(30 + index)); // anonymous, as for tmpfs
    std::string node;
    int error = 0;
    // resolve() follows links such as /dev/disk/by-id/..., and also succeeds when only the last
    // name is missing. So the lookup of the node decides, and without a node the anonymous number
    // stays.
    if (mount.device.compare(0, 5, "/dev/") == 0 && root_.resolve(mount.device, true, node, error))
        if (std::shared_ptr<SimDevice> device = device_At(node))
            number = device->device_Number();
    // Mount IDs follow the place in the list, starting at 20, so removing a mount shifts the IDs
    // of those after it.
    return std::to_string(20 + index) + " 1 " + std::to_string(major(number)) + ":" + std::to_string(minor(number)) +
           " / " + escape_Mount_Field(mount.mountPoint) + " " + mount.options + " shared:1 - " + mount.type + " " +
           escape_Mount_Field(mount.device) + " " + mount.options + "\n";
}

bool SimMachine::has_Mounted_Partition(const std::string& block) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string node = "/dev/" + block;
    for (const Mount& mount : mounts_)
    {
        if (mount.device.compare(0, node.size(), node) != 0)
            continue;
        // A matching start is not enough: for "sda", /dev/sda and /dev/sda1 count but /dev/sdaa1
        // does not, because its next character is neither a digit nor "p".
        if (mount.device.size() == node.size() || std::isdigit(static_cast<unsigned char>(mount.device[node.size()])) ||
            mount.device[node.size()] == 'p')
            return true;
    }
    return false;
}

// Returns 0 or an errno value directly, not -1. A scripted failure wins over the mount table and
// leaves it as it is; each call is recorded with its outcome, failed ones too.
int SimMachine::unmount(const std::string& target, int flags)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    SimUmountRecord record{target, flags, 0};
    auto scripted = umountFailures_.find(target);
    if (scripted != umountFailures_.end())
        record.error = scripted->second;
    else
    {
        record.error = EINVAL; // not a mount point
        for (auto it = mounts_.begin(); it != mounts_.end(); ++it)
            if (it->mountPoint == target)
            {
                mounts_.erase(it);
                write_Mount_Table();
                record.error = 0;
                // The erase has invalidated the iterator, so the loop must end here.
                break;
            }
    }
    umounts_.push_back(record);
    return record.error;
}

void SimMachine::fail_Open(const std::string& path, int errnoValue)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    openFailures_[path] = errnoValue;
}

// Lasts for every later unmount() of this exact target text. A value of 0 makes unmount() report
// success while the mount stays in the table.
void SimMachine::fail_Umount(const std::string& target, int errnoValue)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    umountFailures_[target] = errnoValue;
}

// Returns a copy made under the lock, so a test can walk it while other threads go on opening
// nodes.
std::vector<SimOpenRecord> SimMachine::opens() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return opens_;
}

std::vector<SimUmountRecord> SimMachine::umounts() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return umounts_;
}

// Looks up the exact path without following links, so resolve a udev link first. The shared
// pointer keeps the node alive for as long as the caller holds it.
std::shared_ptr<SimDevice> SimMachine::device_At(const std::string& machinePath) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = nodes_.find(machinePath);
    return found == nodes_.end() ? nullptr : found->second;
}

// 0 means that no failure is scripted for this path.
int SimMachine::open_Failure(const std::string& machinePath) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = openFailures_.find(machinePath);
    return found == openFailures_.end() ? 0 : found->second;
}

void SimMachine::record_Open(const SimOpenRecord& record)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    opens_.push_back(record);
}

// Tries the lock first only to count the commands that found the drive busy, then waits for it.
// The caller owns the returned lock, and the drive stays reserved until that goes out of scope.
// mutex_ is not taken here, so the wait itself does not block the rest of the machine.
std::unique_lock<std::mutex> SimMachine::hold_Device(SimDevice& device)
{
    std::unique_lock<std::mutex> lock(device.command_Lock(), std::try_to_lock);
    if (!lock.owns_lock())
    {
        ++deviceWaits_;
        lock.lock();
    }
    return lock;
}

// Uses machine_ to initialise previous_, so machine_ has to be declared before it in the class.
ScopedSimMachine::ScopedSimMachine() : previous_(set_Os_Interface(&machine_.os_Interface())) {}

ScopedSimMachine::~ScopedSimMachine()
{
    // Runs before machine_ is destroyed, so the installed interface never points to a dead
    // machine. Nested scopes must end in reverse order for each to restore the right one.
    set_Os_Interface(previous_);
}
