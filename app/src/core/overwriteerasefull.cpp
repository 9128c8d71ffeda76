/*
 * Fills the drive with zeros from one shared buffer, chunk by chunk. processOperation first
 * settles the chunk size, the hold on the drive, the unmount and the buffer, each step able to end
 * it early; run_LBA_Pass then uses the send lambda to issue writes and the take lambda to judge
 * their outcomes. take and the code after the pass share the ended flag, which tells a pass cut
 * short from one that reached the last LBA.
 */
#include "core/overwriteerasefull.h"

#include "core/transfersize.h"
#include "drevtracer.h"

#include "aligned_buffer.h"
#include "lba_io.h"
#include "lba_pass.h"

#include <QCoreApplication>

#include <algorithm>

OverwriteEraseFull::OverwriteEraseFull(DataModel* parent, const std::string& name)
    : EraseOperation(parent, name, {OP_SIMPLE_OVERWRITE, true, true, true})
{
}

void OverwriteEraseFull::processOperation()
{
    if (refuseWhenDriveInUse())
    {
        return;
    }
    const uint32_t blockSize = device.driveInfo.logicalBlockSize;
    const uint32_t blocksPerWrite = passTransferBlocks(&device, PREFERRED_WRITE_BYTES);
    if (blocksPerWrite == 0)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, no logical block size, nothing written", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, BAD_PARAMETER);
        return;
    }
    const uint64_t maxLBA = device.driveInfo.maxLba;
    const double totalBlocks = static_cast<double>(maxLBA) + 1.0;

    HeldDrive held(device);
    if (unmountFailed(held))
    {
        return;
    }
    // One zeroed buffer serves every write.
    const alignedBuffer zeros = lba_Data_Buffer(&device, blocksPerWrite, blockSize);
    if (!zeros)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Memory Failure Read LBA", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, MEMORY_FAILURE);
        return;
    }

    // Several writes may be outstanding; their outcomes are taken in LBA order, so the first
    // failure ends the pass and nothing past it is reported as written.
    lbaPassPlan plan;
    // The count is one more than maxLBA; at the largest 64-bit maxLBA the sum would wrap to 0, so
    // maxLBA itself is used instead.
    plan.blockCount = maxLBA + 1 != 0 ? maxLBA + 1 : maxLBA;
    plan.chunkBlocks = blocksPerWrite;
    plan.depth = lba_Pass_Depth(&device, blocksPerWrite * blockSize);
    plan.bufferBytes = static_cast<size_t>(blocksPerWrite) * blockSize;
    plan.callerBuffer = zeros.get();
    const lbaPassSend send = [blockSize](tDevice* drive, uint64_t lba, uint32_t count, uint8_t* buffer) {
        return write_LBA(drive, lba, false, buffer, count * blockSize);
    };
    uint64_t written = 0;
    int lastPercent = 0;
    bool ended = false;
    const lbaPassTake take = [&](uint64_t lba, uint32_t blocks, eReturnValues result) {
        // Outcomes come in LBA order, so this runs once, at the first one. It stands before the
        // result check and so also follows a failed first write.
        if (lba == 0)
        {
            held.rereadPartitions();
        }
        if (result != SUCCESS)
        {
            const unsigned long long first = lba;
            const unsigned long long end = lba + blocks;
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Write LBA failed at for LBA block [%llu - %llu]", driveName.c_str(),
                                first, end);
            const QString extra =
                QCoreApplication::translate("DriveOperation", "Failed LBA Block [%1 : %2]").arg(first).arg(end);
            reportOutcome(OP_STATUS_FAILED, result, extra.toUtf8().toStdString());
            ended = true;
            return false;
        }
        written += blocks;
        // The fraction is cut off: with maxLBA 999 and 256 blocks written, 256 / 1000 * 100 gives
        // 25.
        const int percent = static_cast<int>(static_cast<double>(written) / totalBlocks * 100.0);
        if (percent != lastPercent)
        {
            reportProgress(percent);
            lastPercent = percent;
        }
        // A request between two writes ends the pass before the next one.
        if (lba + blocks - 1 < maxLBA && stopRequested())
        {
            // Not reached after the last chunk: with maxLBA 999, blocks 768 to 999 give 999 < 999,
            // so a late request leaves the finished pass as passed.
            ended = true;
            return false;
        }
        return true;
    };
    if (stopRequested())
    {
        return;
    }
    if (run_LBA_Pass(&device, plan, send, take) != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Memory Failure Read LBA", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, MEMORY_FAILURE);
        return;
    }
    // A failed write has already reported its outcome in take; a stop request gets none here.
    if (ended)
    {
        return;
    }
    held.rereadPartitions();
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}
