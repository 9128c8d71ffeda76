#pragma once
// Returning a self-encrypting drive to its factory state, which erases its user data
// cryptographically: Revert on the Admin SP after authenticating the chosen authority.
#include "common_public.h"
#include "return_codes.h"
#include "tcg_types.h"

// NOT_SUPPORTED for a drive without TCG (protocols 01h and 02h) and for Enterprise drives;
// FAILURE when discovery, the session, the authentication or the Revert fails; BAD_PARAMETER for
// an authority above 10. SUCCESS only when the drive answered Revert with status 0. When the
// session opened, *lockingNotEnabled (if given) tells whether the Locking feature reported locking
// not enabled. Nothing is printed; no session is left open.
eReturnValues revert(tDevice* device, tcgRevertAuthority authority, const char* credential, bool* lockingNotEnabled);
