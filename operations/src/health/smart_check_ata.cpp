// The SMART health check of ATA drives: SMART RETURN STATUS, then the SCT status when the
// registers say nothing, then every attribute against its threshold. A pre-fail attribute at or
// below its threshold trips the drive, an advisory one warns. A drive on a bridge whose ATA
// status stays unknown is asked the SCSI way.
#include <cstdio>
#include <cstring>
#include <memory>

#include "ata_cmds_log.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "smart.h"

using namespace health;

namespace
{
// Attribute values and thresholds count only from 1 to 253; 00h, FEh and FFh are left out of every
// comparison.
constexpr uint8_t FIRST_VALID_ATTRIBUTE_VALUE = 0x01;
constexpr uint8_t LAST_VALID_ATTRIBUTE_VALUE = 0xFD;

// Status from SMART RETURN STATUS: SUCCESS or FAILURE when the registers carry a verdict.
bool return_Status_Verdict(tDevice* device, eReturnValues& status)
{
    // Success here means only that the command went through; the verdict lies in the registers it
    // returned.
    if (ata_SMART_Return_Status(device) != SUCCESS)
    {
        return false;
    }
    // This refers to the device's own record of the last command, so it is judged before another
    // command is sent.
    const ataReturnedRegisters& registers = device->driveInfo.lastAtaRegisters;
    if (registers.lbaMid == ATA_SMART_SIG_MID && registers.lbaHigh == ATA_SMART_SIG_HI)
    {
        status = SUCCESS;
        return true;
    }
    // Both registers have to match one signature pair. With anything else, such as zeros in both,
    // the function returns false with the status untouched, and the caller turns to the SCT
    // status.
    if (registers.lbaMid == ATA_SMART_BAD_SIG_MID && registers.lbaHigh == ATA_SMART_BAD_SIG_HI)
    {
        status = FAILURE;
        return true;
    }
    return false;
}

void set_Message(smartCheckResult* result, const char* text)
{
    // Text that is too long is cut to the buffer with its terminator kept, and the length is
    // counted after the cut.
    snprintf(result->tripMessage, SMART_TRIP_MESSAGE_SIZE, "%s", text);
    result->tripMessageLength = static_cast<uint8_t>(strnlen(result->tripMessage, SMART_TRIP_MESSAGE_SIZE));
}

// The attribute's name into a buffer of its own; empty when it has none or the buffer cannot be had.
std::unique_ptr<char[]> attribute_Name(tDevice* device, uint8_t id)
{
    // The trailing parentheses zero the buffer, so a lookup that writes nothing leaves an empty
    // name.
    std::unique_ptr<char[]> name(new (std::nothrow) char[SMART_ATTRIBUTE_NAME_SIZE]());
    if (name)
    {
        // The lookup takes the address of a pointer, so it gets a copy and the unique_ptr keeps
        // ownership of the buffer.
        char* text = name.get();
        get_Attribute_Name(device, id, &text);
    }
    return name;
}

// "<name> [<id>] <verdict>", or "Attribute <id> <verdict>" for an attribute without a name.
void set_Attribute_Message(tDevice* device, uint8_t id, const char* verdict, smartCheckResult* result)
{
    char message[SMART_TRIP_MESSAGE_SIZE];
    const std::unique_ptr<char[]> name = attribute_Name(device, id);
    // The null test comes first because the name buffer may not have been allocated.
    if (name && name[0] != '\0')
    {
        snprintf(message, sizeof(message), "%s [%u] %s", name.get(), id, verdict);
    }
    else
    {
        snprintf(message, sizeof(message), "Attribute %u %s", id, verdict);
    }
    set_Message(result, message);
}

// Used when the threshold itself forces the trip. The current value is stored for information
// only, and the worst value is not filled in.
void record_Test_Trip(tDevice* device, const smartAttributeEntry& entry, smartCheckResult* result)
{
    const uint8_t id = entry.attribute.attributeNumber;
    result->tripKind = SMART_TRIP_ATA_ATTRIBUTE;
    result->details.ataAttribute.attributeId = id;
    result->details.ataAttribute.currentValue = entry.attribute.nominal;
    result->details.ataAttribute.thresholdValue = entry.threshold.thresholdValue;
    set_Attribute_Message(device, id, "set to test trip!", result);
}

void record_Trip(tDevice* device, const smartAttributeEntry& entry, bool preFail, smartCheckResult* result)
{
    const uint8_t id = entry.attribute.attributeNumber;
    const uint8_t threshold = entry.threshold.thresholdValue;
    // The worst value is named in preference to the current one when it is at or below the
    // threshold. With current 40, worst 30 and threshold 36 the text reads "Worst Ever Value 30
    // below Threshold 36"; with a worst value of 0, which is out of range, it would name the
    // current value.
    const bool worst = is_Attr_In_Valid_Range(entry.attribute.worstEver) && entry.attribute.worstEver <= threshold;
    result->tripKind = SMART_TRIP_ATA_ATTRIBUTE;
    result->details.ataAttribute.attributeId = id;
    result->details.ataAttribute.thresholdValue = threshold;
    result->details.ataAttribute.currentValue = entry.attribute.nominal;
    result->details.ataAttribute.worstValue = entry.attribute.worstEver;
    char verdict[SMART_TRIP_MESSAGE_SIZE];
    snprintf(verdict, sizeof(verdict), "%s %s Value %u below Threshold %u", preFail ? "tripped!" : "is warning!",
             worst ? "Worst Ever" : "Current", worst ? entry.attribute.worstEver : entry.attribute.nominal, threshold);
    set_Attribute_Message(device, id, verdict, result);
}

// A value out of range never trips: 0 against a threshold of 10 is no failure.
bool at_Or_Below(uint8_t value, uint8_t threshold)
{
    return is_Attr_In_Valid_Range(value) && value <= threshold;
}

// Walks the attributes with thresholds in ID order and updates the status.
eReturnValues judge_Attributes(tDevice* device, const smartAttributeTable& table, eReturnValues status,
                               smartCheckResult* result)
{
    // The first pre-fail trip ends the walk, while advisory trips let it go on. The record
    // therefore describes the pre-fail attribute if there is one, else the last advisory one.
    for (const smartAttributeEntry& entry : table.attributes)
    {
        if (!entry.valid || !entry.thresholdValid)
        {
            continue;
        }
        // A FAILURE from the registers or the SCT status outlives attributes that all pass, and so
        // does an earlier warning. UNKNOWN and error codes are replaced.
        if (status != FAILURE && status != IN_PROGRESS)
        {
            // One attribute with a threshold is enough to call a drive healthy.
            status = SUCCESS;
        }
        const uint8_t threshold = entry.threshold.thresholdValue;
        // Tested after the status was raised, so an attribute that cannot fail still counts as
        // evidence of health.
        if (threshold == SMART_THRESHOLD_ALWAYS_PASSING)
        {
            continue;
        }
        // Fails the drive at once, whether the attribute is pre-fail or advisory and whatever its
        // values are.
        if (threshold == SMART_THRESHOLD_ALWAYS_FAILING)
        {
            if (result != nullptr)
            {
                record_Test_Trip(device, entry, result);
            }
            return FAILURE;
        }
        // The threshold must be in range itself; then either the current or the worst value at or
        // below it is enough. Equality trips.
        if (!is_Attr_In_Valid_Range(threshold) ||
            !(at_Or_Below(entry.attribute.nominal, threshold) || at_Or_Below(entry.attribute.worstEver, threshold)))
        {
            continue;
        }
        if (result != nullptr)
        {
            record_Trip(device, entry, entry.preFail, result);
        }
        if (entry.preFail)
        {
            return FAILURE;
        }
        // An advisory attribute must not soften a FAILURE that was already established.
        if (status != FAILURE)
        {
            status = IN_PROGRESS;
        }
    }
    return status;
}
} // namespace

