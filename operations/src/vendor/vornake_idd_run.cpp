// Starting and running In Drive Diagnostics. A started IDD is left alone for 120 seconds (its
// command's time included) before anything else goes to the drive; a run may poll every 5
// seconds until the drive reports a result. Every wait goes through the library clock.
#include "ata_cmds_log.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"
#include "scsi_io_context.h"
#include "sg_helper.h"
#include "sleep.h"
#include "vendor/vornake_idd_internal.h"
#include "vornake_operations.h"

using namespace vendor;

namespace
{
constexpr uint32_t MAX_FINITE_TIMEOUT_SECONDS = 4294967;
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;

// A foreground start does not return until the test is over, so it gets no timeout where the
// system allows that and a very long one elsewhere. A background start only has to be accepted.
uint32_t run_Timeout(bool foreground)
{
    if (!foreground)
    {
        return IDD_BACKGROUND_TIMEOUT_SECONDS;
    }
    return os_Is_Infinite_Timeout_Supported() ? SCSI_IO_INFINITE_TIMEOUT : MAX_FINITE_TIMEOUT_SECONDS;
}

// Anything but the short test counts as long, so start_IDD_Operation must reject other values
// first.
uint8_t ata_Subcommand(uint8_t test, bool foreground)
{
    if (test == IDD_TEST_SHORT)
    {
        return foreground ? IDD_SHORT_FOREGROUND : IDD_SHORT_BACKGROUND;
    }
    return foreground ? IDD_LONG_FOREGROUND : IDD_LONG_BACKGROUND;
}

eReturnValues send_SAS_Start(tDevice* device, uint8_t test, bool foreground)
{
    health::commandBuffer page(device, IDD_PAGE_BYTES);
    if (health::calloc_Failed(device, page))
    {
        return MEMORY_FAILURE;
    }
    page[0] = IDD_DIAGNOSTIC_PAGE;
    // Combines one bit for the test with one for the mode: short in the foreground is 80h | 10h =
    // 90h, long in the background 40h | 20h = 60h.
    page[1] = static_cast<uint8_t>((test == IDD_TEST_SHORT ? IDD_PAGE_SHORT : IDD_PAGE_LONG) |
                                   (foreground ? IDD_PAGE_FOREGROUND : IDD_PAGE_BACKGROUND));
    page[2] = 0;
    // The length leaves out the 4 header bytes. It fits in the low byte, so the high byte before
    // it stays zero.
    page[3] = static_cast<uint8_t>(IDD_PAGE_LENGTH);
    page[4] = IDD_PAGE_BYTE_4;
    const eReturnValues sent = scsi_Send_Diagnostic(device, 0, 1, 0, 0, 0, IDD_PAGE_BYTES, page.get(), IDD_PAGE_BYTES,
                                                    run_Timeout(foreground));
    // An illegal request means the drive rejects this command or page, which is reported apart
    // from a test that failed to start. The sense must be read before another command is sent.
    if (sent != SUCCESS && health::last_Sense(device).senseKey == SENSE_KEY_ILLEGAL_REQUEST)
    {
        return NOT_SUPPORTED;
    }
    return sent;
}

// The start proper, under the lock the caller holds.
eReturnValues send_Start(tDevice* device, uint8_t test, bool foreground)
{
    eReturnValues sent = FAILURE;
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        sent = ata_SMART_Offline(device, ata_Subcommand(test, foreground), run_Timeout(foreground));
        break;
    case SCSI_DRIVE:
        sent = send_SAS_Start(device, test, foreground);
        break;
    default:
        break; // counts as a failed start
    }
    // These two reach the caller unchanged; any other error becomes a plain FAILURE.
    if (sent == NOT_SUPPORTED || sent == MEMORY_FAILURE)
    {
        return sent;
    }
    return sent == SUCCESS ? SUCCESS : FAILURE;
}

// The result a polled or finished run ends with.
eReturnValues final_Result(uint8_t status, eReturnValues query)
{
    switch (status)
    {
    // A passed status counts only if the query that should have delivered it succeeded.
    case IDD_STATUS_PASSED:
        return query == SUCCESS ? SUCCESS : FAILURE;
    case IDD_STATUS_ABORTED_BY_HOST:
    case IDD_STATUS_INTERRUPTED:
        return ABORTED;
    case IDD_STATUS_RESERVED_SUCCESS:
        return SUCCESS;
    default:
        return FAILURE;
    }
}
} // namespace

