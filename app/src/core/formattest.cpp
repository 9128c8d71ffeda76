/*
 * Runs a format that goes on inside the drive and polls it to its end, picking the NVMe or the
 * SCSI library calls by drive type. processOperation checks that no format is running yet, locks
 * and unmounts the drive, starts the format, then alternates between a wait and a progress query.
 * The query comes before the lock, so the early refusals have nothing to undo. Once the lock is
 * held, each way out unlocks the device before the outcome is reported.
 */
#include "core/formattest.h"

#include "core/unmountdrive.h"
#include "drevtracer.h"

#include "device_utils.h"
#include "format.h"
#include "sg_helper.h"

#include <cstring>

FormatTest::FormatTest(DataModel* parent, const std::string& name, const _tFormatParam& request)
    : DriveOperation(parent, name, {OP_FORMAT, true, true, false})
{
    memcpy(&param, &request, sizeof(param));
}

// Writes percent just for IN_PROGRESS; with another result the caller's value stays as it was.
eReturnValues FormatTest::queryProgress(int& percent)
{
    eReturnValues result = NOT_SUPPORTED;
    if (device.driveInfo.driveType == NVME_DRIVE)
    {
        uint8_t done = 0;
        result = get_NVM_Format_Progress(&device, &done);
        if (result == IN_PROGRESS)
            percent = done;
    }
    else
    {
        // The SCSI query gives a fraction, which is cut down, not rounded: 42.9 becomes 42.
        double done = 0.0;
        result = get_Format_Progress(&device, &done);
        if (result == IN_PROGRESS)
            percent = static_cast<int>(done);
    }
    return result;
}

void FormatTest::traceQueryFailure(eReturnValues result)
{
    TRACE_OBJECT::PRINT(ERRO,
                        device.driveInfo.driveType == NVME_DRIVE
                            ? "Device %s, get_NVM_Format_Progress failed, returnValue %d"
                            : "Device %s, get_Format_Progress failed, returnValue %d",
                        driveName.c_str(), static_cast<int>(result));
}

// Starts the format without following it; the loop in processOperation does that.
eReturnValues FormatTest::startFormat()
{
    if (device.driveInfo.driveType == NVME_DRIVE)
    {
        const eReturnValues result = run_NVMe_Format(&device, to_Nvme_Format_Parameters(param.nvme), false);
        if (result != SUCCESS)
            TRACE_OBJECT::PRINT(ERRO, "Device %s, run_NVMe_Format failed, returnValue %d", driveName.c_str(),
                                static_cast<int>(result));
        return result;
    }
    const eReturnValues result = run_Format_Unit(&device, to_Format_Unit_Parameters(param.scsi), false);
    if (result != SUCCESS)
        TRACE_OBJECT::PRINT(ERRO, "Device %s, run_Format_Unit failed, returnValue %d", driveName.c_str(),
                            static_cast<int>(result));
    return result;
}

uint32_t FormatTest::pollSeconds()
{
    // param.scsi is read after the NVMe test has failed, so an NVMe request never depends on it. A
    // hard drive with another format mode is asked every 300 seconds: a format ending 10 seconds
    // after a query is noticed about 290 seconds later.
    if (device.driveInfo.driveType == NVME_DRIVE || is_SSD(&device) || param.scsi.formatMode == 1 ||
        param.scsi.formatMode == 2)
        return FAST_POLL_SECONDS;
    return HARD_DRIVE_POLL_SECONDS;
}

void FormatTest::processOperation()
{
    if (refuseWhenDriveInUse())
        return;
    if (device.driveInfo.driveType != SCSI_DRIVE && device.driveInfo.driveType != NVME_DRIVE)
    {
        reportOutcome(OP_STATUS_FAILED, NOT_SUPPORTED);
        return;
    }
    int progress = 0;
    // SUCCESS here means that no format is running, which is the condition for starting one.
    eReturnValues query = queryProgress(progress);
    if (query == IN_PROGRESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Format already running on the device", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, FAILURE_ALREADY_IN_PROGRESS);
        return;
    }
    if (query != SUCCESS)
    {
        traceQueryFailure(query);
        reportOutcome(OP_STATUS_FAILED, query);
        return;
    }
    // Last chance to stop with the drive still untouched and unlocked.
    if (stopRequested())
        return;
    const eReturnValues unmounted = lock_And_Unmount_Drive(&device, driveName);
    if (unmounted != SUCCESS)
    {
        reportOutcome(OP_STATUS_FAILED, unmounted);
        return;
    }
    const eReturnValues started = startFormat();
    if (started != SUCCESS)
    {
        os_Unlock_Device(&device);
        reportOutcome(OP_STATUS_FAILED, started);
        return;
    }
    const uint32_t interval = pollSeconds();
    for (;;)
    {
        // The format goes on inside the drive when the application closes.
        if (!waitSeconds(interval))
        {
            os_Unlock_Device(&device);
            stopRequested();
            return;
        }
        query = queryProgress(progress);
        if (query == IN_PROGRESS)
        {
            reportProgress(progress);
            continue;
        }
        // The format has ended or can't be queried any more; both cases give the lock back.
        os_Unlock_Device(&device);
        if (query != SUCCESS)
        {
            traceQueryFailure(query);
            reportOutcome(OP_STATUS_FAILED, query);
            return;
        }
        os_Update_File_System_Cache(&device);
        reportProgress(100);
        reportOutcome(OP_STATUS_PASSED, SUCCESS);
        return;
    }
}
