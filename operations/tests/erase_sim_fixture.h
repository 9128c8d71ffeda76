#pragma once
// Drives of the simulated machine for the erase tests: a SATA drive behind libata, a SAS disk with
// SANITIZE (or a plain one), an NVMe controller, each opened through the whole library under a
// virtual clock. Every block starts as old data stamped with its LBA, so that an erase proves
// itself to the last LBA and shows anything it wrote outside its range.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "sim_drive_fixture.h"
#include "sim_sat_layer.h"
#include "sim_scsi_disk_security.h"
#include "virtual_clock.h"

// A small SATA drive (the medium is sparse anyway).
inline SimAtaDriveConfig erase_Ata_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 2000000 - 1;
    return config;
}

// Failed ATA PASS-THROUGH commands return every register in descriptor sense data (D_SENSE set),
// so that a sanitize's failure reason reaches the host.
inline SimSatConfig descriptor_Sense_Sat()
{
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor;
    return sat;
}

inline SimScsiDiskConfig erase_Sas_Config()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = 3000000 - 1;
    return config;
}

class EraseSimFixture : public SimDriveFixture
{
  public: // the tables of the tests set drives up through lambdas
    void TearDown() override { close(); }

    void open_Ata(const SimAtaDriveConfig& config = erase_Ata_Config(), const SimSatConfig& sat = SimSatConfig())
    {
        close();
        sata = std::make_unique<SimSataDrive>(new_Machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, sat));
        open_Node("/dev/sg0", ATA_DRIVE);
    }

    void open_Secure_Scsi(const SimScsiDiskConfig& config = erase_Sas_Config(),
                          const SimScsiSecurityConfig& security = SimScsiSecurityConfig())
    {
        close();
        scsi = &sim_Add_Secure_Sas_Disk(new_Machine(), {"sg0", "sda"}, config, security);
        open_Node("/dev/sg0", SCSI_DRIVE);
    }

    void open_Scsi(const SimScsiDiskConfig& config = erase_Sas_Config())
    {
        close();
        scsi = &new_Machine().add_Sas_Disk({"sg0", "sda"}, config);
        open_Node("/dev/sg0", SCSI_DRIVE);
    }

    void open_Nvme(SimNvmeControllerConfig config = sim_Nvme_Controller_Config(), uint64_t blocks = 1000000)
    {
        close();
        config.namespaces[0].size = blocks;
        nvme = &new_Machine().add_Nvme_Controller(config);
        open_Node("/dev/nvme0n1", NVME_DRIVE);
    }

    void close()
    {
        close_Machine();
        sata.reset();
        scsi = nullptr;
        nvme = nullptr;
    }

    SimAtaDevice& ata() { return sata->ata; }
    SimSecureScsiDisk& secure_Disk() { return sim_Secure_Disk(*scsi); }
    SimMedium& medium()
    {
        if (sata)
            return sata->ata.medium();
        if (scsi)
            return scsi->disk().medium();
        return nvme->medium(1);
    }
    SimCommandLog& log() { return sim->machine().log(); }
    uint64_t last_Lba() { return medium().block_Count() - 1; }

    // Every block of the medium becomes old data.
    void stamp_All() { medium().stamp(0, medium().block_Count()); }

    // Erased: no old data left in [first, first + count), and every block outside still old.
    ::testing::AssertionResult erased_Only(uint64_t first, uint64_t count)
    {
        uint64_t found = 0;
        SimMedium& m = medium();
        if (m.first_Stamped(first, count, found))
            return ::testing::AssertionFailure() << "LBA " << found << " still holds old data";
        if (first > 0 && m.first_Unstamped(0, first, found))
            return ::testing::AssertionFailure() << "LBA " << found << " before the range was written";
        const uint64_t end = first + count;
        if (end < m.block_Count() && m.first_Unstamped(end, m.block_Count() - end, found))
            return ::testing::AssertionFailure() << "LBA " << found << " after the range was written";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult erased_All() { return erased_Only(0, medium().block_Count()); }
    // Nothing written anywhere: every block still old.
    ::testing::AssertionResult untouched()
    {
        uint64_t found = 0;
        if (medium().first_Unstamped(0, medium().block_Count(), found))
            return ::testing::AssertionFailure() << "LBA " << found << " was written";
        return ::testing::AssertionSuccess();
    }

    // The transport's device lock clears O_NONBLOCK; an unlocked record has it set again.
    bool device_Locked() const { return (::fcntl(device.osInfo.fd, F_GETFL) & O_NONBLOCK) == 0; }

    // NVMe admin commands of this opcode, with CDW10 of each.
    std::vector<uint32_t> nvme_Admin(uint8_t opcode)
    {
        std::vector<uint32_t> cdw10;
        for (const SimCommandRecord& record : log().all())
            if (record.nvme.present() && record.nvme.queue == 'A' && record.nvme.opcode() == opcode)
                cdw10.push_back(record.nvme.cdw[10]);
        return cdw10;
    }
    std::vector<SimCommandRecord> sent_Opcode(uint8_t opcode)
    {
        std::vector<SimCommandRecord> found;
        for (const SimCommandRecord& record : log().sg_Io())
            if (record.opcode() == opcode)
                found.push_back(record);
        return found;
    }

    ScopedVirtualClock clock;
    std::unique_ptr<SimSataDrive> sata;
    SimScsiDevice* scsi = nullptr;
    SimNvmeController* nvme = nullptr;
    tDevice device = tDevice();

  private:
    void open_Node(const char* node, eDeviceKind type)
    {
        open_Record(device, node, SimOpeningNotes::captured);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(type, device.driveInfo.driveType);
        device.verbosity = VERBOSITY_QUIET;
        stamp_All();
        log().clear();
        if (sata)
            sata->ata.clear_Commands();
    }
};
