// Device Self-test, Format NVM and Sanitize. Self-test and sanitize run in the background: they
// end when the installed clock has passed their duration, which is looked at whenever a command
// arrives or a test asks.
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

#include <algorithm>

namespace
{
// Self-test result codes (log 06h, status bits 3:0).
constexpr uint8_t RESULT_OK = 0x0;
// These codes go into the low four bits of a result's first byte. Only RESULT_OK makes
// finish_Self_Test look for a prepared outcome or read the media; the abort codes are logged as
// they are.
constexpr uint8_t RESULT_ABORTED_BY_COMMAND = 0x1;
constexpr uint8_t RESULT_ABORTED_BY_FORMAT = 0x4;
constexpr uint8_t RESULT_FAILED_SEGMENT = 0x7;
constexpr uint8_t RESULT_ABORTED_BY_SANITIZE = 0x9;

// Sanitize status (log 81h, SSTAT bits 2:0).
constexpr uint16_t SANITIZE_DONE = 0x1;
constexpr uint16_t SANITIZE_RUNNING = 0x2;
constexpr uint16_t SANITIZE_FAILED_STATE = 0x3;
constexpr uint16_t SANITIZE_DONE_DEALLOCATED = 0x4; // No-Deallocate asked, deallocated all the same

constexpr uint64_t NS_PER_SECOND = 1000000000ULL;

uint32_t overwrite_Passes(uint32_t cdw10)
{
    // The pass count is in bits 7:4, where 0 stands for 16: 0x30 gives 3 passes, 0x00 gives 16.
    const uint32_t passes = (cdw10 >> 4) & 0xF;
    return passes ? passes : 16;
}
} // namespace

// Ends whatever has run its time. A held operation stays running however late it is, and one with
// zero duration ends at the first call. The subtraction is unsigned, so the clock must not be set
// back before a start time.
void SimNvmeController::advance_Background()
{
    const uint64_t now = sim_Nvme_Now_Ns();
    if (selfTest_.running && !holdSelfTest_ && now - selfTest_.startNs >= selfTest_.durationNs)
        finish_Self_Test(RESULT_OK);
    if (sanitize_.running && !holdSanitize_ && now - sanitize_.startNs >= sanitize_.durationNs)
        finish_Sanitize();
}

void SimNvmeController::device_Self_Test(SimNvmeCommand& command)
{
    const uint8_t code = static_cast<uint8_t>(command.cdw[10] & 0xF);
    const uint32_t nsid = command.nsid();
    // Abort is handled before the nsid check, so any nsid will do. With no test running it
    // succeeds and logs nothing.
    if (code == 0xF)
    {
        if (selfTest_.running)
            finish_Self_Test(RESULT_ABORTED_BY_COMMAND);
        return;
    }
    if (code != 0x1 && code != 0x2)
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    if (nsid != 0 && nsid != 0xFFFFFFFFu && !has_Namespace(nsid))
    {
        command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
        return;
    }
    if (selfTest_.running)
    {
        command.fail(SimNvmeStatus::SELF_TEST_IN_PROGRESS);
        return;
    }
    selfTest_.running = true;
    selfTest_.code = code;
    selfTest_.nsid = nsid;
    selfTest_.startNs = sim_Nvme_Now_Ns();
    // A configured time in seconds wins; otherwise edstt counts minutes, so 2 gives 120 s.
    const uint64_t extendedSeconds =
        config_.extendedSelfTestSeconds ? config_.extendedSelfTestSeconds : static_cast<uint64_t>(config_.edstt) * 60;
    selfTest_.durationNs = (code == 0x1 ? config_.shortSelfTestSeconds : extendedSeconds) * NS_PER_SECOND;
}

