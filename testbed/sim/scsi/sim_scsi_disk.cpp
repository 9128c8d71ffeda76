/*
 * Answers CDBs the way a SCSI disk does. The constructor builds a command table from the
 * configuration, and that table drives both dispatch and REPORT SUPPORTED OPCODES, so a command
 * left out of it is refused and unlisted alike. execute() takes a command through a fixed order of
 * checks (unit attention, opcode, service action, unused CDB bits, power state, format) before a
 * handler runs. The handlers here leave the status as it is and pass data to reply(), or end in
 * fail() or one of its wrappers. Power state, pending unit attention and mode pages carry over
 * from one command to the next.
 */
#include "sim_scsi_disk.h"

#include "sim_bytes.h"

#include <algorithm>

namespace
{
// As a usage mask, 0 makes the strict CDB check refuse any bit set in the control byte.
constexpr uint8_t CONTROL = 0x00; // NACA and linked commands are not supported

std::vector<uint8_t> ff(size_t count)
{
    return std::vector<uint8_t>(count, 0xFF);
}

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const std::vector<uint8_t>& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Usage data of the 32-byte (variable length) forms; the control byte is byte 1.
std::vector<uint8_t> variable_Length_Usage(uint16_t serviceAction, uint8_t flags)
{
    // Twelve bytes plus ff(20) make the 32-byte CDB. Bytes 8 and 9 hold the service action itself,
    // not a mask, as usage data does for the opcode in byte 0.
    return concat({{0x7F, CONTROL, 0, 0, 0, 0, 0x3F, 0xFF, static_cast<uint8_t>(serviceAction >> 8),
                    static_cast<uint8_t>(serviceAction), flags, 0},
                   ff(20)});
}
} // namespace

// The medium holds maxLba + 1 blocks, since maxLba is the last valid address. With protection each
// block carries 8 more bytes, so a 512-byte block takes 520.
SimScsiDisk::SimScsiDisk(const SimScsiDiskConfig& config)
    : config_(config), medium_(config.maxLba + 1, config.logicalBlockSize + (config.protectionType ? 8u : 0u))
{
    build_Command_Table();
    build_Mode_Pages();
    build_Log_Pages();
    medium_.set_Writes_Repair(config.autoWriteReallocation);
    sparesLeft_ = config.spareBlocks;
}

