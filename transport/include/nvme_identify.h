#pragma once
// The identity of an NVMe drive in the device record: strings, capacity and block sizes from the
// Identify Controller and Identify Namespace data, the WWN from the IEEE OUI, and the PCI vendor
// of the controller as the adapter vendor.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// Identifies the controller and the record's namespace. A native NVMe (or RAID) record receives
// the values in its own fields; any other interface (a USB bridge) in bridgeChildInfo, leaving
// the bridge's own strings alone. Returns the first failing Identify's code, else SUCCESS.
eReturnValues fill_In_NVMe_Device_Info(tDevice* device);

// The controller's active namespaces (Identify, active namespace list from identifier 0): their
// identifiers in the controller's ascending order into ids, which holds
// NVME_ACTIVE_NAMESPACE_LIST_ENTRIES values, and how many there are into count (0 when the
// Identify fails, whose code is returned).
constexpr uint32_t NVME_ACTIVE_NAMESPACE_LIST_ENTRIES = 1024;
eReturnValues nvme_Get_Active_Namespace_List(tDevice* device, uint32_t* ids, uint32_t* count);

// Model (40 bytes), serial (20) and firmware (8) from Identify Controller data, trimmed of
// surrounding whitespace. The outputs hold 41, 21 and 9 bytes. Does nothing for null data.
void fill_NVMe_Strings_From_Ctrl_Data(const uint8_t* ctrlData, char nvmMN[41], char nvmSN[21], char nvmFwRev[9]);
