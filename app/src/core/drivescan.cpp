/*
 * Reads a drive from LBA 0 to its last one in large chunks and narrows a failed chunk down to the
 * single blocks that cannot be read. ReadPass sizes and owns the buffer; walk_Drive() turns it
 * into a plan for run_LBA_Pass() and supplies the callbacks that send a chunk and take its result.
 * The caller steers the walk through its hooks and must check valid() after building the pass.
 */
#include "core/drivescan.h"

#include "core/transfersize.h"
#include "drevtracer.h"

#include "lba_io.h"
#include "lba_pass.h"

#include <QCoreApplication>

#include <algorithm>

ReadPass::ReadPass(tDevice* device, uint32_t preferredBytes, uint32_t minimumBytes) : device_(device)
{
    chunkBlocks_ = passTransferBlocks(device, preferredBytes);
    // Without a chunk size no buffer is made, which is what valid() reports.
    if (chunkBlocks_ == 0)
    {
        return;
    }
    // With 2048 blocks of 512 bytes a chunk needs 1048576 bytes; a larger minimumBytes wins.
    bufferBytes_ = std::max(chunkBlocks_ * device->driveInfo.logicalBlockSize, minimumBytes);
    buffer_ = lba_Data_Buffer(device, bufferBytes_, 1);
    depth_ = lba_Pass_Depth(device, chunkBlocks_ * device->driveInfo.logicalBlockSize);
}

const char* ReadPass::driveName() const
{
    return device_->osInfo.handleName;
}

eReturnValues ReadPass::read(uint64_t lba, uint32_t count)
{
    return readBytes(lba, count * device_->driveInfo.logicalBlockSize);
}

eReturnValues ReadPass::readBytes(uint64_t lba, uint32_t bytes)
{
    if (!buffer_ || bytes == 0 || bytes > bufferBytes_)
    {
        return BAD_PARAMETER;
    }
    return read_LBA(device_, lba, false, buffer_.get(), bytes);
}

DriveWalkEnd walk_Drive(ReadPass& pass, uint64_t maxLba, const DriveWalkHooks& hooks)
{
    const uint32_t blockSize = pass.device()->driveInfo.logicalBlockSize;
    lbaPassPlan plan;
    // A 64-bit drive's last LBA leaves its count one short, which no drive of today reaches.
    plan.blockCount = maxLba + 1 != 0 ? maxLba + 1 : maxLba;
    plan.chunkBlocks = pass.chunkBlocks();
    plan.depth = pass.depth();
    plan.bufferBytes = pass.bufferBytes();
    plan.callerBuffer = pass.buffer();
    const lbaPassSend send = [blockSize](tDevice* device, uint64_t lba, uint32_t count, uint8_t* buffer) {
        return read_LBA(device, lba, false, buffer, count * blockSize);
    };
    uint64_t walked = 0;
    bool stopped = false;
    const lbaPassTake take = [&](uint64_t lba, uint32_t count, eReturnValues chunk) {
        if (hooks.stop())
        {
            stopped = true;
            return false;
        }
        if (chunk != SUCCESS)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Read LBA Failed for LBA block %llu - %llu", pass.driveName(),
                                static_cast<unsigned long long>(lba), static_cast<unsigned long long>(lba + count));
            // One bad block fails its whole chunk, so each block is tried alone; those that now
            // read well are not passed to unreadable().
            for (uint64_t single = lba; single < lba + count; ++single)
            {
                const eReturnValues result = pass.read(single, 1);
                // stop() comes first, so a pending request ends the walk before unreadable() can
                // start work on this block.
                if (hooks.stop() || (result != SUCCESS && hooks.unreadable(single, result)))
                {
                    stopped = true;
                    return false;
                }
            }
        }
        // The whole chunk counts once its blocks were handled, good or bad, so progress still
        // reaches the full count.
        walked += count;
        hooks.walked(walked);
        return true;
    };
    if (!pass.valid() || run_LBA_Pass(pass.device(), plan, send, take) != SUCCESS || stopped)
    {
        return DriveWalkEnd::stopped;
    }
    return DriveWalkEnd::completed;
}

std::string failed_Lba_Text(uint64_t lba)
{
    return QCoreApplication::translate("DriveOperation", "Failed LBA %1").arg(lba).toStdString();
}
