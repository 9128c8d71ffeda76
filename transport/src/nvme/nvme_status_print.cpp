// The verbose console form of an NVMe command and of its completion, with the status names.
#include "nvme_helper.h"

#include <cinttypes>

#include "output_sink.h"

namespace
{
// Turns a command context into console text, with one form for the submission and one for the
// completion. Both print functions only read the context, and a null context prints nothing. For a
// completion, dword 3 is split into its fields by get_NVMe_Status_Fields_From_DWord; a switch then
// names the status type, and a linear search of one constant table names the code. A value without
// a name comes out as Unknown next to its hexadecimal number, so the raw status can still be read.
struct statusName
{
    // Three bits wide in the completion, so 0 to 7 can arrive; the table has rows for 0 to 3.
    uint8_t statusCodeType;
    // Means something only together with the type: 80h is LBA Out of Range under type 0,
    // Conflicting Attributes under type 1 and Write Fault under type 2.
    uint8_t statusCode;
    const char* text;
};

// Each type and code pair must appear once, because the search stops at the first match and a
// second row would never be printed. Row order is otherwise free. Codes left out, such as 17h
// under types 0 and 1, print as Unknown. A row added here changes the printed text alone, since
// check_NVMe_Status works from its own tables.
const statusName STATUS_NAMES[] = {
    {0, 0x00, "Success"},
    {0, 0x01, "Invalid Command Opcode"},
    {0, 0x02, "Invalid Field in Command"},
    {0, 0x03, "Command ID Conflict"},
    {0, 0x04, "Data Transfer Error"},
    {0, 0x05, "Commands Aborted due to Power Less Notification"},
    {0, 0x06, "Internal Error"},
    {0, 0x07, "Command Abort Requested"},
    {0, 0x08, "Command Aborted due to SQ Deletion"},
    {0, 0x09, "Command Aborted due to Failed Fused Command"},
    {0, 0x0A, "Command Aborted due to Missing Fused Command"},
    {0, 0x0B, "Invalid Namespace or Format"},
    {0, 0x0C, "Command Sequence Error"},
    {0, 0x0D, "Invalid SGL Segment Descriptor"},
    {0, 0x0E, "Invalid Number of SGL Descriptors"},
    {0, 0x0F, "Data SGL Length Invalid"},
    {0, 0x10, "Metadata SGL Length Invalid"},
    {0, 0x11, "SGL Descriptor Type Invalid"},
    {0, 0x12, "Invalid Use of Controller Memory Buffer"},
    {0, 0x13, "PRP Offset Invalid"},
    {0, 0x14, "Atomic Write Unit Exceeded"},
    {0, 0x15, "Operation Denied"},
    {0, 0x16, "SGL Offset Invalid"},
    {0, 0x18, "Host Identifier Inconsistent Format"},
    {0, 0x19, "Keep Alive Timeout Expired"},
    {0, 0x1A, "Keel Alive Timeout Invalid"},
    {0, 0x1B, "Command Aborted due to Preempt and Abort"},
    {0, 0x1C, "Sanitize Failed"},
    {0, 0x1D, "Sanitize In Progress"},
    {0, 0x1E, "SGL Data Block Granularity Invalid"},
    {0, 0x1F, "Command Not Supported for Queue in CMB"},
    {0, 0x20, "Namespace is Write Protected"},
    {0, 0x21, "Command Interrupted"},
    {0, 0x22, "Transient Transport Error"},
    {0, 0x23, "Command Prohibited by Command and Feature Lockdown"},
    {0, 0x24, "Admin Command Media Not Ready"},
    {0, 0x80, "LBA Out of Range"},
    {0, 0x81, "Capacity Exceeded"},
    {0, 0x82, "Namespace Not Ready"},
    {0, 0x83, "Reservation Conflict"},
    {0, 0x84, "Format In Progress"},
    {0, 0x85, "Invalid Value Size"},
    {0, 0x86, "Invalid Key Size"},
    {0, 0x87, "KV Key Does Not Exist"},
    {0, 0x88, "Unrecovered Error"},
    {0, 0x89, "Key Exists"},

    {1, 0x00, "Completion Queue Invalid"},
    {1, 0x01, "Invalid Queue Identifier"},
    {1, 0x02, "Invalid Queue Size"},
    {1, 0x03, "Aborted Command Limit Exceeded"},
    {1, 0x05, "Asynchronous Event Request Limit Exceeded"},
    {1, 0x06, "Invalid Firmware Slot"},
    {1, 0x07, "Invalid Firmware Image"},
    {1, 0x08, "Invalid Interrupt Vector"},
    {1, 0x09, "Invalid Log Page"},
    {1, 0x0A, "Invalid Format"},
    {1, 0x0B, "Firmware Activation Requires Conventional Reset"},
    {1, 0x0C, "Invalid Queue Deletion"},
    {1, 0x0D, "Feature Identifier Not Savable"},
    {1, 0x0E, "Feature Not Changeable"},
    {1, 0x0F, "Feature Not Namespace Specific"},
    {1, 0x10, "Firmware Activation Requires NVM Subsystem Reset"},
    {1, 0x11, "Firmware Activation Requires Controller Level Reset"},
    {1, 0x12, "Firmware Activation Requires Maximum Time Violation"},
    {1, 0x13, "Firmware Activation Prohibited"},
    {1, 0x14, "Overlapping Range"},
    {1, 0x15, "Namespace Insufficient Capacity"},
    {1, 0x16, "Namespace Identifier Unavailable"},
    {1, 0x18, "Namespace Already Attached"},
    {1, 0x19, "Namespace Is Private"},
    {1, 0x1A, "Namespace Not Attached"},
    {1, 0x1B, "Thin Provisioning Not Supported"},
    {1, 0x1C, "Controller List Invalid"},
    {1, 0x1D, "Device Self-test In Progress"},
    {1, 0x1E, "Boot Partition Write Prohibited"},
    {1, 0x1F, "Invalid Controller Identifier"},
    {1, 0x20, "Invalid Secondary Controller State"},
    {1, 0x21, "Invalid Number of Controller Resources"},
    {1, 0x22, "Invalid Resource Identifier"},
    {1, 0x23, "Sanitize Prohibited While Persistent Memory Region is Enabled"},
    {1, 0x24, "ANA Group Identifier Invalid"},
    {1, 0x25, "ANA Attach Failed"},
    {1, 0x26, "Unsufficient Capacity"},
    {1, 0x27, "Namespace Attachment Limit Exceeded"},
    {1, 0x28, "Prohibition of Command Execution Not Supported"},
    {1, 0x29, "I/O Command Set Not Supported"},
    {1, 0x2A, "I/O Command Set Not Enabled"},
    {1, 0x2B, "I/O Command Set Combination Rejected"},
    {1, 0x2C, "Invalid I/O Command Set"},
    {1, 0x2D, "Identifier Unavailable"},
    {1, 0x80, "Conflicting Attributes"},
    {1, 0x81, "Invalid Protection Information"},
    {1, 0x82, "Attempted Write to Read Only Range"},
    {1, 0x83, "Command Size Limit Exceeded"},
    {1, 0xB8, "Zoned Boundary Error"},
    {1, 0xB9, "Zone is Full"},
    {1, 0xBA, "Zone is Read-Only"},
    {1, 0xBB, "Zone is Offline"},
    {1, 0xBC, "Zone Invalid Write"},
    {1, 0xBD, "Too Many Active Zones"},
    {1, 0xBE, "Too Many Open Zones"},
    {1, 0xBF, "Invalid Zone State Transition"},

    {2, 0x80, "Write Fault"},
    {2, 0x81, "Unrecovered Read Error"},
    {2, 0x82, "End-to-end Guard Check Error"},
    {2, 0x83, "End-to-end Application Tag Check Error"},
    {2, 0x84, "End-to-end Reference Tag Check Error"},
    {2, 0x85, "Compare Failure"},
    {2, 0x86, "Access Denied"},
    {2, 0x87, "Deallocated or Unwritten Logical Block"},
    {2, 0x88, "End-To-End Storage Tag Check Error"},

    {3, 0x00, "Internal Path Error"},
    {3, 0x01, "Asymmetric Access Persistent Loss"},
    {3, 0x02, "Asymmetric Access Inaccessible"},
    {3, 0x03, "Asymmetric Access Transition"},
    {3, 0x60, "Controller Pathing Error"},
    {3, 0x70, "Host Pathing Error"},
    {3, 0x71, "Command Aborted By Host"},
};

// Types 4 to 6 have no case and share the default text. Every path returns a literal, so the
// caller can pass the result straight to %s.
const char* status_Code_Type_Text(uint8_t statusCodeType)
{
    switch (statusCodeType)
    {
    case 0:
        return "Generic Status";
    case 1:
        return "Command Specific Status";
    case 2:
        return "Media And Data Integrity Errors";
    case 3:
        return "Path Related Status Errors";
    // Type 7 gets a heading but has no rows in STATUS_NAMES, so its codes are shown as Unknown
    // with the raw number beside them.
    case 7:
        return "Vendor Specific";
    default:
        return "Unknown";
    }
}

const char* status_Code_Text(uint8_t statusCodeType, uint8_t statusCode)
{
    for (const statusName& name : STATUS_NAMES)
    {
        if (name.statusCodeType == statusCodeType && name.statusCode == statusCode)
        {
            return name.text;
        }
    }
    // Reached once the whole table was searched; returning a literal and not null keeps the
    // caller's %s valid.
    return "Unknown";
}

// Separates a dword that is zero from one the operating system did not pass up, which is why the
// flag is tested and not the value. The label brings its own indentation and separator.
void print_Optional_Dword(const char* label, bool valid, uint32_t value)
{
    if (valid)
    {
        drev_printf("%s%" PRIX32 "h\n", label, value);
    }
    else
    {
        drev_printf("%sUnavailable from OS\n", label);
    }
}
} // namespace

