#pragma once
// What the Linux senders (SG_IO and the NVMe ioctls) share around the ioctl. Internal to the
// transport library.
#include <cstdint>
#include <cstdio>

#include "common_public.h"
#include "error_translation.h"
#include "output_sink.h"
#include "return_codes.h"
#include "sleep.h"

// The pass-through ioctl itself failed: the errno is kept on the device and the command never
// reached the drive.
inline eReturnValues pass_Through_Ioctl_Failed(tDevice* device, int error)
{
    device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
    if (device->verbosity > VERBOSITY_COMMAND_NAMES && error != 0)
    {
        drev_printf("Error: ");
        print_Errno_To_Screen(error);
    }
    return OS_PASSTHROUGH_FAILURE;
}

// The pause the device asks for between two commands.
inline void pause_After_Command(const tDevice* device)
{
    if (device->commandDelayMs != 0)
    {
        if (device->verbosity > VERBOSITY_DEFAULT)
        {
            drev_printf("Delaying between commands %u ms\n", device->commandDelayMs);
        }
        delay_Milliseconds(device->commandDelayMs);
    }
}