// Logs one result and ends the test. The callers here check selfTest_.running first, because the
// entry takes its code from selfTest_ and would otherwise repeat that of an earlier test.
void SimNvmeController::finish_Self_Test(uint8_t result)
{
    SimNvmeSelfTestOutcome outcome;
    outcome.result = result;
    // A prepared outcome is used once, and only by a test that ran to its end. An aborted test
    // leaves it in place for the next one.
    if (result == RESULT_OK && hasOutcome_)
    {
        outcome = outcome_;
        hasOutcome_ = false;
    }
    else if (result == RESULT_OK)
    {
        // The test reads the namespaces it covers; the first unreadable block fails it.
        for (auto& entry : namespaces_)
        {
            uint64_t lba = 0;
            const bool covered = selfTest_.nsid == 0xFFFFFFFFu || selfTest_.nsid == entry.first;
            if (covered && entry.second.medium->first_Unreadable(0, entry.second.medium->block_Count(), lba))
            {
                outcome.result = RESULT_FAILED_SEGMENT;
                outcome.segment = 2;
                outcome.nsidValid = outcome.lbaValid = outcome.statusValid = true;
                outcome.nsid = entry.first;
                outcome.failingLba = lba;
                outcome.statusCodeType = 0x2;
                outcome.statusCode = 0x81; // Unrecovered Read Error
                break;
            }
        }
    }
    std::vector<uint8_t> entry(28, 0);
    // The code goes in the high half and the result in the low half: a short test (1) with a
    // failed segment (7) gives 0x17.
    entry[0] = static_cast<uint8_t>(selfTest_.code << 4 | (outcome.result & 0xF));
    entry[1] = outcome.segment;
    // Tells the host which fields below mean something. Status type and status code have a bit
    // each but are set together, so an unreadable block gives 0xF and a plain pass gives 0.
    entry[2] = static_cast<uint8_t>((outcome.nsidValid ? 0x1 : 0) | (outcome.lbaValid ? 0x2 : 0) |
                                    (outcome.statusValid ? 0xC : 0));
    sim_Put_Le(entry, 4, health_.powerOnHours, 8);
    sim_Put_Le(entry, 12, outcome.nsid, 4);
    sim_Put_Le(entry, 16, outcome.failingLba, 8);
    entry[24] = static_cast<uint8_t>(outcome.statusCodeType & 0x7);
    entry[25] = outcome.statusCode;
    selfTestResults_.push_front(entry);
    // The log has room for 20 results, so the oldest drops off the back.
    while (selfTestResults_.size() > 20)
        selfTestResults_.pop_back();
    selfTest_.running = false;
}

void SimNvmeController::add_Self_Test_Log_Entry(const std::vector<uint8_t>& entry)
{
    std::vector<uint8_t> result = entry;
    // Short entries are padded with zeros and long ones cut, because self_Test_Log copies each
    // entry whole into a 28-byte slot.
    result.resize(28, 0);
    selfTestResults_.push_front(result);
    while (selfTestResults_.size() > 20)
        selfTestResults_.pop_back();
}

