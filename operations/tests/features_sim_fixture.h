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
        scsi = &new_Machine().add_Usb_Disk({"sg0", "sda"}, config);
        open_Node("/dev/sg0", SimOpeningNotes::captured);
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
