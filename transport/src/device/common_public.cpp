// Small services beside the device record: its version block, the library version, the IEEE
// OUI from a WWN and loading a binary file into memory.
#include "common_public.h"

#include "output_sink.h"
#include "secure_file.h"

namespace
{
constexpr uint8_t TRANSPORT_VERSION_MAJOR = 8;
constexpr uint8_t TRANSPORT_VERSION_MINOR = 0;
constexpr uint8_t TRANSPORT_VERSION_PATCH = 1;
} // namespace

eReturnValues get_Version_Block(versionBlock* blockToFill)
{
    if (blockToFill == nullptr)
    {
        return MEMORY_FAILURE;
    }
    blockToFill->size = static_cast<uint32_t>(sizeof(tDevice));
    blockToFill->version = DEVICE_BLOCK_VERSION;
    return SUCCESS;
}

bool validate_Device_Struct(versionBlock sanity)
{
    return sanity.size == sizeof(tDevice) && sanity.version == DEVICE_BLOCK_VERSION;
}

eReturnValues get_Lumarix_Transport_Version(uint8_t* major, uint8_t* minor, uint8_t* patch)
{
    if (major == nullptr || minor == nullptr || patch == nullptr)
    {
        return MEMORY_FAILURE;
    }
    *major = TRANSPORT_VERSION_MAJOR;
    *minor = TRANSPORT_VERSION_MINOR;
    *patch = TRANSPORT_VERSION_PATCH;
    return SUCCESS;
}

void set_IEEE_OUI(uint32_t* ieeeOUI, tDevice* device, bool useWWNFromBridgeChild)
{
    if (ieeeOUI == nullptr || device == nullptr)
    {
        return;
    }
    const uint64_t wwn = useWWNFromBridgeChild ? device->driveInfo.bridgeChildInfo.wwn : device->driveInfo.wwn;
    const uint8_t naa = static_cast<uint8_t>(wwn >> 60);
    switch (naa)
    {
    case 2: // IEEE extended: NAA, 12 vendor bits, then the OUI
        *ieeeOUI = static_cast<uint32_t>((wwn >> 24) & 0xFFFFFF);
        break;
    case 5: // IEEE registered
    case 6: // IEEE registered extended
        *ieeeOUI = static_cast<uint32_t>((wwn >> 36) & 0xFFFFFF);
        break;
    default:
        break;
    }
}

size_t load_Bin_Buf(const char* filename, void* myBuf, size_t bufferSize)
{
    if (filename == nullptr || myBuf == nullptr || bufferSize == 0)
    {
        return 0;
    }
    secureFileInfo* file = secure_Open_File(filename, "rb", nullptr, nullptr, nullptr);
    if (file == nullptr)
    {
        return 0;
    }
    if (file->error != SFE_SUCCESS)
    {
        free_Secure_File_Info(&file);
        return 0;
    }
    size_t bytesRead = 0;
    const eSecureFileError readResult = secure_Read_File(file, myBuf, bufferSize, 1, bufferSize, &bytesRead);
    // A file shorter than the buffer ends at its end: that is the expected outcome, not an error.
    if (readResult != SFE_SUCCESS && readResult != SFE_END_OF_FILE)
    {
        drev_printf("Error reading file into memory\n");
    }
    if (secure_Close_File(file) != SFE_SUCCESS)
    {
        drev_printf("Error closing file after reading!\n");
    }
    free_Secure_File_Info(&file);
    return bytesRead;
}
