#pragma once
// A SAS disk with SANITIZE and SECURITY PROTOCOL IN/OUT on the simulated machine, opened into a
// device record that the interface-neutral command tests set up as a SCSI drive, and small
// helpers those tests share. What was sent is read back from the machine's command log.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "sim_drive_fixture.h"
#include "sim_machine.h"
#include "sim_scsi_disk_security.h"
#include "virtual_clock.h"

inline std::string cmds_Stdout_Of(const std::function<void()>& action)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Drive types that have none of the three command sets here.
inline std::vector<eDeviceKind> cmds_Other_Drive_Types()
{
    return {UNKNOWN_DRIVE, RAID_DRIVE, ATAPI_DRIVE, FLASH_DRIVE, TAPE_DRIVE};
}

class CmdsScsiSimFixture : public SimDriveFixture
{
  protected:
    void SetUp() override { open_Disk(sim_Sas_Disk_Config(), SimScsiSecurityConfig()); }
    void TearDown() override { close_Disk(); }

    // (Re)creates the machine with this disk and opens it as an identified SPC-4 SCSI drive
    // (whatever the opening itself found out), with an empty command log.
    void open_Disk(const SimScsiDiskConfig& config, const SimScsiSecurityConfig& security)
    {
        close_Disk();
        scsiDevice = &sim_Add_Secure_Sas_Disk(new_Machine(), SimNodes(), config, security);
        open_Record(device, "/dev/sg0", SimOpeningNotes::shown, DEVICE_SCAN_OPEN_HANDLE_ONLY);
        if (HasFatalFailure())
            return;
        device.driveInfo.driveType = SCSI_DRIVE;
        device.driveInfo.scsiVersion = 6;
        device.driveInfo.logicalBlockSize = config.logicalBlockSize;
        device.driveInfo.maxLba = config.maxLba;
        snprintf(device.driveInfo.t10VendorId, sizeof(device.driveInfo.t10VendorId), "%s", config.vendor.c_str());
        device.driveInfo.passthroughHacks.scsiHacks.securityProtocolInc512 = false;
        device.verbosity = VERBOSITY_QUIET;
        log().clear();
    }

    void close_Disk()
    {
        close_Machine();
        scsiDevice = nullptr;
    }

    SimCommandLog& log() { return sim->machine().log(); }
    SimSecureScsiDisk& disk() { return sim_Secure_Disk(*scsiDevice); }
    SimFaultList& faults() { return scsiDevice->faults(); }
    std::vector<SimCommandRecord> sent() { return log().sg_Io(); }

    // The one SG_IO command sent since the log was cleared; a failure when there were more or fewer.
    SimCommandRecord only_Sent()
    {
        std::vector<SimCommandRecord> all = sent();
        EXPECT_EQ(1u, all.size()) << log().text();
        return all.empty() ? SimCommandRecord() : all.back();
    }

    // Fills the first blocks of the medium with a marker, so an erase (or its absence) shows.
    void mark_Medium()
    {
        const std::vector<uint8_t> marker(disk().medium().block_Bytes(), 0xA5);
        disk().medium().fill(0, 8, marker);
    }
    bool medium_Marked()
    {
        return disk().medium().block(0) == std::vector<uint8_t>(disk().medium().block_Bytes(), 0xA5);
    }

    ScopedVirtualClock clock;
    SimScsiDevice* scsiDevice = nullptr;
    tDevice device = tDevice();
};
