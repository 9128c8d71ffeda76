#pragma once
// The reads of the NVMe drive information that fill parts of the record on the way.
#include "common_public.h"
#include "drive_info.h"

// The device self-test log: the newest result into lastSelfTest.
void read_NVMe_Self_Test_Log(tDevice* device, nvmeDeviceInformation* info);
// The supported security protocol list and its controller features.
void read_NVMe_Security_Protocols(tDevice* device, nvmeDeviceInformation* info);
