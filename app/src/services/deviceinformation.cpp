// DeviceInformation::refreshDeviceDetails: the drive's kind and family, the drive library's
// records merged into the application's record, then the OS, SMART and capability steps.
#include "deviceinformation.h"

#include "atasupport.h"
#include "drevtracer.h"
#include "nvmesupport.h"
#include "oswrapper.h"
#include "services/deviceinformation_fill.h"

#include "aligned_buffer.h"
#include "bit_manip.h"
#include "drive_info.h"
#include "dst.h"
#include "maker_family.h"
#include "nvme_identify.h"
#include "nvme_names.h"

#include <cstdio>
#include <memory>
#include <new>

namespace
{
// Longest path kept, without its terminator; the rest of a longer one is dropped.
constexpr size_t MAX_PATH_CHARS = 119;

// One of the drive library's records of a refresh: zeroed, freed with the refresh.
class LibraryRecord
{
  public:
    // False, traced, when there is no memory for it.
    bool make(int32_t type, const char* name)
    {
        // The block is owned by block_, so an early return from the refresh frees whatever was
        // made until then.
        block_ = aligned_Record<deviceInformationRecord>();
        if (!block_)
        {
            TRACE_OBJECT::PRINT(ERRO, "Memory allocation failed for %s", name);
            return false;
        }
        get()->infoType = type;
        return true;
    }
    // Points to a record only after make() has returned true; test the object before using it.
    deviceInformationRecord* get() const { return block_.as<deviceInformationRecord>(); }
    deviceInformationRecord* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(block_); }

  private:
    alignedBuffer block_;
};

// The records of one refresh. Those that do not apply to the drive are never made and test false,
// which is how the refresh later chooses its source.
struct LibraryRecords
{
    LibraryRecord ata;
    LibraryRecord nvme;
    LibraryRecord scsi;
    LibraryRecord merged;
};

// Traces a failed gatherer and nothing more; whether to go on is left to the caller.
void trace_Gather(const tDevice* device, const char* gatherer, eReturnValues result)
{
    if (result != SUCCESS)
        TRACE_OBJECT::PRINT(ERRO, "Device %s, %s failed, returnValue %d", device->osInfo.handleName, gatherer,
                            static_cast<int>(result));
}

// The first match wins, so the order of the tests decides for a drive that more than one of them
// would accept.
uint32_t product_Family(const tDevice* device)
{
    if (is_Vantrel_Drive(device, false))
        return PRODUCT_FAMILY_VANTREL;
    if (is_Harlune_Drive(device, false))
        return PRODUCT_FAMILY_HARLUNE;
    if (is_Zelix_Drive(device, false))
        return PRODUCT_FAMILY_ZELIX;
    if (is_Quor_Drive(device, false))
        return PRODUCT_FAMILY_QUOR;
    // This test tells two families apart by number; any other answer falls through to the next
    // test.
    switch (is_Tessaly_NAS_Drive(device, false))
    {
    case 1:
        return PRODUCT_FAMILY_TESSALY_NAS;
    case 2:
        return PRODUCT_FAMILY_TESSALY_PRO;
    default:
        break;
    }
    switch (is_Orbrenne_Drive(device, false))
    {
    case 1:
        return PRODUCT_FAMILY_ORBRENNE;
    case 2:
        return PRODUCT_FAMILY_ORBRENNE_AI;
    default:
        return PRODUCT_FAMILY_NONE;
    }
}

// Counts the active namespaces. The fallback serves a failed list command and a failed allocation
// alike, so the caller gets a number in either case.
uint32_t controller_Namespaces(tDevice* device)
{
    std::unique_ptr<uint32_t[]> ids(new (std::nothrow) uint32_t[NVME_ACTIVE_NAMESPACE_LIST_ENTRIES]);
    uint32_t count = 0;
    if (ids && nvme_Get_Active_Namespace_List(device, ids.get(), &count) == SUCCESS)
        return count;
    // NVMe 1.0 controllers have no active namespace list; their NN is the number of namespaces.
    return get_Le32(&device->driveInfo.identifyData.nvmeControllerIdentify[NVME_IDC_NN]);
}

bool shows_Nvme_Usage(uint32_t family)
{
    return family == PRODUCT_FAMILY_VANTREL || family == PRODUCT_FAMILY_HARLUNE ||
           family == PRODUCT_FAMILY_TESSALY_NAS || family == PRODUCT_FAMILY_TESSALY_PRO;
}
} // namespace

