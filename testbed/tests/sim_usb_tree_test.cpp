// Every kind of drive in a USB enclosure (a plain disk, a SAT bridge, a legacy USB-to-ATA bridge,
// a USB-to-NVMe bridge) hangs under the same sysfs tree, as the kernel builds it for a
// mass-storage device: the host controller's root hub, the device "<bus>-<port>" with its IDs,
// the interface ":1.0" bound to the storage driver, and the SCSI host below it.
#include "sim_files.h"
#include "sim_legacy_bridges.h"
#include "sim_machine.h"
#include "sim_usb_nvme_bridges.h"
#include "sim_usb_sat_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
struct UsbKind
{
    const char* name;
    std::function<void(SimMachine&, const SimNodes&, const SimUsbDevice&)> add;
    const char* speed; // a legacy bridge is a USB 2 device behind a USB 2 root hub
    const char* rootHubProduct;
};
} // namespace

TEST(SimUsbTree, EveryUsbDriveKindHangsUnderTheKernelsUsbTree)
{
    const std::vector<UsbKind> kinds = {
        {"disk",
         [](SimMachine& machine, const SimNodes& nodes, const SimUsbDevice& usb) {
             machine.add_Usb_Disk(nodes, sim_Usb_Disk_Config(), usb);
         },
         "5000\n", "0003\n"},
        {"SAT bridge",
         [](SimMachine& machine, const SimNodes& nodes, const SimUsbDevice& usb) {
             sim_Add_Usb_Sat_Bridge(machine, nodes, sim_Ata_Drive_Config(), SimSatConfig(), usb);
         },
         "5000\n", "0003\n"},
        {"legacy ATA bridge",
         [](SimMachine& machine, const SimNodes& nodes, const SimUsbDevice& usb) {
             sim_Add_Usb_Legacy_Bridge(machine, nodes, SimLegacyBridgeConfig(), sim_Ata_Drive_Config(), usb);
         },
         "480\n", "0002\n"},
        {"NVMe bridge",
         [](SimMachine& machine, const SimNodes& nodes, const SimUsbDevice& usb) {
             sim_Add_Usb_Nvme_Bridge(machine, nodes, SimUsbNvmeBridgeConfig(), sim_Nvme_Controller_Config(), usb);
         },
         "5000\n", "0003\n"},
    };
    // Not the defaults, so that a builder that ignores the description shows.
    SimUsbDevice usb;
    usb.bus = 3;
    usb.port = "4.1";
    usb.idVendor = 0x152D;
    usb.idProduct = 0x0A2B;
    usb.bcdDevice = 0x0214;
    usb.serial = "TREE0001";
    usb.driver = "uas";
    for (const UsbKind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        ScopedSimMachine sim;
        kind.add(sim.machine(), {"sg1", "sdb", {5, 0, 0, 0}}, usb);

        const std::string rootHub = "/sys/devices/pci0000:00/0000:00:14.0/usb3";
        const std::string device = rootHub + "/3-4.1";
        EXPECT_EQ("../../devices/pci0000:00/0000:00:14.0/usb3/3-4.1/3-4.1:1.0/host5/target5:0:0/5:0:0:0/"
                  "scsi_generic/sg1",
                  read_Link("/sys/class/scsi_generic/sg1"));
        EXPECT_EQ("152d\n", read_File(device + "/idVendor"));
        EXPECT_EQ("0a2b\n", read_File(device + "/idProduct"));
        EXPECT_EQ("0214\n", read_File(device + "/bcdDevice"));
        EXPECT_EQ("TREE0001\n", read_File(device + "/serial"));
        EXPECT_EQ(kind.speed, read_File(device + "/speed"));
        EXPECT_EQ("../../../../../bus/usb/drivers/usb", read_Link(device + "/driver"));
        EXPECT_EQ("08\n", read_File(device + "/3-4.1:1.0/bInterfaceClass")); // mass storage
        EXPECT_EQ("../../../../../../bus/usb/drivers/uas", read_Link(device + "/3-4.1:1.0/driver"));
        EXPECT_EQ("1d6b\n", read_File(rootHub + "/idVendor"));
        EXPECT_EQ(kind.rootHubProduct, read_File(rootHub + "/idProduct"));
    }
}
