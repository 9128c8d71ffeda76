// FORMAT UNIT of the simulated SCSI disk (SBC-4): the parameter list header (short and long), the
// initialization pattern descriptor, the defect list, FMTPINFO with PROTECTION FIELD USAGE, fast
// format, a new block length and block count taken from a MODE SELECT block descriptor, IMMED with
// progress in REQUEST SENSE (NOT READY, 04h/04h) against the installed clock, a scripted failure
// (MEDIUM ERROR, 31h/00h afterwards), the Format Status log page (08h) and the Supported Block
// Lengths And Protection Types VPD page (B4h).
#include "sim_ata_device_util.h"
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

#include <algorithm>

namespace
{
constexpr uint8_t FOV = 0x80;
constexpr uint8_t OPTION_BITS = 0x78; // DPRY, DCRT, STPF, IP: meaningful only with FOV
constexpr uint8_t IP = 0x08;
constexpr uint8_t IMMED = 0x02;
constexpr uint8_t FMTDATA = 0x10;
constexpr uint8_t LONGLIST = 0x20;
constexpr uint16_t FORMAT_STATUS_PAGE = 0x0800;
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;
} // namespace

bool SimScsiDisk::take_Format_Descriptor(uint64_t blocks, uint32_t blockLength, bool longLba)
{
    if (std::find(config_.formatBlockLengths.begin(), config_.formatBlockLengths.end(), blockLength) ==
        config_.formatBlockLengths.end())
        return false;
    const uint64_t bytes = (config_.maxLba + 1) * config_.logicalBlockSize;
    const uint64_t fit = bytes / blockLength;
    const bool asManyAsFit = blocks == 0 || blocks == (longLba ? ~0ULL : 0xFFFFFFFFULL);
    if (!asManyAsFit && blocks > fit)
        return false;
    format_.pendingBlockLength = blockLength;
    format_.pendingBlocks = asManyAsFit ? 0 : blocks;
    return true;
}

void SimScsiDisk::cmd_Format_Unit(SimScsiCommand& command)
{
    const uint8_t fmtpinfo = command.cdb[1] >> 6;
    const bool longList = (command.cdb[1] & LONGLIST) != 0;
    const bool fmtData = (command.cdb[1] & FMTDATA) != 0;
    if (!fmtData && (longList || (command.cdb[1] & 0x0F)))
        return invalid_Field(command, 1, longList ? 5 : 3);
    std::vector<uint8_t> header;
    std::vector<uint8_t> pattern;
    uint8_t usage = 0;
    bool immediate = false;
    uint8_t exponent = 0;
    if (fmtData)
    {
        const size_t headerBytes = longList ? 8 : 4;
        if (!take_Data_Out(command, headerBytes))
            return;
        header.assign(command.dataOut.begin(), command.dataOut.begin() + static_cast<long>(headerBytes));
        usage = header[0] & 0x07;
        const uint8_t flags = header[1];
        if (!(flags & FOV) && (flags & OPTION_BITS))
            return invalid_Parameter(command, 1, 6);
        immediate = (flags & IMMED) != 0;
        if (longList)
            exponent = header[3] & 0x0F;
        size_t needed = headerBytes;
        if (flags & IP)
        {
            if (!take_Data_Out(command, needed + 4))
                return;
            const size_t patternLength = sim_Get_Be(command.dataOut, needed + 2, 2);
            const uint8_t type = command.dataOut[needed + 1];
            if (type > 1 || (type == 1 && patternLength == 0) || patternLength > config_.logicalBlockSize)
                return invalid_Parameter(command, static_cast<uint16_t>(needed + 1));
            needed += 4;
            if (!take_Data_Out(command, needed + patternLength))
                return;
            pattern.assign(command.dataOut.begin() + static_cast<long>(needed),
                           command.dataOut.begin() + static_cast<long>(needed + patternLength));
            needed += patternLength;
        }
        const uint64_t defectBytes = longList ? sim_Get_Be(header, 4, 4) : sim_Get_Be(header, 2, 2);
        if (!take_Data_Out(command, needed + defectBytes))
            return;
    }
    // FMTPINFO and PROTECTION FIELD USAGE (SBC-4 table): 00b/0 none, 10b/0 type 1, 11b/0 type 2,
    // 11b/1 type 3; every other pairing is refused.
    int type = -1;
    if (fmtpinfo == 0 && usage == 0)
        type = 0;
    else if (fmtpinfo == 2 && usage == 0)
        type = 1;
    else if (fmtpinfo == 3 && usage == 0)
        type = 2;
    else if (fmtpinfo == 3 && usage == 1)
        type = 3;
    if (type < 0 || !(config_.formatProtectionTypes & (1u << type)))
        return invalid_Field(command, 1, 7);
    if (type < 2)
        exponent = 0;

    format_.header = fmtData ? header : std::vector<uint8_t>(4, 0);
    format_.protectionType = static_cast<uint8_t>(type);
    format_.intervalExponent = exponent;
    format_.pattern = pattern;
    format_.corrupt = false;
    format_.running = true;
    format_.startNs = sim_Ata_Now_Ns();
    format_.durationNs = static_cast<uint64_t>(config_.formatSeconds) * NS_PER_SECOND;
    publish_Format_Status();
    if (immediate)
    {
        advance_Format();
        return;
    }
    // Without IMMED the command itself lasts the format.
    command.busyMs = config_.formatSeconds * 1000;
    finish_Format();
    if (format_.corrupt)
        fail(command, SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x31, 0x01)); // FORMAT COMMAND FAILED
}

