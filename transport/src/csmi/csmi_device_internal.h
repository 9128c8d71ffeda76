#pragma once
// Pieces of the CSMI device layer shared by the open, the set-up of an opened drive and the scans.
#include <cstdint>

#include "common_public.h"
#include "csmi/csmi_names.h"
#include "csmi_helper.h"

bool csmi_Controller_Path_Allowed(const char* path);
// The driver name of a Get Driver Info buffer (header included), terminated.
void csmi_Driver_Name(const uint8_t* driverInfo, char name[csmi::DI_NAME_LENGTH + 1]);
// Verbosity of the scans' queries from the scan flags.
uint32_t csmi_Query_Verbosity(uint64_t flags);
// Drive entries to read from a configuration: below the drive count (none for the codes above
// 240), below the driver's maximum and inside the buffer.
uint32_t csmi_Config_Drive_Limit(uint8_t driveCount, uint32_t maxDrives, uint32_t length);
// True when a drive of this configuration is skipped: CSMI 0.82 and later name the data type.
bool csmi_Skip_By_Data_Type(uint16_t csmiMajor, uint16_t csmiMinor, uint8_t dataType);
// The member, spare and SRT usages that make a drive part of a RAID set.
bool csmi_Is_RAID_Drive_Usage(uint8_t usage);
// Whether `text` contains `pattern`; an empty pattern or text never matches.
bool csmi_Text_Contains(const char* text, const char* pattern);

// One phy's attached drive, probed through a record whose CSMI block addresses it.
struct csmiProbeAnswer
{
    bool answered;
    char model[MODEL_NUM_SIZE + 1];
    char serial[SERIAL_NUM_SIZE + 1];
    char vendor[T10_VENDOR_ID_SIZE + 1]; // INQUIRY only
    char product[17];                    // INQUIRY only
    char identification[25];             // INQUIRY vendor and product as sent, trimmed
};
// IDENTIFY DEVICE (ECh) or IDENTIFY PACKET DEVICE (A1h) over STP.
void csmi_Probe_Identify(tDevice* device, uint8_t opcode, csmiProbeAnswer* answer);
// Standard INQUIRY over SSP (vendor and product trimmed).
void csmi_Probe_Inquiry(tDevice* device, csmiProbeAnswer* answer);
// The unit serial number page over SSP, into `serial` (at most 92 characters, terminated).
bool csmi_Probe_Unit_Serial(tDevice* device, char serial[93]);

// A temporary record for probing one phy entry; null when an allocation fails. Released with
// csmi_Free_Probe_Device.
tDevice* csmi_New_Probe_Device(int fd, uint32_t controllerNumber, const uint8_t* phyEntry);
void csmi_Free_Probe_Device(tDevice** device);
// The phy entries of a Get Phy Info buffer (header included).
inline const uint8_t* csmi_Phy_Entry(const uint8_t* phyInfo, uint32_t n)
{
    return phyInfo + csmi::IOCTL_HEADER_LENGTH + csmi::PI_ENTRIES + csmi::PI_ENTRY_LENGTH * n;
}
inline uint8_t csmi_Number_Of_Phys(const uint8_t* phyInfo)
{
    return phyInfo[csmi::IOCTL_HEADER_LENGTH + csmi::PI_NUMBER_OF_PHYS];
}