void SimScsiDisk::build_Command_Table()
{
    // One handler serves several CDB sizes of the same operation. It receives only the command, so
    // it must work out the layout from the CDB.
    const Handler rwv = &SimScsiDisk::cmd_Read_Write_Verify;
    const Handler modeSense = &SimScsiDisk::cmd_Mode_Sense;
    const Handler modeSelect = &SimScsiDisk::cmd_Mode_Select;
    const Handler sync = &SimScsiDisk::cmd_Synchronize_Cache;
    const Handler same = &SimScsiDisk::cmd_Write_Same;
    // Each row gives the opcode, the service action (-1 when the opcode has none), the usage mask,
    // the handler, whether the medium is accessed, and the time-out in seconds that REPORT
    // SUPPORTED OPCODES returns. The mask has one byte per CDB byte, so its size is also the CDB
    // length; a set bit is one the disk accepts.
    std::vector<CommandEntry> all = {
        {0x00, -1, {0x00, 0, 0, 0, 0, CONTROL}, &SimScsiDisk::cmd_Test_Unit_Ready, false, 30},
        {0x03, -1, {0x03, 0x01, 0, 0, 0xFF, CONTROL}, &SimScsiDisk::cmd_Request_Sense, false, 30},
        {0x04,
         -1,
         {0x04, 0xFF, 0, 0, static_cast<uint8_t>(config_.fastFormat ? 0x03 : 0x00), CONTROL},
         &SimScsiDisk::cmd_Format_Unit,
         true,
         3600},
        {0x07, -1, {0x07, 0x03, 0, 0, 0, CONTROL}, &SimScsiDisk::cmd_Reassign_Blocks, true, 600},
        {0x08, -1, {0x08, 0x1F, 0xFF, 0xFF, 0xFF, CONTROL}, rwv, true, 30},
        {0x0A, -1, {0x0A, 0x1F, 0xFF, 0xFF, 0xFF, CONTROL}, rwv, true, 30},
        {0x12, -1, {0x12, 0x01, 0xFF, 0xFF, 0xFF, CONTROL}, &SimScsiDisk::cmd_Inquiry, false, 30},
        {0x15, -1, {0x15, 0x13, 0, 0, 0xFF, CONTROL}, modeSelect, false, 30},
        {0x1A, -1, {0x1A, 0x08, 0xFF, 0xFF, 0xFF, CONTROL}, modeSense, false, 30},
        {0x1B, -1, {0x1B, 0x01, 0, 0x0F, 0xF7, CONTROL}, &SimScsiDisk::cmd_Start_Stop_Unit, false, 60},
        {0x1D, -1, {0x1D, 0xF7, 0, 0xFF, 0xFF, CONTROL}, &SimScsiDisk::cmd_Send_Diagnostic, false, 60},
        {0x25,
         -1,
         {0x25, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x01, CONTROL},
         &SimScsiDisk::cmd_Read_Capacity_10,
         false,
         30},
        {0x28, -1, concat({{0x28, 0xFC}, ff(4), {0x3F, 0xFF, 0xFF, CONTROL}}), rwv, true, 30},
        {0x2A, -1, concat({{0x2A, 0xF8}, ff(4), {0x3F, 0xFF, 0xFF, CONTROL}}), rwv, true, 30},
        {0x2F, -1, concat({{0x2F, 0xF6}, ff(4), {0x3F, 0xFF, 0xFF, CONTROL}}), rwv, true, 30},
        {0x35, -1, concat({{0x35, 0x02}, ff(4), {0x3F, 0xFF, 0xFF, CONTROL}}), sync, true, 60},
        {0x3F, -1, concat({{0x3F, 0xE0}, ff(4), {0, 0xFF, 0xFF, CONTROL}}), &SimScsiDisk::cmd_Write_Long, true, 30},
        {0x41, -1, concat({{0x41, 0xF8}, ff(4), {0x3F, 0xFF, 0xFF, CONTROL}}), same, true, 0},
        {0x4C, -1, {0x4C, 0x03, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, CONTROL}, &SimScsiDisk::cmd_Log_Select, false, 30},
        {0x4D,
         -1,
         {0x4D, 0x01, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF, CONTROL},
         &SimScsiDisk::cmd_Log_Sense,
         false,
         30},
        {0x55, -1, {0x55, 0x13, 0, 0, 0, 0, 0, 0xFF, 0xFF, CONTROL}, modeSelect, false, 30},
        {0x5A, -1, {0x5A, 0x18, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, CONTROL}, modeSense, false, 30},
        {0x88, -1, concat({{0x88, 0xFC}, ff(12), {0x3F, CONTROL}}), rwv, true, 30},
        {0x8A, -1, concat({{0x8A, 0xF8}, ff(12), {0x3F, CONTROL}}), rwv, true, 30},
        {0x8F, -1, concat({{0x8F, 0xF6}, ff(12), {0x3F, CONTROL}}), rwv, true, 30},
        {0x91, -1, concat({{0x91, 0x02}, ff(12), {0x3F, CONTROL}}), sync, true, 60},
        {0x93, -1, concat({{0x93, 0xF9}, ff(12), {0x3F, CONTROL}}), same, true, 0},
        {0x9E, 0x10, concat({{0x9E, 0x1F}, ff(12), {0x01, CONTROL}}), &SimScsiDisk::cmd_Read_Capacity_16, false, 30},
        {0x9F, 0x11, concat({{0x9F, 0xFF}, ff(8), {0, 0, 0xFF, 0xFF, 0, CONTROL}}), &SimScsiDisk::cmd_Write_Long, true,
         30},
        {0xA0, -1, concat({{0xA0, 0, 0xFF, 0, 0, 0}, ff(4), {0, CONTROL}}), &SimScsiDisk::cmd_Report_Luns, false, 30},
        {0xA3, 0x0C, concat({{0xA3, 0x1F, 0x87}, ff(7), {0, CONTROL}}), &SimScsiDisk::cmd_Report_Supported_Opcodes,
         false, 30},
        {0xA8, -1, concat({{0xA8, 0xFC}, ff(8), {0x3F, CONTROL}}), rwv, true, 30},
        {0xAA, -1, concat({{0xAA, 0xF8}, ff(8), {0x3F, CONTROL}}), rwv, true, 30},
        {0xAF, -1, concat({{0xAF, 0xF6}, ff(8), {0x3F, CONTROL}}), rwv, true, 30},
    };
    if (config_.readDefectData)
    {
        all.push_back({0x37,
                       -1,
                       {0x37, 0, 0x1F, 0, 0, 0, 0, 0xFF, 0xFF, CONTROL},
                       &SimScsiDisk::cmd_Read_Defect_Data,
                       false,
                       30});
        all.push_back({0xB7, -1, concat({{0xB7, 0x1F}, ff(4), ff(4), {0, CONTROL}}), &SimScsiDisk::cmd_Read_Defect_Data,
                       false, 30});
    }
    // The 32-byte forms exist only on a medium formatted with type 2 protection (SBC).
    if (config_.protectionType == 2)
    {
        all.push_back({0x7F, 0x0009, variable_Length_Usage(0x0009, 0xFC), rwv, true, 30});
        all.push_back({0x7F, 0x000A, variable_Length_Usage(0x000A, 0xF6), rwv, true, 30});
        all.push_back({0x7F, 0x000B, variable_Length_Usage(0x000B, 0xF8), rwv, true, 30});
        all.push_back({0x7F, 0x000D, variable_Length_Usage(0x000D, 0xF9), same, true, 0});
    }
    add_Firmware_Commands(all);
    add_Error_History_Commands(all);
    if (!config_.info.diagnosticPages.empty())
        all.push_back(
            {0x1C, -1, {0x1C, 0x01, 0xFF, 0xFF, 0xFF, CONTROL}, &SimScsiDisk::cmd_Receive_Diagnostic, false, 30});
    // Added before the filter below, so unsupportedOpcodes removes these too. They do not count as
    // medium access, so a stopped disk still passes them to their handler.
    for (const SimReportedCommand& reported : config_.info.reportedCommands)
        all.push_back(
            {reported.opcode, reported.serviceAction, reported.usage, &SimScsiDisk::cmd_Reported_Only, false, 30});
    bool logs = !config_.logPages.empty();
    for (CommandEntry& entry : all)
    {
        // This and the next three tests go by opcode alone, so they also drop a reported-only
        // entry that has the same opcode.
        if (config_.unsupportedOpcodes.count(entry.opcode))
            continue;
        if (!logs && (entry.opcode == 0x4C || entry.opcode == 0x4D))
            continue;
        if (!config_.writeLong && (entry.opcode == 0x3F || entry.opcode == 0x9F))
            continue;
        if ((!config_.selfTests && entry.opcode == 0x1D) || (!config_.reassignBlocks && entry.opcode == 0x07))
            continue;
        // Only the disk's own FORMAT UNIT depends on the setting; a reported-only entry stays.
        if (!config_.formatUnit && entry.handler == &SimScsiDisk::cmd_Format_Unit)
            continue;
        commands_.push_back(entry);
    }
    // Gives REPORT SUPPORTED OPCODES an ascending list. An opcode's service actions end up side by
    // side, in rising order.
    std::sort(commands_.begin(), commands_.end(), [](const CommandEntry& a, const CommandEntry& b) {
        return a.opcode != b.opcode ? a.opcode < b.opcode : a.serviceAction < b.serviceAction;
    });
}

