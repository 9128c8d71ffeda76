// Short self-tests and repairs in turn: each failed test names an LBA, which is repaired, and the
// LBAs around it are verified (and repaired) before the next test.
#include <cinttypes>
#include <vector>

#include "device_utils.h"
#include "dst.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "lba_io.h"
#include "output_sink.h"

using namespace health;

namespace
{
// Room in the loop's own list for each permitted repair, because one failed self-test can lead to
// several more bad sectors being found around the first.
constexpr uint32_t ENTRIES_PER_REPAIR = 16;
// The verified window starts this far below the repaired LBA. Together with the window length, a
// repair at 20000 covers 15000 to 24999.
constexpr uint64_t NEIGHBOURHOOD_BELOW = 5000;
constexpr uint64_t NEIGHBOURHOOD_LBAS = 10000;

// The list the repairs are kept in: the caller's, or one of the loop's own.
struct repairList
{
    // Storage is owned by the caller or by the vector in run_DST_And_Clean; this type frees
    // nothing. The next function gives the slot after the counted entries, so full must be checked
    // before it is used.
    badLBAEntry* entries;
    uint64_t* count;
    uint64_t capacity;
    bool full() const { return *count >= capacity; }
    badLBAEntry& next() const { return entries[*count]; }
};

// Carries one run through the helpers. The list is held by value, but its pointers refer to the
// same array and counter, so entries added here are seen by whoever owns them.
struct cleanState
{
    tDevice* device;
    repairList list;
    bool emulation;
    bool arre;
    bool awre;
    uint32_t repairs;
    uint16_t limit;
    // Set when an error was found that could not be located or repaired; it selects the closing
    // message and does not change the returned result.
    bool unrepairable;
    bool* repairAttempted;
};

// Repairs the LBA already written into the next free slot, then counts that slot. The caller must
// have checked for room and filled in the entry.
eReturnValues repair_Next(cleanState& state)
{
    badLBAEntry& entry = state.list.next();
    if (state.device->verbosity >= VERBOSITY_DEFAULT)
    {
        drev_printf("Reparing LBA %" PRIu64 "\n", entry.lba);
    }
    const eReturnValues result = repair_LBA(state.device, &entry, state.emulation, state.arre, state.awre);
    if (state.repairAttempted != nullptr)
    {
        *state.repairAttempted = true;
    }
    // Counted whatever the repair returned, so failed repairs also stay in the list with their
    // status.
    ++*state.list.count;
    return result;
}

// Under sector size emulation the LBAs are those of the bridged child drive, so the ATA command is
// used directly in place of the general verify.
eReturnValues verify_Range(cleanState& state, uint64_t lba, uint32_t count)
{
    return state.emulation ? ata_Read_Verify(state.device, lba, count) : verify_LBA(state.device, lba, count);
}

// Verifies around a repaired LBA; a physical sector that fails is repaired as well.
void clean_Neighbourhood(cleanState& state, uint64_t repaired)
{
    const tDevice* device = state.device;
    const uint64_t maxLba = state.emulation ? device->driveInfo.bridgeChildInfo.maxLba : device->driveInfo.maxLba;
    // Avoids unsigned wrap near the start of the drive: a repair at LBA 100 starts the window at
    // 0.
    const uint64_t start = repaired > NEIGHBOURHOOD_BELOW ? repaired - NEIGHBOURHOOD_BELOW : 0;
    uint64_t range = NEIGHBOURHOOD_LBAS;
    // Shortens the window when the drive ends inside it. With a repair at 1000000 and a last LBA
    // of 1002000, the start is 995000 and the range becomes 7001. The second test keeps the
    // subtraction from wrapping.
    if (maxLba <= repaired + NEIGHBOURHOOD_BELOW - 1 && maxLba >= start)
    {
        range = maxLba - start + 1;
    }
    // One verify over the whole window is the quick path; the sector by sector search runs only
    // after it fails.
    if (verify_Range(state, start, static_cast<uint32_t>(range)) == SUCCESS)
    {
        return;
    }
    const uint32_t logical =
        state.emulation ? device->driveInfo.bridgeChildInfo.logicalBlockSize : device->driveInfo.logicalBlockSize;
    const uint32_t physical =
        state.emulation ? device->driveInfo.bridgeChildInfo.physicalBlockSize : device->driveInfo.physicalBlockSize;
    // Logical blocks per physical sector: 4096 / 512 gives 8. A logical size of zero would divide
    // by zero, so that case steps by one.
    const uint32_t step = logical != 0 && physical > logical ? physical / logical : 1;
    // One physical sector at a time, from the start of the one the range begins in.
    for (uint64_t lba = align_LBA(device, start); lba < start + range; lba += step)
    {
        if (verify_Range(state, lba, step) == SUCCESS)
        {
            continue;
        }
        if (state.list.full())
        {
            return;
        }
        state.list.next() = badLBAEntry{lba, NOT_REPAIRED};
        ++state.repairs;
        const eReturnValues result = repair_Next(state);
        if (result == OS_PASSTHROUGH_FAILURE)
        {
            state.unrepairable = true;
        }
        // Ends the search around this LBA but returns nothing; clean_Rounds goes on from the
        // repair count, which may by now have passed the limit.
        if (result == FAILURE || result == OS_PASSTHROUGH_FAILURE || result == PERMISSION_DENIED ||
            state.repairs > state.limit)
        {
            return;
        }
    }
}

// Each round runs a short test, reads the LBA it failed at, repairs it and cleans around it.
// Success needs a later test to pass, so a good repair alone does not end the loop.
eReturnValues clean_Rounds(cleanState& state)
{
    while (state.repairs <= state.limit)
    {
        if (state.device->verbosity >= VERBOSITY_DEFAULT)
        {
            drev_printf("Running DST.\n");
        }
        eReturnValues result = run_DST(state.device, DST_TYPE_SHORT, false, false, true);
        // IN_PROGRESS is accepted as well as SUCCESS, and polling then follows the running test to
        // its end.
        if (result != SUCCESS && result != IN_PROGRESS)
        {
            return result;
        }
        const dstPollOutcome outcome = poll_DST(state.device, short_DST_Timing(), false, false, result);
        if (outcome.result == ABORTED)
        {
            return ABORTED;
        }
        if (outcome.status == DST_STATUS_PASSED && outcome.result == SUCCESS)
        {
            return SUCCESS;
        }
        if (state.list.full())
        {
            return FAILURE; // no room to keep what the test found
        }
        // The LBA is written straight into the free slot. If the log names none, the slot stays
        // uncounted and does not show up in the list.
        if (!get_Error_LBA_From_DST_Log(state.device, &state.list.next().lba))
        {
            state.unrepairable = true;
            return FAILURE;
        }
        state.list.next().repairStatus = NOT_REPAIRED;
        // Counted before the repair. With a limit of 0 the first failed test makes this 1, and the
        // loop ends with FAILURE and no repair.
        if (++state.repairs > state.limit)
        {
            break;
        }
        result = repair_Next(state);
        if (result != SUCCESS)
        {
            if (result != PERMISSION_DENIED && result != FAILURE)
            {
                state.unrepairable = true;
            }
            return result == OS_PASSTHROUGH_FAILURE ? FAILURE : result;
        }
        // repair_Next has just raised the count, so the LBA that was repaired is at count - 1.
        clean_Neighbourhood(state, state.list.entries[*state.list.count - 1].lba);
    }
    return FAILURE;
}
} // namespace

