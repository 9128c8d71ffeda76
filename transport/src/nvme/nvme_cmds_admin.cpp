// NVMe admin builders for identification, logs, features, security and queue control.
#include "nvme_cmds.h"

#include "device/command_trace.h"
#include "nvme/nvme_cmds_common.h"
#include "nvme_names.h"

namespace
{
// Protocol in bits 31:24, protocol specific field in 23:8, NVMe specific field in 7:0. The values
// 0x01, 0x0002 and 0x03 give 0x01000203.
uint32_t security_Cdw10(uint8_t securityProtocol, uint16_t securityProtocolSpecific, uint8_t nvmeSecuritySpecificField)
{
    // The casts come before the shifts because a uint8_t would otherwise be promoted to signed
    // int, and a protocol of 0x80 or more would be shifted into the sign bit.
    return static_cast<uint32_t>(securityProtocol) << 24 | static_cast<uint32_t>(securityProtocolSpecific) << 8 |
           nvmeSecuritySpecificField;
}

// Security Send and Security Receive differ only in opcode, direction and the printed names.
eReturnValues send_Security_Command(tDevice* device, uint8_t opcode, eDataDirection direction, uint8_t securityProtocol,
                                    uint16_t securityProtocolSpecific, uint8_t nvmeSecuritySpecificField,
                                    uint8_t* ptrData, uint32_t dataLength, const char* announce, const char* resultName)
{
    // Checked here for both public security calls, which pass the device on untested.
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, opcode, 0, direction, ptrData,
                                                     dataLength, NVME_COMMAND_TIMEOUT_SECONDS);
    cmdCtx.submissionEntry.admin.cdw10 =
        security_Cdw10(securityProtocol, securityProtocolSpecific, nvmeSecuritySpecificField);
    // The length goes out in bytes, unlike Get Log Page, which counts dwords.
    cmdCtx.submissionEntry.admin.cdw11 = dataLength;
    // Decided from protocol and direction together, and set before the send call, which receives
    // it with the context.
    cmdCtx.sensitive = security_Payload_Is_Sensitive(securityProtocol, direction == XFER_DATA_OUT);
    return send_Nvme_Builder_Command(device, &cmdCtx, announce, resultName);
}
} // namespace

eReturnValues nvme_Abort_Command(tDevice* device, uint16_t submissionQueueId, uint16_t commandId)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_ABORT, 0, XFER_NO_DATA,
                                                     nullptr, 0, NVME_COMMAND_TIMEOUT_SECONDS);
    // The command ID takes the upper half and the queue ID the lower: command 5 on queue 2 gives
    // 0x00050002.
    cmdCtx.submissionEntry.admin.cdw10 = static_cast<uint32_t>(commandId) << 16 | submissionQueueId;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Abort Command", "Abort");
}

// The controller completes this command when it has an event to report, and the event is described
// in dword 0 of the completion. The outputs are written whatever the result, so check the return
// value before using them.
eReturnValues nvme_Asynchronous_Event_Request(tDevice* device, uint8_t* logPageIdentifier,
                                              uint8_t* asynchronousEventInformation, uint8_t* asynchronousEventType)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_ASYNC_EVENT_REQUEST, 0,
                                                     XFER_NO_DATA, nullptr, 0, NVME_COMMAND_TIMEOUT_SECONDS);
    eReturnValues result = send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Asynchronous Event Request Command",
                                                     "Asynchronous Event Request");
    // The context was zeroed, so an unobtained dword 0 reads as 0.
    const uint32_t dw0 = cmdCtx.completion.dw0;
    // Each output may be null if the caller does not need it. A dword of 0x00020101 gives log page
    // 0x02, information 0x01 and type 1.
    if (logPageIdentifier != nullptr)
    {
        *logPageIdentifier = static_cast<uint8_t>((dw0 >> 16) & 0xFF);
    }
    if (asynchronousEventInformation != nullptr)
    {
        *asynchronousEventInformation = static_cast<uint8_t>((dw0 >> 8) & 0xFF);
    }
    if (asynchronousEventType != nullptr)
    {
        *asynchronousEventType = static_cast<uint8_t>(dw0 & 0x07);
    }
    return result;
}

// Differs from Security Receive only in what it hands to the shared helper; a change to the dword
// layout belongs there.
eReturnValues nvme_Security_Send(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                 uint8_t nvmeSecuritySpecificField, uint8_t* ptrData, uint32_t dataLength)
{
    return send_Security_Command(device, NVME_ADMIN_SECURITY_SEND, XFER_DATA_OUT, securityProtocol,
                                 securityProtocolSpecific, nvmeSecuritySpecificField, ptrData, dataLength,
                                 "Sending NVMe Security Send Command", "Security Send");
}

