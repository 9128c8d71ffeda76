/*
 * Runs one write-same erase over a range of LBAs and reports how it ended. The drive and the range
 * are checked first, then the drive is held and unmounted, and only then is the command sent. A
 * drive that is not ATA has finished when the command returns; for an ATA drive the return only
 * means that the work has begun, so a poll loop follows it until the drive is done, a poll fails
 * or a stop is requested. Once the write has ended, the partitions are read again before the
 * outcome is reported.
 */
#include "core/writesameerase.h"

#include "drevtracer.h"

#include "aligned_buffer.h"
#include "lba_io.h"
#include "writesame.h"

WriteSameErase::WriteSameErase(DataModel* parent, const std::string& name, const _tWriteSameEraseParam& param)
    : EraseOperation(parent, name, {OP_WRITE_SAME_ERASE, true, true, true}), startLBA(param.startLBA),
      range(param.range)
{
}

// LBA 0 to the max LBA inclusive; the request must lie inside and cover something.
bool WriteSameErase::rangeValid() const
{
    const uint64_t maxLBA = device.driveInfo.maxLba;
    // Written with subtractions because startLBA + range could wrap past 64 bits. The order
    // matters: the first two tests keep range - 1 and maxLBA - startLBA from wrapping below zero.
    // With a max LBA of 999 and a start of 990, a range of 10 passes (9 <= 9) and 11 fails (10 >
    // 9).
    return range != 0 && startLBA <= maxLBA && range - 1 <= maxLBA - startLBA;
}

void WriteSameErase::processOperation()
{
    if (refuseWhenDriveInUse())
    {
        return;
    }
    const bool ata = device.driveInfo.driveType == ATA_DRIVE;
    if (!ata)
    {
        // The drive finishes within the command: nothing to stop, nothing to wait for.
        clearCapabilities();
    }
    // Must come before rangeValid(), which would accept LBA 0 with a range of 1 on such a drive.
    // It also keeps maxLba - 1 in abandonWriteSame() from wrapping.
    if (device.driveInfo.maxLba == 0)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, max LBA set to zero, cannot proceed", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }
    if (!rangeValid())
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, write same of %llu LBAs from LBA %llu is outside LBA 0 to %llu",
                            driveName.c_str(), static_cast<unsigned long long>(range),
                            static_cast<unsigned long long>(startLBA),
                            static_cast<unsigned long long>(device.driveInfo.maxLba));
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }

    // Whatever the range, a mounted file system would see its blocks change beneath it.
    HeldDrive held(device);
    if (unmountFailed(held))
    {
        return;
    }
    const eReturnValues started = writesame(&device, startLBA, range, false, nullptr, 0);
    // Tested before the command's result, so a stop request wins over a failure and no outcome is
    // reported from here.
    if (stopped())
    {
        return;
    }
    if (started != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, writesameerase failed return value %d", driveName.c_str(),
                            static_cast<int>(started));
        reportOutcome(OP_STATUS_FAILED, started);
        return;
    }
    if (!ata)
    {
        held.rereadPartitions();
        reportOutcome(OP_STATUS_PASSED, SUCCESS);
        return;
    }
    watchAtaWriteSame(held);
}

void WriteSameErase::watchAtaWriteSame(HeldDrive& held)
{
    waitSeconds(1);
    const uint32_t interval = get_Writesame_Poll_Seconds(&device, range);
    double percent = 0.0;
    bool running = true;
    int lastProgress = 0;
    while (true)
    {
        if (stopped())
        {
            return;
        }
        const double previous = percent;
        const eReturnValues progress = get_Writesame_Progress(&device, &percent, &running, startLBA, range);
        if (progress != SUCCESS)
        {
            TRACE_OBJECT::PRINT(INFO, "Device %s, get_Writesame_Progress failed returnValue %d.", driveName.c_str(),
                                static_cast<int>(progress));
            waitSeconds(interval);
            held.rereadPartitions();
            reportOutcome(OP_STATUS_FAILED, progress);
            return;
        }
        if (previous > 0.0 && !running)
        {
            TRACE_OBJECT::PRINT(INFO, "Device %s, writesame erase completed.", driveName.c_str());
        }
        // Cut to whole percents so that only a change is reported: 41.2 followed by 41.9 gives one
        // report. The pass test below uses the uncut value.
        const int value = static_cast<int>(percent);
        if (value != lastProgress)
        {
            reportProgress(value);
            lastProgress = value;
        }
        if (!running)
        {
            held.rereadPartitions();
            // Only the drive's record of the whole range written is a pass.
            if (percent >= 100.0)
            {
                reportOutcome(OP_STATUS_PASSED, SUCCESS);
            }
            else
            {
                TRACE_OBJECT::PRINT(ERRO, "Device %s, write same ended at %f percent of its range", driveName.c_str(),
                                    percent);
                reportOutcome(OP_STATUS_FAILED, FAILURE);
            }
            return;
        }
        waitSeconds(interval);
    }
}

bool WriteSameErase::stopped()
{
    // Termination leaves the drive at its work; a cancel stops it first.
    const bool terminating = canTerminateThread() && needToTerminate();
    // When both are requested, termination wins and the drive is not disturbed.
    if (!terminating && canCancelOperation() && needToCancelOperation())
    {
        abandonWriteSame();
    }
    return stopRequested();
}

// Any media access makes the drive give up its background write same.
void WriteSameErase::abandonWriteSame()
{
    const uint32_t blockSize = device.driveInfo.logicalBlockSize;
    const alignedBuffer block = lba_Data_Buffer(&device, 1, blockSize);
    if (!block)
    {
        return;
    }
    // One block near the end of the drive is read for its side effect alone; the data is dropped.
    // A failure is only traced, and stopped() still gives its answer.
    if (read_LBA(&device, device.driveInfo.maxLba - 1, false, block.get(), blockSize) != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, read_lba abort failed", driveName.c_str());
    }
}
