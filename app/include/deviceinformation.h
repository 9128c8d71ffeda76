#pragma once
// The application's record of one drive: identity, family, capacity, interface, power, security,
// capabilities and a SMART summary, in fixed-size fields so that it copies by value. Creators
// value-initialize it, then refreshDeviceDetails fills it from the drive.
#include "utils/drivestates.h"
#include "utils/smartdata.h"

#include "ata_Security.h"
#include "common_public.h"
#include "power_control.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr size_t DEVINFO_DRIVER_TEXT_SIZE = 31;
constexpr size_t DEVINFO_DRIVER_DATE_SIZE = 72;
constexpr size_t DEVINFO_FORM_FACTOR_SIZE = 21;
constexpr size_t DEVINFO_SPECIFICATIONS_SIZE = 1231;
constexpr size_t DEVINFO_NEGOTIATED_SPEED_SIZE = 16;
constexpr size_t DEVINFO_SUPPORTED_SPEEDS_SIZE = 49;
constexpr size_t DEVINFO_SECTOR_SIZE_TEXTS = 32;
constexpr size_t DEVINFO_SECTOR_SIZE_TEXT_SIZE = 32;

// productFamily values.
enum ProductFamily : uint32_t
{
    PRODUCT_FAMILY_NONE = 0,
    PRODUCT_FAMILY_VANTREL = 1,
    PRODUCT_FAMILY_HARLUNE = 2,
    PRODUCT_FAMILY_ZELIX = 3,
    PRODUCT_FAMILY_QUOR = 4,
    PRODUCT_FAMILY_TESSALY_NAS = 5,
    PRODUCT_FAMILY_TESSALY_PRO = 6,
    PRODUCT_FAMILY_ORBRENNE = 7,
    PRODUCT_FAMILY_ORBRENNE_AI = 8,
};

struct _tTunableSupportInfo
{
    bool tunableSupported;
    uint32_t bytesPerLBA;
    uint64_t currentMaxLBA;
    uint32_t overProvisioningPercent; // 28 or 7
    uint64_t newMaxLBA;               // the max LBA of the other over-provisioning point
};

struct _tFormatSupportInfo
{
    uint32_t formatDriveType; // 4 (NVMe) selects the NVMe format options, else the SCSI ones
    bool piSupported;
    bool piType1Supported;
    bool piType2Supported;
    bool piType3Supported;
    uint32_t sectorSizeCount;
    char sectorSizes[DEVINFO_SECTOR_SIZE_TEXTS][DEVINFO_SECTOR_SIZE_TEXT_SIZE]; // decimal block sizes
    bool cryptoEraseSupported;                                                  // NVMe only
};

struct _tEraseSupportInfo
{
    bool writeSameSupported;
    bool writeSameCancellable;
    bool sanitizeCryptoSupported;
    bool sanitizeBlockSupported;
    bool sanitizeOverwriteSupported;
    bool instantSecureEraseSupported;
    bool formatUnitSupported;
    bool nvmFormatSupported;
};

