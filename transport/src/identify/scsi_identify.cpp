// SCSI-side identification: asks the device with standard SCSI commands what it is, and hands over
// to the ATA or NVMe identification when an ATA drive sits behind SAT or an NVMe drive behind a
// USB bridge. The depth of the run comes from the record's scan flags.
#include "scsi_identify.h"

#include <cstring>

#include "ata_identify.h"
#include "bit_manip.h"
#include "memory_safety.h"
#include "nvme_identify.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "identify/scsi_identify_internal.h"
#include "string_utils.h"

namespace
{
// TEST UNIT READY first: it clears a pending unit attention and tells whether a medium is there.
void check_Medium(tDevice* device, scsiIdentifyState& state)
{
    scsiStatus status = {};
    scsi_Test_Unit_Ready(device, &status);
    if (status.senseKey == SENSE_KEY_NOT_READY && status.asc == 0x3A)
        state.mediumNotPresent = true;
}

eReturnValues read_Standard_Inquiry(tDevice* device, scsiIdentifyState& state)
{
    uint8_t* inquiry = scsi_Identify_Buffer(device, SCSI_IDENTIFY_INQUIRY_LENGTH,
                                            "Error allocating memory for standard inquiry data (scsi)");
    if (inquiry == nullptr)
        return MEMORY_FAILURE;
    tDriveInfo& info = device->driveInfo;
    memset(info.serialNumber, 0, sizeof(info.serialNumber));
    memset(info.t10VendorId, 0, sizeof(info.t10VendorId));
    memset(info.modelNumber, 0, sizeof(info.modelNumber));
    memset(info.firmwareRevision, 0, sizeof(info.firmwareRevision));
    if (scsi_Inquiry(device, inquiry, SCSI_IDENTIFY_INQUIRY_LENGTH, 0, false, false) != SUCCESS)
    {
        if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
            drev_printf("Getting Standard Inquiry Data Failed\n");
        safe_Free_aligned(&inquiry);
        return COMMAND_FAILURE;
    }
    memcpy(info.inquiryData, inquiry, INQUIRY_DATA_SIZE);
    copy_Inquiry_Data(inquiry, &info);
    safe_Free_aligned(&inquiry);
    if (!info.passthroughHacks.hacksSetByAdapterIds)
    {
        // A flash drive named by the quirk table must stay one when its direct-access device
        // type is looked at.
        const eMediaKind before = info.mediaType;
        info.mediaType = MEDIA_UNKNOWN;
        set_Passthrough_Hacks_By_Inquiry_Data(device);
        state.flashByInquiry = info.mediaType == MEDIA_SSM_FLASH;
        if (!state.flashByInquiry)
            info.mediaType = before;
    }
    return SUCCESS;
}

eReturnValues minimal_Discovery(tDevice* device, const scsiIdentifyState& state)
{
    const tDriveInfo& info = device->driveInfo;
    const eHostInterface interface = info.interfaceType;
    const bool ataPath = state.descriptorSaysAta || string_Begins_With(info.t10VendorId, "ATA") ||
                         interface == USB_INTERFACE || interface == IEEE_1394_INTERFACE || interface == IDE_INTERFACE;
    if (!state.ataCandidate || !is_Ata_Passthrough(info.passthroughHacks.passthroughType) || !ataPath ||
        info.driveType == ATAPI_DRIVE || info.driveType == TAPE_DRIVE)
    {
        return SUCCESS;
    }
    eReturnValues ret = fill_In_ATA_Drive_Info(device);
    if (ret != SUCCESS && state.jmicronCandidate)
        ret = scsi_Identify_JMicron_Attempt(device);
    return ret;
}

bool vpd_Serial_Allowed(const tDevice* device)
{
    const tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    if (hacks.unitSerialNumberAvailable)
        return true;
    return !hacks.noVpdPages && device->driveInfo.scsiVersion >= 2;
}

eReturnValues reduced_Discovery(tDevice* device, const scsiIdentifyState& state)
{
    tDriveInfo& info = device->driveInfo;
    if (!vpd_Serial_Allowed(device))
    {
        scsi_Identify_Serial_From_Inquiry(device);
    }
    else if (scsi_Identify_Read_Unit_Serial_Number(device) != SUCCESS)
    {
        return MEMORY_FAILURE;
    }
    if (info.scsiVersion > 2 && !info.passthroughHacks.scsiHacks.noVpdPages &&
        scsi_Identify_Read_Device_Identification(device) != SUCCESS)
    {
        return MEMORY_FAILURE;
    }
    if (state.ataCandidate && check_SAT_Compliance_And_Set_Drive_Type(device) != SUCCESS && state.jmicronCandidate)
        scsi_Identify_JMicron_Attempt(device);
    return SUCCESS;
}

void read_Lun_Count(tDevice* device)
{
    tDriveInfo& info = device->driveInfo;
    info.lunCount = 1;
    if (info.scsiVersion < 3 || info.interfaceType == USB_INTERFACE || info.interfaceType == IEEE_1394_INTERFACE)
        return;
    constexpr uint32_t REPORT_LUNS_LENGTH = 16;
    uint8_t* luns = scsi_Identify_Buffer(device, REPORT_LUNS_LENGTH, "Error allocating memory for report luns");
    if (luns == nullptr)
        return;
    if (scsi_Report_Luns(device, 0, REPORT_LUNS_LENGTH, luns) == SUCCESS)
    {
        const uint32_t listLength = bytes_To_Uint32(luns[0], luns[1], luns[2], luns[3]);
        // The device that answered is itself a LUN, whatever length it claims.
        info.lunCount = listLength / 8 != 0 ? listLength / 8 : 1;
    }
    safe_Free_aligned(&luns);
}

// The NVMe identification through a bridge, when one is set or guessed.
// satStepRan: the SAT step of the full discovery ran and gave satResult.
eReturnValues try_Nvme_Bridge(tDevice* device, const scsiIdentifyState& state, eReturnValues ret, bool satStepRan,
                              eReturnValues satResult)
{
    tDriveInfo& info = device->driveInfo;
    tPassthroughHacks& hacks = info.passthroughHacks;
    const tBridgeChildInfo& child = info.bridgeChildInfo;
    // Some USB-to-NVMe adapters answer ATA IDENTIFY with strings only.
    const bool possibleAdapter = satStepRan && satResult == SUCCESS && child.maxLba == 0 &&
                                 child.modelNumber[0] != '\0' && child.serialNumber[0] != '\0' &&
                                 child.firmwareRevision[0] != '\0';
    const bool jmicron = satResult != SUCCESS && state.jmicronCandidate;
    if (!is_Nvme_Bridge_Passthrough(hacks.passthroughType) && !jmicron && !possibleAdapter)
        return ret;
    const eReturnValues remembered = ret;
    const ePassthroughMethod previousPassthrough = hacks.passthroughType;
    if (state.jmicronCandidate)
        hacks.passthroughType = NVME_PASSTHROUGH_JMICRON;
    else if (possibleAdapter)
        hacks.passthroughType = NVME_PASSTHROUGH_REALTEK;
    if (fill_In_NVMe_Device_Info(device) == SUCCESS)
    {
        if (state.jmicronCandidate)
            scsi_Identify_Apply_JMicron_Quirks(device);
        else
            info.driveType = NVME_DRIVE;
        return SUCCESS;
    }
    // A drive that just answered IDENTIFY through the SAT layer keeps that layer: without it
    // every later ATA command would be refused. Otherwise the guessed bridge is dropped.
    if (satStepRan && satResult == SUCCESS)
        hacks.passthroughType = previousPassthrough;
    else if (state.jmicronCandidate || possibleAdapter)
        hacks.passthroughType = PASSTHROUGH_NONE;
    return remembered;
}

eReturnValues full_Discovery(tDevice* device, scsiIdentifyState& state)
{
    tDriveInfo& info = device->driveInfo;
    const tScsiHacks& scsiHacks = info.passthroughHacks.scsiHacks;
    read_Lun_Count(device);

    if ((!scsiHacks.noVpdPages || scsiHacks.unitSerialNumberAvailable) &&
        (info.scsiVersion >= 2 || scsiHacks.unitSerialNumberAvailable))
    {
        const eReturnValues vpd = scsi_Identify_Read_Vpd_Pages(device, state);
        if (vpd != SUCCESS)
            return vpd;
    }
    else
    {
        scsi_Identify_Serial_From_Inquiry(device);
    }

    if (state.readCapacity && !state.mediumNotPresent)
    {
        const eReturnValues capacity = scsi_Identify_Read_Capacity(device, state);
        if (capacity != SUCCESS)
            return capacity;
    }

    // An ATA device already found through the ATA Information page needs no second look.
    eReturnValues satResult = state.satConfirmed ? SUCCESS : NOT_SUPPORTED;
    const bool checkSat = state.ataCandidate && !state.satConfirmed && !state.satChecked &&
                          info.driveType != RAID_DRIVE && info.driveType != NVME_DRIVE &&
                          info.mediaType != MEDIA_UNKNOWN && is_Ata_Passthrough(info.passthroughHacks.passthroughType);
    if (checkSat)
        satResult = check_SAT_Compliance_And_Set_Drive_Type(device);
    if (satResult == MEMORY_FAILURE)
        return MEMORY_FAILURE;
    return try_Nvme_Bridge(device, state, SUCCESS, checkSat, satResult);
}
} // namespace

uint8_t* scsi_Identify_Buffer(const tDevice* device, size_t bytes, const char* message)
{
    uint8_t* buffer = static_cast<uint8_t*>(safe_calloc_aligned(bytes, 1, device->osInfo.minimumAlignment));
    if (buffer == nullptr)
        drev_perror(message);
    return buffer;
}

eReturnValues fill_In_Device_Info(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    scsiIdentifyState state;
    check_Medium(device, state);
    const eReturnValues inquiry = read_Standard_Inquiry(device, state);
    if (inquiry != SUCCESS)
        return inquiry;
    scsi_Identify_Classify_Inquiry(device, state);

    const uint64_t depth = device->deviceScanFlags & DEVICE_SCAN_DEPTH_MASK;
    if (depth == DEVICE_SCAN_DEPTH_MINIMAL)
        return minimal_Discovery(device, state);
    if (depth == DEVICE_SCAN_DEPTH_REDUCED)
        return reduced_Discovery(device, state);
    return full_Discovery(device, state);
}
