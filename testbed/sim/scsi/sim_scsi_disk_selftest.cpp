// Self-tests and block reassignment of the simulated SCSI disk: SEND DIAGNOSTIC with the SELF-TEST
// CODE field (SPC-5: background short and extended tests that run against the installed clock,
// their abort, foreground tests that end with the command), the Self-Test Results log page (10h),
// the progress REQUEST SENSE reports meanwhile, and REASSIGN BLOCKS (SBC-4) with the INFORMATION
// and COMMAND-SPECIFIC INFORMATION fields of a reassignment that stops part way.
#include "sim_ata_device_util.h"
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

#include <algorithm>

namespace
{
// No timer drives a self-test: its start time and duration are stored, and advance_Self_Test
// closes it when asked after the time is up. Background, foreground and aborted tests all end in
// finish_Self_Test, which adds the result at the front of the list and republishes the log page.
// cmd_Send_Diagnostic decides which of these ways a request takes. cmd_Reassign_Blocks shares no
// state with the self-test except the medium, whose unreadable blocks make a test fail and lose
// that mark when they are reassigned.
constexpr uint8_t CODE_DEFAULT = 0;
constexpr uint8_t CODE_BACKGROUND_SHORT = 1;
constexpr uint8_t CODE_BACKGROUND_EXTENDED = 2;
constexpr uint8_t CODE_ABORT_BACKGROUND = 4;
constexpr uint8_t CODE_FOREGROUND_SHORT = 5;
constexpr uint8_t CODE_FOREGROUND_EXTENDED = 6;

constexpr uint8_t RESULT_PASSED = 0x0;
constexpr uint8_t RESULT_ABORTED = 0x1;
constexpr uint8_t RESULT_READ_FAILED = 0x7; // the test's read element failed
constexpr uint8_t RESULT_IN_PROGRESS = 0xF;

// Caps both the stored results and the parameters of the log page.
constexpr size_t RESULTS_KEPT = 20;
constexpr uint16_t POWER_ON_HOURS = 1234;
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;
} // namespace

// Asking can itself end the test: one whose time is up is closed and logged first, and the answer
// is then false.
bool SimScsiDisk::self_Test_Running()
{
    advance_Self_Test();
    return selfTestRunning_;
}

// Makes a reassignment of `listed` stop with `further` as the defect found, unless the same
// command lists `further` too. A second call for the same block replaces the first.
void SimScsiDisk::add_Reassign_Further_Defect(uint64_t listed, uint64_t further)
{
    furtherDefects_[listed] = further;
}

void SimScsiDisk::advance_Self_Test()
{
    // A test counts as over at exactly its duration. The medium is examined at that moment, not at
    // the start, so a block that went bad during the run still fails the test.
    if (selfTestRunning_ && sim_Ata_Now_Ns() - selfTestStartNs_ >= selfTestDurationNs_)
        finish_Self_Test(RESULT_PASSED);
}

// RESULT_PASSED is a proposal: the whole medium is searched, for short tests as well, and an
// unreadable block turns the result into a read failure with its address. Other results, such as
// an abort, are stored as given.
void SimScsiDisk::finish_Self_Test(uint8_t result)
{
    SelfTestResult done;
    done.code = selfTestCode_;
    done.result = result;
    uint64_t bad = 0;
    if (result == RESULT_PASSED && medium_.first_Unreadable(0, medium_.block_Count(), bad))
    {
        done.result = RESULT_READ_FAILED;
        done.number = 1;
        done.failingLba = bad;
        done.senseKey = SimSenseKey::MEDIUM_ERROR;
        done.asc = 0x11; // UNRECOVERED READ ERROR
    }
    // Newest first, which the log page and the front() in cmd_Send_Diagnostic rely on; the resize
    // drops the oldest.
    selfTestResults_.insert(selfTestResults_.begin(), done);
    if (selfTestResults_.size() > RESULTS_KEPT)
        selfTestResults_.resize(RESULTS_KEPT);
    // Cleared before publishing, or the log would list the finished test a second time as running.
    selfTestRunning_ = false;
    publish_Self_Test_Log();
}

