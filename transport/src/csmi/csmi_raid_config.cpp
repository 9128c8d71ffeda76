// The RAID configuration of one set: its buffer size, its drive entries and its printer.
#include <cstring>

#include "bit_manip.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "memory_safety.h"
#include "output_sink.h"

// Works out how large a buffer one set's configuration needs, how many drive entries fit in a
// given length, and prints a returned configuration as text. The two size functions count from the
// IOCTL header, while the printer starts at the body behind it and gets the body's own length. The
// printer takes its entry limit from that length, so a drive count claimed in the body cannot lead
// it past the end.
uint32_t csmi_RAID_Config_Length(uint32_t maxDrivesPerSet)
{
    // A driver may claim any maximum; no set holds more than the largest drive count, and the
    // product must not wrap.
    const uint32_t drives = maxDrivesPerSet > csmi::MAX_DRIVE_COUNT ? csmi::MAX_DRIVE_COUNT : maxDrivesPerSet;
    return csmi::RC_HEADER_EXTRA + csmi::RD_ENTRY_LENGTH * drives;
}

// Counts whole entries only: a length of start plus two entries and one byte gives 2. The
// comparison comes first because the unsigned subtraction would wrap to a huge count for a buffer
// shorter than its fixed part.
uint32_t csmi_RAID_Config_Entries(uint32_t length)
{
    const uint32_t start = csmi::IOCTL_HEADER_LENGTH + csmi::RC_DRIVES;
    return length > start ? (length - start) / csmi::RD_ENTRY_LENGTH : 0;
}

