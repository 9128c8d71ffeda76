// NVMe admin builders that change the drive: self-test, format, sanitize and firmware, and the
// controller-register read that the information printers use.
#include "nvme_cmds.h"

#include "error_translation.h"
#include "memory_safety.h"
#include "nvme/nvme_cmds_common.h"
#include "nvme_helper.h"
#include "output_sink.h"
#include "nvme_names.h"
#include "linux/sg_helper_internal.h"

#include <climits>
#include <cstring>
#include <unistd.h>

namespace
{
// Builds the admin commands that test, erase or update the drive, and reads the controller
// registers. Each command builder checks its parameters, takes a zeroed context, packs its options
// into cdw10 and sometimes cdw11, then sends through send_Nvme_Builder_Command. The null check has
// to come first, because the send step reads the device's verbosity. Both firmware commands take a
// caller's timeout, where 0 selects the default. The register read issues no NVMe command: it goes
// through pci_Read_Bar_Reg and prints its own lines.
uint32_t firmware_Timeout(uint32_t timeoutSeconds)
{
    return timeoutSeconds == 0 ? NVME_FIRMWARE_TIMEOUT_SECONDS : timeoutSeconds;
}
} // namespace

// The command only starts the test, so the normal command timeout is enough. A test that is
// already running is reported as IN_PROGRESS rather than as the general translation of the status.
eReturnValues nvme_Device_Self_Test(tDevice* device, uint32_t nsid, uint8_t selfTestCode)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_DEVICE_SELF_TEST, nsid,
                                                     XFER_NO_DATA, nullptr, 0, NVME_COMMAND_TIMEOUT_SECONDS);
    cmdCtx.submissionEntry.admin.cdw10 = selfTestCode;
    eReturnValues result =
        send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Device Self Test Command", "Device Self Test");
    // nvme_Cmd has left the raw completion in cmdCtx. Without a valid dword 3 there is no status
    // to decode, and the result of the send stands.
    if (cmdCtx.completion.dw3Valid)
    {
        bool doNotRetry = false;
        bool more = false;
        uint8_t statusCodeType = 0;
        uint8_t statusCode = 0;
        get_NVMe_Status_Fields_From_DWord(cmdCtx.completion.dw3, &doNotRetry, &more, &statusCodeType, &statusCode);
        // Both fields must match, since the same status code number means something else under
        // another status code type.
        if (statusCodeType == NVME_SCT_COMMAND_SPECIFIC && statusCode == NVME_SC_SELF_TEST_IN_PROGRESS)
        {
            result = IN_PROGRESS;
        }
    }
    return result;
}

// Sends one piece of an image; the caller loops over the pieces and advances bufferOffset. Lengths
// and offsets come in bytes and go out as dwords: 4096 bytes at offset 8192 give cdw10 = 1023 and
// cdw11 = 2048.
eReturnValues nvme_Firmware_Image_Dl(tDevice* device, uint32_t bufferOffset, uint32_t bufferLength, uint8_t* ptrData,
                                     bool firstSegment, bool lastSegment, uint32_t timeoutSeconds)
{
    uint32_t numberOfDwords = 0;
    if (device == nullptr || !nvme_Dword_Count(bufferLength, &numberOfDwords))
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_FIRMWARE_DOWNLOAD, 0, XFER_DATA_OUT, ptrData,
                             bufferLength, firmware_Timeout(timeoutSeconds));
    cmdCtx.submissionEntry.admin.cdw10 = numberOfDwords;
    // The offset is a plain dword count, not 0-based like the length. The division drops a
    // remainder, so offsets must be multiples of 4.
    cmdCtx.submissionEntry.admin.cdw11 = bufferOffset / 4;
    // The segment flags travel in the context beside the command; no command dword carries them.
    cmdCtx.firstSegment = firstSegment;
    cmdCtx.lastSegment = lastSegment;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Firmware Image Download Command",
                                     "Firmware Image Download");
}

eReturnValues nvme_Firmware_Commit(tDevice* device, uint32_t commitAction, uint8_t firmwareSlot,
                                   uint32_t timeoutSeconds)
{
    // The slot field has 3 bits. Without this check slot 8 would be masked to 0, which leaves the
    // choice of slot to the controller.
    if (device == nullptr || firmwareSlot > 7)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_FIRMWARE_COMMIT, 0,
                                                     XFER_NO_DATA, nullptr, 0, firmware_Timeout(timeoutSeconds));
    // The action sits directly above the slot: action 3 with slot 2 gives 3 << 3 | 2 = 1Ah.
    cmdCtx.submissionEntry.admin.cdw10 = commitAction << 3 | (firmwareSlot & 0x07);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Firmware Commit Command", "Firmware Commit");
}

