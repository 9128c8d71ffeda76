#pragma once
// The steps of the ATA drive-information gatherer. Each parser reads only the bytes it is given
// and fills what it finds into the record; the scratch record carries what one step learns for
// the next during one gathering.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "drive_info.h"
#include "return_codes.h"

namespace ata_info
{
struct ataScratch
{
    uint32_t makerFamily = 0;      // eVornakeFamily of the drive
    bool idDataLogPresent = false; // the IDENTIFY DEVICE data log header was valid
    bool idDataPageListed[10] = {};
    bool sctSupported = false;
    bool gplSupported = false;
    bool smartErrorLogging = false;
    bool trustedComputing = false;
    bool ieee1667 = false;
    bool identifyParsed = false;
    uint16_t word69 = 0; // IDENTIFY word 69 as read with the transfer modes; 0: not read
    bool deviceLifeControlSupported = false;
    bool commandDurationLimitsSupported = false;
};

// A little-endian value of `bytes` bytes (at most 8) at `at`.
inline uint64_t le_Value(const uint8_t* data, size_t at, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(data[at + i]) << (8 * i);
    return value;
}

inline void add_Feature(sasSataDeviceInformation* info, const char* name)
{
    add_Feature_To_Supported_List(info->featuresSupported, &info->featureCount, name);
}

inline void add_Spec(sasSataDeviceInformation* info, const char* name)
{
    add_Specification_To_Supported_List(info->specificationsSupported, &info->specificationCount, name);
}

// bytes / sectorSize; 0 for a sector size of 0 (a drive that reports none).
inline uint64_t bytes_To_Sectors(uint64_t bytes, uint32_t sectorSize)
{
    return sectorSize == 0 ? 0 : bytes / sectorSize;
}

// "name" or "name [Enabled]".
void add_Feature_Enabled(sasSataDeviceInformation* info, const char* name, bool enabled);

// BAD_PARAMETER unless the length is exactly 512.
eReturnValues parse_ATA_Identify(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                                 uint32_t length);
// Pieces of the IDENTIFY parse, in the order they run.
void parse_Identify_Capacity(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data);
void parse_Identify_Early_Features(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data);
void parse_Identify_Transfer_Modes(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data);
void parse_Identify_Features(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data);
void parse_Identify_Specifications(sasSataDeviceInformation* info, const uint8_t* data);

// NOT_SUPPORTED when the log header is not valid.
eReturnValues parse_Identify_Device_Data_Log(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                                             uint32_t length);
eReturnValues parse_Device_Statistics_Log(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                                          uint32_t length);
// Does nothing unless the buffer holds at least 512 bytes.
eReturnValues parse_SMART_Data(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                               uint32_t length);
// One page of the SCT status log; true when it decided the SMART status.
bool parse_SCT_Status(sasSataDeviceInformation* info, const uint8_t* data, uint32_t length);
// The first 16 KiB of the maker's reliability log (page 0), then the block of page 20h.
void parse_Kiln_Header(sasSataDeviceInformation* info, const uint8_t* data, uint32_t length);
void parse_Kiln_Date(sasSataDeviceInformation* info, const uint8_t* data, uint32_t length);

// The maker's model data (may be empty): SSD firmware family codes that mark a model as solid
// state, and the models whose life-left attribute counts 0-255.
bool is_Maker_SSD_Firmware_Family(const char* firmwareRevision);
bool is_Life_Left_255_Scale_Model(const char* modelNumber);
} // namespace ata_info
