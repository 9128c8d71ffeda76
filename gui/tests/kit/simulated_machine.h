#pragma once
// The simulated machine under the real services and core: five drives that the core's own
// discovery finds, the virtual clock (self-tests and erasures end at once) and the command log
// (what reached each drive). The core runs from construction to destruction.
#include "gui_work_dir.h"

#include "sim_machine.h"
#include "virtual_clock.h"

#include <map>
#include <string>

class SimAtaDevice;

// The OS device names the core keys the drives by.
extern const char* const SIM_SATA_HDD;  // SATA HDD behind libata
extern const char* const SIM_SATA_SSD;  // SATA SSD behind libata
extern const char* const SIM_SAS_DISK;  // SAS HDD
extern const char* const SIM_NVME_SSD;  // NVMe namespace
extern const char* const SIM_BOOT_DISK; // SATA HDD whose first partition is mounted as "/"
extern const char* const SIM_HARLUNE_SSD; // SATA SSD of the Harlune family, only after addHarluneDrive()

// nvme0 with two namespaces (1 and 2) of one size, one model, serial and firmware, without device self-test.
SimNvmeControllerConfig sim_Two_Namespace_Controller();

class SimulatedMachine
{
  public:
    // Without `startCore` the test brings the core up itself (as the program's start-up does).
    // `nvme` is the NVMe controller nvme0 (one namespace by default).
    explicit SimulatedMachine(ThemeType theme = THEME_GREEN, bool startCore = true,
                              const SimNvmeControllerConfig& nvme = sim_Nvme_Controller_Config());
    ~SimulatedMachine();
    SimulatedMachine(const SimulatedMachine&) = delete;
    SimulatedMachine& operator=(const SimulatedMachine&) = delete;

    GuiWorkDir& workDir() { return work_; }
    SimMachine& sim() { return sim_.machine(); }
    VirtualClock& clock() { return clock_.clock(); }
    const SimCommandLog& commandLog() { return sim_.machine().log(); }

    // The drive behind one of the SATA nodes (SIM_SATA_HDD, SIM_SATA_SSD, SIM_BOOT_DISK): its medium
    // and its faults.
    SimAtaDevice& sataDrive(const std::string& node) { return *sata_.at(node); }

    // A sixth drive, of the Harlune family, which lets the orange theme stay; before the core starts.
    void addHarluneDrive();

    // One discovery (and a rescan it queued) to its end; false after a minute of real time.
    bool discover();
    // Until no operation runs on the drive and its finished thread is gone.
    bool waitUntilIdle(const std::string& driveName);

  private:
    GuiWorkDir work_;
    ScopedVirtualClock clock_;
    ScopedSimMachine sim_;
    std::map<std::string, SimAtaDevice*> sata_;
    bool coreStarted_;
};
