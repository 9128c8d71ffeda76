#include "core/overwriteerasefull.h"

#include "core/transfersize.h"
#include "drevtracer.h"

#include "aligned_buffer.h"
#include "lba_io.h"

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

    uint64_t written = 0;
    int lastPercent = 0;
    for (uint64_t lba = 0; lba <= maxLBA;)
    {
        if (stopRequested())
        {
            return;
        }
        const uint32_t blocks = static_cast<uint32_t>(std::min<uint64_t>(blocksPerWrite, maxLBA - lba + 1));
        const eReturnValues result = write_LBA(&device, lba, false, zeros.get(), blocks * blockSize);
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
            return;
        }
        written += blocks;
        const int percent = static_cast<int>(static_cast<double>(written) / totalBlocks * 100.0);
        if (percent != lastPercent)
        {
            reportProgress(percent);
            lastPercent = percent;
        }
        lba += blocks;
    }
    held.rereadPartitions();
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}
