// Counting and listing the drives behind the CSMI controllers of the RAID handle list: the RAID
// sets' member drives tied to their phys, and the phys' own drives when the sets say too little.
#include <cstdio>
#include <cstring>
#include <fcntl.h>

#include "ata_names.h"
#include "bit_manip.h"
#include "csmi/csmi_device_internal.h"
#include "csmi/csmi_internal.h"
#include "memory_safety.h"
#include "os_interface.h"
#include "output_sink.h"
#include "string_utils.h"

namespace
{
// Walks the handle list, opens the nodes hinted as CSMI and tries eight controller numbers on
// each; the count and the listing share this walk and differ in the callback they hand it. The
// count adds up member drives from the set configurations and probes the phys if those are
// incomplete. The listing ties each member drive to a phy, by SAS address or by asking the drive,
// and opens it into the caller's next device slot, with ListState carried from controller to
// controller. Either walk takes the nodes that answered off the list, so each call needs a list
// that still holds them.
constexpr uint32_t CSMI_MAX_CONTROLLERS = 8;
// One of these bits is enough for a controller to be asked for its sets. A controller without them
// is passed over, but its node still counts as answered.
constexpr uint32_t RAID_CONTROLLER_FLAGS =
    CSMI_CONTROLLER_SAS_RAID | CSMI_CONTROLLER_SATA_RAID | CSMI_CONTROLLER_SMART_ARRAY;
// "csmi:" and four numbers, the separators and the node's handle name.
constexpr size_t CSMI_HANDLE_SIZE = 5 + 4 * 11 + RAID_HANDLE_STRING_MAX_LEN;

bool scanned_Kind(const raidHandleToScan* node)
{
    return (node->raidTypeHint & (RAID_HINT_ANY | RAID_HINT_CSMI)) != 0;
}

int open_Node(const raidHandleToScan* node)
{
    char name[RAID_HANDLE_STRING_MAX_LEN] = {};
    // Copying one byte less than the buffer holds leaves the last zero in place, so the name is
    // terminated even when it fills its field.
    std::memcpy(name, node->handleName, RAID_HANDLE_STRING_MAX_LEN - 1);
    return get_Os_Interface()->open(name, O_RDWR | O_NONBLOCK);
}

// What the three basic queries told of one controller number.
struct ControllerFacts
{
    eKnownCSMIDriver driver;
    uint32_t flags;
    // The version decides, together with a configuration's data type, whether a set is skipped.
    uint16_t csmiMajor;
    uint16_t csmiMinor;
    eCSMISecurityAccess access;
};

// Returns false when the controller number does not answer, and then leaves facts untouched. The
// caller keeps ownership of the descriptor.
bool query_Controller(int fd, uint32_t controller, eVerbosity verbosity, ControllerFacts* facts)
{
    uint8_t driverInfo[csmi::DRIVER_INFO_LENGTH];
    uint8_t config[csmi::CNTLR_CONFIG_LENGTH];
    uint8_t status[csmi::CNTLR_STATUS_LENGTH];
    if (csmi_Get_Basic_Info(fd, controller, driverInfo, config, status, verbosity) != 0)
    {
        return false;
    }
    // One byte longer than the name field and zeroed, so the name stays terminated. Both the
    // driver kind and the access level are derived from this text.
    char name[csmi::DI_NAME_LENGTH + 1] = {};
    csmi_Driver_Name(driverInfo, name);
    facts->driver = get_Known_CSMI_Driver_Type(name);
    facts->access = get_CSMI_Security_Access(name);
    facts->flags = get_Le32(config + csmi::IOCTL_HEADER_LENGTH + csmi::CC_FLAGS);
    const uint8_t* di = driverInfo + csmi::IOCTL_HEADER_LENGTH;
    facts->csmiMajor = static_cast<uint16_t>(get_Le(di + csmi::DI_CSMI_MAJOR, 2));
    facts->csmiMinor = static_cast<uint16_t>(get_Le(di + csmi::DI_CSMI_MINOR, 2));
    return true;
}

struct RaidSets
{
    uint32_t sets;
    // The driver's claim as it stands. Only the length below is built from the clamped value, so
    // this number must not be used to index a buffer.
    uint32_t maxDrives;
    uint32_t length; // of one configuration buffer
};

RaidSets read_RAID_Info(int fd, uint32_t controller, eVerbosity verbosity)
{
    uint8_t raidInfo[csmi::RAID_INFO_LENGTH] = {};
    // A failed query leaves the buffer cleared: no sets.
    csmi_Get_RAID_Info(fd, controller, raidInfo, verbosity);
    RaidSets sets = {};
    sets.sets = get_Le32(raidInfo + csmi::IOCTL_HEADER_LENGTH + csmi::RI_NUMBER_OF_SETS);
    sets.maxDrives = get_Le32(raidInfo + csmi::IOCTL_HEADER_LENGTH + csmi::RI_MAX_DRIVES_PER_SET);
    sets.length = csmi_RAID_Config_Length(sets.maxDrives);
    return sets;
}

// The drive entries of one set that the scans consider, or 0 entries when the set is skipped.
uint32_t usable_Drives(const uint8_t* config, const RaidSets& sets, const ControllerFacts& facts)
{
    const uint8_t* body = config + csmi::IOCTL_HEADER_LENGTH;
    // A set whose data type does not suit the controller's CSMI version yields no drives, which
    // the callers see as an empty loop.
    if (csmi_Skip_By_Data_Type(facts.csmiMajor, facts.csmiMinor, body[csmi::RC_DATA_TYPE]))
    {
        return 0;
    }
    // The count in the body is only the driver's claim, so the limit is also given the set maximum
    // and the buffer length. The callers index entries up to the result without a further check.
    return csmi_Config_Drive_Limit(body[csmi::RC_DRIVE_COUNT], sets.maxDrives, sets.length);
}

// Does no range check: d must be below what usable_Drives returned for the same configuration.
const uint8_t* drive_Entry(const uint8_t* config, uint32_t d)
{
    return config + csmi::IOCTL_HEADER_LENGTH + csmi::RC_DRIVES + csmi::RD_ENTRY_LENGTH * d;
}

// Calls visit(entry index, entry) for each phy entry with an attached device, in the order and
// within the limits the scans walk them; visit returns false to stop.
template <typename Visit>
void for_Each_Attached_Phy(const uint8_t* phyInfo, Visit visit)
{
    const uint32_t phys = csmi_Number_Of_Phys(phyInfo);
    uint32_t seen = 0;
    // The reported number of phys limits the attached entries, not the index, because the table
    // may have gaps. With 4 phys reported and entries 0, 2, 5 and 6 attached, the walk visits
    // those four and ends after 6.
    for (uint32_t n = 0; n < csmi::PI_MAX_PHYS && seen < phys; ++n)
    {
        const uint8_t* entry = csmi_Phy_Entry(phyInfo, n);
        if (entry[csmi::PE_ATTACHED + csmi::ID_DEVICE_TYPE] == csmi::DEVICE_TYPE_NONE)
        {
            continue;
        }
        ++seen;
        if (!visit(n, entry))
        {
            return;
        }
    }
}

// Counting: the RAID drives of one controller and, when its sets said too little, the drives
// that answer on its phys.
void count_Controller(int fd, uint32_t controller, const ControllerFacts& facts, eVerbosity verbosity,
                      uint32_t* raidDrives, uint32_t* probed)
{
    const RaidSets sets = read_RAID_Info(fd, controller, verbosity);
    // ARCSAS numbers its sets from 1.
    const uint32_t first = facts.driver == CSMI_DRIVER_ARCSAS ? 1 : 0;
    // Three sets are read as indexes 1, 2 and 3 on ARCSAS and as 0, 1 and 2 elsewhere.
    const uint32_t last = facts.driver == CSMI_DRIVER_ARCSAS ? sets.sets + 1 : sets.sets;
    // Set when a configuration cannot be read or an entry lacks its identity; it decides whether
    // the phys are probed at all.
    bool incomplete = false;
    for (uint32_t index = first; index < last; ++index)
    {
        uint8_t* config = static_cast<uint8_t*>(safe_calloc(sets.length, 1));
        if (config == nullptr)
        {
            continue;
        }
        if (csmi_Get_RAID_Config(fd, controller, config, sets.length, index, 0, verbosity) != SUCCESS)
        {
            incomplete = true;
        }
        else
        {
            const uint32_t drives = usable_Drives(config, sets, facts);
            for (uint32_t d = 0; d < drives; ++d)
            {
                const uint8_t* drive = drive_Entry(config, d);
                if (csmi_Is_RAID_Drive_Usage(drive[csmi::RD_USAGE]))
                {
                    ++*raidDrives;
                }
                // This check is separate from the usage test above, so even an entry that is not
                // counted as a RAID drive can start the probing if its model, serial or address is
                // blank.
                if (is_Empty(drive + csmi::RD_MODEL, csmi::RD_MODEL_LENGTH) ||
                    is_Empty(drive + csmi::RD_SERIAL, csmi::RD_SERIAL_LENGTH) ||
                    is_Empty(drive + csmi::RD_SAS_ADDRESS, 8))
                {
                    incomplete = true;
                }
            }
        }
        safe_free_csmi_raid_config(&config);
    }
    if (!incomplete)
    {
        return;
    }
    // Zeroed because the result of the query is not checked and the walk below reads the buffer
    // either way.
    uint8_t phyInfo[csmi::PHY_INFO_LENGTH] = {};
    csmi_Get_Phy_Info(fd, controller, phyInfo, verbosity);
    for_Each_Attached_Phy(phyInfo, [&](uint32_t, const uint8_t* entry) {
        tDevice* probe = csmi_New_Probe_Device(fd, controller, entry);
        if (probe == nullptr)
        {
            // Returning true moves on to the next phy, so one failed allocation costs one phy and
            // not the rest of the walk.
            return true;
        }
        csmiProbeAnswer answer = {};
        // The protocol picks the question: SATA and STP drives get an ATA identify, SSP drives an
        // INQUIRY. A phy with none of these is asked nothing and is not counted.
        const uint8_t protocols = probe->osInfo.csmiDeviceInfo->portProtocol;
        if ((protocols & (CSMI_PROTOCOL_SATA | CSMI_PROTOCOL_STP)) != 0)
        {
            csmi_Probe_Identify(probe, ATA_IDENTIFY_DEVICE, &answer);
            if (!answer.answered)
            {
                // The reply goes into a struct of its own, so answer.answered stays false and the
                // test below passes the device over.
                csmiProbeAnswer packet = {};
                csmi_Probe_Identify(probe, ATA_IDENTIFY_PACKET_DEVICE, &packet); // a packet device is not counted
            }
        }
        else if ((protocols & CSMI_PROTOCOL_SSP) != 0)
        {
            csmi_Probe_Inquiry(probe, &answer);
        }
        if (answer.answered)
        {
            ++*probed;
        }
        csmi_Free_Probe_Device(&probe);
        return true;
    });
}

// Calls scan(fd, controller, facts) for every controller number of every CSMI node that
// answers; nodes that answered leave the list. scan returns false to stop the whole walk.
template <typename Scan>
void for_Each_Controller(raidHandleToScan** list, uint32_t (*verbosityFor)(void*), void* context, Scan scan)
{
    // The last node that stays in the list, needed to relink it around a removed one. It moves
    // forward only past nodes that are kept.
    raidHandleToScan* previous = nullptr;
    raidHandleToScan* node = *list;
    // Cleared by the callback to end both loops. The current node is still closed, and removed if
    // it answered, before the walk stops.
    bool going = true;
    while (node != nullptr && going)
    {
        if (!scanned_Kind(node))
        {
            previous = node;
            node = node->next;
            continue;
        }
        const int fd = open_Node(node);
        if (fd < 0)
        {
            previous = node;
            node = node->next;
            continue;
        }
        bool answered = false;
        for (uint32_t controller = 0; controller < CSMI_MAX_CONTROLLERS && going; ++controller)
        {
            ControllerFacts facts = {};
            // The verbosity is fetched anew for each controller number because in the listing it
            // depends on which slot comes next.
            if (!query_Controller(fd, controller, static_cast<eVerbosity>(verbosityFor(context)), &facts))
            {
                // A silent number does not end the search: controllers 0 and 2 may answer while 1
                // does not.
                continue;
            }
            answered = true;
            going = scan(fd, controller, facts, node->handleName);
        }
        // The descriptor is shared by all controller numbers of the node, so the callbacks only
        // borrow it and must not close it.
        get_Os_Interface()->close(fd);
        if (answered)
        {
            // With nodes A, B and C where A answers, the caller's head pointer has to move to B,
            // or it would still name the removed node. For a later node the head stays as it is.
            raidHandleToScan* next = remove_RAID_Handle(node, previous);
            if (*list == node)
            {
                *list = next;
            }
            node = next;
        }
        else
        {
            previous = node;
            node = node->next;
        }
    }
}
} // namespace

