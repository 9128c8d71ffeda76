#pragma once
// The native maximum LBA of a drive, and changing or restoring the maximum LBA it reports: ATA
// through ACCESSIBLE MAX ADDRESS or the host protected area, SCSI through the block descriptor
// of MODE SELECT (10). After a successful change the device record's maxLba follows the drive.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// All ones and NOT_SUPPORTED when the drive offers neither AMAC nor HPA.
eReturnValues ata_Get_Native_Max_LBA(tDevice* device, uint64_t* nativeMaxLBA);
// ATA only; other drives NOT_SUPPORTED with all ones.
eReturnValues get_Native_Max_LBA(tDevice* device, uint64_t* nativeMaxLBA);

// newMaxLBA is the new last LBA; with restore the native maximum is set instead.
eReturnValues set_Max_LBA(tDevice* device, uint64_t newMaxLBA, bool reset);
eReturnValues set_Max_LBA_2(tDevice* device, uint64_t newMaxLBA, bool reset, bool changeId);
eReturnValues ata_Set_Max_LBA(tDevice* device, uint64_t newMaxLBA, bool reset);
eReturnValues ata_Set_Max_LBA_2(tDevice* device, uint64_t newMaxLBA, bool reset, bool changeId);
eReturnValues scsi_Set_Max_LBA(tDevice* device, uint64_t newMaxLBA, bool reset);
eReturnValues scsi_Set_Max_LBA_2(tDevice* device, uint64_t newMaxLBA, bool reset, bool changeId);

// Makes every LBA accessible again before an erase: HPA or AMAC, then DCO.
eReturnValues restore_Max_LBA_For_Erase(tDevice* device);

// The last LBA by IDENTIFY DEVICE or READ CAPACITY; 0 on failure.
uint64_t get_ATA_MaxLBA(tDevice* device);
uint64_t get_SCSI_MaxLBA(tDevice* device);
// Whether the SAT layer's capacity agrees with the drive's (always for SCSI and NVMe drives).
bool is_Max_LBA_In_Sync_With_Adapter_Or_Driver(tDevice* device, bool issueReset);
bool is_Change_Identify_String_Supported(tDevice* device);

struct capacityModelDescriptor
{
    uint64_t maxLBA;
    char modelNumber[41];
};
struct capacityModelNumberMapping
{
    uint32_t numberOfDescriptors;
    capacityModelDescriptor descriptor[1]; // numberOfDescriptors entries follow
};
// A new record with room for exactly the entries read, or null.
capacityModelNumberMapping* get_Capacity_Model_Number_Mapping(tDevice* device);
void delete_Capacity_Model_Number_Mapping(capacityModelNumberMapping* capModelMapping);
void print_Capacity_Model_Number_Mapping(capacityModelNumberMapping* capModelMapping);
