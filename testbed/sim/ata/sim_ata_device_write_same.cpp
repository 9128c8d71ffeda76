// The obsolete WRITE SAME (E9h) of ATA-1 and ATA-2 drives: one sector of data written to the
// addressed range (subcommand 22h, LBA or CHS address, count 0 = 256) or to every user sector
// (subcommand DDh, address and count ignored).
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

namespace
{
constexpr uint8_t WRITE_SAME_RANGE = 0x22;
constexpr uint8_t WRITE_SAME_ALL = 0xDD;
constexpr uint8_t DEVICE_LBA_MODE = 0x40;

uint16_t word_At(const std::vector<uint8_t>& identify, size_t word)
{
    return static_cast<uint16_t>(identify[2 * word] | (identify[2 * word + 1] << 8));
}
} // namespace

void SimAtaDevice::cmd_Legacy_Write_Same(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t subcommand = static_cast<uint8_t>(tf.feature);
    if (subcommand != WRITE_SAME_RANGE && subcommand != WRITE_SAME_ALL)
        return abort(command);
    if (!media_Gate(command))
        return;
    std::vector<uint8_t> block;
    if (!take_Data(command, logical_Sector_Bytes(), block))
        return;
    uint64_t lba = 0;
    uint64_t count = accessibleMax_ + 1;
    if (subcommand == WRITE_SAME_RANGE)
    {
        if (tf.device & DEVICE_LBA_MODE)
            lba = tf.lba28();
        else
        {
            // CHS: the current translation when words 54-56 are valid, else the default geometry.
            const std::vector<uint8_t> identify = build_Identify();
            const bool current =
                (word_At(identify, 53) & 0x0001) != 0 && word_At(identify, 55) && word_At(identify, 56);
            const uint64_t heads = word_At(identify, current ? 55 : 3);
            const uint64_t sectors = word_At(identify, current ? 56 : 6);
            const uint64_t cylinder = tf.lba_Mid() | static_cast<uint64_t>(tf.lba_High()) << 8;
            const uint64_t head = tf.device & 0x0F;
            const uint64_t sector = tf.lba_Low();
            if (!heads || !sectors || sector == 0 || sector > sectors || head >= heads)
                return fail(command, SimAtaError::IDNF | SimAtaError::ABRT, 0);
            lba = (cylinder * heads + head) * sectors + sector - 1;
        }
        count = sector_Count(command, false);
        if (lba + count - 1 > accessibleMax_)
            return fail(command, SimAtaError::IDNF, lba);
    }
    medium_->fill(lba, count, block);
    sectorsWritten_ += count;
    ++writeCommands_;
}
