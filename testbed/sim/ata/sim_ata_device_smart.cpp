// SMART (B0h) of the simulated ATA device with its data, thresholds and self-tests, and the SMART
// Command Transport over logs E0h/E1h: status, write same, error recovery control, feature
// control and the temperature history data table.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"
#include "sim_vornake_sct.h"

#include <algorithm>

namespace
{
// Answers the SMART command and the SCT requests carried by logs E0h and E1h from the device's
// configuration and member state. cmd_Smart dispatches on the feature code; self-tests it starts
// are recorded in selfTests_ and selfTestStatus_, which smart_Data then shows. Elapsed time takes
// effect only when update_Background compares the clock with the stored start times. SCT works in
// two steps: sct_Command handles a key page and may leave a pending table or write, which the next
// E1h transfer collects through sct_Data_In or sct_Data_Out.
struct Attribute
{
    uint8_t id;
    uint16_t flags;
    uint8_t threshold;
};

// The attributes the simulated drive reports, with their flags and thresholds.
const Attribute attributes[] = {
    {1, 0x000F, 6},   {5, 0x0033, 10},  {9, 0x0032, 0},   {12, 0x0032, 0},
    {194, 0x0022, 0}, {197, 0x0012, 0}, {198, 0x0010, 0}, {199, 0x003E, 0},
};

// In the self-test status byte the high nibble is the outcome and the low nibble the tenths of the
// test still to run, so these values leave the low nibble free to be ORed in.
constexpr uint8_t SELF_TEST_IN_PROGRESS = 0xF0;
constexpr uint8_t SELF_TEST_ABORTED_BY_HOST = 0x10;
constexpr uint8_t SELF_TEST_READ_FAILURE = 0x70;
constexpr uint8_t SELF_TEST_INTERRUPTED = 0x20;

// SCT extended status codes.
constexpr uint16_t SCT_OK = 0x0000;
constexpr uint16_t SCT_INVALID_FUNCTION = 0x0001;
constexpr uint16_t SCT_LBA_OUT_OF_RANGE = 0x0002;
constexpr uint16_t SCT_SECURITY_LOCKED = 0x0012;
constexpr uint16_t SCT_INVALID_SELECTION = 0x0005;
constexpr uint16_t SCT_INVALID_ACTION = 0x0004;

// Rounds up to whole minutes, so a short test is not reported as 0: 1 ms gives 1 and 90000 ms
// gives 149999 / 60000 = 2. A duration of 0 yields the fallback.
uint16_t polling_Minutes(uint32_t ms, uint16_t fallback)
{
    return ms ? static_cast<uint16_t>(std::max<uint32_t>(1, (ms + 59999) / 60000)) : fallback;
}
} // namespace

