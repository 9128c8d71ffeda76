// SECURITY PROTOCOL IN and OUT as NVMe Security Receive and Security Send. The payload of a
// send is never printed; the transfer never runs past the caller's buffer.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "nvme_cmds.h"

namespace
{
constexpr size_t SECURITY_PROTOCOL = 1;
constexpr size_t SECURITY_PROTOCOL_SPECIFIC = 2;
constexpr size_t SECURITY_INC_512 = 4;
constexpr uint8_t INC_512 = 0x80;
constexpr uint8_t INC_512_RESERVED = 0x7F;
constexpr size_t SECURITY_LENGTH = 6;
constexpr uint8_t FIELD_BIT = 7;
constexpr uint32_t INC_512_UNIT = 512;
constexpr uint32_t MOST_UNITS = 65535;
constexpr uint32_t MOST_BYTES = MOST_UNITS * INC_512_UNIT;

eReturnValues security(tDevice* device, scsiIoContext* scsiIoCtx, bool receive)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (cdb[SECURITY_INC_512] & INC_512_RESERVED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, SECURITY_INC_512, INC_512_RESERVED);
        return NOT_SUPPORTED;
    }
    const uint8_t reserved[] = {5, 10};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    sntl_Set_No_Sense(device, scsiIoCtx);
    if (receive && scsiIoCtx->dataBuffer != nullptr)
    {
        std::memset(scsiIoCtx->dataBuffer, 0, scsiIoCtx->dataSize);
    }
    const uint32_t length = sntl_Get_Be32(&cdb[SECURITY_LENGTH]);
    const bool units = (cdb[SECURITY_INC_512] & INC_512) != 0;
    const uint64_t bytes = units ? static_cast<uint64_t>(length) * INC_512_UNIT : length;
    // The drive moves what the length says: more than the buffer holds is refused.
    const uint32_t held = scsiIoCtx->dataBuffer == nullptr ? 0 : scsiIoCtx->dataSize;
    if ((units ? length > MOST_UNITS : length > MOST_BYTES) || bytes > held)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, SECURITY_LENGTH, FIELD_BIT);
        return FAILURE;
    }
    const uint8_t protocol = cdb[SECURITY_PROTOCOL];
    const uint16_t specific = sntl_Get_Be16(&cdb[SECURITY_PROTOCOL_SPECIFIC]);
    uint8_t* data = bytes == 0 ? nullptr : scsiIoCtx->dataBuffer;
    eReturnValues result = UNKNOWN;
    if (receive)
    {
        result = nvme_Security_Receive(device, protocol, specific, 0, data, static_cast<uint32_t>(bytes));
    }
    else
    {
        // The payload (passwords, keys) is never dumped: below the buffer verbosity while it goes out.
        const eVerbosity verbosity = device->verbosity;
        if (device->verbosity > VERBOSITY_COMMAND_VERBOSE)
        {
            device->verbosity = VERBOSITY_COMMAND_VERBOSE;
        }
        result = nvme_Security_Send(device, protocol, specific, 0, data, static_cast<uint32_t>(bytes));
        device->verbosity = verbosity;
    }
    sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    return result;
}
} // namespace

eReturnValues sntl_Translate_SCSI_Security_Protocol_In_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    return security(device, scsiIoCtx, true);
}

eReturnValues sntl_Translate_SCSI_Security_Protocol_Out_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    return security(device, scsiIoCtx, false);
}
