#pragma once
// What the USB-to-NVMe bridge senders share. Internal to the transport library.
#include <cstdint>

#include "bit_manip.h"
#include "nvme_types.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// Each phase CDB of a bridge exchange (command block, data, completion) gets this long.
constexpr uint32_t NVME_BRIDGE_PHASE_TIMEOUT_SECONDS = 15;

// The bridges carry data one way per command; a two-way transfer cannot be wrapped.
inline bool is_Bidirectional(eDataDirection direction)
{
    return direction == XFER_DATA_IN_OUT || direction == XFER_DATA_OUT_IN;
}

// The command went out but its completion never came back: the drive's status is unknown, so a
// good data phase must not read as a command that succeeded.
inline eReturnValues completion_Missing(eReturnValues dataResult)
{
    return dataResult == SUCCESS ? WARNING_INCOMPLETE_RTFRS : dataResult;
}

// A 16-byte completion as the drive wrote it: dwords 0-3, little-endian.
inline void take_Bridge_Completion(nvmeCommandCompletion& completion, const uint8_t* block)
{
    completion.dw0Valid = completion.dw1Valid = completion.dw2Valid = completion.dw3Valid = true;
    completion.dw0 = get_Le32(&block[0]);
    completion.dw1 = get_Le32(&block[4]);
    completion.dw2 = get_Le32(&block[8]);
    completion.dw3 = get_Le32(&block[12]);
}