// Page 10h: 20 parameters, the newest (or the running test) first, the rest zero.
void SimScsiDisk::publish_Self_Test_Log()
{
    // A disk without this page still collects results but publishes none.
    if (!logPages_.count(0x1000))
        return;
    std::vector<SelfTestResult> shown = selfTestResults_;
    if (selfTestRunning_)
    {
        SelfTestResult running;
        running.code = selfTestCode_;
        running.result = RESULT_IN_PROGRESS;
        // Added to the copy only. With 20 stored results this makes 21, and the loop below leaves
        // out the oldest while the test runs.
        shown.insert(shown.begin(), running);
    }
    std::vector<SimLogParameter> parameters;
    for (uint16_t code = 1; code <= RESULTS_KEPT; ++code)
    {
        std::vector<uint8_t> value(16, 0);
        if (code <= shown.size())
        {
            const SelfTestResult& result = shown[code - 1];
            // Code in the top three bits, result in the low four: a background extended test (2)
            // with a failed read (7) gives 47h.
            value[0] = static_cast<uint8_t>(result.code << 5 | (result.result & 0x0F));
            value[1] = result.number;
            sim_Put_Be(value, 2, POWER_ON_HOURS, 2);
            sim_Put_Be(value, 4, result.failingLba, 8);
            value[12] = result.senseKey;
            value[13] = result.asc;
            value[14] = result.ascq;
        }
        parameters.push_back({code, 0x03, value});
    }
    set_Log_Parameters(0x10, 0x00, parameters);
}

bool SimScsiDisk::self_Test_Sense(SimSenseSpec& sense)
{
    if (!selfTestRunning_)
        return false;
    const uint64_t elapsed = sim_Ata_Now_Ns() - selfTestStartNs_;
    // Progress counts in 65536ths: 30 s of a 120 s test give 16384. The cap below keeps a test
    // past its time, but not yet closed, from wrapping round to a small value.
    const uint64_t progress = selfTestDurationNs_ ? elapsed * 65536 / selfTestDurationNs_ : 0;
    sense = SimSenseSpec::plain(SimSenseKey::NO_SENSE, 0x04, 0x09); // SELF-TEST IN PROGRESS
    sense.with_Progress(static_cast<uint16_t>(std::min<uint64_t>(progress, 0xFFFF)));
    return true;
}

