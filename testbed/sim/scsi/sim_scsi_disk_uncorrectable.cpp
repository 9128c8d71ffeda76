// WRITE LONG (10)/(16) of the simulated SCSI disk (SBC-4) in its WR_UNCOR use, which marks
// blocks unreadable until they are written again, and the Extended INQUIRY Data VPD page (86h)
// that reports it.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

#include <algorithm>

void SimScsiDisk::cmd_Write_Long(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const bool sixteen = cdb[0] == 0x9F;
    const bool correctionDisabled = (cdb[1] & 0x80) != 0;
    const bool writeUncorrectable = (cdb[1] & 0x40) != 0;
    const bool physicalBlock = (cdb[1] & 0x20) != 0;
    const uint64_t lba = sixteen ? sim_Get_Be(cdb, 2, 8) : sim_Get_Be(cdb, 2, 4);
    const uint16_t lengthAt = sixteen ? 12 : 7;
    const uint64_t length = sim_Get_Be(cdb, lengthAt, 2);
    if (correctionDisabled && !config_.correctionDisableSupported)
    {
        invalid_Field(command, 1, 7);
        return;
    }
    if (!writeUncorrectable || !config_.writeUncorrectableSupported)
    {
        // Writing raw block and ECC bytes is not offered.
        invalid_Field(command, 1, 6);
        return;
    }
    if (physicalBlock && config_.physicalBlockExponent == 0)
    {
        invalid_Field(command, 1, 5);
        return;
    }
    if (length)
    {
        invalid_Field(command, lengthAt); // WR_UNCOR transfers nothing
        return;
    }
    const uint64_t blocks = medium_.block_Count();
    if (lba >= blocks)
    {
        lba_Out_Of_Range(command);
        return;
    }
    uint64_t first = lba;
    uint64_t count = 1;
    if (physicalBlock)
    {
        const uint64_t perPhysical = 1ULL << config_.physicalBlockExponent;
        const uint64_t aligned = config_.lowestAlignedLba;
        first = lba >= aligned ? lba - (lba - aligned) % perPhysical : 0;
        count = lba >= aligned ? perPhysical : aligned;
        count = std::min(count, blocks - first);
    }
    for (uint64_t i = 0; i < count; ++i)
        medium_.add_Unreadable(first + i);
}

bool SimScsiDisk::extended_Inquiry(SimScsiCommand& command)
{
    const uint8_t page = 0x86;
    if (!(command.cdb[1] & 0x01) || command.cdb[2] != page ||
        std::find(config_.vpdPages.begin(), config_.vpdPages.end(), page) == config_.vpdPages.end())
        return false;
    std::vector<uint8_t> data(64, 0);
    data[0] = config_.peripheralType & 0x1F;
    data[1] = page;
    sim_Put_Be(data, 2, data.size() - 4, 2);
    if (config_.protectionType)
        data[4] = 0x07;                     // GRD_CHK, APP_CHK, REF_CHK
    data[5] = config_.cmdQue ? 0x07 : 0x01; // HEADSUP..SIMPSUP
    const bool writeLong = config_.writeLong;
    data[6] = static_cast<uint8_t>((writeLong && config_.writeUncorrectableSupported ? 0x08 : 0x00) |
                                   (writeLong && config_.correctionDisableSupported ? 0x04 : 0x00) |
                                   (config_.writeCache ? 0x01 : 0x00)); // WU_SUP, CRD_SUP, V_SUP
    const int minutes = config_.extendedInquirySelfTestMinutes >= 0 ? config_.extendedInquirySelfTestMinutes
                                                                    : (config_.extendedSelfTestSeconds + 59) / 60;
    sim_Put_Be(data, 10, static_cast<uint64_t>(minutes), 2); // EXTENDED SELF-TEST COMPLETION MINUTES
    if (config_.revertToDefaultsSupported)
        data[8] |= 0x08; // RTD_SUP: MODE SELECT with RTD returns every page to its defaults
    extended_Inquiry_Microcode(data);
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 3, 2)));
    return true;
}