// Needs an exact match on both values; pass -1 for an opcode without service actions. Returns null
// when nothing fits. The pointer leads into commands_, so it must not be kept across a change to
// that vector.
const SimScsiDisk::CommandEntry* SimScsiDisk::find_Command(uint8_t opcode, int serviceAction) const
{
    for (const CommandEntry& entry : commands_)
        if (entry.opcode == opcode && entry.serviceAction == serviceAction)
            return &entry;
    return nullptr;
}

bool SimScsiDisk::has_Opcode(uint8_t opcode) const
{
    return std::any_of(commands_.begin(), commands_.end(),
                       [opcode](const CommandEntry& entry) { return entry.opcode == opcode; });
}

// The CDB must not be empty. It may still be short, because execute() pads it only after the
// lookup; a single byte gives service action 0, the same value that zero padding would give.
int SimScsiDisk::service_Action_Of(const std::vector<uint8_t>& cdb)
{
    if (cdb[0] == 0x7F)
        return static_cast<int>(sim_Get_Be(cdb, 8, 2));
    return cdb.size() > 1 ? (cdb[1] & 0x1F) : 0;
}

void SimScsiDisk::execute(SimScsiCommand& command)
{
    // Both run ahead of every check, so even a command that is refused below triggers them.
    advance_Self_Test();
    advance_Format();
    const uint8_t opcode = command.opcode();
    // INQUIRY, REPORT LUNS and REQUEST SENSE do not report a pending unit attention (SPC).
    if (unitAttentionPending_ && opcode != 0x12 && opcode != 0xA0 && opcode != 0x03)
    {
        // Cleared as it is reported, so it costs the host one command. After a reset that raised
        // one, the first TEST UNIT READY fails with 29h/00h and a repeat is judged normally. The
        // command that received it is not executed.
        unitAttentionPending_ = false;
        fail(command, SimSenseSpec::plain(SimSenseKey::UNIT_ATTENTION, unitAttentionAsc_, unitAttentionAscq_));
        return;
    }
    if (!has_Opcode(opcode))
    {
        fail(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x20, 0x00));
        return;
    }
    // Decides how to look the opcode up. Once one entry has a service action, the CDB's own
    // service action is used for the search. 9Eh with an unlisted service action therefore gets
    // INVALID FIELD IN CDB, not an invalid opcode.
    bool withServiceAction = std::any_of(commands_.begin(), commands_.end(), [opcode](const CommandEntry& entry) {
        return entry.opcode == opcode && entry.serviceAction >= 0;
    });
    const CommandEntry* entry = find_Command(opcode, withServiceAction ? service_Action_Of(command.cdb) : -1);
    if (!entry)
    {
        // The pointer names the service action field: byte 8 for the variable-length form,
        // otherwise byte 1 from bit 4, the top bit of its five.
        if (opcode == 0x7F)
            invalid_Field(command, 8);
        else
            invalid_Field(command, 1, 4);
        return;
    }
    // A short CDB reaches the device padded with zeros, as a transport's fixed CDB field carries it.
    if (command.cdb.size() < entry->usage.size())
        command.cdb.resize(entry->usage.size(), 0);
    // Byte 7 counts the bytes after the first eight: 0x18 is 24, and 8 + 24 makes the 32-byte
    // form, the only length accepted.
    if (opcode == 0x7F && command.cdb[7] != 0x18)
    {
        invalid_Field(command, 7);
        return;
    }
    if (config_.strictCdbChecks)
        for (size_t i = 1; i < entry->usage.size(); ++i)
        {
            // Starts at byte 1, as byte 0 already matched. Example: READ(10) with 0x02 in byte 1
            // and mask 0xFC leaves 0x02, so the loop steps from bit 7 down to bit 1 and the sense
            // points at byte 1, bit 1. The highest offending bit of the first offending byte is
            // the one reported.
            uint8_t unused = static_cast<uint8_t>(command.cdb[i] & ~entry->usage[i]);
            if (unused)
            {
                int bit = 7;
                while (!(unused & (1 << bit)))
                    --bit;
                invalid_Field(command, static_cast<uint16_t>(i), bit);
                return;
            }
        }
    if (entry->mediumAccess)
    {
        // A stopped disk needs START STOP UNIT first and answers 04h/02h. From idle or standby,
        // medium access wakes it without an error.
        if (power_ == SimPowerState::stopped)
        {
            fail(command, SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x02));
            return;
        }
        power_ = SimPowerState::active;
    }
    // True from this call or the three below means the command is already answered, so the handler
    // must not run. The power state was updated before this point, so a command refused here has
    // still woken the disk.
    if (format_Refusal(command))
        return;
    if (opcode == 0x12 && command_Support_Data(command))
        return;
    if (opcode == 0x12 && extended_Inquiry(command))
        return;
    if (opcode == 0x03 && informational_Exception_Sense(command))
        return;
    (this->*entry->handler)(command);
}

