// Security protocol transport (TCG and friends) by the drive's command set: SCSI SECURITY
// PROTOCOL IN/OUT, NVMe Security Send/Receive, ATA TRUSTED commands.
#include <cstdint>
#include <cstring>

#include "ata_cmds_data.h"
#include "ata_wrappers.h"
#include "cmds.h"
#include "device/command_trace.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "scsi_cmds_format.h"

namespace
{
constexpr uint32_t SECURITY_BLOCK = 512;
constexpr uint32_t SECURITY_OUT_TIMEOUT_SECONDS = 15;

// SCSI-to-NVMe translators count the length in bytes only, unless the path is known to take
// 512-byte units.
bool nvme_Behind_Translation(const tDevice* device)
{
    return device->driveInfo.driveType == NVME_DRIVE || strncmp(device->driveInfo.t10VendorId, "NVMe", 4) == 0;
}

// INC_512 for whole 512-byte blocks, where the path takes it.
bool use_Inc512(const tDevice* device, uint32_t dataSize)
{
    if (dataSize < SECURITY_BLOCK || dataSize % SECURITY_BLOCK != 0)
    {
        return false;
    }
    return !nvme_Behind_Translation(device) || device->driveInfo.passthroughHacks.scsiHacks.securityProtocolInc512;
}

// The TRUSTED commands move whole 512-byte blocks: a zeroed, aligned buffer of dataSize rounded up
// to them. BAD_PARAMETER when the rounded size does not fit, MEMORY_FAILURE without memory.
eReturnValues alloc_Padded_Buffer(const tDevice* device, uint32_t dataSize, uint8_t** buffer, uint32_t* padded)
{
    const uint64_t rounded = (static_cast<uint64_t>(dataSize) + SECURITY_BLOCK - 1) / SECURITY_BLOCK * SECURITY_BLOCK;
    if (rounded > UINT32_MAX)
    {
        return BAD_PARAMETER;
    }
    *padded = static_cast<uint32_t>(rounded);
    *buffer = static_cast<uint8_t*>(safe_calloc_aligned(*padded, sizeof(uint8_t), device->osInfo.minimumAlignment));
    return *buffer == nullptr ? MEMORY_FAILURE : SUCCESS;
}

eReturnValues ata_Security_Send(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                uint8_t* ptrData, uint32_t dataSize)
{
    if (dataSize == 0)
    {
        return ata_Trusted_Non_Data(device, securityProtocol, false, securityProtocolSpecific);
    }
    if (dataSize % SECURITY_BLOCK == 0)
    {
        return send_ATA_Trusted_Send_Cmd(device, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
    }
    uint8_t* buffer = nullptr;
    uint32_t padded = 0;
    eReturnValues ret = alloc_Padded_Buffer(device, dataSize, &buffer, &padded);
    if (ret != SUCCESS)
    {
        return ret;
    }
    safe_memcpy(buffer, padded, ptrData, dataSize);
    ret = send_ATA_Trusted_Send_Cmd(device, securityProtocol, securityProtocolSpecific, buffer, padded);
    explicit_zeroes(buffer, padded); // security payloads can carry credentials
    safe_Free_aligned(&buffer);
    return ret;
}

eReturnValues ata_Security_Receive(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                   uint8_t* ptrData, uint32_t dataSize)
{
    if (dataSize == 0)
    {
        return ata_Trusted_Non_Data(device, securityProtocol, true, securityProtocolSpecific);
    }
    // Always through a zero-filled buffer, whole blocks or not: after a refusal the caller then
    // holds zeros rather than what its buffer held before, which could pass for an answer.
    uint8_t* buffer = nullptr;
    uint32_t padded = 0;
    eReturnValues ret = alloc_Padded_Buffer(device, dataSize, &buffer, &padded);
    if (ret != SUCCESS)
    {
        return ret;
    }
    ret = send_ATA_Trusted_Receive_Cmd(device, securityProtocol, securityProtocolSpecific, buffer, padded);
    // Whatever arrived goes back, also after a failure (the caller may look at partial data).
    safe_memcpy(ptrData, dataSize, buffer, dataSize);
    explicit_zeroes(buffer, padded); // security payloads can carry credentials
    safe_Free_aligned(&buffer);
    return ret;
}

// A null buffer with a length would be read or written by the transfer.
bool bad_Arguments(const tDevice* device, const uint8_t* ptrData, uint32_t dataSize)
{
    return device == nullptr || (ptrData == nullptr && dataSize != 0);
}
} // namespace

eReturnValues security_Send(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                            uint8_t* ptrData, uint32_t dataSize)
{
    if (bad_Arguments(device, ptrData, dataSize))
    {
        return BAD_PARAMETER;
    }
    const sensitiveCommandScope secret(true); // security traffic: no payload of it is printed
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Security_Send(device, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
    case NVME_DRIVE:
        return nvme_Security_Send(device, securityProtocol, securityProtocolSpecific, 0, ptrData, dataSize);
    case SCSI_DRIVE:
    {
        const bool inc512 = use_Inc512(device, dataSize);
        return scsi_SecurityProtocol_Out(device, securityProtocol, securityProtocolSpecific, inc512,
                                         inc512 ? dataSize / SECURITY_BLOCK : dataSize, ptrData,
                                         SECURITY_OUT_TIMEOUT_SECONDS);
    }
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues security_Receive(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                               uint8_t* ptrData, uint32_t dataSize)
{
    if (bad_Arguments(device, ptrData, dataSize))
    {
        return BAD_PARAMETER;
    }
    const sensitiveCommandScope secret(true); // security traffic: no payload of it is printed
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Security_Receive(device, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
    case NVME_DRIVE:
        return nvme_Security_Receive(device, securityProtocol, securityProtocolSpecific, 0, ptrData, dataSize);
    case SCSI_DRIVE:
    {
        const bool inc512 = use_Inc512(device, dataSize);
        return scsi_SecurityProtocol_In(device, securityProtocol, securityProtocolSpecific, inc512,
                                        inc512 ? dataSize / SECURITY_BLOCK : dataSize, ptrData);
    }
    default:
        return NOT_SUPPORTED;
    }
}