// Builds the page from scratch on each call. Attribute entries are 12 bytes from offset 2, with
// the twelfth byte left 0; the eight in the table end at offset 98, well short of the status
// fields at 362. Being const, it cannot advance a running test: selfTestStatus_ is as fresh as the
// last update_Background.
std::vector<uint8_t> SimAtaDevice::smart_Data() const
{
    std::vector<uint8_t> data(512, 0);
    sim_Ata_Put_Le(data, 0, 0x0010, 2);
    size_t at = 2;
    for (const Attribute& attribute : attributes)
    {
        uint8_t value = 100;
        uint64_t raw = 0;
        switch (attribute.id)
        {
        case 5:
            // A value of 1 lies below this attribute's threshold of 10, so the page agrees with
            // the failing answer that feature DAh gives under the same setting.
            value = config_.smartThresholdExceeded ? 1 : 100;
            break;
        case 9:
            raw = config_.powerOnHours;
            break;
        case 12:
            raw = config_.powerCycles;
            break;
        case 194:
            value = static_cast<uint8_t>(100 - config_.temperature);
            // The cast to one byte keeps a negative temperature from spreading its sign over all
            // six raw bytes: -5 is stored as FBh followed by zeros.
            raw = static_cast<uint8_t>(config_.temperature);
            break;
        case 197:
            raw = medium_->unreadable().size();
            break;
        default:
            break;
        }
        data[at] = attribute.id;
        sim_Ata_Put_Le(data, at + 1, attribute.flags, 2);
        data[at + 3] = value;
        // The worst value repeats the current one, as no history of values is kept.
        data[at + 4] = value;
        sim_Ata_Put_Le(data, at + 5, raw, 6);
        at += 12;
    }
    data[362] = offlineStatus_;
    data[363] = selfTestStatus_;
    sim_Ata_Put_Le(data, 364, 600, 2);
    data[367] = 0x7B; // offline immediate, auto offline, read scanning, self-tests; smartDataBytes change it
    sim_Ata_Put_Le(data, 368, 0x0003, 2);
    data[370] = config_.smartErrorLog ? 0x01 : 0x00;
    data[372] = static_cast<uint8_t>(polling_Minutes(config_.shortSelfTestMs, 2));
    // A negative setting means the polling time is derived from the length of the test; zero or
    // more is reported as given.
    const uint16_t extended = config_.extendedPollingMinutes >= 0
                                  ? static_cast<uint16_t>(config_.extendedPollingMinutes)
                                  : polling_Minutes(config_.extendedSelfTestMs, 120);
    // The one-byte field saturates at FFh and the two-byte field at 375 carries the full number:
    // 300 minutes gives 255 here and 300 there.
    data[373] = static_cast<uint8_t>(std::min<uint16_t>(extended, 0xFF));
    data[374] = 5;
    sim_Ata_Put_Le(data, 375, extended, 2);
    // Must stay after the last field is stored, so that it works on the complete page.
    finish_Smart_Data(data);
    return data;
}

// Walks the same table in the same order and with the same 12-byte stride as smart_Data, so an
// attribute's threshold sits at the same offset as its value in the other page.
std::vector<uint8_t> SimAtaDevice::smart_Thresholds() const
{
    std::vector<uint8_t> data(512, 0);
    sim_Ata_Put_Le(data, 0, 0x0010, 2);
    size_t at = 2;
    for (const Attribute& attribute : attributes)
    {
        data[at] = attribute.id;
        data[at + 1] = attribute.threshold;
        at += 12;
    }
    finish_Smart_Thresholds(data);
    return data;
}

