#pragma once
// What every NVMe builder does the same way: a zeroed context, the announce and result lines
// around nvme_Cmd, and the 0-based dword count of a transfer length.
#include <cstdint>

#include "nvme_cmds.h"

// A zeroed context for one command. A buffer goes into both the entry's dataPointer (where the
// Linux sender takes it for admin commands) and dataBuffer (NVM commands).
nvmeCommandContext nvme_Builder_Context(tDevice* device, eNvmeCommandSet commandSet, uint8_t opcode, uint32_t nsid,
                                        eDataDirection direction, uint8_t* ptrData, uint32_t dataLength,
                                        uint32_t timeoutSeconds);

// Prints `announce` at verbosity 2 and above, sends with nvme_Cmd and prints the result under
// `resultName`.
eReturnValues send_Nvme_Builder_Command(tDevice* device, nvmeCommandContext* cmdCtx, const char* announce,
                                        const char* resultName);

// NUMD of a transfer: dwords - 1. False for a length below one dword, whose count would wrap to
// FFFFFFFFh and ask the drive for 16 GiB.
bool nvme_Dword_Count(uint32_t dataLength, uint32_t* numberOfDwords);
