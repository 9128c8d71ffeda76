// The simulated NVMe controller: state, command dispatch, background operations, the error log,
// resets and the register BAR.
#include "sim_nvme_controller.h"

#include "sim_fake_root.h"
#include "sim_nvme_internal.h"
#include "virtual_clock.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace
{
// The Linux NVMe driver's default time-outs (nvme_core admin_timeout and io_timeout).
constexpr uint32_t ADMIN_TIMEOUT_MS = 60000;
constexpr uint32_t IO_TIMEOUT_MS = 30000;

// Moves the virtual clock on instead of sleeping, so a long command costs a test no real time;
// with any other clock nothing happens. The factor is applied in 64 bits because 60000 ms is
// already 60000000000 ns.
void spend_Time(uint32_t milliseconds)
{
    if (VirtualClock* clock = dynamic_cast<VirtualClock*>(get_Drev_Clock()))
        clock->advance_Nanoseconds(static_cast<uint64_t>(milliseconds) * 1000000ULL);
}

// Admin commands a controller still takes while a sanitize runs or has failed.
bool allowed_During_Sanitize(uint8_t opcode)
{
    return opcode == SimNvmeAdmin::GET_LOG_PAGE || opcode == SimNvmeAdmin::IDENTIFY ||
           opcode == SimNvmeAdmin::GET_FEATURES || opcode == SimNvmeAdmin::ABORT;
}

// Status values that say "try later" rather than "this will never work".
bool transient(uint16_t status)
{
    // with_Dnr() leaves the Do Not Retry bit off for these values.
    return status == SimNvmeStatus::SANITIZE_IN_PROGRESS || status == SimNvmeStatus::SELF_TEST_IN_PROGRESS ||
           status == SimNvmeStatus::FORMAT_IN_PROGRESS || status == SimNvmeStatus::ABORT_REQUESTED;
}
} // namespace

SimNvmeController::SimNvmeController(const SimNvmeControllerConfig& config) : config_(config), health_(config.health)
{
    for (const SimNvmeNamespaceConfig& nsConfig : config_.namespaces)
    {
        // 0 names no namespace and FFFFFFFFh is the broadcast ID, so neither can belong to a real
        // one; FFFFFFFEh is refused with them.
        if (nsConfig.nsid == 0 || nsConfig.nsid >= 0xFFFFFFFEu || namespaces_.count(nsConfig.nsid))
            throw std::logic_error("simulated NVMe controller: bad or repeated namespace " +
                                   std::to_string(nsConfig.nsid));
        if (nsConfig.lbaFormats.empty() || nsConfig.lbaFormats.size() > 64 ||
            nsConfig.formatIndex >= nsConfig.lbaFormats.size())
            throw std::logic_error("simulated NVMe controller: namespace " + std::to_string(nsConfig.nsid) +
                                   " has no such LBA format");
        SimNvmeNamespace& ns = namespaces_[nsConfig.nsid];
        ns.config = nsConfig;
        // The medium keeps data and metadata of a block together: 4096 data bytes with 8 metadata
        // bytes make blocks of 4104.
        ns.medium = std::make_unique<SimMedium>(nsConfig.size, nsConfig.lba_Data_Bytes() + nsConfig.metadata_Bytes());
    }
    // FRMW bits 3:1 are the number of firmware slots: 0x16 gives (0x16 >> 1) & 7 = 3. A 0 is
    // raised to 1, because the first slot is filled below in any case.
    const unsigned slotCount = std::max(1u, (config_.frmw >> 1) & 0x7u);
    slots_.assign(slotCount, std::string());
    slots_[0] = config_.firmware;
    // Slot numbers start at 1 and the list at 0, so otherSlots[0] lands in slot 2. Surplus entries
    // are ignored, and slots without an entry stay empty.
    for (size_t slot = 1; slot < slotCount && slot <= config_.otherSlots.size(); ++slot)
        slots_[slot] = config_.otherSlots[slot - 1];
    init_Features();
}

SimNvmeController::~SimNvmeController() = default;

bool SimNvmeController::has_Namespace(uint32_t nsid) const
{
    return namespaces_.count(nsid) != 0;
}

// For IDs that must exist: an unknown one throws. Use has_Namespace() first when the ID may be
// wrong.
SimNvmeNamespace& SimNvmeController::name_Space(uint32_t nsid)
{
    auto found = namespaces_.find(nsid);
    if (found == namespaces_.end())
        throw std::logic_error("simulated NVMe controller has no namespace " + std::to_string(nsid));
    return found->second;
}

std::vector<uint32_t> SimNvmeController::namespace_Ids() const
{
    std::vector<uint32_t> ids;
    for (const auto& entry : namespaces_)
        ids.push_back(entry.first);
    return ids;
}

