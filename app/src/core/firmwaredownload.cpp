/*
 * Loads a firmware image from a file into an aligned, zero-padded buffer and sends it to the drive
 * in the mode the drive recommends. processOperation() checks the file, queries the modes, then
 * sends either one command or hands over to sendSegmented(), which also does the activation of a
 * deferred download. The descriptor is locked from just before the first command, and each way out
 * has to unlock it once: finish() does so for a completed or failed transfer, sendSegmented() when
 * it returns false.
 */
#include "core/firmwaredownload.h"

#include "datamodel.h"
#include "drevtracer.h"

#include "ata_names.h"
#include "firmware_download.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "sg_helper.h"
#include "sleep.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr uint32_t ATA_TRANSFER_UNIT = 512;

// Rounds up to whole 512-byte units: 1000 becomes 1024, 1024 stays, and 0 stays 0.
uint32_t round_Up_To_Ata_Unit(uint32_t bytes)
{
    return (bytes + ATA_TRANSFER_UNIT - 1) / ATA_TRANSFER_UNIT * ATA_TRANSFER_UNIT;
}

std::string translated(const char* text, uint32_t value)
{
    return QCoreApplication::translate("DriveOperation", text).arg(value).toUtf8().toStdString();
}

// Reads the whole descriptor into the buffer; false on a read error or a short file.
bool read_All(int descriptor, uint8_t* buffer, uint32_t size)
{
    uint32_t done = 0;
    while (done < size)
    {
        const ssize_t got = read(descriptor, buffer + done, size - done);
        // A read interrupted by a signal has transferred nothing and is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file before the expected size, as when it shrank after fstat(); a
        // truncated image must not be sent.
        if (got <= 0)
            return false;
        done += static_cast<uint32_t>(got);
    }
    return true;
}
} // namespace

FirmwareDownload::FirmwareDownload(DataModel* parent, const std::string& name, const _tFirmwareDownloadParam& param)
    : DriveOperation(parent, name, {OP_FIRMWARE_UPDATE, true, true, true}), filePath(param.filePath)
{
}

// Once the file is open, each failure only clears ok, so that the single close() at the end is
// reached on all paths.
bool FirmwareDownload::readImage(Image& image, QString& error)
{
    const QByteArray path = filePath.toLocal8Bit();
    // Non-blocking, so that a FIFO named as the image cannot hold the operation at the open.
    const int descriptor = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        error = QStringLiteral("Cannot read file ") + filePath;
        return false;
    }
    struct stat status;
    // Asks the open descriptor rather than the path, so the file that is checked is the one that
    // is read.
    bool ok = fstat(descriptor, &status) == 0;
    if (ok && !S_ISREG(status.st_mode))
    {
        error = QStringLiteral("Not a regular file ") + filePath;
        ok = false;
    }
    else if (ok && static_cast<uint64_t>(status.st_size) > MAX_IMAGE_BYTES)
    {
        error = QStringLiteral("File larger than 64 MiB ") + filePath;
        ok = false;
    }
    if (ok)
    {
        // The cast cannot lose bits, because the size check above has capped the value at 64 MiB,
        // a limit that is itself still accepted.
        image.size = static_cast<uint32_t>(status.st_size);
        // Zeros after the image up to the next 512 bytes: an ATA drive takes whole blocks. An
        // empty file still gets a buffer; it is refused after the support query.
        const size_t bufferBytes = std::max(round_Up_To_Ata_Unit(image.size), ATA_TRANSFER_UNIT);
        image.bytes = alignedBuffer(bufferBytes, 1, device.osInfo.minimumAlignment);
        if (!image.bytes)
        {
            error = QStringLiteral("Out of memory for ") + filePath;
            ok = false;
        }
        else if (!read_All(descriptor, image.bytes.get(), image.size))
        {
            error = QStringLiteral("Cannot read file ") + filePath;
            ok = false;
        }
    }
    close(descriptor);
    return ok;
}

