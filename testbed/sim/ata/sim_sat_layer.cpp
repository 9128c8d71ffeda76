// The SAT layer of a simulated SATA drive (SAT-4): ATA PASS-THROUGH runs on the ATA device and
// its registers come back in sense data; the SCSI commands go to the SCSI disk model on the same
// medium, with the ATA device's state (accessible capacity, locks, power) shown through them.
#include "sim_sat_layer.h"

#include "sim_bytes.h"

#include <algorithm>

namespace
{
// Opcodes A1h and 85h match at any CDB length, so one of a wrong length still reaches
// pass_Through() and is refused and recorded there. 7Fh is shared by other variable-length
// commands, so it also needs service action 1FF0h in bytes 8 and 9; a shorter 7Fh CDB goes on to
// the disk model.
bool is_Pass_Through(const std::vector<uint8_t>& cdb)
{
    if (cdb.empty())
        return false;
    if (cdb[0] == 0xA1 || cdb[0] == 0x85)
        return true;
    return cdb[0] == 0x7F && cdb.size() >= 10 && cdb[8] == 0x1F && cdb[9] == 0xF0;
}

// READ, WRITE, VERIFY, WRITE AND VERIFY, WRITE SAME and COMPARE AND WRITE in their 6, 10 and
// 16-byte forms. An opcode missing here skips media_Gate(), so it would neither see the drive's
// locks and capacity limit nor wake the drive.
bool is_Media_Access(uint8_t opcode)
{
    switch (opcode)
    {
    case 0x08:
    case 0x0A:
    case 0x28:
    case 0x2A:
    case 0x2E:
    case 0x2F:
    case 0x41:
    case 0x88:
    case 0x89:
    case 0x8A:
    case 0x8E:
    case 0x8F:
    case 0x93:
        return true;
    default:
        return false;
    }
}

// A protocol outside this list gets no transfer set up in pass_Through() and, under strictChecks,
// must come with T_LENGTH 0.
bool is_Data_Protocol(uint8_t protocol)
{
    switch (protocol)
    {
    case SimSatProtocol::PIO_DATA_IN:
    case SimSatProtocol::PIO_DATA_OUT:
    case SimSatProtocol::DMA:
    case SimSatProtocol::UDMA_DATA_IN:
    case SimSatProtocol::UDMA_DATA_OUT:
    case SimSatProtocol::FPDMA:
        return true;
    default:
        return false;
    }
}

// ATA error outputs to sense key, ASC and ASCQ (SAT-4 error translation).
SimSenseSpec translate(const SimAtaOutputs& outputs)
{
    const uint8_t error = outputs.error;
    // The order sets the priority when several bits are set: a device fault hides the error
    // register, and UNC together with IDNF reports a medium error, not an LBA out of range.
    if (outputs.status & SimAtaStatus::DF)
        return SimSenseSpec::plain(SimSenseKey::HARDWARE_ERROR, 0x44, 0x00);
    if (error & SimAtaError::ICRC)
        return SimSenseSpec::plain(SimSenseKey::ABORTED_COMMAND, 0x47, 0x03);
    if (error & SimAtaError::UNC)
        return SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00);
    if (error & SimAtaError::IDNF)
        return SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x21, 0x00);
    if (error & SimAtaError::MC)
        return SimSenseSpec::plain(SimSenseKey::UNIT_ATTENTION, 0x28, 0x00);
    if (error & SimAtaError::MCR)
        return SimSenseSpec::plain(SimSenseKey::UNIT_ATTENTION, 0x5A, 0x01);
    if (error & SimAtaError::NM)
        return SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x3A, 0x00);
    // An abort with none of the bits above ends here, as ABORTED COMMAND without a further code.
    return SimSenseSpec::plain(SimSenseKey::ABORTED_COMMAND, 0x00, 0x00);
}

