// The simulated machine of the GUI tests.
#include "simulated_machine.h"

#include "core_test_support.h"
#include "datamodel.h"
#include "driveoperation.h"
#include "kit_core.h"

#include <QtTest>

// The SATA names are also the keys of the drive map, so each must name the node that
// build_Drives() or addHarluneDrive() registers: "/dev/sg0" here is "sg0" there.
const char* const SIM_SATA_HDD = "/dev/sg0";
const char* const SIM_SATA_SSD = "/dev/sg1";
const char* const SIM_SAS_DISK = "/dev/sg2";
const char* const SIM_NVME_SSD = "/dev/nvme0n1";
const char* const SIM_BOOT_DISK = "/dev/sg3";
const char* const SIM_HARLUNE_SSD = "/dev/sg4";

SimNvmeControllerConfig sim_Two_Namespace_Controller()
{
    constexpr uint64_t NAMESPACE_BLOCKS = 2097152;
    constexpr uint16_t OACS_DEVICE_SELF_TEST = 0x0010;
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.namespaces = {sim_Nvme_Namespace_Config(1, NAMESPACE_BLOCKS), sim_Nvme_Namespace_Config(2, NAMESPACE_BLOCKS)};
    // Clears one capability bit and keeps the others, so 0x001F would become 0x000F. The cast is
    // there because the operators work on int.
    config.oacs = static_cast<uint16_t>(config.oacs & ~OACS_DEVICE_SELF_TEST);
    return config;
}

namespace
{
// Only bounds a hang: the work itself takes no time on the virtual clock.
constexpr int WAIT_LIMIT_MS = 60000;

SimAtaDriveConfig sata_Drive(const char* model, const char* serial, bool ssd)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.model = model;
    config.identity.serial = serial;
    if (ssd)
    {
        // In ATA identify data a rotation rate of 1 means a non-rotating medium; this value is
        // what makes the drive an SSD.
        config.identity.rotationRate = 1;
    }
    return config;
}

// Only the SATA drives enter the map. Looking up the SAS or NVMe name through sataDrive() throws
// std::out_of_range from map::at().
void build_Drives(SimMachine& sim, std::map<std::string, SimAtaDevice*>& sata, const SimNvmeControllerConfig& nvme)
{
    sata[SIM_SATA_HDD] = &add_Ata_Drive(sim, "sg0", "sda", 0, sata_Drive("DREVSIM SATA HDD", "SIMHDD0001", false)).ata;
    sata[SIM_SATA_SSD] = &add_Ata_Drive(sim, "sg1", "sdb", 1, sata_Drive("DREVSIM SATA SSD", "SIMSSD0002", true)).ata;
    SimScsiDiskConfig sas = sim_Sas_Disk_Config();
    sas.serial = "SIMSAS0003";
    sim.add_Sas_Disk({"sg2", "sdc", SimScsiAddress(2, 0, 3, 0)}, sas);
    sata[SIM_BOOT_DISK] = &add_Ata_Drive(sim, "sg3", "sdd", 3, sata_Drive("DREVSIM BOOT HDD", "SIMBOOT0004", false)).ata;
    sim.add_Partition("sdd", 1);
    sim.add_Mount("/dev/sdd1", "/");
    sim.add_Nvme_Controller(nvme);
}
} // namespace

SimulatedMachine::SimulatedMachine(ThemeType theme, bool startCore, const SimNvmeControllerConfig& nvme)
    : work_(theme), coreStarted_(startCore)
{
    // The drives must be in place before the core starts, so that its discovery meets a complete
    // machine.
    build_Drives(sim_.machine(), sata_, nvme);
    if (coreStarted_)
        start_Core();
}

SimulatedMachine::~SimulatedMachine()
{
    // This runs before the members are destroyed, so the core stops while the simulated drives and
    // the clock still exist. A test that passed startCore = false also has to stop the core it
    // started.
    if (coreStarted_)
        stop_Core();
}

void SimulatedMachine::addHarluneDrive()
{
    sata_[SIM_HARLUNE_SSD] =
        &add_Ata_Drive(sim_.machine(), "sg4", "sde", 4, sata_Drive("DREVSIM Harlune 2000", "SIMHAR0005", true)).ata;
}

bool SimulatedMachine::discover()
{
    DataModel::getInstance()->discoverDrives();
    // qWaitFor() keeps the event loop running while it polls, so queued signals still arrive. The
    // limit counts real time, not the virtual clock.
    return QTest::qWaitFor([]() { return !DataModel::getInstance()->isDiscoveryRunning(); }, WAIT_LIMIT_MS);
}

bool SimulatedMachine::waitUntilIdle(const std::string& driveName)
{
    return QTest::qWaitFor(
        [driveName]() {
            DataModel* model = DataModel::getInstance();
            // The search takes no drive name, so an unfinished DriveOperation of another drive
            // delays the answer too.
            return !model->isOperationRunning(driveName) &&
                   model->findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        },
        WAIT_LIMIT_MS);
}
