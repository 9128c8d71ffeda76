// The security feature set (states SEC1 to SEC6, passwords, the unlock counter, erase), the
// sanitize feature set (crypto scramble, block erase, overwrite, freeze and antifreeze locks,
// status) and the max-address commands (READ NATIVE MAX, SET MAX with its security extension,
// SET MAX ADDRESS EXT, ACCESSIBLE MAX ADDRESS CONFIGURATION) of the simulated ATA device.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
// Sanitize subcommands and the signatures their LBA must carry.
constexpr uint16_t SANITIZE_STATUS = 0x0000;
constexpr uint16_t SANITIZE_CRYPTO = 0x0011;
constexpr uint16_t SANITIZE_BLOCK = 0x0012;
constexpr uint16_t SANITIZE_OVERWRITE = 0x0014;
constexpr uint16_t SANITIZE_FREEZE = 0x0020;
constexpr uint16_t SANITIZE_ANTIFREEZE = 0x0040;

// Sanitize device error reasons, returned in LBA (7:0) with ABRT.
constexpr uint8_t REASON_UNSUCCESSFUL = 0x01;
constexpr uint8_t REASON_INVALID_FIELD = 0x02;
constexpr uint8_t REASON_FROZEN = 0x03;
constexpr uint8_t REASON_ANTIFREEZE = 0x04;

bool frozen(SimAtaSecurityState state)
{
    return state == SimAtaSecurityState::disabledFrozen || state == SimAtaSecurityState::unlockedFrozen;
}

std::vector<uint8_t> password_Of(const std::vector<uint8_t>& block)
{
    return std::vector<uint8_t>(block.begin() + 2, block.begin() + 34);
}
} // namespace

bool SimAtaDevice::password_Matches(const uint8_t* block, bool& master) const
{
    master = (block[0] & 0x01) != 0;
    const std::vector<uint8_t> given(block + 2, block + 34);
    return master ? given == masterPassword_ : given == userPassword_;
}

void SimAtaDevice::cmd_Security(SimAtaCommand& command)
{
    const uint8_t opcode = command.taskFile.command;
    const bool wasPrepared = previousOpcode_ == 0xF3 && previousOk_;
    std::vector<uint8_t> block;
    switch (opcode)
    {
    case 0xF1: // SET PASSWORD: only in SEC1 and SEC5
    {
        if (security_ != SimAtaSecurityState::disabled && security_ != SimAtaSecurityState::unlocked)
            return abort(command);
        if (!take_Data(command, 512, block))
            return;
        if (block[0] & 0x01)
        {
            masterPassword_ = password_Of(block);
            const uint16_t identifier = static_cast<uint16_t>(block[34] | block[35] << 8);
            if (identifier != 0x0000 && identifier != 0xFFFF)
                masterIdentifier_ = identifier;
            return;
        }
        const bool maximum = (block[1] & 0x01) != 0; // word 0 bit 8: master password capability
        if (maximum && !config_.securityMaximumLevelAllowed)
            return abort(command);
        userPassword_ = password_Of(block);
        maximumLevel_ = maximum;
        security_ = SimAtaSecurityState::unlocked;
        return;
    }
    case 0xF2: // UNLOCK
    {
        if (frozen(security_) || security_ == SimAtaSecurityState::disabled || unlockAttemptsLeft_ == 0)
            return abort(command);
        if (!take_Data(command, 512, block))
            return;
        bool master = false;
        const bool match = password_Matches(block.data(), master) && !(master && maximumLevel_);
        if (!match)
        {
            --unlockAttemptsLeft_;
            return abort(command);
        }
        security_ = SimAtaSecurityState::unlocked;
        return;
    }
    case 0xF3: // ERASE PREPARE
        if (frozen(security_))
            abort(command);
        return;
    case 0xF4: // ERASE UNIT: right after ERASE PREPARE, with the user or the master password
    {
        if (frozen(security_) || !wasPrepared || security_ == SimAtaSecurityState::disabled || unlockAttemptsLeft_ == 0)
            return abort(command);
        if (!take_Data(command, 512, block))
            return;
        bool master = false;
        if (!password_Matches(block.data(), master))
        {
            --unlockAttemptsLeft_;
            return abort(command);
        }
        const bool enhanced = (block[0] & 0x02) != 0;
        if (enhanced && !config_.securityEnhancedErase)
            return abort(command);
        const uint16_t minutes = enhanced ? config_.enhancedEraseMinutes : config_.securityEraseMinutes;
        // Normal erase: the user data area; enhanced: everything, with the maker's pattern.
        const uint64_t last = enhanced ? factoryMax_ : accessibleMax_;
        const std::vector<uint8_t> pattern(logical_Sector_Bytes(),
                                           enhanced ? config_.enhancedEraseByte : config_.normalEraseByte);
        if (resetDuringCommand_)
        {
            // Cut short half way: the password stays, so the drive stays enabled (SEC5).
            command.busyMs += static_cast<uint32_t>(minutes) * 30000u;
            medium_->fill(0, (last + 1) / 2, pattern);
            return;
        }
        command.busyMs += static_cast<uint32_t>(minutes) * 60000u;
        medium_->fill(0, last + 1, pattern);
        userPassword_.clear();
        maximumLevel_ = false;
        unlockAttemptsLeft_ = 5;
        security_ = SimAtaSecurityState::disabled;
        return;
    }
    case 0xF5: // FREEZE LOCK
        if (security_ == SimAtaSecurityState::locked)
            return abort(command);
        freeze_Security();
        return;
    default: // F6h DISABLE PASSWORD: from SEC5 only
    {
        if (security_ != SimAtaSecurityState::unlocked)
            return abort(command);
        if (!take_Data(command, 512, block))
            return;
        bool master = false;
        if (!password_Matches(block.data(), master) || (master && maximumLevel_))
            return abort(command);
        userPassword_.clear();
        maximumLevel_ = false;
        security_ = SimAtaSecurityState::disabled;
        return;
    }
    }
}

