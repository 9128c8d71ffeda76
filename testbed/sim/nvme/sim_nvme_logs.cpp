// Get Log Page: supported log pages (00h), error information (01h), SMART / health (02h), firmware
// slot information (03h), commands supported and effects (05h), device self-test (06h), rotational
// media information (16h), sanitize status (81h).
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

namespace
{
// Effects log bits: command supported, logical block content change, namespace capability
// change, namespace inventory change, controller capability change; CSE in bits 18:16.
constexpr uint32_t CSUPP = 1u << 0;
constexpr uint32_t LBCC = 1u << 1;
constexpr uint32_t NCC = 1u << 2;
constexpr uint32_t NIC = 1u << 3;
constexpr uint32_t CCC = 1u << 4;
// The CSE values are numbers in a three-bit field, not separate flags. Put in just one of them,
// since 1 and 2 together would read as 3.
constexpr uint32_t CSE_NAMESPACE = 1u << 16;
constexpr uint32_t CSE_ALL = 2u << 16;

// Adds a byte count to a base that is already in units. A started thousand of sectors counts as a
// full unit: 512 bytes give 1, 512000 bytes still 1, 512512 bytes 2. Bytes short of a whole sector
// are dropped by the first division.
uint64_t data_Units(uint64_t base, uint64_t bytes)
{
    const uint64_t sectors = bytes / 512;
    return base + (sectors + 999) / 1000; // thousands of 512-byte units, rounded up
}
} // namespace

// The traffic in bytesRead_ and bytesWritten_ is added only to the page being built. health_ keeps
// its starting values, so reading the log twice does not count the same bytes twice.
std::vector<uint8_t> SimNvmeController::smart_Log()
{
    std::vector<uint8_t> log(512, 0);
    log[0] = health_.criticalWarning;
    sim_Put_Le(log, 1, health_.compositeTemperatureKelvin, 2);
    log[3] = health_.availableSpare;
    log[4] = health_.availableSpareThreshold;
    log[5] = health_.percentageUsed;
    log[6] = health_.enduranceGroupWarning;
    // 16-byte counters.
    sim_Put_Le(log, 32, data_Units(health_.dataUnitsRead, bytesRead_), 8);
    // Each upper half sits 8 bytes after its lower half. Counters without an Upper field, such as
    // powerCycles at 112, leave those 8 bytes zero, which is why the offsets still step by 16.
    sim_Put_Le(log, 40, health_.dataUnitsReadUpper, 8);
    sim_Put_Le(log, 48, data_Units(health_.dataUnitsWritten, bytesWritten_), 8);
    sim_Put_Le(log, 56, health_.dataUnitsWrittenUpper, 8);
    sim_Put_Le(log, 64, health_.hostReadCommands, 8);
    sim_Put_Le(log, 72, health_.hostReadCommandsUpper, 8);
    sim_Put_Le(log, 80, health_.hostWriteCommands, 8);
    sim_Put_Le(log, 88, health_.hostWriteCommandsUpper, 8);
    sim_Put_Le(log, 96, health_.controllerBusyMinutes, 8);
    sim_Put_Le(log, 112, health_.powerCycles, 8);
    sim_Put_Le(log, 128, health_.powerOnHours, 8);
    sim_Put_Le(log, 136, health_.powerOnHoursUpper, 8);
    sim_Put_Le(log, 144, health_.unsafeShutdowns, 8);
    sim_Put_Le(log, 160, health_.mediaErrors, 8);
    sim_Put_Le(log, 176, health_.errorLogEntries, 8);
    sim_Put_Le(log, 192, health_.warningTemperatureMinutes, 4);
    sim_Put_Le(log, 196, health_.criticalTemperatureMinutes, 4);
    for (size_t i = 0; i < 8; ++i)
        sim_Put_Le(log, 200 + 2 * i, health_.temperatureSensorsKelvin[i], 2);
    sim_Put_Le(log, 216, health_.thermalTransitions[0], 4);
    sim_Put_Le(log, 220, health_.thermalTransitions[1], 4);
    sim_Put_Le(log, 224, health_.thermalSeconds[0], 4);
    sim_Put_Le(log, 228, health_.thermalSeconds[1], 4);
    return log;
}

std::vector<uint8_t> SimNvmeController::error_Log() const
{
    // elpe is zero-based: 3 means 4 entries and a page of 256 bytes. Unused entries at the end
    // stay zero. errors_ must hold at most elpe + 1 entries of at most 64 bytes each, because the
    // copy below does not grow the page.
    std::vector<uint8_t> log((static_cast<size_t>(config_.elpe) + 1) * 64, 0);
    size_t offset = 0;
    for (const std::vector<uint8_t>& entry : errors_)
    {
        std::copy(entry.begin(), entry.end(), log.begin() + static_cast<std::ptrdiff_t>(offset));
        offset += 64;
    }
    return log;
}