// With data in both directions the larger buffer counts, so this can exceed dataOut.size(); code
// that copies dataOut must limit itself again.
uint32_t host_Bytes(const SimScsiCommand& command)
{
    switch (command.direction)
    {
    case SimDataDirection::toDevice:
        return static_cast<uint32_t>(command.dataOut.size());
    case SimDataDirection::fromDevice:
        return command.dataInCapacity;
    case SimDataDirection::both:
        return std::max<uint32_t>(command.dataInCapacity, static_cast<uint32_t>(command.dataOut.size()));
    default:
        return 0;
    }
}
} // namespace

SimSenseSpec sim_Sat_Error_Sense(const SimAtaOutputs& outputs)
{
    return translate(outputs);
}

// The base class is built before the members, so medium() is usable here and both models work on
// the same storage.
SimSatLayer::SimSatLayer(const SimScsiDiskConfig& scsi, const SimAtaDriveConfig& ata, const SimSatConfig& sat)
    : SimScsiDisk(scsi), satConfig_(sat), ata_(ata, medium())
{
}

void SimSatLayer::refuse_Protocol(uint8_t protocol, int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refusals_[protocol] = times;
}

// Asking uses up one counted refusal: after refuse_Protocol(p, 1) the first call returns true and
// leaves 0, and the second returns false. A negative count is never lowered, so it refuses for
// good. Protocols in the config's set are refused without touching the counts.
bool SimSatLayer::protocol_Refused(uint8_t protocol)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (satConfig_.refusedProtocols.count(protocol))
        return true;
    auto found = refusals_.find(protocol);
    if (found == refusals_.end() || found->second == 0)
        return false;
    if (found->second > 0)
        --found->second;
    return true;
}

std::vector<SimSatRecord> SimSatLayer::records() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

void SimSatLayer::clear_Records()
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

// Resets both halves of the drive. Nothing here clears the records, the stored registers or the
// pending refusals.
void SimSatLayer::reset(int kind)
{
    SimScsiDisk::reset(kind);
    ata_.reset();
}

// Routes each command. ATA PASS-THROUGH goes to the ATA device, commands whose answer depends on
// ATA state have their own handlers, and the rest run on the disk model, media commands only after
// media_Gate() lets them through. The order matters: the special cases must be caught before
// SimScsiDisk::execute() answers them, while the two blocks after it correct or mirror its result.
void SimSatLayer::execute(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const uint8_t opcode = command.opcode();
    if (is_Pass_Through(cdb))
        return pass_Through(command);
    if (ata_Security_Protocol(command))
        return;
    // READ CAPACITY (10), or SERVICE ACTION IN (16) with service action 10h, which is READ
    // CAPACITY (16).
    if (opcode == 0x25 || (opcode == 0x9E && cdb.size() >= 2 && (cdb[1] & 0x1F) == 0x10))
        return read_Capacity(command);
    // Until a first command has left registers, REQUEST SENSE falls through to the disk model's
    // ordinary answer.
    if (opcode == 0x03 && satConfig_.requestSenseRegisters && cdb.size() >= 5 && (cdb[1] & 0x01) && haveLast_)
        return request_Sense(command);
    if (opcode == 0x4D && satConfig_.resultsLog && cdb.size() >= 10 && (cdb[2] & 0x3F) == 0x16)
        return results_Log(command);
    if (is_Media_Access(opcode) && !media_Gate(command))
        return;
    SimScsiDisk::execute(command);
    // The disk model knows nothing of satConfig_, so its answer is patched afterwards. Byte 1
    // carries the SUPPORT value: 3 means supported as in the standard, 1 not supported. The length
    // check keeps a truncated answer from being written past its end.
    if (opcode == 0xA3 && cdb.size() >= 4 && (cdb[1] & 0x1F) == 0x0C && (cdb[2] & 0x07) == 1 &&
        command.status == SimStatus::GOOD && command.dataIn.size() >= 2)
    {
        // REPORT SUPPORTED OPERATION CODES for one opcode: the translated ATA PASS-THROUGH forms.
        if (cdb[3] == 0xA1)
            command.dataIn[1] = satConfig_.cdb12 ? 0x03 : 0x01;
        else if (cdb[3] == 0x85)
            command.dataIn[1] = satConfig_.cdb16 ? 0x03 : 0x01;
    }
    // The disk model has already changed its power state, so the ATA side is copied from it; any
    // state other than active or idle becomes standby.
    if (opcode == 0x1B && command.status == SimStatus::GOOD)
    {
        // START STOP UNIT reaches the drive as STANDBY IMMEDIATE / IDLE IMMEDIATE or a spin-up.
        switch (power_State())
        {
        case SimPowerState::active:
            ata_.set_Power_Mode(SimAtaPowerMode::active);
            break;
        case SimPowerState::idle:
            ata_.set_Power_Mode(SimAtaPowerMode::idle);
            break;
        default:
            ata_.set_Power_Mode(SimAtaPowerMode::standby);
            break;
        }
    }
}