// Without a configured NN this is the highest ID, not the number of namespaces: IDs 1 and 5 give
// 5.
uint32_t SimNvmeController::namespace_Count_Limit() const
{
    if (config_.nn)
        return config_.nn;
    return namespaces_.empty() ? 1 : namespaces_.rbegin()->first;
}

std::string SimNvmeController::active_Firmware() const
{
    // activeSlot_ counts from 1; a value outside the slots gives an empty string.
    return activeSlot_ >= 1 && activeSlot_ <= slots_.size() ? slots_[activeSlot_ - 1] : std::string();
}

bool SimNvmeController::self_Test_Running()
{
    // Background work is brought up to date before the flag is read, or a test whose time is
    // already over would still count as running. That is why this query is not const.
    advance_Background();
    return selfTest_.running;
}

bool SimNvmeController::sanitize_Running()
{
    advance_Background();
    return sanitize_.running;
}

void SimNvmeController::set_Next_Self_Test_Outcome(const SimNvmeSelfTestOutcome& outcome)
{
    hasOutcome_ = true;
    outcome_ = outcome;
}

std::vector<uint8_t> SimNvmeController::security_Data(uint8_t protocol) const
{
    auto found = security_.find(protocol);
    return found == security_.end() ? std::vector<uint8_t>() : found->second;
}

// Only the pointer to the tree is kept, so the tree must outlive its use here. The register files
// are written at once.
void SimNvmeController::attach(SimFakeRoot* root, const std::string& controllerNode, const std::string& sysfsDir,
                               std::vector<std::string> barFiles)
{
    root_ = root;
    controllerNode_ = controllerNode;
    sysfsDir_ = sysfsDir;
    barFiles_ = std::move(barFiles);
    write_Bar();
}

// Call this after attach(): without a tree the place is remembered but no sysfs files are written.
void SimNvmeController::set_Namespace_Place(uint32_t nsid, const std::string& node, const std::string& sysfsDir)
{
    SimNvmeNamespace& ns = name_Space(nsid);
    ns.node = node;
    ns.sysfsDir = sysfsDir;
    write_Namespace_Sysfs(ns);
}

void SimNvmeController::write_Namespace_Sysfs(const SimNvmeNamespace& ns)
{
    if (!root_ || ns.sysfsDir.empty())
        return;
    const uint32_t blockBytes = ns.config.lba_Data_Bytes();
    // sysfs counts in 512-byte sectors whatever the block size: 1000 blocks of 4096 bytes give
    // 8000. Metadata bytes do not count.
    root_->write_File(ns.sysfsDir + "/size", std::to_string(ns.config.size * blockBytes / 512) + "\n");
    root_->write_File(ns.sysfsDir + "/metadata_bytes", std::to_string(ns.config.metadata_Bytes()) + "\n");
    for (const char* name : {"logical_block_size", "physical_block_size", "hw_sector_size", "minimum_io_size"})
        root_->write_File(ns.sysfsDir + "/queue/" + name, std::to_string(blockBytes) + "\n");
}

std::vector<uint8_t> SimNvmeController::registers() const
{
    // At least 1008h bytes, so that the admin queue's two doorbells at 1000h lie inside the BAR.
    std::vector<uint8_t> bar(std::max<uint32_t>(config_.barBytes, 0x1000 + 8), 0);
    // Taken over unchanged, and the register field counts from zero: 1023 stands for 1024 entries.
    uint64_t cap = config_.maxQueueEntries;                   // MQES
    cap |= 1ULL << 16;                                        // CQR: queues must be contiguous
    // TO is in units of 500 ms, so a value of 20 means 10 seconds.
    cap |= static_cast<uint64_t>(config_.readyTimeout) << 24; // TO
    if (config_.subsystemReset)
        cap |= 1ULL << 36; // NSSRS
    cap |= 1ULL << 37;     // CSS: NVM command set
    // A page size field of n means 2^(12+n) bytes: 4 gives 65536, and MPSMIN, left at 0, gives
    // 4096.
    cap |= 4ULL << 52;     // MPSMAX: 64 KiB pages; MPSMIN 4 KiB
    sim_Put_Le(bar, 0x00, cap, 8);
    sim_Put_Le(bar, 0x08, config_.version, 4);
    // CC: enabled, NVM command set, 4 KiB pages, I/O queue entries of 64 and 16 bytes.
    sim_Put_Le(bar, 0x14, 0x00460001u, 4);
    sim_Put_Le(bar, 0x1C, 0x00000001u | (nssrOccurred_ ? 0x10u : 0u), 4); // CSTS: RDY, NSSRO
    sim_Put_Le(bar, 0x24, 0x001F001Fu, 4);                                // AQA: 32-entry admin queues
    sim_Put_Le(bar, 0x28, 0x0000000112340000ULL, 8);                      // ASQ
    sim_Put_Le(bar, 0x30, 0x0000000112350000ULL, 8);                      // ACQ
    return bar;
}

