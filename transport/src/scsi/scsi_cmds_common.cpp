// The helpers shared by the SCSI command builders.
#include "scsi/scsi_cmds_common.h"

#include <cstring>

#include "error_translation.h"
#include "output_sink.h"

namespace scsi_cmds_detail
{
// The device must not be null, because the verbosity test reads its record. The public builders
// reject null before they get here.
void announce(const tDevice* device, const char* text)
{
    if (names_Command(device))
    {
        drev_printf("%s\n", text);
    }
}

void print_Result(const tDevice* device, const char* name, eReturnValues ret)
{
    if (names_Command(device))
    {
        print_Return_Enum(name, ret);
    }
}

// Each send uses the sense buffer inside the device record, so a later command can replace what
// this one left. Read it before sending again.
eReturnValues send_Cdb(tDevice* device, const uint8_t* cdb, uint32_t cdbLength, uint8_t* data, uint32_t dataLength,
                       eDataDirection direction, uint32_t timeoutSeconds, bool firstSegment, bool lastSegment)
{
    // A length of 0 overrides both the caller's buffer and direction, so builders can pass
    // XFER_DATA_IN or XFER_DATA_OUT without a special case for empty transfers.
    if (dataLength == 0)
    {
        data = nullptr;
        direction = XFER_NO_DATA;
    }
    return scsi_Send_Cdb_Int(device, cdb, cdbLength, data, dataLength, direction, device->driveInfo.lastSenseData,
                             static_cast<uint32_t>(SENSE_DATA_SIZE), timeoutSeconds, firstSegment, lastSegment);
}

// Printing leaves the return code untouched, and the caller gets the result of send_Cdb as it
// came.
eReturnValues send_And_Report(tDevice* device, const char* name, const uint8_t* cdb, uint32_t cdbLength, uint8_t* data,
                              uint32_t dataLength, eDataDirection direction, uint32_t timeoutSeconds, bool firstSegment,
                              bool lastSegment)
{
    eReturnValues ret =
        send_Cdb(device, cdb, cdbLength, data, dataLength, direction, timeoutSeconds, firstSegment, lastSegment);
    print_Result(device, name, ret);
    return ret;
}

void decode_Last_Sense(const tDevice* device, senseFields& fields)
{
    // Callers pass an uninitialised local, so clearing it first keeps stack garbage out of the
    // flags they test next.
    memset(&fields, 0, sizeof(fields));
    get_Sense_Data_Fields(device->driveInfo.lastSenseData, static_cast<uint32_t>(SENSE_DATA_SIZE), &fields);
}

// The validity bit alone is not enough: the sense-key specific bytes have several forms, and the
// type says which one they hold.
bool has_Field_Pointer(const senseFields& fields)
{
    return fields.senseKeySpecificInformation.senseKeySpecificValid &&
           fields.senseKeySpecificInformation.type == SENSE_KEY_SPECIFIC_FIELD_POINTER;
}
} // namespace scsi_cmds_detail
