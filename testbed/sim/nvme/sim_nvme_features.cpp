// Get Features and Set Features: arbitration, power management, temperature threshold, error
// recovery, volatile write cache, number of queues, interrupt coalescing, interrupt vector
// configuration, write atomicity, asynchronous event configuration, sanitize config and
// reservation persistence,
// with current, default and saved values (saved ones only when ONCS says the controller saves
// features).
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

#include <algorithm>

namespace
{
// Keeps the feature values in one table, features_, and answers Get Features and Set Features from
// it. Both commands turn their dwords into a table key through feature_Key, which also decides
// whether the controller has the feature and with what status to refuse it. init_Features fills
// the table from the configuration and the namespaces, so both must be in place before it runs.
// revert_Features drops the current values back to the saved or default ones. Host Memory Buffer
// and Host Identifier have handlers of their own, which are asked before the table.
constexpr uint8_t ARBITRATION = 0x01;
constexpr uint8_t POWER_MANAGEMENT = 0x02;
constexpr uint8_t TEMPERATURE_THRESHOLD = 0x04;
constexpr uint8_t ERROR_RECOVERY = 0x05;
constexpr uint8_t VOLATILE_WRITE_CACHE = 0x06;
constexpr uint8_t NUMBER_OF_QUEUES = 0x07;
constexpr uint8_t INTERRUPT_COALESCING = 0x08;
constexpr uint8_t INTERRUPT_VECTOR = 0x09;
constexpr uint8_t WRITE_ATOMICITY = 0x0A;
constexpr uint8_t ASYNC_EVENT = 0x0B;
constexpr uint8_t SANITIZE_CONFIG = 0x17;
constexpr uint8_t RESERVATION_PERSISTENCE = 0x83;
// SANICAP bit 29. Without it init_Features defines no SANITIZE_CONFIG entry, and feature_Key then
// refuses the feature as unknown.
constexpr uint32_t SANICAP_NO_DEALLOCATE_INHIBITED = 1u << 29;

// Low 16 bits of the error recovery value; set_Features stores these and DULBE and drops the other
// bits.
constexpr uint32_t TLER_MASK = 0xFFFF;
constexpr uint32_t DULBE = 1u << 16; // deallocated or unwritten logical block error
constexpr uint8_t NSFEAT_DULBE = 0x04;
constexpr uint32_t PTPL = 1u << 0;
constexpr uint8_t RESCAP_PTPL = 0x01;
constexpr uint16_t ONCS_RESERVATIONS = 0x0020;

// Being 0-based, 63 means 64 queues of each kind, and the default dword becomes 0x003F003F.
constexpr uint32_t QUEUES_ALLOCATED = 63; // 0-based, submission and completion alike

// The feature id takes the low byte and the sub-index (sensor selector or namespace id) the 24
// bits above: error recovery of namespace 2 is 0x0205. A sub of 0 gives the bare id, the form
// controller-wide features are stored under.
uint32_t key_Of(uint8_t fid, uint32_t sub)
{
    return fid | (sub << 8);
}
} // namespace

void SimNvmeController::init_Features()
{
    // Replaces the whole entry, so a second run also discards whatever was stored under the key.
    auto define = [this](uint32_t key, uint32_t value) {
        Feature feature;
        feature.current = feature.defaults = value;
        features_[key] = feature;
    };
    define(ARBITRATION, 0x00000003);
    define(POWER_MANAGEMENT, 0);
    // Sensor 0 is the composite temperature and starts at the warning threshold. The others start
    // at the extremes, 0xFFFF over and 0 under. Bit 4 of the sub-index marks an under threshold:
    // sensor 2 under has sub 0x12 and key 0x1204.
    for (uint32_t sensor = 0; sensor <= 8; ++sensor)
    {
        define(key_Of(TEMPERATURE_THRESHOLD, sensor), sensor == 0 ? config_.wctemp : 0xFFFF); // over
        define(key_Of(TEMPERATURE_THRESHOLD, sensor | 0x10), 0);                              // under
    }
    // feature_Key accepts these features by has_Namespace without looking in the table, and
    // features_.at throws on a missing key, so a namespace needs its entries here before a command
    // names it.
    for (const auto& entry : namespaces_)
    {
        define(key_Of(ERROR_RECOVERY, entry.first), 0);
        if (config_.oncs & ONCS_RESERVATIONS)
            define(key_Of(RESERVATION_PERSISTENCE, entry.first), 0);
    }
    // The cache starts enabled. Without VWC bit 0 there is no entry, so both commands refuse the
    // feature.
    if (config_.vwc & 0x01)
        define(VOLATILE_WRITE_CACHE, 1);
    define(NUMBER_OF_QUEUES, QUEUES_ALLOCATED | QUEUES_ALLOCATED << 16);
    define(INTERRUPT_COALESCING, 0);
    define(INTERRUPT_VECTOR, 0);
    define(WRITE_ATOMICITY, 0);
    define(ASYNC_EVENT, 0);
    if (config_.sanicap & SANICAP_NO_DEALLOCATE_INHIBITED)
        define(SANITIZE_CONFIG, 0); // NODRM clear: a No-Deallocate request is refused
}