void SimScsiDisk::cmd_Send_Diagnostic(SimScsiCommand& command)
{
    const uint8_t code = command.cdb[1] >> 5;
    const bool selfTestBit = (command.cdb[1] & 0x04) != 0;
    const size_t parameterLength = sim_Get_Be(command.cdb, 3, 2);
    // A self-test code excludes both the SELFTEST bit and a parameter list. The pointer names bit
    // 2 for the former, else bit 7, the top of the code field.
    if (code != CODE_DEFAULT && (selfTestBit || parameterLength != 0))
        return invalid_Field(command, 1, selfTestBit ? 2 : 7);
    if (parameterLength != 0)
    {
        if (!vendor_Diagnostic_Page(command, parameterLength))
            invalid_Field(command, 3); // no other diagnostic pages are offered
        return;
    }
    switch (code)
    {
    case CODE_DEFAULT:
        return; // the default self-test passes within the command
    case CODE_ABORT_BACKGROUND:
        if (!selfTestRunning_)
            return invalid_Field(command, 1, 7);
        return finish_Self_Test(RESULT_ABORTED);
    case CODE_BACKGROUND_SHORT:
    case CODE_BACKGROUND_EXTENDED:
    case CODE_FOREGROUND_SHORT:
    case CODE_FOREGROUND_EXTENDED:
        break;
    default:
        // What is left of the three-bit field are codes 3 and 7.
        return invalid_Field(command, 1, 7);
    }
    // Comes after the switch so that an abort still reaches the running test.
    if (selfTestRunning_)
        return fail(command, SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x09));
    const bool extended = code == CODE_BACKGROUND_EXTENDED || code == CODE_FOREGROUND_EXTENDED;
    const uint64_t seconds = extended ? config_.extendedSelfTestRunSeconds : config_.shortSelfTestSeconds;
    // Set before either way of ending, as finish_Self_Test copies the code into the result.
    selfTestCode_ = code;
    selfTestStartNs_ = sim_Ata_Now_Ns();
    selfTestDurationNs_ = seconds * NS_PER_SECOND;
    if (code == CODE_FOREGROUND_SHORT || code == CODE_FOREGROUND_EXTENDED || seconds == 0)
    {
        // A foreground test (and an instant one) ends with the command.
        command.busyMs += static_cast<uint32_t>(seconds * 1000);
        finish_Self_Test(RESULT_PASSED);
        // Only a foreground test reports its failure in the command; an instant background test
        // shows it just in the log.
        if (code >= CODE_FOREGROUND_SHORT && selfTestResults_.front().result != RESULT_PASSED)
            fail(command, SimSenseSpec::plain(SimSenseKey::HARDWARE_ERROR, 0x3E, 0x03)); // FAILED SELF-TEST
        return;
    }
    // Set before publishing so that the page opens with the in-progress entry.
    selfTestRunning_ = true;
    publish_Self_Test_Log();
}

void SimScsiDisk::cmd_Reassign_Blocks(SimScsiCommand& command)
{
    const bool longLba = (command.cdb[1] & 0x02) != 0;
    const bool longList = (command.cdb[1] & 0x01) != 0;
    const size_t descriptor = longLba ? 8 : 4;
    // The four header bytes must be there before either length form is read from them.
    if (command.dataOut.size() < 4)
        return parameter_List_Length_Error(command);
    const std::vector<uint8_t>& data = command.dataOut;
    // Counts the bytes after the header: 8 means two short addresses or one long one. A length of
    // 0 passes and reassigns nothing.
    const size_t length = longList ? sim_Get_Be(data, 0, 4) : sim_Get_Be(data, 2, 2);
    if (length % descriptor != 0)
        return invalid_Parameter(command, longList ? 0 : 2);
    if (!take_Data_Out(command, 4 + length))
        return;
    std::vector<uint64_t> lbas;
    for (size_t at = 4; at < 4 + length; at += descriptor)
        lbas.push_back(sim_Get_Be(data, at, descriptor));
    // The whole list is checked before a spare is spent, so one bad address leaves the disk
    // unchanged.
    for (uint64_t lba : lbas)
        if (lba >= medium_.block_Count())
            return lba_Out_Of_Range(command);
    const std::vector<uint8_t> zeros(medium_.block_Bytes(), 0);
    for (uint64_t lba : lbas)
    {
        auto further = furtherDefects_.find(lba);
        // Blocks handled before this one stay reassigned; the sense data names the block to resume
        // from.
        if (further != furtherDefects_.end() && std::find(lbas.begin(), lbas.end(), further->second) == lbas.end())
        {
            SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00);
            sense.with_Information(further->second);
            sense.commandSpecificValid = true;
            sense.commandSpecific = lba; // the first block not reassigned
            return fail(command, sense);
        }
        if (sparesLeft_ == 0)
        {
            SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::HARDWARE_ERROR, 0x32, 0x00); // NO DEFECT SPARE
            sense.commandSpecificValid = true;
            sense.commandSpecific = lba;
            return fail(command, sense);
        }
        // An address listed twice costs two spares and is recorded twice.
        --sparesLeft_;
        reassigned_.push_back(lba);
        if (medium_.unreadable().count(lba))
        {
            // The data of a block that cannot be read is lost with the move.
            medium_.remove_Unreadable(lba);
            medium_.write(lba, 1, zeros.data());
        }
    }
}
