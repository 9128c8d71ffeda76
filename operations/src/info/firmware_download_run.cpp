// The whole firmware update of one drive: readiness, cache flush, the image in one command or in
// segments (with the fall-back from an automatic deferred download to segmented), activation.
// The image is the caller's bytes; they are only sent to the drive.
#include <cstring>

#include "cmds.h"
#include "firmware_download_internal.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_block.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "sg_helper.h"
#include "sleep.h"

namespace
{
using namespace fwdl;

// State shared by the sending steps of one run. commandTimeNs and commandsSent grow only in
// send_Piece, so firmware_Download can divide one by the other for the average; the activation
// command is timed apart and stays out of both. device and request belong to the caller.
struct downloadRun
{
    tDevice* device;
    firmwareUpdateRequest* request;
    bool nvmeOptions; // the request's version honours the NVMe commit options
    uint64_t commandTimeNs;
    uint32_t commandsSent;
};

// All image bytes leave through here. A failed command is counted like a good one, so a refused
// first piece that is later retried still weighs in the average. With nvmeOptions off, the commit
// fields of the request are not read and go out as false and 0.
eReturnValues send_Piece(downloadRun& run, eFirmwareDownloadMode mode, uint32_t offset, uint32_t length, uint8_t* data,
                         bool first, bool last, uint32_t timeoutSeconds)
{
    const firmwareUpdateRequest* r = run.request;
    const eReturnValues result =
        firmware_Download_Command(run.device, mode, offset, length, data, r->firmwareSlot, r->existingFirmwareImage,
                                  first, last, timeoutSeconds, run.nvmeOptions && r->forceCommitAction,
                                  run.nvmeOptions ? r->commitAction : 0, run.nvmeOptions && r->forceDisableReset);
    run.commandTimeNs += run.device->driveInfo.lastCommandTimeNs;
    ++run.commandsSent;
    return result;
}

// Sends no image bytes, so it serves both a lone activation request and the end of a deferred
// download. The time is stored even when the command fails.
eReturnValues activate(downloadRun& run)
{
    const firmwareUpdateRequest* r = run.request;
    const eReturnValues result =
        firmware_Download_Activate(run.device, r->firmwareSlot, r->existingFirmwareImage, LAST_SEGMENT_TIMEOUT_SECONDS,
                                   run.nvmeOptions && r->forceCommitAction, run.nvmeOptions ? r->commitAction : 0,
                                   run.nvmeOptions && r->forceDisableReset);
    run.request->activateFWTime = run.device->driveInfo.lastCommandTimeNs;
    return result;
}

// Compares against the sense data of the last command, so call it before anything else is sent to
// the drive.
bool sense_Is(const tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq)
{
    uint8_t key = 0, a = 0, q = 0, fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &key, &a, &q, &fru);
    return key == senseKey && a == asc && q == ascq;
}

// The drive refused the deferred mode itself (not the image): ATA ERR with ABRT, SCSI INVALID FIELD.
bool deferred_Mode_Refused(const tDevice* device)
{
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return (device->driveInfo.lastAtaRegisters.status & ATA_STATUS_ERR) != 0 &&
               (device->driveInfo.lastAtaRegisters.error & ATA_ERROR_ABRT) != 0;
    case SCSI_DRIVE:
        return sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
    // For other drive types no refusal is recognised, so the first error stands and no retry
    // follows.
    default:
        return false;
    }
}

// Some ATA drives end a segmented download that activated the new code with nothing in their
// registers and an unaligned-write sense; the caller may ask to take that as done.
bool final_Status_Ignorable(const tDevice* device)
{
    // Any non-zero byte, status and error included, means the drive did report something, and then
    // its failure is kept.
    const ataReturnedRegisters& regs = device->driveInfo.lastAtaRegisters;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&regs);
    for (size_t i = 0; i < sizeof(regs); ++i)
        if (bytes[i] != 0)
            return false;
    return sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_UNALIGNED_WRITE, ASCQ_UNALIGNED_WRITE);
}

// Expects the mode of the plan, not the one piece_Mode returns, so that a download with activation
// counts as deferred too.
bool is_Deferred(eFirmwareDownloadMode mode)
{
    return mode == DL_FW_DEFERRED || mode == DL_FW_DEFERRED_SELECT_ACTIVATE || mode == DL_FW_DEFERRED_PLUS_ACTIVATE;
}

// The remainder of an ATA image is sent as whole 512-byte blocks, padded with zeros.
eReturnValues send_Remainder(downloadRun& run, eFirmwareDownloadMode mode, uint32_t offset, uint32_t length)
{
    uint8_t* data = run.request->firmwareFileMem + offset;
    if (run.device->driveInfo.driveType != ATA_DRIVE || length % ATA_BLOCK_BYTES == 0)
        return send_Piece(run, mode, offset, length, data, false, true, LAST_SEGMENT_TIMEOUT_SECONDS);
    // For 1000 bytes this is (1 + 1) * 512 = 1024, so 24 bytes follow the image data. Exact
    // multiples have already left above, so the + 1 never adds an empty block. The copy is needed
    // because sending 1024 bytes straight from the image would read past its end.
    const uint32_t padded = (length / ATA_BLOCK_BYTES + 1) * ATA_BLOCK_BYTES;
    health::commandBuffer block(run.device, padded);
    if (!block.ok())
        return MEMORY_FAILURE;
    std::memcpy(block.get(), data, length);
    return send_Piece(run, mode, offset, padded, block.get(), false, true, LAST_SEGMENT_TIMEOUT_SECONDS);
}