std::vector<uint8_t> SimNvmeController::firmware_Log() const
{
    std::vector<uint8_t> log(512, 0);
    // The active slot goes in bits 2:0 and the pending one in bits 6:4. Slot 1 active with slot 2
    // pending gives 0x21; with pendingSlot_ at 0 it is 0x01.
    log[0] = static_cast<uint8_t>((activeSlot_ & 0x7) | (pendingSlot_ & 0x7) << 4); // AFI
    // slots_ counts from 0 but firmware slots from 1, so slots_[0] is slot 1 at bytes 8 to 15 and
    // the seventh ends at byte 63. An empty slot keeps its zero bytes.
    for (size_t slot = 0; slot < slots_.size() && slot < 7; ++slot)
        if (!slots_[slot].empty())
            sim_Nvme_Put_Text(log, 8 + 8 * slot, slots_[slot], 8);
    return log;
}

std::vector<uint8_t> SimNvmeController::effects_Log() const
{
    // Admin entries start at byte 0 and I/O entries at byte 1024, four bytes per opcode: admin
    // opcode 06h lands at byte 24, I/O opcode 01h at 1028. An entry left at zero reads as not
    // supported, so optional commands are simply skipped.
    std::vector<uint8_t> log(4096, 0);
    auto admin = [&log](uint8_t opcode, uint32_t effects) { sim_Put_Le(log, 4u * opcode, effects, 4); };
    auto io = [&log](uint8_t opcode, uint32_t effects) { sim_Put_Le(log, 1024u + 4u * opcode, effects, 4); };
    admin(SimNvmeAdmin::GET_LOG_PAGE, CSUPP);
    admin(SimNvmeAdmin::IDENTIFY, CSUPP);
    admin(SimNvmeAdmin::ABORT, CSUPP);
    admin(SimNvmeAdmin::SET_FEATURES, CSUPP | CCC);
    admin(SimNvmeAdmin::GET_FEATURES, CSUPP);
    if (config_.oacs & 0x0004)
    {
        admin(SimNvmeAdmin::FIRMWARE_COMMIT, CSUPP | CCC);
        admin(SimNvmeAdmin::FIRMWARE_DOWNLOAD, CSUPP);
    }
    if (config_.oacs & 0x0010)
        admin(SimNvmeAdmin::DEVICE_SELF_TEST, CSUPP);
    // The CSE value follows format_Nvm: with fna bit 0 a format reaches every namespace whatever
    // nsid was sent, so the host must hold back commands to all of them and not just to one.
    if (config_.oacs & 0x0002)
        admin(SimNvmeAdmin::FORMAT_NVM, CSUPP | LBCC | NCC | NIC | ((config_.fna & 0x1) ? CSE_ALL : CSE_NAMESPACE));
    if (config_.oacs & 0x0001)
    {
        admin(SimNvmeAdmin::SECURITY_SEND, CSUPP);
        admin(SimNvmeAdmin::SECURITY_RECEIVE, CSUPP);
    }
    if (config_.sanicap & 0x7)
        admin(SimNvmeAdmin::SANITIZE, CSUPP | LBCC | NCC | NIC | CSE_ALL);
    io(SimNvmeIo::FLUSH, CSUPP);
    io(SimNvmeIo::WRITE, CSUPP | LBCC);
    io(SimNvmeIo::READ, CSUPP);
    if (config_.oncs & 0x0001)
        io(SimNvmeIo::COMPARE, CSUPP);
    if (config_.oncs & 0x0002)
        io(SimNvmeIo::WRITE_UNCORRECTABLE, CSUPP | LBCC);
    if (config_.oncs & 0x0004)
        io(SimNvmeIo::DATASET_MANAGEMENT, CSUPP | LBCC);
    if (config_.oncs & 0x0008)
        io(SimNvmeIo::WRITE_ZEROES, CSUPP | LBCC);
    if (config_.oncs & 0x0080)
        io(SimNvmeIo::VERIFY, CSUPP);
    return log;
}