// Cases that just return leave the command's outputs as they were; failures go through abort.
// Subcommands that move data take the page count from the low byte of the count field, where 0 is
// refused.
void SimAtaDevice::cmd_Smart(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t feature = static_cast<uint8_t>(tf.feature);
    if (tf.lba_Mid() != 0x4F || tf.lba_High() != 0xC2)
        return abort(command); // the SMART signature is missing
    // While SMART is off only D8h, which turns it on, gets through.
    if (!smartEnabled_ && feature != 0xD8)
        return abort(command);
    switch (feature)
    {
    case 0xD0:
        return reply(command, smart_Data());
    case 0xD1:
        return reply(command, smart_Thresholds());
    case 0xD2:
        // F1h turns autosave on and 00h turns it off; other values are refused before autosave_
        // changes.
        if ((tf.count & 0xFF) != 0xF1 && (tf.count & 0xFF) != 0x00)
            return abort(command);
        autosave_ = (tf.count & 0xFF) == 0xF1;
        return;
    case 0xD3:
    case 0xDB:
        return;
    case 0xD4:
        return start_Self_Test(command, tf.lba_Low());
    case 0xD5:
    {
        const uint8_t log = tf.lba_Low();
        const uint32_t pages = tf.count & 0xFF;
        if (pages == 0)
            return abort(command);
        std::vector<uint8_t> data;
        // Log E1h is the SCT data port and has no fixed pages, so it bypasses log_Page. Without
        // SCT configured it is treated like any other log address.
        if (log == 0xE1 && config_.sct)
        {
            if (!sct_Data_In(data, pages))
                return abort(command);
            return reply(command, data);
        }
        // Pages are read from 0 upwards and gathered first, so one unreadable page aborts the
        // command with no partial reply.
        for (uint32_t i = 0; i < pages; ++i)
        {
            std::vector<uint8_t> page;
            if (!log_Page(log, static_cast<uint16_t>(i), false, page))
                return abort(command);
            data.insert(data.end(), page.begin(), page.end());
        }
        return reply(command, data);
    }
    case 0xD6:
    {
        const uint8_t log = tf.lba_Low();
        const uint32_t pages = tf.count & 0xFF;
        std::vector<uint8_t> data;
        if (pages == 0 || !take_Data(command, static_cast<size_t>(pages) * 512, data))
            return abort(command);
        if (log == 0xE1 && config_.sct)
        {
            // Unlike sct_Command, sct_Data_Out only returns false on a refusal, so the abort has
            // to happen here.
            if (!sct_Data_Out(command, data.data(), data.size()))
                abort(command);
            return;
        }
        // Stops at the first page that is refused; the pages before it have already been handed to
        // write_Log_Page.
        for (uint32_t i = 0; i < pages; ++i)
            if (!write_Log_Page(command, log, static_cast<uint16_t>(i), &data[512 * i], false))
                return;
        return;
    }
    case 0xD8:
        smartEnabled_ = true;
        return;
    case 0xD9:
        smartEnabled_ = false;
        return;
    case 0xDA:
        // Changes the signature in LBA mid and high from 4Fh/C2h to F4h/2Ch, which is how SMART
        // reports an exceeded threshold. The mask clears bits 8 to 23 only, so LBA low is kept.
        if (config_.smartThresholdExceeded)
            command.outputs.lba = (command.outputs.lba & ~0xFFFF00ULL) | 0x2CF400ULL;
        return;
    default:
        return abort(command);
    }
}

// Updates the log and the status byte together so that they agree on the latest outcome. Hours are
// cut to the 16 bits of the log field: 70000 is recorded as 4464.
void SimAtaDevice::add_Self_Test_Result(uint8_t test, uint8_t status, uint64_t failingLba)
{
    selfTests_.push_back(SelfTestResult{test, status, static_cast<uint16_t>(config_.powerOnHours), failingLba});
    selfTestStatus_ = status;
}

// Special codes are handled before the range check, which would otherwise refuse them. Bit 7
// selects captive mode and the low seven bits the kind, so 82h is a captive extended test. A new
// test is refused while one runs.
void SimAtaDevice::start_Self_Test(SimAtaCommand& command, uint8_t test)
{
    if (test == 0x70 || test == 0x71 || test == 0xD0 || test == 0xD1)
        return start_Idd(command, test); // the maker's vendor subcommands
    if (test == 0x00)
        return start_Offline_Collection();
    // The abort request succeeds even when no test runs, and then adds no log entry.
    if (test == 0x7F)
    {
        if (selfTestRunning_)
        {
            add_Self_Test_Result(selfTestRunning_, SELF_TEST_ABORTED_BY_HOST, 0);
            selfTestRunning_ = 0;
        }
        return;
    }
    const uint8_t kind = test & 0x7F;
    if (kind < 1 || kind > 4 || test == 0x80 || selfTestRunning_)
        return abort(command);
    if (!media_Gate(command))
        return;
    // Only kind 2 uses the extended duration; kinds 1, 3 and 4 share the short one.
    const uint32_t ms = kind == 2 ? config_.extendedSelfTestMs : config_.shortSelfTestMs;
    uint64_t bad = 0;
    const bool failed = medium_->first_Unreadable(0, accessibleMax_ + 1, bad);
    // A failure gives 79h: read failure with nine tenths left. For a captive or zero-length test
    // this result is final; a background test is judged again when it ends.
    const uint8_t status = failed ? static_cast<uint8_t>(SELF_TEST_READ_FAILURE | 0x09) : 0x00;
    if (test & 0x80)
    {
        // Captive: the command ends when the test does.
        command.busyMs += ms;
        add_Self_Test_Result(test, status, failed ? bad : 0);
        if (failed)
        {
            // A captive failure is reported in the command's own outputs too, with the same
            // F4h/2Ch pair as a threshold failure.
            command.outputs.status = SimAtaStatus::ERROR;
            command.outputs.error = SimAtaError::ABRT;
            command.outputs.lba = (command.outputs.lba & ~0xFFFF00ULL) | 0x2CF400ULL;
        }
        return;
    }
    // With no duration the test is logged at once and never becomes the running one.
    if (ms == 0)
    {
        add_Self_Test_Result(test, status, failed ? bad : 0);
        return;
    }
    // These three members describe the running test to update_Background; a zero selfTestRunning_
    // means there is none.
    selfTestRunning_ = test;
    selfTestStartNs_ = sim_Ata_Now_Ns();
    selfTestMs_ = ms;
    selfTestStatus_ = static_cast<uint8_t>(SELF_TEST_IN_PROGRESS | 0x09);
}