eReturnValues start_IDD_Operation(tDevice* device, uint8_t test, bool foreground)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_IDD_Family(device) || (test != IDD_TEST_SHORT && test != IDD_TEST_LONG))
    {
        return NOT_SUPPORTED;
    }
    os_Lock_Device(device);
    const eReturnValues started = send_Start(device, test, foreground);
    os_Unlock_Device(device);
    if (started != SUCCESS)
    {
        return started;
    }
    // The command time must be read before anything else is sent to the device. A command of 30.9
    // seconds counts as 30 and leaves 90 to wait; a foreground test of 200 seconds leaves none.
    // The comparison also keeps the unsigned subtraction from wrapping.
    const uint64_t commandSeconds = device->driveInfo.lastCommandTimeNs / NS_PER_SECOND;
    if (commandSeconds < IDD_SETTLE_SECONDS)
    {
        delay_Seconds(static_cast<uint32_t>(IDD_SETTLE_SECONDS - commandSeconds));
    }
    return SUCCESS;
}

// Checks support and looks for a test already running before it starts one. SUCCESS means a passed
// test only if the result was read; an unpolled background run returns it once the start has been
// accepted and the settling time is over.
eReturnValues run_IDD(tDevice* device, uint8_t test, bool poll, bool foreground)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (is_Vornake_Family(device) == NON_VORNAKE)
    {
        return NOT_SUPPORTED;
    }
    // The test number indexes the two-entry support array below, so it has to be checked first.
    if (test > IDD_TEST_LONG)
    {
        return BAD_PARAMETER;
    }
    bool support[2] = {false, false};
    if (get_IDD_Support(device, support) != SUCCESS || !support[test])
    {
        return NOT_SUPPORTED;
    }
    // A short test runs in the foreground whatever the caller asked for, so its result can be read
    // straight after the start.
    if (test == IDD_TEST_SHORT)
    {
        foreground = true;
    }
    uint8_t status = IDD_STATUS_IN_PROGRESS;
    // The return value is not needed: if the query fails without writing a status, the preset
    // value stops a second test from being started.
    get_IDD_Status(device, &status);
    if (status == IDD_STATUS_IN_PROGRESS)
    {
        return IN_PROGRESS; // one runs already, or the drive would not say
    }
    const eReturnValues started = start_IDD_Operation(device, test, foreground);
    if (started != SUCCESS)
    {
        // A polling caller gets the exact cause; any other gets FAILURE, with a message in verbose
        // mode.
        if (poll)
        {
            return started;
        }
        if (health::verbose(device))
        {
            drev_printf("An error occured while trying to start an IDD test.\n");
        }
        return FAILURE;
    }
    if (foreground)
    {
        const eReturnValues query = get_IDD_Status(device, &status);
        // If this query fails, status may still hold the result from before the start, so a pass
        // needs both conditions.
        if (status == IDD_STATUS_PASSED && query == SUCCESS)
        {
            return SUCCESS;
        }
        switch (status)
        {
        case IDD_STATUS_ABORTED_BY_HOST:
        case IDD_STATUS_INTERRUPTED:
            return ABORTED;
        case IDD_STATUS_RESERVED_SUCCESS:
            break;
        // The test is still going, so its end is awaited even if the caller did not ask for
        // polling.
        case IDD_STATUS_IN_PROGRESS:
            poll = true;
            break;
        default:
            // For a short test any other status is final.
            if (test != IDD_TEST_LONG)
            {
                return FAILURE;
            }
            poll = true; // a long run can go on after its command
            break;
        }
    }
    if (!poll)
    {
        return SUCCESS;
    }
    // Without this reset, a result left by the foreground query, such as 5, would end the loop
    // before its first query.
    status = IDD_STATUS_IN_PROGRESS;
    eReturnValues query = SUCCESS;
    // Results 0 to 8 end the wait, and so does a failed query, so a drive that stops answering
    // can't hold the loop forever.
    while (status > IDD_STATUS_LAST_RESULT && query == SUCCESS)
    {
        query = get_IDD_Status(device, &status);
        if (health::verbose(device))
        {
            drev_printf("\n    IDD test is still in progress...please wait");
            drev_flush();
        }
        delay_Seconds(IDD_POLL_SECONDS);
    }
    drev_printf("\n\n");
    return final_Result(status, query);
}