// A locked or sanitizing drive aborts the READ/WRITE commands libata translates these into.
bool SimSatLayer::media_Gate(SimScsiCommand& command)
{
    if (ata_.media_Access_Refused())
    {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense =
            build_Sense_Data(SimSenseSpec::plain(SimSenseKey::ABORTED_COMMAND, 0x00, 0x00), descriptor_Sense());
        return false;
    }
    const std::vector<uint8_t>& cdb = command.cdb;
    // Only 10 and 16-byte CDBs are decoded. For the 6-byte forms count stays 0, which skips the
    // range check below.
    uint64_t lba = 0, count = 0;
    if (cdb.size() == 10)
    {
        lba = sim_Get_Be(cdb, 2, 4);
        count = sim_Get_Be(cdb, 7, 2);
    }
    else if (cdb.size() == 16)
    {
        lba = sim_Get_Be(cdb, 2, 8);
        count = sim_Get_Be(cdb, 10, 4);
    }
    // The last block touched is compared, not the one after it: LBA 100 with count 8 ends at 107
    // and passes when the accessible maximum is 107. The disk model shares the medium but is not
    // asked about this limit.
    if (count && lba + count - 1 > ata_.accessible_Max_Lba())
    {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense =
            build_Sense_Data(SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x21, 0x00), descriptor_Sense());
        return false;
    }
    // Media access wakes the drive. This comes after both refusals, so a refused command leaves
    // the power mode alone.
    if (ata_.power_Mode() != SimAtaPowerMode::active)
        ata_.set_Power_Mode(SimAtaPowerMode::active);
    return true;
}

// READ CAPACITY shows what the drive makes accessible now (an HPA or AMAC limit included).
void SimSatLayer::read_Capacity(SimScsiCommand& command)
{
    SimScsiDisk::execute(command);
    if (command.status != SimStatus::GOOD)
        return;
    // The field holds the last LBA, not a block count, so the maximum goes in unchanged. Only
    // these bytes are replaced; the block size and the rest stay as the disk model filled them.
    const uint64_t max = ata_.accessible_Max_Lba();
    std::vector<uint8_t>& data = command.dataIn;
    // The 10-byte form has 32 bits: a maximum of 100000000h is reported as FFFFFFFFh, which tells
    // the host to use READ CAPACITY (16).
    if (command.opcode() == 0x25 && data.size() >= 4)
        sim_Put_Be(data, 0, std::min<uint64_t>(max, 0xFFFFFFFFULL), 4);
    else if (command.opcode() == 0x9E && data.size() >= 8)
        sim_Put_Be(data, 0, max, 8);
}