namespace
{
// Reads a whole entry without checking bounds, so the caller must pass only entries that lie fully
// inside the body. The number n is the position in the list, not the drive index stored in the
// entry.
void print_Drive(const uint8_t* drive, uint32_t n)
{
    drev_printf("\t----RAID Drive %u----\n", n);
    print_CSMI_Field_Line("\t\tModel #: ", drive + csmi::RD_MODEL, csmi::RD_MODEL_LENGTH);
    print_CSMI_Field_Line("\t\tFirmware: ", drive + csmi::RD_FIRMWARE, csmi::RD_FIRMWARE_LENGTH);
    print_CSMI_Field_Line("\t\tSerial #: ", drive + csmi::RD_SERIAL, csmi::RD_SERIAL_LENGTH);
    const uint8_t* a = drive + csmi::RD_SAS_ADDRESS;
    drev_printf("\t\tSAS Address: %02X%02X%02X%02X%02X%02X%02X%02Xh\n", a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    const uint8_t* l = drive + csmi::RD_SAS_LUN;
    drev_printf("\t\tSAS LUN: %02X%02X%02X%02X%02X%02X%02X%02Xh\n", l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
    static const char* const STATUS[] = {"OK", "Rebuilding", "Failed", "Degraded", "Offline", "Queued for Rebuild"};
    const uint8_t status = drive[csmi::RD_STATUS];
    // The limit must stay equal to the number of names in STATUS, since the byte comes from the
    // driver and is used as an index.
    drev_printf("\t\tDrive Status: %s\n", status < 6 ? STATUS[status] : "Unknown");
    drev_printf("\t\tDrive Usage: ");
    switch (drive[csmi::RD_USAGE])
    {
    case 0:
        drev_printf("Not Used\n");
        break;
    case 1:
        drev_printf("Member\n");
        break;
    case 2:
        drev_printf("Spare\n");
        break;
    case 3:
        drev_printf("Spare - Active\n");
        break;
    case 10:
        drev_printf("SRT Cache\n");
        break;
    case 11:
        drev_printf("SRT Data\n");
        break;
    default:
        drev_printf("Unknown - %u\n", drive[csmi::RD_USAGE]);
        break;
    }
    // When everything from the block size to the end of the entry is zero, the fields count as not
    // filled in and are left out, instead of being printed as zeros.
    if (is_Empty(drive + csmi::RD_BLOCK_SIZE, csmi::RD_ENTRY_LENGTH - csmi::RD_BLOCK_SIZE))
    {
        return;
    }
    drev_printf("\t\tBlock Size: %u\n", static_cast<unsigned>(get_Le(drive + csmi::RD_BLOCK_SIZE, 2)));
    drev_printf("\t\tDrive Type: ");
    static const char* const TYPES[] = {"Unknown", "Single Port SAS", "Dual Port SAS", "SATA", "SATA Port Selector"};
    const uint8_t type = drive[csmi::RD_TYPE];
    // Values 0 to 4 index the table and 255 has a name of its own; a 7 prints as "Unknown - 7".
    if (type < 5)
    {
        drev_printf("%s\n", TYPES[type]);
    }
    else if (type == 255)
    {
        drev_printf("Other\n");
    }
    else
    {
        drev_printf("Unknown - %u\n", type);
    }
    drev_printf("\t\tDrive Index: %u\n", get_Le32(drive + csmi::RD_INDEX));
    // The 64-bit count is stored low dword first, so the dword at offset 4 is passed as the upper
    // half.
    drev_printf("\t\tTotal User Blocks: %lu\n",
                static_cast<unsigned long>(dwords_To_Uint64(get_Le32(drive + csmi::RD_TOTAL_BLOCKS + 4),
                                                            get_Le32(drive + csmi::RD_TOTAL_BLOCKS))));
}
} // namespace

void print_CSMI_RAID_Config(const uint8_t* body, uint32_t bodyLength)
{
    // This one test covers the reads of all fixed fields below, which lie in front of RC_DRIVES,
    // and keeps the entry calculation at the end from wrapping.
    if (body == nullptr || bodyLength < csmi::RC_DRIVES)
    {
        return;
    }
    drev_printf("\n====CSMI RAID Configuration====\n");
    drev_printf("\tRAID Set Index: %u\n", get_Le32(body + csmi::RC_INDEX));
    drev_printf("\tCapacity (MB): %u\n", get_Le32(body + 4));
    drev_printf("\tStripe Size (KB): %u\n", get_Le32(body + 8));
    drev_printf("\tRAID Type: ");
    print_CSMI_RaidType(body[csmi::RC_TYPE]);
    // What this byte means depends on the status: a drive index for 1, a percentage for 2 and 5, a
    // plain number for 3. Other states do not print it.
    const uint8_t information = body[csmi::RC_INFORMATION];
    drev_printf("\tStatus: ");
    switch (body[csmi::RC_STATUS])
    {
    case 0:
        drev_printf("OK\n");
        break;
    case 1:
        drev_printf("Degraded\n");
        drev_printf("\tFailed Drive Index: %u\n", information);
        break;
    case 2:
        drev_printf("Rebuilding - %u%%\n", information);
        break;
    case 3:
        drev_printf("Failed - %u\n", information);
        break;
    case 4:
        drev_printf("Offline\n");
        break;
    case 5:
        drev_printf("Transforming - %u%%\n", information);
        break;
    case 6:
        drev_printf("Queued for Rebuild\n");
        break;
    case 7:
        drev_printf("Queued for Transformation\n");
        break;
    default:
        drev_printf("Unknown\n");
        break;
    }
    const uint8_t count = body[csmi::RC_DRIVE_COUNT];
    drev_printf("\tDrive Count: ");
    // Values above the largest drive count are codes, not counts; 0xF5, for example, prints as
    // "Unknown reserved value - F5h".
    if (count <= csmi::MAX_DRIVE_COUNT)
    {
        drev_printf("%u\n", count);
    }
    else if (count == 0xF1)
    {
        drev_printf("Too Big\n");
    }
    else if (count == 0xF2)
    {
        drev_printf("Supressed\n");
    }
    else
    {
        drev_printf("Unknown reserved value - %Xh\n", count);
    }
    if (!is_Empty(body + csmi::RC_DATA_TYPE, csmi::RC_DRIVES - csmi::RC_DATA_TYPE))
    {
        drev_printf("\tFailure Code: ");
        print_CSMI_RAID_Failure_Code(get_Le32(body + csmi::RC_FAILURE_CODE));
        drev_printf("\tChange Count: %u\n", get_Le32(body + csmi::RC_CHANGE_COUNT));
    }
    if (body[csmi::RC_DATA_TYPE] >= 128)
    {
        drev_printf("Unknown data type.\n");
        return;
    }
    // A reserved code must not serve as the loop bound below, where 0xF1 would pass for 241
    // drives.
    if (count > csmi::MAX_DRIVE_COUNT)
    {
        return;
    }
    // The lower of the two limits wins: a count of 8 in a body with room for 3 entries prints 3
    // drives.
    const uint32_t entries = (bodyLength - csmi::RC_DRIVES) / csmi::RD_ENTRY_LENGTH;
    for (uint32_t n = 0; n < entries && n < count; ++n)
    {
        print_Drive(body + csmi::RC_DRIVES + csmi::RD_ENTRY_LENGTH * n, n);
    }
}