// An absent or empty list is a success, and numberOfDevices is then left unwritten. Otherwise it
// receives the result, unless it is null.
eReturnValues get_CSMI_RAID_Device_Count(uint32_t* numberOfDevices, uint64_t flags, raidHandleToScan** beginningOfList)
{
    if (beginningOfList == nullptr || *beginningOfList == nullptr)
    {
        return SUCCESS;
    }
    uint32_t verbosity = csmi_Query_Verbosity(flags);
    uint32_t raidDrives = 0;
    uint32_t probed = 0;
    for_Each_Controller(
        beginningOfList, [](void* context) { return *static_cast<uint32_t*>(context); }, &verbosity,
        [&](int fd, uint32_t controller, const ControllerFacts& facts, const char*) {
            if ((facts.flags & RAID_CONTROLLER_FLAGS) != 0)
            {
                count_Controller(fd, controller, facts, static_cast<eVerbosity>(verbosity), &raidDrives, &probed);
            }
            return true;
        });
    // The two totals are not added, since a probe can meet the same drives the sets already named.
    // The larger one is reported: 3 set drives and 5 answering phys give 5 with the warning, while
    // 3 and 2 give 3 without it. The comparison is made over the totals of all controllers
    // together.
    uint32_t count = raidDrives;
    if (probed > raidDrives)
    {
        drev_printf("WARNING: Possible duplicate devices found due to incomplete RAID config response from CSMI "
                    "driver\n");
        count = probed;
    }
    if (numberOfDevices != nullptr)
    {
        *numberOfDevices = count;
    }
    return SUCCESS;
}

