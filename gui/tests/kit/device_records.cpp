// Sample drive records.
#include "device_records.h"

#include "utils/constants.h"

#include <cstdio>

namespace
{
// Expands a fixed table of made-up drives into the records that the windows under test display.
// Each public function finds its row by kind through shape_Of; sample_Device copies the row,
// derives the sector numbers and adds what depends on the drive type, and sample_Ui_Record wraps
// that result with the state of an operation. The functions keep no state and return by value, so
// a test may change its record freely. Text goes through put, which takes the size from the array
// itself and cuts what is too long, keeping the terminator.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    std::snprintf(field, N, "%s", text);
}

struct SampleShape
{
    SampleDrive kind;
    const char* name;
    const char* path;
    uint32_t driveType;
    uint32_t mediaType;
    uint8_t interfaceType;
    uint32_t productFamily;
    uint64_t capacityBytes;
    uint32_t logicalSectorSize;
    const char* model;
    const char* serial;
    const char* firmware;
};

// The order of the rows counts: a row's position becomes the drive number, and the first row is
// the fallback of shape_Of. The number is not the one in the path: the USB-bridged drive is
// /dev/sg4 but has number 5, since the NVMe drive stands before it.
const SampleShape SHAPES[] = {
    {SampleDrive::SataHdd, "SATA HDD", "/dev/sg0", ATA_DRIVE, MEDIA_HDD, IDE_INTERFACE, PRODUCT_FAMILY_HARLUNE,
     2000000000000ULL, 512, "DREVSIM SATA HDD", "SATAHDD0001", "HD01"},
    {SampleDrive::SataSsd, "SATA SSD", "/dev/sg1", ATA_DRIVE, MEDIA_SSD, IDE_INTERFACE, PRODUCT_FAMILY_QUOR,
     500000000000ULL, 512, "DREVSIM SATA SSD", "SATASSD0002", "SS02"},
    {SampleDrive::SasHdd, "SAS HDD", "/dev/sg2", SCSI_DRIVE, MEDIA_HDD, SCSI_INTERFACE, PRODUCT_FAMILY_TESSALY_NAS,
     4000000000000ULL, 4096, "DREVSIM SAS HDD", "SASHDD0003", "SH03"},
    {SampleDrive::SasSsd, "SAS SSD", "/dev/sg3", SCSI_DRIVE, MEDIA_SSD, SCSI_INTERFACE, PRODUCT_FAMILY_NONE,
     1600000000000ULL, 4096, "DREVSIM SAS SSD", "SASSSD0004", "SS04"},
    {SampleDrive::NvmeSsd, "NVMe SSD", "/dev/nvme0n1", NVME_DRIVE, MEDIA_NVM, NVME_INTERFACE, PRODUCT_FAMILY_ORBRENNE,
     1000000000000ULL, 512, "DrevSim NVMe SSD", "NVMESSD0005", "NV05"},
    {SampleDrive::UsbBridged, "USB-bridged drive", "/dev/sg4", ATA_DRIVE, MEDIA_HDD, USB_INTERFACE, PRODUCT_FAMILY_NONE,
     1000000000000ULL, 512, "DREVSIM USB DISK", "USBHDD0006", "UB06"},
    {SampleDrive::Boot, "boot drive", "/dev/sg5", ATA_DRIVE, MEDIA_SSD, IDE_INTERFACE, PRODUCT_FAMILY_ZELIX,
     250000000000ULL, 512, "DREVSIM BOOT SSD", "BOOTSSD0007", "BT07"},
    {SampleDrive::Busy, "busy drive", "/dev/sg6", ATA_DRIVE, MEDIA_HDD, IDE_INTERFACE, PRODUCT_FAMILY_VANTREL,
     8000000000000ULL, 512, "DREVSIM BUSY HDD", "BUSYHDD0008", "BY08"},
};

const SampleShape& shape_Of(SampleDrive kind)
{
    for (const SampleShape& shape : SHAPES)
    {
        if (shape.kind == kind)
            return shape;
    }
    // A kind without a row gets the SATA HDD, so a new SampleDrive value needs its own row above.
    return SHAPES[0];
}
} // namespace

QVector<SampleDrive> all_Sample_Drives()
{
    QVector<SampleDrive> kinds;
    for (const SampleShape& shape : SHAPES)
        kinds << shape.kind;
    return kinds;
}

QString sample_Drive_Name(SampleDrive kind)
{
    return QString::fromLatin1(shape_Of(kind).name);
}

std::string sample_Drive_Path(SampleDrive kind)
{
    return shape_Of(kind).path;
}