// The files hold a copy of the registers, so this must run again after any change that registers()
// shows.
void SimNvmeController::write_Bar()
{
    if (!root_)
        return;
    const std::vector<uint8_t> bar = registers();
    for (const std::string& file : barFiles_)
        root_->write_File(file, bar);
}

// The fault view has no command here, for requests that carry none. Returns true only when a
// matching rule sets an errno.
bool SimNvmeController::ioctl_Fault(const std::string& node, unsigned long request, int& error)
{
    SimNvmeFault rule;
    if (!faults_.take(SimNvmeFaultView{node, request, nullptr}, rule) || !rule.errno_Value())
        return false;
    error = rule.errno_Value();
    return true;
}

// False means that the ioctl itself fails with `error`; true means that the command was completed,
// and its status may still be a failure. Fault rules come first, then the delay, then the command,
// and last the check of the time-out.
bool SimNvmeController::submit(const std::string& node, unsigned long request, SimNvmeCommand& command, int& error)
{
    SimNvmeFault rule;
    const bool ruled = faults_.take(SimNvmeFaultView{node, request, &command}, rule);
    if (ruled && rule.errno_Value())
    {
        error = rule.errno_Value();
        return false;
    }
    const uint32_t timeoutMs = command.timeoutMs ? command.timeoutMs
                               : command.admin() ? ADMIN_TIMEOUT_MS
                                                 : IO_TIMEOUT_MS;
    uint32_t spent = 0;
    bool late = false;
    // A delay makes the command late only if the rule asks for it. An admin command delayed by
    // 61000 ms against the default 60000 then never reaches execute(), so it changes nothing on
    // the drive.
    if (ruled && rule.delay_Ms())
    {
        spent = rule.delay_Ms();
        spend_Time(spent);
        late = spent > timeoutMs && rule.aborts_At_Timeout();
    }
    if (!late)
    {
        // The scripted answer stands in for execute(), so a failure has to be logged here. Its
        // status is used as the rule gives it, without with_Dnr(), and fail() empties the returned
        // data even for a success status.
        if (ruled && rule.replaces_Answer())
        {
            command.fail(rule.status_Field());
            command.dw0 = rule.dw0_Value();
            if (command.status != SimNvmeStatus::SUCCESS)
                log_Error(command);
        }
        else
        {
            execute(command);
            // The work is added to the delay: 20000 ms and 15000 ms make 35000, too late for an
            // I/O command with 30000 although neither is alone.
            if (command.busyMs)
            {
                spend_Time(command.busyMs);
                late = spent + command.busyMs > timeoutMs; // what the controller did stays done
            }
        }
    }
    // The caller sees the whole time, delay included.
    command.busyMs += spent;
    if (!late)
        return true;
    // The driver gives up on a late command: an I/O command is aborted (the controller completes
    // it with Command Abort Requested); a late admin command makes the driver reset the
    // controller, and the ioctl is interrupted.
    if (!command.admin())
    {
        command.fail(SimNvmeStatus::ABORT_REQUESTED);
        // fail() leaves dw0 alone, so the result of the finished work is cleared separately.
        command.dw0 = 0;
        return true;
    }
    reset(false);
    error = EINTR;
    return false;
}

uint16_t SimNvmeController::with_Dnr(uint16_t status) const
{
    if (!config_.doNotRetry || status == SimNvmeStatus::SUCCESS || transient(status))
        return status;
    // Bit 14 is Do Not Retry: 0002h becomes 4002h.
    return static_cast<uint16_t>(status | 0x4000);
}

void SimNvmeController::execute(SimNvmeCommand& command)
{
    // Has to come first: a sanitize whose time is over must not refuse this command.
    advance_Background();
    command.status = SimNvmeStatus::SUCCESS;
    command.dw0 = 0;
    const uint8_t opcode = command.opcode();
    const bool exempt = command.admin() && allowed_During_Sanitize(opcode);
    // While a sanitize runs, even another Sanitize is refused. After a failed one Sanitize gets
    // through again, since a new attempt is the way out of the failure; the exempt admin commands
    // pass in both states.
    if (sanitize_.running && !exempt)
        command.fail(SimNvmeStatus::SANITIZE_IN_PROGRESS);
    else if (sanitize_.failureMode && !exempt && !(command.admin() && opcode == SimNvmeAdmin::SANITIZE))
        command.fail(SimNvmeStatus::SANITIZE_FAILED);
    else if (command.admin())
        execute_Admin(command);
    else
        execute_Io(command);
    // The controller moves what the command says; a host buffer shorter than that is a transfer
    // the controller cannot finish.
    if (command.status == SimNvmeStatus::SUCCESS &&
        (command.dataIn.size() > command.dataLength || command.metadataIn.size() > command.metadataLength))
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
    if (command.status != SimNvmeStatus::SUCCESS)
    {
        // The retry bit is added before logging, so that the log entry shows the same status as
        // the completion.
        command.status = with_Dnr(command.status);
        log_Error(command);
    }
}

