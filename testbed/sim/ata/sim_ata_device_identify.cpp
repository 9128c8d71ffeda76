// IDENTIFY DEVICE data (ACS-4 word by word, following the device's state) and the Device
// Configuration Overlay commands, whose IDENTIFY data and SET change what it reports.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
// Positions must stay below 16, since the cast drops higher bits.
uint16_t bit(bool set, unsigned position)
{
    return static_cast<uint16_t>(set ? 1u << position : 0u);
}

// Rounds up to whole units: 3 minutes gives 2, 508 gives 254, and anything from 509 gives FFh.
uint16_t erase_Time(uint16_t minutes)
{
    // Bits 7:0 in units of two minutes; FFh: more than 508 minutes.
    return static_cast<uint16_t>(std::min<unsigned>((minutes + 1u) / 2u, 0xFFu));
}
} // namespace

std::vector<uint8_t> SimAtaDevice::identify_Data() const
{
    return build_Identify();
}

// Starts from 512 zero bytes, so a word that is skipped reads as zero. Fixed values, configuration
// and live state fill the words, then the test's own words replace them, and the signature and
// checksum close the sector. Nothing is cached, so each call shows the current state.
std::vector<uint8_t> SimAtaDevice::build_Identify() const
{
    const SimAtaDriveConfig& c = config_;
    std::vector<uint8_t> d(512, 0);
    auto w = [&d](size_t word, uint16_t value) { sim_Ata_Put_Word(d, word, value); };
    // accessibleMax_ is the highest address, not a count, hence the plus one.
    const uint64_t sectors = accessibleMax_ + 1;
    // Security counts as enabled in these three states; a disabledFrozen drive is frozen but not
    // enabled, which is why the two flags are worked out separately.
    const bool enabled = security_ == SimAtaSecurityState::locked || security_ == SimAtaSecurityState::unlocked ||
                         security_ == SimAtaSecurityState::unlockedFrozen;
    const bool frozen =
        security_ == SimAtaSecurityState::disabledFrozen || security_ == SimAtaSecurityState::unlockedFrozen;
    const bool logDma = c.gpl && c.logDma && c.dma && c.lba48;

    w(0, c.removable ? 0x00C0 : 0x0040); // ATA device, removable media or fixed
    w(1, 16383);
    w(2, 0xC837); // no SET FEATURES needed to spin up; IDENTIFY DEVICE data complete
    w(3, 16);
    w(6, 63);
    sim_Ata_Put_String(d, 10, 10, c.identity.serial);
    sim_Ata_Put_String(d, 23, 4, firmware_);
    sim_Ata_Put_String(d, 27, 20, c.identity.model);
    w(47, static_cast<uint16_t>(0x8000 | c.maxMultiple));
    w(48, static_cast<uint16_t>(0x4000 | bit(c.trustedComputing, 0)));
    w(49, static_cast<uint16_t>(0x2E00 | bit(c.dma, 8))); // LBA, IORDY, standby timer values
    w(50, 0x4000);
    w(53, 0x0007);
    w(54, 16383);
    w(55, 16);
    w(56, 63);
    w(57, 0xFC10);
    w(58, 0x00FB);
    const bool sanitize = c.sanitize && c.lba48;
    // The low byte is the sector count set by SET MULTIPLE MODE, and bit 8 marks it valid. With
    // multiple_ at 16 and no sanitize support the word is 0110h.
    w(59, static_cast<uint16_t>(bit(sanitize && c.sanitizeBlockErase, 15) | bit(sanitize && c.sanitizeOverwrite, 14) |
                                bit(sanitize && c.sanitizeCrypto, 13) | bit(sanitize, 12) | bit(sanitize, 11) |
                                bit(sanitize && c.sanitizeAntifreeze, 10) | bit(multiple_ != 0, 8) | multiple_));
    // The 28-bit capacity saturates at 0FFFFFFFh sectors; on larger drives the host must take the
    // full count from words 100 to 103.
    const uint32_t sectors28 = static_cast<uint32_t>(std::min<uint64_t>(sectors, 0x0FFFFFFF));
    w(60, static_cast<uint16_t>(sectors28));
    w(61, static_cast<uint16_t>(sectors28 >> 16));
    // mwdmaSelected_ holds the mode plus one, so that zero can mean none selected. Mode 2 is
    // stored as 3, which sets bit 10 and gives 0407h.
    if (c.dma)
        w(63, static_cast<uint16_t>(0x0007 | (mwdmaSelected_ ? 1u << (mwdmaSelected_ + 7) : 0u)));
    w(64, 0x0003);
    for (size_t word = 65; word <= 68; ++word)
        w(word, 120);
    const bool trimZero = c.trim && c.trimReadsZero;
    w(69, static_cast<uint16_t>(bit(trimZero, 14) | bit(c.dcoDma && c.dco && c.dma, 12) |
                                bit(c.readWriteBuffer && c.readWriteBufferDma && c.dma, 11) |
                                bit(c.readWriteBuffer && c.readWriteBufferDma && c.dma, 10) |
                                bit(c.downloadMicrocode && c.downloadMicrocodeDma && c.dma, 8) | bit(trimZero, 5) |
                                bit(c.lba48, 3) | (c.zoned == SimAtaDriveConfig::Zoned::hostAware ? 0x0001 : 0)));
    // The field is the depth minus one: 32 is reported as 31. A configured depth of 0 is treated
    // as 1, which keeps the subtraction from wrapping.
    if (c.ncq && c.dma)
        w(75, static_cast<uint16_t>((c.queueDepth ? c.queueDepth : 1) - 1));
    w(76, static_cast<uint16_t>(bit(logDma && c.readLogDmaEquivalent, 15) | bit(c.gpl, 10) | bit(c.ncq && c.dma, 8) |
                                0x000E)); // 1.5, 3 and 6 Gb/s
    w(77, 0x0006);                        // running at 6 Gb/s
    w(78, 0x0040);                        // software settings preservation
    w(79, 0x0040);
    w(80, 0x0FE0); // ATA/ATAPI-5 to ACS-4
    // Words 82 to 84 say what is supported and words 85 to 87 what is enabled. This value is kept
    // because word 85 reuses part of it.
    const uint16_t w82 = static_cast<uint16_t>(bit(true, 14) | bit(c.readWriteBuffer, 13) | bit(c.readWriteBuffer, 12) |
                                               bit(c.hpa, 10) | bit(c.readLookAhead, 6) | bit(c.writeCache, 5) |
                                               bit(true, 3) | bit(c.security, 1) | bit(c.smart, 0));
    w(82, w82);
    w(83, static_cast<uint16_t>(0x4000 | bit(c.lba48, 13) | bit(true, 12) | bit(c.dco, 11) | bit(c.lba48, 10) |
                                bit(c.hpa, 8) | bit(c.apm, 3) | bit(c.downloadMicrocode, 0)));
    const uint16_t w84 = static_cast<uint16_t>(0x4000 | bit(c.identity.wwn != 0, 8) | bit(c.lba48 && c.dma, 6) |
                                               bit(c.streaming && c.lba48, 4) | bit(c.gpl && c.lba48, 5) |
                                               bit(c.smart && c.smartSelfTest, 1) | bit(c.smart && c.smartErrorLog, 0));
    w(84, w84);
    // The mask 7400h copies bits 14, 13, 12 and 10, which have no switch here. The others follow
    // live state: with the write cache turned off, bit 5 stays set in word 82 but is clear here.
    w(85, static_cast<uint16_t>((w82 & 0x7400) | bit(lookAheadEnabled_, 6) | bit(writeCacheEnabled_, 5) | bit(true, 3) |
                                bit(enabled, 1) | bit(c.smart && smartEnabled_, 0)));
    w(86, static_cast<uint16_t>(0x8000 | bit(c.lba48, 13) | bit(true, 12) | bit(c.dco, 11) | bit(c.lba48, 10) |
                                bit(c.apm && apmEnabled_, 3) | bit(c.downloadMicrocode, 0)));
    w(87, w84);
    // Same plus-one encoding as for multiword DMA: mode 6 is stored as 7 and sets bit 14. SET
    // FEATURES clears one selection when it makes the other, so the two words do not both show an
    // active mode after it.
    if (c.dma && c.udmaModes)
        w(88, static_cast<uint16_t>(c.udmaModes | (udmaSelected_ ? 1u << (udmaSelected_ + 7) : 0u)));
    if (c.security)
    {
        w(89, erase_Time(c.securityEraseMinutes));
        w(90, c.securityEnhancedErase ? erase_Time(c.enhancedEraseMinutes) : 0);
    }
    // The level is hidden while APM is off, although apmLevel_ keeps its last value.
    if (c.apm)
        w(91, apmEnabled_ ? apmLevel_ : 0);
    w(92, masterIdentifier_);
    if (c.streaming && c.lba48)
    {
        w(95, 8);  // stream minimum request size (sectors)
        w(96, 1);  // streaming transfer time, DMA
        w(97, 1);  // streaming access latency
        w(99, 1);  // streaming performance granularity (98-99)
        w(104, 1); // streaming transfer time, PIO
    }
    // Four words, least significant first; words 230 to 233 repeat the same count.
    if (c.lba48)
        for (size_t i = 0; i < 4; ++i)
            w(100 + i, static_cast<uint16_t>(sectors >> (16 * i)));
    if (c.trim)
        w(105, c.dsmMaxBlocks);
    const uint32_t logical = c.identity.logicalBlockSize;
    // Bit 14 marks the word valid. Sectors of 512 bytes with a physical exponent of 3 give 6003h.
    // A logical size of 4096 adds 1000h, and words 117 and 118 then hold 2048, because the size is
    // counted in 16-bit words.
    uint16_t w106 = 0x4000;
    if (c.identity.physicalBlockExponent)
        w106 = static_cast<uint16_t>(w106 | 0x2000 | (c.identity.physicalBlockExponent & 0x0F));
    if (logical > 512)
    {
        w106 |= 0x1000;
        w(117, static_cast<uint16_t>(logical / 2));
        w(118, static_cast<uint16_t>((logical / 2) >> 16));
    }
    w(106, w106);
    // The world wide name goes most significant word first, the opposite of the capacity fields.
    for (size_t i = 0; i < 4; ++i)
        w(108 + i, static_cast<uint16_t>(c.identity.wwn >> (48 - 16 * i)));
    w(119, static_cast<uint16_t>(0x4000 | bit(c.amac && c.lba48, 8) | bit(c.epc, 7) | bit(c.senseDataReporting, 6) |
                                 bit(c.downloadMicrocode && c.downloadSegmented, 4) | bit(logDma, 3) |
                                 bit(c.writeUncorrectable && c.lba48, 2)));
    // Enabled counterpart of word 119: bits 7 and 6 follow the current EPC and sense reporting
    // settings instead of mere support.
    w(120, static_cast<uint16_t>(0x4000 | bit(c.epc && epcEnabled_, 7) | bit(senseReportingEnabled_, 6) |
                                 bit(c.downloadMicrocode && c.downloadSegmented, 4) | bit(logDma, 3) |
                                 bit(c.writeUncorrectable && c.lba48, 2)));
    // A locked drive with attempts left, high security level and no enhanced erase reports 0007h:
    // supported, enabled, locked. Bit 4 appears once the unlock attempts are used up.
    if (c.security)
        w(128, static_cast<uint16_t>(bit(enabled && maximumLevel_, 8) | bit(c.securityEnhancedErase, 5) |
                                     bit(unlockAttemptsLeft_ == 0, 4) | bit(frozen, 3) |
                                     bit(security_ == SimAtaSecurityState::locked, 2) | bit(enabled, 1) | 0x0001));
    w(168, c.formFactor & 0x0F);
    w(169, bit(c.trim, 0));
    // SCT is reported only together with SMART, so a DCO SET that removes SMART clears this word
    // as well.
    if (c.sct && c.smart)
        w(206, static_cast<uint16_t>(bit(c.sctDataTables, 5) | bit(c.sctFeatureControl, 4) |
                                     bit(c.sctErrorRecovery, 3) | bit(c.sctWriteSame, 2) | 0x0001));
    w(209, static_cast<uint16_t>(0x4000 | (c.lowestAlignedLba & 0x3FFF)));
    w(217, c.identity.rotationRate);
    w(222, 0x10FF); // serial transport, SATA 1.0a to 3.2
    if (c.lba48)
        for (size_t i = 0; i < 4; ++i)
            w(230 + i, static_cast<uint16_t>(sectors >> (16 * i)));
    if (c.downloadMicrocode && c.downloadSegmented)
    {
        w(234, 1);
        // The image size in 512-byte blocks is capped at FFFFh so that it cannot wrap in the
        // 16-bit word.
        w(235, static_cast<uint16_t>(std::min<uint32_t>(c.microcodeImageBytes / 512, 0xFFFF)));
    }
    // Test overrides come after every computed word, so they win, and before the checksum, so it
    // covers them. Word 255 is left out because the switch below owns it.
    for (const auto& word : c.identifyWords)
        if (word.first < 255)
            w(word.first, word.second);
    // The signature must be in place before the checksum is computed, as it is part of the sum.
    // The invalid case keeps the signature and only puts the sum off by one; the absent case
    // zeroes both bytes.
    switch (c.identifyChecksum)
    {
    case SimAtaDriveConfig::Checksum::valid:
        d[510] = 0xA5;
        sim_Ata_Checksum(d);
        break;
    case SimAtaDriveConfig::Checksum::invalid:
        d[510] = 0xA5;
        sim_Ata_Checksum(d);
        d[511] = static_cast<uint8_t>(d[511] + 1);
        break;
    case SimAtaDriveConfig::Checksum::absent:
        d[510] = d[511] = 0;
        break;
    }
    return d;
}

