// The common NVMe log page readers.
#include "nvme_logs.h"

#include "error_translation.h"
#include "nvme_cmds.h"
#include "output_sink.h"

namespace
{
// One log page into the caller's buffer; UNKNOWN without sending when the buffer cannot hold
// the minimum of that log.
eReturnValues read_Log(tDevice* device, uint8_t logId, uint32_t nsid, uint8_t* pData, uint32_t dataLen,
                       uint32_t minimumLen, uint32_t lengthSent)
{
    if (pData == nullptr || dataLen < minimumLen)
    {
        return UNKNOWN;
    }
    nvmeGetLogPageOptions options = {};
    options.logIdentifier = logId;
    options.nsid = nsid;
    options.dataPointer = pData;
    options.dataLength = lengthSent;
    return nvme_Get_Log_Page(device, &options);
}
} // namespace

eReturnValues nvme_Get_SMART_Log_Page(tDevice* device, uint32_t nsid, uint8_t* pData, uint32_t dataLen)
{
    // A larger buffer still receives only the 512 bytes of the log.
    return read_Log(device, NVME_LOG_SMART_ID, nsid, pData, dataLen, NVME_SMART_LOG_BYTES, NVME_SMART_LOG_BYTES);
}

eReturnValues nvme_Get_ERROR_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen)
{
    return read_Log(device, NVME_LOG_ERROR_ID, 0, pData, dataLen, NVME_ERROR_LOG_ENTRY_BYTES, dataLen);
}

eReturnValues nvme_Get_FWSLOTS_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen)
{
    return read_Log(device, NVME_LOG_FW_SLOT_ID, 0, pData, dataLen, 512, dataLen);
}

eReturnValues nvme_Get_CmdSptEfft_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen)
{
    return read_Log(device, NVME_LOG_CMD_SPT_EFET_ID, 0, pData, dataLen, 512, dataLen);
}

eReturnValues nvme_Get_DevSelfTest_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen)
{
    return read_Log(device, NVME_LOG_DEV_SELF_TEST_ID, 0, pData, dataLen, 512, dataLen);
}

eReturnValues nvme_Read_Ext_Smt_Log(tDevice* device, uint8_t* pData)
{
    // The caller promises 512 bytes; a null buffer would hand the driver a null data pointer.
    if (device == nullptr || pData == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("Reading NVMe Ext SMART Log\n");
    }
    nvmeGetLogPageOptions options = {};
    options.logIdentifier = NVME_LOG_EXT_SMART_ID;
    options.nsid = device->driveInfo.namespaceId;
    options.dataPointer = pData;
    options.dataLength = NVME_EXT_SMART_LOG_BYTES;
    const eReturnValues result = nvme_Get_Log_Page(device, &options);
    if (device->verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum("Read Ext SMART Log", result);
    }
    return result;
}
