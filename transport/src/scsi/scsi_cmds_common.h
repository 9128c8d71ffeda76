#pragma once
// What the SCSI command builders (scsi_cmds_*.cpp) share: the verbosity-2
// lines and the send through the record's own sense buffer. Internal to the transport library;
// nothing here is part of its public interface.
#include <cstddef>
#include <cstdint>

#include "bit_manip.h"
#include "common_public.h"
#include "scsi_helper.h"

namespace scsi_cmds_detail
{
inline uint8_t flag(bool set, unsigned bit)
{
    return set ? static_cast<uint8_t>(1U << bit) : 0;
}

// The learning counters of the device record stop at 255 instead of wrapping to 0.
inline void saturating_Increment(uint8_t& counter)
{
    if (counter < UINT8_MAX)
    {
        ++counter;
    }
}

inline bool names_Command(const tDevice* device)
{
    return device->verbosity >= VERBOSITY_COMMAND_NAMES;
}

// The "Sending ..." line, at verbosity 2 and above.
void announce(const tDevice* device, const char* text);

// The return-code line, at verbosity 2 and above.
void print_Result(const tDevice* device, const char* name, eReturnValues ret);

// The builders' send: the send core with the record's own sense buffer, where a zero length
// means no data phase at all (no buffer, direction none), so the OS layer never sees a direction
// without data. The segment flags are WRITE BUFFER's (segmented download).
eReturnValues send_Cdb(tDevice* device, const uint8_t* cdb, uint32_t cdbLength, uint8_t* data, uint32_t dataLength,
                       eDataDirection direction, uint32_t timeoutSeconds = SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS,
                       bool firstSegment = false, bool lastSegment = false);

// send_Cdb followed by the return-code line under `name`.
eReturnValues send_And_Report(tDevice* device, const char* name, const uint8_t* cdb, uint32_t cdbLength, uint8_t* data,
                              uint32_t dataLength, eDataDirection direction,
                              uint32_t timeoutSeconds = SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS, bool firstSegment = false,
                              bool lastSegment = false);

// The decoded sense data of the command just sent.
void decode_Last_Sense(const tDevice* device, senseFields& fields);

// The sense-key specific bytes are valid and hold a field pointer.
bool has_Field_Pointer(const senseFields& fields);
} // namespace scsi_cmds_detail
