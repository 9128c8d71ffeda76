// Whether an ATA device sits behind a SAT layer: the ATA Information VPD page (89h) names the layer
// and the device signature, then ATA IDENTIFY through the layer settles it. Known SAT layers get
// their quirks by the vendor they report.
#include "scsi_identify.h"

#include <cstring>

#include "ata_identify.h"
#include "ata_names.h"
#include "memory_safety.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"
#include "identify/scsi_identify_internal.h"

namespace
{
constexpr uint32_t ATA_INFORMATION_LENGTH = 572;

struct satLayerQuirk
{
    const char* vendor; // the 8 bytes of the page, blanks included
    bool rw6;
    bool rw12;
    bool noLogPages;
    bool noModeSubpages;
    bool noReportOpcodes;
    bool reportAllOpcodes;
    bool securityProtocol;
    bool forceDmaProtocol;
    uint32_t maxTransferLength;
    uint32_t maxAtaTransferLength; // 0: unchanged
};

// Every row also sets rw10 and rw16 and checkConditionSupported; none sets readWriteKnown, so the
// read and write paths keep choosing their CDB sizes themselves.
constexpr satLayerQuirk SAT_LAYER_QUIRKS[] = {
    // vendor      rw6   rw12   noLog  noMSP  noROC  repAll secPrt fDMA   mxfer    mptxfer
    {"PMCS    ", true, true, false, true, true, false, false, true, 65024, 0},
    {"LSI     ", true, true, false, false, true, false, true, false, 1052160, 1052160},
    {"linux   ", true, false, true, false, false, true, true, false, 2097152, 2097152},
};

// True when the vendor is a known layer and its quirks were set.
bool apply_Sat_Layer_Quirks(tDevice* device, const uint8_t* satVendor)
{
    for (const satLayerQuirk& row : SAT_LAYER_QUIRKS)
    {
        if (memcmp(satVendor, row.vendor, SAT_VENDOR_ID_SIZE) != 0)
            continue;
        tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
        hacks.passthroughType = ATA_PASSTHROUGH_SAT;
        hacks.hacksSetByAdapterIds = true;
        tScsiHacks& scsi = hacks.scsiHacks;
        scsi.rw6 = scsi.rw6 || row.rw6;
        scsi.rw10 = true;
        scsi.rw12 = scsi.rw12 || row.rw12;
        scsi.rw16 = true;
        scsi.noLogPages = scsi.noLogPages || row.noLogPages;
        scsi.noModeSubpages = scsi.noModeSubpages || row.noModeSubpages;
        scsi.noReportOpcodes = scsi.noReportOpcodes || row.noReportOpcodes;
        scsi.reportAllOpcodes = scsi.reportAllOpcodes || row.reportAllOpcodes;
        scsi.securityProtocol = scsi.securityProtocol || row.securityProtocol;
        scsi.maxTransferLength = row.maxTransferLength;
        hacks.ataHacks.checkConditionSupported = true;
        hacks.ataHacks.forceDmaProtocol = hacks.ataHacks.forceDmaProtocol || row.forceDmaProtocol;
        if (row.maxAtaTransferLength != 0)
            hacks.ataHacks.maxAtaTransferLength = row.maxAtaTransferLength;
        return true;
    }
    return false;
}

void copy_Text(char* destination, const uint8_t* source, size_t length)
{
    memcpy(destination, source, length);
    destination[length] = '\0';
}

// Reads the ATA Information page. NOT_SUPPORTED when an interface that refuses it cannot carry ATA,
// SUCCESS when the page was there (atapi tells a packet device), UNKNOWN when it told nothing.
// layerQuirks: the page named a SAT layer whose quirks are now in the record.
eReturnValues read_Ata_Information(tDevice* device, bool& atapi, bool& layerQuirks)
{
    tDriveInfo& info = device->driveInfo;
    uint8_t* page = scsi_Identify_Buffer(device, ATA_INFORMATION_LENGTH,
                                         "Error allocating memory to read the ATA Information VPD page");
    if (page == nullptr)
        return MEMORY_FAILURE;
    eReturnValues ret = UNKNOWN;
    if (scsi_Inquiry(device, page, ATA_INFORMATION_LENGTH, VPD_ATA_INFORMATION, true, false) != SUCCESS)
    {
        if (info.interfaceType == MMC_INTERFACE || info.interfaceType == NVME_INTERFACE ||
            info.interfaceType == SD_INTERFACE)
        {
            safe_Free_aligned(&page);
            return NOT_SUPPORTED;
        }
        info.passthroughHacks.scsiHacks.noAtaInformationVpd = true;
    }
    else if (page[1] == VPD_ATA_INFORMATION)
    {
        tBridgeChildInfo& child = info.bridgeChildInfo;
        copy_Text(child.satVendorId, &page[8], SAT_VENDOR_ID_SIZE);
        copy_Text(child.satProductId, &page[16], SAT_PRODUCT_ID_SIZE);
        copy_Text(child.satProductRevision, &page[32], SAT_PRODUCT_REV_SIZE);
        layerQuirks = apply_Sat_Layer_Quirks(device, &page[8]);
        // A parallel ATA signature with the DEV bit: the drive is device 1 on its cable.
        if (page[36] == 0 && (page[43] & 0x10) != 0)
            info.ataCapabilityFlags.isDevice1 = true;
        switch (page[56])
        {
        case ATA_IDENTIFY_DEVICE:
        case ATA_READ_LOG_EXT:
        case ATA_READ_LOG_DMA_EXT:
            info.mediaType = MEDIA_HDD;
            info.driveType = ATA_DRIVE;
            break;
        case ATA_IDENTIFY_PACKET_DEVICE:
            info.mediaType = MEDIA_OPTICAL;
            info.driveType = ATAPI_DRIVE;
            atapi = true;
            break;
        default:
            break;
        }
        ret = SUCCESS;
    }
    safe_Free_aligned(&page);
    return ret;
}
} // namespace

eReturnValues check_SAT_Compliance_And_Set_Drive_Type(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    tDriveInfo& info = device->driveInfo;
    if (info.driveType == ATAPI_DRIVE || info.driveType == TAPE_DRIVE)
        return NOT_SUPPORTED;
    bool atapi = false;
    bool layerQuirks = false;
    // The layer's quirks are needed to reach the drive behind it, but hold only for an ATA drive.
    const tPassthroughHacks before = info.passthroughHacks;
    eReturnValues ret = FAILURE;
    const tScsiHacks& scsi = info.passthroughHacks.scsiHacks;
    if (!scsi.noVpdPages && !scsi.noAtaInformationVpd)
    {
        ret = read_Ata_Information(device, atapi, layerQuirks);
        if (ret == MEMORY_FAILURE || ret == NOT_SUPPORTED)
            return ret;
    }
    if (atapi)
        return SUCCESS;
    if (fill_In_ATA_Drive_Info(device) == SUCCESS)
        return SUCCESS;
    // A unit that names a layer but carries no ATA command is a SCSI drive: the layer's limits and
    // refusals (no log pages, ...) are not its own.
    if (layerQuirks)
        info.passthroughHacks = before;
    info.driveType = SCSI_DRIVE;
    return FAILURE;
}
