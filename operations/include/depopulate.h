#pragma once
// Storage element depopulation and repopulation (ACS-5, SBC-4) of ATA and SCSI drives: support
// and time, the physical elements and their health, the commands, and their progress.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

struct physicalElement
{
    uint32_t elementIdentifier;
    uint32_t elementType; // 1 storage element, else physical element
    uint8_t elementHealth;
    uint64_t associatedCapacity; // all ones: not reported
    bool restorationAllowed;
};

enum eDepopStatus : uint32_t
{
    DEPOP_NOT_IN_PROGRESS = 0,
    DEPOP_IN_PROGRESS = 1,
    DEPOP_REPOP_IN_PROGRESS = 2,
    DEPOP_FAILED = 3,
    DEPOP_REPOP_FAILED = 4,
    DEPOP_INVALID_FIELD = 5,
    DEPOP_MICROCODE_NEEDS_ACTIVATION = 6,
};

// Each writes the approximate time in seconds (all ones: not reported) when given.
bool is_Depopulation_Feature_Supported(tDevice* device, uint64_t* depopulationTime);
bool is_Depopulate_And_Modify_Zones_Supported(tDevice* device, uint64_t* depopulationTime);
bool is_Repopulate_Feature_Supported(tDevice* device, uint64_t* depopulationTime);
eReturnValues get_Number_Of_Descriptors(tDevice* device, uint32_t* numberOfDescriptors);
eReturnValues get_Physical_Element_Descriptors(tDevice* device, uint32_t numberOfElementsExpected,
                                               physicalElement* elementList);
void show_Physical_Element_Descriptors(uint32_t numberOfElements, const physicalElement* elementList,
                                       uint64_t depopulateTime);
// Frees an array of elements and clears the caller's pointer.
void safe_free_physical_element(physicalElement** elements);