void SimScsiDisk::advance_Format()
{
    if (format_.running && sim_Ata_Now_Ns() - format_.startNs >= format_.durationNs)
        finish_Format();
}

void SimScsiDisk::finish_Format()
{
    format_.running = false;
    if (config_.formatFails)
    {
        format_.corrupt = true;
        publish_Format_Status();
        return;
    }
    const uint64_t bytes = (config_.maxLba + 1) * config_.logicalBlockSize;
    if (format_.pendingBlockLength)
        config_.logicalBlockSize = format_.pendingBlockLength;
    const uint64_t blocks = format_.pendingBlocks ? format_.pendingBlocks : bytes / config_.logicalBlockSize;
    config_.maxLba = blocks - 1;
    config_.protectionType = format_.protectionType;
    config_.protectionIntervalExponent = format_.intervalExponent;
    format_.pendingBlockLength = 0;
    format_.pendingBlocks = 0;
    medium_ = SimMedium(blocks, config_.logicalBlockSize + (config_.protectionType ? 8u : 0u));
    medium_.set_Writes_Repair(config_.autoWriteReallocation);
    if (!format_.pattern.empty())
    {
        std::vector<uint8_t> block(medium_.block_Bytes(), 0);
        for (size_t i = 0; i < config_.logicalBlockSize; ++i)
            block[i] = format_.pattern[i % format_.pattern.size()];
        medium_.fill(0, blocks, block);
    }
    publish_Format_Status();
}

bool SimScsiDisk::format_Refusal(SimScsiCommand& command)
{
    const uint8_t opcode = command.opcode();
    if (opcode == 0x12 || opcode == 0x03 || opcode == 0xA0)
        return false;
    if (format_.running)
    {
        SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x04);
        format_Sense(sense);
        fail(command, sense);
        return true;
    }
    // A failed format leaves the medium unusable until the next format.
    if (format_.corrupt && opcode != 0x04 && opcode != 0x4D && opcode != 0x00 && opcode != 0x1A && opcode != 0x5A &&
        opcode != 0x15 && opcode != 0x55 && opcode != 0xA3)
    {
        fail(command, SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x31, 0x00));
        return true;
    }
    return false;
}

bool SimScsiDisk::format_Sense(SimSenseSpec& sense)
{
    if (format_.running)
    {
        const uint64_t elapsed = sim_Ata_Now_Ns() - format_.startNs;
        const uint64_t progress = format_.durationNs ? elapsed * 65536 / format_.durationNs : 0;
        sense = SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x04); // FORMAT IN PROGRESS
        sense.with_Progress(static_cast<uint16_t>(std::min<uint64_t>(progress, 0xFFFF)));
        return true;
    }
    if (format_.corrupt)
    {
        sense = SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x31, 0x00); // MEDIUM FORMAT CORRUPTED
        return true;
    }
    return false;
}

// While a format runs or after it failed: format data out all zeros, the counters all FFh.
void SimScsiDisk::publish_Format_Status()
{
    if (std::find(config_.logPages.begin(), config_.logPages.end(), FORMAT_STATUS_PAGE) == config_.logPages.end())
        return;
    const bool unknown = format_.running || format_.corrupt;
    std::vector<uint8_t> header = format_.header;
    if (unknown)
        std::fill(header.begin(), header.end(), 0);
    const uint8_t counterFill = unknown ? 0xFF : 0x00;
    set_Log_Parameters(0x08, 0x00,
                       {{0x0000, 0x03, header},
                        {0x0001, 0x03, std::vector<uint8_t>(8, counterFill)},
                        {0x0002, 0x03, std::vector<uint8_t>(8, counterFill)},
                        {0x0003, 0x03, std::vector<uint8_t>(8, counterFill)},
                        {0x0004, 0x03, std::vector<uint8_t>(4, counterFill)}});
}

// Supported Block Lengths And Protection Types (B4h): one descriptor per block length a format
// can set, with the protection types it formats (T0PS-T3PS) and the checks the unit makes.
std::vector<uint8_t> SimScsiDisk::supported_Block_Lengths() const
{
    std::vector<uint8_t> body;
    for (uint32_t length : config_.formatBlockLengths)
    {
        std::vector<uint8_t> descriptor(8, 0);
        sim_Put_Be(descriptor, 0, length, 4);
        if (config_.formatProtectionTypes & 0x0E)
            descriptor[4] = 0x07; // GRD_CHK, APP_CHK, REF_CHK
        descriptor[5] = config_.formatProtectionTypes & 0x0F;
        sim_Append(body, descriptor);
    }
    return body;
}
