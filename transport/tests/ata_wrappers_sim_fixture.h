#pragma once
// A SATA drive on the simulated machine (SAT layer + ATA device), opened into a device record
// without identification, so a test sets the capability flags the ATA wrappers decide by. What
// was sent is read back from the machine's command log as the SAT layer decoded it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "sim_drive_fixture.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"

inline std::string wrappers_Stdout_Of(const std::function<void()>& action)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

class AtaWrappersSimFixture : public SimDriveFixture
{
  protected:
    void SetUp() override { open_Drive(sim_Ata_Drive_Config()); }
    void TearDown() override { close_Drive(); }

    // (Re)creates the machine with one SATA drive of this configuration, opens it and gives the
    // record the flags of a SATA drive with 48-bit, GPL and (U)DMA support.
    void open_Drive(const SimAtaDriveConfig& config, const SimSatConfig& sat = SimSatConfig())
    {
        close_Drive();
        drive = std::make_unique<SimSataDrive>(new_Machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, sat));
        open_Record(device, "/dev/sg0", SimOpeningNotes::shown, DEVICE_SCAN_OPEN_HANDLE_ONLY);
        if (HasFatalFailure())
            return;
        device.driveInfo.driveType = ATA_DRIVE;
        device.driveInfo.logicalBlockSize = config.identity.logicalBlockSize;
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
        tAtaCapabilityFlags& caps = device.driveInfo.ataCapabilityFlags;
        caps.dmaMode = ATA_DMA_MODE_UDMA;
        caps.dmaSupported = true;
        caps.logDmaSupported = true;
        caps.readLogDmaEquivalent = true;
        caps.gplSupported = true;
        caps.lba48Supported = true;
        caps.readBufferDmaSupported = true;
        caps.writeBufferDmaSupported = true;
        caps.downloadMicrocodeDmaSupported = true;
        caps.noLegacyDeviceHeadBits = true;
        clear_Logs();
    }

    void close_Drive()
    {
        close_Machine();
        drive.reset();
    }

    void clear_Logs()
    {
        sim->machine().log().clear();
        drive->sat.clear_Records();
        drive->ata.clear_Commands();
    }

    // The ATA PASS-THROUGH commands sent since the last clear, decoded.
    std::vector<SimAtaLogEntry> sent() const { return sim_Ata_Log(sim->machine().log(), "/dev/sg0"); }

    // "2Fh/4" per command: opcode and SAT protocol, for compact sequence checks.
    std::vector<std::string> sent_Shapes() const
    {
        std::vector<std::string> shapes;
        for (const SimAtaLogEntry& entry : sent())
        {
            char text[16];
            snprintf(text, sizeof(text), "%02Xh/%u", entry.ata.taskFile.command, entry.ata.protocol);
            shapes.push_back(text);
        }
        return shapes;
    }

    std::string sent_Text() const
    {
        std::string text;
        for (const SimAtaLogEntry& entry : sent())
            text += entry.text() + "\n";
        return text;
    }

    std::unique_ptr<SimSataDrive> drive;
    tDevice device = tDevice();
};
