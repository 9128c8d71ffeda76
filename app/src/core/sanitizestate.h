#pragma once
// The drive's sanitize state as the drive library reads it. Kept apart from the library's
// sanitize header, whose constants share their names with the application's sanitize kinds.
#include "common_public.h"

#include <cstdint>

struct SanitizeState
{
    eReturnValues query = UNKNOWN; // the result of the read
    uint32_t status = 0;           // a sanitizeProgressStatus value
    double percent = 0.0;

    bool read() const { return query == SUCCESS || query == IN_PROGRESS; }
    bool running() const;
    bool inFailureMode() const;
    bool frozen() const;
    // The drive's record of a sanitize that completed (SCSI keeps none: there nothing running and
    // no failure sensed is the end).
    bool completed(const tDevice* device) const;
};

SanitizeState read_Sanitize_State(tDevice* device);