eReturnValues run_DST_And_Clean(tDevice* device, uint16_t repairLimit, dstAndCleanErrorList* externalErrorList,
                                bool* repairAttempted)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The caller's list is used only when the structure, its array and its counter are all
    // present; otherwise the run keeps its own list and prints the report itself.
    const bool external = externalErrorList != nullptr && externalErrorList->errorList != nullptr &&
                          externalErrorList->errorCount != nullptr;
    std::vector<badLBAEntry> own;
    uint64_t ownCount = 0;
    repairList list = {};
    if (external)
    {
        list = repairList{externalErrorList->errorList, externalErrorList->errorCount, externalErrorList->capacity};
    }
    else
    {
        // A limit of zero is sized as one, so the list is not empty and a failing LBA has a slot
        // to be written to; a limit of 10 gives 160 entries.
        const uint64_t capacity = static_cast<uint64_t>(ENTRIES_PER_REPAIR) * (repairLimit != 0 ? repairLimit : 1);
        own.assign(capacity, badLBAEntry{0, NOT_REPAIRED});
        // Points into the vector, which must not be resized from here on.
        list = repairList{own.data(), &ownCount, capacity};
    }
    cleanState state = {device, list,           is_Sector_Size_Emulation_Active(device), true, false, 0, repairLimit,
                        false,  repairAttempted};
    // When support can't be read, the repairs go ahead with automatic read reallocation taken as
    // enabled.
    if (get_Automatic_Reallocation_Support(device, &state.arre, &state.awre) != SUCCESS)
    {
        state.arre = true;
    }
    const eReturnValues result = clean_Rounds(state);
    if (!external && device->verbosity >= VERBOSITY_DEFAULT)
    {
        if (ownCount > 0)
        {
            print_LBA_Error_List(own.data(), static_cast<uint32_t>(ownCount));
            if (state.unrepairable)
            {
                drev_printf("Other errors were found during DST, but were unable to be repaired.\n");
            }
        }
        else if (state.unrepairable)
        {
            drev_printf("An error was detected during DST but it is unable to be repaired.\n");
        }
        else
        {
            drev_printf("No bad LBAs detected during DST and Clean.\n");
        }
    }
    return result;
}