eReturnValues nvme_Security_Receive(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                    uint8_t nvmeSecuritySpecificField, uint8_t* ptrData, uint32_t dataLength)
{
    return send_Security_Command(device, NVME_ADMIN_SECURITY_RECEIVE, XFER_DATA_IN, securityProtocol,
                                 securityProtocolSpecific, nvmeSecuritySpecificField, ptrData, dataLength,
                                 "Sending NVMe Security Receive Command", "Security Receive");
}

// No length is passed in: ptrData must have room for NVME_IDENTIFY_DATA_LENGTH bytes.
eReturnValues nvme_Identify(tDevice* device, uint8_t* ptrData, uint32_t nsid, uint32_t cdw10)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_IDENTIFY, nsid, XFER_DATA_IN, ptrData,
                             NVME_IDENTIFY_DATA_LENGTH, NVME_COMMAND_TIMEOUT_SECONDS);
    // Passed through whole, so the caller packs the structure selector and any other fields of
    // this dword.
    cmdCtx.submissionEntry.admin.cdw10 = cdw10;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Identify Command", "Identify");
}

// featureValue works both ways: it is sent as dword 11 and, on success, replaced by dword 0 of the
// completion. Set it again before reusing the same options for another call.
eReturnValues nvme_Get_Features(tDevice* device, nvmeGetFeaturesOptions* featuresOptions)
{
    if (device == nullptr || featuresOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(
        device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_GET_FEATURES, featuresOptions->featureNamespaceId, XFER_DATA_IN,
        featuresOptions->dataPointer, featuresOptions->dataLength, NVME_COMMAND_TIMEOUT_SECONDS);
    // The select field starts at bit 8 above the identifier: select 1 with feature 0x02 gives
    // 0x00000102.
    cmdCtx.submissionEntry.admin.cdw10 =
        static_cast<uint32_t>(featuresOptions->featureSelect) << 8 | featuresOptions->featureIdentifier;
    cmdCtx.submissionEntry.admin.cdw11 = featuresOptions->featureValue;
    eReturnValues result =
        send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Get Features Command", "Get Features");
    // After a failure the caller's input value is kept, so a meaningless completion dword is not
    // taken for the feature's value.
    if (result == SUCCESS)
    {
        featuresOptions->featureValue = cmdCtx.completion.dw0;
    }
    return result;
}

eReturnValues nvme_Set_Features(tDevice* device, nvmeSetFeaturesOptions* featuresOptions)
{
    if (device == nullptr || featuresOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_SET_FEATURES, 0, XFER_DATA_OUT,
                             featuresOptions->dataPointer, featuresOptions->dataLength, NVME_COMMAND_TIMEOUT_SECONDS);
    // Only the lowest bit of saveFeature counts, and it lands in bit 31: feature 0x06 with save
    // gives 0x80000006. The cast keeps that shift unsigned.
    cmdCtx.submissionEntry.admin.cdw10 =
        static_cast<uint32_t>(featuresOptions->saveFeature & 0x01) << 31 | featuresOptions->featureIdentifier;
    cmdCtx.submissionEntry.admin.cdw11 = featuresOptions->featureValue;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Set Features Command", "Set Features");
}

eReturnValues nvme_Get_Log_Page(tDevice* device, nvmeGetLogPageOptions* getLogPageOptions)
{
    uint32_t numberOfDwords = 0;
    // The null tests come first because the length is read through the options pointer. A length
    // that nvme_Dword_Count refuses ends the call before a command is built.
    if (device == nullptr || getLogPageOptions == nullptr ||
        !nvme_Dword_Count(getLogPageOptions->dataLength, &numberOfDwords))
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = nvme_Builder_Context(
        device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_GET_LOG_PAGE, getLogPageOptions->nsid, XFER_DATA_IN,
        getLogPageOptions->dataPointer, getLogPageOptions->dataLength, NVME_COMMAND_TIMEOUT_SECONDS);
    // A reference, so the assignments below land in the context that is sent.
    nvmeAdminCommand& entry = cmdCtx.submissionEntry.admin;
    // The dword count is split over two dwords: 0x00012345 puts 0x2345 in the upper half of dword
    // 10 and 1 in the lower half of dword 11. The retain flag is bit 15, the log specific field
    // bits 11:8 and the log identifier bits 7:0.
    entry.cdw10 = (numberOfDwords & 0xFFFF) << 16 | (getLogPageOptions->retainAsynchronousEvent & 0x01) << 15 |
                  (getLogPageOptions->logSpecificField & 0x0F) << 8 | getLogPageOptions->logIdentifier;
    entry.cdw11 = numberOfDwords >> 16 | static_cast<uint32_t>(getLogPageOptions->logSpecificIdentifier) << 16;
    // The 64-bit offset goes out low half first: 0x100000200 gives 0x200 in dword 12 and 1 in
    // dword 13.
    entry.cdw12 = static_cast<uint32_t>(getLogPageOptions->logPageOffset & 0xFFFFFFFF);
    entry.cdw13 = static_cast<uint32_t>(getLogPageOptions->logPageOffset >> 32);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Get Log Page Command", "Get Log Page");
}
