// Reading the security protocol list and Level 0 discovery from the drive, and the support checks.
#include "tcg_base_operations.h"

#include <cstring>

#include "cmds.h"
#include "memory_safety.h"
#include "standardOperations_TCG.h"
#include "tcg_flow.h"
#include "tcg_internal.h"

namespace
{
// Fills a tcgDeviceRecord from the drive and answers support questions from it. The two reading
// functions go through receive_And_Parse, which borrows a buffer, receives one block and hands it
// to a parser that writes to the record. The support checks send nothing to the drive, so the
// protocol list must have been read before them; tcg_Discover does both in that order and then
// runs Level 0 discovery.
eReturnValues check_Listed(const tcgDeviceRecord* record, uint8_t protocol)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    return check_For_Security_Protocol_Supported(record, protocol) ? SUCCESS : FAILURE;
}

// One 512-byte receive of `protocol` with `specific`, handed to `parse`.
template <typename Parse>
eReturnValues receive_And_Parse(tDevice* device, tcgDeviceRecord* record, uint8_t protocol, uint16_t specific,
                                Parse parse)
{
    return tcg_With_Buffer(device, record, [&](uint8_t* buffer) {
        // The parser runs only after a successful receive, so it does not see a buffer that was
        // not filled. Errors of either step are reduced to FAILURE.
        const bool read = security_Receive(device, protocol, specific, buffer, TCG_BUFFER_BYTES) == SUCCESS &&
                          parse(buffer) == SUCCESS;
        return read ? SUCCESS : FAILURE;
    });
}
} // namespace

// The buffer is zero-filled and aligned as the operating system layer asks. Release it with
// tcg_Free_Buffer.
uint8_t* tcg_Alloc_Buffer(const tDevice* device)
{
    return static_cast<uint8_t*>(
        safe_calloc_aligned(TCG_BUFFER_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
}

void tcg_Free_Buffer(uint8_t** buffer)
{
    if (buffer != nullptr && *buffer != nullptr)
    {
        // Wipes the full TCG_BUFFER_BYTES before the memory is given back, so a smaller buffer
        // must not be passed in.
        explicit_zeroes(*buffer, TCG_BUFFER_BYTES);
        safe_Free_aligned(buffer);
    }
}

eReturnValues read_Supported_Security_Protocols_From_Device(tDevice* device, tcgDeviceRecord* record)
{
    return receive_And_Parse(device, record, SECURITY_PROTOCOL_INFORMATION, 0x0000, [&](const uint8_t* buffer) {
        return read_Supported_Security_Protocols(record, buffer, TCG_BUFFER_BYTES,
                                                 device->driveInfo.driveType == ATA_DRIVE);
    });
}

eReturnValues check_TCG_Support(const tcgDeviceRecord* record)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    // TCG support needs both protocols; a drive that lists just one of them gets FAILURE.
    const bool both = check_For_Security_Protocol_Supported(record, SECURITY_PROTOCOL_TCG_1) &&
                      check_For_Security_Protocol_Supported(record, SECURITY_PROTOCOL_TCG_2);
    return both ? SUCCESS : FAILURE;
}

eReturnValues check_IEEE_1667_Support(const tcgDeviceRecord* record)
{
    return check_Listed(record, SECURITY_PROTOCOL_IEEE_1667);
}

eReturnValues check_SCSA_Suport(const tcgDeviceRecord* record)
{
    return check_Listed(record, SECURITY_PROTOCOL_SCSA);
}

eReturnValues perform_Level_0_Discovery(tDevice* device, tcgDeviceRecord* record)
{
    return receive_And_Parse(
        device, record, SECURITY_PROTOCOL_TCG_1, TCG_LEVEL_0_DISCOVERY_COMID,
        [&](const uint8_t* buffer) { return read_Level_0_Discovery(record, buffer, TCG_BUFFER_BYTES); });
}

eReturnValues tcg_Discover(tDevice* device, tcgDeviceRecord* record)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Clears what an earlier drive or session left in the record, so this must come before the
    // reads that fill it.
    memset(record, 0, sizeof(*record));
    // The order matters: check_TCG_Support looks at the list that the read has just stored. A
    // failed read is also reported as NOT_SUPPORTED, whereas a failed Level 0 discovery gives
    // FAILURE.
    if (read_Supported_Security_Protocols_From_Device(device, record) != SUCCESS ||
        check_TCG_Support(record) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    return perform_Level_0_Discovery(device, record) == SUCCESS ? SUCCESS : FAILURE;
}