// Checks everything for all targets before changing any, so a refused format leaves each
// namespace, and a running self-test, as it was.
void SimNvmeController::format_Nvm(SimNvmeCommand& command)
{
    const uint32_t cdw10 = command.cdw[10];
    // The format index is split: bits 3:0 hold its low part and bits 13:12 its bits 5:4. A cdw10
    // of 0x1002 therefore means index 0x12, or 18.
    const uint8_t format = static_cast<uint8_t>((cdw10 & 0xF) | ((cdw10 >> 12) & 0x3) << 4);
    const bool extended = (cdw10 & 0x10) != 0;
    const uint8_t protection = static_cast<uint8_t>((cdw10 >> 5) & 0x7);
    const bool protectionFirst = (cdw10 & 0x100) != 0;
    const uint8_t erase = static_cast<uint8_t>((cdw10 >> 9) & 0x7);
    const uint32_t nsid = command.nsid();

    std::vector<uint32_t> targets;
    // With fna bit 0 a format always covers all namespaces, so nsid is not even checked for
    // existence.
    if ((config_.fna & 0x1) || nsid == 0xFFFFFFFFu)
        targets = namespace_Ids();
    else if (has_Namespace(nsid))
        targets.push_back(nsid);
    else
    {
        command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
        return;
    }
    // Erase value 2 needs fna bit 2. Byte 41 of the command is the second byte of CDW10, which
    // holds the erase setting.
    if (erase > 2 || (erase == 2 && !(config_.fna & 0x4)) || protection > 3)
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 41);
        return;
    }
    for (uint32_t target : targets)
    {
        const SimNvmeNamespaceConfig& ns = name_Space(target).config;
        if (format >= ns.lbaFormats.size())
        {
            command.fail(SimNvmeStatus::INVALID_FORMAT, 40);
            return;
        }
        // Protection types count from 1 and their capability bits from 0, so type 3 tests 0x4. The
        // protection information takes 8 bytes of metadata, hence the lower limit below.
        const uint8_t typeBit = protection ? static_cast<uint8_t>(1u << (protection - 1)) : 0;
        if (protection && (ns.lbaFormats[format].metadataBytes < 8 || !(ns.protectionCapabilities & typeBit)))
        {
            command.fail(SimNvmeStatus::INVALID_FORMAT, 40);
            return;
        }
    }
    if (selfTest_.running)
        finish_Self_Test(RESULT_ABORTED_BY_FORMAT);
    for (uint32_t target : targets)
    {
        SimNvmeNamespace& ns = name_Space(target);
        SimNvmeNamespaceConfig& config = ns.config;
        // Has to be read before formatIndex changes, since lba_Data_Bytes looks the size up
        // through it.
        const uint64_t oldBytes = config.lba_Data_Bytes();
        config.formatIndex = format;
        config.metadataAtEndOfLba = extended;
        config.protectionSettings = static_cast<uint8_t>(protection | (protectionFirst ? 0x8 : 0));
        const uint64_t newBytes = config.lba_Data_Bytes();
        // The namespace keeps its bytes; its block counts follow the new block size.
        config.size = config.size * oldBytes / newBytes;
        // Multiplying before dividing keeps the count exact when blocks grow: 1000000 blocks of
        // 512 bytes become 125000 of 4096. A remainder is rounded down.
        config.capacity = config.capacity * oldBytes / newBytes;
        config.utilization = config.utilization * oldBytes / newBytes;
        // A new medium drops the old contents. Its block size includes the metadata, and it must
        // be made after the new format and size are set.
        ns.medium = std::make_unique<SimMedium>(config.size, config.lba_Data_Bytes() + config.metadata_Bytes());
        write_Namespace_Sysfs(ns);
    }
    if (erase && (config_.fna & 0x2)) // a secure erase reaches every namespace
        for (auto& entry : namespaces_)
            entry.second.medium = std::make_unique<SimMedium>(
                entry.second.config.size, entry.second.config.lba_Data_Bytes() + entry.second.config.metadata_Bytes());
    command.busyMs = config_.formatMs;
    formatStarted_ = true;
    formatStartNs_ = sim_Nvme_Now_Ns();
}

void SimNvmeController::end_Sanitize()
{
    // Lifts the hold and ends the sanitize at once, without waiting for its duration. With none
    // running only the hold is cleared.
    holdSanitize_ = false;
    if (sanitize_.running)
        finish_Sanitize();
}

