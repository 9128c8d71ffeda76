#pragma once
// Sending one NVMe command: the direction check, the dispatch by passthrough type (the Linux NVMe
// ioctls or a USB-to-NVMe bridge), the completion kept in the device record and turned into a
// return code, and the controller and NVM subsystem resets.
#include <cstdint>

#include "common_public.h"
#include "nvme_types.h"
#include "return_codes.h"

// The one way to send an NVMe command. The context's device is set from `device`. BAD_PARAMETER
// without sending anything when the direction disagrees with opcode bits 1:0 or the passthrough
// type has no NVMe sender. Otherwise the drive's status decides (check_NVMe_Status) whenever
// completion dword 3 came back, except for the transport failures OS_PASSTHROUGH_FAILURE,
// OS_COMMAND_NOT_AVAILABLE and OS_COMMAND_BLOCKED, which are returned as they are.
// lastNvmeStatus and lastNvmeDw0 receive dwords 3 and 0 (0 when not obtained).
eReturnValues nvme_Cmd(tDevice* device, nvmeCommandContext* cmdCtx);

// Controller reset and NVM subsystem reset by passthrough type: the Linux ioctls, the JMicron
// and ASMedia bridge resets, OS_COMMAND_NOT_AVAILABLE for the bridges without one, else
// BAD_PARAMETER.
eReturnValues nvme_Reset(tDevice* device);
eReturnValues nvme_Subsystem_Reset(tDevice* device);

// ---- Completion status and the verbose console ----

// Splits completion dword 3 (DNR 31, More 30, SCT 27:25, SC 24:17). Writes only when all four
// outputs are given.
void get_NVMe_Status_Fields_From_DWord(uint32_t nvmeStatusDWord, bool* doNotRetry, bool* more, uint8_t* statusCodeType,
                                       uint8_t* statusCode);
// The return code of a completion status; UNKNOWN for codes without a mapping.
eReturnValues check_NVMe_Status(uint32_t nvmeStatusDWord);
// The submission entry, and the completion, as printed at verbosity 3 and above.
void print_NVMe_Cmd_Verbose(const nvmeCommandContext* cmdCtx);
void print_NVMe_Cmd_Result_Verbose(const nvmeCommandContext* cmdCtx);

// ---- USB-to-NVMe bridges ----

// Senders for the bridge passthrough types 100 to 103; each fills the context's completion.
eReturnValues send_JM_NVMe_Cmd(nvmeCommandContext* nvmeIoCtx);
eReturnValues send_ASM_NVMe_Cmd(nvmeCommandContext* nvmeIoCtx);
eReturnValues send_ASMedia_Basic_NVMe_Passthrough_Cmd(nvmeCommandContext* nvmeIoCtx);
eReturnValues send_Realtek_NVMe_Cmd(nvmeCommandContext* nvmeIoCtx);
eReturnValues jm_nvme_Reset(tDevice* device);
eReturnValues jm_nvme_Subsystem_Reset(tDevice* device);
eReturnValues asm_nvme_Reset(tDevice* device);
eReturnValues asm_nvme_Subsystem_Reset(tDevice* device);