// Builds the 14-byte ATA Status Return descriptor. The LBA bytes are interleaved, upper half
// before lower half: LBA 010203040506h with extend gives 03 06 02 05 01 04 in bytes 6 to 11.
// Without extend the upper bytes stay 0, even if the outputs hold something there.
std::vector<uint8_t> SimSatLayer::descriptor_09(const SimAtaOutputs& outputs, bool extend) const
{
    std::vector<uint8_t> d(14, 0);
    d[0] = 0x09;
    d[1] = 0x0C;
    d[2] = extend ? 0x01 : 0x00;
    d[3] = outputs.error;
    d[5] = static_cast<uint8_t>(outputs.count);
    d[7] = static_cast<uint8_t>(outputs.lba);
    d[9] = static_cast<uint8_t>(outputs.lba >> 8);
    d[11] = static_cast<uint8_t>(outputs.lba >> 16);
    if (extend)
    {
        d[4] = static_cast<uint8_t>(outputs.count >> 8);
        d[6] = static_cast<uint8_t>(outputs.lba >> 24);
        d[8] = static_cast<uint8_t>(outputs.lba >> 32);
        d[10] = static_cast<uint8_t>(outputs.lba >> 40);
    }
    d[12] = outputs.device;
    d[13] = outputs.status;
    return d;
}

// Called for every command that answer() completes, resets included, but not for refused ones. The
// extend flag is kept with the registers because descriptor_09() needs it later to decide on the
// upper bytes.
void SimSatLayer::remember(const SimAtaOutputs& outputs, bool extend)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lastOutputs_ = outputs;
    lastExtend_ = extend;
    haveLast_ = true;
    // Dropping the oldest entry first keeps at most 15, so an index from 1 to 15 fits the four LOG
    // INDEX bits in answer().
    if (resultsLog_.size() == 15)
        resultsLog_.erase(resultsLog_.begin());
    resultsLog_.emplace_back(outputs, extend);
}

// Ends a command before the ATA device sees it, leaving the stored registers as they were. The
// record keeps the pointer why and not a copy, so callers must pass a string that outlives the
// record, such as a literal. This takes mutex_, which is not recursive, so it must not be called
// with the lock held.
void SimSatLayer::refuse(SimScsiCommand& command, SimSatRecord& record, const char* why, const SimSenseSpec& sense)
{
    command.status = SimStatus::CHECK_CONDITION;
    command.sense = build_Sense_Data(sense, descriptor_Sense());
    command.dataIn.clear();
    record.refusal = why;
    record.status = command.status;
    record.sense = command.sense;
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
}

