// Printers of the CSMI query bodies (driver, controller, RAID info and features, phys, SATA
// signature, address mapping, connectors), run at the verbosities that dump command data.
#include <cstring>

#include "bit_manip.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "csmi/sata_helper_func.h"
#include "memory_safety.h"
#include "output_sink.h"

namespace
{
// Reads two bytes as a little-endian number whatever the host's byte order or the pointer's
// alignment. The printers use it for version parts and the slot number, which sit at byte offsets
// in a raw body.
uint16_t le16(const uint8_t* p)
{
    return static_cast<uint16_t>(get_Le(p, 2));
}

// A revision is four 16-bit values in a row, eight bytes in all. The bytes 02 00 01 00 00 00 05 00
// print as 2.1.0.5.
void print_Version(const char* label, const uint8_t* revision)
{
    drev_printf("%s%u.%u.%u.%u\n", label, le16(revision), le16(revision + 2), le16(revision + 4), le16(revision + 6));
}

// Serves SAS addresses and SAS LUNs alike: both are eight bytes shown in stored order as one
// hexadecimal number.
void print_Address8(const char* label, const uint8_t* a)
{
    drev_printf("%s%02X%02X%02X%02X%02X%02X%02X%02Xh\n", label, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

// Prints an indented line under a heading that the caller has already written. A value of 6 or
// more has no name and prints nothing, so the heading then stands alone.
void print_Priority(uint8_t priority)
{
    static const char* const NAMES[] = {"Unchanged", "Auto", "Off", "Low", "Medium", "High"};
    if (priority < 6)
    {
        drev_printf("\t\t\t%s\n", NAMES[priority]);
    }
}
} // namespace

// Like the other printers here, this one expects the body after the ioctl header, not the start of
// the buffer. The length argument is part of the common printer signature and is not used, so the
// body must have the full size of its structure.
void print_CSMI_Driver_Info(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Driver Info====\n");
    print_CSMI_Field_Line("\tDriver Name: ", body + csmi::DI_NAME, csmi::DI_NAME_LENGTH);
    // The description field is read with the same length constant as the name.
    print_CSMI_Field_Line("\tDescription: ", body + csmi::DI_DESCRIPTION, csmi::DI_NAME_LENGTH);
    print_Version("\tDriver Version: ", body + csmi::DI_MAJOR);
    drev_printf("\tCSMI Version: %u.%u\n", le16(body + csmi::DI_CSMI_MAJOR), le16(body + csmi::DI_CSMI_MINOR));
    drev_printf("\n");
}

void print_CSMI_Controller_Configuration(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Controller Configuration====\n");
    drev_printf("\tBase IO Address: %08Xh\n", get_Le32(body));
    // The 64-bit address is stored with its low half at offset 4 and its high half at offset 8, so
    // the later half is printed first. A low half of FEB00000h and a high half of 1 give
    // 00000001FEB00000h.
    drev_printf("\tBase Memory Address: %08X%08Xh\n", get_Le32(body + 8), get_Le32(body + 4));
    // One 32-bit value carries two IDs: the low half is the vendor and the high half the
    // subsystem. 00321000h splits into vendor 1000h and subsystem 0032h.
    const uint32_t boardId = get_Le32(body + csmi::CC_BOARD_ID);
    drev_printf("\tBoard ID: %08Xh\n", boardId);
    drev_printf("\t\tVendor ID: %04Xh\n", boardId & 0xFFFF);
    drev_printf("\t\tSubsystem ID: %04Xh\n", boardId >> 16);
    drev_printf("\tSlot Number: ");
    const uint16_t slot = le16(body + csmi::CC_SLOT);
    // All bits set marks a slot the driver does not know, so it must be tested before the value is
    // printed as a number.
    if (slot == 0xFFFF)
    {
        drev_printf("Unknown\n");
    }
    else
    {
        drev_printf("%u\n", slot);
    }
    drev_printf("\tController Class: ");
    if (body[csmi::CC_CLASS] == 5)
    {
        drev_printf("HBA\n");
    }
    else
    {
        drev_printf("Unknown - %u\n", body[csmi::CC_CLASS]);
    }
    drev_printf("\tIO Bus Type: ");
    switch (body[csmi::CC_BUS_TYPE])
    {
    case 3:
        drev_printf("PCI\n");
        break;
    case 4:
        drev_printf("PCMCIA\n");
        break;
    default:
        drev_printf("Unknown - %u\n", body[csmi::CC_BUS_TYPE]);
        break;
    }
    drev_printf("\tBus Address\n");
    // The bus address is read as PCI style bytes, with bus, device and function in consecutive
    // places, whichever bus type was reported above.
    drev_printf("\t\tBus Number: %u\n", body[csmi::CC_BUS_ADDRESS]);
    drev_printf("\t\tDevice Number: %u\n", body[csmi::CC_BUS_ADDRESS + 1]);
    drev_printf("\t\tFunction Number: %u\n", body[csmi::CC_BUS_ADDRESS + 2]);
    print_CSMI_Field_Line("\tSerial Number: ", body + csmi::CC_SERIAL, csmi::CC_SERIAL_LENGTH);
    print_Version("\tController Version: ", body + csmi::CC_CONTROLLER_REVISION);
    print_Version("\tBIOS Version: ", body + csmi::CC_BIOS_REVISION);
    const uint32_t flags = get_Le32(body + csmi::CC_FLAGS);
    drev_printf("\tController Flags (%08Xh):\n", flags);
    static const char* const FLAGS[] = {"SAS HBA", "SAS RAID", "SATA HBA", "SATA RAID", "Smart Array"};
    // The flags are independent bits, so one controller may print several lines: 0Ah has bits 1
    // and 3 set and lists "SAS RAID" and "SATA RAID". Higher bits show up just in the raw value of
    // the heading.
    for (unsigned bit = 0; bit < 5; ++bit)
    {
        if ((flags & (1U << bit)) != 0)
        {
            drev_printf("\t\t%s\n", FLAGS[bit]);
        }
    }
    print_Version("\tRedundant Controller Version: ", body + csmi::CC_REDUNDANT_CONTROLLER_REVISION);
    print_Version("\tRedundant BIOS Version: ", body + csmi::CC_REDUNDANT_BIOS_REVISION);
    drev_printf("\n");
}

void print_CSMI_Controller_Status(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Controller Status====\n");
    static const char* const STATUS[] = {"Good", "Failed", "Offline", "Powered Off"};
    const uint32_t status = get_Le32(body);
    // Status codes start at 1 while the table starts at 0, so code 3 reads STATUS[2], "Offline".
    // The range test comes first and keeps 0 from wrapping around to a huge index.
    drev_printf("\tStatus: %s\n", status >= 1 && status <= 4 ? STATUS[status - 1] : "Unknown");
    // The reason at offset 4 is printed just for status 3, the offline state. Its codes start at
    // 0, so unlike the status they index their table directly.
    if (status == 3)
    {
        static const char* const REASONS[] = {"No Reason", "Initializing", "Backside Bus Degraded",
                                              "Backside Bus Failure"};
        const uint32_t reason = get_Le32(body + 4);
        drev_printf("\tOffline Reason: %s\n", reason < 4 ? REASONS[reason] : "Unknown");
    }
}

void print_CSMI_RAID_Info(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI RAID Info====\n");
    drev_printf("\tNumber of RAID Sets: %u\n", get_Le32(body));
    drev_printf("\tMaximum # of drives per set: %u\n", get_Le32(body + 4));
    // Drivers of the early CSMI revisions fill only the first two values.
    if (is_Empty(body + 8, csmi::RI_BODY_LENGTH - 8))
    {
        return;
    }
    drev_printf("\tMaximum # of RAID Sets: %u\n", get_Le32(body + 8));
    drev_printf("\tMaximum # of RAID Types: %u\n", body[12]);
    // Block counts are 64-bit values stored low half first, at offset 20 with the high half at 24.
    // dwords_To_Uint64 takes the high half as its first argument, hence the reversed offsets. The
    // maximum below follows the same pattern at 28 and 32.
    drev_printf("\tMinimum RAID Set Blocks: %lu\n",
                static_cast<unsigned long>(dwords_To_Uint64(get_Le32(body + 24), get_Le32(body + 20))));
    drev_printf("\tMaximum RAID Set Blocks: %lu\n",
                static_cast<unsigned long>(dwords_To_Uint64(get_Le32(body + 32), get_Le32(body + 28))));
    drev_printf("\tMaximum Physical Drives: %u\n", get_Le32(body + 36));
    drev_printf("\tMaximum Extents: %u\n", get_Le32(body + 40));
    drev_printf("\tMaximum Modules: %u\n", get_Le32(body + 44));
    drev_printf("\tMaximum Transformational Memory: %u\n", get_Le32(body + 48));
    drev_printf("\tChange Count: %u\n", get_Le32(body + 52));
}

void print_CSMI_RAID_Features(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI RAID Features====\n");
    // The first 32 bits say which features exist. Priorities and rules further on in the body are
    // printed just when their feature bit is set, so a value without its feature does not appear.
    const uint32_t features = get_Le32(body);
    drev_printf("\tFeatures:\n");
    if ((features & 0x01) != 0)
    {
        drev_printf("\t\tTransformational\n");
        drev_printf("\t\tDefault Transform Priority:\n");
        // Priorities come in pairs, the default first and the current one after it: bytes 36 and
        // 37 for transformation, 38 and 39 for rebuild, 40 and 41 for the surface scan.
        print_Priority(body[36]);
        drev_printf("\t\tTransform Priority:\n");
        print_Priority(body[37]);
        drev_printf("\t\tRAID Set Transformational Rules:\n");
        const uint32_t rules = get_Le32(body + 44);
        if ((rules & 0x01) != 0)
        {
            drev_printf("\t\t\tAvailable Memory\n");
        }
        if ((rules & 0x02) != 0)
        {
            drev_printf("\t\t\tOverlapped Extents\n");
        }
    }
    if ((features & 0x02) != 0)
    {
        drev_printf("\t\tRebuild\n");
        drev_printf("\t\tDefault Rebuild Priority:\n");
        print_Priority(body[38]);
        drev_printf("\t\tRebuild Priority:\n");
        print_Priority(body[39]);
    }
    if ((features & 0x04) != 0)
    {
        drev_printf("\t\tSplit Mirror\n");
    }
    if ((features & 0x08) != 0)
    {
        drev_printf("\t\tMerge Mirror\n");
    }
    if ((features & 0x10) != 0)
    {
        drev_printf("\t\tLUN Renumber\n");
    }
    if ((features & 0x20) != 0)
    {
        drev_printf("\t\tSurface Scan\n");
        drev_printf("\t\tDefault Surface Scan Priority:\n");
        print_Priority(body[40]);
        drev_printf("\t\tSurface Scan Priority:\n");
        print_Priority(body[41]);
    }
    if ((features & 0x40) != 0)
    {
        drev_printf("\t\tSpares Shared\n");
    }
    drev_printf("\tRAID Type Description(s):\n");
    // The body has room for 24 descriptions of 36 bytes from offset 92 on. The last one starts at
    // 92 + 36 * 23 = 920 and ends before offset 956.
    for (uint32_t n = 0; n < 24; ++n)
    {
        const uint8_t* description = body + 92 + 36 * n;
        // An empty slot is skipped and does not end the loop, so a description after a gap is
        // still printed. The connector list further down works differently and stops at its first
        // empty entry.
        if (is_Empty(description, 36))
        {
            continue;
        }
        drev_printf("\t\tRAID Type: ");
        // This call ends the line, so the stripe size map starts on a new one.
        print_CSMI_RaidType(description[0]);
        drev_printf("Supported Stripe Size Map: %u\n", get_Le32(description + 8));
    }
    drev_printf("\tChange Count: %u\n", get_Le32(body + 1060));
    drev_printf("\tFailure Code: ");
    print_CSMI_RAID_Failure_Code(get_Le32(body + 1064));
}

void print_CSMI_Phy_Info(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Phy Info====\n");
    const uint8_t phys = body[csmi::PI_NUMBER_OF_PHYS];
    drev_printf("\tNumber Of Phys: %u\n", phys);
    static const char* const DISCOVER[] = {"Not Supported", "Not Started", "In Progress", "Complete", "Error"};
    // The count comes from the driver and is printed as reported, but the loop also stops at
    // PI_MAX_PHYS. Without that second limit a large count would lead the reads past the entry
    // table.
    for (uint32_t n = 0; n < phys && n < csmi::PI_MAX_PHYS; ++n)
    {
        const uint8_t* entry = body + csmi::PI_ENTRIES + csmi::PI_ENTRY_LENGTH * n;
        drev_printf("\t----Phy %u----\n", n);
        drev_printf("\t\tIdentify:\n");
        // Each entry holds two identify blocks of the same layout: this one for the phy itself,
        // and the one under "Attached" for what is connected to it. Both go through the same
        // printer.
        print_CSMI_SAS_Identify(entry + csmi::PE_IDENTIFY);
        drev_printf("\t\tPort Identifier: %u\n", entry[csmi::PE_PORT]);
        drev_printf("\t\tNegotiated Link Rate: ");
        print_CSMI_Link_Rate(entry[csmi::PE_NEGOTIATED_RATE]);
        drev_printf("\t\tMinimum Link Rate: ");
        print_CSMI_Link_Rate(entry[csmi::PE_MIN_RATE]);
        drev_printf("\t\tMaximum Link Rate: ");
        print_CSMI_Link_Rate(entry[csmi::PE_MAX_RATE]);
        drev_printf("\t\tPhy Change Count: %u\n", entry[csmi::PE_CHANGE_COUNT]);
        const uint8_t discover = entry[csmi::PE_AUTO_DISCOVER];
        drev_printf("\t\tAuto Discover: %s\n", discover < 5 ? DISCOVER[discover] : "Unknown");
        drev_printf("\t\tPhy Features: ");
        // Zero means no features and is spelled out. A nonzero value without bit 0 prints no name,
        // and the line is then just ended.
        if (entry[csmi::PE_FEATURES] == 0)
        {
            drev_printf("None");
        }
        else if ((entry[csmi::PE_FEATURES] & 0x01) != 0)
        {
            drev_printf("Virtual SMP");
        }
        drev_printf("\n");
        drev_printf("\t\tAttached:\n");
        print_CSMI_SAS_Identify(entry + csmi::PE_ATTACHED);
        drev_printf("\n");
    }
}

void print_CSMI_SATA_Signature(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI SATA Signature====\n");
    drev_printf("\tPhy Identifier: %u\n", body[csmi::SIG_PHY]);
    drev_printf("\tSignature FIS:\n");
    // The signature is a complete FIS, so its decoding is left to the FIS printer, which is given
    // the fixed FIS length.
    print_FIS(body + csmi::SIG_FIS, csmi::FIS_LENGTH);
    drev_printf("\n");
}

void print_CSMI_Get_SCSI_Address(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Get SCSI Address====\n");
    // The address and LUN are what the caller sent with the query, echoed from the body. The host
    // index, path, target and LUN below are the driver's mapping of them.
    print_Address8("\tProvided SAS Address: ", body + csmi::SA_SAS_ADDRESS);
    print_Address8("\tProvided SAS Lun: ", body + csmi::SA_SAS_LUN);
    drev_printf("\tHost Index: %u\n", body[csmi::SA_HOST_INDEX]);
    drev_printf("\tPath ID: %u\n", body[csmi::SA_PATH_ID]);
    drev_printf("\tTarget ID: %u\n", body[csmi::SA_TARGET_ID]);
    drev_printf("\tLUN: %u\n", body[csmi::SA_LUN]);
}

void print_CSMI_Device_Address(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Get Device Address====\n");
    // This is the reverse of the SCSI address query: the first four bytes are the input, and the
    // SAS address and LUN are the answer.
    drev_printf("\tProvided Host Index: %u\n", body[0]);
    drev_printf("\tProvided Path ID: %u\n", body[1]);
    drev_printf("\tProvided Target ID: %u\n", body[2]);
    drev_printf("\tProvided LUN: %u\n", body[3]);
    print_Address8("\tSAS Address: ", body + csmi::DA_SAS_ADDRESS);
    print_Address8("\tSAS Lun: ", body + csmi::DA_SAS_LUN);
}

void print_CSMI_Connector_Info(const uint8_t* body, uint32_t /*bodyLength*/)
{
    drev_printf("\n====CSMI Connector Info====\n");
    for (uint32_t n = 0; n < csmi::CI_MAX_ENTRIES; ++n)
    {
        const uint8_t* entry = body + csmi::CI_ENTRY_LENGTH * n;
        // An entry counts as empty when all its bytes are zero. The body carries no count that
        // this loop reads, so CI_MAX_ENTRIES is the limit when no entry is empty.
        if (is_Empty(entry, csmi::CI_ENTRY_LENGTH))
        {
            break; // the list ends at the first empty entry
        }
        drev_printf("\t----Connector %u----\n", n);
        // An entry starts with the 32-bit pinout, followed by 16 bytes of connector name at offset
        // 4 and the location byte at offset 20.
        print_CSMI_Field_Line("\t\tConnector: ", entry + 4, 16);
        drev_printf("\t\tPinout: \n");
        const uint32_t pinout = get_Le32(entry);
        if (pinout == 0)
        {
            drev_printf("\t\t\tNot Reported\n");
        }
        else
        {
            if ((pinout & 0x01) != 0)
            {
                drev_printf("\t\t\tUnknown\n");
            }
            if ((pinout & 0x02) != 0)
            {
                drev_printf("\t\t\tSFF-8482\n");
            }
            for (unsigned lane = 0; lane < 4; ++lane)
            {
                // Each lane has its own bit from bit 8 upwards, and lanes are printed counting
                // from 1. A pinout of 500h has bits 8 and 10 set and prints lanes 1 and 3. The
                // next loop does the same from bit 16 for the other connector type.
                if ((pinout & (0x100U << lane)) != 0)
                {
                    drev_printf("\t\t\tSFF-8470 - Lane %u\n", lane + 1);
                }
            }
            for (unsigned lane = 0; lane < 4; ++lane)
            {
                if ((pinout & (0x10000U << lane)) != 0)
                {
                    drev_printf("\t\t\tSFF-8484 - Lane %u\n", lane + 1);
                }
            }
            if ((pinout & 0xFFF00000U) != 0)
            {
                // The whole pinout is printed, not just its reserved part: 00100002h gives the
                // SFF-8482 line and then "Reserved - 00100002".
                drev_printf("\t\t\tReserved - %08X\n", pinout);
            }
        }
        drev_printf("\t\tLocation: \n");
        static const char* const LOCATIONS[] = {"Unknown", "Internal",    "External", "Switchable",
                                                "Auto",    "Not Present", "Reserved", "Not Connected"};
        const uint8_t location = entry[20];
        // The location is a mask too: 82h has bits 1 and 7 set and prints "Internal" and "Not
        // Connected". A zero byte leaves the heading without a line below it.
        for (unsigned bit = 0; bit < 8; ++bit)
        {
            if ((location & (1U << bit)) != 0)
            {
                drev_printf("\t\t\t%s\n", LOCATIONS[bit]);
            }
        }
    }
    drev_printf("\n");
}