void SimNvmeController::sanitize(SimNvmeCommand& command)
{
    // A prepared refusal hits one command and is then cleared, before the command's fields are
    // looked at.
    if (refuseSanitizeStatus_ != 0)
    {
        command.fail(refuseSanitizeStatus_);
        refuseSanitizeStatus_ = 0;
        return;
    }
    const uint32_t cdw10 = command.cdw[10];
    const uint8_t action = static_cast<uint8_t>(cdw10 & 0x7);
    const bool unrestrictedExit = (cdw10 & 0x8) != 0;
    const bool noDeallocate = (cdw10 & 0x200) != 0;
    if (action == 0x1) // Exit Failure Mode
    {
        // Outside failure mode the exit request succeeds and changes nothing. The flag tested here
        // was taken from bit 3 of the sanitize command that failed.
        if (sanitize_.failureMode && !sanitize_.failedWithUnrestrictedExit)
        {
            // After a failure in restricted completion mode only a new sanitize leaves the failure.
            command.fail(SimNvmeStatus::COMMAND_SEQUENCE_ERROR);
            return;
        }
        sanitize_.failureMode = false;
        return;
    }
    // An unknown action leaves capability at 0, so the sanicap test below fails and the command is
    // refused without a case of its own.
    uint32_t capability = 0;
    uint32_t seconds = 0;
    switch (action)
    {
    case 0x2:
        capability = 0x2;
        seconds = config_.blockEraseSeconds;
        break;
    case 0x3:
        capability = 0x4;
        seconds = config_.overwriteSeconds;
        break;
    case 0x4:
        capability = 0x1;
        seconds = config_.cryptoEraseSeconds;
        break;
    default:
        break;
    }
    // No-Deallocate on a controller that inhibits it: refused, or with NODRM (Sanitize Config
    // bit 0) carried out with deallocation, which the status log reports as SSTAT 4.
    const bool inhibited = noDeallocate && (config_.sanicap & (1u << 29));
    const auto sanitizeConfig = features_.find(0x17);
    const bool respondByDeallocating =
        inhibited && sanitizeConfig != features_.end() && (sanitizeConfig->second.current & 0x1);
    if (!(config_.sanicap & capability) || (inhibited && !respondByDeallocating))
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    if (selfTest_.running)
        finish_Self_Test(RESULT_ABORTED_BY_SANITIZE);
    sanitize_.running = true;
    sanitize_.failureMode = false;
    sanitize_.failedWithUnrestrictedExit = unrestrictedExit;
    sanitize_.action = action;
    // Kept because finish_Sanitize reads the pass count and the invert bit from it later, and
    // sanitize_Log reports it.
    sanitize_.cdw10 = cdw10;
    sanitize_.pattern = command.cdw[11];
    sanitize_.startNs = sim_Nvme_Now_Ns();
    sanitize_.durationNs = static_cast<uint64_t>(seconds) * NS_PER_SECOND;
    sanitize_.status = SANITIZE_RUNNING;
    sanitize_.deallocatedDespiteRequest = respondByDeallocating;
    globalDataErased_ = false;
    // With no duration the sanitize is over before the command completes, unless a test holds it.
    if (!sanitize_.durationNs && !holdSanitize_)
        finish_Sanitize();
}

void SimNvmeController::finish_Sanitize()
{
    sanitize_.running = false;
    sanitize_.progress = 0xFFFF;
    // A prepared failure is used once. It returns before the media are touched, so the data
    // survives and globalDataErased_ stays false as sanitize() set it.
    if (failNextSanitize_)
    {
        failNextSanitize_ = false;
        sanitize_.failureMode = true;
        sanitize_.status = SANITIZE_FAILED_STATE;
        return;
    }
    const uint32_t passes = sanitize_.action == 0x3 ? overwrite_Passes(sanitize_.cdw10) : 0;
    for (auto& entry : namespaces_)
    {
        SimNvmeNamespace& ns = entry.second;
        const uint32_t blockBytes = ns.config.lba_Data_Bytes() + ns.config.metadata_Bytes();
        // For block and crypto erase the new medium is the whole effect; overwrite goes on to fill
        // it.
        ns.medium = std::make_unique<SimMedium>(ns.config.size, blockBytes);
        if (sanitize_.action != 0x3)
            continue;
        // Overwrite: the pattern in every dword; inverted between passes, so an even number of
        // passes with inversion ends on the inverted pattern.
        uint32_t pattern = sanitize_.pattern;
        if ((sanitize_.cdw10 & 0x100) && passes % 2 == 0)
            pattern = ~pattern;
        std::vector<uint8_t> block(blockBytes, 0);
        // Lowest byte first, starting again at each block: 0x11223344 is stored as 44 33 22 11.
        // Metadata bytes are covered too, as they are part of blockBytes.
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<uint8_t>(pattern >> (8 * (i % 4)));
        ns.medium->fill(0, ns.config.size, block);
    }
    const uint16_t done = sanitize_.deallocatedDespiteRequest ? SANITIZE_DONE_DEALLOCATED : SANITIZE_DONE;
    // The pass count goes in bits 7:3 and is 0 for the other actions. Three passes finished
    // normally give 0x19, sixteen give 0x81.
    sanitize_.status = static_cast<uint16_t>(done | (passes & 0x1F) << 3);
    globalDataErased_ = true;
}
