// The physical elements of a drive (GET PHYSICAL ELEMENT STATUS, ATA little-endian, SCSI
// big-endian) and their table.
#include "depopulate.h"

#include "ata_cmds_zone.h"
#include <cstdio>

#include "health/health_helpers.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "scsi_cmds_zone.h"
#include "time_utils.h"

namespace
{
// Reads a drive's physical element list and prints it as a table. A caller first asks
// get_Number_Of_Descriptors for the count, allocates that many entries, then has
// get_Physical_Element_Descriptors fill them. Both go through read_Elements, which picks the ATA
// or SCSI command, and through value, which decodes fields in that drive type's byte order.
constexpr uint32_t HEADER_BYTES = 32;
constexpr uint32_t DESCRIPTOR_BYTES = 32;
constexpr uint32_t TRANSFER_UNIT = 512;
constexpr uint64_t NOT_REPORTED = UINT64_MAX;

// Builds the number from its most significant byte down. The bytes 01 02 00 00 give 513 in
// little-endian order and 16908288 in big-endian order. count must not exceed 8, or the top bytes
// are shifted out.
uint64_t value(const uint8_t* bytes, size_t count, bool bigEndian)
{
    uint64_t out = 0;
    for (size_t i = 0; i < count; ++i)
        out = (out << 8) | bytes[bigEndian ? i : count - 1 - i];
    return out;
}

// The buffer's size is the transfer length, so a caller chooses how much of the list it gets by
// sizing the buffer.
eReturnValues read_Elements(tDevice* device, health::commandBuffer& data)
{
    const uint32_t bytes = static_cast<uint32_t>(data.size());
    if (device->driveInfo.driveType == ATA_DRIVE)
        return ata_Get_Physical_Element_Status(device, 0, 0, 0, data.get(), bytes);
    if (device->driveInfo.driveType == SCSI_DRIVE)
        return scsi_Get_Physical_Element_Status(device, 0, bytes, 0, 0, data.get());
    return NOT_SUPPORTED;
}

const char* health_Text(uint8_t health)
{
    // The tests run upwards, so each needs only its upper bound: 150 fails the first three and is
    // found to be at most 207, giving "Over Limit".
    if (health == 0)
        return "Not reported";
    if (health < 100)
        return "In Limit";
    if (health == 100)
        return "At Limit";
    if (health <= 207)
        return "Over Limit";
    if (health <= 250)
        return "Reserved";
    switch (health)
    {
    case 251:
        return "Repopulate Error";
    case 252:
        return "Repopulate in progress";
    case 253:
        return "Depopulate Error";
    case 254:
        return "Depopulate in progress";
    // Only 255 is left at this point.
    default:
        return "Depopulated";
    }
}
} // namespace

// The count is in the first four bytes of the header, so a single 512-byte unit is enough. On
// failure *numberOfDescriptors is not written.
eReturnValues get_Number_Of_Descriptors(tDevice* device, uint32_t* numberOfDescriptors)
{
    if (numberOfDescriptors == nullptr)
        return BAD_PARAMETER;
    health::commandBuffer data(device, TRANSFER_UNIT);
    if (!data.ok())
        return MEMORY_FAILURE;
    if (read_Elements(device, data) != SUCCESS)
        return NOT_SUPPORTED;
    *numberOfDescriptors = static_cast<uint32_t>(value(data.get(), 4, device->driveInfo.driveType == SCSI_DRIVE));
    return SUCCESS;
}