void FirmwareDownload::processOperation()
{
    // The file is read before the first command of this method, so an unusable image fails without
    // the drive being asked anything.
    Image image;
    QString error;
    if (!readImage(image, error))
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Can't read firmware binary, Error : %s", driveName.c_str(),
                            error.toUtf8().constData());
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_FILE);
        return;
    }
    firmwareDownloadSupport support;
    memset(&support, 0, sizeof(support));
    // Set after the memset, which would wipe them, and before the query that receives the
    // structure.
    support.size = FWDL_SUPPORT_MIN_SIZE;
    support.version = FWDL_SUPPORT_VERSION;
    const eReturnValues queried = get_Supported_FWDL_Modes(&device, &support);
    if (queried != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s,  get_Supported_FWDL_Modes failed, returnValue : %d", driveName.c_str(),
                            static_cast<int>(queried));
        reportOutcome(OP_STATUS_FAILED, queried);
        return;
    }
    eFirmwareDownloadMode mode = DL_FW_FULL;
    switch (support.recommendedMode)
    {
    case DL_FW_FULL:
    case DL_FW_SEGMENTED:
    case DL_FW_DEFERRED:
        mode = static_cast<eFirmwareDownloadMode>(support.recommendedMode);
        break;
    // Sent as a plain deferred download, since sendSegmented() issues the activation as a command
    // of its own.
    case DL_FW_DEFERRED_PLUS_ACTIVATE:
        mode = DL_FW_DEFERRED;
        break;
    default:
        // No way to send the image is known for this recommendation.
        TRACE_OBJECT::PRINT(ERRO, "Device %s, unknown firmware download mode %u", driveName.c_str(),
                            support.recommendedMode);
        reportOutcome(OP_STATUS_FAILED, NOT_SUPPORTED);
        return;
    }
    // Without this check an empty file in a segmented mode would skip both the loop and the
    // remainder, and finish() would report a pass with nothing sent.
    if (image.size == 0)
    {
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_FILE);
        return;
    }
    if (mode == DL_FW_FULL)
    {
        // One command that cannot be interrupted: nobody may wait for a cancel it never sees.
        clearCapabilities();
        // finish() unlocks again, whatever the command returned.
        os_Lock_Device(&device);
        const eReturnValues result =
            firmware_Download_Command(&device, DL_FW_FULL, 0, image.size, image.bytes.get(), 0, false, true, true,
                                      LAST_SEGMENT_TIMEOUT_SECONDS, false, 0, false);
        if (result != SUCCESS)
            TRACE_OBJECT::PRINT(ERRO, "Device %s, firmware_Download_Command failed, returnValue %d", driveName.c_str(),
                                static_cast<int>(result));
        finish(result, std::string());
        return;
    }
    TRACE_OBJECT::PRINT(INFO, "firmwareMemoryLength %d downloadSize %d, downloadBlocks %d, downloadRemainder %d",
                        static_cast<int>(image.size), static_cast<int>(SEGMENT_BYTES),
                        static_cast<int>(image.size / SEGMENT_BYTES), static_cast<int>(image.size % SEGMENT_BYTES));
    os_Lock_Device(&device);
    eReturnValues result = SUCCESS;
    std::string text;
    // False means the drive is already unlocked and the outcome is in, so finish() must not run a
    // second time.
    if (sendSegmented(image, mode, result, text))
        finish(result, text);
}

// For use only while the descriptor is locked: on a stop it records the outcome and gives the lock
// back, leaving the caller nothing but to return.
bool FirmwareDownload::stopBeforeSending()
{
    if (!stopRequested())
        return false;
    os_Unlock_Device(&device);
    return true;
}

// Judges by the registers or sense data of the last command, so it must be called before another
// command overwrites them.
bool FirmwareDownload::deferredRefused()
{
    if (device.driveInfo.driveType == ATA_DRIVE)
    {
        const ataReturnedRegisters& registers = device.driveInfo.lastAtaRegisters;
        return (registers.status & ATA_STATUS_REGISTER_ERROR) != 0 && (registers.error & ATA_ERROR_REGISTER_ABORT) != 0;
    }
    if (device.driveInfo.driveType == SCSI_DRIVE)
    {
        uint8_t senseKey = 0, asc = 0, ascq = 0, fru = 0;
        get_Sense_Key_ASC_ASCQ_FRU(device.driveInfo.lastSenseData, SENSE_DATA_SIZE, &senseKey, &asc, &ascq, &fru);
        // Only an illegal request blaming a field of the CDB counts as refusing the mode; other
        // errors are real failures of the download.
        return senseKey == SENSE_KEY_ILLEGAL_REQUEST && asc == ASC_INVALID_FIELD_IN_CDB && ascq == 0;
    }
    return false;
}