namespace
{
// Lives for one listing call. The slots belong to the caller, and fill_Slot is what advances the
// two counters.
struct ListState
{
    tDevice* slots;
    uint32_t slotCount;
    // Both the number of slots taken, failed ones included, and the index of the next free slot.
    uint32_t used;
    uint32_t failures;
    versionBlock version;
    uint64_t flags;
    eReturnValues fatal; // SUCCESS unless the listing must stop
};

// Reads the verbosity found in the next slot, which works only before fill_Slot clears that slot.
// Once the slots are used up there is nothing to read, so the default applies.
uint32_t next_Slot_Verbosity(void* context)
{
    const ListState* state = static_cast<const ListState*>(context);
    return state->used < state->slotCount ? state->slots[state->used].verbosity : VERBOSITY_DEFAULT;
}

void print_Access_Warning(eCSMISecurityAccess access)
{
    static const char* const NAMES[] = {"none", "restricted", "limited"};
    // The table is indexed by the enum value, so the levels below full access must match its three
    // names in order. This is only a warning; the listing goes on.
    if (access < CSMI_SECURITY_ACCESS_FULL)
    {
        drev_printf("CSMI Security access set to %s! Won't be able to properly communicate with the device(s)!\n",
                    NAMES[access]);
    }
}

// Opens the handle into the next slot. `keepOnly` drops a slot whose drive is not a disk.
void fill_Slot(ListState& state, uint32_t controller, uint8_t port, uint8_t phy, uint8_t lun, const char* node,
               bool phyScan)
{
    // Controller 0, port 1, phy 4 and LUN 0 give "csmi:0:1:4:0:" followed by the node name. The
    // caller must have checked that a slot is free, as no check is made here.
    char handle[CSMI_HANDLE_SIZE] = {};
    snprintf(handle, sizeof(handle), "csmi:%u:%u:%u:%u:%s", controller, port, phy, lun, node);
    tDevice* slot = &state.slots[state.used];
    // This also wipes the verbosity the slot came with, which is why list_Controller reads it
    // beforehand.
    std::memset(slot, 0, sizeof(tDevice));
    slot->osInfo.fd = -1; // nothing open yet: a refused handle must not close descriptor 0
    slot->versionBlock = state.version;
    slot->deviceScanFlags = state.flags;
    if (phyScan)
    {
        slot->verbosity = VERBOSITY_BUFFERS;
    }
    if (get_CSMI_RAID_Device(handle, slot) != SUCCESS)
    {
        // The slot counts as a failed device; its descriptor and CSMI block are not kept.
        close_CSMI_RAID_Device(slot);
        // Both counters move, so equal values at the end mean that no slot was opened
        // successfully.
        ++state.failures;
        ++state.used;
        return;
    }
    // The phy scan tries whatever is attached, so packet devices and unknown types have to be
    // sorted out after opening. The slot is cleared and not counted, and the next drive reuses it.
    // Drives matched through a set skip this test.
    if (phyScan && (slot->driveInfo.driveType == ATAPI_DRIVE || slot->driveInfo.driveType == UNKNOWN_DRIVE))
    {
        close_CSMI_RAID_Device(slot);
        std::memset(slot, 0, sizeof(tDevice));
        return;
    }
    ++state.used;
}

// Each text has one byte more than its field in the entry, because a field that is filled
// completely carries no terminator.
struct DriveTexts
{
    char model[csmi::RD_MODEL_LENGTH + 1];
    char serial[csmi::RD_SERIAL_LENGTH + 1];
};

DriveTexts drive_Texts(const uint8_t* drive)
{
    DriveTexts texts = {};
    std::memcpy(texts.model, drive + csmi::RD_MODEL, csmi::RD_MODEL_LENGTH);
    std::memcpy(texts.serial, drive + csmi::RD_SERIAL, csmi::RD_SERIAL_LENGTH);
    // Padding is trimmed so that a field of blanks becomes an empty text, which the matching
    // treats as missing, and so that serials can be compared exactly.
    remove_Leading_And_Trailing_Whitespace(texts.model);
    remove_Leading_And_Trailing_Whitespace(texts.serial);
    return texts;
}

enum class ProbeOutcome
{
    notThisOne,
    found,
    // The texts match but the device answers only as a packet device: its phy is taken, yet no
    // slot is filled for it.
    usedByPacketDevice,
};

// Whether the phy entry holds the RAID drive of these texts, by asking the drive itself.
eReturnValues probe_Entry(int fd, uint32_t controller, const uint8_t* entry, const DriveTexts& texts,
                          ProbeOutcome* outcome)
{
    *outcome = ProbeOutcome::notThisOne;
    tDevice* probe = csmi_New_Probe_Device(fd, controller, entry);
    if (probe == nullptr)
    {
        // Only a failed allocation is an error here. A drive that stays silent or does not match
        // returns SUCCESS with the outcome notThisOne.
        return MEMORY_FAILURE;
    }
    const uint8_t protocols = probe->osInfo.csmiDeviceInfo->portProtocol;
    csmiProbeAnswer answer = {};
    if ((protocols & (CSMI_PROTOCOL_SATA | CSMI_PROTOCOL_STP)) != 0)
    {
        csmi_Probe_Identify(probe, ATA_IDENTIFY_DEVICE, &answer);
        if (answer.answered)
        {
            // Both texts have to match, since several drives of one model differ only in the
            // serial.
            if (csmi_Text_Contains(answer.model, texts.model) && csmi_Text_Contains(answer.serial, texts.serial))
            {
                *outcome = ProbeOutcome::found;
            }
        }
        else
        {
            // Reached only when the plain identify got no answer, so a match from here on never
            // counts as found.
            csmi_Probe_Identify(probe, ATA_IDENTIFY_PACKET_DEVICE, &answer);
            if (answer.answered && csmi_Text_Contains(answer.model, texts.model) &&
                csmi_Text_Contains(answer.serial, texts.serial))
            {
                *outcome = ProbeOutcome::usedByPacketDevice;
            }
        }
    }
    else if ((protocols & CSMI_PROTOCOL_SSP) != 0)
    {
        csmi_Probe_Inquiry(probe, &answer);
        // A SAS drive's RAID model is its INQUIRY vendor and product as the drive sends them.
        if (answer.answered &&
            (csmi_Text_Contains(answer.identification, texts.model) || csmi_Text_Contains(answer.product, texts.model)))
        {
            char serial[93] = {};
            // The model may be shared by many drives, so the serial decides. It must be present
            // and equal the trimmed RAID text in full.
            if (csmi_Probe_Unit_Serial(probe, serial) && serial[0] != '\0' && std::strcmp(serial, texts.serial) == 0)
            {
                *outcome = ProbeOutcome::found;
            }
        }
    }
    csmi_Free_Probe_Device(&probe);
    return SUCCESS;
}

// Takes each member drive of each set and walks the phys for it, stopping at the one that fits. If
// the sets leave doubts, a second pass opens the attached phys that no drive has claimed. The phy
// table is read once and serves both passes.
void list_Controller(ListState& state, int fd, uint32_t controller, const ControllerFacts& facts, const char* node)
{
    const eVerbosity verbosity = static_cast<eVerbosity>(next_Slot_Verbosity(&state));
    const RaidSets sets = read_RAID_Info(fd, controller, verbosity);
    uint8_t phyInfo[csmi::PHY_INFO_LENGTH] = {};
    csmi_Get_Phy_Info(fd, controller, phyInfo, verbosity);
    // Indexed by phy entry and kept across all sets of the controller, so that no phy is opened
    // for two drives.
    bool used[csmi::PI_MAX_PHYS] = {};
    bool phyScan = false;
    // Sets are numbered from 0 here because the caller keeps out the driver that starts at 1. Full
    // slots or a fatal error end the loop early.
    for (uint32_t index = 0; index < sets.sets && state.used < state.slotCount && state.fatal == SUCCESS; ++index)
    {
        uint8_t* config = static_cast<uint8_t*>(safe_calloc(sets.length, 1));
        if (config == nullptr)
        {
            continue;
        }
        if (csmi_Get_RAID_Config(fd, controller, config, sets.length, index, 0, verbosity) != SUCCESS)
        {
            safe_free_csmi_raid_config(&config);
            continue;
        }
        const uint32_t drives = usable_Drives(config, sets, facts);
        for (uint32_t d = 0; d < drives && state.used < state.slotCount && state.fatal == SUCCESS; ++d)
        {
            const uint8_t* drive = drive_Entry(config, d);
            if (!csmi_Is_RAID_Drive_Usage(drive[csmi::RD_USAGE]))
            {
                continue;
            }
            const DriveTexts texts = drive_Texts(drive);
            const uint8_t* driveAddress = drive + csmi::RD_SAS_ADDRESS;
            for_Each_Attached_Phy(phyInfo, [&](uint32_t n, const uint8_t* entry) {
                if (used[n])
                {
                    return true;
                }
                const uint8_t* attached = entry + csmi::PE_ATTACHED;
                const uint8_t* attachedAddress = attached + csmi::ID_SAS_ADDRESS;
                // Zero means that no address was given. Two missing addresses would compare as
                // equal, so both must be present before the comparison counts.
                const bool driveZero = is_Empty(driveAddress, 8);
                const bool attachedZero = is_Empty(attachedAddress, 8);
                if (!driveZero && !attachedZero && std::memcmp(driveAddress, attachedAddress, 8) == 0)
                {
                    // The LUN stays 0 when the entry names none or when the address query fails;
                    // the reply is read only after SUCCESS.
                    uint8_t lun = 0;
                    if (!is_Empty(drive + csmi::RD_SAS_LUN, 8))
                    {
                        uint8_t address[csmi::SCSI_ADDRESS_LENGTH];
                        if (csmi_Get_SCSI_Address(fd, controller, address, driveAddress, drive + csmi::RD_SAS_LUN,
                                                  VERBOSITY_DEFAULT) == SUCCESS)
                        {
                            lun = address[csmi::IOCTL_HEADER_LENGTH + csmi::SA_LUN];
                        }
                    }
                    // A matching address is not enough, as only an end device is opened. Otherwise
                    // the phy stays unmarked and the walk goes on.
                    if (attached[csmi::ID_DEVICE_TYPE] != csmi::DEVICE_TYPE_END_DEVICE)
                    {
                        return true;
                    }
                    // Marked before the slot is filled, so the phy stays claimed even if opening
                    // the drive fails.
                    used[n] = true;
                    fill_Slot(state, controller, entry[csmi::PE_PORT], attached[csmi::ID_PHY], lun, node, false);
                    return false;
                }
                // With an address missing on either side, the drive itself is asked, but only if
                // the entry has both texts to compare.
                if ((driveZero || attachedZero) && texts.model[0] != '\0' && texts.serial[0] != '\0')
                {
                    ProbeOutcome outcome = ProbeOutcome::notThisOne;
                    if (probe_Entry(fd, controller, entry, texts, &outcome) != SUCCESS)
                    {
                        // Returning false ends only this phy walk. The stored code then stops the
                        // drive, set and controller loops, and the configuration is still freed on
                        // the way out.
                        state.fatal = MEMORY_FAILURE;
                        return false;
                    }
                    if (outcome == ProbeOutcome::usedByPacketDevice)
                    {
                        // Later drives are spared another probe of this phy, while the walk goes
                        // on to the next one for the current drive.
                        used[n] = true;
                    }
                    else if (outcome == ProbeOutcome::found)
                    {
                        used[n] = true;
                        fill_Slot(state, controller, entry[csmi::PE_PORT], attached[csmi::ID_PHY], 0, node, false);
                        return false;
                    }
                    return true;
                }
                // Reached when the addresses differ, or when one is missing together with a text.
                // Unless the entry has a serial but no model, this requests the second pass, and
                // nothing resets that request afterwards.
                if (!(texts.model[0] == '\0' && texts.serial[0] != '\0'))
                {
                    phyScan = true;
                    used[n] = false;
                }
                return true;
            });
        }
        safe_free_csmi_raid_config(&config);
    }
    if (!phyScan || state.fatal != SUCCESS)
    {
        return;
    }
    // The second pass has no RAID entry to take a LUN from, so it uses 0, and it passes true so
    // that fill_Slot drops what is not a disk.
    for_Each_Attached_Phy(phyInfo, [&](uint32_t n, const uint8_t* entry) {
        if (state.used >= state.slotCount)
        {
            return false;
        }
        if (!used[n])
        {
            fill_Slot(state, controller, entry[csmi::PE_PORT], entry[csmi::PE_ATTACHED + csmi::ID_PHY], 0, node, true);
        }
        return true;
    });
}
} // namespace