// Dwords 0 to 9 are printed in a layout that depends on the command set, dwords 10 to 15 in the
// same way for every set. The completion is not read, so this can run before the command is
// issued.
void print_NVMe_Cmd_Verbose(const nvmeCommandContext* cmdCtx)
{
    if (cmdCtx == nullptr)
    {
        return;
    }
    drev_printf("Sending NVM Command:\n");
    // Stays in place for a command set that is neither admin nor NVM; the same case selects the
    // raw dump further down.
    const char* type = "Unknown";
    if (cmdCtx->commandSet == NVME_ADMIN_COMMAND_SET)
    {
        type = "Admin";
    }
    else if (cmdCtx->commandSet == NVME_NVM_COMMAND_SET)
    {
        type = "NVM";
    }
    drev_printf("\tType: %s\n", type);
    const char* direction = "Unknown";
    switch (cmdCtx->direction)
    {
    case XFER_NO_DATA:
        direction = "No Data";
        break;
    case XFER_DATA_IN:
        direction = "Data In";
        break;
    case XFER_DATA_OUT:
        direction = "Data Out";
        break;
    default:
        break;
    }
    drev_printf("\tData Direction: %s\n", direction);
    drev_printf("Data Length: %" PRIu32 "\n", cmdCtx->dataLength);
    drev_printf("Command Bytes:\n");
    const nvmeSubmissionEntry& entry = cmdCtx->submissionEntry;
    // The admin view has a metadata length and one data pointer, the NVM view a command identifier
    // and two data pointers, so the branch must follow commandSet or values would appear under the
    // wrong labels.
    if (cmdCtx->commandSet == NVME_ADMIN_COMMAND_SET)
    {
        drev_printf("\tOpcode (CDW0) = %u\n", entry.admin.opcode);
        drev_printf("\tFlags (CDW0) = %u\n", entry.admin.flags);
        drev_printf("\tReserved (CDW0) = %u\n", entry.admin.reserved);
        drev_printf("\tNSID = %" PRIX32 "h\n", entry.admin.nsid);
        drev_printf("\tCDW2 = %08" PRIX32 "h\n", entry.admin.cdw2);
        drev_printf("\tCDW3 = %08" PRIX32 "h\n", entry.admin.cdw3);
        drev_printf("\tMetadata Ptr = %" PRIX64 "h\n", entry.admin.metadataPointer);
        drev_printf("\tMetadata Length = %" PRIu32 "\n", entry.admin.metadataLength);
        drev_printf("\tData Ptr = %" PRIX64 "h\n", entry.admin.dataPointer);
    }
    else if (cmdCtx->commandSet == NVME_NVM_COMMAND_SET)
    {
        drev_printf("\tOpcode (CDW0) = %u\n", entry.nvm.opcode);
        drev_printf("\tFlags (CDW0) = %u\n", entry.nvm.flags);
        drev_printf("\tCommand ID (CDW0) = %u\n", entry.nvm.commandIdentifier);
        drev_printf("\tNSID = %" PRIX32 "h\n", entry.nvm.nsid);
        drev_printf("\tCDW2 = %08" PRIX32 "h\n", entry.nvm.cdw2);
        drev_printf("\tCDW3 = %08" PRIX32 "h\n", entry.nvm.cdw3);
        drev_printf("\tMetadata Ptr (CDW4 & 5) = %" PRIX64 "h\n", entry.nvm.metadataPointer);
        drev_printf("\tData Pointer (CDW6 & 7) = %" PRIX64 "h\n", entry.nvm.dataPointer);
        drev_printf("\tData Pointer (CDW8 & 9) = %" PRIX64 "h\n", entry.nvm.dataPointer2);
    }
    else
    {
        // Without a known layout the first ten dwords are printed by number; with the loop below
        // that gives all 16 dwords of the 64-byte submission entry.
        for (unsigned dword = 0; dword < 10; ++dword)
        {
            // The second space lines the one-digit numbers up with 10 to 15.
            drev_printf("\tCDW%u  = %08" PRIX32 "h\n", dword, entry.raw[dword]);
        }
    }
    // What these dwords mean depends on the opcode, so they are numbered and not named.
    for (unsigned dword = 10; dword < 16; ++dword)
    {
        drev_printf("\tCDW%u = %08" PRIX32 "h\n", dword, entry.raw[dword]);
    }
    drev_printf("\n");
}