// Saved values win over defaults and stay stored, so the next revert finds them again.
void SimNvmeController::revert_Features()
{
    for (auto& entry : features_)
        entry.second.current = entry.second.hasSaved ? entry.second.saved : entry.second.defaults;
}

// The stored value a Get or Set Features names; false with the status to fail it with.
bool SimNvmeController::feature_Key(const SimNvmeCommand& command, uint32_t& key, uint16_t& status) const
{
    const uint8_t fid = static_cast<uint8_t>(command.cdw[10] & 0xFF);
    // Preset so that a plain "return false" below means an invalid field; the namespace check is
    // the one case that overwrites it. On success the caller must ignore status.
    status = SimNvmeStatus::INVALID_FIELD;
    switch (fid)
    {
    case TEMPERATURE_THRESHOLD:
    {
        // CDW11 has the same layout for Get and Set: bits 19:16 the sensor, 21:20 over (0) or
        // under (1). 0x00120157 gives sensor 2, under, and so key 0x1204.
        const uint32_t sensor = (command.cdw[11] >> 16) & 0xF;
        const uint32_t under = (command.cdw[11] >> 20) & 0x3;
        if (sensor > 8 || under > 1)
            return false;
        key = key_Of(fid, sensor | under << 4);
        return true;
    }
    case ERROR_RECOVERY:
    case RESERVATION_PERSISTENCE:
        // Namespace specific.
        if (fid == RESERVATION_PERSISTENCE && !(config_.oncs & ONCS_RESERVATIONS))
            return false;
        if (!has_Namespace(command.nsid()))
        {
            status = SimNvmeStatus::INVALID_NAMESPACE;
            return false;
        }
        key = key_Of(fid, command.nsid());
        return true;
    // Whether init_Features defined the bare id decides whether the controller has the feature.
    default:
        key = fid;
        return features_.count(key) != 0;
    }
}

void SimNvmeController::get_Features(SimNvmeCommand& command)
{
    const uint8_t fid = static_cast<uint8_t>(command.cdw[10] & 0xFF);
    const uint32_t select = (command.cdw[10] >> 8) & 0x7;
    const bool saves = (config_.oncs & 0x0010) != 0;
    uint32_t key = 0;
    uint16_t status = 0;
    // Select is 0 current, 1 default, 2 saved, 3 capabilities; anything but current needs ONCS bit
    // 4. Byte 41 is where the field sits, as CDW10 starts at byte 40 of the command.
    if (select > 3 || (select != 0 && !saves))
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 41);
        return;
    }
    // These two ids have no table entry, so their handlers must come before feature_Key. A handler
    // that returns false has not answered, and feature_Key then refuses the id.
    if (fid == 0x81 && host_Identifier(command))
        return;
    if (fid == 0x0D && host_Memory_Buffer(command, false))
        return;
    if (!feature_Key(command, key, status))
    {
        command.fail(status, status == SimNvmeStatus::INVALID_NAMESPACE ? 4 : 40);
        return;
    }
    const Feature& feature = features_.at(key);
    switch (select)
    {
    case 0:
        command.dw0 = feature.current;
        break;
    case 1:
        command.dw0 = feature.defaults;
        break;
    case 2:
        command.dw0 = feature.hasSaved ? feature.saved : feature.defaults;
        break;
    default: // capabilities: saveable, namespace specific, changeable
        // Number of queues yields 0x4, the two namespace specific features 0x7 and the rest 0x5.
        // The return skips the threshold merge below, which would mix selector bits into this
        // answer.
        command.dw0 = (fid != NUMBER_OF_QUEUES ? 0x1u : 0u) |
                      (fid == ERROR_RECOVERY || fid == RESERVATION_PERSISTENCE ? 0x2u : 0u) | 0x4u;
        return;
    }
    // The table holds just the 16-bit temperature, so the selector bits 21:16 come back from the
    // request: 0x0157 stored and 0x00120000 asked give 0x00120157.
    if (fid == TEMPERATURE_THRESHOLD)
        command.dw0 = (command.dw0 & 0xFFFF) | (command.cdw[11] & 0x003F0000);
}

