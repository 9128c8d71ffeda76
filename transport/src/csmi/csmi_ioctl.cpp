// One CSMI request through the controller node's ioctl: the Linux IOCTL header, the call with
// its time and errno, and the driver's CSMI status as a return code.
#include <cerrno>
#include <cstring>

#include "bit_manip.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "device_utils.h"
#include "error_translation.h"
#include "memory_safety.h"
#include "os_interface.h"
#include "output_sink.h"

namespace
{
// Text and return code of a status share one row, so the printed meaning and the returned result
// cannot drift apart.
struct CsmiStatusEntry
{
    uint32_t status;
    const char* text;
    eReturnValues result;
};

// Data changed (1002) is the one nonzero status that counts as SUCCESS. Statuses are found by
// value, so the order of the rows does not matter.
const CsmiStatusEntry CSMI_STATUS_TABLE[] = {
    {0, "CSMI SAS STATUS SUCCESS", SUCCESS},
    {1, "CSMI SAS STATUS FAILED", FAILURE},
    {2, "CSMI SAS BAD CNTL CODE", NOT_SUPPORTED},
    {3, "CSMI SAS INVALID PARAMETER", NOT_SUPPORTED},
    {4, "CSMI SAS WRITE ATTEMPTED", PERMISSION_DENIED},
    {1000, "CSMI SAS RAID SET OUT OF RANGE", FAILURE},
    {1001, "CSMI SAS RAID SET BUFFER TOO SMALL", FAILURE},
    {1002, "CSMI SAS RAID SET DATA CHANGED", SUCCESS},
    {2000, "CSMI SAS PHY INFO NOT CHANGEABLE", NOT_SUPPORTED},
    {2001, "CSMI SAS LINK RATE OUT OF RANGE", FAILURE},
    {2002, "CSMI SAS PHY DOES NOT EXIST", FAILURE},
    {2003, "CSMI SAS PHY DOES NOT MATCH PORT", FAILURE},
    {2004, "CSMI SAS PHY CANNOT BE SELECTED", FAILURE},
    {2005, "CSMI SAS SELECT PHY OR PORT", FAILURE},
    {2006, "CSMI SAS PORT DOES NOT EXIST", FAILURE},
    {2007, "CSMI SAS PORT CANNOT BE SELECTED", NOT_SUPPORTED},
    {2008, "CSMI SAS CONNECTION FAILED", FAILURE},
    {2009, "CSMI SAS NO SATA DEVICE", FAILURE},
    {2010, "CSMI SAS NO SATA SIGNATURE", NOT_SUPPORTED},
    {2011, "CSMI SAS SCSI EMULATION", NOT_SUPPORTED},
    {2012, "CSMI SAS NOT AN END DEVICE", FAILURE},
    {2013, "CSMI SAS NO SCSI ADDRESS", NOT_SUPPORTED},
    {2014, "CSMI SAS NO DEVICE ADDRESS", NOT_SUPPORTED},
};

const CsmiStatusEntry* find_Status(uint32_t status)
{
    for (const CsmiStatusEntry& entry : CSMI_STATUS_TABLE)
    {
        if (entry.status == status)
        {
            return &entry;
        }
    }
    // Null marks a status outside the table; both users have to handle it.
    return nullptr;
}
} // namespace

eReturnValues csmi_Return_To_Lumarix_Result(uint32_t csmiStatus)
{
    const CsmiStatusEntry* entry = find_Status(csmiStatus);
    // An unlisted status becomes FAILURE, so an unknown answer from the driver is not taken for
    // success.
    return entry != nullptr ? entry->result : FAILURE;
}

void print_IOCTL_Return_Code(uint32_t csmiStatus)
{
    const CsmiStatusEntry* entry = find_Status(csmiStatus);
    if (entry == nullptr)
    {
        drev_printf("Unknown error code %u\n", csmiStatus);
        return;
    }
    drev_printf("IOCTL Status: %s\n", entry->text);
}

void print_Last_Error(int error)
{
    print_Errno_To_Screen(error);
}

// The buffer has to start at the IOCTL header, not at the body; the status is read as a
// little-endian value.
uint32_t csmi_Header_Status(const uint8_t* buffer)
{
    return get_Le32(buffer + csmi::HDR_RETURN_CODE);
}

