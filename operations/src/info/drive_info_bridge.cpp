// Bridged drives are seen twice: through the bridge's SCSI translation and as the ATA or NVMe
// drive behind it. The merges below build one record: identity and geometry from the SCSI view,
// health and statistics from the drive's own record.
#include <cstdio>
#include <cstring>

#include "drive_info.h"

namespace
{
// Replaces a text field with the source's text, cut to the field.
template <size_t N>
void copy_Text(char (&destination)[N], const char (&source)[N])
{
    // memcpy brings no terminator, so the field is zeroed first and at most N - 1 characters are
    // copied. Without the memset, "XY" written over "ABCDEF" would read "XYCDEF".
    memset(destination, 0, N);
    memcpy(destination, source, strnlen(source, N - 1));
}

// Adds the source's specifications behind those already in out. The MAX_SPECS test on i keeps the
// loop inside the source array even if its count is larger. Names that no longer fit are dropped,
// and a name present in both records is listed twice, since nothing compares them.
void append_Specifications(sasSataDeviceInformation* out, const sasSataDeviceInformation* from)
{
    for (uint8_t i = 0; i < from->specificationCount && i < MAX_SPECS && out->specificationCount < MAX_SPECS; ++i)
        add_Specification_To_Supported_List(out->specificationsSupported, &out->specificationCount,
                                            from->specificationsSupported[i]);
}

// Appends the NVMe drive's feature names; "Firmware Update" also marks firmware download.
void append_Nvme_Features(sasSataDeviceInformation* out, const char (*features)[MAX_FEATURE_LENGTH], uint8_t count)
{
    for (uint8_t i = 0; i < count && i < MAX_FEATURES && out->featureCount < MAX_FEATURES; ++i)
    {
        // The copy is cut to MAX_FEATURE_LENGTH - 1 and ends in a zero, so strcmp stays in bounds
        // even if the source entry fills its whole slot.
        char name[MAX_FEATURE_LENGTH] = {};
        memcpy(name, features[i], strnlen(features[i], MAX_FEATURE_LENGTH - 1));
        add_Feature_To_Supported_List(out->featuresSupported, &out->featureCount, name);
        // Exact match with the name add_Optional_Command_Features adds for OACS_FIRMWARE;
        // rewording it in one place only would leave these flags unset.
        if (strcmp(name, "Firmware Update") == 0)
        {
            out->firmwareDownload.supported = true;
            out->firmwareDownload.deferred = true;
        }
    }
}

// 512-byte units of a thousand, as the NVMe health log counts data.
uint64_t data_Unit_Bytes(double dataUnits)
{
    // One unit is 512,000 bytes, so a count of 2 gives 1,024,000.
    const double bytes = 512.0 * dataUnits * 1000.0;
    // Converting a double outside the range of uint64_t is undefined in C++, so large counts are
    // capped before the cast.
    return bytes >= 18446744073709551615.0 ? UINT64_MAX : static_cast<uint64_t>(bytes);
}
} // namespace

// Starts from a full copy of the ATA record and overwrites what the SCSI view decides, so a field
// not named below keeps the drive's value. A null argument leaves the output untouched, and
// nothing is reported to the caller.
void generate_External_Drive_Information(sasSataDeviceInformation* externalDriveInfo,
                                         const sasSataDeviceInformation* scsiView,
                                         const sasSataDeviceInformation* ataDriveInfo)
{
    if (externalDriveInfo == nullptr || scsiView == nullptr || ataDriveInfo == nullptr)
        return;
    sasSataDeviceInformation merged;
    memcpy(&merged, ataDriveInfo, sizeof(merged));
    copy_Text(merged.vendorID, scsiView->vendorID);
    copy_Text(merged.modelNumber, scsiView->modelNumber);
    copy_Text(merged.serialNumber, scsiView->serialNumber);
    copy_Text(merged.firmwareRevision, scsiView->firmwareRevision);
    // The last address and the sector size must come from the same view. A bridge showing
    // 4096-byte sectors up to LBA 999 and a drive showing 512-byte sectors up to LBA 7999 both
    // mean 4,096,000 bytes; mixing the two would be wrong by a factor of eight.
    merged.maxLBA = scsiView->maxLBA;
    merged.nativeMaxLBA = scsiView->nativeMaxLBA;
    merged.logicalSectorSize = scsiView->logicalSectorSize;
    merged.physicalSectorSize = scsiView->physicalSectorSize;
    merged.sectorAlignment = scsiView->sectorAlignment;
    merged.zonedKind = scsiView->zonedKind;
    // Zero counts as not reported here and for the form factor: the drive's own value wins, and
    // the SCSI value only fills a gap.
    if (merged.rotationRate == 0 && scsiView->rotationRate != 0)
        merged.rotationRate = scsiView->rotationRate;
    if (merged.formFactor == 0 && scsiView->formFactor != 0)
        merged.formFactor = scsiView->formFactor;
    // The four name fields move as a group, so an extension from one view is never paired with a
    // name from the other.
    if (!merged.worldWideNameSupported && scsiView->worldWideNameSupported)
    {
        merged.worldWideNameSupported = scsiView->worldWideNameSupported;
        merged.worldWideName = scsiView->worldWideName;
        merged.worldWideNameExtensionValid = scsiView->worldWideNameExtensionValid;
        merged.worldWideNameExtension = scsiView->worldWideNameExtension;
    }
    append_Specifications(&merged, scsiView);
    // Built aside first, so the output may also be one of the sources.
    memcpy(externalDriveInfo, &merged, sizeof(merged));
}