bool SimAtaDevice::sanitize_In_Progress() const
{
    return sanitizeRunning_ != 0 &&
           sim_Ata_Now_Ns() < sanitizeStartNs_ + static_cast<uint64_t>(config_.sanitizeMs) * 1000000ULL;
}

void SimAtaDevice::sanitize_Erase(uint16_t subcommand, uint16_t count, uint32_t pattern)
{
    const uint32_t sector = logical_Sector_Bytes();
    std::vector<uint8_t> fill;
    if (subcommand == SANITIZE_CRYPTO)
        fill.assign(sector, 0xC5); // what is left is unreadable as data; any non-zero pattern stands for it
    else if (subcommand == SANITIZE_OVERWRITE)
    {
        const unsigned passes = (count & 0x0F) ? (count & 0x0F) : 16;
        // With INVERT the pattern alternates between passes; the last pass decides.
        const bool inverted = (count & 0x80) && passes % 2 == 0;
        const uint32_t value = inverted ? ~pattern : pattern;
        fill.resize(sector);
        for (size_t i = 0; i < sector; i += 4)
            sim_Ata_Put_Le(fill, i, value, 4);
    }
    medium_->fill(0, factoryMax_ + 1, fill);
}

void SimAtaDevice::cmd_Sanitize(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint16_t subcommand = tf.feature;
    const uint32_t low32 = static_cast<uint32_t>(tf.lba);
    auto refuse = [&](uint8_t reason) {
        abort(command);
        command.outputs.lba = (command.outputs.lba & ~0xFFULL) | reason;
    };
    auto status_Count = [&]() {
        return static_cast<uint16_t>((sanitizeCompletedOk_ ? 0x8000 : 0) | (sanitize_In_Progress() ? 0x4000 : 0) |
                                     (sanitizeFrozen_ ? 0x2000 : 0) | (antifreeze_ ? 0x1000 : 0));
    };
    switch (subcommand)
    {
    case SANITIZE_STATUS:
    {
        const bool running = sanitize_In_Progress();
        if ((tf.count & 0x0001) && sanitizeFailed_ && !running)
            sanitizeFailed_ = false;
        command.outputs.count = status_Count();
        if (running)
        {
            const uint64_t total = static_cast<uint64_t>(config_.sanitizeMs) * 1000000ULL;
            const uint64_t done = sim_Ata_Now_Ns() - sanitizeStartNs_;
            command.outputs.lba = static_cast<uint16_t>(done * 65536 / total);
        }
        else
            command.outputs.lba = 0xFFFF;
        if (sanitizeFailed_)
        {
            refuse(REASON_UNSUCCESSFUL);
            command.outputs.count = status_Count();
        }
        return;
    }
    case SANITIZE_CRYPTO:
    case SANITIZE_BLOCK:
    case SANITIZE_OVERWRITE:
    {
        const bool supportedKind =
            (subcommand == SANITIZE_CRYPTO && config_.sanitizeCrypto && low32 == 0x43727970 && (tf.lba >> 32) == 0) ||
            (subcommand == SANITIZE_BLOCK && config_.sanitizeBlockErase && low32 == 0x426B4572 &&
             (tf.lba >> 32) == 0) ||
            (subcommand == SANITIZE_OVERWRITE && config_.sanitizeOverwrite && (tf.lba >> 32) == 0x4F57);
        if (!supportedKind)
            return refuse(REASON_INVALID_FIELD);
        if (sanitizeFrozen_)
            return refuse(REASON_FROZEN);
        // A sanitize that is going to fail leaves the medium as it was.
        sanitizeWillFail_ = failNextSanitize_;
        failNextSanitize_ = false;
        if (!sanitizeWillFail_)
            sanitize_Erase(subcommand, tf.count, low32);
        sanitizeFailed_ = false;
        sanitizeCompletedOk_ = false;
        sanitizeRunning_ = subcommand;
        sanitizeCount_ = tf.count;
        sanitizePattern_ = low32;
        sanitizeStartNs_ = sim_Ata_Now_Ns();
        update_Background(); // with no duration it is over at once
        return;
    }
    case SANITIZE_FREEZE:
        if (low32 != 0x46724C6B)
            return refuse(REASON_INVALID_FIELD);
        if (antifreeze_)
            return refuse(REASON_ANTIFREEZE);
        sanitizeFrozen_ = true;
        return;
    case SANITIZE_ANTIFREEZE:
        if (!config_.sanitizeAntifreeze || low32 != 0x416E7469)
            return refuse(REASON_INVALID_FIELD);
        if (sanitizeFrozen_)
            return refuse(REASON_FROZEN);
        antifreeze_ = true;
        return;
    default:
        return refuse(REASON_INVALID_FIELD);
    }
}

