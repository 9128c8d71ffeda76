// Event texts and name tables.
#include "eventtexts.h"

#include "utils/drivestates.h"
#include "utils/smartdata.h"

#include <QCoreApplication>

// Supplies the English texts of an event and turns numeric drive states into words. An event is
// stored with these English texts, and translateEvent later uses the stored text as the lookup
// key, so a text and its translation are tied together by the exact English wording.
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged; the
// lookup itself happens in event_Tr. The name functions return pointers to string literals, which
// the caller must not free. utf8_Cut_Length serves the store_Utf8 templates, which fit such texts
// into the fixed fields of an event.
const char* const SECURITY_LONG_FORMAT = "Device security state has changed from %1 to %2.";
const char* const SECURITY_LOCKED_ADVICE = "Use the unlock operation to gain access to data.";
// The attempt counter texts are stored whole and looked up whole, so changing one character here
// loses its translation until the translation files are changed too. Events stored with the former
// wording then show in English.
const char* const COUNTER_EXCEEDED_DESCRIPTION =
    QT_TRANSLATE_NOOP("RegisterEvent", "Device password Attempt Counter has exceeded.");
const char* const COUNTER_EXCEEDED_LONG = QT_TRANSLATE_NOOP(
    "RegisterEvent",
    "The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using "
    "recovery password to unlock the drive, make sure the drive master password capability bit is set properly to "
    "accept the recovery password.");
const char* const COUNTER_EXCEEDED_ADVICE = "Power cycle the disk and try to unlock again.";
const char* const COUNTER_RESET_DESCRIPTION =
    QT_TRANSLATE_NOOP("RegisterEvent", "Device password Attempt Counter has been reset.");
const char* const COUNTER_RESET_LONG = QT_TRANSLATE_NOOP(
    "RegisterEvent", "The password lock has been cleared. The user or recovery password may now be used.");
const char* const APM_DISABLED_DESCRIPTION = QT_TRANSLATE_NOOP("RegisterEvent", "APM is disabled.");
const char* const APM_ENABLED_DESCRIPTION = QT_TRANSLATE_NOOP("RegisterEvent", "APM is enabled.");
const char* const DEVICE_ADDED_DESCRIPTION = QT_TRANSLATE_NOOP("RegisterEvent", "Device Added");
const char* const DEVICE_REMOVED_DESCRIPTION = QT_TRANSLATE_NOOP("RegisterEvent", "Device Removed");
// The PHRASE_ texts are fragments without outer blanks or a full stop. translateEvent adds the
// blanks, the names and the quotes, so a blank added here would appear twice.
const char* const PHRASE_POWER_CHANGED = QT_TRANSLATE_NOOP("RegisterEvent", "Device power state has changed to");
const char* const PHRASE_SECURITY_CHANGED = QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to");
const char* const PHRASE_FROM = QT_TRANSLATE_NOOP("RegisterEvent", "from");
const char* const PHRASE_CURRENT_APM_LEVEL = QT_TRANSLATE_NOOP("RegisterEvent", "Current APM Level is");
const char* const PHRASE_APM_LEVEL_CHANGED = QT_TRANSLATE_NOOP("RegisterEvent", "APM Level has changed to");

namespace
{
// The advice lines after the first begin with 32 blanks, a continuation line with 35.
#define ADVICE_INDENT "                                "
// Three blanks more than ADVICE_INDENT, the width of "2. ", so a wrapped line starts under the
// words of its item and not under its number.
#define CONTINUATION_INDENT "                                   "
// A macro and not a constant, because only literals can be joined with their neighbours at compile
// time. It carries no item number: it is item 2 in one list below and item 3 in the other.
#define ADVICE_REPLACE                                                                                                 \
    "If the SMART error is uncorrectable, need to replace the disk soon. Before replacing the disk, create a set of "  \
    "recovery disks,\n" CONTINUATION_INDENT "and then back up your personal files to an external storage device, "     \
    "such as a USB drive, recordable discs, or another hard drive."
#define ADVICE_VIEW "View the disk's SMART attributes  to determine if an attribute is in the failed state. "

const char* const SMART_TRIP_ADVICE = "1. " ADVICE_VIEW "\n" ADVICE_INDENT "2. " ADVICE_REPLACE;
const char* const SMART_UNKNOWN_ADVICE = "1. This may be an indication of a drive failure. \n" ADVICE_INDENT
                                         "2. " ADVICE_VIEW "\n" ADVICE_INDENT "3. " ADVICE_REPLACE;
} // namespace

