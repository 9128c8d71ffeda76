#pragma once
// RevertSP on the Admin SP with the PSID from the drive label: the factory state and the end of
// the user data, for Opal and Enterprise drives alike.
#include "common_public.h"
#include "return_codes.h"

// NOT_SUPPORTED for a drive without TCG or whose RevertSP is not guarded by the PSID's ACE;
// FAILURE when discovery, the session, GetACL, the authentication or RevertSP fails. SUCCESS only
// when the drive answered RevertSP with status 0. Nothing is printed; no session is left open.
eReturnValues revert_SP(tDevice* device, const char* psid);
