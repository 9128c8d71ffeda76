// Raw-byte packing and names shared by the attribute printers, and the printers' entry.
#include <memory>

#include "bit_manip.h"
#include "health/smart_attribute_names.h"
#include "health/smart_print_internal.h"
#include "output_sink.h"

namespace health
{
// Joins raw bytes first to last, both included, into one number with the byte at last as the
// highest. Bytes 10h 27h at 0 and 1 give 2710h, or 10000. A last below first gives 0. The range is
// not checked against the array, so callers must stay within the raw bytes.
uint64_t raw_Le(const smartAttributeEntry& entry, uint8_t first, uint8_t last)
{
    uint64_t value = 0;
    // The index is signed so that it can drop to -1 and end the loop when first is 0.
    for (int index = last; index >= static_cast<int>(first); --index)
    {
        value = (value << 8) | entry.attribute.rawData[index];
    }
    return value;
}

// Gives the printers a string they can test or print without checking for nullptr.
const char* attribute_Name_Or_Empty(eVornakeFamily family, uint8_t id)
{
    const char* name = smart_Attribute_Name(family, id);
    return name != nullptr ? name : "";
}
} // namespace health

// The checked counterpart of raw_Le for outside callers. A missing entry or a range that
// get_Bytes_To_64 refuses gives UINT64_MAX, which a value of seven raw bytes can't reach.
uint64_t ata_SMART_Raw_Bytes_To_Int(const smartAttributeEntry* entry, uint8_t firstIndex, uint8_t lastIndex)
{
    uint64_t value = 0;
    if (entry == nullptr ||
        !get_Bytes_To_64(entry->attribute.rawData, sizeof(entry->attribute.rawData), firstIndex, lastIndex, &value))
    {
        return UINT64_MAX;
    }
    return value;
}

// Finds the maker family from the device and hands over to the table printer. If either pointer is
// null, nothing is printed; the next two functions behave alike.
void print_Raw_ATA_Attributes(tDevice* device, smartAttributeTable* table)
{
    if (device != nullptr && table != nullptr)
    {
        health::print_Raw_Attributes_Of(is_Vornake_Family(device), *table);
    }
}

void print_Hybrid_ATA_Attributes(tDevice* device, smartAttributeTable* table)
{
    if (device != nullptr && table != nullptr)
    {
        health::print_Hybrid_Attributes_Of(is_Vornake_Family(device), *table);
    }
}

void print_Analyzed_ATA_Attributes(tDevice* device, smartAttributeTable* table)
{
    if (device != nullptr && table != nullptr)
    {
        health::print_Analyzed_Attributes_Of(is_Vornake_Family(device), *table);
    }
}

// Reads the attributes and prints them in the form asked for. An unknown form is noticed only
// after the drive has been read, and gives BAD_PARAMETER with no output.
eReturnValues print_SMART_Attributes(tDevice* device, uint32_t outputForm)
{
    // Held on the heap and freed by the unique_ptr on each way out.
    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    const eReturnValues read = get_SMART_Attributes(device, table.get());
    if (read != SUCCESS)
    {
        if (read == NOT_SUPPORTED)
        {
            drev_printf("Printing SMART attributes is not supported on this drive type at this time\n");
        }
        else
        {
            drev_printf("Error retreiving the logs. \n");
        }
        return read;
    }
    // A successful read is not enough: the three printers below expect the ATA table, so other
    // drive types stop here.
    if (device->driveInfo.driveType != ATA_DRIVE)
    {
        return NOT_SUPPORTED;
    }
    switch (outputForm)
    {
    case SMART_ATTRIBUTES_RAW:
        print_Raw_ATA_Attributes(device, table.get());
        return SUCCESS;
    case SMART_ATTRIBUTES_ANALYZED:
        print_Analyzed_ATA_Attributes(device, table.get());
        return SUCCESS;
    case SMART_ATTRIBUTES_HYBRID:
        print_Hybrid_ATA_Attributes(device, table.get());
        return SUCCESS;
    default:
        return BAD_PARAMETER;
    }
}