// Works the other way round from the ATA merge: the NVMe record has a different type, so the SCSI
// record is the base and matching NVMe values are converted into it field by field.
void generate_External_NVMe_Drive_Information(sasSataDeviceInformation* externalDriveInfo,
                                              const sasSataDeviceInformation* scsiView,
                                              const nvmeDeviceInformation* nvmeDriveInfo)
{
    if (externalDriveInfo == nullptr || scsiView == nullptr || nvmeDriveInfo == nullptr)
        return;
    sasSataDeviceInformation merged;
    memcpy(&merged, scsiView, sizeof(merged));
    const nvmeHealthInfo& health = nvmeDriveInfo->health;
    // Without a valid health log the SCSI view's power-on time, temperature, counters and SMART
    // status stay. The status 2 that get_NVMe_Log_Data sets on a failed read is therefore not
    // carried over.
    if (health.valid)
    {
        merged.powerOnMinutes = static_cast<uint64_t>(health.powerOnHoursD * 60.0);
        merged.powerOnMinutesValid = true;
        // Kelvin to whole degrees Celsius: 310 becomes 37. The signed type also holds readings
        // below freezing, such as 263 for -10.
        merged.temperature.current = static_cast<int16_t>(health.compositeTemperatureK - 273);
        merged.temperature.currentValid = true;
        merged.bytesRead = data_Unit_Bytes(health.dataUnitsReadD);
        merged.bytesWritten = data_Unit_Bytes(health.dataUnitsWrittenD);
        // A namespace that reports no block size leaves the sector counts at 0.
        const uint32_t blockSize = nvmeDriveInfo->logicalBlockSize;
        // Sectors are counted in the NVMe namespace's own block size, not the bridge's: 1,024,000
        // bytes are 2000 sectors of 512 bytes or 250 of 4096.
        merged.logicalSectorsRead = blockSize == 0 ? 0 : merged.bytesRead / blockSize;
        merged.logicalSectorsWritten = blockSize == 0 ? 0 : merged.bytesWritten / blockSize;
        merged.percentageUsed = health.percentageUsed;
        merged.smartStatus = health.smartStatus;
    }
    // The self-test fields come from a different log and Identify data, so they are taken even
    // when the health log is not valid.
    merged.lastSelfTest = nvmeDriveInfo->lastSelfTest;
    merged.longSelfTestMinutes = nvmeDriveInfo->longSelfTestMinutes;
    // Support and state are taken together from one side; the drive's values are used only if the
    // SCSI view reports no write cache.
    if (!scsiView->writeCacheSupported)
    {
        merged.writeCacheSupported = nvmeDriveInfo->volatileWriteCachePresent;
        merged.writeCacheEnabled = nvmeDriveInfo->volatileWriteCacheEnabled;
    }
    char version[MAX_SPEC_LENGTH] = {};
    // A version of 1, 4, 0 prints as "NVMe 1.4.0". All three parts at zero mean the controller
    // gave no version, which is also the case if its Identify data was not read into the zeroed
    // record.
    if (nvmeDriveInfo->versionMajor != 0 || nvmeDriveInfo->versionMinor != 0 || nvmeDriveInfo->versionTertiary != 0)
        snprintf(version, sizeof(version), "NVMe %u.%u.%u", static_cast<unsigned>(nvmeDriveInfo->versionMajor),
                 static_cast<unsigned>(nvmeDriveInfo->versionMinor),
                 static_cast<unsigned>(nvmeDriveInfo->versionTertiary));
    else
        snprintf(version, sizeof(version), "NVMe 1.1 or older");
    add_Specification_To_Supported_List(merged.specificationsSupported, &merged.specificationCount, version);
    // Controller features go in first, so when the list fills up it is the namespace features that
    // are cut.
    append_Nvme_Features(&merged, nvmeDriveInfo->controllerFeatures, nvmeDriveInfo->controllerFeatureCount);
    if (nvmeDriveInfo->namespaceValid)
        append_Nvme_Features(&merged, nvmeDriveInfo->namespaceFeatures, nvmeDriveInfo->namespaceFeatureCount);
    memcpy(externalDriveInfo, &merged, sizeof(merged));
}
