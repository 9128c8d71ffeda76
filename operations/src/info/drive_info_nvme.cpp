// NVMe drive information: the Identify Controller and Identify Namespace data, two features, the
// self-test and health logs and the security protocol list into an nvmeDeviceInformation.
#include <cstring>

#include "bit_manip.h"
#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_nvme_internal.h"
#include "info/drive_info_nvme_names.h"
#include "info/drive_info_scsi_shared.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "string_utils.h"
#include "type_conversion.h"

using namespace nvme_info;

namespace
{
// The result of the bounded append is ignored: once the list is full, further names are dropped
// and the read goes on.
void add_Controller_Feature(nvmeDeviceInformation* info, const char* name)
{
    add_Feature_To_Supported_List(info->controllerFeatures, &info->controllerFeatureCount, name);
}

// Filled from two sources: the optional NVM commands in the controller data, and protection types
// and sharing in the namespace data.
void add_Namespace_Feature(nvmeDeviceInformation* info, const char* name)
{
    add_Feature_To_Supported_List(info->namespaceFeatures, &info->namespaceFeatureCount, name);
}

// Failure to allocate or read is not reported. The identifier then keeps the zeros of the cleared
// record, while hostIdentifierSupported stays true.
void read_Host_Identifier(tDevice* device, nvmeDeviceInformation* info)
{
    health::commandBuffer data(device, HOST_IDENTIFIER_BYTES);
    if (!data.ok())
        return;
    nvmeGetFeaturesOptions options;
    // Clearing the options keeps stack leftovers out of the command fields that are not set below.
    memset(&options, 0, sizeof(options));
    options.featureIdentifier = FEATURE_HOST_IDENTIFIER;
    options.dataPointer = data.get();
    options.dataLength = HOST_IDENTIFIER_BYTES;
    if (nvme_Get_Features(device, &options) != SUCCESS)
        return;
    memcpy(info->hostIdentifier, data.get(), sizeof(info->hostIdentifier));
    info->hostIdentifierExtended = (options.featureValue & 0x1) != 0;
}

// Call this only after volatileWriteCachePresent is set from the Identify data, because a failed
// read takes that flag back.
void read_Write_Cache(tDevice* device, nvmeDeviceInformation* info)
{
    nvmeGetFeaturesOptions options;
    memset(&options, 0, sizeof(options));
    options.featureIdentifier = FEATURE_VOLATILE_WRITE_CACHE;
    if (nvme_Get_Features(device, &options) == SUCCESS)
        info->volatileWriteCacheEnabled = (options.featureValue & 0x1) != 0;
    else
        info->volatileWriteCachePresent = false; // a cache whose state cannot be read is not shown
}

// Turns capability bits into feature names, in table order. A further command in these bytes needs
// only a new row.
void add_Optional_Command_Features(const uint8_t* ctrl, nvmeDeviceInformation* info)
{
    // The byte offset is part of the row because the admin command bits span two bytes, while the
    // table below tests a single one.
    const struct
    {
        size_t byte;
        uint8_t bit;
        const char* name;
    } commands[] = {
        {CTRL_OACS, OACS_FORMAT, "Format NVM"},
        {CTRL_OACS, OACS_FIRMWARE, "Firmware Update"},
        {CTRL_OACS, OACS_NAMESPACE_MANAGEMENT, "Namespace Management"},
        {CTRL_OACS, OACS_SELF_TEST, "Device Self Test"},
        {CTRL_OACS, OACS_VIRTUALIZATION, "Virtualization Management"},
        {CTRL_OACS_HIGH, OACS_HIGH_DOORBELL_BUFFER, "Doorbell Buffer Config"},
    };
    for (const auto& command : commands)
        if (ctrl[command.byte] & command.bit)
            add_Controller_Feature(info, command.name);

    const struct
    {
        uint8_t bit;
        const char* name;
    } nvmCommands[] = {
        {ONCS_WRITE_UNCORRECTABLE, "Write Uncorrectable"},
        {ONCS_DATASET_MANAGEMENT, "Dataset Management"},
        {ONCS_WRITE_ZEROES, "Write Zeros"},
        {ONCS_RESERVATIONS, "Persistent Reservations"},
    };
    for (const auto& command : nvmCommands)
        if (ctrl[CTRL_ONCS] & command.bit)
            add_Namespace_Feature(info, command.name);
}
} // namespace