bool SimScsiDisk::descriptor_Sense() const
{
    // Reads D_SENSE (byte 2, bit 2) from the current control mode page, so a change applies to the
    // next sense that is built. The configured value counts only when the disk has no such page.
    for (const ModePage& page : modePages_)
        if (page.page == 0x0A && page.subpage == 0)
            return (page.current[2] & 0x04) != 0;
    return config_.descriptorSense;
}

void SimScsiDisk::reset(int /*kind*/)
{
    // Every kind of reset has the same effect: at most a unit attention, 29h/00h (power on, reset
    // or bus device reset occurred). Power state and mode pages stay as they were.
    if (config_.unitAttentionOnReset)
        set_Unit_Attention(0x29, 0x00);
}

void SimScsiDisk::set_Unit_Attention(uint8_t asc, uint8_t ascq)
{
    // There is a single slot, so a new condition replaces one that has not been reported yet.
    unitAttentionPending_ = true;
    unitAttentionAsc_ = asc;
    unitAttentionAscq_ = ascq;
}

void SimScsiDisk::fail(SimScsiCommand& command, const SimSenseSpec& sense)
{
    // Sets status and sense only. It does not end the handler, so callers must return after it.
    command.status = SimStatus::CHECK_CONDITION;
    command.sense = build_Sense_Data(sense, descriptor_Sense());
}