// Brings the state up to date first, so a test whose time has already passed is logged with its
// real result and not as interrupted. Tests 70h and 71h are left running.
void SimAtaDevice::interrupt_Self_Test()
{
    update_Background();
    if (selfTestRunning_ == 0 || selfTestRunning_ == 0x70 || selfTestRunning_ == 0x71)
        return;
    add_Self_Test_Result(selfTestRunning_, SELF_TEST_INTERRUPTED, 0);
    selfTestRunning_ = 0;
}

// Works out from the clock what has finished since the last call. The widening casts matter:
// milliseconds times 1000000 would overflow 32 bits after about 4 seconds.
void SimAtaDevice::update_Background()
{
    advance_Sct_Write_Same();
    const uint64_t now = sim_Ata_Now_Ns();
    if (sanitizeRunning_ && now >= sanitizeStartNs_ + static_cast<uint64_t>(config_.sanitizeMs) * 1000000ULL)
    {
        // sanitizeWillFail_ decides three of these assignments, so it is cleared last. A failed
        // run leaves lastSanitize_ at 0.
        lastSanitize_ = sanitizeWillFail_ ? 0 : sanitizeRunning_;
        sanitizeRunning_ = 0;
        sanitizeCompletedOk_ = !sanitizeWillFail_;
        sanitizeFailed_ = sanitizeWillFail_;
        sanitizeWillFail_ = false;
    }
    if (selfTestRunning_)
    {
        const uint64_t end = selfTestStartNs_ + static_cast<uint64_t>(selfTestMs_) * 1000000ULL;
        // Tests 70h and 71h end in finish_Idd and skip the medium scan and the log entry made
        // below.
        if (now >= end && (selfTestRunning_ == 0x70 || selfTestRunning_ == 0x71))
            finish_Idd();
        else if (now >= end)
        {
            uint64_t bad = 0;
            // The medium is scanned at the end of the test, so a sector that became unreadable
            // while it ran still makes it fail.
            const bool failed = medium_->first_Unreadable(0, accessibleMax_ + 1, bad);
            add_Self_Test_Result(selfTestRunning_, failed ? static_cast<uint8_t>(SELF_TEST_READ_FAILURE | 0x09) : 0x00,
                                 failed ? bad : 0);
            selfTestRunning_ = 0;
        }
        else
        {
            // Tenths left, rounded down, plus one and capped at 9: with 30 s of 120 s to go, 2 + 1
            // gives F3h. A running test thus never shows 0 tenths. The divisor is not zero, since
            // an end still ahead needs a duration above 0.
            const uint64_t left = (end - now) * 10 / (static_cast<uint64_t>(selfTestMs_) * 1000000ULL);
            selfTestStatus_ = static_cast<uint8_t>(SELF_TEST_IN_PROGRESS | std::min<uint64_t>(left + 1, 9));
        }
    }
}

