// The shared steps of the NVMe builders.
#include "nvme/nvme_cmds_common.h"

#include "error_translation.h"
#include "nvme_helper.h"
#include "output_sink.h"

// Fills the common parts of an NVMe command and sends it. A builder takes a zeroed context from
// here, adds its own command dwords and passes it to the send step, which hands it to nvme_Cmd and
// returns that result unchanged. Both print lines depend on device->verbosity, so builders must
// reject a null device first.
nvmeCommandContext nvme_Builder_Context(tDevice* device, eNvmeCommandSet commandSet, uint8_t opcode, uint32_t nsid,
                                        eDataDirection direction, uint8_t* ptrData, uint32_t dataLength,
                                        uint32_t timeoutSeconds)
{
    nvmeCommandContext cmdCtx = {};
    cmdCtx.device = device;
    cmdCtx.commandSet = commandSet;
    cmdCtx.direction = direction;
    cmdCtx.submissionEntry.nvm.opcode = opcode;
    cmdCtx.submissionEntry.nvm.nsid = nsid;
    cmdCtx.submissionEntry.nvm.dataPointer = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ptrData));
    cmdCtx.dataBuffer = ptrData;
    cmdCtx.dataLength = dataLength;
    cmdCtx.timeoutSeconds = timeoutSeconds;
    return cmdCtx;
}

eReturnValues send_Nvme_Builder_Command(tDevice* device, nvmeCommandContext* cmdCtx, const char* announce,
                                        const char* resultName)
{
    if (device->verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("%s\n", announce);
    }
    eReturnValues result = nvme_Cmd(device, cmdCtx);
    if (device->verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum(resultName, result);
    }
    return result;
}

// Whole dwords only: 4096 bytes give 1023, and 4098 bytes also give 1023. On false the output is
// left unwritten.
bool nvme_Dword_Count(uint32_t dataLength, uint32_t* numberOfDwords)
{
    if (dataLength < 4)
    {
        return false;
    }
    *numberOfDwords = dataLength / 4 - 1;
    return true;
}
