#pragma once
// The simulated Linux machine: a fake /dev, /sys and /etc/mtab in the real kernel's shapes, the
// simulated drives behind the device nodes, and the OS interface that the Linux layer of the
// transport reaches them through. A test builds one with the add_* calls and installs it with
// ScopedSimMachine; every open, ioctl, stat, readlink, scandir and fopen then lands here.
// Threads may share it: each drive runs one command at a time, different drives run at once; a
// drive with a command queue (sim_command_queue.h) holds several and may answer them out of order.
//
//   ScopedSimMachine sim;
//   SimScsiDevice& sata = sim->add_Sata_Ahci_Disk({"sg0", "sda"});
//   sata.faults().add(SimFault::on_Opcode(0x28).check_Condition(0x03, 0x11, 0x00).once());
//   ... run library code ...
//   EXPECT_EQ(sim->log().sg_Io("/dev/sg0").back().cdb[0], 0x28) << sim->log().text();
#include "os_interface.h"
#include "sim_ata_identify.h"
#include "sim_command_log.h"
#include "sim_device.h"
#include "sim_fake_root.h"
#include "sim_nvme_controller.h"
#include "sim_sat_layer.h"
#include "sim_scsi_device.h"
#include "sim_scsi_disk.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A PCI function in /sys/devices with its IDs and its driver.
struct SimPciFunction
{
    std::string path; // below /sys/devices, e.g. "pci0000:00/0000:00:1f.2"
    uint16_t vendor = 0;
    uint16_t device = 0;
    uint8_t revision = 0;
    uint16_t subsystemVendor = 0;
    uint16_t subsystemDevice = 0;
    uint32_t classCode = 0;
    std::string driver;        // the driver link's last component, e.g. "ahci"
    std::string module;        // empty: the driver name with '-' written as '_'
    std::string moduleVersion; // empty: the module has no version file
};
SimPciFunction sim_Ahci_Controller(); // Intel SATA AHCI, driver "ahci" version "3.0"
SimPciFunction sim_Sas_Hba();         // LSI SAS3008, driver "mpt3sas" version "43.100.00.00"
SimPciFunction sim_Xhci_Controller(); // Intel xHCI, driver "xhci_hcd"

// A USB mass-storage device: the USB device folder holds idVendor, idProduct and bcdDevice.
struct SimUsbDevice
{
    SimPciFunction hostController = sim_Xhci_Controller();
    unsigned bus = 2;
    std::string port = "1"; // the device folder is "<bus>-<port>", e.g. "2-1"
    uint16_t idVendor = 0x174C;
    uint16_t idProduct = 0x55AA;
    uint16_t bcdDevice = 0x0100;
    std::string manufacturer = "DrevSim";
    std::string product = "USB Disk";
    std::string serial = "SIMUSB0000001";
    std::string driver = "usb-storage"; // or "uas"
    std::string moduleVersion;
    unsigned speedMbps = 5000; // below 5000 the root hub is a USB 2 one (idProduct 0002)
};

// The nodes of one SCSI device and its address, e.g. {"sg1", "sdb", {1, 0, 0, 0}}.
struct SimNodes
{
    SimNodes(std::string sgName = "sg0", std::string blockName = "sda", SimScsiAddress hctl = SimScsiAddress(),
             bool withBsg = true, uint16_t depth = 32)
        : sg(std::move(sgName)), block(std::move(blockName)), address(hctl), bsg(withBsg), queueDepth(depth)
    {
    }
    std::string sg = "sg0";    // /dev/sg0; empty: no SCSI generic node
    std::string block = "sda"; // /dev/sda; empty: no block node
    SimScsiAddress address;
    bool bsg = true; // /dev/bsg/H:C:T:L
    uint16_t queueDepth = 32;
};

// Disk configurations that look like each kind of drive.
// An ATA drive behind libata: vendor "ATA", VPD 89h, no LOG SENSE, no 12-byte READ/WRITE.
SimScsiDiskConfig sim_Sata_Disk_Config(const SimAtaIdentity& identity = SimAtaIdentity());
SimScsiDiskConfig sim_Sas_Disk_Config();
SimScsiDiskConfig sim_Usb_Disk_Config();

struct SimOpenRecord
{
    std::string path;
    int flags = 0;
    int fd = -1;
    int error = 0;
};

