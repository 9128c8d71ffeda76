// Printers of the firmware-slot, commands-supported-and-effects and error-information logs.
#include "nvme_operations.h"

#include <cstring>

#include "bit_manip.h"
#include "health/health_helpers.h"
#include "nvme/nvme_ops_internal.h"
#include "nvme/nvme_ops_names.h"
#include "nvme_logs.h"
#include "output_sink.h"

using namespace nvme_ops;

namespace
{
// Fetches three NVMe logs and writes them to the console as text. The three page printers share
// one order: the drive gate, a buffer, the log read, then little-endian fields decoded straight
// from that buffer; the first step that fails ends the call before a heading is printed. The two
// tables of the effects log go through one loop, which starts a line for each supported opcode and
// leaves show_effects_log_human to finish it.
constexpr unsigned ERROR_LOG_RULE = 55;
constexpr size_t REVISION_BYTES = 8;

// Reads 256 entries of 4 bytes, so `entries` must have 1024 readable bytes behind it.
void print_Effects_Entries(const uint8_t* entries, bool admin)
{
    for (unsigned opcode = 0; opcode <= 0xFF; ++opcode)
    {
        const uint32_t effect = get_Le32(entries + 4 * opcode);
        // Bit 0 marks a supported command. Unsupported opcodes stop here, which is why
        // show_effects_log_human can print CSUPP+ as fixed text.
        if ((effect & 0x1) == 0)
            continue;
        const char* name = nvme_cmd_to_string(admin ? 1 : 0, static_cast<uint8_t>(opcode));
        // Both prefixes fill nine columns (3 + 6 and 4 + 5), so the names line up in the two
        // tables.
        if (admin)
            drev_printf("ACS%-6u[%-32s] %08X", opcode, name, effect);
        else
            drev_printf("IOCS%-5u[%-32s] %08X", opcode, name, effect);
        show_effects_log_human(effect);
    }
}
} // namespace

void show_effects_log_human(uint32_t effect)
{
    // For an effect of 00010003h, bit 1 gives LBCC+, bits 2 to 4 give a minus, and the field
    // tested below is 1: no other command for the same namespace.
    auto sign = [effect](unsigned bit) { return (effect >> bit) & 0x1 ? "+" : "-"; };
    drev_printf("  CSUPP+");
    drev_printf("  LBCC%s", sign(1));
    drev_printf("  NCC%s", sign(2));
    drev_printf("  NIC%s", sign(3));
    drev_printf("  CCC%s", sign(4));
    // Each branch ends the output line, so a new one needs its own line end.
    switch ((effect >> 16) & 0x3)
    {
    case 1:
        drev_printf("  No other command for same namespace\n");
        break;
    case 2:
        drev_printf("  No other command for any namespace\n");
        break;
    case 3:
        drev_printf("  Reserved CSE\n");
        break;
    default:
        drev_printf("  No command restriction\n");
        break;
    }
}

eReturnValues nvme_Print_FWSLOTS_Log_Page(tDevice* device)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    health::commandBuffer log(device, FW_SLOT_LOG_BYTES);
    if (!log.ok())
        return MEMORY_FAILURE;
    const eReturnValues result = nvme_Get_FWSLOTS_Log_Page(device, log.get(), FW_SLOT_LOG_BYTES);
    if (result != SUCCESS)
        return result;
    // Byte 0 holds both slots: 21h means slot 1 is running and slot 2 takes over at the next
    // reset. A next slot of 0 means no change is pending.
    const uint8_t active = log[0] & 0x7;
    const uint8_t next = (log[0] >> 4) & 0x7;
    drev_printf("\nFirmware slot actively running firmware: %d\n", active);
    if (next != 0)
        drev_printf("Firmware slot to be activated at next reset: %d\n\n", next);
    else
        drev_printf("Firmware slot to be activated at next reset: None\n");
    for (uint32_t slot = 1; slot <= FW_SLOTS; ++slot)
    {
        const uint8_t* revision = log.get() + FW_SLOT_FIRST_REVISION + REVISION_BYTES * (slot - 1);
        // Reading the eight characters as one number tests them all for zero at once; an empty
        // slot is left out. Slot 3, for example, is at byte 8 + 8 * 2 = 24.
        if (get_Le(revision, REVISION_BYTES) == 0)
            continue;
        // A revision can fill all eight bytes without a terminator; the ninth byte stays zero and
        // ends the string.
        char text[REVISION_BYTES + 1] = {};
        memcpy(text, revision, REVISION_BYTES);
        drev_printf(" Slot %u : %s\n", slot, text);
    }
    return SUCCESS;
}

eReturnValues nvme_Print_CmdSptEfft_Log_Page(tDevice* device)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    health::commandBuffer log(device, EFFECTS_LOG_BYTES);
    if (!log.ok())
        return MEMORY_FAILURE;
    const eReturnValues result = nvme_Get_CmdSptEfft_Log_Page(device, log.get(), EFFECTS_LOG_BYTES);
    if (result != SUCCESS)
        return result;
    drev_printf("Admin Command Set\n");
    print_Effects_Entries(log.get(), true);
    drev_printf("\nNVM Command Set\n");
    print_Effects_Entries(log.get() + EFFECTS_IO_ENTRIES, false);
    return SUCCESS;
}

eReturnValues nvme_Print_ERROR_Log_Page(tDevice* device, uint32_t numberOfEntries)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    if (numberOfEntries == 0)
        numberOfEntries = ERROR_LOG_DEFAULT_ENTRIES;
    // The transfer length of one command is 32 bits.
    if (numberOfEntries > UINT32_MAX / NVME_ERROR_LOG_ENTRY_BYTES)
        return BAD_PARAMETER;
    const uint32_t bytes = numberOfEntries * NVME_ERROR_LOG_ENTRY_BYTES;
    health::commandBuffer log(device, bytes);
    if (!log.ok())
        return UNKNOWN;
    const eReturnValues result = nvme_Get_ERROR_Log_Page(device, log.get(), bytes);
    if (result != SUCCESS)
        return result;
    drev_printf("Err #\tLBA\t\tSQ ID\tCMD ID\tStatus\tLocation\n");
    print_Rule(ERROR_LOG_RULE);
    for (uint32_t entry = 0; entry < numberOfEntries; ++entry)
    {
        // Widened before multiplying, so the offset is computed in size_t.
        const uint8_t* bytesOf = log.get() + static_cast<size_t>(entry) * NVME_ERROR_LOG_ENTRY_BYTES;
        const uint64_t errorCount = get_Le(bytesOf, 8);
        // An error count of 0 marks an entry that holds no error.
        if (errorCount == 0)
            continue;
        drev_printf("%lu\t%lu\t%u\t%u\t0x%02X\t0x%02X\n", static_cast<unsigned long>(errorCount),
                    static_cast<unsigned long>(get_Le(bytesOf + 16, 8)), static_cast<unsigned>(get_Le(bytesOf + 8, 2)),
                    static_cast<unsigned>(get_Le(bytesOf + 10, 2)), static_cast<unsigned>(get_Le(bytesOf + 12, 2)),
                    static_cast<unsigned>(get_Le(bytesOf + 14, 2)));
    }
    return SUCCESS;
}