void SimScsiDisk::invalid_Field(SimScsiCommand& command, uint16_t byte, int bit)
{
    // The true flag marks the pointer as an offset into the CDB. invalid_Parameter() passes false,
    // which makes it an offset into the data-out parameter list.
    fail(command, SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, byte, bit));
}

void SimScsiDisk::invalid_Parameter(SimScsiCommand& command, uint16_t byte, int bit)
{
    fail(command, SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x26, 0x00, false, byte, bit));
}

void SimScsiDisk::parameter_List_Length_Error(SimScsiCommand& command)
{
    fail(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x1A, 0x00));
}

void SimScsiDisk::lba_Out_Of_Range(SimScsiCommand& command)
{
    fail(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x21, 0x00));
}

void SimScsiDisk::reply(SimScsiCommand& command, std::vector<uint8_t> data, uint32_t allocationLength)
{
    // A short allocation length is not an error: 8 bytes of data with a length of 4 returns the
    // first 4 with the status unchanged, and a length of 0 returns nothing.
    if (data.size() > allocationLength)
        data.resize(allocationLength);
    command.dataIn = std::move(data);
}

// The device asks for `needed` bytes of data-out; an adapter that was offered fewer ends the
// command with an error of its own, before the device sees any of them.
bool SimScsiDisk::take_Data_Out(SimScsiCommand& command, size_t needed)
{
    if (command.dataOut.size() < needed)
    {
        // Only the host status is set, without sense, so the caller must stop on false. Offering
        // more bytes than needed is fine; dataOutUsed then records just the part taken.
        command.hostStatus = SimHostStatus::DID_ERROR;
        return false;
    }
    command.dataOutUsed = static_cast<uint32_t>(needed);
    return true;
}