struct SimUmountRecord
{
    std::string target;
    int flags = 0;
    int error = 0;
};

class SimOsInterface;

class SimMachine
{
  public:
    SimMachine();
    ~SimMachine();
    SimMachine(const SimMachine&) = delete;
    SimMachine& operator=(const SimMachine&) = delete;

    // Drives. Each returns the SCSI device, whose unit() / disk() is the simulated drive.
    SimScsiDevice& add_Sata_Ahci_Disk(const SimNodes& nodes, const SimScsiDiskConfig& disk = sim_Sata_Disk_Config(),
                                      const SimPciFunction& controller = sim_Ahci_Controller(), unsigned ataPort = 0);
    // A SATA drive on an AHCI port as libata shows it, with a real SAT layer and ATA device behind
    // the node (ATA PASS-THROUGH runs on the simulated drive); see sim_sat_layer.h.
    SimSataDrive add_Sata_Ahci_Ata_Disk(const SimNodes& nodes, const SimAtaDriveConfig& drive = sim_Ata_Drive_Config(),
                                        const SimSatConfig& sat = SimSatConfig(),
                                        const SimPciFunction& controller = sim_Ahci_Controller(), unsigned ataPort = 0);
    SimScsiDevice& add_Sas_Disk(const SimNodes& nodes, const SimScsiDiskConfig& disk = sim_Sas_Disk_Config(),
                                const SimPciFunction& hba = sim_Sas_Hba());
    SimScsiDevice& add_Usb_Disk(const SimNodes& nodes, const SimScsiDiskConfig& disk = sim_Usb_Disk_Config(),
                                const SimUsbDevice& usb = SimUsbDevice());
    // Any logical unit behind a USB mass-storage device (a SAT bridge, ...), with its USB folders.
    SimScsiDevice& add_Usb_Unit(const SimNodes& nodes, std::unique_ptr<SimScsiLogicalUnit> unit,
                                const SimUsbDevice& usb = SimUsbDevice());
    // A SCSI device reached only through /dev/bsg/H:C:T:L (no sg driver, no block twin).
    SimScsiDevice& add_Bsg_Only_Node(const SimScsiAddress& address,
                                     const SimScsiDiskConfig& disk = sim_Sas_Disk_Config(),
                                     const SimPciFunction& hba = sim_Sas_Hba());
    // The general form: any logical unit at /sys/devices/<deviceDir> (which ends in H:C:T:L).
    // `adapterDir` is the adapter's folder that the drive's sysfs path runs through.
    SimScsiDevice& add_Scsi_Device(const SimNodes& nodes, std::unique_ptr<SimScsiLogicalUnit> unit,
                                   const std::string& deviceDir, const std::string& adapterDir);
    // An NVMe controller on its PCI function with its namespaces: /dev/nvmeN, /dev/nvmeNnM and their
    // sysfs folders and register BAR (see sim_nvme_controller.h). Lives as long as the machine.
    SimNvmeController& add_Nvme_Controller(const SimNvmeControllerConfig& config = sim_Nvme_Controller_Config());
    // Any other node: the file /dev/... and the device that answers its ioctls.
    void add_Device_Node(const std::string& path, std::shared_ptr<SimDevice> device);
    // A symbolic link to a node (or to anything else under /dev), written relative as udev writes
    // its /dev/disk/by-id and by-path links: /dev/disk/by-id/wwn-0x5000c500... -> ../../sdb.
    // The target need not exist (a link left behind by a removed drive dangles).
    void add_Udev_Link(const std::string& linkPath, const std::string& target);

    // Adapters and drivers, for shapes the add_* calls do not make.
    std::string add_Pci_Function(const SimPciFunction& function); // returns its /sys/devices folder
    void add_Driver(const std::string& bus, const std::string& driver, const std::string& module,
                    const std::string& moduleVersion);

