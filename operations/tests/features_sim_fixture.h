#pragma once
// The drives of the feature tests: those of the SMART fixture, and a disk behind a USB bridge.
// What the drive received is read from the machine's command log and the ATA device's records.
#include "smart_sim_fixture.h"

class FeaturesSimFixture : public SmartSimFixture
{
  protected:
    void open_Usb(const SimScsiDiskConfig& config = sim_Usb_Disk_Config())
    {
        close();
        sim = std::make_unique<ScopedSimMachine>();
        scsi = &sim->machine().add_Usb_Disk({"sg0", "sda"}, config);
        device.reset(new tDevice());
        ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
        {
            const capturedOutput opening;
            ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", device.get())) << log_Text();
        }
        device->verbosity = VERBOSITY_QUIET;
        clear_Sent();
    }

    // The SG_IO records of one opcode since the last clear.
    std::vector<SimCommandRecord> scsi_Sent(uint8_t opcode) const
    {
        std::vector<SimCommandRecord> found;
        for (const SimCommandRecord& record : SmartSimFixture::scsi_Sent())
            if (record.opcode() == opcode)
                found.push_back(record);
        return found;
    }
    using SmartSimFixture::scsi_Sent;
};
