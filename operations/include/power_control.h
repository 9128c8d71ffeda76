#pragma once
// The power state an ATA drive reports (CHECK POWER MODE) and its advanced power management
// setting (IDENTIFY DEVICE words 83, 86 and 91), each taking the caller's device record first.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Power state ----

// What the count of CHECK POWER MODE says; the values never change (records keep them).
enum eATAPowerState : int32_t
{
    ATA_POWER_STATE_UNKNOWN = 0,        // a count the standard does not give
    ATA_POWER_STATE_ACTIVE = 1,         // 40h, 41h: NV Cache power mode
    ATA_POWER_STATE_IDLE = 2,           // 80h-83h: idle, idle_a, idle_b, idle_c
    ATA_POWER_STATE_STANDBY = 3,        // 00h standby_z, 01h standby_y
    ATA_POWER_STATE_ACTIVE_OR_IDLE = 5, // FFh
};

struct ataPowerStateInfo
{
    uint8_t count; // the returned count register, for the finer states (standby_y, idle_a-c)
    eATAPowerState state;
};

eATAPowerState ata_Power_State_From_Count(uint8_t count);

// BAD_PARAMETER for a null record; NOT_SUPPORTED, nothing sent, for a drive other than ATA; else
// the result of CHECK POWER MODE, the record filled only on SUCCESS.
eReturnValues get_ATA_Power_State(tDevice* device, ataPowerStateInfo* info);

// ---- Advanced power management ----

struct ataAPMInfo
{
    bool supported; // word 83 bit 3
    bool enabled;   // word 86 bit 3
    uint8_t level;  // word 91 bits 7:0 (01h least power to FEh most performance); 0 when unsupported
};

// Reads a fresh IDENTIFY DEVICE, which the device record keeps too (so that its other readings,
// the security state for one, are as fresh). BAD_PARAMETER for a null record; NOT_SUPPORTED,
// nothing sent, for a drive other than ATA; else the result of IDENTIFY DEVICE, the record
// filled only on SUCCESS (a drive without APM: all false and 0).
eReturnValues get_ATA_APM_Info(tDevice* device, ataAPMInfo* info);
