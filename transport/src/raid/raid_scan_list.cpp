// The RAID controller list of a device scan.
#include "raid_scan_helper.h"

#include <cstdlib>
#include <cstring>

#include "memory_safety.h"

// Appends a zeroed node after previous and returns it as the new tail. previous has to be the last
// node, because its next pointer is overwritten. If the allocation fails, null is returned and
// previous still ends the list.
raidHandleToScan* add_RAID_Handle(raidHandleToScan* previous, const char* handleName, uint8_t raidTypeHint)
{
    raidHandleToScan* node = static_cast<raidHandleToScan*>(safe_calloc(1, sizeof(raidHandleToScan)));
    if (node != nullptr)
    {
        if (handleName != nullptr)
        {
            // Longer names are cut; the node always holds a terminated string.
            strncpy(node->handleName, handleName, sizeof(node->handleName) - 1);
        }
        node->raidTypeHint = raidTypeHint;
    }
    if (previous != nullptr)
    {
        previous->next = node;
    }
    return node;
}

// Adds a name once per list: a known name returns the unchanged tail and keeps its first type
// hint. A null head with a non-null tail is refused.
raidHandleToScan* add_RAID_Handle_If_Not_In_List(raidHandleToScan* head, raidHandleToScan* tail, const char* handleName,
                                                 uint8_t raidTypeHint)
{
    if (head == nullptr)
    {
        if (tail != nullptr)
        {
            return nullptr;
        }
        return add_RAID_Handle(nullptr, handleName, raidTypeHint);
    }
    const char* name = handleName != nullptr ? handleName : "";
    for (raidHandleToScan* node = head; node != nullptr; node = node->next)
    {
        // The compared length matches what add_RAID_Handle stores, so an overlong name still finds
        // its own cut copy.
        if (strncmp(node->handleName, name, sizeof(node->handleName) - 1) == 0)
        {
            return tail;
        }
    }
    return add_RAID_Handle(tail, handleName, raidTypeHint);
}

// Unlinks and frees one node. Without a previous node the caller must take the returned successor
// as its new head.
raidHandleToScan* remove_RAID_Handle(raidHandleToScan* toRemove, raidHandleToScan* previous)
{
    if (toRemove == nullptr)
    {
        return nullptr;
    }
    // Read before the node is freed.
    raidHandleToScan* successor = toRemove->next;
    if (previous != nullptr)
    {
        previous->next = successor;
    }
    free_RaidHandleToScan(&toRemove);
    return successor;
}

void delete_RAID_List(raidHandleToScan* head)
{
    while (head != nullptr)
    {
        head = remove_RAID_Handle(head, nullptr);
    }
}

void free_RaidHandleToScan(raidHandleToScan** handle)
{
    if (handle != nullptr)
    {
        safe_Free(handle);
    }
}