// Builds the header in the caller's buffer, overwriting what stood there, and leaves the body as
// the caller prepared it. The outcome of the ioctl itself goes to result->ioctlResult and has to
// be checked separately from the return value.
eReturnValues issue_CSMI_IO(csmiIoRequest* request, csmiIoResult* result)
{
    if (request == nullptr || result == nullptr || request->ioctlBuffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    // A caller that wants the time passes its own timer; otherwise a temporary one is used for the
    // printed time.
    drevtimer* timer = result->timer;
    bool ownTimer = false;
    if (timer == nullptr)
    {
        timer = static_cast<drevtimer*>(safe_calloc(1, sizeof(drevtimer)));
        ownTimer = timer != nullptr;
    }
    uint8_t* header = request->ioctlBuffer;
    std::memset(header, 0, csmi::IOCTL_HEADER_LENGTH);
    put_Le32(header + csmi::HDR_TIMEOUT, request->timeoutInSeconds);
    // With the status preset to zero, a call that fails before the driver writes the header still
    // reads as CSMI success. The status therefore means something only when the ioctl returned 0.
    put_Le32(header + csmi::HDR_RETURN_CODE, 0);
    put_Le32(header + csmi::HDR_LENGTH, request->dataLength);
    if (request->verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("\n---Sending CSMI IO---\n");
    }
    put_Le32(header + csmi::HDR_CONTROLLER_NUMBER, request->controllerNumber);
    put_Le(header + csmi::HDR_DIRECTION, request->ioctlDirection, 2);

    start_Timer(timer);
    // A successful call does not reset errno, so without this an older error would be reported as
    // the result of this request.
    errno = 0;
    const int ioctlResult = get_Os_Interface()->ioctl(request->fd, request->ioctlCode, request->ioctlBuffer);
    stop_Timer(timer);
    const int lastError = errno;
    if (result->lastError != nullptr)
    {
        *result->lastError = lastError;
    }
    if (request->verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("\tCSMI IO results:\n");
        drev_printf("\t\tIO returned: %d\n", ioctlResult);
        drev_printf("\t\tLast error meaning: ");
        print_Last_Error(lastError);
        drev_printf("\t\tCSMI Error Code: ");
        print_IOCTL_Return_Code(csmi_Header_Status(header));
        drev_printf("\t\tCompletion time: ");
        if (timer != nullptr)
        {
            print_Command_Time(get_Nano_Seconds(*timer));
        }
        else
        {
            drev_printf("Error getting command time\n");
        }
        drev_printf("\n");
    }
    result->ioctlResult = ioctlResult;
    // A timer supplied by the caller is left alone, as the caller still reads the time from it.
    if (ownTimer)
    {
        safe_Free(&timer);
    }
    return SUCCESS;
}

eReturnValues run_CSMI_Query(const csmiQuery& query)
{
    csmiIoRequest request = {};
    csmiIoResult result = {};
    request.controllerNumber = query.controllerNumber;
    request.fd = query.fd;
    request.ioctlBuffer = query.buffer;
    request.ioctlBufferSize = query.totalLength;
    // The total has to cover at least the header: the subtraction is unsigned and would wrap to a
    // huge body length otherwise.
    request.dataLength = query.totalLength - csmi::IOCTL_HEADER_LENGTH;
    request.ioctlCode = query.ioctlCode;
    request.ioctlDirection = query.direction;
    request.timeoutInSeconds = query.timeoutSeconds;
    // Copies seven characters, so the signature must have at least that many readable bytes; the
    // eighth stays zero from the initialization.
    std::memcpy(request.signature, query.signature, 7);
    request.verbosity = query.verbosity;
    result.lastError = query.lastError;
    if (query.verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("%s\n", query.sendingText);
    }
    eReturnValues ret = issue_CSMI_IO(&request, &result);
    if (ret == SUCCESS)
    {
        // The ioctl result is checked first, because after a failed call the header status may be
        // just the preset zero, which would map to SUCCESS.
        if (result.ioctlResult != 0)
        {
            ret = OS_PASSTHROUGH_FAILURE;
        }
        else
        {
            ret = csmi_Return_To_Lumarix_Result(csmi_Header_Status(query.buffer));
            // The body is printed whenever the ioctl returned 0, even if the CSMI status maps to
            // an error; the printer receives it without the header.
            if (query.verbosity > VERBOSITY_COMMAND_NAMES && query.printer != nullptr)
            {
                query.printer(query.buffer + csmi::IOCTL_HEADER_LENGTH, request.dataLength);
            }
        }
    }
    if (query.verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum(query.resultLabel, ret);
    }
    return ret;
}

// Releases the block alone. The descriptor in its fd field is not closed here;
// close_CSMI_RAID_Device does that beforehand through the record.
void safe_free_csmi_dev_info(csmiDeviceInfo** info)
{
    safe_Free(info);
}

void safe_free_drevtimer(drevtimer** timer)
{
    safe_Free(timer);
}

void safe_free_csmi_raid_config(uint8_t** config)
{
    safe_Free(config);
}