struct DeviceInformation
{
    uint32_t osDriveNumber;
    uint32_t driveType; // 1 ATA, 2 SCSI, 4 NVMe
    uint32_t mediaType; // 0 HDD, 1 SSD, 2 SSM flash, 3 SSHD, 4 optical, 5 tape, 6 NVM, 7 unknown
    uint32_t makerFamily;
    uint32_t productFamily; // ProductFamily
    uint64_t bytesWritten;
    uint64_t usedBytes; // on the drive's mounted file systems
    uint64_t powerOnHours;
    int16_t temperatureC;
    BootDriveState bootDriveState;
    uint64_t capacityBytes;
    uint8_t interfaceType; // eHostInterface
    bool raidAttached;
    // A native NVMe drive's namespace and how many active namespaces its controller has (0 when
    // not known); they tell the namespaces of one controller apart where the drive is named.
    uint32_t namespaceId;
    uint32_t controllerNamespaces;
    double lifeRemaining; // percent of endurance left
    bool lifeRemainingValid;
    bool isSSD;
    char serialNumber[DEVINFO_SERIAL_SIZE];
    char modelNumber[DEVINFO_MODEL_SIZE]; // "Disk [ n ]" when the drive reports none
    char firmwareRevision[DEVINFO_FIRMWARE_SIZE];
    char drivePath[DEVINFO_PATH_SIZE];
    char driverDescription[DEVINFO_DRIVER_TEXT_SIZE];
    char driverVersion[DEVINFO_DRIVER_TEXT_SIZE];
    char driverDate[DEVINFO_DRIVER_DATE_SIZE];
    // NVMe drives keep their PCI IDs in the eight bytes of the world wide name.
    union
    {
        uint64_t worldWideName;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
        struct
        {
            uint16_t pciVendorID;
            uint16_t pciSubsystemVendorID;
            bool nvmeUsageShown; // the free space may be shown
        };
#pragma GCC diagnostic pop
    };
    char formFactorText[DEVINFO_FORM_FACTOR_SIZE];
    char specificationsText[DEVINFO_SPECIFICATIONS_SIZE]; // joined by ","
    char negotiatedSpeedText[DEVINFO_NEGOTIATED_SPEED_SIZE];
    char supportedSpeedsText[DEVINFO_SUPPORTED_SPEEDS_SIZE];
    bool ncqSupported;
    bool puisSupported;
    bool puisEnabled;
    bool tcgSupported;
    uint32_t logicalSectorSize;
    uint32_t physicalSectorSize;
    uint64_t maxLBA;
    uint64_t nativeMaxLBA;
    PowerStateATA powerState;
    ataSecurityStatus securityStatus;
    _tAPMInfoATA apmInfo;
    _tTunableSupportInfo tunableSupport;
    _tFormatSupportInfo formatSupport;
    _tEraseSupportInfo eraseSupport;
    bool selfTestSupported;
    _tSMARTData smartData;

    // Fills the record from the opened drive; path is its OS path, raidIndex the number a drive
    // behind a RAID controller takes as its OS drive number. What cannot be read stays zero,
    // empty or "Not Reported".
    void refreshDeviceDetails(tDevice* device, const char* path, uint32_t raidIndex);
};

// The drive library's power and APM readings in the application's terms: the power states have
// the library's values, APM keeps the IDENTIFY bit (08h) of what is supported and enabled.
constexpr PowerStateATA power_State_Of(eATAPowerState state)
{
    return static_cast<PowerStateATA>(state);
}
_tAPMInfoATA apm_Info_Of(const ataAPMInfo& apm);

// The power state that an ATA CHECK POWER MODE count stands for.
inline PowerStateATA power_State_From_Check_Power_Mode(uint8_t count)
{
    return power_State_Of(ata_Power_State_From_Count(count));
}

// Sets the flags of the erase methods the drive offers; leaves them untouched when the list
// cannot be read. The caller passes a zeroed record.
void generatedEraseSupportInfo(tDevice* device, _tEraseSupportInfo* eraseSupport);

static_assert(std::is_trivially_copyable<DeviceInformation>::value, "DeviceInformation copies by value");
static_assert(power_State_Of(ATA_POWER_STATE_UNKNOWN) == POWER_STATE_UNKNOWN &&
                  power_State_Of(ATA_POWER_STATE_ACTIVE) == POWER_STATE_ACTIVE &&
                  power_State_Of(ATA_POWER_STATE_IDLE) == POWER_STATE_IDLE &&
                  power_State_Of(ATA_POWER_STATE_STANDBY) == POWER_STATE_STANDBY &&
                  power_State_Of(ATA_POWER_STATE_ACTIVE_OR_IDLE) == POWER_STATE_ACTIVE_OR_IDLE,
              "the library's power states are the application's");