SimSenseSpec SimScsiDisk::state_Sense() const
{
    // 5Eh/03h and 5Eh/04h say that a command, not a timer, brought on idle or standby. That fits
    // this state, which START STOP UNIT sets.
    switch (power_)
    {
    case SimPowerState::stopped:
        return SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x02);
    case SimPowerState::standby:
        return SimSenseSpec::plain(SimSenseKey::NO_SENSE, 0x5E, 0x04);
    case SimPowerState::idle:
        return SimSenseSpec::plain(SimSenseKey::NO_SENSE, 0x5E, 0x03);
    case SimPowerState::active:
        break;
    }
    return SimSenseSpec::plain(SimSenseKey::NO_SENSE, 0, 0);
}

void SimScsiDisk::cmd_Test_Unit_Ready(SimScsiCommand& command)
{
    // Idle and standby still count as ready, and the test does not wake the disk.
    if (power_ == SimPowerState::stopped)
        fail(command, SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x02));
}

void SimScsiDisk::cmd_Request_Sense(SimScsiCommand& command)
{
    // The DESC bit of this CDB picks the format here, not D_SENSE. The sense travels as ordinary
    // data with the status left alone.
    bool descriptor = (command.cdb[1] & 0x01) != 0;
    SimSenseSpec sense = state_Sense();
    self_Test_Sense(sense);
    format_Sense(sense);
    // Comes last because a unit attention outranks the states gathered above and replaces them
    // whole. execute() lets this opcode past its own check, so the condition has to be cleared
    // here.
    if (unitAttentionPending_)
    {
        unitAttentionPending_ = false;
        sense = SimSenseSpec::plain(SimSenseKey::UNIT_ATTENTION, unitAttentionAsc_, unitAttentionAscq_);
    }
    reply(command, build_Sense_Data(sense, descriptor), command.cdb[4]);
}

void SimScsiDisk::cmd_Read_Capacity_10(SimScsiCommand& command)
{
    // SBC-3: without PMI the LOGICAL BLOCK ADDRESS field must be zero.
    if (!(command.cdb[8] & 0x01) && sim_Get_Be(command.cdb, 2, 4) != 0)
    {
        invalid_Field(command, 2);
        return;
    }
    std::vector<uint8_t> data(8, 0);
    // A last address that does not fit in 32 bits is reported as FFFFFFFFh, which tells the host
    // to use READ CAPACITY(16).
    sim_Put_Be(data, 0, config_.maxLba >= 0xFFFFFFFFULL ? 0xFFFFFFFFULL : config_.maxLba, 4);
    sim_Put_Be(data, 4, config_.logicalBlockSize, 4);
    reply(command, data, 8);
}

void SimScsiDisk::cmd_Read_Capacity_16(SimScsiCommand& command)
{
    // Same rule as the 10-byte form, with PMI in byte 14 and an 8-byte address.
    if (!(command.cdb[14] & 0x01) && sim_Get_Be(command.cdb, 2, 8) != 0)
    {
        invalid_Field(command, 2);
        return;
    }
    std::vector<uint8_t> data(32, 0);
    sim_Put_Be(data, 0, config_.maxLba, 8);
    sim_Put_Be(data, 8, config_.logicalBlockSize, 4);
    // Bit 0 says protection is on and bits 3:1 hold the type minus one, so type 2 gives 0x03.
    // Without protection the byte stays 0.
    if (config_.protectionType)
        data[12] = static_cast<uint8_t>(((config_.protectionType - 1) << 1) | 0x01);
    // The low nibble is a power of two: 3 means 8 logical blocks to a physical one, or 4096 bytes
    // with 512-byte blocks.
    data[13] = static_cast<uint8_t>((config_.protectionIntervalExponent << 4) | (config_.physicalBlockExponent & 0x0F));
    // The lowest aligned address has 14 bits: its upper six share this byte with the two
    // provisioning bits, and the rest go in byte 15.
    data[14] = static_cast<uint8_t>((config_.thinProvisioned ? 0xC0 : 0x00) | ((config_.lowestAlignedLba >> 8) & 0x3F));
    data[15] = static_cast<uint8_t>(config_.lowestAlignedLba);
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 10, 4)));
}