bool FirmwareDownload::sendSegmented(const Image& image, eFirmwareDownloadMode mode, eReturnValues& result,
                                     std::string& text)
{
    // An image of 100000 bytes gives 3 segments of 32768 and a remainder of 1696, which an ATA
    // drive receives as 2048.
    const uint32_t blocks = image.size / SEGMENT_BYTES;
    uint32_t remainder = image.size % SEGMENT_BYTES;
    uint32_t offset = 0;
    int lastProgress = 0;
    // The index moves only after a success, so that the retry in another mode starts again with
    // segment 0.
    for (uint32_t index = 0; index < blocks;)
    {
        if (stopBeforeSending())
            return false;
        // A segment is the last only if no remainder follows: 65536 bytes end with index 1, while
        // 65537 bytes leave the last flag to the remainder.
        const bool last = index + 1 == blocks && remainder == 0;
        // An image of exactly one segment is marked last and not first.
        const bool first = !last && index == 0;
        result = firmware_Download_Command(&device, mode, offset, SEGMENT_BYTES, image.bytes.get() + offset, 0, false,
                                           first, last, last ? LAST_SEGMENT_TIMEOUT_SECONDS : SEGMENT_TIMEOUT_SECONDS,
                                           false, 0, false);
        if (result == SUCCESS)
        {
            // Counts the segments before this one, so 3 segments yield 0, 33 and 66. The 0 equals
            // lastProgress and is not reported.
            const int percent = static_cast<int>(index * 100.0 / blocks);
            if (percent != lastProgress)
            {
                reportProgress(percent);
                lastProgress = percent;
            }
            offset += SEGMENT_BYTES;
            ++index;
            continue;
        }
        // Only the very first segment may change the mode. Once it is DL_FW_SEGMENTED this test
        // fails, so there is one retry at most, and the activation further down is skipped too.
        if (offset == 0 && mode == DL_FW_DEFERRED)
        {
            if (deferredRefused())
            {
                TRACE_OBJECT::PRINT(INFO,
                                    "Automatic deferred download failed. Either the drive does not support this mode "
                                    "or this is an invalid firmware image for this device. Retrying the download with "
                                    "segmented download mode to verify.");
                mode = DL_FW_SEGMENTED;
                continue;
            }
            // ATA and SCSI drives end here without a block number in the event; an NVMe drive goes
            // on to the general failure below, which names block 0.
            if (device.driveInfo.driveType != NVME_DRIVE)
            {
                os_Unlock_Device(&device);
                reportOutcome(OP_STATUS_FAILED, result);
                return false;
            }
        }
        TRACE_OBJECT::PRINT(ERRO, "Device %s, firmware_Download_Command failed for block %d, offset %d, returnValue %d",
                            driveName.c_str(), static_cast<int>(index), static_cast<int>(offset),
                            static_cast<int>(result));
        os_Unlock_Device(&device);
        reportOutcome(OP_STATUS_FAILED, result, translated("Download Failed for Block %1", index));
        return false;
    }
    // An image smaller than one segment skips the loop and is sent whole by this command.
    if (remainder != 0)
    {
        // Asked before the last command: once it is sent the download is done, not cancelled.
        if (stopBeforeSending())
            return false;
        // The rounded length stays inside the buffer: readImage() padded it with zeros to the same
        // 512-byte boundary, and the offset is a multiple of 512.
        if (device.driveInfo.driveType == ATA_DRIVE)
            remainder = round_Up_To_Ata_Unit(remainder);
        result = firmware_Download_Command(&device, mode, offset, remainder, image.bytes.get() + offset, 0, false,
                                           false, true, LAST_SEGMENT_TIMEOUT_SECONDS, false, 0, false);
        // Returns true although the command failed: the drive is still locked, and finish()
        // unlocks it and reports the code with this text.
        if (result != SUCCESS)
        {
            text = translated("Download Failed for Remainder Block size %1", remainder);
            TRACE_OBJECT::PRINT(
                ERRO,
                "Device %s, firmware_Download_Command failed for remainder block size %d, at offset %d, returnValue %d",
                driveName.c_str(), static_cast<int>(remainder), static_cast<int>(offset), static_cast<int>(result));
            return true;
        }
    }
    if (mode == DL_FW_DEFERRED)
    {
        // The whole image is in the drive: a request seen now would report a download that was
        // done as cancelled, so the activation follows whatever was asked meanwhile.
        delay_Milliseconds(ACTIVATE_DELAY_MILLISECONDS);
        // Replaces the transfer's result, so a failed activation makes the whole update fail in
        // finish().
        result = firmware_Download_Activate(&device, 0, false, LAST_SEGMENT_TIMEOUT_SECONDS, false, 0, false);
        if (result != SUCCESS)
            TRACE_OBJECT::PRINT(ERRO, "Device %s, firmware_Download_Activate failed, returnValue %d", driveName.c_str(),
                                static_cast<int>(result));
    }
    return true;
}

// Unlocks first on both outcomes. The drive's details are refreshed only after a pass, when the
// update may have changed them.
void FirmwareDownload::finish(eReturnValues result, const std::string& text)
{
    os_Unlock_Device(&device);
    if (result != SUCCESS)
    {
        reportOutcome(OP_STATUS_FAILED, result, text);
        return;
    }
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
    DataModel* model = qobject_cast<DataModel*>(parent());
    if (model != nullptr)
        model->refreshDriveDetails(driveName);
}
