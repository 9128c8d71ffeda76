// The small IDENTIFY helpers: word validity tests, the ATA string extraction and a few tests on
// identify data and sense data that many ATA-aware modules share.
#include "ata_identify.h"

#include <cstring>

#include "ata_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "string_utils.h"

namespace
{
// One ATA string field: bytes as the drive sent them (two characters per word, first in the high
// byte), into a destination of `length` + 1 bytes.
void copy_ATA_String(const uint8_t* identifyData, size_t firstByte, size_t length, char* destination)
{
    // Clearing length + 1 bytes also writes the terminator, which the loop below never touches.
    memset(destination, 0, length + 1);
    for (size_t i = 0; i < length; ++i)
    {
        const uint8_t c = identifyData[firstByte + i];
        // Unprintable bytes, zero included, become spaces, so a stray zero cannot cut the string
        // short.
        destination[i] = (c >= 0x20 && c <= 0x7E) ? static_cast<char>(c) : ' ';
    }
    // Swap before trimming: "ABC " arrives as "BA C", where the padding is in the middle and a
    // trim would miss it.
    byte_Swap_String_Len(destination, length);
    remove_Leading_And_Trailing_Whitespace_Len(destination, length);
}
} // namespace

bool is_ATA_Identify_Word_Valid(uint16_t word)
{
    return word != 0x0000 && word != 0xFFFF;
}

bool is_ATA_Identify_Word_Valid_With_Bits_14_And_15(uint16_t word)
{
    // Bits 15:14 must be exactly 01: 0x4001 passes, while 0x0001 and 0xC001 fail.
    return is_ATA_Identify_Word_Valid(word) && (word & 0xC000) == 0x4000;
}

bool is_ATA_Identify_Word_Valid_SATA(uint16_t word)
{
    // Bit 0 must be clear as well: 0x0006 passes, 0x0007 does not.
    return is_ATA_Identify_Word_Valid(word) && (word & 0x0001) == 0;
}

// Each destination may be null to skip that string. If the first word of a field is zero, its
// destination is left untouched, so callers should initialise their buffers.
void fill_ATA_Strings_From_Identify_Data(const uint8_t* identifyData, char modelNumber[MODEL_NUM_SIZE + 1],
                                         char serialNumber[SERIAL_NUM_SIZE + 1], char firmwareRevision[FW_REV_SIZE + 1])
{
    if (identifyData == nullptr)
    {
        return;
    }
    if (serialNumber != nullptr && ata_Id_Word(identifyData, ATA_ID_SERIAL_NUMBER) != 0)
    {
        copy_ATA_String(identifyData, 2 * ATA_ID_SERIAL_NUMBER, SERIAL_NUM_SIZE, serialNumber);
    }
    if (firmwareRevision != nullptr && ata_Id_Word(identifyData, ATA_ID_FIRMWARE_REVISION) != 0)
    {
        copy_ATA_String(identifyData, 2 * ATA_ID_FIRMWARE_REVISION, FW_REV_SIZE, firmwareRevision);
    }
    if (modelNumber != nullptr && ata_Id_Word(identifyData, ATA_ID_MODEL_NUMBER) != 0)
    {
        copy_ATA_String(identifyData, 2 * ATA_ID_MODEL_NUMBER, MODEL_NUM_SIZE, modelNumber);
    }
}

// A null buffer or a zero length counts as all zero.
bool is_Buffer_Non_Zero(const uint8_t* buffer, uint32_t length)
{
    if (buffer == nullptr)
    {
        return false;
    }
    for (uint32_t i = 0; i < length; ++i)
    {
        if (buffer[i] != 0)
        {
            return true;
        }
    }
    return false;
}

// Works on the sense data stored in the device, so ask before another command replaces it. All
// three codes must match; an illegal request for another reason, such as a bad field, gives false.
bool is_SAT_Invalid_Operation_Code(const tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &senseKey, &asc, &ascq, &fru);
    return senseKey == SENSE_KEY_ILLEGAL_REQUEST && asc == ASC_INVALID_COMMAND_OPERATION_CODE &&
           ascq == ASCQ_INVALID_COMMAND_OPERATION_CODE;
}

// Swaps in place, so a second call undoes the first. The buffer must hold ATA_IDENTIFY_SIZE bytes.
void byte_Swap_ID_Data_Buffer(uint16_t* identifyWords)
{
    if (identifyWords == nullptr)
    {
        return;
    }
    for (size_t i = 0; i < ATA_IDENTIFY_SIZE / 2; ++i)
    {
        // The shift is done in int, so the cast is needed to drop the excess: 0x1234 gives
        // 0x123412, cut to 0x3412.
        identifyWords[i] = static_cast<uint16_t>((identifyWords[i] << 8) | (identifyWords[i] >> 8));
    }
}

bool ata_Is_Extended_Power_Conditions_Feature_Supported(const uint8_t* identifyData)
{
    return identifyData != nullptr && (ata_Id_Word(identifyData, ATA_ID_COMMAND_SET_SUPPORTED_EXT) & 0x0080) != 0;
}

// Tests the same bit as the function above, but in the enabled word instead of the supported one.
bool ata_Is_One_Extended_Power_Conditions_Feature_Supported(const uint8_t* identifyData)
{
    return identifyData != nullptr && (ata_Id_Word(identifyData, ATA_ID_COMMAND_SET_ENABLED_EXT) & 0x0080) != 0;
}

// Unlike the helpers above, this has no null check; device must be valid.
uint16_t get_ATA_Identify_Word(const tDevice* device, size_t word)
{
    return ata_Id_Word(device->driveInfo.identifyData.ataIdentify, word);
}
