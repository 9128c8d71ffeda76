// Running a write same over a range: one command on ATA (SCT write same in the background, which
// can be watched to its end), commands within the drive's limit on SCSI.
#include "writesame.h"

#include "cmds.h"
#include "erase/writesame_internal.h"
#include "health/health_helpers.h"
#include "lba_pass.h"
#include "output_sink.h"
#include "sleep.h"
#include "time_utils.h"

namespace
{
constexpr uint64_t COMMAND_FIELD_MAX_BLOCKS = 0xFFFFFFFFULL;
constexpr uint64_t WRITE_SAME_10_MAX_BLOCKS = 0xFFFFULL;
constexpr uint8_t SCSI_VERSION_WITH_16_BYTE_FORM = 4;

// The most blocks one command takes: the drive's limit, else what the CDB can carry.
uint64_t blocks_Per_Command(const tDevice* device, uint64_t driveLimit)
{
    const uint64_t field = device->driveInfo.scsiVersion >= SCSI_VERSION_WITH_16_BYTE_FORM ? COMMAND_FIELD_MAX_BLOCKS
                                                                                           : WRITE_SAME_10_MAX_BLOCKS;
    return driveLimit != 0 && driveLimit < field ? driveLimit : field;
}

// Real counts to the last LBA, the last command ending there, stopping at the first failure. Several
// commands may be outstanding when each covers little; their outcomes count in LBA order.
eReturnValues write_Same_In_Pieces(tDevice* device, uint64_t start, uint64_t blocks, uint64_t perCommand,
                                   uint8_t* pattern)
{
    if (blocks == 0)
        return SUCCESS;
    const uint32_t chunk = perCommand < UINT32_MAX ? static_cast<uint32_t>(perCommand) : UINT32_MAX;
    const uint64_t chunkBytes = static_cast<uint64_t>(chunk) * device->driveInfo.logicalBlockSize;
    lbaPassPlan plan;
    plan.firstLba = start;
    plan.blockCount = blocks;
    plan.chunkBlocks = chunk;
    plan.depth = lba_Pass_Depth(device, chunkBytes < UINT32_MAX ? static_cast<uint32_t>(chunkBytes) : UINT32_MAX);
    // Every command sends the one pattern block; no command needs a buffer of its own.
    const lbaPassSend send = [pattern](tDevice* drive, uint64_t lba, uint32_t count, uint8_t*) {
        return write_Same(drive, lba, count, pattern);
    };
    return run_LBA_Pass_To_First_Failure(device, plan, send);
}

eReturnValues poll_Ata_Write_Same(tDevice* device, uint64_t start, uint64_t range)
{
    const uint32_t interval = get_Writesame_Poll_Seconds(device, range);
    if (health::verbose(device))
    {
        uint8_t minutes = 0;
        uint8_t seconds = 0;
        convert_Seconds_To_Displayable_Time(interval, nullptr, nullptr, nullptr, &minutes, &seconds);
        drev_printf("Write same progress will be updated every");
        print_Time_To_Screen(nullptr, nullptr, nullptr, &minutes, &seconds);
        drev_printf("\n");
    }
    delay_Seconds(1);
    eReturnValues result = SUCCESS;
    bool running = true;
    double percent = 0.0;
    while (running)
    {
        const double previous = percent;
        result = get_Writesame_Progress(device, &percent, &running, start, range);
        if (result != SUCCESS)
            break;
        if (health::verbose(device))
        {
            if (previous > 0.0 && !running)
                drev_printf("\tWrite Same progress: 100.00%%\n");
            else
                drev_printf("\tWrite Same progress: %3.2f%%\n", percent);
        }
        if (running)
            delay_Seconds(interval);
    }
    return result;
}
} // namespace

bool erase_detail::ends_At_Last_Lba(const tDevice* device, uint64_t start, uint64_t count)
{
    return start + count == device->driveInfo.maxLba + 1;
}

// A range to the last LBA goes out in pieces: the drive need only take one of them.
bool erase_detail::write_Same_Can_Cover(tDevice* device, uint64_t start, uint64_t count, uint64_t* limit)
{
    return is_Write_Same_Supported(device, start, ends_At_Last_Lba(device, start, count) ? 1 : count, limit);
}

uint32_t get_Writesame_Poll_Seconds(const tDevice* device, uint64_t range)
{
    const uint64_t mebibytes = (static_cast<uint64_t>(device->driveInfo.logicalBlockSize) * range) >> 20;
    if (mebibytes <= 180)
        return 1;
    if (mebibytes < 10800)
        return 5;
    if (mebibytes < 108000)
        return 30;
    return 300;
}

eReturnValues writesame(tDevice* device, uint64_t startingLba, uint64_t numberOfLogicalBlocks, bool pollForProgress,
                        uint8_t* pattern, uint32_t patternLength)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    uint64_t limit = 0;
    const bool toLastLba = erase_detail::ends_At_Last_Lba(device, startingLba, numberOfLogicalBlocks);
    if (!erase_detail::write_Same_Can_Cover(device, startingLba, numberOfLogicalBlocks, &limit))
        return NOT_SUPPORTED;
    if (limit != 0 && limit < numberOfLogicalBlocks && !toLastLba)
        return NOT_SUPPORTED;
    const uint32_t blockBytes = device->driveInfo.logicalBlockSize;
    const bool onePatternBlock = pattern != nullptr && patternLength == blockBytes;
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        eReturnValues result =
            write_Same(device, startingLba, numberOfLogicalBlocks, onePatternBlock ? pattern : nullptr);
        if (result == SUCCESS && pollForProgress)
            result = poll_Ata_Write_Same(device, startingLba, numberOfLogicalBlocks);
        return result;
    }
    const health::commandBuffer zeros = health::lba_Block(device, blockBytes);
    if (!onePatternBlock && !zeros.ok())
        drev_perror("Error allocating logical sector sized buffer for zero pattern\n");
    uint8_t* data = onePatternBlock ? pattern : zeros.get();
    return write_Same_In_Pieces(device, startingLba, numberOfLogicalBlocks, blocks_Per_Command(device, limit), data);
}