// Completion means the sanitize has started, not that it has finished, hence the normal timeout.
// For example, action 3 with 3 passes and inversion gives cdw10 = 100h | 30h | 3h = 133h.
eReturnValues nvme_Sanitize(tDevice* device, bool noDeallocateAfterSanitize, bool invertBetweenOverwritePasses,
                            uint8_t overwritePassCount, bool allowUnrestrictedSanitizeExit, uint8_t sanitizeAction,
                            uint32_t overwritePattern)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_SANITIZE, 0,
                                                     XFER_NO_DATA, nullptr, 0, NVME_COMMAND_TIMEOUT_SECONDS);
    // OWPASS is 4 bits: 16 passes go out as 0, which the drive reads as 16.
    cmdCtx.submissionEntry.admin.cdw10 = static_cast<uint32_t>(noDeallocateAfterSanitize) << 9 |
                                         static_cast<uint32_t>(invertBetweenOverwritePasses) << 8 |
                                         static_cast<uint32_t>(overwritePassCount & 0x0F) << 4 |
                                         static_cast<uint32_t>(allowUnrestrictedSanitizeExit) << 3 |
                                         (sanitizeAction & 0x07);
    cmdCtx.submissionEntry.admin.cdw11 = overwritePattern;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Sanitize Command", "Sanitize");
}

eReturnValues nvme_Format(tDevice* device, nvmeFormatOptions* formatOptions)
{
    // Out-of-range values are refused rather than masked: lbaFormat 16 would otherwise go out as 0
    // and format the drive with a different layout.
    if (device == nullptr || formatOptions == nullptr || formatOptions->lbaFormat > 15 ||
        formatOptions->protectionInformation > 7 || formatOptions->secureEraseSetting > 7)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_FORMAT_NVM, formatOptions->nsid, XFER_NO_DATA,
                             nullptr, 0, NVME_FORMAT_TIMEOUT_SECONDS);
    // Secure erase setting 1 with LBA format 2 and the rest zero gives 200h | 2h = 202h.
    cmdCtx.submissionEntry.admin.cdw10 = static_cast<uint32_t>(formatOptions->secureEraseSetting & 0x07) << 9 |
                                         static_cast<uint32_t>(formatOptions->protectionInformationLocation) << 8 |
                                         static_cast<uint32_t>(formatOptions->protectionInformation & 0x07) << 5 |
                                         static_cast<uint32_t>(formatOptions->metadataSettings) << 4 |
                                         (formatOptions->lbaFormat & 0x0F);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Format Command", "Format");
}

eReturnValues nvme_Read_Ctrl_Reg(tDevice* device, uint8_t* controllerRegisters)
{
    if (device == nullptr || controllerRegisters == nullptr)
    {
        return BAD_PARAMETER;
    }
    const long pageSize = getpagesize();
    // The registers are copied out of one page, so a page must hold them.
    if (pageSize < static_cast<long>(NVME_CONTROLLER_REGISTER_BYTES) ||
        static_cast<unsigned long>(pageSize) > UINT32_MAX)
    {
        return MEMORY_FAILURE;
    }
    // Aligned to a page as well as one page long, and zeroed before the read.
    uint8_t* page =
        static_cast<uint8_t*>(safe_calloc_aligned(1, static_cast<size_t>(pageSize), static_cast<size_t>(pageSize)));
    if (page == nullptr)
    {
        return MEMORY_FAILURE;
    }
    if (device->verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("Reading PCI Bar Registers\n");
    }
    eReturnValues result = pci_Read_Bar_Reg(device, page, static_cast<uint32_t>(pageSize));
    // The caller's buffer must hold NVME_CONTROLLER_REGISTER_BYTES. It is written only on success,
    // so after a failure it keeps its old content.
    if (result == SUCCESS)
    {
        std::memcpy(controllerRegisters, page, NVME_CONTROLLER_REGISTER_BYTES);
    }
    // Reached after success and failure alike, so the page is released on both paths.
    safe_Free_aligned(&page);
    if (device->verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum("PCI Bar Registers", result);
    }
    return result;
}