void SimAtaDevice::cmd_Read_Native_Max(SimAtaCommand& command)
{
    if (command.taskFile.command == 0x27)
    {
        command.outputs.lba = nativeMax_;
        return;
    }
    const uint64_t max = std::min<uint64_t>(nativeMax_, 0x0FFFFFFF);
    command.outputs.lba = max & 0xFFFFFF;
    command.outputs.device = static_cast<uint8_t>((command.outputs.device & 0xF0) | ((max >> 24) & 0x0F));
}

void SimAtaDevice::cmd_Set_Max(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const bool ext = tf.command == 0x37;
    if (ext || (tf.feature & 0xFF) == 0x00)
    {
        // SET MAX ADDRESS (EXT): right after its READ NATIVE MAX ADDRESS, not while locked or frozen.
        const uint8_t partner = ext ? 0x27 : 0xF8;
        if (previousOpcode_ != partner || !previousOk_ || setMaxLocked_ || setMaxFrozen_ || amaFrozen_)
            return abort(command);
        const uint64_t lba = ext ? tf.lba & 0xFFFFFFFFFFFFULL : tf.lba28();
        if (lba > nativeMax_)
            return fail(command, SimAtaError::IDNF | SimAtaError::ABRT, lba);
        accessibleMax_ = lba;
        if (!(tf.count & 0x01))
            powerOnMax_ = lba; // not volatile: kept over a power cycle
        return;
    }
    std::vector<uint8_t> block;
    switch (tf.feature & 0xFF)
    {
    case 0x01: // SET MAX SET PASSWORD
        if (setMaxLocked_ || setMaxFrozen_)
            return abort(command);
        if (!take_Data(command, 512, block))
            return;
        setMaxPassword_ = password_Of(block);
        return;
    case 0x02: // SET MAX LOCK
        if (setMaxFrozen_)
            return abort(command);
        setMaxLocked_ = true;
        return;
    case 0x03: // SET MAX UNLOCK
        if (!setMaxLocked_ || setMaxFrozen_)
            return abort(command);
        if (!take_Data(command, 512, block))
            return;
        if (password_Of(block) != setMaxPassword_)
            return abort(command);
        setMaxLocked_ = false;
        return;
    case 0x04: // SET MAX FREEZE LOCK
        setMaxFrozen_ = true;
        return;
    default:
        return abort(command);
    }
}

void SimAtaDevice::cmd_Accessible_Max(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    switch (tf.feature)
    {
    case 0x0000: // GET NATIVE MAX ADDRESS EXT
        command.outputs.lba = nativeMax_;
        return;
    case 0x0001: // SET ACCESSIBLE MAX ADDRESS EXT
    {
        if (amaFrozen_)
            return abort(command);
        const uint64_t lba = tf.lba & 0xFFFFFFFFFFFFULL;
        if (lba > nativeMax_)
            return fail(command, SimAtaError::IDNF | SimAtaError::ABRT, lba);
        accessibleMax_ = powerOnMax_ = lba;
        return;
    }
    case 0x0002: // FREEZE ACCESSIBLE MAX ADDRESS EXT
        amaFrozen_ = true;
        return;
    default:
        return abort(command);
    }
}