eReturnValues get_Physical_Element_Descriptors(tDevice* device, uint32_t numberOfElementsExpected,
                                               physicalElement* elementList)
{
    if (elementList == nullptr)
        return BAD_PARAMETER;
    // The product is formed in 64 bits because a large count times 32 would wrap in 32 bits.
    // Twenty elements need 672 bytes, which the next step rounds up to 1024.
    uint64_t bytes = static_cast<uint64_t>(numberOfElementsExpected) * DESCRIPTOR_BYTES + HEADER_BYTES;
    bytes = (bytes + TRANSFER_UNIT - 1) / TRANSFER_UNIT * TRANSFER_UNIT;
    // The commands take a 32-bit length, so a larger request is refused before the size is
    // narrowed.
    if (bytes > UINT32_MAX)
        return BAD_PARAMETER;
    health::commandBuffer data(device, static_cast<size_t>(bytes));
    if (!data.ok())
        return MEMORY_FAILURE;
    if (read_Elements(device, data) != SUCCESS)
        return NOT_SUPPORTED;
    const bool big = device->driveInfo.driveType == SCSI_DRIVE;
    // The second header field limits the copy by what this reply says it holds.
    const uint64_t returned = value(data.get() + 4, 4, big);
    uint32_t copied = 0;
    // Stops at the reply's count, the caller's array size or the end of the buffer, whichever
    // comes first. Entries past that point keep what the caller put there, and the number copied
    // is not reported.
    for (uint64_t at = HEADER_BYTES;
         copied < returned && copied < numberOfElementsExpected && at + DESCRIPTOR_BYTES <= data.size();
         at += DESCRIPTOR_BYTES, ++copied)
    {
        const uint8_t* descriptor = data.get() + at;
        physicalElement& element = elementList[copied];
        element.elementIdentifier = static_cast<uint32_t>(value(descriptor + 4, 4, big));
        element.restorationAllowed = (descriptor[13] & 0x01) != 0;
        element.elementType = descriptor[14];
        element.elementHealth = descriptor[15];
        element.associatedCapacity = value(descriptor + 16, 8, big);
    }
    return SUCCESS;
}

void show_Physical_Element_Descriptors(uint32_t numberOfElements, const physicalElement* elementList,
                                       uint64_t depopulateTime)
{
    drev_printf("\nElement Types:\n");
    drev_printf("\t P - physical element\n");
    drev_printf("\t S - storage element\n");
    drev_printf("\nApproximate time to depopulate: ");
    // Zero and all ones both stand for a time the drive did not give.
    if (depopulateTime == 0 || depopulateTime == NOT_REPORTED)
    {
        drev_printf("Not reported.\n");
    }
    else
    {
        uint16_t days = 0;
        uint8_t hours = 0, minutes = 0, seconds = 0;
        convert_Seconds_To_Displayable_Time(depopulateTime, nullptr, &days, &hours, &minutes, &seconds);
        print_Time_To_Screen(nullptr, &days, &hours, &minutes, &seconds);
        drev_printf("\n");
    }
    drev_printf("\nElement #\tType\tHealth\tStatus\t\tAssociated MaxLBA\tRebuild Allowed\n");
    for (int i = 0; i < 82; ++i)
        drev_putchar('-');
    drev_printf("\n");
    // A null list prints the headings and the note without rows.
    for (uint32_t i = 0; elementList != nullptr && i < numberOfElements; ++i)
    {
        const physicalElement& element = elementList[i];
        char capacity[24] = "N/A";
        // All ones keeps the "N/A" text. The largest 64-bit number has 20 digits, so it fits the
        // 24 characters with its terminator.
        if (element.associatedCapacity != NOT_REPORTED)
            snprintf(capacity, sizeof(capacity), "%lu", static_cast<unsigned long>(element.associatedCapacity));
        drev_printf("%9u\t%c  \t%3u \t%-23s\t%s\t%s\n", element.elementIdentifier, element.elementType == 1 ? 'S' : 'P',
                    element.elementHealth, health_Text(element.elementHealth), capacity,
                    element.restorationAllowed ? "Yes" : "No");
    }
    drev_printf("\nNOTE: At least one element must be able to be rebuilt to repopulate and rebuild.\n");
}

// The list must come from new[]. Setting the caller's pointer to null makes a second call
// harmless, since delete[] on null does nothing.
void safe_free_physical_element(physicalElement** elements)
{
    if (elements != nullptr)
    {
        delete[] * elements;
        *elements = nullptr;
    }
}
