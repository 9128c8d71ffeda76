// WRITE BUFFER of the simulated SCSI disk (SPC-5): the microcode download modes. An image is
// complete at microcodeImageBytes; modes 04h-07h activate it at once, 0Dh and 0Eh save it for
// a later activation by mode 0Fh.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr uint8_t MODE_DOWNLOAD_ACTIVATE = 0x04;
constexpr uint8_t MODE_DOWNLOAD_SAVE_ACTIVATE = 0x05;
constexpr uint8_t MODE_OFFSETS_SELECT_DEFER = 0x0D;
constexpr uint8_t MODE_OFFSETS_DEFER = 0x0E;
constexpr uint8_t MODE_ACTIVATE_DEFERRED = 0x0F;
} // namespace

void SimScsiDisk::cmd_Write_Buffer(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const uint8_t mode = cdb[1] & 0x1F;
    const uint8_t modeSpecific = cdb[1] >> 5;
    const uint64_t offset = sim_Get_Be(cdb, 3, 3);
    const uint64_t length = sim_Get_Be(cdb, 6, 3);
    if (!config_.microcodeModes.count(mode))
    {
        invalid_Field(command, 1, 4);
        return;
    }
    // Only mode 0Dh has mode-specific bits (PO_ACT, HR_ACT).
    if (modeSpecific && mode != MODE_OFFSETS_SELECT_DEFER)
    {
        invalid_Field(command, 1, 7);
        return;
    }
    if (mode == MODE_ACTIVATE_DEFERRED)
    {
        if (length)
        {
            invalid_Field(command, 6);
            return;
        }
        if (!microcodeDeferred_)
        {
            fail(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x2C, 0x00)); // command sequence error
            return;
        }
        microcodeDeferred_ = false;
        microcode_.clear();
        ++microcodeActivations_;
        return;
    }
    const bool withOffsets = mode != MODE_DOWNLOAD_ACTIVATE && mode != MODE_DOWNLOAD_SAVE_ACTIVATE;
    if (!withOffsets && (offset || cdb[2]))
    {
        invalid_Field(command, offset ? 3 : 2);
        return;
    }
    if (withOffsets && offset == 0)
        microcode_.clear(); // a download starts again at offset 0
    if (offset != microcode_.size())
    {
        invalid_Field(command, 3); // segments arrive in order
        return;
    }
    if (offset + length > config_.microcodeImageBytes)
    {
        invalid_Field(command, 6);
        return;
    }
    if (!take_Data_Out(command, static_cast<size_t>(length)))
        return;
    microcode_.insert(microcode_.end(), command.dataOut.begin(),
                      command.dataOut.begin() + static_cast<std::ptrdiff_t>(length));
    if (microcode_.size() < config_.microcodeImageBytes)
    {
        if (!withOffsets)
        {
            microcode_.clear();
            invalid_Parameter(command, 0); // the one-piece modes need the whole image
        }
        return;
    }
    if (mode == MODE_OFFSETS_DEFER || mode == MODE_OFFSETS_SELECT_DEFER)
    {
        microcodeDeferred_ = true;
        return;
    }
    // 06h and 07h: the complete image runs at once.
    microcode_.clear();
    microcodeDeferred_ = false;
    ++microcodeActivations_;
}
