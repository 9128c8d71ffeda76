/*
 * Turns one health check of an ATA drive into the fixed-size record that the application keeps.
 * The check yields both a verdict and the attribute table; the valid entries are packed into the
 * record's slots, and each slot's status then feeds back into the overall status. Nothing is
 * returned, so a caller learns the outcome from overallStatus and the slots' valid marks.
 */
#pragma once
// The ATA SMART summary of a drive, from the drive library's health check and attribute table.
// Header-only.
#include "utils/smartdata.h"

#include "common_public.h"
#include "smart.h"

#include <cstring>
#include <memory>
#include <new>

class ATASupport
{
  public:
    // Fills the caller's zeroed record: the health verdict, then up to 30 attributes with the
    // lowest IDs, each judged against its threshold; an attribute verdict outranks the drive's own.
    static void generateATASMARTInfo(tDevice* device, _tSMARTData* smart)
    {
        if (device == nullptr || smart == nullptr)
            return;
        // The check's own reading of the attributes is the one shown.
        std::unique_ptr<smartAttributeTable> table(new (std::nothrow) smartAttributeTable());
        bool tableRead = false;
        const int32_t verdict =
            check_Verdict(ata_SMART_Check_Keeping_Attributes(device, nullptr, table.get(), &tableRead));
        // Without a table the slots stay as the caller zeroed them, and the verdict stands alone.
        if (!table || !tableRead)
        {
            smart->overallStatus = verdict;
            return;
        }
        bool failedNow = false;
        bool failedInThePast = false;
        size_t used = 0;
        for (size_t id = 0; id < SMART_ATTRIBUTE_TABLE_ENTRIES && used < SMART_ATA_ATTRIBUTE_SLOTS; ++id)
        {
            const smartAttributeEntry& entry = table->attributes[id];
            if (!entry.valid)
                continue;
            // Slots fill without gaps: valid IDs 1, 5 and 9 land in slots 0, 1 and 2.
            _tSMARTAttributeATA& slot = smart->ataAttributes[used++];
            fill_Slot(device, static_cast<uint8_t>(id), entry, slot);
            failedNow = failedNow || slot.status == SMART_ATTRIBUTE_FAILED;
            failedInThePast = failedInThePast || slot.status == SMART_ATTRIBUTE_FAILED_PAST;
        }
        // A present failure outranks a past one, and either replaces even a good verdict.
        if (failedNow)
            smart->overallStatus = SMART_STATUS_THRESHOLD_NOW;
        else if (failedInThePast)
            smart->overallStatus = SMART_STATUS_THRESHOLD_PAST;
        else
            smart->overallStatus = verdict;
    }

  private:
    static int32_t check_Verdict(eReturnValues check)
    {
        if (check == SUCCESS)
            return SMART_STATUS_GOOD;
        if (check == FAILURE)
            return SMART_STATUS_TRIP;
        // Every result other than pass or fail counts as unknown, not as a failing drive.
        return SMART_STATUS_UNKNOWN;
    }

    static void fill_Slot(tDevice* device, uint8_t id, const smartAttributeEntry& entry, _tSMARTAttributeATA& slot)
    {
        slot.valid = 1;
        slot.attributeId = id;
        slot.flags = entry.attribute.status;
        slot.current = entry.attribute.nominal;
        slot.worst = entry.attribute.worstEver;
        std::memcpy(slot.rawValue, entry.attribute.rawData, sizeof(slot.rawValue));
        slot.threshold = entry.threshold.thresholdValue;
        slot.thresholdValid = entry.thresholdValid ? 1 : 0;
        char name[SMART_ATTRIBUTE_NAME_SIZE] = {};
        char* namePointer = name;
        get_Attribute_Name(device, id, &namePointer);
        // At most size minus one bytes are copied, so the terminator comes from the zeroed record.
        std::memcpy(slot.name, name, strnlen(name, SMART_SLOT_NAME_SIZE - 1));
        // The order matters: current is tested before worst. With threshold 36, current 30 is
        // FAILED, while current 100 with worst 30 is FAILED_PAST. A threshold of 0 never fails.
        if (!entry.thresholdValid)
            slot.status = SMART_ATTRIBUTE_NO_THRESHOLD;
        else if (slot.threshold != 0 && slot.current <= slot.threshold)
            slot.status = SMART_ATTRIBUTE_FAILED;
        else if (slot.threshold != 0 && slot.worst <= slot.threshold)
            slot.status = SMART_ATTRIBUTE_FAILED_PAST;
        else
            slot.status = SMART_ATTRIBUTE_OK;
    }
};