// Fills the controller half of the record from a raw Identify buffer and sends further commands
// where a capability bit allows them. Those follow-up reads may fail without changing the result,
// so SUCCESS means only that the arguments were accepted.
eReturnValues get_NVMe_Controller_Identify_Data(tDevice* device, nvmeDeviceInformation* info, const uint8_t* ctrl,
                                                uint32_t length)
{
    // The exact length is what lets the fixed offsets below be read without further bounds checks.
    if (device == nullptr || info == nullptr || ctrl == nullptr || length != DATA_BYTES)
        return BAD_PARAMETER;
    drive_info::copy_Trimmed(info->modelNumber, sizeof(info->modelNumber), ctrl + CTRL_MN, CTRL_MN_LENGTH);
    drive_info::copy_Trimmed(info->serialNumber, sizeof(info->serialNumber), ctrl + CTRL_SN, CTRL_SN_LENGTH);
    drive_info::copy_Trimmed(info->firmwareRevision, sizeof(info->firmwareRevision), ctrl + CTRL_FR, CTRL_FR_LENGTH);
    info->pciVendorID = static_cast<uint16_t>(get_Le(ctrl + CTRL_VID, 2));
    info->pciSubsystemVendorID = static_cast<uint16_t>(get_Le(ctrl + CTRL_SSVID, 2));
    info->ieeeOUI = static_cast<uint32_t>(get_Le(ctrl + CTRL_IEEE, 3));
    info->controllerID = static_cast<uint16_t>(get_Le(ctrl + CTRL_CNTLID, 2));
    // The version is stored lowest part first: bytes 00 04 01 00 from CTRL_VER on give major 1,
    // minor 4, tertiary 0.
    info->versionMajor = static_cast<uint16_t>(get_Le(ctrl + CTRL_VER + 2, 2));
    info->versionMinor = ctrl[CTRL_VER + 1];
    info->versionTertiary = ctrl[CTRL_VER];
    // The field holds the number of the last power state, counted from 0, so 4 means five states.
    info->powerStateCount = static_cast<uint8_t>(ctrl[CTRL_NPSS] + 1);

    info->hostIdentifierSupported = (ctrl[CTRL_CTRATT] & CTRATT_HOST_ID_128) != 0;
    if (info->hostIdentifierSupported)
        read_Host_Identifier(device, info);
    memcpy(info->fguid, ctrl + CTRL_FGUID, sizeof(info->fguid));
    info->warningTemperatureThreshold = static_cast<uint16_t>(get_Le(ctrl + CTRL_WCTEMP, 2));
    info->criticalTemperatureThreshold = static_cast<uint16_t>(get_Le(ctrl + CTRL_CCTEMP, 2));
    // The 16 raw bytes are kept beside the double, because a double has only 53 bits of precision
    // and rounds large capacities.
    memcpy(info->totalNVMCapacity, ctrl + CTRL_TNVMCAP, sizeof(info->totalNVMCapacity));
    info->totalNVMCapacityBytes = convert_128bit_to_double(info->totalNVMCapacity);
    memcpy(info->unallocatedNVMCapacity, ctrl + CTRL_UNVMCAP, sizeof(info->unallocatedNVMCapacity));
    info->unallocatedNVMCapacityBytes = convert_128bit_to_double(info->unallocatedNVMCapacity);

    // The self-test time and log are read only if the controller announces the command; otherwise
    // both fields keep the zeros of the cleared record.
    if (ctrl[CTRL_OACS] & OACS_SELF_TEST)
    {
        info->longSelfTestMinutes = get_Le(ctrl + CTRL_EDSTT, 2);
        read_NVMe_Self_Test_Log(device, info);
    }
    if (ctrl[CTRL_SANICAP] & SANICAP_CRYPTO_ERASE)
        add_Controller_Feature(info, "Sanitize");
    info->maxNamespaces = static_cast<uint32_t>(get_Le(ctrl + CTRL_NN, 4));
    // Must come before read_Write_Cache, which may clear the flag again.
    info->volatileWriteCachePresent = (ctrl[CTRL_VWC] & VWC_PRESENT) != 0;
    if (info->volatileWriteCachePresent)
        read_Write_Cache(device, info);
    memcpy(info->subsystemNQN, ctrl + CTRL_SUBNQN, CTRL_SUBNQN_LENGTH);
    // A name that fills the whole field arrives without a terminator, so the last byte is forced
    // to zero.
    info->subsystemNQN[sizeof(info->subsystemNQN) - 1] = '\0';
    // The slot count sits in bits 1 to 3: 0x16 shifted right by one is 0x0B, and masked with 0x07
    // gives 3.
    info->firmwareSlots = static_cast<uint8_t>((ctrl[CTRL_FRMW] >> 1) & 0x07);
    if (ctrl[CTRL_OACS] & OACS_SECURITY)
        read_NVMe_Security_Protocols(device, info);
    add_Optional_Command_Features(ctrl, info);
    return SUCCESS;
}