// Checks run from the CDB's form to its protocol to its transfer, and the first failure ends the
// command through refuse(). What passes is turned into a SimAtaCommand, run on ata_ and finished
// by answer(). Each way out stores one record, so records() also shows the commands that never
// reached the drive.
void SimSatLayer::pass_Through(SimScsiCommand& command)
{
    const SimAtaPassThrough cdb = sim_Decode_Ata_Pass_Through(command.cdb);
    SimSatRecord record;
    record.cdb = cdb;
    record.hostBytes = host_Bytes(command);
    record.timeoutMs = command.timeoutMs;
    if (!cdb.valid)
        return refuse(command, record, "not an ATA PASS-THROUGH of its length",
                      SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 0));
    if ((cdb.cdbSize == 12 && !satConfig_.cdb12) || (cdb.cdbSize == 16 && !satConfig_.cdb16) ||
        (cdb.cdbSize == 32 && !satConfig_.cdb32))
        return refuse(command, record, "CDB size not supported",
                      SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x20, 0x00));
    // The 32-byte CDB holds the same fields nine bytes further on, so the field pointer in the
    // sense data has to move with them.
    const uint16_t protocolByte = cdb.cdbSize == 32 ? 10 : 1;
    const uint16_t transferByte = cdb.cdbSize == 32 ? 11 : 2;
    const uint8_t p = cdb.protocol;
    // Byte and bit point the host at the offending field: bit 4 is the top of PROTOCOL, 5 is
    // CK_COND, 3 is T_DIR and 1 is the top of T_LENGTH.
    auto invalid = [&](const char* why, uint16_t byte, int bit) {
        refuse(command, record, why,
               SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, byte, bit));
    };
    // Tested before protocol_Refused(), so a reserved protocol does not use up a counted refusal.
    const bool reserved = p == 2 || p == 13 || p == 14;
    if (reserved || protocol_Refused(p) ||
        (p == SimSatProtocol::RETURN_RESPONSE_INFO && !satConfig_.returnResponseInfo) ||
        ((p == SimSatProtocol::HARD_RESET || p == SimSatProtocol::SRST) && !satConfig_.resetProtocols))
        return invalid("protocol refused", protocolByte, 4);
    if (cdb.ckCond && satConfig_.checkCondition == SimSatCheckCondition::refused)
        return invalid("CK_COND refused", transferByte, 5);

    // The drive is not involved and remember() is not called, so the same registers can be fetched
    // again. Before any command has run, the answer is 14 zero bytes.
    if (p == SimSatProtocol::RETURN_RESPONSE_INFO)
    {
        // The registers of the last command as 14 bytes of data-in (an ATA Status Return descriptor).
        std::lock_guard<std::mutex> lock(mutex_);
        command.dataIn = haveLast_ ? descriptor_09(lastOutputs_, lastExtend_) : std::vector<uint8_t>(14, 0);
        record.status = SimStatus::GOOD;
        records_.push_back(record);
        return;
    }
    if (p == SimSatProtocol::HARD_RESET || p == SimSatProtocol::SRST)
    {
        ata_.reset();
        // The signature an ATA device leaves in its registers after a reset. Passing it through
        // answer() lets CK_COND return it and makes it the last stored result.
        SimAtaOutputs signature;
        signature.error = 0x01;
        signature.count = 0x01;
        signature.lba = 0x000001;
        record.reachedDevice = true;
        return answer(command, record, cdb, signature);
    }

    const uint32_t sector = ata_.logical_Sector_Bytes();
    record.transferBytes = cdb.transfer_Bytes(sector, record.hostBytes);
    const bool data = is_Data_Protocol(p);
    // A data protocol that does not itself name a direction leaves the choice to T_DIR, where set
    // means from the device.
    const bool dataIn = cdb.is_Data_In_Protocol() || (data && !cdb.is_Data_Out_Protocol() && cdb.tDir);
    // All of these run before the drive is touched, so a refused command changes nothing on the
    // medium.
    if (satConfig_.strictChecks)
    {
        const bool hostIn =
            command.direction == SimDataDirection::fromDevice || command.direction == SimDataDirection::both;
        const bool hostOut =
            command.direction == SimDataDirection::toDevice || command.direction == SimDataDirection::both;
        if (data && cdb.tLength == 0)
            return invalid("data protocol without T_LENGTH", transferByte, 1);
        if (!data && cdb.tLength != 0)
            return invalid("T_LENGTH with a non-data protocol", transferByte, 1);
        if ((cdb.is_Data_In_Protocol() && !cdb.tDir) || (cdb.is_Data_Out_Protocol() && cdb.tDir))
            return invalid("T_DIR does not fit the protocol", transferByte, 3);
        if (data && ((dataIn && !hostIn) || (!dataIn && !hostOut) || record.hostBytes == 0))
            return invalid("T_DIR does not fit the host's data direction", transferByte, 3);
        if (!data && record.hostBytes && command.direction != SimDataDirection::none)
            return invalid("host data for a non-data protocol", protocolByte, 4);
        // For example, 8 blocks of 512 bytes ask for 4096 bytes; a host buffer of 512 is refused
        // instead of being cut short.
        if (data && (record.transferBytes == 0 || record.transferBytes > record.hostBytes))
            return invalid("transfer length beyond the host's buffer", transferByte, 1);
    }

    // Applies even with strictChecks off, since it models a limit of the bridge and not a
    // consistency check.
    if (satConfig_.maxTransferBytes != 0 && data && record.transferBytes > satConfig_.maxTransferBytes)
        return invalid("transfer beyond what the bridge moves at once", transferByte, 1);

    SimAtaCommand ata;
    ata.taskFile = cdb.taskFile;
    ata.protocol = p;
    if (data && cdb.tLength)
    {
        ata.transfer = dataIn ? SimAtaTransfer::in : SimAtaTransfer::out;
        // The smaller value only matters with strictChecks off, where the CDB may ask for more
        // than the host offered. The copy below is limited once more because hostBytes can come
        // from the data-in capacity.
        ata.transferBytes = std::min(record.transferBytes, record.hostBytes);
        if (!dataIn)
            ata.dataOut.assign(command.dataOut.begin(),
                               command.dataOut.begin() + std::min<size_t>(ata.transferBytes, command.dataOut.size()));
    }
    ata_.execute(ata);
    if (ata.resetDuring)
        set_Unit_Attention(0x29, 0x00); // the SATL saw the reset and reports it next
    record.reachedDevice = true;
    command.busyMs += ata.busyMs;
    // Data is handed over before success is known; answer() clears dataIn again when the command
    // failed, so it must run after this.
    if (ata.transfer == SimAtaTransfer::in)
        command.dataIn = ata.dataIn;
    else if (ata.transfer == SimAtaTransfer::out)
        command.dataOutUsed = ata.dataOutUsed;
    answer(command, record, cdb, ata.outputs);
}