void SimScsiDisk::cmd_Report_Luns(SimScsiCommand& command)
{
    uint8_t select = command.cdb[2];
    if (select > 0x02)
    {
        invalid_Field(command, 2);
        return;
    }
    // At least one LUN is listed, even if the configuration says 0. Two LUNs give a list length of
    // 16, which leaves out the 8-byte header, and 24 bytes in all.
    unsigned count = std::max(1u, config_.lunCount);
    std::vector<uint8_t> data(8 + 8 * static_cast<size_t>(count), 0);
    sim_Put_Be(data, 0, 8ULL * count, 4);
    for (unsigned lun = 0; lun < count; ++lun)
    {
        size_t at = 8 + 8 * static_cast<size_t>(lun);
        if (lun < 256)
            data[at + 1] = static_cast<uint8_t>(lun); // peripheral device addressing
        else
        {
            // The top two bits select the addressing method, leaving 14 bits for the number. LUN
            // 300 (0x012C) becomes 41h 2Ch.
            data[at] = static_cast<uint8_t>(0x40 | ((lun >> 8) & 0x3F)); // flat space addressing
            data[at + 1] = static_cast<uint8_t>(lun);
        }
    }
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 6, 4)));
}

void SimScsiDisk::cmd_Report_Supported_Opcodes(SimScsiCommand& command)
{
    const bool rctd = (command.cdb[2] & 0x80) != 0;
    const uint8_t options = command.cdb[2] & 0x07;
    const uint8_t opcode = command.cdb[3];
    const uint16_t serviceAction = static_cast<uint16_t>(sim_Get_Be(command.cdb, 4, 2));
    auto timeouts = [](const CommandEntry& entry) {
        std::vector<uint8_t> descriptor(12, 0);
        // The length field does not count itself: 12 bytes in total less 2 is 0x000A.
        sim_Put_Be(descriptor, 0, 0x000A, 2);
        sim_Put_Be(descriptor, 8, entry.timeoutSeconds, 4);
        return descriptor;
    };
    std::vector<uint8_t> data;
    // reportOpcodesOptions has one bit per reporting option. With 0x03, options 0 and 1 work and
    // option 2, bit 0x04, is refused. Values 4 to 7 skip this test and fail in the last branch.
    if (options <= 3 && !(config_.reportOpcodesOptions & (1u << options)))
    {
        invalid_Field(command, 2);
        return;
    }
    if (options == 0)
    {
        data.resize(4, 0);
        for (const CommandEntry& entry : commands_)
        {
            std::vector<uint8_t> descriptor(8, 0);
            descriptor[0] = entry.opcode;
            // An entry without a service action reports 0 here; bit 0 of byte 5 tells that apart
            // from a real service action 0.
            sim_Put_Be(descriptor, 2, entry.serviceAction < 0 ? 0 : static_cast<uint64_t>(entry.serviceAction), 2);
            descriptor[5] = static_cast<uint8_t>((rctd ? 0x02 : 0x00) | (entry.serviceAction >= 0 ? 0x01 : 0x00));
            const auto mlu = config_.commandMlu.find(entry.opcode);
            if (mlu != config_.commandMlu.end())
                descriptor[5] |= static_cast<uint8_t>((mlu->second & 0x03) << 4);
            sim_Put_Be(descriptor, 6, entry.usage.size(), 2);
            sim_Append(data, descriptor);
            if (rctd)
                sim_Append(data, timeouts(entry));
        }
        // Filled in last, when the size is known, and without its own 4 bytes. Two commands give
        // 16, or 40 with time-outs, at 8 or 20 bytes each.
        sim_Put_Be(data, 0, data.size() - 4, 4);
    }
    else if (options <= 3)
    {
        bool opcodeHasServiceActions = std::any_of(commands_.begin(), commands_.end(), [opcode](const CommandEntry& e) {
            return e.opcode == opcode && e.serviceAction >= 0;
        });
        // Option 1 asks by opcode alone and option 2 by opcode plus service action; a form that
        // does not suit the opcode is an error. An unknown opcode passes this test and is answered
        // as not supported, which lets a host probe for it.
        if ((options == 1 && opcodeHasServiceActions) ||
            (options == 2 && has_Opcode(opcode) && !opcodeHasServiceActions))
        {
            invalid_Field(command, 3);
            return;
        }
        // Option 3 accepts either kind of opcode and ignores the service action field when the
        // opcode has none.
        bool bySa = options == 2 || (options == 3 && opcodeHasServiceActions);
        const CommandEntry* entry = find_Command(opcode, bySa ? serviceAction : -1);
        data.resize(4, 0);
        if (!entry)
            data[1] = 0x01; // not supported
        else if (!config_.reportOpcodesUsageData)
            data[1] = 0x03;
        else
        {
            const auto mlu = config_.commandMlu.find(opcode);
            const uint8_t mluBits = mlu == config_.commandMlu.end() ? 0 : static_cast<uint8_t>((mlu->second & 3) << 5);
            data[1] = static_cast<uint8_t>((rctd ? 0x80 : 0x00) | mluBits | 0x03); // supported as the standard says
            sim_Put_Be(data, 2, entry->usage.size(), 2);
            sim_Append(data, entry->usage);
            if (rctd)
                sim_Append(data, timeouts(*entry));
        }
    }
    else
    {
        invalid_Field(command, 2, 2);
        return;
    }
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 6, 4)));
}

