#pragma once
// One identified drive of each protocol on the simulated machine, for the log reader and SMART
// tests: a SATA drive on AHCI (SAT layer and ATA device), a SAS disk or an NVMe namespace, opened
// as the application opens them, with the virtual clock installed. What the drive received is
// read back from the drive's own records, never from the library.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim_drive_fixture.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

class SmartSimFixture : public SimDriveFixture
{
  protected:
    void TearDown() override { close(); }

    void open_Sata(const SimAtaDriveConfig& config = sim_Ata_Drive_Config(), const SimSatConfig& sat = SimSatConfig())
    {
        close();
        sata = std::make_unique<SimSataDrive>(new_Machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, sat));
        open_Node("/dev/sg0");
        ASSERT_EQ(ATA_DRIVE, device->driveInfo.driveType);
    }

    void open_Scsi(const SimScsiDiskConfig& config = sim_Sas_Disk_Config())
    {
        close();
        scsi = &new_Machine().add_Sas_Disk({"sg0", "sda"}, config);
        open_Node("/dev/sg0");
        ASSERT_EQ(SCSI_DRIVE, device->driveInfo.driveType);
    }

    void open_Nvme(const SimNvmeControllerConfig& config = sim_Nvme_Controller_Config())
    {
        close();
        nvme = &new_Machine().add_Nvme_Controller(config);
        open_Node("/dev/nvme0n1");
        ASSERT_EQ(NVME_DRIVE, device->driveInfo.driveType);
    }

    void close()
    {
        close_Machine();
        sata.reset();
        scsi = nullptr;
        nvme = nullptr;
    }

    // Forgets what was sent so far.
    void clear_Sent()
    {
        sim->machine().log().clear();
        if (sata)
        {
            sata->ata.clear_Commands();
        }
    }

    // ATA commands the drive ran since the last clear.
    std::vector<SimAtaExecuted> ata_Sent() const { return sata->ata.commands(); }
    size_t ata_Sent_Count(uint8_t command, int feature = -1) const
    {
        size_t count = 0;
        for (const SimAtaExecuted& executed : ata_Sent())
            if (executed.taskFile.command == command &&
                (feature < 0 || (executed.taskFile.feature & 0xFF) == static_cast<unsigned>(feature)))
                ++count;
        return count;
    }
    std::string ata_Text() const
    {
        std::string text;
        for (const SimAtaExecuted& executed : ata_Sent())
            text += executed.text() + "\n";
        return text;
    }
    // SCSI commands (SG_IO) since the last clear.
    std::vector<SimCommandRecord> scsi_Sent() const { return sim->machine().log().sg_Io(); }
    size_t scsi_Sent_Count(uint8_t opcode) const
    {
        size_t count = 0;
        for (const SimCommandRecord& record : scsi_Sent())
            if (record.opcode() == opcode)
                ++count;
        return count;
    }
    std::string log_Text() const { return sim->machine().log().text(); }
    SimScsiDisk& scsi_Disk() { return sata ? static_cast<SimScsiDisk&>(sata->sat) : scsi->disk(); }

    ScopedVirtualClock clock;
    std::unique_ptr<SimSataDrive> sata;
    SimScsiDevice* scsi = nullptr;
    SimNvmeController* nvme = nullptr;
    std::unique_ptr<tDevice> device;

  protected:
    // Opens the node into a new record and forgets what the opening sent; `notes` as for open_Record.
    void open_Node(const char* node, SimOpeningNotes notes = SimOpeningNotes::shown)
    {
        device.reset(new tDevice());
        open_Record(*device, node, notes);
        if (HasFatalFailure())
            return;
        device->verbosity = VERBOSITY_QUIET;
        clear_Sent();
    }
};

// A SATA drive whose SMART attributes and thresholds are the given ones.
inline SimAtaDriveConfig ata_With_Attributes(const std::vector<SimSmartAttribute>& attributes,
                                             const std::vector<SimSmartThreshold>& thresholds)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.smartAttributes = attributes;
    config.smartThresholds = thresholds;
    return config;
}
