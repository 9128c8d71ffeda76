#pragma once
// The steps of the SCSI drive information and the facts of the standard INQUIRY data they share.
// Each step takes the device (the INQUIRY step its data), the record being filled and the facts;
// none fails the gathering.
#include <cstdint>

#include "common_public.h"
#include "drive_info.h"
#include "return_codes.h"

// Facts of one gathering: the INQUIRY step fills the first five, the VPD step the rest.
struct scsiIdentifyInfo
{
    uint8_t version; // VERSION with the old codes folded (81h -> 1, 82h -> 2, 83h -> 3, 84h -> 4 ...)
    uint8_t peripheralQualifier;
    uint8_t peripheralDeviceType;
    bool ccs;
    bool protectionSupported;
    bool protectionType1Supported;
    bool protectionType2Supported;
    bool protectionType3Supported;
    bool zoneDomains;
};

eReturnValues get_SCSI_Inquiry_Data(const uint8_t* inquiryData, uint32_t length, sasSataDeviceInformation* info,
                                    scsiIdentifyInfo* facts);
eReturnValues get_SCSI_VPD_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts);
eReturnValues get_SCSI_Read_Capacity_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts);
eReturnValues get_SCSI_Log_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts);
eReturnValues get_SCSI_Mode_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts);
eReturnValues get_SCSI_Diagnostic_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts);
eReturnValues get_SCSI_Report_Op_Codes_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts);

// The firmware-download abilities of the drive's SCSI view into firmwareDownload; the record's
// drive kind is SCSI for the query and back to what it was afterwards.
void scsi_Firmware_Download_Support(tDevice* device, sasSataDeviceInformation* info);

namespace scsi_info
{
inline void add_Feature(sasSataDeviceInformation* info, const char* name)
{
    add_Feature_To_Supported_List(info->featuresSupported, &info->featureCount, name);
}

inline uint64_t be(const uint8_t* field, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = (value << 8) | field[i];
    return value;
}

// Direct access, simplified direct access and host-managed zoned block devices.
inline bool is_Block_Device(uint8_t peripheralDeviceType)
{
    return peripheralDeviceType == 0x00 || peripheralDeviceType == 0x0E || peripheralDeviceType == 0x14;
}

// Interfaces whose drives come and go (bridged or card readers) rather than fixed ports.
inline bool is_Removable_Interface(const tDevice* device)
{
    const eHostInterface interface = device->driveInfo.interfaceType;
    return interface == USB_INTERFACE || interface == IEEE_1394_INTERFACE || interface == MMC_INTERFACE ||
           interface == SD_INTERFACE;
}

inline tScsiHacks& hacks(tDevice* device)
{
    return device->driveInfo.passthroughHacks.scsiHacks;
}

// "Format Corrupt - not all features identifiable." when the last sense data says the medium
// format is corrupted; true when it did.
bool note_Format_Corrupt(const tDevice* device, sasSataDeviceInformation* info);
} // namespace scsi_info