// Turns the returned registers into SCSI status and sense. A success without CK_COND ends GOOD
// with no sense; a failure, or a success whose registers were asked for, ends in CHECK CONDITION,
// and satConfig_.sense picks the format.
void SimSatLayer::answer(SimScsiCommand& command, SimSatRecord& record, const SimAtaPassThrough& cdb,
                         const SimAtaOutputs& outputs)
{
    const bool extend = cdb.extend;
    // Must come before the sense is built: the LOG INDEX below is the size of the log and has to
    // count this command.
    remember(outputs, extend);
    record.outputs = outputs;
    const bool failed = outputs.failed();
    const bool wantRegisters = cdb.ckCond && satConfig_.checkCondition == SimSatCheckCondition::honoured;
    const SimSatSense mode = satConfig_.sense;
    command.status = SimStatus::GOOD;
    command.sense.clear();
    if (failed || wantRegisters)
    {
        command.status = SimStatus::CHECK_CONDITION;
        // A failure still ends in CHECK CONDITION here, only without sense bytes to explain it.
        if (mode == SimSatSense::empty)
        {
            if (!failed)
                command.status = SimStatus::GOOD; // the registers are simply lost
        }
        else
        {
            SimSenseSpec sense =
                failed ? translate(outputs) : SimSenseSpec::plain(SimSenseKey::RECOVERED_ERROR, 0x00, 0x1D);
            bool descriptor = mode == SimSatSense::descriptor;
            // Success with CK_COND always gets descriptor format in this mode; only a failure
            // follows the unit's D_SENSE setting.
            if (mode == SimSatSense::libata)
                descriptor = !failed || descriptor_Sense();
            if (descriptor)
            {
                sense.extraDescriptors = descriptor_09(outputs, extend);
                command.sense = build_Sense_Data(sense, true);
            }
            else
            {
                // Fixed format: error, status, device, count (7:0) in the INFORMATION field, the
                // flags and LBA (23:0) in the COMMAND-SPECIFIC INFORMATION field.
                if (mode != SimSatSense::libata)
                    sense.asc = 0x00, sense.ascq = 0x1D;
                // Outside libata mode the ASC and ASCQ were just replaced but the sense key was
                // kept, so an unreadable sector shows as MEDIUM ERROR with 00h/1Dh.
                std::vector<uint8_t> out = build_Sense_Data(sense, false);
                // Response code 70h with the VALID bit clear, because the INFORMATION bytes hold
                // registers here and not an LBA.
                out[0] = 0x70;
                out[3] = outputs.error;
                out[4] = outputs.status;
                out[5] = outputs.device;
                out[6] = static_cast<uint8_t>(outputs.count);
                // These flags tell the host that bits were lost. With extend, count 0108h and LBA
                // 01234567h, byte 6 is 08h, byte 8 is E0h and bytes 9 to 11 are 67h 45h 23h.
                const bool countUpper = extend && (outputs.count >> 8) != 0;
                const bool lbaUpper = extend && (outputs.lba >> 24) != 0;
                out[8] = static_cast<uint8_t>((extend ? 0x80 : 0) | (countUpper ? 0x40 : 0) | (lbaUpper ? 0x20 : 0));
                if (mode == SimSatSense::fixedPartial && satConfig_.resultsLog)
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    out[8] = static_cast<uint8_t>(out[8] | (resultsLog_.size() & 0x0F)); // LOG INDEX: newest entry
                }
                out[9] = static_cast<uint8_t>(outputs.lba);
                out[10] = static_cast<uint8_t>(outputs.lba >> 8);
                out[11] = static_cast<uint8_t>(outputs.lba >> 16);
                if (mode == SimSatSense::fixed && (countUpper || lbaUpper))
                {
                    sim_Append(out, descriptor_09(outputs, extend));
                    // Additional sense length counts the bytes after byte 7: 10 from the 18-byte
                    // fixed part plus 14 from the descriptor.
                    out[7] = 24;
                }
                command.sense = out;
            }
        }
    }
    if (failed && command.status == SimStatus::CHECK_CONDITION)
        command.dataIn.clear(); // what moved before the error stays in the host's buffer unreported
    // The record is copied into the list, so status and sense must be final by now.
    record.status = command.status;
    record.sense = command.sense;
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
}