// Gives the short name that is stored in an event and later looked up by itself in translateEvent.
// A value outside the listed states gives "Unknown", never null, so the caller can build a
// sentence from the result unchecked.
const char* power_State_Name(int32_t state)
{
    switch (state)
    {
    case POWER_STATE_ACTIVE:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Active");
    case POWER_STATE_IDLE:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Idle");
    case POWER_STATE_STANDBY:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Standby");
    case POWER_STATE_SLEEP:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Sleep");
    case POWER_STATE_ACTIVE_OR_IDLE:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Active Or Idle");
    default:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Unknown");
    }
}

// Chosen by the new state alone; the state the drive came from plays no part. Each text is a
// complete marked literal, because translateEvent looks up the stored long description as a whole.
const char* power_State_Explanation(int32_t newState)
{
    switch (newState)
    {
    case POWER_STATE_ACTIVE:
        return QT_TRANSLATE_NOOP("RegisterEvent",
                                 "The power management state changed to Active. The disk was in a power "
                                 "saving mode and now it is consuming the full power.");
    case POWER_STATE_IDLE:
        return QT_TRANSLATE_NOOP("RegisterEvent",
                                 "The power management state changed to Idle. The disk has entered a "
                                 "power saving mode. Any access will bring the drive back to the Active state.");
    case POWER_STATE_STANDBY:
        return QT_TRANSLATE_NOOP("RegisterEvent",
                                 "The power management state changed to Standby. The disk has entered a "
                                 "power saving mode. Any access will bring the drive back to the Active state.");
    case POWER_STATE_SLEEP:
        return QT_TRANSLATE_NOOP("RegisterEvent",
                                 "The operating system has sent a command to put the disk in a power saving mode.");
    case POWER_STATE_ACTIVE_OR_IDLE:
        return QT_TRANSLATE_NOOP("RegisterEvent",
                                 "The operating system has sent a command to bring the disk out of power saving.");
    default:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Something has prevent this program from reading the power state.");
    }
}

// The case numbers are the n of SECn. 0 and 3 have no case and give "Unknown", like any other
// number not listed.
const char* security_State_Text(int32_t state)
{
    switch (state)
    {
    case 1:
        return QT_TRANSLATE_NOOP("RegisterEvent", "SEC1 - security disabled, not locked, not frozen");
    case 2:
        return QT_TRANSLATE_NOOP("RegisterEvent", "SEC2 - security disabled, not locked, frozen");
    case 4:
        return QT_TRANSLATE_NOOP("RegisterEvent", "SEC4 - security enabled, locked, not frozen");
    case 5:
        return QT_TRANSLATE_NOOP("RegisterEvent", "SEC5 - security enabled, not locked, not frozen");
    case 6:
        return QT_TRANSLATE_NOOP("RegisterEvent", "SEC6 - security enabled, not locked, frozen");
    default:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Unknown");
    }
}

// One full sentence for each state instead of a pattern with a number put in, since the stored
// description is looked up as one key. The cases must stay the same as those of
// security_State_Text: a state added in only one of them would be named in one text of the event
// and unknown in the other.
const char* security_State_Description(int32_t newState)
{
    switch (newState)
    {
    case 1:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to SEC1.");
    case 2:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to SEC2.");
    case 4:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to SEC4.");
    case 5:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to SEC5.");
    case 6:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to SEC6.");
    default:
        return QT_TRANSLATE_NOOP("RegisterEvent", "Device security state has changed to Unknown.");
    }
}