// Each completion dword has its own valid flag, so a system that returns only some of them still
// gets those printed.
void print_NVMe_Cmd_Result_Verbose(const nvmeCommandContext* cmdCtx)
{
    if (cmdCtx == nullptr)
    {
        return;
    }
    const nvmeCommandCompletion& completion = cmdCtx->completion;
    drev_printf("NVM Command Completion:\n");
    print_Optional_Dword("\tCommand Specific (DW0): ", completion.dw0Valid, completion.dw0);
    print_Optional_Dword("\tReserved (DW1): ", completion.dw1Valid, completion.dw1);
    print_Optional_Dword("\tSQ ID & SQ Head Ptr (DW2): ", completion.dw2Valid, completion.dw2);
    print_Optional_Dword("\tStatus & CID (DW3): ", completion.dw3Valid, completion.dw3);
    // An unavailable dword must not be decoded: a leftover zero would read as type 0, code 00h and
    // print Success for a command whose status is unknown.
    if (completion.dw3Valid)
    {
        bool doNotRetry = false;
        bool more = false;
        uint8_t statusCodeType = 0;
        uint8_t statusCode = 0;
        // For 05020000h bits 31 and 30 are clear, bits 27 to 25 give type 2 and bits 24 to 17 give
        // code 81h, printed as Unrecovered Read Error. For 80040000h Do Not Retry is true and type
        // 0, code 02h prints as Invalid Field in Command.
        get_NVMe_Status_Fields_From_DWord(completion.dw3, &doNotRetry, &more, &statusCodeType, &statusCode);
        drev_printf("\t\tDo Not Retry: %s\n", doNotRetry ? "True" : "False");
        drev_printf("\t\tMore: %s\n", more ? "True" : "False");
        drev_printf("\t\tStatus Code Type: %s (%" PRIX8 "h)\n", status_Code_Type_Text(statusCodeType), statusCodeType);
        drev_printf("\t\tStatus Code: %s (%" PRIX8 "h)\n", status_Code_Text(statusCodeType, statusCode), statusCode);
    }
    drev_printf("\n");
}