// REQUEST SENSE with DESC: the last command's registers, for bridges that keep them.
void SimSatLayer::request_Sense(SimScsiCommand& command)
{
    // The sense is returned as data-in with GOOD status, since REQUEST SENSE itself succeeds.
    SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::RECOVERED_ERROR, 0x00, 0x1D);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sense.extraDescriptors = descriptor_09(lastOutputs_, lastExtend_);
    }
    std::vector<uint8_t> data = build_Sense_Data(sense, true);
    // Cut to the allocation length in byte 4, which execute() has checked to exist; a length of 0
    // returns no data.
    data.resize(std::min<size_t>(data.size(), command.cdb[4]));
    command.dataIn = data;
    command.status = SimStatus::GOOD;
}

// LOG SENSE page 16h (ATA PASS-THROUGH results): parameter n holds the registers of log index n + 1.
void SimSatLayer::results_Log(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    // The parameter pointer is the first entry to return; at or beyond the end of the log, the
    // page is just its 4-byte header.
    const uint16_t pointer = static_cast<uint16_t>(sim_Get_Be(cdb, 5, 2));
    const uint16_t allocation = static_cast<uint16_t>(sim_Get_Be(cdb, 7, 2));
    std::vector<uint8_t> page(4, 0);
    page[0] = 0x16;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t n = pointer; n < resultsLog_.size(); ++n)
        {
            std::vector<uint8_t> parameter(4, 0);
            sim_Put_Be(parameter, 0, n, 2);
            parameter[2] = 0x03;
            // Parameter length: the 14 bytes of the descriptor that follows.
            parameter[3] = 0x0E;
            sim_Append(parameter, descriptor_09(resultsLog_[n].first, resultsLog_[n].second));
            sim_Append(page, parameter);
        }
    }
    // Written before the cut below, so the host learns the full length even from a short read.
    // Three entries read from pointer 1 give two parameters of 18 bytes and a page length of 36.
    sim_Put_Be(page, 2, page.size() - 4, 2);
    page.resize(std::min<size_t>(page.size(), allocation));
    command.dataIn = page;
    command.status = SimStatus::GOOD;
}
