#pragma once
// Commands that do not care whether the drive speaks ATA, SCSI or NVMe; each dispatches on the
// device record.
#include "common_public.h"
#include "lba_io.h" // block reads, writes, verifies, cache flushes, zones
#include "return_codes.h"

// Identifies the drive of an opened record (the last step of get_Device) by its interface type.
// BAD_PARAMETER for a null record or an unknown interface type.
eReturnValues fill_Drive_Info_Data(tDevice* device);
