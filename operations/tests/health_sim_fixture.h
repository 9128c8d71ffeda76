#pragma once
// Drives of the simulated machine for the self-test and repair tests: a SATA drive behind the SAT
// layer, a SAS disk with self-tests and REASSIGN BLOCKS, an NVMe controller, each opened and
// identified through the whole library under a virtual clock. What went out is read back from the
// machine's command log; what was printed from a capturing sink.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "common_public.h"
#include "scsi_helper.h"
#include "sg_helper.h"
#include "sim_drive_fixture.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

// A SAS disk that runs self-tests and reassigns blocks, with the Extended INQUIRY Data page.
inline SimScsiDiskConfig health_Sas_Config()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.selfTests = true;
    config.reassignBlocks = true;
    config.vpdPages.push_back(0x86);
    return config;
}

// A 512e SATA drive (512-byte logical, 4096-byte physical sectors).
inline SimAtaDriveConfig health_Ata_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 999999;
    config.identity.physicalBlockExponent = 3;
    return config;
}

class HealthSimFixture : public SimDriveFixture
{
  protected:
    void TearDown() override { close(); }

    void open_Ata(const SimAtaDriveConfig& config = health_Ata_Config(), const SimSatConfig& sat = SimSatConfig())
    {
        close();
        sata = std::make_unique<SimSataDrive>(new_Machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, sat));
        open_Node("/dev/sg0");
        ASSERT_EQ(ATA_DRIVE, device.driveInfo.driveType);
    }

    void open_Scsi(const SimScsiDiskConfig& config = health_Sas_Config())
    {
        close();
        scsi = &new_Machine().add_Sas_Disk({"sg0", "sda"}, config);
        open_Node("/dev/sg0");
        ASSERT_EQ(SCSI_DRIVE, device.driveInfo.driveType);
    }

    void open_Nvme(SimNvmeControllerConfig config = sim_Nvme_Controller_Config())
    {
        close();
        config.namespaces[0].size = 1000000;
        nvme = &new_Machine().add_Nvme_Controller(config);
        open_Node("/dev/nvme0n1");
        ASSERT_EQ(NVME_DRIVE, device.driveInfo.driveType);
    }

    void close()
    {
        close_Machine();
        sata.reset();
        scsi = nullptr;
        nvme = nullptr;
    }

    SimAtaDevice& ata() { return sata->ata; }
    SimScsiDisk& disk() { return scsi->disk(); }
    SimMedium& medium()
    {
        if (sata)
            return sata->ata.medium();
        if (scsi)
            return scsi->disk().medium();
        return nvme->medium(1);
    }
    SimCommandLog& log() { return sim->machine().log(); }
    std::vector<SimCommandRecord> sent() { return log().sg_Io(); }
    // SMART EXECUTE OFF-LINE IMMEDIATE commands the ATA drive received, by sub-command.
    std::vector<uint8_t> offline_Subcommands()
    {
        std::vector<uint8_t> codes;
        for (const SimAtaExecuted& command : ata().commands())
            if (command.taskFile.command == 0xB0 && (command.taskFile.feature & 0xFF) == 0xD4)
                codes.push_back(command.taskFile.lba_Low());
        return codes;
    }
    size_t sent_Count(uint8_t opcode)
    {
        size_t count = 0;
        for (const SimCommandRecord& record : sent())
            count += record.opcode() == opcode ? 1 : 0;
        return count;
    }
    // NVMe admin commands of this opcode, with CDW10 of each.
    std::vector<uint32_t> nvme_Admin(uint8_t opcode)
    {
        std::vector<uint32_t> cdw10;
        for (const SimCommandRecord& record : log().all())
            if (record.nvme.present() && record.nvme.queue == 'A' && record.nvme.opcode() == opcode)
                cdw10.push_back(record.nvme.cdw[10]);
        return cdw10;
    }
    uint64_t seconds_Waited()
    {
        uint64_t ns = 0;
        for (uint64_t wait : clock->waits())
            ns += wait;
        return ns / 1000000000ULL;
    }

    ScopedVirtualClock clock;
    std::unique_ptr<SimSataDrive> sata;
    SimScsiDevice* scsi = nullptr;
    SimNvmeController* nvme = nullptr;
    tDevice device = tDevice();

  private:
    void open_Node(const char* node)
    {
        open_Record(device, node);
        if (HasFatalFailure())
            return;
        device.verbosity = VERBOSITY_QUIET;
        log().clear();
        if (sata)
            sata->ata.clear_Commands();
        clock->clear_Waits();
    }
};

// An operating-system layer in front of the drive that refuses medium writes for lack of
// permission, as a host guards a drive whose file systems it has in use; every other command
// (ATA PASS-THROUGH included) goes through to the drive. Installed on the record's RAID hook
// for its lifetime.
class PermissionGuard
{
  public:
    explicit PermissionGuard(tDevice& device) : device_(device), interface_(device.driveInfo.interfaceType)
    {
        device_.driveInfo.interfaceType = RAID_INTERFACE;
        device_.issueIo = &PermissionGuard::issue;
        refusedWrites() = 0;
    }
    ~PermissionGuard()
    {
        device_.driveInfo.interfaceType = interface_;
        device_.issueIo = nullptr;
    }
    static unsigned& refusedWrites()
    {
        static unsigned count = 0;
        return count;
    }

  private:
    static bool is_Write(uint8_t opcode)
    {
        return opcode == 0x0A || opcode == 0x2A || opcode == 0xAA || opcode == 0x8A;
    }
    static eReturnValues issue(scsiIoContext* context)
    {
        if (is_Write(context->cdb[0]))
        {
            ++refusedWrites();
            return PERMISSION_DENIED;
        }
        tDevice* device = context->device;
        device->driveInfo.interfaceType = SCSI_INTERFACE;
        const eReturnValues result =
            scsi_Send_Cdb(device, context->cdb, context->cdbLength, context->dataBuffer, context->dataSize,
                          context->direction, context->senseBuffer, context->senseSize, context->timeoutSeconds);
        device->driveInfo.interfaceType = RAID_INTERFACE;
        // The drive's own answer is in the sense data; only a failure of the way there is the hook's.
        return result == OS_PASSTHROUGH_FAILURE ? result : SUCCESS;
    }

    tDevice& device_;
    eHostInterface interface_;
};