// The pieces of a deferred download that an activation follows go out as plain deferred ones.
eFirmwareDownloadMode piece_Mode(eFirmwareDownloadMode mode)
{
    return mode == DL_FW_DEFERRED_PLUS_ACTIVATE ? DL_FW_DEFERRED : mode;
}

// Passed by value: send_Segments changes mode and automatic when it falls back, and the caller's
// choice stays as it was.
struct segmentPlan
{
    eFirmwareDownloadMode mode;
    bool automatic;
    bool ignoreFinalStatus;
};

// Sends the whole segments in order, then the remainder, then the activation if the mode asks for
// one. With segmentSize 64 a segment is 32768 bytes, so an image of 100000 bytes gives 3 whole
// segments (98304 bytes) and a remainder of 1696, which an ATA drive receives as 2048.
eReturnValues send_Segments(downloadRun& run, segmentPlan plan)
{
    tDevice* device = run.device;
    const firmwareUpdateRequest* r = run.request;
    const uint32_t segmentBytes =
        static_cast<uint32_t>(r->segmentSize != 0 ? r->segmentSize : FWDL_DEFAULT_SEGMENT_BLOCKS) * ATA_BLOCK_BYTES;
    const uint32_t whole = r->firmwareMemoryLength / segmentBytes;
    const uint32_t remainder = r->firmwareMemoryLength % segmentBytes;
    eReturnValues result = SUCCESS;
    bool lastFailed = false;
    for (uint32_t segment = 0; segment < whole; ++segment)
    {
        // A whole segment is the last one only when no remainder follows; otherwise send_Remainder
        // carries the last flag and the longer timeout.
        const bool last = segment + 1 == whole && remainder == 0;
        const uint32_t offset = segment * segmentBytes;
        result = send_Piece(run, piece_Mode(plan.mode), offset, segmentBytes, r->firmwareFileMem + offset, segment == 0 && !last,
                            last, last ? LAST_SEGMENT_TIMEOUT_SECONDS : SEGMENT_TIMEOUT_SECONDS);
        // Only a refusal of the very first segment leads to the retry: the drive has accepted
        // nothing yet, so starting over loses nothing. A mode the caller chose explicitly is never
        // replaced.
        if (result != SUCCESS && segment == 0 && plan.automatic && is_Deferred(plan.mode) &&
            device->driveInfo.driveType != NVME_DRIVE && deferred_Mode_Refused(device))
        {
            drev_printf("\nAutomatic deferred download failed. Either the drive does not support this mode\n");
            drev_printf("or this is an invalid firmware image for this device.\n");
            drev_printf("Retrying the download with segmented download mode to verify.\n");
            plan.mode = DL_FW_SEGMENTED;
            // Allows one fall-back only; a second failure at segment 0 ends the loop.
            plan.automatic = false;
            // The ++segment of the loop wraps the unsigned value to 0.
            segment = UINT32_MAX; // the loop starts again at segment 0
            continue;
        }
        if (result != SUCCESS)
        {
            lastFailed = last;
            break;
        }
        // One dot after segments 20, 40, 60 and so on.
        if (device->verbosity > VERBOSITY_QUIET && (segment + 1) % SEGMENTS_PER_PROGRESS_DOT == 0)
        {
            drev_printf(".");
            drev_flush();
        }
    }
    if (result == SUCCESS && remainder != 0)
    {
        result = send_Remainder(run, piece_Mode(plan.mode), whole * segmentBytes, remainder);
        lastFailed = result != SUCCESS;
    }
    // Only a failure of the final piece may be forgiven; an earlier one means that part of the
    // image was not taken. plan.mode is the mode really used, so a download that fell back to
    // segmented qualifies as well.
    if (result != SUCCESS && lastFailed && plan.ignoreFinalStatus && plan.mode == DL_FW_SEGMENTED &&
        device->driveInfo.driveType == ATA_DRIVE && final_Status_Ignorable(device))
        result = SUCCESS;
    // Tests the plan's mode because the pieces themselves went out as DL_FW_DEFERRED. After a
    // fall-back the mode is DL_FW_SEGMENTED and no separate activation is sent.
    if (result == SUCCESS && plan.mode == DL_FW_DEFERRED_PLUS_ACTIVATE)
    {
        delay_Milliseconds(ACTIVATE_DELAY_MS);
        result = activate(run);
    }
    return result;
}

