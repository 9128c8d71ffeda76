#pragma once
// The list of RAID controller handles a device scan collects for the RAID layers (CISS, CSMI),
// which then enumerate the physical drives behind each controller.
#include <cstdint>

// Kinds of RAID a listed handle may be.
constexpr uint8_t RAID_HINT_ANY = 0x01;
constexpr uint8_t RAID_HINT_CSMI = 0x02;
constexpr uint8_t RAID_HINT_CISS = 0x04;

constexpr int RAID_HANDLE_STRING_MAX_LEN = 32;

// One node of the singly linked scan list; allocated zeroed.
struct raidHandleToScan
{
    raidHandleToScan* next;
    char handleName[RAID_HANDLE_STRING_MAX_LEN]; // 31 characters and the terminator
    uint8_t raidTypeHint;                        // RAID_HINT_* bits
};

// Creates a node and links it behind `previous` (whose next becomes the new node, or null when
// the allocation fails). Returns the node or null.
raidHandleToScan* add_RAID_Handle(raidHandleToScan* previous, const char* handleName, uint8_t raidTypeHint);

// Appends the name unless the list from `head` already holds it. Returns the new tail (the old
// tail when the name was found); without a head but with a tail, null; with neither, the first
// node. The caller keeps the result as its tail and, while it has no head, as its head.
raidHandleToScan* add_RAID_Handle_If_Not_In_List(raidHandleToScan* head, raidHandleToScan* tail, const char* handleName,
                                                 uint8_t raidTypeHint);

// Unlinks and frees `toRemove`, linking `previous` (may be null) to its successor, which is returned.
raidHandleToScan* remove_RAID_Handle(raidHandleToScan* toRemove, raidHandleToScan* previous);

// Frees every node from `head` on.
void delete_RAID_List(raidHandleToScan* head);

// Frees one node and clears the owner's pointer.
void free_RaidHandleToScan(raidHandleToScan** handle);