    // Block-device partitions (of a SCSI disk or an NVMe namespace) and the mount table
    // (/etc/mtab -> /proc/self/mounts, and /proc/self/mountinfo, where each file system shows the
    // number of the node its device path names, links followed, or an anonymous 0:N).
    void add_Partition(const std::string& block, unsigned number);
    void add_Mount(const std::string& device, const std::string& mountPoint, const std::string& type = "ext4",
                   const std::string& options = "rw,relatime");
    bool has_Mounted_Partition(const std::string& block) const;
    // What statvfs answers for a mount point of the table (other paths: ENOENT). Without a call
    // a mount point answers 4096-byte blocks, none of them used.
    void set_File_System_Usage(const std::string& mountPoint, unsigned long fragmentSize, uint64_t blocks,
                               uint64_t freeBlocks);
    // A device built on others (device-mapper "dm-0", md "md0"): /sys/devices/virtual/block/<name>
    // with its number, /dev/<name>, and its link in the holders/ folder of each device below it.
    void add_Stacked_Block(const std::string& name, unsigned major, unsigned minor,
                           const std::vector<std::string>& below);
    // A line of /proc/swaps.
    void add_Swap(const std::string& path, const std::string& type = "partition");

    // The file tree, for missing files and odd shapes (remove, write_File, make_Link, ...).
    SimFakeRoot& root() { return root_; }
    void remove(const std::string& machinePath) { root_.remove(machinePath); }

    // Scripted OS failures.
    void fail_Open(const std::string& path, int errnoValue);
    void fail_Umount(const std::string& target, int errnoValue);

    // What happened.
    SimCommandLog& log() { return log_; }
    std::vector<SimOpenRecord> opens() const;
    std::vector<SimUmountRecord> umounts() const;

    // The OS interface over this machine (ScopedSimMachine installs it).
    drevOsInterface& os_Interface();

    // Used by the OS interface.
    std::shared_ptr<SimDevice> device_At(const std::string& machinePath) const;
    int file_System_Usage(const std::string& path, struct statvfs* info) const; // 0 or an errno value
    int open_Failure(const std::string& machinePath) const;
    void record_Open(const SimOpenRecord& record);
    int unmount(const std::string& target, int flags);
    // Guards the machine's own tables (nodes, scripted failures, mounts, what was opened, the
    // descriptors). Short holds only: never while a drive runs a command.
    std::recursive_mutex& mutex() { return mutex_; }
    // Takes the lock of the drive behind a node for one ioctl, so commands to one drive run one
    // at a time and commands to different drives run at once.
    std::unique_lock<std::mutex> hold_Device(SimDevice& device);
    // How many ioctls found their drive busy with another thread's command and waited for it.
    size_t device_Waits() const { return deviceWaits_.load(); }

  private:
    struct Mount
    {
        std::string device, mountPoint, type, options;
    };
    struct Usage
    {
        unsigned long fragmentSize = 4096;
        uint64_t blocks = 0, freeBlocks = 0;
    };
    void write_Mount_Table();
    std::string mount_Info_Line(const Mount& mount, size_t index) const;
    void write_Swap_Table();
    bool add_Namespace_Partition(const std::string& block, unsigned number);

    mutable std::recursive_mutex mutex_;
    SimFakeRoot root_;
    SimCommandLog log_;
    std::vector<std::unique_ptr<SimScsiDevice>> scsiDevices_;
    std::map<std::string, std::shared_ptr<SimDevice>> nodes_;
    std::map<std::string, int> openFailures_;
    std::map<std::string, int> umountFailures_;
    std::vector<Mount> mounts_;
    std::map<std::string, Usage> usage_;
    std::vector<std::pair<std::string, std::string>> swaps_; // path, type
    unsigned nextPartitionMinor_ = 256;                      // NVMe partitions take numbers above the namespaces'
    std::vector<SimOpenRecord> opens_;
    std::vector<SimUmountRecord> umounts_;
    std::unique_ptr<SimOsInterface> os_;
    unsigned nextBsgMinor_ = 0;
    std::atomic<size_t> deviceWaits_{0};
};

// Installs a simulated machine as the OS interface for its lifetime and restores the previous one.
class ScopedSimMachine
{
  public:
    ScopedSimMachine();
    ~ScopedSimMachine();
    ScopedSimMachine(const ScopedSimMachine&) = delete;
    ScopedSimMachine& operator=(const ScopedSimMachine&) = delete;
    SimMachine& machine() { return machine_; }
    SimMachine* operator->() { return &machine_; }

  private:
    SimMachine machine_;
    drevOsInterface* previous_;
};
