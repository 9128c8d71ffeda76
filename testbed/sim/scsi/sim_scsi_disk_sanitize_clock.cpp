// SANITIZE of the simulated SCSI disk over the installed clock (SBC-4): a sanitize started with
// IMMED runs in the background; meanwhile REQUEST SENSE returns NOT READY, LOGICAL UNIT NOT READY,
// SANITIZE IN PROGRESS (04h/1Bh) with the progress indication, INQUIRY and REPORT LUNS are
// answered and every other command is terminated with that sense. A sanitize that fails leaves
// the medium as it was and REQUEST SENSE reports MEDIUM ERROR, SANITIZE COMMAND FAILED (31h/03h)
// until a sanitize succeeds or the failure mode is left. The write-after-erase requirements
// show in byte 7 of the Block Device Characteristics page.
#include "sim_ata_device_util.h"
#include "sim_scsi_disk_security.h"

#include <algorithm>

namespace
{
constexpr uint8_t REQUEST_SENSE = 0x03;
constexpr uint8_t INQUIRY = 0x12;
constexpr uint8_t REPORT_LUNS = 0xA0;
constexpr uint8_t CHARACTERISTICS_PAGE = 0xB1;
constexpr size_t CHARACTERISTICS_REQUIREMENTS = 7;
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;
} // namespace

bool SimSecureScsiDisk::sanitize_Running()
{
    advance_Sanitize();
    return running_;
}

void SimSecureScsiDisk::start_Sanitize(const SimScsiSanitize& operation)
{
    running_ = true;
    runningOperation_ = operation;
    runningStartNs_ = sim_Ata_Now_Ns();
    failureMode_ = false;
}

void SimSecureScsiDisk::advance_Sanitize()
{
    if (!running_)
        return;
    const uint64_t duration = static_cast<uint64_t>(security_.sanitizeSeconds) * NS_PER_SECOND;
    if (sim_Ata_Now_Ns() - runningStartNs_ < duration)
        return;
    running_ = false;
    if (runningOperation_.failed)
    {
        failureMode_ = true;
        failedRestricted_ = !runningOperation_.ause;
        return;
    }
    erase(runningOperation_);
}

bool SimSecureScsiDisk::answer_While_Sanitizing(SimScsiCommand& command)
{
    const uint8_t opcode = command.opcode();
    if (opcode == INQUIRY || opcode == REPORT_LUNS)
        return false;
    const uint64_t duration = static_cast<uint64_t>(security_.sanitizeSeconds) * NS_PER_SECOND;
    const uint64_t done = sim_Ata_Now_Ns() - runningStartNs_;
    const uint16_t progress = static_cast<uint16_t>(std::min<uint64_t>(done * 65536 / duration, 0xFFFF));
    SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x1B).with_Progress(progress);
    if (opcode == REQUEST_SENSE)
    {
        command.cdb.resize(std::max<size_t>(command.cdb.size(), 6), 0);
        std::vector<uint8_t> data = build_Sense_Data(sense, (command.cdb[1] & 0x01) != 0);
        data.resize(std::min<size_t>(data.size(), command.cdb[4]));
        command.dataIn = std::move(data);
        return true;
    }
    command.status = SimStatus::CHECK_CONDITION;
    command.sense = build_Sense_Data(sense, descriptor_Sense());
    return true;
}

void SimSecureScsiDisk::request_Sense_After_Failure(SimScsiCommand& command)
{
    command.cdb.resize(std::max<size_t>(command.cdb.size(), 6), 0);
    const SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x31, 0x03);
    std::vector<uint8_t> data = build_Sense_Data(sense, (command.cdb[1] & 0x01) != 0);
    data.resize(std::min<size_t>(data.size(), command.cdb[4]));
    command.dataIn = std::move(data);
}

void SimSecureScsiDisk::patch_Characteristics_Page(SimScsiCommand& command) const
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const bool characteristics =
        cdb.size() >= 3 && cdb[0] == INQUIRY && (cdb[1] & 0x01) && cdb[2] == CHARACTERISTICS_PAGE;
    if (!characteristics || command.status != SimStatus::GOOD || command.dataIn.size() <= CHARACTERISTICS_REQUIREMENTS)
        return;
    command.dataIn[CHARACTERISTICS_REQUIREMENTS] = static_cast<uint8_t>(
        (command.dataIn[CHARACTERISTICS_REQUIREMENTS] & 0x0F) | (security_.writeAfterBlockErase & 0x03) << 6 |
        (security_.writeAfterCryptoErase & 0x03) << 4);
}