void SimNvmeController::set_Features(SimNvmeCommand& command)
{
    const uint8_t fid = static_cast<uint8_t>(command.cdw[10] & 0xFF);
    const bool save = (command.cdw[10] & 0x80000000u) != 0;
    const uint32_t value = command.cdw[11];
    if (fid == 0x0D && host_Memory_Buffer(command, true))
        return;
    if (save && (!(config_.oncs & 0x0010) || fid == NUMBER_OF_QUEUES))
    {
        command.fail(SimNvmeStatus::FEATURE_NOT_SAVEABLE, 43);
        return;
    }
    // Needs a key that exists, since at() throws otherwise. Without the save bit an earlier saved
    // value stays and returns at the next revert.
    auto store = [this, save](uint32_t key, uint32_t stored) {
        Feature& feature = features_.at(key);
        feature.current = stored;
        if (save)
        {
            feature.saved = stored;
            feature.hasSaved = true;
        }
    };
    // All sensors at once.
    if (fid == TEMPERATURE_THRESHOLD && ((value >> 16) & 0xF) == 0xF && ((value >> 20) & 0x3) <= 1)
    {
        for (uint32_t sensor = 0; sensor <= 8; ++sensor)
            store(key_Of(fid, sensor | ((value >> 20) & 0x3) << 4), value & 0xFFFF);
        return;
    }
    uint32_t key = 0;
    uint16_t status = 0;
    if (!feature_Key(command, key, status))
    {
        command.fail(status, status == SimNvmeStatus::INVALID_NAMESPACE ? 4 : 40);
        return;
    }
    switch (fid)
    {
    case POWER_MANAGEMENT:
        // Bits 4:0 are the power state, which may not exceed the highest one reported; the stored
        // byte also keeps the workload hint in bits 7:5.
        if ((value & 0x1F) > config_.npss)
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 44);
            return;
        }
        store(key, value & 0xFF);
        return;
    case TEMPERATURE_THRESHOLD:
        store(key, value & 0xFFFF);
        return;
    case VOLATILE_WRITE_CACHE:
        store(key, value & 0x1);
        return;
    case ERROR_RECOVERY:
        // DULBE only where the namespace can report such blocks.
        if ((value & DULBE) && !(name_Space(command.nsid()).config.features & NSFEAT_DULBE))
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 44);
            return;
        }
        store(key, value & (TLER_MASK | DULBE));
        return;
    case RESERVATION_PERSISTENCE:
        if ((value & PTPL) && !(name_Space(command.nsid()).config.reservationCapabilities & RESCAP_PTPL))
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 44);
            return;
        }
        store(key, value & PTPL);
        return;
    case NUMBER_OF_QUEUES:
    {
        // Both counts are 0-based, and 0xFFFF is not a legal request. Asking for 0x000700FF (256
        // submission, 8 completion queues) is granted as 0x0007003F.
        const uint32_t submission = value & 0xFFFF;
        const uint32_t completion = value >> 16;
        if (submission == 0xFFFF || completion == 0xFFFF)
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 44);
            return;
        }
        // The controller allocates what it can; dword 0 says what it gave.
        command.dw0 = std::min(submission, QUEUES_ALLOCATED) | std::min(completion, QUEUES_ALLOCATED) << 16;
        // The grant is stored, not the request, so a later Get Features agrees with this
        // completion.
        store(key, command.dw0);
        return;
    }
    default:
        store(key, value);
        return;
    }
}

// A missing entry, as on a controller without reservations, reads as false.
bool SimNvmeController::persist_Through_Power_Loss(uint32_t nsid) const
{
    auto found = features_.find(key_Of(RESERVATION_PERSISTENCE, nsid));
    return found != features_.end() && (found->second.current & PTPL) != 0;
}

// Changes the current value alone: a saved one is untouched and comes back with revert_Features.
// Without an entry the call does nothing.
void SimNvmeController::set_Persist_Through_Power_Loss(uint32_t nsid, bool on)
{
    auto found = features_.find(key_Of(RESERVATION_PERSISTENCE, nsid));
    if (found != features_.end())
        found->second.current = on ? PTPL : 0;
}