// Best effort: no result is checked, so the download is tried even when the spin-up or the flush
// fails. Only the "initializing command required" state is answered with a start command.
void prepare_Drive(tDevice* device)
{
    scsiStatus status = {};
    scsi_Test_Unit_Ready(device, &status);
    if (status.senseKey == SENSE_KEY_NOT_READY && status.asc == ASC_LOGICAL_UNIT_NOT_READY &&
        status.ascq == ASCQ_NOT_READY_INITIALIZING_COMMAND_REQUIRED)
        scsi_Start_Stop_Unit(device, false, 0, 0, false, false, true);
    flush_Cache(device);
}

// Picks the path for the mode: activation alone, one command, or segments. Activation is handled
// before the image check because it needs no file.
eReturnValues run_Download(downloadRun& run, eFirmwareDownloadMode mode, bool automatic, bool ignoreFinalStatus)
{
    tDevice* device = run.device;
    firmwareUpdateRequest* r = run.request;
    if (mode == DL_FW_ACTIVATE)
    {
        if (device->driveInfo.driveType == NVME_DRIVE && r->existingFirmwareImage && r->firmwareSlot == 0)
            return NOT_SUPPORTED; // an image already on the drive is named by its slot
        return activate(run);
    }
    if (r->firmwareFileMem == nullptr || r->firmwareMemoryLength == 0)
    {
        if (device->verbosity > VERBOSITY_QUIET)
            drev_printf("Error: empty file\n");
        return FAILURE;
    }
    // The single command is both first and last piece and carries the entire image, without the
    // padding send_Remainder applies.
    if (mode == DL_FW_FULL || mode == DL_FW_TEMP)
        return send_Piece(run, mode, 0, r->firmwareMemoryLength, r->firmwareFileMem, true, true,
                          LAST_SEGMENT_TIMEOUT_SECONDS);
    // An NVMe controller keeps every piece until a commit activates it.
    if (device->driveInfo.driveType == NVME_DRIVE && mode == DL_FW_SEGMENTED)
        mode = DL_FW_DEFERRED_PLUS_ACTIVATE;
    if (is_Deferred(mode) && device->driveInfo.passthroughHacks.scsiHacks.noWriteBufferDeferred)
    {
        drev_printf("\nWARNING: This controller is known to filter the SCSI write-buffer command and block deferred "
                    "download.\n");
        drev_printf("         If the firmware update fails, try using segmented download instead.\n\n");
    }
    // The lock covers the whole sequence including its activation. The result is held in a
    // variable so that the unlock also runs after a failure.
    os_Lock_Device(device);
    const eReturnValues result = send_Segments(run, {mode, automatic, ignoreFinalStatus});
    os_Unlock_Device(device);
    return result;
}
} // namespace

eReturnValues firmware_Download(tDevice* device, firmwareUpdateRequest* request)
{
    if (device == nullptr || request == nullptr || request->version == 0 || request->size < FWDL_REQUEST_MIN_SIZE ||
        request->dlMode > DL_FW_DEFERRED_PLUS_ACTIVATE)
        return BAD_PARAMETER;
    eFirmwareDownloadMode mode = static_cast<eFirmwareDownloadMode>(request->dlMode);
    // In request versions 1 and 2 this mode value means that the drive's recommended mode is
    // looked up; from version 3 on it is taken literally.
    const bool automatic = request->version <= 2 && mode == DL_FW_DEFERRED_PLUS_ACTIVATE;
    bool ignoreFinalStatus = false;
    if (automatic || (request->ignoreStatusOfFinalSegment && device->driveInfo.driveType == ATA_DRIVE))
    {
        firmwareDownloadSupport support;
        // A zeroed record leaves segmentedNeedsPowerCycle false if the query fails, so an explicit
        // mode goes on with the caller's wish about the final status.
        std::memset(&support, 0, sizeof(support));
        support.size = sizeof(support);
        support.version = FWDL_SUPPORT_VERSION;
        const eReturnValues supported = get_Supported_FWDL_Modes(device, &support);
        // Without a known mode an automatic choice would send nothing sensible.
        if (automatic && supported != SUCCESS)
            return supported;
        if (automatic)
            mode = device->driveInfo.passthroughHacks.scsiHacks.noWriteBufferDeferred
                       ? DL_FW_SEGMENTED
                       : static_cast<eFirmwareDownloadMode>(support.recommendedMode);
        // If segmented code needs a power cycle, the drive would not have activated it during the
        // download, so the special final status is not accepted as success.
        ignoreFinalStatus = request->ignoreStatusOfFinalSegment && !support.segmentedNeedsPowerCycle;
    }
    downloadRun run = {device, request, request->version > 1, 0, 0};
    prepare_Drive(device);
    eReturnValues result = run_Download(run, mode, automatic, ignoreFinalStatus);
    // The check avoids a division by zero when only an activation ran or nothing was sent.
    request->avgSegmentDlTime = run.commandsSent != 0 ? run.commandTimeNs / run.commandsSent : 0;
    return check_For_Power_Cycle_Required(result, device);
}
