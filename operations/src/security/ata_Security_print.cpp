// Console text of the ATA security state, of an erase time estimate and of a password (which
// names the password's kind only, never its bytes).
#include "ata_Security.h"

#include "ata_identify.h"
#include "output_sink.h"
#include "security/ata_Security_internal.h"
#include "time_utils.h"

using namespace ata_security_detail;

namespace
{
// The largest times the two formats express; FFFFh means longer than these.
constexpr uint16_t EXTENDED_FORMAT_MAX_MINUTES = 65532;
// This is 254 units of two minutes, because the 8-bit count 255 is taken to mean "longer". In the
// same way 65532 is 32766 units of the extended format.
constexpr uint16_t NORMAL_FORMAT_MAX_MINUTES = 508;
constexpr uint16_t MANUFACTURER_MASTER_IDENTIFIER = 0xFFFE;
constexpr uint32_t SECONDS_PER_MINUTE = 60;
} // namespace

namespace ata_security_detail
{
// The conversion helper takes seconds, so the minutes are scaled up first and the unwanted fields
// are passed as null. For example, 508 minutes become 30480 seconds and come out as 0 days, 8
// hours and 28 minutes.
void print_Minutes(uint32_t minutes)
{
    uint16_t days = 0;
    uint8_t hours = 0;
    uint8_t mins = 0;
    // The cast comes before the multiplication so that a large 32-bit minute count cannot wrap.
    convert_Seconds_To_Displayable_Time(static_cast<uint64_t>(minutes) * SECONDS_PER_MINUTE, nullptr, &days, &hours,
                                        &mins, nullptr);
    print_Time_To_Screen(nullptr, &days, &hours, &mins, nullptr);
}

const char* true_False(bool value)
{
    return value ? "True" : "False";
}
} // namespace ata_security_detail

// Takes minutes as the state reader stores them, where 0 means the drive gave no time. Every path
// ends the line, so a caller prints only its label first.
void print_ATA_Security_Erase_Time(uint16_t timeMinutes, bool extendedTimeFormat)
{
    if (timeMinutes == 0)
    {
        drev_printf("Not reported\n");
        return;
    }
    uint32_t minutes = timeMinutes;
    if (timeMinutes == ATA_SECURITY_MAX_TIME_EXCEEDED)
    {
        // The marker is no duration, so the format's limit is printed behind a ">". In the normal
        // format that is 508 minutes.
        minutes = extendedTimeFormat ? EXTENDED_FORMAT_MAX_MINUTES : NORMAL_FORMAT_MAX_MINUTES;
        drev_printf(">");
    }
    print_Minutes(minutes);
    drev_printf("\n");
}

// A null record prints nothing, and an unsupported drive gets the heading and one line, so none of
// its other fields are shown.
void print_ATA_Security_Info(const ataSecurityStatus* securityStatus, bool satSecurityProtocolSupported)
{
    if (securityStatus == nullptr)
    {
        return;
    }
    drev_printf("\n====ATA Security Information====\n");
    if (!securityStatus->securitySupported)
    {
        drev_printf("ATA Security is not supported on this device.\n");
        return;
    }
    // The number comes from derive_State and stays 0 in a zeroed record when the flags match none
    // of its cases, such as locked without enabled.
    drev_printf("Security State: %d\n", static_cast<int>(securityStatus->ataSecurityState));
    drev_printf("\tEnabled: %s\n", true_False(securityStatus->securityEnabled));
    drev_printf("\tLocked: %s\n", true_False(securityStatus->securityLocked));
    drev_printf("\tFrozen: %s\n", true_False(securityStatus->securityFrozen));
    drev_printf("\tPassword Attempts Exceeded: %s\n", true_False(securityStatus->securityCountExpired));
    drev_printf("Master Password Capability: %s\n", securityStatus->masterPasswordCapability ? "Maximum" : "High");
    drev_printf("Master Password Identifier: ");
    if (is_ATA_Identify_Word_Valid(securityStatus->masterPasswordIdentifier))
    {
        drev_printf("%u", static_cast<unsigned>(securityStatus->masterPasswordIdentifier));
        if (securityStatus->masterPasswordIdentifier == MANUFACTURER_MASTER_IDENTIFIER)
        {
            drev_printf(" (may be set to manufacture master password)");
        }
        drev_printf("\n");
    }
    else
    {
        drev_printf("Not supported\n");
    }
    drev_printf("Enhanced Erase Time Estimate: ");
    if (securityStatus->enhancedEraseSupported)
    {
        // A drive that supports enhanced erase but gives no time prints "Not reported", which
        // differs from "Not Supported" below.
        print_ATA_Security_Erase_Time(securityStatus->enhancedEraseTimeMinutes, securityStatus->extendedTimeFormat);
    }
    else
    {
        drev_printf("Not Supported\n");
    }
    drev_printf("Security Erase Time Estimate: ");
    print_ATA_Security_Erase_Time(securityStatus->securityEraseTimeMinutes, securityStatus->extendedTimeFormat);
    drev_printf("All user data is encrypted: %s\n", true_False(securityStatus->encryptAll));
    drev_printf("Restricted Sanitize Overrides ATA Security: %s\n",
                true_False(securityStatus->restrictedSanitizeOverridesSecurity));
    drev_printf("SAT security protocol supported: %s\n", true_False(satSecurityProtocolSupported));
}

// Finishes a line the caller has begun. The parameter is a copy, so wiping it leaves the caller's
// password usable for the command that follows.
void print_ATA_Security_Password(ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    if (ataPassword.passwordLength == 0)
    {
        // The kind still follows, so an empty user password prints " (password is empty) (User)".
        drev_printf(" (password is empty)");
    }
    drev_printf("%s\n", ataPassword.passwordType == ATA_PASSWORD_MASTER ? " (Master)" : " (User)");
}