// Fills this object from the drive in a fixed order: kind and family, path and OS number, library
// records, then the OS, SMART and capability steps. Running out of memory for a record ends the
// refresh there, with the earlier fields already new and the later ones untouched. A failed SCSI
// gather skips only the merge; the steps after it still run.
void DeviceInformation::refreshDeviceDetails(tDevice* device, const char* path, uint32_t raidIndex)
{
    if (device == nullptr)
        return;
    // A reference, not a copy: the tests further down see any change that the library calls make
    // to driveInfo.
    const tDriveInfo& drive = device->driveInfo;
    driveType = drive.driveType;
    mediaType = drive.mediaType;
    interfaceType = static_cast<uint8_t>(drive.interfaceType);
    makerFamily = is_Vornake_Family(device);
    isSSD = drive.mediaType == MEDIA_SSD || drive.mediaType == MEDIA_NVM;

    productFamily = product_Family(device);
    // Set but not cleared here, so a refresh keeps a true value from before.
    if (drive.driveType == NVME_DRIVE && shows_Nvme_Usage(productFamily))
        nvmeUsageShown = true;

    snprintf(drivePath, sizeof(drivePath), "%.*s", static_cast<int>(MAX_PATH_CHARS), path != nullptr ? path : "");
    // Has to precede the record fills: fill_Identity() builds a model name from this number when
    // the drive gives none.
    OSWrapper::getDriveOSNumber(device, &osDriveNumber, raidIndex);

    raidAttached =
        drive.interfaceType == RAID_INTERFACE && (device->issueIo != nullptr || device->issueNvmeIo != nullptr);
    // Only for an NVMe drive reached directly; behind a USB adapter both fields keep their values.
    if (drive.driveType == NVME_DRIVE && drive.interfaceType == NVME_INTERFACE)
    {
        namespaceId = drive.namespaceId;
        controllerNamespaces = controller_Namespaces(device);
    }

    // A USB adapter that answers ATA identify with only its drive's strings may hide an NVMe drive.
    const bool ataRecord = drive.driveType == ATA_DRIVE ||
                           (drive.passthroughHacks.ataHacks.possibleUsbNvme && drive.driveType != NVME_DRIVE);
    LibraryRecords records;
    if (ataRecord && !records.ata.make(DEVICE_INFO_TYPE_SAS_SATA, "ataDriveInfo"))
        return;
    if (drive.driveType == NVME_DRIVE && !records.nvme.make(DEVICE_INFO_TYPE_NVME, "nvmeDriveInfo"))
        return;
    // Made for every drive, since the SCSI record is the fallback source and one half of both USB
    // merges.
    if (!records.scsi.make(DEVICE_INFO_TYPE_SAS_SATA, "scsiDriveInfo"))
        return;
    if (records.ata)
        trace_Gather(device, "get_ATA_Drive_Information", get_ATA_Drive_Information(device, &records.ata->sasSata));
    if (records.nvme)
        trace_Gather(device, "get_NVMe_Drive_Information", get_NVMe_Drive_Information(device, &records.nvme->nvme));
    const eReturnValues scsiResult = get_SCSI_Drive_Information(device, &records.scsi->sasSata);
    trace_Gather(device, "get_SCSI_Drive_Information", scsiResult);

    // Only the SCSI result gates the fill. The ATA and NVMe results are traced, and their records
    // are used as they stand.
    if (scsiResult == SUCCESS)
    {
        const bool bridge = drive.interfaceType == IEEE_1394_INTERFACE || drive.interfaceType == USB_INTERFACE;
        // Behind a USB or IEEE 1394 bridge, the bridge's SCSI answers and the drive's own ATA data
        // each tell part of the story, so the two are merged and the result is filled in like a
        // plain ATA record. The bridge cases must be tested before the plain ATA and NVMe ones,
        // which would match these drives too.
        if (bridge && records.ata && drive.driveType == ATA_DRIVE)
        {
            if (!records.merged.make(DEVICE_INFO_TYPE_SAS_SATA, "usbDriveInfo"))
                return;
            generate_External_Drive_Information(&records.merged->sasSata, &records.scsi->sasSata,
                                                &records.ata->sasSata);
            fill_From_Ata_Record(*this, device, records.merged->sasSata);
        }
        else if (drive.interfaceType == USB_INTERFACE && records.nvme)
        {
            if (!records.merged.make(DEVICE_INFO_TYPE_SAS_SATA, "usbDriveInfo"))
                return;
            generate_External_NVMe_Drive_Information(&records.merged->sasSata, &records.scsi->sasSata,
                                                     &records.nvme->nvme);
            // Takes the NVMe record as well, because the PCI ids are read from it and not from the
            // merged record.
            fill_From_Bridged_Nvme_Record(*this, records.merged->sasSata, records.nvme->nvme);
        }
        else if (drive.driveType == ATA_DRIVE && records.ata)
            fill_From_Ata_Record(*this, device, records.ata->sasSata);
        else if (drive.driveType == NVME_DRIVE && records.nvme)
            fill_From_Nvme_Record(*this, device, records.nvme->nvme);
        else
            fill_From_Scsi_Record(*this, records.scsi->sasSata);
    }

    OSWrapper::getDeviceDriverDetails(device, driverDescription, driverVersion, driverDate);
    OSWrapper::getFileSystemRelatedInfo(device, &bootDriveState, &usedBytes);

    // Other drive types get no SMART step, and smartData is left as it was.
    if (drive.driveType == ATA_DRIVE)
        ATASupport::generateATASMARTInfo(device, &smartData);
    else if (drive.driveType == NVME_DRIVE)
        NVMESupport::generateNVMESMARTInfo(device, &smartData);

    generatedEraseSupportInfo(device, &eraseSupport);
    fill_Format_Support(*this, device);
    fill_Tunable_Support(*this, device);
    selfTestSupported = is_Self_Test_Supported(device);
}
