#pragma once
// What the USB-to-NVMe bridge senders share. Internal to the transport library.
#include "return_codes.h"

// The command went out but its completion never came back: the drive's status is unknown, so a
// good data phase must not read as a command that succeeded.
inline eReturnValues completion_Missing(eReturnValues dataResult)
{
    return dataResult == SUCCESS ? WARNING_INCOMPLETE_RTFRS : dataResult;
}
