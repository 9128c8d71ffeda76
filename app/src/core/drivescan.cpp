#include "core/drivescan.h"

#include "core/transfersize.h"
#include "drevtracer.h"

#include "lba_io.h"

#include <QCoreApplication>

#include <algorithm>

ReadPass::ReadPass(tDevice* device, uint32_t preferredBytes, uint32_t minimumBytes) : device_(device)
{
    chunkBlocks_ = passTransferBlocks(device, preferredBytes);
    if (chunkBlocks_ == 0)
    {
        return;
    }
    bufferBytes_ = std::max(chunkBlocks_ * device->driveInfo.logicalBlockSize, minimumBytes);
    buffer_ = lba_Data_Buffer(device, bufferBytes_, 1);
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
    uint64_t walked = 0;
    for (uint64_t lba = 0; lba <= maxLba;)
    {
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(pass.chunkBlocks(), maxLba - lba + 1));
        const eReturnValues chunk = pass.read(lba, count);
        if (hooks.stop())
        {
            return DriveWalkEnd::stopped;
        }
        if (chunk != SUCCESS)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Read LBA Failed for LBA block %llu - %llu", pass.driveName(),
                                static_cast<unsigned long long>(lba), static_cast<unsigned long long>(lba + count));
            for (uint64_t single = lba; single < lba + count; ++single)
            {
                const eReturnValues result = pass.read(single, 1);
                if (hooks.stop())
                {
                    return DriveWalkEnd::stopped;
                }
                if (result != SUCCESS && hooks.unreadable(single, result))
                {
                    return DriveWalkEnd::stopped;
                }
            }
        }
        walked += count;
        lba += count;
        hooks.walked(walked);
        if (lba == 0)
        {
            break; // past the last LBA of a 64-bit drive
        }
    }
    return DriveWalkEnd::completed;
}

std::string failed_Lba_Text(uint64_t lba)
{
    return QCoreApplication::translate("DriveOperation", "Failed LBA %1").arg(lba).toStdString();
}