bool is_Attr_In_Valid_Range(uint8_t value)
{
    return value >= FIRST_VALID_ATTRIBUTE_VALUE && value <= LAST_VALID_ATTRIBUTE_VALUE;
}

eReturnValues get_ATA_SMART_Status_From_SCT_Log(tDevice* device)
{
    commandBuffer status(device, ATA_SMART_DATA_BYTES);
    const eReturnValues read = read_SCT_Status(device, status);
    // A failed read hands its own code on, and the caller uses that as the status so far.
    if (read != SUCCESS)
    {
        return read;
    }
    // Only the two defined words give a verdict; any other value stays UNKNOWN and leaves the
    // decision to the attributes.
    switch (le16(&status[SCT_STATUS_SMART_STATUS]))
    {
    case SCT_SMART_STATUS_EXCEEDED:
        return FAILURE;
    case SCT_SMART_STATUS_GOOD:
        return SUCCESS;
    default:
        return UNKNOWN;
    }
}

eReturnValues ata_SMART_Check(tDevice* device, smartCheckResult* result)
{
    // If the table cannot be allocated, the null pointer only drops the attribute step; the status
    // commands still run.
    std::unique_ptr<smartAttributeTable> table(new (std::nothrow) smartAttributeTable());
    bool tableRead = false;
    return ata_SMART_Check_Keeping_Attributes(device, result, table.get(), &tableRead);
}

eReturnValues ata_SMART_Check_Keeping_Attributes(tDevice* device, smartCheckResult* result,
                                                 smartAttributeTable* table, bool* tableRead)
{
    // Cleared before the first return, so the caller never takes an unread table for a filled one.
    if (tableRead != nullptr)
    {
        *tableRead = false;
    }
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_SMART_Enabled(device))
    {
        return NOT_SUPPORTED;
    }
    eReturnValues status = UNKNOWN;
    if (!return_Status_Verdict(device, status))
    {
        status = get_ATA_SMART_Status_From_SCT_Log(device);
    }
    // A missing table or a failed attribute read keeps the status reached so far.
    if (table != nullptr && get_SMART_Attributes(device, table) == SUCCESS)
    {
        if (tableRead != nullptr)
        {
            *tableRead = true;
        }
        status = judge_Attributes(device, *table, status, result);
    }
    // The SCSI way is taken only when ATA gave no verdict and the interface is not IDE. A SUCCESS,
    // warning or FAILURE from the steps above is final.
    if ((status == NOT_SUPPORTED || status == UNKNOWN) && device->driveInfo.interfaceType != IDE_INTERFACE)
    {
        return scsi_SMART_Check(device, result);
    }
    return status;
}
