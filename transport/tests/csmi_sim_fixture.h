#pragma once
// A simulated machine with one CSMI controller node (/dev/csmi0) and helpers to open drives
// behind it by "csmi:" handle and to read what the driver received.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

#include "captured_output.h"
#include "common_public.h"
#include "csmi_helper.h"
#include "os_interface.h"
#include "sim_csmi_controller.h"
#include "sim_machine.h"
#include "virtual_clock.h"

constexpr uint64_t CSMI_SATA_ADDRESS = 0x4433221100000001ULL;
constexpr uint64_t CSMI_SAS_ADDRESS = 0x5000C50012345678ULL;

inline SimScsiDiskConfig csmi_Sas_Disk_Config()
{
    SimScsiDiskConfig disk = sim_Sas_Disk_Config();
    disk.vendor = "SEAGATE";
    disk.product = "ST4000NM0023";
    disk.serial = "Z1Z0SAS1";
    disk.maxLba = 0x3FFFF;
    return disk;
}

inline SimAtaDriveConfig csmi_Sata_Drive_Config()
{
    SimAtaDriveConfig drive = sim_Ata_Drive_Config();
    drive.identity.model = "DREVSIM CSMI SATA";
    drive.identity.serial = "CSMISATA0001";
    drive.identity.maxLba = 0x3FFFF;
    return drive;
}

// A device record that releases what a CSMI open left in it when it goes out of scope.
struct CsmiDevice : tDevice
{
    CsmiDevice() : tDevice() { osInfo.fd = -1; }
    ~CsmiDevice()
    {
        if (osInfo.fd >= 0 || osInfo.csmiDeviceInfo != nullptr)
            close_CSMI_RAID_Device(this);
    }
    CsmiDevice(const CsmiDevice&) = delete;
    CsmiDevice& operator=(const CsmiDevice&) = delete;
};

class CsmiSimFixture : public ::testing::Test
{
  protected:
    explicit CsmiSimFixture(const SimCsmiConfig& config = sim_Csmi_Controller_Config())
        : hba(add_Sim_Csmi_Controller(sim.machine(), config))
    {
    }
    ~CsmiSimFixture() override
    {
        if (fd_ >= 0)
            get_Os_Interface()->close(fd_);
    }

    // A SATA drive on port 0, phy 0 and a SAS drive on port 1, phy 1.
    SimAtaDevice& add_Sata(uint8_t pmPort = 0, const SimAtaDriveConfig& drive = csmi_Sata_Drive_Config())
    {
        return hba.add_Sata_Drive(sim_Csmi_Phy(0, 0, CSMI_SATA_ADDRESS, pmPort), drive);
    }
    SimScsiDisk& add_Sas(const SimScsiDiskConfig& disk = csmi_Sas_Disk_Config())
    {
        SimCsmiPhyConfig phy = sim_Csmi_Phy(1, 1, CSMI_SAS_ADDRESS);
        phy.targetProtocols = SimCsmi::PROTOCOL_SSP;
        phy.signatureFis.clear();
        phy.pathId = 0;
        phy.targetId = 5;
        return hba.add_Sas_Drive(phy, disk);
    }

    int controller_Fd()
    {
        if (fd_ < 0)
            fd_ = get_Os_Interface()->open("/dev/csmi0", O_RDWR | O_NONBLOCK);
        return fd_;
    }

    eReturnValues open(const std::string& handle, CsmiDevice& device)
    {
        if (device.osInfo.fd >= 0 || device.osInfo.csmiDeviceInfo != nullptr)
            close_CSMI_RAID_Device(&device);
        std::memset(static_cast<tDevice*>(&device), 0, sizeof(tDevice));
        device.osInfo.fd = -1;
        get_Version_Block(&device.versionBlock);
        device.verbosity = VERBOSITY_QUIET;
        return get_CSMI_RAID_Device(handle.c_str(), &device);
    }

    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    SimCsmiController& hba;

  private:
    int fd_ = -1;
};