std::vector<uint8_t> SimNvmeController::self_Test_Log()
{
    // A 4-byte header and 20 results of 28 bytes make 564. With no test running the first two
    // bytes stay zero.
    std::vector<uint8_t> log(564, 0);
    if (selfTest_.running)
    {
        log[0] = selfTest_.code;
        const uint64_t elapsed = sim_Nvme_Now_Ns() - selfTest_.startNs;
        // A zero duration would divide by zero, so it reports 0 %. Otherwise 30 s into a 120 s
        // test gives 25.
        const uint64_t percent = selfTest_.durationNs ? elapsed * 100 / selfTest_.durationNs : 0;
        log[1] = static_cast<uint8_t>(percent < 100 ? percent : 100); // a held test stays at 100 %
    }
    for (size_t i = 0; i < 20; ++i)
    {
        // finish_Self_Test and add_Self_Test_Log_Entry store exactly 28 bytes per result and put
        // the newest in front. The copy relies on that length to stay inside its slot, and the log
        // gets its newest-first order from it.
        if (i < selfTestResults_.size())
            std::copy(selfTestResults_[i].begin(), selfTestResults_[i].end(),
                      log.begin() + static_cast<std::ptrdiff_t>(4 + 28 * i));
        else
            log[4 + 28 * i] = 0x0F; // entry not used
    }
    return log;
}

std::vector<uint8_t> SimNvmeController::sanitize_Log()
{
    std::vector<uint8_t> log(512, 0);
    uint16_t progress = sanitize_.progress;
    if (sanitize_.running)
    {
        const uint64_t elapsed = sim_Nvme_Now_Ns() - sanitize_.startNs;
        // Progress counts in 65536ths of the duration, so halfway reads 32768. The cap below keeps
        // 0xFFFF for a sanitize that is no longer running, the value finish_Sanitize stores.
        const uint64_t fraction = sanitize_.durationNs ? elapsed * 65536 / sanitize_.durationNs : 0;
        progress = static_cast<uint16_t>(fraction < 0xFFFF ? fraction : 0xFFFE); // held past its time
    }
    sim_Put_Le(log, 0, progress, 2);
    // Bit 8 is joined in at read time from globalDataErased_, so code that replaces
    // sanitize_.status need not carry it along. A finished one-pass overwrite reads 0x109: state
    // 1, pass count 1 in bits 7:3, and bit 8.
    sim_Put_Le(log, 2, static_cast<uint16_t>(sanitize_.status | (globalDataErased_ ? 0x100 : 0)), 2);
    sim_Put_Le(log, 4, sanitize_.cdw10, 4);
    // All ones stands for no estimate given. The sanicap bits are the ones sanitize() tests for
    // the same kind of erase.
    auto estimate = [this](uint32_t bit, uint32_t seconds) { return (config_.sanicap & bit) ? seconds : 0xFFFFFFFFu; };
    const uint32_t overwrite = estimate(0x4, config_.overwriteSeconds);
    const uint32_t blockErase = estimate(0x2, config_.blockEraseSeconds);
    const uint32_t cryptoErase = estimate(0x1, config_.cryptoEraseSeconds);
    sim_Put_Le(log, 8, overwrite, 4);
    sim_Put_Le(log, 12, blockErase, 4);
    sim_Put_Le(log, 16, cryptoErase, 4);
    sim_Put_Le(log, 20, overwrite, 4); // the same with No-Deallocate
    sim_Put_Le(log, 24, blockErase, 4);
    sim_Put_Le(log, 28, cryptoErase, 4);
    return log;
}

// Log 00h: one 32-bit entry per log identifier, bit 0 (LSUPP) for the logs this controller has.
std::vector<uint8_t> SimNvmeController::supported_Log_Pages_Log() const
{
    // 256 identifiers of 4 bytes each; log 81h has its entry at byte 516.
    std::vector<uint8_t> log(1024, 0);
    auto supported = [&log](uint8_t lid) { log[4u * lid] |= 0x01; };
    supported(0x00);
    supported(0x01);
    supported(0x02);
    supported(0x03);
    // The conditions from here on repeat those in the switch of get_Log_Page. Change both
    // together, or the host is told of a page that then fails.
    if (config_.lpa & 0x02)
        supported(0x05);
    if (config_.oacs & 0x0010)
        supported(0x06);
    if ((config_.ctratt & 0x10) && config_.rotationalMedia.present)
        supported(0x16);
    if (config_.sanicap & 0x7)
        supported(0x81);
    return log;
}

// Log 16h of one endurance group; false when no namespace belongs to it.
bool SimNvmeController::rotational_Media_Log(uint16_t enduranceGroup, std::vector<uint8_t>& log) const
{
    bool known = false;
    // Group 0 means no endurance group, so it is ruled out even though a namespace without a group
    // would compare equal to it. The match only proves that the group exists; the figures below
    // come from the controller's one media record.
    for (const auto& entry : namespaces_)
        known = known || (enduranceGroup != 0 && entry.second.config.enduranceGroupId == enduranceGroup);
    if (!known)
        return false;
    const SimNvmeRotationalMedia& media = config_.rotationalMedia;
    log.assign(512, 0);
    sim_Put_Le(log, 0, enduranceGroup, 2);
    sim_Put_Le(log, 2, media.actuators, 2);
    sim_Put_Le(log, 4, media.rotationRate, 2);
    sim_Put_Le(log, 8, media.spinUps, 4);
    sim_Put_Le(log, 12, media.failedSpinUps, 4);
    sim_Put_Le(log, 16, media.loads, 4);
    sim_Put_Le(log, 20, media.failedLoads, 4);
    return true;
}

