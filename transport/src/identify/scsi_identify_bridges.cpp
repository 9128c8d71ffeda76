// USB-to-NVMe bridges found during SCSI-side identification: the ASMedia-style probe from the
// inquiry data and the JMicron attempt, each confirmed by an NVMe identification through the bridge.
#include "identify/scsi_identify_internal.h"
#include "string_utils.h"

#include <cstring>

#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_identify.h"
#include "nvme_names.h"
#include "scsi_cmds_identify.h"
#include "scsi_identify.h"

namespace
{
constexpr uint32_t ASMEDIA_INQUIRY_LENGTH = 38;
constexpr uint32_t BRIDGE_MAX_TRANSFER_BYTES = 524288;
constexpr uint32_t JMICRON_MAX_NVME_TRANSFER_BYTES = 65535;

// Cheap filter on data already in the record, so that only likely bridges get the extra INQUIRY. A
// known name is not enough: the inquiry bytes must fit too, with bit 4 of byte 3 clear, a response
// data format of at least 2 and an additional length of exactly 0x47. is_JMicron_Candidate wants
// that same bit 4 set, so the same inquiry data cannot pass both tests.
bool looks_Like_ASMedia(const tDevice* device)
{
    const tDriveInfo& info = device->driveInfo;
    const char* vendor = info.t10VendorId;
    const bool named = string_Begins_With(vendor, "ASMT") || string_Begins_With(vendor, "ASMedia") ||
                       strstr(info.modelNumber, "ASM236X") != nullptr || strstr(info.modelNumber, "NVME") != nullptr ||
                       is_Vornake_USB_Vendor_ID(vendor) || strcmp(vendor, "Pruva") == 0;
    if (!named)
        return false;
    const uint8_t* inquiry = info.inquiryData;
    return (inquiry[3] & 0x10) == 0 && (inquiry[1] & 0x02) == 0 && (inquiry[3] & 0x0F) > 1 && inquiry[4] == 0x47 &&
           (inquiry[7] & 0x02) != 0;
}

// The bridge answers a 38-byte standard INQUIRY with its own mark in bytes 36-37.
bool has_ASMedia_Inquiry_Mark(tDevice* device)
{
    uint8_t* data = scsi_Identify_Buffer(device, ASMEDIA_INQUIRY_LENGTH, "Error allocating memory for inquiry");
    if (data == nullptr)
        return false;
    // The request is 38 bytes long because the mark sits in the last two of them. They are
    // compared only after the command succeeds, so a failed command counts as no mark.
    const bool marked = scsi_Inquiry(device, data, ASMEDIA_INQUIRY_LENGTH, 0, false, false) == SUCCESS &&
                        data[36] == 0x60 && data[37] == 0x23;
    safe_Free_aligned(&data);
    return marked;
}
} // namespace

void scsi_Identify_ASMedia_Probe(tDevice* device, scsiIdentifyState& state)
{
    tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    // The checks stop at the first one that rules the device out, and the one that sends a command
    // comes last. Settings found by adapter identifiers, or a bridge passthrough already chosen,
    // are left alone.
    if (state.cardReader || hacks.hacksSetByAdapterIds || is_Nvme_Bridge_Passthrough(hacks.passthroughType) ||
        !looks_Like_ASMedia(device) || !has_ASMedia_Inquiry_Mark(device))
    {
        return;
    }
    device->driveInfo.driveType = NVME_DRIVE;
    hacks.turAfterFailure = true;
    hacks.turAfterFailureValue = 33;
    hacks.ataHacks.noA1 = true;
    hacks.scsiHacks.readWriteKnown = true;
    hacks.scsiHacks.rw10 = true;
    hacks.scsiHacks.rw16 = true;
    hacks.scsiHacks.noLogPages = true;
    hacks.scsiHacks.noModePages = true;
    hacks.scsiHacks.noReportOpcodes = true;
    hacks.scsiHacks.maxTransferLength = BRIDGE_MAX_TRANSFER_BYTES;

    bool confirmed = false;
    uint8_t* identify = scsi_Identify_Buffer(device, NVME_IDENTIFY_SIZE, "Error allocating memory for NVMe identify");
    if (identify != nullptr)
    {
        // Chosen before the Identify, because that command has to travel through this bridge's
        // passthrough.
        hacks.passthroughType = NVME_PASSTHROUGH_ASMEDIA;
        confirmed = nvme_Identify(device, identify, 0, NVME_IDENTIFY_CNS_CONTROLLER) == SUCCESS;
        safe_Free_aligned(&identify);
    }
    // A failed Identify and a missing buffer both end here. The mark has already been seen, so the
    // device stays an NVMe drive with the quirks set above, and only the passthrough is narrowed.
    if (!confirmed)
    {
        // Bridges of this family that only carry Identify and Get Log Page.
        hacks.passthroughType = NVME_PASSTHROUGH_ASMEDIA_BASIC;
        hacks.nvmeHacks.limitedPassthrough = true;
        hacks.nvmeHacks.anyIdentify = true;
        hacks.nvmeHacks.getLogPage = true;
    }
    state.ataCandidate = false;
}

void scsi_Identify_Apply_JMicron_Quirks(tDevice* device)
{
    tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    hacks.turAfterFailure = true;
    hacks.turAfterFailureValue = 13;
    hacks.ataHacks.noA1 = true;
    device->driveInfo.driveType = NVME_DRIVE;
    hacks.scsiHacks.securityProtocol = true;
    hacks.scsiHacks.securityProtocolInc512 = false;
    hacks.scsiHacks.readWriteKnown = true;
    hacks.scsiHacks.rw6 = true;
    hacks.scsiHacks.rw10 = true;
    hacks.scsiHacks.rw12 = true;
    hacks.scsiHacks.rw16 = true;
    hacks.scsiHacks.noLogSubpages = true;
    hacks.scsiHacks.noReportOpcodes = true;
    hacks.scsiHacks.maxTransferLength = BRIDGE_MAX_TRANSFER_BYTES;
    // NVMe commands get a lower ceiling than SCSI ones: 65535 bytes, one short of 64 KiB, against
    // 524288.
    hacks.nvmeHacks.maxNvmeTransferLength = JMICRON_MAX_NVME_TRANSFER_BYTES;
}

eReturnValues scsi_Identify_JMicron_Attempt(tDevice* device)
{
    tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    // A trial setting: fill_In_NVMe_Device_Info runs with it in place. The quirks follow only on
    // success, so a wrong guess leaves none of them behind.
    hacks.passthroughType = NVME_PASSTHROUGH_JMICRON;
    if (fill_In_NVMe_Device_Info(device) == SUCCESS)
    {
        scsi_Identify_Apply_JMicron_Quirks(device);
    }
    else
    {
        // Not a JMicron bridge: later commands must not be wrapped for one.
        hacks.passthroughType = PASSTHROUGH_NONE;
    }
    return SUCCESS;
}