DeviceInformation sample_Device(SampleDrive kind)
{
    const SampleShape& shape = shape_Of(kind);
    DeviceInformation info{};
    // The distance from the start of the table is the row's index, 2 for the SAS HDD. This needs
    // shape to be a reference into SHAPES; a copy would give a meaningless number.
    info.osDriveNumber = static_cast<uint32_t>(&shape - SHAPES);
    info.driveType = shape.driveType;
    info.mediaType = shape.mediaType;
    info.interfaceType = shape.interfaceType;
    info.productFamily = shape.productFamily;
    info.isSSD = shape.mediaType != MEDIA_HDD;
    info.capacityBytes = shape.capacityBytes;
    info.logicalSectorSize = shape.logicalSectorSize;
    info.physicalSectorSize = 4096;
    // The last sector counts from 0, hence the subtraction: for the SATA HDD, 2000000000000 / 512
    // - 1 = 3906249999.
    info.maxLBA = shape.capacityBytes / shape.logicalSectorSize - 1;
    info.nativeMaxLBA = info.maxLBA;
    info.temperatureC = 34;
    info.powerOnHours = 1200;
    info.bytesWritten = 30000000000000ULL;
    info.selfTestSupported = true;
    info.powerState = POWER_STATE_ACTIVE_OR_IDLE;
    info.smartData.overallStatus = SMART_STATUS_GOOD;
    put(info.modelNumber, shape.model);
    put(info.serialNumber, shape.serial);
    put(info.firmwareRevision, shape.firmware);
    put(info.drivePath, shape.path);
    put(info.formFactorText, info.isSSD ? "2.5" : "3.5");
    if (info.isSSD)
    {
        info.lifeRemaining = 97.0;
        info.lifeRemainingValid = true;
    }
    // The drive type decides here, not the interface, so the USB-bridged drive takes the ATA
    // branch and its speed texts.
    switch (shape.driveType)
    {
    case ATA_DRIVE:
        put(info.negotiatedSpeedText, "6.0 Gbps");
        put(info.supportedSpeedsText, "6.0 Gbps, 3.0 Gbps, 1.5 Gbps");
        put(info.driverDescription, "ahci");
        info.ncqSupported = true;
        info.eraseSupport.writeSameSupported = true;
        info.eraseSupport.writeSameCancellable = true;
        info.eraseSupport.sanitizeBlockSupported = info.isSSD;
        info.eraseSupport.sanitizeOverwriteSupported = true;
        // Adding the drive number keeps the names apart: the SATA SSD, number 1, gets
        // 0x5000C50000000001.
        info.worldWideName = 0x5000C50000000000ULL + info.osDriveNumber;
        break;
    case SCSI_DRIVE:
        put(info.driverDescription, "mpt3sas");
        info.eraseSupport.writeSameSupported = true;
        info.eraseSupport.formatUnitSupported = true;
        info.formatSupport.formatDriveType = SCSI_DRIVE;
        info.worldWideName = 0x5000C50000000000ULL + info.osDriveNumber;
        break;
    // In this table the remaining type is NVMe. worldWideName is not set here and stays 0 from the
    // initialisation above. The 3 percent used below agrees with the 97.0 of life remaining set
    // for SSDs.
    default:
        put(info.driverDescription, "nvme");
        info.pciVendorID = 0x1B96;
        info.pciSubsystemVendorID = 0x1B96;
        info.nvmeUsageShown = true;
        info.eraseSupport.sanitizeCryptoSupported = true;
        info.eraseSupport.sanitizeBlockSupported = true;
        info.eraseSupport.nvmFormatSupported = true;
        info.formatSupport.formatDriveType = NVME_DRIVE;
        info.formatSupport.cryptoEraseSupported = true;
        info.smartData.nvme.availableSpare = 100;
        info.smartData.nvme.availableSpareThreshold = 10;
        info.smartData.nvme.percentageUsed = 3;
        info.smartData.nvme.compositeTemperature = 34;
        break;
    }
    if (kind == SampleDrive::Boot)
    {
        info.bootDriveState = BOOT_DRIVE_MOUNTED;
        info.usedBytes = 40000000000ULL;
    }
    return info;
}

UIModelInformation sample_Ui_Record(SampleDrive kind)
{
    UIModelInformation record;
    record.deviceInformation = sample_Device(kind);
    // Other kinds keep the operation fields as UIModelInformation sets them up.
    if (kind == SampleDrive::Busy)
    {
        record.currentOperation = OP_LONG_SELF_TEST;
        record.currentStatus = OP_STATUS_STARTED;
        record.progress = 40;
    }
    return record;
}