// Decodes the request, builds the whole page in log, then cuts the asked window out of it. A host
// reading in pieces therefore gets each piece from a newly built page. The numbers given with a
// failure are byte positions in the command: 4 is the namespace id, 40 CDW10, 46 the upper half of
// CDW11.
void SimNvmeController::get_Log_Page(SimNvmeCommand& command)
{
    const uint8_t lid = static_cast<uint8_t>(command.cdw[10] & 0xFF);
    const bool extended = (config_.lpa & 0x04) != 0;
    // The count is zero-based: 127 asks for 128 dwords, or 512 bytes.
    uint64_t dwords = (command.cdw[10] >> 16) + 1;
    uint64_t offset = 0;
    if (extended)
    {
        // Widened to 64 bits before the + 1, so a count of all ones becomes 2^32 dwords and does
        // not wrap to 0.
        dwords = ((static_cast<uint64_t>(command.cdw[11] & 0xFFFF) << 16) | (command.cdw[10] >> 16)) + 1;
        offset = (static_cast<uint64_t>(command.cdw[13]) << 32) | command.cdw[12];
    }
    if (dwords * 4 > command.dataLength)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    const uint32_t nsid = command.nsid();
    const bool controllerScope = nsid == 0 || nsid == 0xFFFFFFFFu;
    // telemetry_Log gets the command, offset and length and answers by itself, so the offset
    // checks at the end do not apply to it. With telemetry off, both identifiers fall through to
    // maker_Log.
    if ((lid == 0x07 || lid == 0x08) && config_.telemetry)
    {
        if (!extended && (command.cdw[12] || command.cdw[13]))
            command.fail(SimNvmeStatus::INVALID_FIELD, 48);
        else
            telemetry_Log(command, lid, offset, dwords);
        return;
    }
    std::vector<uint8_t> log;
    switch (lid)
    {
    case 0x00:
        if (!(config_.lpa & 0x20))
        {
            command.fail(SimNvmeStatus::INVALID_LOG_PAGE, 40);
            return;
        }
        log = supported_Log_Pages_Log();
        break;
    case 0x01:
        log = error_Log();
        break;
    case 0x02:
        if (!controllerScope)
        {
            if (!(config_.lpa & 0x01))
            {
                command.fail(SimNvmeStatus::INVALID_FIELD, 4);
                return;
            }
            if (!has_Namespace(nsid))
            {
                command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
                return;
            }
        }
        // The page is the same for the controller and for a namespace; nsid only decides whether
        // the request is accepted.
        log = smart_Log();
        break;
    case 0x03:
        log = firmware_Log();
        break;
    case 0x05:
        if (!(config_.lpa & 0x02))
        {
            command.fail(SimNvmeStatus::INVALID_LOG_PAGE, 40);
            return;
        }
        log = effects_Log();
        break;
    case 0x06:
        if (!(config_.oacs & 0x0010))
        {
            command.fail(SimNvmeStatus::INVALID_LOG_PAGE, 40);
            return;
        }
        log = self_Test_Log();
        break;
    case 0x16:
        // Endurance group scope: the group in the log specific identifier (CDW11 bits 31:16).
        if (!(config_.ctratt & 0x10) || !config_.rotationalMedia.present)
        {
            command.fail(SimNvmeStatus::INVALID_LOG_PAGE, 40);
            return;
        }
        if (!rotational_Media_Log(static_cast<uint16_t>(command.cdw[11] >> 16), log))
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 46);
            return;
        }
        break;
    case 0x81:
        if (!(config_.sanicap & 0x7))
        {
            command.fail(SimNvmeStatus::INVALID_LOG_PAGE, 40);
            return;
        }
        log = sanitize_Log();
        break;
    default:
        if (!maker_Log(lid, log))
        {
            command.fail(SimNvmeStatus::INVALID_LOG_PAGE, 40);
            return;
        }
        break;
    }
    // An offset equal to the page size is accepted and returns nothing but zeros; one dword
    // further fails.
    if ((offset & 0x3) || offset > log.size())
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 48); // CDW12
        return;
    }
    // Without extended support offset was left at 0, so a host that sent one is refused here and
    // not handed the start of the page by mistake.
    if (!extended && (command.cdw[12] || command.cdw[13]))
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 48);
        return;
    }
    command.dataIn = sim_Nvme_Slice(log, offset, dwords * 4); // zeros past the log's end
}