void SimAtaDevice::cmd_Identify(SimAtaCommand& command)
{
    reply(command, build_Identify());
}

// An ATA device has no PACKET feature set: ABRT with the ATA signature in the registers.
void SimAtaDevice::cmd_Identify_Packet(SimAtaCommand& command)
{
    abort(command);
    command.outputs.count = 0x01;
    command.outputs.lba = 0x000001;
    command.outputs.device = 0x00;
}

// NOP with any subcommand ends in ABRT (ACS-4).
void SimAtaDevice::cmd_Nop(SimAtaCommand& command)
{
    abort(command);
}

// SET reads this same layout back: the maximum in words 3 to 6 and the feature bits in word 7. The
// feature bits follow config_, so they shrink after a SET, while the maximum stays at the factory
// value.
std::vector<uint8_t> SimAtaDevice::build_Dco_Identify() const
{
    std::vector<uint8_t> d(512, 0);
    auto w = [&d](size_t word, uint16_t value) { sim_Ata_Put_Word(d, word, value); };
    w(0, 0x0002);
    w(1, config_.dma ? 0x0007 : 0x0000);
    w(2, config_.dma ? config_.udmaModes : 0);
    for (size_t i = 0; i < 4; ++i)
        w(3 + i, static_cast<uint16_t>(factoryMax_ >> (16 * i))); // the real maximum, whatever SET made
    w(7, static_cast<uint16_t>(bit(config_.lba48, 8) | bit(config_.hpa, 7) | bit(config_.security, 3) |
                               bit(config_.smart && config_.smartErrorLog, 2) |
                               bit(config_.smart && config_.smartSelfTest, 1) | bit(config_.smart, 0)));
    w(8, static_cast<uint16_t>(0x0010 | bit(config_.ncq && config_.dma, 0)));
    // Word 21 (ACS-3): bit 13 WRITE UNCORRECTABLE EXT, bit 10 DATA SET MANAGEMENT.
    w(21, static_cast<uint16_t>(bit(config_.writeUncorrectable, 13) | bit(config_.trim, 10)));
    d[510] = 0xA5;
    sim_Ata_Checksum(d);
    if (config_.dcoChecksumInvalid)
        d[511] = static_cast<uint8_t>(d[511] + 1);
    return d;
}