void SimScsiDisk::cmd_Start_Stop_Unit(SimScsiCommand& command)
{
    const uint8_t modifier = command.cdb[3] & 0x0F;
    const uint8_t condition = command.cdb[4] >> 4;
    const bool loej = (command.cdb[4] & 0x02) != 0;
    const bool start = (command.cdb[4] & 0x01) != 0;
    // LOEJ loads or ejects a medium, so a fixed disk refuses it, pointing at byte 4, bit 1.
    if (loej && !config_.removable)
    {
        invalid_Field(command, 4, 1);
        return;
    }
    // Highest modifier value each power condition accepts (SBC).
    int maxModifier = 0;
    // Condition 2 takes modifiers 0 to 2 and condition 3 takes 0 or 1; the others must have 0.
    // This is tested before the condition itself, so an unknown condition with a nonzero modifier
    // is blamed on byte 3.
    if (condition == 0x2)
        maxModifier = 2;
    else if (condition == 0x3)
        maxModifier = 1;
    if (modifier > maxModifier)
    {
        invalid_Field(command, 3, 3);
        return;
    }
    switch (condition)
    {
    case 0x0:
        // The START bit counts only with condition 0. With any other condition it is ignored and
        // the condition alone sets the state.
        power_ = start ? SimPowerState::active : SimPowerState::stopped;
        break;
    case 0x1:
    case 0x7:
        power_ = SimPowerState::active;
        break;
    case 0x2:
    case 0xA:
        power_ = SimPowerState::idle;
        break;
    case 0x3:
    case 0xB:
        power_ = SimPowerState::standby;
        break;
    default:
        invalid_Field(command, 4, 7);
        break;
    }
}
