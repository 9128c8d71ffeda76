#pragma once
// A self-encrypting drive on the simulated machine: a SATA SSD, a SAS disk or an NVMe controller
// whose security commands reach a scripted TPer, opened and identified through the whole library
// with a virtual clock installed (the TCG poll waits 25 ms before every receive). Helpers write
// and read blocks through the library, so a test can tell whether data survived.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "lba_io.h"
#include "sg_helper.h"
#include "sim_drive_fixture.h"
#include "sim_tcg_drives.h"
#include "virtual_clock.h"

enum class TcgDriveKind
{
    sata,
    sas,
    nvme,
};

inline const char* tcg_Drive_Name(TcgDriveKind kind)
{
    return kind == TcgDriveKind::sata ? "SATA" : kind == TcgDriveKind::sas ? "SAS" : "NVMe";
}

inline std::vector<TcgDriveKind> tcg_All_Drive_Kinds()
{
    return {TcgDriveKind::sata, TcgDriveKind::sas, TcgDriveKind::nvme};
}

class TcgSimFixture : public SimDriveFixture
{
  protected:
    void TearDown() override { close_Drive(); }

    // (Re)creates the machine with one drive of this kind whose TPer has this configuration.
    void open_Drive(TcgDriveKind kind, const SimTcgConfig& config)
    {
        close_Drive();
        clock = std::make_unique<ScopedVirtualClock>();
        new_Machine();
        tper = std::make_shared<SimTcgTper>(config);
        const char* node = "/dev/sg0";
        switch (kind)
        {
        case TcgDriveKind::sata:
            ata = &sim_Add_Tcg_Sata_Drive(sim->machine(), {"sg0", "sda"}, tper).ata;
            medium = &ata->medium();
            break;
        case TcgDriveKind::sas:
            medium = &sim_Secure_Disk(sim_Add_Tcg_Sas_Disk(sim->machine(), {"sg0", "sda"}, tper)).medium();
            break;
        case TcgDriveKind::nvme:
        {
            SimNvmeControllerConfig controller = sim_Nvme_Controller_Config();
            controller.namespaces[0].size = 1ULL << 24;
            medium = &sim_Add_Tcg_Nvme_Controller(sim->machine(), tper, controller).medium(1);
            node = "/dev/nvme0n1";
            break;
        }
        }
        device.reset(new tDevice());
        open_Record(*device, node);
        if (HasFatalFailure())
            return;
        device->verbosity = VERBOSITY_QUIET;
        ASSERT_EQ(kind == TcgDriveKind::sata  ? ATA_DRIVE
                  : kind == TcgDriveKind::sas ? SCSI_DRIVE
                                              : NVME_DRIVE,
                  device->driveInfo.driveType);
        sim->machine().log().clear();
    }

    void close_Drive()
    {
        close_Machine();
        tper.reset();
        clock.reset();
        medium = nullptr;
        ata = nullptr;
    }

    VirtualClock& virtual_Clock() { return clock->clock(); }
    uint32_t block_Bytes() const { return device->driveInfo.logicalBlockSize; }
    uint64_t last_Lba() const { return device->driveInfo.maxLba; }

    // A block of this LBA that no drive would hold by chance.
    std::vector<uint8_t> host_Block(uint64_t lba) const
    {
        std::vector<uint8_t> block(block_Bytes());
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<uint8_t>((lba * 31 + i * 7 + 0x5A) ^ (i >> 8));
        return block;
    }

    // The LBAs a test writes before a revert: the first, the middle and the last.
    std::vector<uint64_t> probe_Lbas() const { return {0, last_Lba() / 2, last_Lba()}; }

    void write_Probes()
    {
        for (uint64_t lba : probe_Lbas())
        {
            std::vector<uint8_t> block = host_Block(lba);
            ASSERT_EQ(SUCCESS, write_LBA(device.get(), lba, false, block.data(), block_Bytes())) << lba;
        }
    }

    std::vector<uint8_t> read_Block(uint64_t lba)
    {
        std::vector<uint8_t> block(block_Bytes(), 0);
        EXPECT_EQ(SUCCESS, read_LBA(device.get(), lba, false, block.data(), block_Bytes())) << lba;
        return block;
    }

    // Whether every probe still reads what was written there.
    bool probes_Intact()
    {
        for (uint64_t lba : probe_Lbas())
            if (read_Block(lba) != host_Block(lba))
                return false;
        return true;
    }

    // Whether no probe reads what was written there, and the whole medium is one key's leftovers
    // (no block kept apart from the rest, to the last LBA).
    bool probes_Gone()
    {
        for (uint64_t lba : probe_Lbas())
            if (read_Block(lba) == host_Block(lba))
                return false;
        return medium->stored_Blocks() == 0 && medium->block(medium->block_Count() - 1) ==
                                                   sim_Tcg_Scrambled_Block(tper->media_Key(), medium->block_Bytes());
    }

    std::unique_ptr<ScopedVirtualClock> clock;
    std::shared_ptr<SimTcgTper> tper;
    std::unique_ptr<tDevice> device;
    SimMedium* medium = nullptr;
    SimAtaDevice* ata = nullptr; // the SATA drive, for ATA-level faults
};