// The order of the tests makes the ranges. The single values 0, 255, 1 and 128 are taken out
// before the range test that would otherwise include them, so "<= 127" means 2 to 127 and "<= 253"
// means 129 to 253. Level 100 is thus intermediate with Standby, level 200 intermediate without
// it.
const char* apm_Level_Text(uint32_t level)
{
    if (level == 0 || level == 255)
        return QT_TRANSLATE_NOOP("RegisterEvent", "Reserved");
    if (level == 1)
        return QT_TRANSLATE_NOOP("RegisterEvent", "Minimum power consumption with Standby");
    if (level <= 127)
        return QT_TRANSLATE_NOOP("RegisterEvent", "Intermediate power management levels with Standby");
    if (level == 128)
        return QT_TRANSLATE_NOOP("RegisterEvent", "Minimum power consumption without Standby");
    if (level <= 253)
        return QT_TRANSLATE_NOOP("RegisterEvent", "Intermediate power management levels without Standby");
    if (level == 254)
        return QT_TRANSLATE_NOOP("RegisterEvent", "Maximum performance");
    // Reached only by values above 255, which the 32-bit parameter allows.
    return QT_TRANSLATE_NOOP("RegisterEvent", "Unknown");
}

// Returns the three texts together so that they cannot come from different statuses. A null
// recommendedAction is allowed: store_Utf8 then leaves the field zero.
SmartEventTexts smart_Event_Texts(int32_t overallStatus)
{
    switch (overallStatus)
    {
    case SMART_STATUS_THRESHOLD_PAST:
        return {QT_TRANSLATE_NOOP("RegisterEvent",
                                  "SMART overall-health assessment test result PASSED, but at least one "
                                  "of the SMART attributes breached the threshold in the past."),
                QT_TRANSLATE_NOOP("RegisterEvent",
                                  "The disk is operating correctly now. Log shows a previous error condition."),
                nullptr};
    case SMART_STATUS_TRIP:
        return {QT_TRANSLATE_NOOP("RegisterEvent",
                                  "SMART overall-health assessment test result FAILED, Disk failure is expected soon."),
                QT_TRANSLATE_NOOP("RegisterEvent",
                                  "The disk has detected a hardware condition that may cause the disk to fail soon."),
                SMART_TRIP_ADVICE};
    case SMART_STATUS_THRESHOLD_NOW:
        return {
            QT_TRANSLATE_NOOP("RegisterEvent", "SMART overall-health assessment test result FAILED as at least one of "
                                               "the SMART attributes breached the threshold."),
            QT_TRANSLATE_NOOP("RegisterEvent",
                              "The disk has detected a hardware condition that is out of operating range."),
            "Select the device from the summary page and use the SMART tab to determine the attribute out of range."};
    // A good status would land here too and be described as unknown, so the caller has to leave it
    // out first, as generateSMARTEvent does.
    default:
        return {QT_TRANSLATE_NOOP("RegisterEvent", "SMART overall-health status is Unknown."),
                QT_TRANSLATE_NOOP("RegisterEvent", "Unable to read the disk status."), SMART_UNKNOWN_ADVICE};
    }
}

// The text must equal a marked literal exactly. A text that was cut to fit its field no longer
// matches and comes back as the cut English text.
QString event_Tr(const char* english)
{
    return QCoreApplication::translate(EVENT_CONTEXT, english);
}

// Gives a byte count and not a character count, and adds no terminator: store_Utf8 passes its
// field size less one as the limit, and its zeroed field supplies the end.
size_t utf8_Cut_Length(const char* text, size_t length, size_t limit)
{
    if (text == nullptr)
        return 0;
    if (length <= limit)
        return length;
    // Here limit is less than length, so text[cut] is a byte of the text. With the bytes 61 C3 A9
    // and a limit of 2, text[2] is the continuation byte A9, cut goes back to 1, text[1] is the
    // lead byte C3, and only the 61 is kept. The test for cut > 0 ends the loop when no character
    // start is found.
    size_t cut = limit;
    // Back off continuation bytes (10xxxxxx), so the byte after the cut starts a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}