// Needs no device, since it sends no commands: all values come from the buffer. It appends to the
// namespace features, so calling it twice on a record that was not cleared lists them twice.
eReturnValues get_NVMe_Namespace_Identify_Data(nvmeDeviceInformation* info, const uint8_t* ns, uint32_t length)
{
    if (info == nullptr || ns == nullptr || length != DATA_BYTES)
        return BAD_PARAMETER;
    info->namespaceValid = true;
    info->namespaceSize = get_Le(ns + NS_NSZE, 8) - 1;
    info->namespaceCapacity = get_Le(ns + NS_NCAP, 8);
    info->namespaceUtilization = get_Le(ns + NS_NUSE, 8);

    // The format index is split: the low four bits, plus bits 5 and 6 as its upper part. With the
    // upper part in use, 0x25 gives 5 | (1 << 4) = 21. The index cannot exceed 63, so the last
    // entry read ends at byte 384, well inside the buffer.
    uint8_t index = ns[NS_FLBAS] & 0x0F;
    if (ns[NS_NLBAF] > NS_FORMATS_WITHOUT_HIGH_INDEX)
        index = static_cast<uint8_t>(index | ((ns[NS_FLBAS] >> 5) & 0x03) << 4);
    const uint32_t format = static_cast<uint32_t>(get_Le(ns + NS_LBAF + 4 * static_cast<size_t>(index), 4));
    // The block size is stored as a power of two: 9 means 512 bytes and 12 means 4096.
    const uint8_t dataSizeShift = static_cast<uint8_t>((format >> 16) & 0xFF);
    // A shift that does not fit 32 bits is no block size at all.
    info->logicalBlockSize = dataSizeShift < 32 ? (1u << dataSizeShift) : 0;
    info->relativePerformance = static_cast<uint8_t>((format >> 24) & 0x03);

    memcpy(info->nvmCapacity, ns + NS_NVMCAP, sizeof(info->nvmCapacity));
    info->nvmCapacityBytes = convert_128bit_to_double(info->nvmCapacity);
    memcpy(info->nguid, ns + NS_NGUID, sizeof(info->nguid));
    info->eui64 = 0;
    // The EUI-64 is stored highest byte first, unlike the numbers read with get_Le, so it is built
    // up by shifting.
    for (size_t i = 0; i < 8; ++i)
        info->eui64 = (info->eui64 << 8) | ns[NS_EUI64 + i];

    const uint8_t currentType = ns[NS_DPS] & 0x07;
    // Bit 0 stands for type 1, bit 1 for type 2 and bit 2 for type 3. The type in use is passed on
    // so that its name can differ from those merely supported.
    for (uint8_t type = 1; type <= 3; ++type)
        if (ns[NS_DPC] & (1u << (type - 1)))
            add_Namespace_Feature(info, drive_info::protection_Type_Name(type, currentType == type));
    if (ns[NS_NMIC] & 0x01)
        add_Namespace_Feature(info, "Namespace Sharing");
    return SUCCESS;
}

// Runs controller, namespace and log reads in turn, each independent of the others' success.
// SUCCESS can therefore come with a partly empty record; namespaceValid and health.valid tell
// which parts were read.
eReturnValues get_NVMe_Drive_Information(tDevice* device, nvmeDeviceInformation* info)
{
    if (info == nullptr)
        return BAD_PARAMETER;
    // The later steps rely on this clearing: the feature lists append at their counts, and failed
    // reads leave their fields as they are.
    memset(info, 0, sizeof(*info));
    health::commandBuffer data(device, DATA_BYTES);
    if (!data.ok())
        return MEMORY_FAILURE;
    if (nvme_Identify(device, data.get(), 0, NVME_IDENTIFY_CNS_CONTROLLER) == SUCCESS)
        get_NVMe_Controller_Identify_Data(device, info, data.get(), DATA_BYTES);
    // The buffer is used again, so the controller data is wiped before the namespace command.
    data.zero();
    if (nvme_Identify(device, data.get(), device->driveInfo.namespaceId, NVME_IDENTIFY_CNS_NAMESPACE) == SUCCESS)
        get_NVMe_Namespace_Identify_Data(info, data.get(), DATA_BYTES);
    get_NVMe_Log_Data(device, info);
    return SUCCESS;
}
