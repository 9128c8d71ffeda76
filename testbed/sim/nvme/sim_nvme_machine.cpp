// The NVMe builder of the simulated machine: the PCI function, the controller and namespace
// folders in /sys in the kernel's shapes, and the nodes in /dev.
#include "sim_machine.h"
#include "sim_nvme_controller.h"
#include "sim_nvme_nodes.h"

#include <cstdio>
#include <stdexcept>

namespace
{
std::string hex_Bytes(const uint8_t* bytes, size_t count)
{
    std::string text;
    // Two digits and the terminator need three of the four bytes. Leading zeros are kept, so 00h
    // 1Ah becomes "001a" and the text length is always twice the count.
    char hex[4];
    for (size_t i = 0; i < count; ++i)
    {
        std::snprintf(hex, sizeof(hex), "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

std::string trimmed(const std::string& text, size_t width)
{
    // Cut first, then strip: padding that ends up last after the cut goes too. A text of spaces
    // only becomes empty.
    std::string out = text.substr(0, width);
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
} // namespace

std::vector<SimNvmeLbaFormat> sim_Nvme_Default_Lba_Formats()
{
    // A format index is a position in this list, both in formatIndex and in the Format NVM
    // command, so reordering changes what an index means. The second number is a shift: 9 gives
    // 512-byte blocks, 12 gives 4096.
    return {SimNvmeLbaFormat(0, 9, 2), SimNvmeLbaFormat(8, 9, 2), SimNvmeLbaFormat(0, 12, 0),
            SimNvmeLbaFormat(8, 12, 0), SimNvmeLbaFormat(64, 12, 1)};
}

uint32_t SimNvmeNamespaceConfig::lba_Data_Bytes() const
{
    // An index outside the list falls back to 512 bytes, and metadata_Bytes then reports 0, so
    // both stay usable with an empty format list.
    return formatIndex < lbaFormats.size() ? 1u << lbaFormats[formatIndex].lbaDataSizeShift : 512u;
}

uint16_t SimNvmeNamespaceConfig::metadata_Bytes() const
{
    return formatIndex < lbaFormats.size() ? lbaFormats[formatIndex].metadataBytes : 0;
}

SimNvmeNamespaceConfig sim_Nvme_Namespace_Config(uint32_t nsid, uint64_t blocks, uint8_t formatIndex)
{
    SimNvmeNamespaceConfig config;
    config.nsid = nsid;
    config.size = blocks;
    config.formatIndex = formatIndex;
    // Only the low byte of nsid goes in, which tells namespaces 1 to 255 apart.
    config.eui64[7] = static_cast<uint8_t>(nsid);
    config.nguid[15] = static_cast<uint8_t>(nsid);
    return config;
}

SimNvmeControllerConfig sim_Nvme_Controller_Config()
{
    return SimNvmeControllerConfig();
}

// Builds the PCI function, then the controller folder, then one folder and node per namespace, all
// under the machine's lock. The name check comes first, so a duplicate instance throws before
// anything is created. The nodes share ownership of the controller whose reference is returned.
SimNvmeController& SimMachine::add_Nvme_Controller(const SimNvmeControllerConfig& config)
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
    const std::string name = "nvme" + std::to_string(config.instance);
    if (device_At("/dev/" + name))
        throw std::logic_error("simulated machine: /dev/" + name + " exists already");
    auto controller = std::make_shared<SimNvmeController>(config);

    SimPciFunction pci;
    pci.path = config.pciPath;
    pci.vendor = config.vid;
    pci.device = config.pciDevice;
    pci.revision = config.pciRevision;
    pci.subsystemVendor = config.ssvid;
    pci.subsystemDevice = config.pciSubsystemDevice;
    pci.classCode = 0x010802; // mass storage, non-volatile memory, NVM Express
    pci.driver = "nvme";
    const std::string pciDir = add_Pci_Function(pci);

    SimFakeRoot& tree = root();
    const std::string dir = pciDir + "/nvme/" + name;
    // The last path component is the bus address. It is also the name the relative device link
    // needs.
    const std::string address = pciDir.substr(pciDir.rfind('/') + 1);
    tree.write_File(dir + "/dev", std::to_string(SIM_NVME_CHAR_MAJOR) + ":" + std::to_string(config.instance) + "\n");
    tree.write_File(dir + "/model", trimmed(config.model, 40) + "\n");
    tree.write_File(dir + "/serial", trimmed(config.serial, 20) + "\n");
    tree.write_File(dir + "/firmware_rev", trimmed(config.firmware, 8) + "\n");
    tree.write_File(dir + "/cntlid", std::to_string(config.cntlid) + "\n");
    tree.write_File(dir + "/transport", "pcie\n");
    tree.write_File(dir + "/address", address + "\n");
    tree.write_File(dir + "/state", "live\n");
    tree.write_File(
        dir + "/subsysnqn",
        (config.subnqn.empty() ? "nqn.2026-01.dev.drevane:sim:" + trimmed(config.serial, 20) : config.subnqn) + "\n");
    // Read from inside dir, three steps up lead past the controller folder, "nvme" and the PCI
    // folder; the address then leads back into the PCI folder.
    tree.make_Raw_Link(dir + "/device", "../../../" + address); // as the kernel writes them
    tree.make_Dir("/sys/class/nvme");
    tree.make_Link(dir + "/subsystem", "/sys/class/nvme");
    tree.make_Link("/sys/class/nvme/" + name, dir);
    std::vector<std::string> barFiles = {pciDir + "/resource0"};
    if (config.barInControllerFolder)
        barFiles.push_back(dir + "/resource0");
    // Has to come before the namespace loop: it hands over the tree, and set_Namespace_Place
    // writes files.
    controller->attach(&tree, "/dev/" + name, dir, barFiles);
    add_Device_Node("/dev/" + name, std::make_shared<SimNvmeControllerNode>(controller, config.instance));

    unsigned index = 0;
    for (uint32_t nsid : controller->namespace_Ids())
    {
        const std::string block = name + "n" + std::to_string(nsid);
        const std::string nsDir = dir + "/" + block;
        // Each instance has a range of 64 minors, handed out by position and not by nsid: the
        // second namespace of instance 1 gets 65. The same number goes into the dev file and the
        // node, which must agree.
        const unsigned minor = config.instance * 64 + index++;
        const SimNvmeNamespaceConfig& ns = controller->name_Space(nsid).config;
        tree.write_File(nsDir + "/dev", std::to_string(SIM_NVME_BLOCK_MAJOR) + ":" + std::to_string(minor) + "\n");
        tree.write_File(nsDir + "/nsid", std::to_string(nsid) + "\n");
        tree.write_File(nsDir + "/eui", hex_Bytes(ns.eui64.data(), ns.eui64.size()) + "\n");
        tree.write_File(nsDir + "/nguid", hex_Bytes(ns.nguid.data(), ns.nguid.size()) + "\n");
        tree.write_File(nsDir + "/wwid", "eui." + hex_Bytes(ns.nguid.data(), ns.nguid.size()) + "\n");
        tree.write_File(nsDir + "/ro", "0\n");
        tree.write_File(nsDir + "/removable", "0\n");
        tree.write_File(nsDir + "/queue/rotational", "0\n");
        // Two steps up from the namespace folder is "nvme", so this leads to the controller
        // folder.
        tree.make_Raw_Link(nsDir + "/device", "../../" + name);
        tree.make_Dir(nsDir + "/holders");
        tree.make_Link("/sys/class/block/" + block, nsDir);
        tree.make_Link("/sys/block/" + block, nsDir);
        controller->set_Namespace_Place(nsid, "/dev/" + block, nsDir); // writes size and block sizes
        add_Device_Node("/dev/" + block, std::make_shared<SimNvmeNamespaceNode>(controller, nsid, minor));
    }
    return *controller;
}
