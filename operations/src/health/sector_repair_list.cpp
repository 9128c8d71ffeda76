// The caller's list of bad LBAs: printing, sorting without repeats, and searching.
#include <cinttypes>
#include <cstdlib>

#include "health/health_names.h"
#include "output_sink.h"
#include "sector_repair.h"

using namespace health;

namespace
{
// Prints a list of bad LBAs with their repair results, sorts it while dropping repeats, and looks
// entries up by LBA. Sorting rewrites both the caller's array and the caller's count, so printing
// or searching afterwards must use the new count. Searching does not need a sorted list. A status
// value without a text of its own still prints, as Unknown.
const char* status_Text(uint32_t status)
{
    switch (status)
    {
    case NOT_REPAIRED:
        return "Not Repaired";
    case REPAIR_FAILED:
        return "Repair Failed";
    case REPAIRED:
        return "Repaired";
    case REPAIR_NOT_REQUIRED:
        return "Repair Not Required";
    case REPAIR_ACCESS_DENIED:
        return "Access Denied";
    default:
        return "Unknown";
    }
}
} // namespace

void print_LBA_Error_List(const badLBAEntry* list, uint32_t numberOfItemsInList)
{
    if (list == nullptr)
    {
        return;
    }
    drev_printf("                            Bad LBAs                            \n");
    drev_printf("Defect Number          Defect LBA                            Repair Status\n");
    const uint16_t count = static_cast<uint16_t>(numberOfItemsInList);
    bool denied = false;
    for (uint16_t n = 0; n < count; ++n)
    {
        drev_printf("%5" PRIu64 "                  %-20" PRIu64 "       %19s\n", static_cast<uint64_t>(n) + 1,
                    list[n].lba, status_Text(list[n].repairStatus));
        denied = denied || list[n].repairStatus == REPAIR_ACCESS_DENIED;
    }
    if (denied)
    {
        drev_printf("\nNOTE: Some LBAs could not be repaired because access to them was denied.\n");
        drev_printf("This may happen when a secondary drive with a file system installed on\n");
        drev_printf("it is recognized by the current host OS, but the current host doesn't have\n");
        drev_printf("permission to change the contents of the second drive.\n\n");
    }
}

// Orders by LBA only. The values are compared instead of subtracted because a 64-bit difference
// would not fit the int that qsort expects. Entries with equal LBAs compare as equal whatever
// their repair status, so which of them ends up first is unspecified.
int errorLBACompare(const void* first, const void* second)
{
    const uint64_t a = static_cast<const badLBAEntry*>(first)->lba;
    const uint64_t b = static_cast<const badLBAEntry*>(second)->lba;
    return a < b ? -1 : (a > b ? 1 : 0);
}

void sort_Error_LBA_List(badLBAEntry* list, uint32_t* numberOfItemsInList)
{
    if (list == nullptr || numberOfItemsInList == nullptr || *numberOfItemsInList < 2)
    {
        return;
    }
    const uint32_t count = *numberOfItemsInList;
    qsort(list, count, sizeof(badLBAEntry), errorLBACompare);
    // A repeat is marked with all ones and sorted to the end, where the count drops it. An entry
    // whose LBA is all ones already sorts there too and is kept unless it repeats.
    uint32_t repeats = 0;
    // Holds the last distinct LBA instead of looking at the entry before, since a marked repeat no
    // longer holds its own. For 7, 7, 7, 9 both later sevens are marked, the second sort gives 7,
    // 9 and two marked entries, and the count falls from 4 to 2.
    uint64_t previous = list[0].lba;
    for (uint32_t i = 1; i < count; ++i)
    {
        if (list[i].lba == previous && previous != NO_LBA)
        {
            list[i].lba = NO_LBA;
            ++repeats;
        }
        else
        {
            previous = list[i].lba;
        }
    }
    if (repeats != 0)
    {
        qsort(list, count, sizeof(badLBAEntry), errorLBACompare);
        *numberOfItemsInList = count - repeats;
    }
}

uint32_t find_LBA_Entry_In_List(const badLBAEntry* list, uint32_t numberOfItemsInList, uint64_t lba)
{
    if (list == nullptr || numberOfItemsInList == 0)
    {
        return LBA_ENTRY_NOT_FOUND;
    }
    // From both ends at once.
    uint32_t low = 0;
    uint32_t high = numberOfItemsInList - 1;
    while (low <= high)
    {
        if (list[low].lba == lba)
        {
            return low;
        }
        if (list[high].lba == lba)
        {
            return high;
        }
        ++low;
        // high is unsigned, so lowering it from 0 would wrap to the largest uint32_t and keep the
        // loop running past the list. A list of one entry that does not match gets here.
        if (high == 0)
        {
            break;
        }
        --high;
    }
    return LBA_ENTRY_NOT_FOUND;
}

bool is_LBA_Already_In_The_List(const badLBAEntry* list, uint32_t numberOfItemsInList, uint64_t lba)
{
    return find_LBA_Entry_In_List(list, numberOfItemsInList, lba) != LBA_ENTRY_NOT_FOUND;
}