// Fills the caller's array from its first slot on. The list is checked before the array, so an
// empty list returns SUCCESS even with no array given.
eReturnValues get_CSMI_RAID_Device_List(tDevice* ptrToDeviceList, uint32_t sizeInBytes, versionBlock ver,
                                        uint64_t flags, raidHandleToScan** beginningOfList)
{
    if (beginningOfList == nullptr || *beginningOfList == nullptr)
    {
        return SUCCESS;
    }
    if (ptrToDeviceList == nullptr || sizeInBytes == 0)
    {
        return BAD_PARAMETER;
    }
    // Must come before any slot is touched: the slot size and layout used below hold only if the
    // caller was built with the same device structure.
    if (!validate_Device_Struct(ver))
    {
        return LIBRARY_MISMATCH;
    }
    ListState state = {};
    state.slots = ptrToDeviceList;
    // Rounds down, so space for two and a half devices gives 2 slots. A buffer too small for one
    // device is refused below.
    state.slotCount = sizeInBytes / sizeof(tDevice);
    state.version = ver;
    state.flags = flags;
    state.fatal = SUCCESS;
    if (state.slotCount == 0)
    {
        return BAD_PARAMETER;
    }
    for_Each_Controller(beginningOfList, next_Slot_Verbosity, &state,
                        [&](int fd, uint32_t controller, const ControllerFacts& facts, const char* node) {
                            print_Access_Warning(facts.access);
                            if ((facts.flags & RAID_CONTROLLER_FLAGS) != 0 && facts.driver != CSMI_DRIVER_ARCSAS)
                            {
                                list_Controller(state, fd, controller, facts, node);
                            }
                            // Full slots or a fatal error end the whole walk, and nodes not yet
                            // reached stay in the list.
                            return state.used < state.slotCount && state.fatal == SUCCESS;
                        });
    if (state.fatal != SUCCESS)
    {
        return state.fatal;
    }
    // Also true when nothing was found, as 0 equals 0. With 4 slots used, 4 failures give FAILURE,
    // 1 failure gives the warning and none gives SUCCESS.
    if (state.used == state.failures)
    {
        return FAILURE;
    }
    return state.failures > 0 ? WARNING_NOT_ALL_DEVICES_ENUMERATED : SUCCESS;
}