// SCT status (log E0h read).
std::vector<uint8_t> SimAtaDevice::sct_Status() const
{
    std::vector<uint8_t> data(512, 0);
    sim_Ata_Put_Le(data, 0, 0x0003, 2); // format version
    sim_Ata_Put_Le(data, 2, 0x0001, 2); // vendor's SCT version
    sim_Ata_Put_Le(data, 4, 0x0001, 2); // SCT version
    // The power mode takes precedence: a drive in standby or sleep reports that even if a
    // self-test is marked as running.
    uint8_t state = 0;
    if (power_ == SimAtaPowerMode::standby)
        state = 1;
    else if (power_ == SimAtaPowerMode::sleep)
        state = 2;
    else if (selfTestRunning_)
        state = 3;
    data[10] = state;
    sim_Ata_Put_Le(data, 14, sctExtendedStatus_, 2);
    sim_Ata_Put_Le(data, 16, sctActionCode_, 2);
    sim_Ata_Put_Le(data, 18, sctFunctionCode_, 2);
    put_Sct_Write_Same_Status(data);
    if (config_.vornakeSct)
        config_.vornakeSct->put_Status(data);
    data[200] = static_cast<uint8_t>(config_.temperature);
    data[201] = 0;
    data[202] = 70;
    data[203] = 15;
    data[204] = static_cast<uint8_t>(config_.temperature + 10);
    finish_Sct_Status(data);
    return data;
}

// SCT data table 0002h: the HDA temperature history.
std::vector<uint8_t> SimAtaDevice::sct_Temperature_Table() const
{
    std::vector<uint8_t> data(512, 0);
    sim_Ata_Put_Le(data, 0, 0x0002, 2);
    sim_Ata_Put_Le(data, 2, sctTempInterval_, 2); // sampling period, minutes
    sim_Ata_Put_Le(data, 4, sctTempInterval_, 2); // interval, minutes
    data[6] = 70;
    data[7] = 75;
    data[8] = 0;
    data[9] = static_cast<uint8_t>(-5);
    sim_Ata_Put_Le(data, 30, 128, 2); // circular buffer size
    // Must match the fill loop below, which puts the current temperature in entries 0 to 3 and
    // marks the other 124 as empty.
    sim_Ata_Put_Le(data, 32, 3, 2);   // last updated entry
    for (size_t i = 0; i < 128; ++i)
        data[34 + i] = i <= 3 ? static_cast<uint8_t>(config_.temperature) : 0x80; // 80h: no value
    return data;
}

// Vendor data waiting to be read comes before the standard table. The table can be read once per
// request, as the pending mark is cleared here; a second read returns false and cmd_Smart aborts
// it. Pages beyond the first are zeros.
bool SimAtaDevice::sct_Data_In(std::vector<uint8_t>& out, uint32_t pages)
{
    if (config_.vornakeSct && config_.vornakeSct->has_Data())
        return config_.vornakeSct->data_In(out, pages, sctExtendedStatus_);
    if (sctPendingTable_ != 0x0002)
        return false;
    sctPendingTable_ = 0;
    out = sct_Temperature_Table();
    out.resize(static_cast<size_t>(pages) * 512, 0);
    return true;
}

// Second half of a write same whose pattern comes from the host. The range was checked by
// sct_Command when it was stored in sctWriteSame_.
bool SimAtaDevice::sct_Data_Out(SimAtaCommand& command, const uint8_t* data, size_t bytes)
{
    (void)command;
    if (!sctWriteSame_.pending)
        return false;
    const uint32_t sector = logical_Sector_Bytes();
    const uint64_t patternSectors = sctWriteSame_.function == 0x0003 || sctWriteSame_.function == 0x0103
                                        ? std::max<uint64_t>(1, sctWriteSame_.patternSectors)
                                        : 1;
    // Too short a transfer leaves the request pending, so the host can send the pattern again.
    if (bytes < patternSectors * sector)
        return false;
    sctWriteSame_.pending = false;
    // A pattern of several sectors is stored block by block: the sim keeps such ranges small.
    if (patternSectors > 1 && sctWriteSame_.count > 65536)
        return false;
    sctExtendedStatus_ = SCT_OK;
    // Functions 0002h and 0003h run in the background, 0102h and 0103h in the foreground. Bytes
    // sent beyond the pattern are ignored.
    const bool background = sctWriteSame_.function == 0x0002 || sctWriteSame_.function == 0x0003;
    start_Sct_Write_Same(sctWriteSame_.lba, sctWriteSame_.count,
                         std::vector<uint8_t>(data, data + patternSectors * sector), background);
    return true;
}

