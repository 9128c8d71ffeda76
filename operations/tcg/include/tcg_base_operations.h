#pragma once
// The device-facing steps of the TCG layer: reading the security protocol list and Level 0
// discovery, the support checks, and (below) the session steps. Every request and answer travels
// with security protocol 01h in a 512-byte buffer.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "tcg_types.h"

// ---- Discovery ----
// Security protocol 00h, SP specific 0000h, 512 bytes, parsed into the record (ATA byte order on
// ATA drives). FAILURE when the receive or the parse fails.
eReturnValues read_Supported_Security_Protocols_From_Device(tDevice* device, tcgDeviceRecord* record);
// SUCCESS when protocols 01h and 02h are both listed, else FAILURE; BAD_PARAMETER for null.
eReturnValues check_TCG_Support(const tcgDeviceRecord* record);
eReturnValues check_IEEE_1667_Support(const tcgDeviceRecord* record); // protocol EEh
eReturnValues check_SCSA_Suport(const tcgDeviceRecord* record);       // protocol EBh
// Security protocol 01h, ComID 0001h, 512 bytes, parsed into the record.
eReturnValues perform_Level_0_Discovery(tDevice* device, tcgDeviceRecord* record);