// SET and RESTORE edit the maxima and config_ directly, which is how the change reaches IDENTIFY
// DEVICE. A successful SET raises dcoChanged_, and only RESTORE lowers it here, so a second SET
// needs a RESTORE first. After a freeze both are refused, but the identify forms still answer.
void SimAtaDevice::cmd_Dco(SimAtaCommand& command)
{
    const uint8_t feature = static_cast<uint8_t>(command.taskFile.feature);
    switch (feature)
    {
    case 0xC0: // RESTORE: not while frozen or while a host protected area hides part of the medium
        if (dcoFrozen_ || accessibleMax_ < nativeMax_)
            return abort(command);
        // The three maxima move together, so no host protected area is left behind. The flags come
        // from the factory copies because SET overwrote the ones in config_.
        nativeMax_ = accessibleMax_ = powerOnMax_ = factoryMax_;
        config_.smart = factorySmart_;
        config_.security = factorySecurity_;
        config_.hpa = factoryHpa_;
        dcoChanged_ = false;
        return;
    case 0xC1:
        dcoFrozen_ = true;
        return;
    case 0xC2:
    case 0xC4:
        if (feature == 0xC4 && !config_.dcoDma)
            return abort(command);
        return reply(command, build_Dco_Identify());
    case 0xC3:
    case 0xC5:
    {
        // State is checked before any data is taken. accessibleMax_ below nativeMax_ means a host
        // protected area is active, which blocks SET just as it blocks RESTORE.
        if ((feature == 0xC5 && !config_.dcoDma) || dcoFrozen_ || accessibleMax_ < nativeMax_ || dcoChanged_)
            return abort(command);
        std::vector<uint8_t> data;
        if (!take_Data(command, 512, data))
            return;
        // The sum wraps modulo 256, and a valid sector, checksum byte included, adds up to zero.
        uint8_t sum = 0;
        for (uint8_t byte : data)
            sum = static_cast<uint8_t>(sum + byte);
        // Byte 6 is the start of word 3 and byte 14 is word 7. Feature bits 0, 3 and 7 stand for
        // SMART, security and HPA: 0081h keeps SMART and HPA and drops security.
        const uint64_t max = sim_Ata_Get_Le(&data[6], 8);
        const uint16_t features = static_cast<uint16_t>(sim_Ata_Get_Le(&data[14], 2));
        // Only what the drive has can be kept; the maximum may only shrink.
        if (data[510] != 0xA5 || sum != 0 || max > factoryMax_ || max == 0 || ((features & 0x0001) && !factorySmart_) ||
            ((features & 0x0008) && !factorySecurity_) || ((features & 0x0080) && !factoryHpa_))
            return abort(command);
        // Reached only when all checks have passed, so a refused SET leaves the maxima and
        // features as they were.
        nativeMax_ = accessibleMax_ = powerOnMax_ = max;
        config_.smart = (features & 0x0001) != 0;
        config_.security = (features & 0x0008) != 0;
        config_.hpa = (features & 0x0080) != 0;
        dcoChanged_ = true;
        return;
    }
    default:
        return abort(command);
    }
}
