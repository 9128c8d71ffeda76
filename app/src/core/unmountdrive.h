#pragma once
// What the destructive operations do before their first write: take the drive for themselves and
// force every file system of it off. Nothing may be written while one is still mounted.
#include "common_public.h"
#include "return_codes.h"

#include <string>

// Locks the device and unmounts its file systems. On SUCCESS the device stays locked for the
// caller to unlock; on any other code it is unlocked again and the code says why.
eReturnValues lock_And_Unmount_Drive(tDevice* device, const std::string& driveName);