// An SCT command key page written to log E0h.
bool SimAtaDevice::sct_Command(SimAtaCommand& command, const uint8_t* key)
{
    const uint16_t action = static_cast<uint16_t>(sim_Ata_Get_Le(key, 2));
    const uint16_t function = static_cast<uint16_t>(sim_Ata_Get_Le(key + 2, 2));
    // Stored before any check, so the status page names the last command even if it was refused.
    sctActionCode_ = action;
    sctFunctionCode_ = function;
    if (config_.vornakeSct)
        config_.vornakeSct->forget(); // a new command drops the data of the last vendor one
    // Does the whole refusal: keeps the status for log E0h, aborts, and places the code in LBA mid
    // and high, so 0012h sets the LBA field to 001200h. It returns false so that callers can
    // return it directly.
    auto refuse = [&](uint16_t status) {
        sctExtendedStatus_ = status;
        abort(command);
        command.outputs.lba = (command.outputs.lba & ~0xFFFF00ULL) | static_cast<uint64_t>(status) << 8;
        return false;
    };
    // Splits a result over two fields, low byte in count and high byte in LBA low: 1234h gives 34h
    // and 12h.
    auto answer = [&](uint16_t value) {
        command.outputs.count = static_cast<uint16_t>((command.outputs.count & 0xFF00) | (value & 0xFF));
        command.outputs.lba = (command.outputs.lba & ~0xFFULL) | (value >> 8);
    };
    sctExtendedStatus_ = SCT_OK;
    switch (action)
    {
    case 0x0002: // write same
    {
        if (!config_.sctWriteSame)
            return refuse(SCT_INVALID_ACTION);
        const uint64_t lba = sim_Ata_Get_Le(key + 4, 6);
        uint64_t count = sim_Ata_Get_Le(key + 12, 8);
        // A count of 0 means up to the last accessible sector: with a maximum LBA of 999, a start
        // of 900 gives 100. The check on lba keeps the subtraction from wrapping.
        if (count == 0 && lba <= accessibleMax_)
            count = accessibleMax_ + 1 - lba;
        // Comparing with the sectors that remain, instead of adding lba and count, cannot overflow
        // for a huge 64-bit count.
        if (lba > accessibleMax_ || count > accessibleMax_ + 1 - lba)
            return refuse(SCT_LBA_OUT_OF_RANGE);
        if (security_ == SimAtaSecurityState::locked)
            return refuse(SCT_SECURITY_LOCKED);
        if (!media_Gate(command))
            return false;
        switch (function)
        {
        case 0x0001:
        case 0x0101:
        {
            std::vector<uint8_t> pattern(logical_Sector_Bytes());
            // Repeats the key's 32-bit pattern through one sector; the step of 4 needs a sector
            // size divisible by 4.
            for (size_t i = 0; i < pattern.size(); i += 4)
                sim_Ata_Put_Le(pattern, i, sim_Ata_Get_Le(key + 20, 4), 4);
            start_Sct_Write_Same(lba, count, std::move(pattern), function == 0x0001);
            return true;
        }
        case 0x0002:
        case 0x0003:
        case 0x0102:
        case 0x0103:
            // Nothing is written yet: the request waits for its pattern in a write to log E1h, and
            // replaces one that was still pending.
            sctWriteSame_ = SctWriteSame{true, lba, count, sim_Ata_Get_Le(key + 24, 8), function};
            return true;
        default:
            return refuse(SCT_INVALID_FUNCTION);
        }
    }
    case 0x0003: // error recovery control
    {
        if (!config_.sctErrorRecovery)
            return refuse(SCT_INVALID_ACTION);
        const uint16_t selection = static_cast<uint16_t>(sim_Ata_Get_Le(key + 4, 2));
        if (selection != 1 && selection != 2)
            return refuse(SCT_INVALID_SELECTION);
        // The references pick the read or the write timers once, so the function cases below serve
        // both.
        uint16_t& timer = selection == 1 ? ercReadTimer_ : ercWriteTimer_;
        uint16_t& powerOn = selection == 1 ? ercReadPowerOn_ : ercWritePowerOn_;
        const uint16_t value = static_cast<uint16_t>(sim_Ata_Get_Le(key + 6, 2));
        switch (function)
        {
        case 0x0001: // set the current value
            timer = value;
            break;
        case 0x0002: // return the current value
            answer(timer);
            break;
        case 0x0003: // set the power-on value (it also becomes the current one)
            powerOn = value;
            timer = value;
            break;
        case 0x0004: // return the power-on value
            answer(powerOn);
            break;
        case 0x0005: // restore the power-on value
            timer = powerOn;
            break;
        default:
            return refuse(SCT_INVALID_FUNCTION);
        }
        return true;
    }
    case 0x0004: // feature control
    {
        if (!config_.sctFeatureControl)
            return refuse(SCT_INVALID_ACTION);
        const uint16_t feature = static_cast<uint16_t>(sim_Ata_Get_Le(key + 4, 2));
        const uint16_t state = static_cast<uint16_t>(sim_Ata_Get_Le(key + 6, 2));
        // Will point to the stored state of the chosen feature. Vendor codes are tested with count
        // first, because indexing the map with an unknown code would add it.
        uint16_t* current = nullptr;
        if (feature == 0x0001)
            current = &sctWriteCacheState_;
        else if (feature == 0x0002)
            current = &sctReorderState_;
        else if (feature == 0x0003)
            current = &sctTempInterval_;
        else if (config_.vendorSctFeatures.count(feature))
            current = &config_.vendorSctFeatures[feature];
        else
            return refuse(SCT_INVALID_FUNCTION);
        switch (function)
        {
        case 0x0001:
            if ((feature == 0x0001 && (state < 1 || state > 3)) || (feature == 0x0002 && (state < 1 || state > 2)) ||
                (feature >= 0xD000 && (state < 1 || state > 2)))
                return refuse(SCT_INVALID_FUNCTION);
            *current = state;
            // State 2 turns the cache on only if the drive is configured with one, and 3 turns it
            // off. State 1 is stored but leaves the cache setting alone.
            if (feature == 0x0001 && state != 1)
                writeCacheEnabled_ = config_.writeCache && state == 2;
            return true;
        case 0x0002:
            answer(*current);
            return true;
        case 0x0003:
            answer(0x0001); // option flags: the state may be kept over power cycles
            return true;
        default:
            return refuse(SCT_INVALID_FUNCTION);
        }
    }
    case 0x0005: // data tables
        if (!config_.sctDataTables)
            return refuse(SCT_INVALID_ACTION);
        if (function != 0x0001 || sim_Ata_Get_Le(key + 4, 2) != 0x0002)
            return refuse(SCT_INVALID_FUNCTION);
        // Only marks the table as requested; sct_Data_In builds it when log E1h is read.
        sctPendingTable_ = 0x0002;
        return true;
    default:
        if (config_.vornakeSct && action >= 0xC000)
        {
            // Preset so that a vendor handler that fails without giving a reason is still refused
            // with a valid code.
            uint16_t status = SCT_INVALID_ACTION;
            return config_.vornakeSct->command(action, function, key, status) || refuse(status);
        }
        return refuse(SCT_INVALID_ACTION);
    }
}