void SimNvmeController::execute_Admin(SimNvmeCommand& command)
{
    // The OACS bits say which optional commands exist: 0 security, 1 format, 2 firmware, 4
    // self-test. A missing bit leaves the switch by break and ends as an unknown opcode, just as a
    // command without a case does.
    const uint16_t oacs = config_.oacs;
    switch (command.opcode())
    {
    case SimNvmeAdmin::GET_LOG_PAGE:
        get_Log_Page(command);
        return;
    case SimNvmeAdmin::IDENTIFY:
        identify(command);
        return;
    case SimNvmeAdmin::ABORT:
        command.dw0 = 1; // bit 0: the command was not aborted
        return;
    case SimNvmeAdmin::SET_FEATURES:
        set_Features(command);
        return;
    case SimNvmeAdmin::GET_FEATURES:
        get_Features(command);
        return;
    case SimNvmeAdmin::FIRMWARE_COMMIT:
    case SimNvmeAdmin::FIRMWARE_DOWNLOAD:
        if (!(oacs & 0x0004))
            break;
        if (command.opcode() == SimNvmeAdmin::FIRMWARE_COMMIT)
            firmware_Commit(command);
        else
            firmware_Download(command);
        return;
    case SimNvmeAdmin::DEVICE_SELF_TEST:
        if (!(oacs & 0x0010))
            break;
        device_Self_Test(command);
        return;
    case SimNvmeAdmin::FORMAT_NVM:
        if (!(oacs & 0x0002))
            break;
        format_Nvm(command);
        return;
    case SimNvmeAdmin::SECURITY_SEND:
    case SimNvmeAdmin::SECURITY_RECEIVE:
        if (!(oacs & 0x0001))
            break;
        if (command.opcode() == SimNvmeAdmin::SECURITY_SEND)
            security_Send(command);
        else
            security_Receive(command);
        return;
    case SimNvmeAdmin::SANITIZE:
        // SANICAP bits 2:0 stand for crypto erase, block erase and overwrite; with none of them
        // set there is no Sanitize command.
        if (!(config_.sanicap & 0x7))
            break;
        sanitize(command);
        return;
    default:
        break;
    }
    // Location 0 points at byte 0, bit 0 of the submission entry, where the opcode is.
    command.fail(SimNvmeStatus::INVALID_OPCODE, 0);
}

void SimNvmeController::log_Error(const SimNvmeCommand& command)
{
    ++errorCount_;
    ++health_.errorLogEntries;
    // Status code type 2 is a media error, and the mask ignores the retry bit: 4281h & 700h = 200h
    // counts, 4002h does not.
    if (command.status >= 0x200 && (command.status & 0x700) == 0x200)
        ++health_.mediaErrors;
    std::vector<uint8_t> entry(64, 0);
    // The count is raised before it is used, since an entry with the number 0 means "unused" to
    // the host.
    sim_Put_Le(entry, 0, errorCount_, 8);
    sim_Put_Le(entry, 8, command.admin() ? 0 : 1, 2); // submission queue
    sim_Put_Le(entry, 10, command.command_Id(), 2);
    // The status starts at bit 1, above the phase tag: 4002h is stored as 8004h.
    sim_Put_Le(entry, 12, static_cast<uint32_t>(command.status & 0x7FFF) << 1, 2); // phase tag 0
    sim_Put_Le(entry, 14, command.errorLocation, 2);
    sim_Put_Le(entry, 16, command.errorLba, 8);
    sim_Put_Le(entry, 24, command.nsid(), 4);
    errors_.push_front(entry);
    // ELPE counts from zero, so 63 keeps 64 entries. The newest is at the front and the oldest
    // drops off the back.
    while (errors_.size() > static_cast<size_t>(config_.elpe) + 1)
        errors_.pop_back();
}

void SimNvmeController::reset(bool subsystem)
{
    // A self-test whose time is already over ends with its own result here, not as one cut off by
    // the reset.
    advance_Background();
    resets_.push_back(subsystem ? 2 : 1);
    // Code 1 is the short test, and result 2 means aborted by a controller reset. An extended test
    // is not ended here.
    if (selfTest_.running && selfTest_.code == 0x1)
        finish_Self_Test(0x2); // a short test does not survive a reset
    activate_Pending_Firmware();
    revert_Features();
    // Set before write_Bar(), so that the register files show it as CSTS bit 4; a plain controller
    // reset leaves the flag as it was.
    if (subsystem)
        nssrOccurred_ = true;
    write_Bar();
}
